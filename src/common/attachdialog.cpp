#include "common/attachdialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "common/cardinput.h"
#include "common/openers.h"
#include "common/ui.h"
#include "core/fileaccess.h"
#include "core/programfolder.h"
#include "core/text.h"
#include "platform/messages.h"
#include "platform/shell.h"

namespace {

const QString kOverwrite =
    QStringLiteral("Attenzione: nella cartella dei documenti allegati \u00e8 presente un file con lo stesso nome.") +
    text::CRLFCRLF + QStringLiteral("Si vuole sovrascrivere il file esistente?");
const QString kCopyFailed =
    QStringLiteral("Attenzione: non \u00e8 stato possibile copiare il file nella cartella dei documenti allegati.") +
    text::CRLFCRLF +
    QStringLiteral("Accertarsi che il file sia leggibile e di possedere i privilegi di scrittura nella cartella di "
                   "installazione del programma.");

struct AttachTag {
  const char* tag;
  const char* window;
};
// In the order in which "Applica e chiudi" tests them.
constexpr AttachTag kTags[] = {
    {"anagrafica", "frmAnagrafica"},   {"pratica", "frmPratica"},
    {"certificazioni", "frmCertificazioni"}, {"altri", "frmAltri"},
    {"listino_prezzi", "frmListino_Prezzi"},
};

bool sameFile(const QString& a, const QString& b) {
  const QString ca = QFileInfo(a).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The new copy is complete before it replaces anything: a failure leaves the old file as it was.
bool copyThroughTemporary(const QString& source, const QString& target) {
  if (fileaccess::kindOf(source) != fileaccess::Kind::Regular) return false;  // a pipe would block
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  return fileaccess::replace(target, [&in](const fileaccess::Put& put) {
    for (;;) {
      const QByteArray chunk = in.read(1 << 20);
      if (chunk.isEmpty()) return in.error() == QFileDevice::NoError;
      if (!put(chunk)) return false;
    }
  });
}

bool copyFailed(QWidget* parent) {
  msg::warning(parent, kCopyFailed);
  return false;
}

// The clear picture: a red disc with a white cross.
QPixmap clearPicture(QSize size) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(1, 1, size.width() - 2, size.height() - 2);
  p.setPen(QPen(QColor(0x9B, 0x1C, 0x1C), 1));
  p.setBrush(QColor(0xD3, 0x2F, 0x2F));
  p.drawEllipse(r);
  p.setPen(QPen(Qt::white, r.width() / 8, Qt::SolidLine, Qt::RoundCap));
  const qreal m = r.width() * 0.3;
  p.drawLine(r.topLeft() + QPointF(m, m), r.bottomRight() - QPointF(m, m));
  p.drawLine(r.topRight() + QPointF(-m, m), r.bottomLeft() + QPointF(m, -m));
  return pm;
}

}  // namespace

namespace attachments {

QString folder() { return programfolder::file(QStringLiteral("Documenti_Allegati")); }

QString filePath(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')) ||
      name.contains(QLatin1Char('\\')))
    return QString();
  return folder() + QLatin1Char('/') + name;
}

QString storableName(const QString& name, int width) {
  QString out;
  out.reserve(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    const QChar c = name.at(i);
    if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) ++i;  // one character
    const bool separator = c == QLatin1Char('/') || c == QLatin1Char('\\');
    out += text::isCp1252(c) && !separator ? c : QLatin1Char('_');
  }
  // A name that reads as another name's copy being written would be taken for one a killed copy
  // left, and removed at the next copy under that other name.
  const QLatin1String mark(fileaccess::newFileMark);
  out.replace(mark, QString(mark).replace(QLatin1Char('~'), QLatin1Char('_')));
  return fitName(text::trim(out), QString(), width);
}

QString fitName(const QString& name, const QString& suffix, int width) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  QString stem = dot > 0 ? name.left(dot) : name;
  QString extension = dot > 0 ? name.mid(dot) : QString();
  if (stem.size() + suffix.size() + extension.size() <= width) return stem + suffix + extension;
  // An extension that leaves no room for a stem is cut with the rest.
  if (suffix.size() + extension.size() >= width) {
    stem = name;
    extension.clear();
  }
  return text::trim(stem.left(std::max<qsizetype>(0, width - suffix.size() - extension.size())) + suffix + extension);
}

}  // namespace attachments

