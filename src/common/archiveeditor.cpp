/*
 * Implements a card editor over an archive of records sized by one layout. bindFields maps each
 * layout field to a named control, and RecordToCard and CardToRecord copy values between a Record
 * and those controls. Each command opens the archive, reads or writes one record by its number
 * counted from 1, and closes it. lblPosizione holds the number of the record on screen, with empty
 * meaning a new card, and it links navigation to Save. buildCard uses the panInfo and frame shapes
 * set by buildFrame, so buildFrame comes first.
 */
#include "common/archiveeditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/cardinput.h"
#include "common/openers.h"
#include "common/ui.h"
#include "core/archive.h"
#include "core/programfolder.h"
#include "core/text.h"

ArchiveEditorForm::ArchiveEditorForm(const char* name, const QString& caption, QSize panel, Params params, QColor top)
    : AppWindow(name, caption, panel, top), params_(std::move(params)) {}

// Searches all descendants by object name and returns null when none matches, so every caller
// tests the result.
QWidget* ArchiveEditorForm::control(const QString& name) const { return findChild<QWidget*>(name); }

// For each field, an override naming it is tried first, and the last such override wins. Otherwise
// the first existing control among txtX, lblX, chkX and memX is used. Every field must resolve to
// a control, or the debug assertion fires with the field's name.
void ArchiveEditorForm::bindFields(const QList<QPair<QString, QString>>& overrides) {
  const RecordLayout& l = *params_.layout;
  for (int i = 0; i < l.fieldCount(); ++i) {
    const QString f = QLatin1String(l.field(i).name);
    QWidget* w = nullptr;
    for (const auto& o : overrides)
      if (o.first == f) w = control(o.second);
    for (const char* prefix : {"txt", "lbl", "chk", "mem"})
      if (!w) w = control(QLatin1String(prefix) + f);
    Q_ASSERT_X(w, "bindFields", qPrintable(f));
    // bound_ is keyed by the field's index in the layout, which is how RecordToCard, CardToRecord
    // and cardText find controls.
    bound_.insert(i, w);
    input::windows1252Only(w);
    // Typing stops at the field's width; text written by other windows is cut on Save.
    if (auto* e = qobject_cast<QLineEdit*>(w)) input::maxLength(e, l.field(i).width);
    // Only an editable combo has a line edit to limit, so a fixed-choice combo gets no length cap.
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) input::maxLength(c->lineEdit(), l.field(i).width);
  }
}

// This is the default read of a field: the text of its bound control, whatever its kind.
// Subclasses override it for single fields.
QString ArchiveEditorForm::cardText(int field) const { return ui::textOf(bound_.value(field)); }

void ArchiveEditorForm::setCardText(int field, const QString& t) { ui::setTextOf(bound_.value(field), t); }

// Checkboxes read the stored flag words directly. Every other control goes through setCardText, so
// subclass overrides apply. With the defaults, "Sì" ticks a box, "No" unticks it, and a blank
// field leaves it as it was.
void ArchiveEditorForm::RecordToCard(const Record& rec, qint64 number) {
  for (int i = 0; i < rec.layout().fieldCount(); ++i) {
    const QString value = rec.text(i);
    if (auto* c = qobject_cast<QCheckBox*>(bound_.value(i))) {
      // Any other stored text leaves the box as it was.
      if (value == params_.flagOn) c->setChecked(true);
      else if (value == params_.flagOff) c->setChecked(false);
    } else {
      setCardText(i, value);
    }
  }
  lblPosizione->setText(QString::number(number));
}

// A bound checkbox always writes flagOn or flagOff. So a field that was loaded blank is saved as
// the word for the box's current state.
void ArchiveEditorForm::CardToRecord(Record& rec) const {
  for (int i = 0; i < rec.layout().fieldCount(); ++i) {
    if (auto* c = qobject_cast<QCheckBox*>(bound_.value(i)))
      rec.setText(i, c->isChecked() ? params_.flagOn : params_.flagOff);
    else
      rec.setText(i, cardText(i));
  }
}

// Clearing lblPosizione makes positionOf return 0, so the next Save appends a new record instead
// of rewriting one.
void ArchiveEditorForm::clearCard() {
  for (QWidget* w : std::as_const(bound_)) {
    if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(false);
    else ui::setTextOf(w, QString());
  }
  lblPosizione->clear();
  focusFirstField();
}

