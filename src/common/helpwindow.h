#pragma once
// The help window, the two about windows and the user manual. Each window is created per use, shown
// modally and destroyed.
#include <QString>

#include "common/forms.h"
#include "common/helptexts.h"

class QLabel;
class QPlainTextEdit;

// The help window: a page's title and text, and the link to the manual Guida.pdf.
class TfrmGuida : public FormDialog {
  Q_OBJECT
 public:
  explicit TfrmGuida(QWidget* owner);
  void setPage(const QString& title, const QString& text);
  void lnkWebClick();  // the manual; the window stays open

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QLabel* lblTitolo_;
  QPlainTextEdit* txtGuida_;
};

// About window: the maker's e-mail link.
class TfrmInfo : public FormDialog {
  Q_OBJECT
 public:
  explicit TfrmInfo(QWidget* owner);
  void lnkWebClick();  // a new message to the maker
};

// Second about window: the maker's copyright picture and web address.
class TfrmSplash : public FormDialog {
  Q_OBJECT
 public:
  explicit TfrmSplash(QWidget* owner);
  void lnkWebClick();  // the maker's web page

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// Shows the help window modally with a page title and its paragraphs (joined by CR LF CR LF).
void ShowHelpPage(QWidget* owner, const QString& title, const QString& text);
inline void ShowHelpPage(QWidget* owner, const HelpPage& page) { ShowHelpPage(owner, page.title, page.text); }

namespace about {
inline const QString kProduct = QStringLiteral("Corvalis");
inline const QString kCopyright = QStringLiteral("Copyright \u00a9 Corvalis Software");
inline const QString kMakerMail = QStringLiteral("info@corvalis.it");
inline const QString kWebSite = QStringLiteral("https://www.corvalis.it/");
inline const QString kWebSiteShown = QStringLiteral("www.corvalis.it");
inline const QString kMailSubject = QStringLiteral("Software Corvalis");
inline const QString kMailBody =
    QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
inline const QString kManualFile = QStringLiteral("Guida.pdf");

void showInfo(QWidget* owner);    // TfrmInfo
void showSplash(QWidget* owner);  // TfrmSplash
}  // namespace about
