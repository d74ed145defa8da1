#include "pricelist/listino.h"

#include "common/openers.h"
#include "common/ui.h"

TfrmListino_Prezzi::TfrmListino_Prezzi()
    : AppWindow("frmListino_Prezzi", QStringLiteral(" Corvalis - Tariffario Servizi"), QSize(1000, 700), QColor(0x42, 0x7A, 0xA8)) {
  QWidget* p = container();
  cmdFile = ui::tool(p, "cmdFile", QRect(20, 20, 90, 60), QStringLiteral("Allega"), QStyle::SP_FileDialogNewFolder);
  lblFile01 = ui::hiddenLabel(p, "lblFile01");
  lblFile02 = ui::hiddenLabel(p, "lblFile02");
  lblFile03 = ui::hiddenLabel(p, "lblFile03");
  lblDesc01 = ui::hiddenLabel(p, "lblDesc01");
  lblDesc02 = ui::hiddenLabel(p, "lblDesc02");
  lblDesc03 = ui::hiddenLabel(p, "lblDesc03");
  connect(cmdFile, &QToolButton::clicked, this, [this] { OpenAttachDialog(this, QStringLiteral("listino_prezzi")); });
}

AttachmentSet TfrmListino_Prezzi::attachments() const {
  return {{lblFile01->text(), lblFile02->text(), lblFile03->text()}, {lblDesc01->text(), lblDesc02->text(), lblDesc03->text()}};
}

void TfrmListino_Prezzi::setAttachments(const AttachmentSet& s) {
  lblFile01->setText(s.files[0]);
  lblFile02->setText(s.files[1]);
  lblFile03->setText(s.files[2]);
  lblDesc01->setText(s.descriptions[0]);
  lblDesc02->setText(s.descriptions[1]);
  lblDesc03->setText(s.descriptions[2]);
}