// Nothing is focused when no control has that name.
void ArchiveEditorForm::focusFirstField() {
  if (QWidget* w = control(QLatin1String(params_.firstField))) w->setFocus(Qt::OtherFocusReason);
}

// Callers pass box when their command shows a different message kind than Params::accessBox.
void ArchiveEditorForm::accessError(std::optional<msg::Kind> box) {
  msg::show(this, box.value_or(params_.accessBox), msg::kAccessError);
}

QString ArchiveEditorForm::archivePath() const { return programfolder::file(params_.fileName); }

// The record size comes from the layout, and access defaults to Read. Only Save asks for
// ReadWrite.
bool ArchiveEditorForm::openArchive(ArchiveFile& f, ArchiveFile::Access access) const {
  return f.openPath(archivePath(), params_.layout->size(), access);
}

void ArchiveEditorForm::formShow() { clearCard(); }

void ArchiveEditorForm::cmdNuovoClick() { clearCard(); }

// The card is changed only after both the open and the read succeed. Either failure shows the
// access message and leaves the card as it was.
void ArchiveEditorForm::readRecord(qint64 n, std::optional<msg::Kind> box) {
  ArchiveFile f;
  QByteArray bytes;
  if (!openArchive(f) || !f.read(n, bytes)) {
    accessError(box);
    return;
  }
  f.close();
  RecordToCard(Record(*params_.layout, bytes), n);
}

namespace {
// The position on the card: 0 for a new card, -1 when the label holds no number.
qint64 positionOf(const QLabel* l) {
  const QString p = text::trim(l->text());
  if (p.isEmpty()) return 0;
  bool ok = false;
  const qint64 n = p.toLongLong(&ok);
  // A label of "0" fails n > 0 and gives -1, not a new card. The text must also pass
  // text::isAllDigits to count as a position.
  return ok && n > 0 && text::isAllDigits(p) ? n : -1;
}
}  // namespace

// Counting first means an empty archive gets an information box instead of a read error. Both this
// command's access failures use firstAccessBox when it is set.
void ArchiveEditorForm::cmdPrimoClick() {
  ArchiveFile f;
  if (!openArchive(f)) return accessError(params_.firstAccessBox);
  const qint64 c = f.count();
  f.close();
  if (c == 0) return msg::information(this, msg::kEmptyArchive);
  readRecord(1, params_.firstAccessBox);
}

void ArchiveEditorForm::cmdUltimoClick() {
  ArchiveFile f;
  if (!openArchive(f)) return accessError();
  const qint64 c = f.count();
  f.close();
  if (c == 0) return msg::information(this, msg::kEmptyArchive);
  // c is the record count, so reading record c shows the last record.
  readRecord(c);
}

// On an empty archive the position is also cleared, so the card becomes a new one.
void ArchiveEditorForm::cmdAvantiClick() {
  ArchiveFile f;
  if (!openArchive(f)) return accessError();
  const qint64 c = f.count();
  f.close();
  if (c == 0) {
    lblPosizione->clear();
    return msg::information(this, msg::kEmptyArchive);
  }
  const qint64 p = positionOf(lblPosizione);
  if (p < 0) return accessError();
  // From a new card (0), Next reads record 1. With c = 5 and p = 5, nothing is read, because the
  // card already shows the last record.
  if (p < c) readRecord(p + 1);
}

void ArchiveEditorForm::cmdIndietroClick() {
  // On record 1 the command returns before touching the archive, so there is no open and no
  // message.
  if (text::trim(lblPosizione->text()) == QLatin1String("1")) return;
  ArchiveFile f;
  if (!openArchive(f)) return accessError();
  const qint64 c = f.count();
  f.close();
  if (c == 0) return msg::information(this, msg::kEmptyArchive);
  const qint64 p = positionOf(lblPosizione);
  if (p < 0) return accessError();
  // From a new card (0) this reads record 1; otherwise it steps back one, for example from 4 to 3.
  readRecord(p == 0 ? 1 : p - 1);
}

