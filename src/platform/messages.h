#pragma once
// Every message box of the system goes through here: the text exactly as the system spells it
// (CR/LF bytes included) and the kind of box. Tests install a recorder in place of the real boxes.
#include <QString>

#include <functional>

class QWidget;

namespace msg {

enum class Kind { Warning, Error, Information, Confirm, Plain };

// Notices: warning, error or information with OK and Cancel (OK default), result ignored; a plain
// box has OK only and no icon.
void show(QWidget* parent, Kind kind, const QString& text);
inline void warning(QWidget* p, const QString& t) { show(p, Kind::Warning, t); }
inline void error(QWidget* p, const QString& t) { show(p, Kind::Error, t); }
inline void information(QWidget* p, const QString& t) { show(p, Kind::Information, t); }
inline void plain(QWidget* p, const QString& t) { show(p, Kind::Plain, t); }
// Questions: Yes and No, Yes the default; true for Yes.
bool ask(QWidget* parent, const QString& text);

// Test double: receives every box instead of the screen; the return value answers questions.
using Handler = std::function<bool(Kind kind, const QString& text)>;
void setHandler(Handler h);

// A one-value input query: caption, prompt and an edit pre-filled with `value`, OK and Cancel. True
// for OK, with `value` as the user left it; false for Cancel, `value` untouched.
bool inputQuery(QWidget* parent, const QString& caption, const QString& prompt, QString& value);
// The room the query leaves in its title bar beside the caption, for the window's icon and buttons.
inline constexpr int kTitleBarChrome = 128;

// Test double for the input query: gets caption and prompt, may change value, answers OK or Cancel.
using QueryHandler = std::function<bool(const QString& caption, const QString& prompt, QString& value)>;
void setQueryHandler(QueryHandler h);

// The messages that several windows share.
inline const QString kAccessError =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
inline const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString kInserted = QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio.");
inline const QString kSaved = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kDuplicateNew = QStringLiteral(
    "Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto dopo che questa \u00e8 stata inserita in archivio.");
inline const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
// The list printouts have no message of their own; a failed print must still tell the user.
inline const QString kListPrintFailed = QStringLiteral("Errore di stampa: il riepilogo non \u00e8 stato stampato.");

}  // namespace msg