QString ChooseAttachment(QWidget* parent) {
  QFileDialog dlg(parent, QStringLiteral("Selezionare il file da allegare:"));
  dlg.setObjectName(QStringLiteral("dlgFile"));
  dlg.setFileMode(QFileDialog::ExistingFile);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  // Qt's own dialog, in Italian with the rest of the program (the desktop's would speak the system's
  // language). The file type shows its own text and filters by the pattern after it: "*.*" would
  // hide every file without an extension here, and all files are meant.
  dlg.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  dlg.setNameFilter(QStringLiteral("Tutti i file (*.*) (*)"));
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
  return dlg.selectedFiles().constFirst();
}

bool CopyAttachment(QWidget* parent, const QString& source, QLineEdit* edit, int width) {
  const QString original = text::trim(QFileInfo(source).fileName());
  // The card keeps only what its field can hold; the copy takes that name, so the two agree.
  QString name = attachments::storableName(original, width);
  if (attachments::filePath(name).isEmpty() || !QDir().mkpath(attachments::folder())) return copyFailed(parent);
  if (name != original && QFileInfo::exists(attachments::filePath(name)) &&
      !sameFile(source, attachments::filePath(name))) {
    // A file already there under the changed name is another one: nobody asked to replace it.
    const QString first = name;
    for (int n = 2; QFileInfo::exists(attachments::filePath(name)); ++n)
      name = attachments::fitName(first, QStringLiteral(" (%1)").arg(n), width);
  }
  const QString target = attachments::filePath(name);
  const fileaccess::Kind taken = fileaccess::kindOf(target);
  // A folder, pipe or dangling link under the name is no file: the copy cannot take its place.
  if (taken == fileaccess::Kind::Other) return copyFailed(parent);
  if (taken == fileaccess::Kind::Regular) {
    // No keeps the file already there, which the row then names; a file chosen from the folder
    // itself is that file.
    if (!msg::ask(parent, kOverwrite) || sameFile(source, target)) {
      ui::setTextOf(edit, name);
      return true;
    }
  }
  if (!copyThroughTemporary(source, target)) return copyFailed(parent);
  ui::setTextOf(edit, name);
  return true;
}

void BrowseAndCopyAttachment(QWidget* parent, QLineEdit* edit, int width) {
  const QString source = ChooseAttachment(parent);
  if (!source.isEmpty()) CopyAttachment(parent, source, edit, width);
}

void OpenAttachedFile(const QLineEdit* edit) {
  const QString path = attachments::filePath(text::trim(edit->text()));
  // As for a missing file, the desktop reports what it cannot open; a folder or a pipe under the
  // name is no attached file and is not handed on.
  if (!path.isEmpty() && fileaccess::kindOf(path) != fileaccess::Kind::Other) TMisc::openFile(path);
}

void ClearAttachedFile(QLineEdit* edit) { edit->clear(); }

