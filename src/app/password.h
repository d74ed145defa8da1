/*
 * Declares the password prompt and the change-password window. Their edits, buttons and hidden
 * label are public, so the change window can clear, refocus and re-show the prompt when it closes.
 */
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/forms.h"

// The application's main window: nothing else is shown until the password is right.
class TfrmPassword : public QWidget {
  Q_OBJECT
 public:
  TfrmPassword();
  QLineEdit* txtPassword;
  QPushButton* cmdOK;
  QPushButton* cmdEsci;
  QPushButton* btnCambiaPassword;
  QLabel* lblMemory;

  void cmdOKClick();
  void cmdEsciClick();
  void btnCambiaPasswordClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
};

class TfrmCambiaPassword : public QWidget {
  Q_OBJECT
 public:
  TfrmCambiaPassword();
  QLineEdit* txtPasswordOld;
  QLineEdit* txtPasswordNew;
  QLineEdit* txtConferma;
  QPushButton* cmdOK;
  QPushButton* cmdEsci;
  QLabel* lblMemory;

  void cmdOKClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // Connected to every field's textChanged in the constructor, so OK follows the three fields as
  // they are typed.
  void updateOK();
};
