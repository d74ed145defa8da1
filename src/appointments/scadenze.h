#pragma once
#include <QComboBox>
#include <QLineEdit>

#include "common/archiveeditor.h"
#include "common/handback.h"

// The appointments editor, on Archivio_Appuntamenti.pro, reached from the agenda. The date comes
// only from the date picker, hour and minute only from their drop-downs.
class TfrmArchivio_Scadenze : public ArchiveEditorForm, public ClientBlockTarget, public DateFieldTarget {
  Q_OBJECT
 public:
  TfrmArchivio_Scadenze();

  void cmdTrovaClick();
  void cmdAnteprimaClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdAssoltiClick();
  void cmdDaAssolvereClick();
  void cmdScadutiClick();
  void cmdGuidaClick();
  void btnEmailClick();

  // ClientBlockTarget: contact, telephone, mobile and e-mail from the client picker.
  void setClientBlock(const QList<ControlText>& texts) override { writeControlTexts(this, texts); }
  // DateFieldTarget: "data" -> txtData; any other tag writes nothing.
  void setDateField(const QString& tag, const QString& date) override;

 protected:
  // ClearAppointmentCard: hour and minute "00" with no item, notice "0", amount "0,00"; lblOra
  // keeps its text.
  void clearCard() override;
  bool beforeSave() override;
  bool beforeWrite() override;
  bool duplicateExtra() override;

 private:
  QLineEdit* txt(const char* name) const { return findChild<QLineEdit*>(QLatin1String(name)); }
  QComboBox* combo(const char* name) const { return findChild<QComboBox*>(QLatin1String(name)); }
  // Both pick-lists back to "00" with no item selected.
  void resetTime();
};
