#pragma once
#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/archiveeditor.h"
#include "common/handback.h"

// The self-certification editor, on Archivio_Autocertificazioni.pro. Its texts are stored as typed
// (zero-terminated, untrimmed); the delivered flag is "OK"/"No".
class TfrmCertificazioni : public ArchiveEditorForm, public ClientBlockTarget {
  Q_OBJECT
 public:
  TfrmCertificazioni();

  void cmdTrovaClick();
  void cmdAnteprimaClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdDaConsegnareClick();
  void cmdGuidaClick();
  void impPersonaClick();
  void impOggiClick();
  void btnCodFiscClick();

  // The client picker's data for the declarant ("certificazioni").
  void setClientBlock(const QList<ControlText>& texts) override;

  // The print checks of print and preview: true when the card may be printed; otherwise the
  // field's warning has been shown and the field focused.
  bool printChecks();

 protected:
  void clearCard() override;
  QString cardText(int field) const override;
  void setCardText(int field, const QString& text) override;
  void formShow() override;
  void formClose() override;

 private:
  QLineEdit* edit(const char* name) const;
  // Whether the place on the card came from Autocertificazioni.ini (or there was none): only then
  // does the close write it back over it.
  bool placeRead_ = true;
  QPlainTextEdit* txtDichiarazione_ = nullptr;
  int memoField_ = -1;
};

namespace certification {
// The place of issue kept between showings of the editor.
inline const QString kIniFile = QStringLiteral("Autocertificazioni.ini");
inline const QString kIniSection = QStringLiteral("Autocertificazione");
inline const QString kIniKey = QStringLiteral("Luogo");
// The memo's capacity, each line break counted as CR LF.
inline constexpr int kMemoCapacity = 5000;
}  // namespace certification