// The checks run in a fixed order: the beforeSave hook, the required tests, beforeWrite, then
// position parsing and the archive. Every failure after the hooks uses saveAccessBox, falling back
// to accessBox.
void ArchiveEditorForm::cmdSalvaClick() {
  if (!beforeSave()) return;
  if (!card::passes(this, required_)) return;
  if (!beforeWrite()) return;
  const auto saveError = [this] { msg::show(this, params_.saveAccessBox.value_or(params_.accessBox), msg::kAccessError); };
  const qint64 p = positionOf(lblPosizione);
  if (p < 0) return saveError();
  ArchiveFile f;
  if (!openArchive(f, ArchiveFile::Access::ReadWrite)) return saveError();
  // A card whose record is no longer in the file (the file was replaced) would pad the file with
  // an empty gap: the archive is not the one the card came from.
  if (p > f.count()) return saveError();
  Record rec(*params_.layout);
  CardToRecord(rec);
  // A new card goes after the last record as the archive is at the write, which another
  // workstation may have added to since the count above.
  const qint64 n = p > 0 ? (f.write(p, rec.bytes()) ? p : 0) : f.append(rec.bytes());
  // n is the number of the written record: p for a rewrite, or the value append returns for a new
  // card. Zero marks a failure on either path.
  if (n == 0) return saveError();
  f.close();
  // Once lblPosizione shows n, the next Save of this card rewrites that record instead of
  // appending another copy.
  lblPosizione->setText(QString::number(n));
  msg::information(this, p > 0 ? msg::kSaved : msg::kInserted);
}

void ArchiveEditorForm::cmdDuplicaClick() {
  // Duplicate needs a card that already has a position; a blank card has nothing to copy from.
  if (text::trim(lblPosizione->text()).isEmpty()) return msg::warning(this, msg::kDuplicateNew);
  for (const QString& name : std::as_const(params_.duplicateClears))
    if (QWidget* w = control(name)) {
      if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(false);
      else ui::setTextOf(w, QString());
    }
  // With lblPosizione empty, the kept values are saved as a new record on the next Save.
  lblPosizione->clear();
  // The fields are already cleared when duplicateExtra fails; only the focus and the confirmation
  // are skipped.
  if (!duplicateExtra()) return msg::show(this, params_.duplicateAccessBox, msg::kAccessError);
  focusFirstField();
  msg::information(this, msg::kDuplicated);
}

// By default this only checks that the archive opens, and only when duplicateOpensArchive is set.
bool ArchiveEditorForm::duplicateExtra() {
  if (!params_.duplicateOpensArchive) return true;
  ArchiveFile f;
  if (!openArchive(f)) return false;
  f.close();
  return true;
}

// A search or list window hands over the record with its number, so navigation and Save continue
// from that record.
void ArchiveEditorForm::loadRecord(const QByteArray& record, qint64 number) {
  RecordToCard(Record(*params_.layout, record), number);
}

// Up to three file and description pairs are read from controls numbered 1 to 3. A slot with no
// control keeps its default value.
AttachmentSet ArchiveEditorForm::attachments() const {
  AttachmentSet s;
  for (int i = 0; i < 3; ++i) {
    if (QWidget* w = control(ui::numbered(QStringLiteral("lblFile"), i + 1))) s.files[std::size_t(i)] = ui::textOf(w);
    if (QWidget* w = control(ui::numbered(QStringLiteral("lblDesc"), i + 1))) s.descriptions[std::size_t(i)] = ui::textOf(w);
  }
  return s;
}

void ArchiveEditorForm::setAttachments(const AttachmentSet& s) {
  for (int i = 0; i < 3; ++i) {
    // Writes the same numbered controls that attachments reads, skipping any the card lacks.
    if (QWidget* w = control(ui::numbered(QStringLiteral("lblFile"), i + 1))) ui::setTextOf(w, s.files[std::size_t(i)]);
    if (QWidget* w = control(ui::numbered(QStringLiteral("lblDesc"), i + 1))) ui::setTextOf(w, s.descriptions[std::size_t(i)]);
  }
}

QToolButton* ArchiveEditorForm::command(QWidget* parent, const char* name, QRect r, const QString& caption,
                                        QStyle::StandardPixmap icon, const QString& hint) {
  auto* b = ui::tool(parent, name, r, caption, icon);
  // A button made before panInfo exists gets no hover hint. In buildFrame, panInfo is created
  // before any command.
  if (panInfo) input::statusHint(b, panInfo, hint);
  return b;
}