AttachmentTarget* attachmentTarget(const QString& tag) {
  for (const AttachTag& t : kTags)
    if (tag == QLatin1String(t.tag)) return globals::get<AttachmentTarget>(QLatin1String(t.window));
  return nullptr;
}

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner)
    : FormDialog(owner, "frmAllegaCartella", QStringLiteral(" Allega file"), QSize(634, 534)) {
  QFrame* pan = container();
  pan->setStyleSheet(QStringLiteral(
      "#panContainer { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #427AA8, stop:1 white); }"));
  ui::panel(pan, "shpSfondo", QRect(10, 10, 614, 458), Qt::white);

  static const char* const kNames[3][8] = {
      {"shpRiga01", "lblNomeFile01", "txtFile01", "imgCancella01", "btnSfoglia01", "btnApri01", "lblDescrizione01", "txtDesc01"},
      {"shpRiga02", "lblNomeFile02", "txtFile02", "imgCancella02", "btnSfoglia02", "btnApri02", "lblDescrizione02", "txtDesc02"},
      {"shpRiga03", "lblNomeFile03", "txtFile03", "imgCancella03", "btnSfoglia03", "btnApri03", "lblDescrizione03", "txtDesc03"},
  };
  const QPixmap cross = clearPicture(QSize(24, 24));
  QWidget* previous = nullptr;
  for (int i = 0; i < 3; ++i) {
    const char* const* n = kNames[i];
    const int y = 20 + 148 * i;
    const QString ordinal = QString::number(i + 1) + QStringLiteral("\u00b0 file allegato:");
    ui::panel(pan, n[0], QRect(20, y, 594, 138), Qt::white, QColor(0xA0, 0xB4, 0xC8));
    ui::label(pan, n[1], QRect(32, y + 8, 400, 18), QStringLiteral("Nome ") + ordinal, ui::verdana(9, true));
    QLineEdit* file = ui::edit(pan, n[2], QRect(32, y + 28, 364, 32), 0, ui::verdana(11, true));
    file->setReadOnly(true);
    QPalette grey = file->palette();
    grey.setColor(QPalette::Text, QColor(0x69, 0x69, 0x69));
    file->setPalette(grey);
    PictureButton* clear = ui::picture(pan, n[3], QRect(402, y + 32, 24, 24), cross);
    QPushButton* browse = ui::button(pan, n[4], QRect(434, y + 28, 84, 32), QStringLiteral("Sfoglia..."));
    QPushButton* open = ui::button(pan, n[5], QRect(524, y + 28, 80, 32), QStringLiteral("Apri"));
    ui::label(pan, n[6], QRect(32, y + 70, 400, 18), QStringLiteral("Descrizione ") + ordinal, ui::verdana(9, true));
    QLineEdit* description = ui::edit(pan, n[7], QRect(32, y + 90, 572, 32), 0, ui::verdana(12, true));
    rows_[std::size_t(i)] = {file, description};

    input::enableOnText(file, open);
    input::windows1252Only(description);  // stored with the card
    connect(browse, &QPushButton::clicked, this, [this, file] { BrowseAndCopyAttachment(this, file); });
    connect(open, &QPushButton::clicked, this, [file] { OpenAttachedFile(file); });
    connect(clear, &PictureButton::clicked, this, [file] { ClearAttachedFile(file); });
    for (QWidget* w : {static_cast<QWidget*>(file), static_cast<QWidget*>(browse), static_cast<QWidget*>(open),
                       static_cast<QWidget*>(description)}) {
      if (previous) setTabOrder(previous, w);
      previous = w;
    }
  }
  auto* annulla = ui::button(pan, "btnAnnulla", QRect(334, 484, 130, 36), QStringLiteral("Annulla"));
  auto* applica = ui::button(pan, "btnApplica", QRect(474, 484, 150, 36), QStringLiteral("Applica e chiudi"));
  setTabOrder(previous, applica);
  setTabOrder(applica, annulla);
  lblMemory_ = ui::hiddenLabel(pan, "lblMemory");
  connect(applica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
  connect(annulla, &QPushButton::clicked, this, &QWidget::close);

  centreOnScreen();
}

void TfrmAllegaCartella::setAttachments(const AttachmentSet& set) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    ui::setTextOf(rows_[i].file, text::trim(set.files[i]));
    ui::setTextOf(rows_[i].description, text::trim(set.descriptions[i]));
  }
}

AttachmentSet TfrmAllegaCartella::attachments() const {
  AttachmentSet set;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    set.files[i] = text::trim(rows_[i].file->text());
    set.descriptions[i] = text::trim(rows_[i].description->text());
  }
  return set;
}

void TfrmAllegaCartella::btnApplicaClick() {
  AttachmentTarget* target = attachmentTarget(text::trim(lblMemory_->text()));
  if (!target) return;
  target->setAttachments(attachments());
  close();
}

void OpenAttachDialog(QWidget* owner, const QString& tag) {
  TfrmAllegaCartella dlg(owner);
  dlg.lblMemory()->setText(tag);
  if (AttachmentTarget* source = attachmentTarget(text::trim(tag))) dlg.setAttachments(source->attachments());
  dlg.exec();
}
