#pragma once
// The four check dialogs (tax code, VAT number, IBAN, payment card), pre-filled by their caller.
// They share one form: a title, one edit, "Controlla" and "Chiudi". They only report: nothing is
// handed back to the card that opened them.
#include <QString>

#include "common/forms.h"
#include "core/checks.h"

class QLineEdit;
class QPushButton;
class QWidget;

class CheckDialog : public FormDialog {
  Q_OBJECT
 public:
  QLineEdit* edit() const { return edit_; }
  // Reports the check of the edit's text; a text of the wrong form keeps the dialog open.
  void btnControllaClick();

 protected:
  // What tells the members apart.
  struct Member {
    const char* name;
    QString caption;
    QSize client;
    const char* edit;
    int maxLength;
    QString instruction;
    bool upperTrim;  // trimmed and upper-cased while typed
    bool digitKeys;  // keys other than digits are swallowed
    checks::Code code;
  };
  CheckDialog(QWidget* owner, const Member& m);
  void formShow() override;

 private:
  checks::Code code_;
  QLineEdit* edit_;
};

class TfrmCodFisc : public CheckDialog {
  Q_OBJECT
 public:
  explicit TfrmCodFisc(QWidget* owner);
};

class TfrmPartitaIva : public CheckDialog {
  Q_OBJECT
 public:
  explicit TfrmPartitaIva(QWidget* owner);
};

class TfrmIban : public CheckDialog {
  Q_OBJECT
 public:
  explicit TfrmIban(QWidget* owner);
};

class TfrmCarta : public CheckDialog {
  Q_OBJECT
 public:
  explicit TfrmCarta(QWidget* owner);
};

// Opens the check dialog of `which` modally with `text` in its edit; the card is not changed.
void OpenCheckDialog(QWidget* owner, checks::Code which, const QString& text);