// The frame panels are created in this order: the transparent shpContainer first, then the strip,
// then the groups. The returned list puts shpContainer last.
QList<QWidget*> ArchiveEditorForm::buildFrame(const QList<ToolGroup>& groups, const char* stripName, const QString& firstInfo,
                                              int gap) {
  QFrame* pan = container();
  const int width = pan->width(), height = pan->height();
  auto* shpContainer = ui::panel(pan, "shpContainer", QRect(0, 0, width, height), QColor(0, 0, 0, 0));
  shpContainer->setAutoFillBackground(false);
  QList<QWidget*> shapes;
  // The strip is 32 pixels high and runs along the bottom edge of the panel.
  auto* strip = ui::panel(pan, stripName, QRect(0, height - 32, width, 32), QColor(0x30, 0x30, 0xDD));
  panInfo = ui::label(strip, "panInfo", QRect(10, 4, width - 20, 24), firstInfo, ui::font(QStringLiteral("Tahoma"), 12));
  panInfo->setStyleSheet(QStringLiteral("color: white;"));
  shapes << strip;

  constexpr int kPad = 4, kStep = 2, kPositionWidth = 62;
  int x = 0;
  for (const ToolGroup& g : groups) {
    // A group's width is 2·kPad − kStep, plus c.width + kStep per command, plus kPositionWidth +
    // kStep when it has the position label. For four 60-wide commands with the position label: 6 +
    // 64 + 248 = 318.
    int w = 2 * kPad - kStep + (g.position ? kPositionWidth + kStep : 0);
    for (const ToolCommand& c : g.commands) w += c.width + kStep;
    auto* bar = ui::panel(pan, g.name, QRect(x, 0, w, 66), Qt::white);
    shapes << bar;
    int cx = kPad;
    for (int i = 0; i < g.commands.size(); ++i) {
      const ToolCommand& c = g.commands.at(i);
      QToolButton* b = command(bar, c.name, QRect(cx, 3, c.width, 60), c.caption, c.icon, c.hint);
      if (!c.picture.isNull()) ui::setPicture(b, QIcon(c.picture));
      if (c.click) connect(b, &QToolButton::clicked, this, c.click);
      cx += c.width + kStep;
      // The label goes after the second command; in navigationGroup, that puts it between Indietro
      // and Avanti.
      if (g.position && i == 1) {
        lblPosizione = ui::label(bar, "lblPosizione", QRect(cx, 20, kPositionWidth, 26), QString(), ui::verdana(12, true));
        lblPosizione->setAlignment(Qt::AlignCenter);
        cx += kPositionWidth + kStep;
      }
    }
    // The next group starts after this one's width plus gap.
    x += w + gap;
  }
  shapes << shpContainer;
  frameShapes_ = shapes;
  // With stripClearsHint false, the strip is left out of the shapes that buildCard makes clear
  // panInfo, but the returned list still contains it.
  if (!params_.stripClearsHint) frameShapes_.removeOne(strip);
  return shapes;
}

// Builds the card, binds its fields, and collects the widgets that clear panInfo. These are the
// frame shapes, the window, the container, and each card panel and quiet widget with every
// ancestor below the container, each added once.
const card::Card& ArchiveEditorForm::buildCard(const QList<card::Row>& rows, const card::Style& style,
                                               const QList<QWidget*>& quiet, const QList<QPair<QString, QString>>& bindOverrides) {
  card_ = card::build(this, rows, style, panInfo);
  bindFields(bindOverrides);
  // The container is added here because the parent walk below stops just before it.
  QList<QWidget*> backgrounds = frameShapes_ + QList<QWidget*>{this, container()};
  for (QWidget* p : card_.panels + quiet)
    for (; p && p != container(); p = p->parentWidget())
      if (!backgrounds.contains(p)) backgrounds.append(p);
  for (QWidget* bg : std::as_const(backgrounds)) input::clearsHint(bg, panInfo);
  return card_;
}

