#pragma once
#include <QLineEdit>

#include "common/archiveeditor.h"

// The service price list editor, on Tariffario_Servizi.pro. The invoice's price-list picker reads
// the same file and offers only the services whose box "Non erogabile" is clear.
class TfrmListino_Prezzi : public ArchiveEditorForm {
  Q_OBJECT
 public:
  TfrmListino_Prezzi();

  void cmdTrovaClick();
  void cmdFileClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdNonErogabileClick();
  void cmdGuidaClick();

 protected:
  void clearCard() override;

 private:
  QLineEdit* txt(const char* name) const { return findChild<QLineEdit*>(QLatin1String(name)); }
};