ArchiveEditorForm::ToolGroup ArchiveEditorForm::navigationGroup(const char* name, int width) {
  return navigationGroup(name, width, NavigationHints{});
}

// Setting position to true makes buildFrame place lblPosizione after cmdIndietro, the second
// command.
ArchiveEditorForm::ToolGroup ArchiveEditorForm::navigationGroup(const char* name, int width, const NavigationHints& hints) {
  using SP = QStyle::StandardPixmap;
  return {name,
          {{"cmdPrimo", QStringLiteral("Primo"), SP::SP_MediaSkipBackward, hints.first, [this] { cmdPrimoClick(); }, width},
           {"cmdIndietro", QStringLiteral("Indietro"), SP::SP_MediaSeekBackward, hints.previous, [this] { cmdIndietroClick(); },
            width},
           {"cmdAvanti", QStringLiteral("Avanti"), SP::SP_MediaSeekForward, hints.next, [this] { cmdAvantiClick(); }, width},
           {"cmdUltimo", QStringLiteral("Ultimo"), SP::SP_MediaSkipForward, hints.last, [this] { cmdUltimoClick(); }, width}},
          true};
}

// The tag is passed to the attach dialog, which uses it to find the window that receives the
// chosen files.
ArchiveEditorForm::ToolGroup ArchiveEditorForm::attachGroup(const char* name, const QString& tag, int width, const char* command,
                                                            const QString& caption) {
  return {name,
          {{command, caption, QStyle::SP_DirOpenIcon, QStringLiteral("Allega file alla scheda corrente."),
            [this, tag] { OpenAttachDialog(this, tag); }, width}}};
}

// When preview is given, Preview comes before Print.
ArchiveEditorForm::ToolGroup ArchiveEditorForm::printGroup(const char* name, std::function<void()> print, int width,
                                                           std::function<void()> preview, const QString& previewHint) {
  ToolGroup g{name, {}};
  if (preview)
    g.commands.append({"cmdAnteprima", QStringLiteral("Anteprima"), QStyle::SP_FileDialogInfoView, previewHint, std::move(preview), width});
  g.commands.append({"cmdStampa", QStringLiteral("Stampa"), QStyle::SP_ComputerIcon, QStringLiteral("Stampa la scheda corrente."),
                     std::move(print), width});
  return g;
}

ArchiveEditorForm::ToolGroup ArchiveEditorForm::helpExitGroup(const char* name, std::function<void()> help, const QString& helpHint,
                                                              const QString& exitHint, int width) {
  return {name,
          {{"cmdGuida", QStringLiteral("Guida"), QStyle::SP_DialogHelpButton, helpHint, std::move(help), width},
           {"cmdEsci", QStringLiteral("Esci"), QStyle::SP_DialogCloseButton, exitHint, [this] { close(); }, width}}};
}

ArchiveEditorForm::ToolGroup ArchiveEditorForm::editingGroup(const char* name, const QString& purpose, bool duplicate,
                                                             std::function<void()> find, int width) {
  using SP = QStyle::StandardPixmap;
  // With purpose "l'inserimento", the New hint reads "Prepara la schermata per l'inserimento di
  // una nuova scheda."
  const QString prepare = QStringLiteral("Prepara la schermata per ") + purpose + QStringLiteral(" di una nuova scheda");
  ToolGroup g{name, {{"cmdNuovo", QStringLiteral("Nuovo"), SP::SP_FileIcon, prepare + QLatin1Char('.'), [this] { cmdNuovoClick(); }, width}}};
  // The commands run left to right: New, Duplicate when asked for, Save, then Find.
  if (duplicate)
    g.commands.append({"cmdDuplica", QStringLiteral("Duplica"), SP::SP_FileDialogContentsView,
                       prepare + QStringLiteral(" duplicando i dati correnti."), [this] { cmdDuplicaClick(); }, width});
  g.commands.append({"cmdSalva", QStringLiteral("Salva"), SP::SP_DialogSaveButton, QStringLiteral("Salva la scheda corrente in archivio."),
                     [this] { cmdSalvaClick(); }, width});
  g.commands.append({"cmdTrova", QStringLiteral("Trova"), SP::SP_FileDialogDetailedView, QStringLiteral("Trova una scheda in archivio."),
                     std::move(find), width});
  return g;
}
