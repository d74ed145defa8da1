#pragma once
// The archive editor: one card of controls bound to the fields of one record type, with New,
// navigation, Save and Duplicate over the archive file. Each editor is a set of parameters plus the
// deviations it overrides.
#include <QLabel>
#include <QList>
#include <QStyle>
#include <QToolButton>
#include <functional>
#include <optional>

#include "common/cardtable.h"
#include "common/forms.h"
#include "common/handback.h"
#include "core/archive.h"
#include "core/record.h"
#include "platform/messages.h"

class QCheckBox;

class ArchiveEditorForm : public AppWindow, public RecordTarget, public AttachmentTarget {
  Q_OBJECT
 public:
  struct Params {
    QString fileName;
    const RecordLayout* layout = nullptr;
    const char* firstField = nullptr;              // focus target of New, Show and Duplicate
    msg::Kind accessBox = msg::Kind::Error;        // the box of the archive-access message
    QStringList duplicateClears;                   // controls Duplicate empties besides lblPosizione
    QString flagOn = QStringLiteral("S\u00ec");    // how a ticked box is stored
    QString flagOff = QStringLiteral("No");
    msg::Kind duplicateAccessBox = msg::Kind::Error;  // the box when Duplicate's own archive access fails
    std::optional<msg::Kind> saveAccessBox{};         // Save's box, when it differs from accessBox
    std::optional<msg::Kind> firstAccessBox{};        // First's box, when it differs from accessBox
    bool duplicateOpensArchive = false;  // Duplicate opens (creating) and closes the archive, failing with it
    bool stripClearsHint = true;         // the information strip clears panInfo too
  };

  ArchiveEditorForm(const char* name, const QString& caption, QSize panel, Params params,
                    QColor top = QColor(0x42, 0x7A, 0xA8));

  // The pattern's commands.
  // New: members that add defaults to a new card override it.
  virtual void cmdNuovoClick();
  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  void cmdSalvaClick();
  void cmdDuplicaClick();

  QLabel* lblPosizione = nullptr;
  QLabel* panInfo = nullptr;

  // RecordTarget: a record chosen in a search or list window.
  void loadRecord(const QByteArray& record, qint64 number) override;
  // AttachmentTarget: lblFile01-03 / lblDesc01-03, when the card has them.
  AttachmentSet attachments() const override;
  void setAttachments(const AttachmentSet& set) override;

  // The control bound to field i of the record.
  QWidget* boundControl(int field) const { return bound_.value(field); }
  const Params& params() const { return params_; }
  // The card as its table built it (controls, Enter chain, tab order).
  const card::Card& card() const { return card_; }

 protected:
  // Binds every field to its control, found by name: txt<Field>, lbl<Field>, chk<Field> or
  // mem<Field>; `overrides` names the exceptions as {field, control}. Call once the card is built.
  void bindFields(const QList<QPair<QString, QString>>& overrides = {});
  // Builds the card from its table (see cardtable.h), binds the fields (`bindOverrides` as in
  // bindFields), and lets the frame, the window, its container, every panel of the card and `quiet`
  // (pictures on the card) clear the hint.
  const card::Card& buildCard(const QList<card::Row>& rows, const card::Style& style = {},
                              const QList<QWidget*>& quiet = {}, const QList<QPair<QString, QString>>& bindOverrides = {});
  // Save's preconditions, tested in order.
  void setRequired(QList<card::Required> r) { required_ = std::move(r); }

  // Empties the card (or sets the member's defaults), the hidden labels and lblPosizione, then
  // focuses the first field. Members with defaults override and call the base first.
  virtual void clearCard();
  // Record <-> card; members adjust single fields (a memo's line breaks, say) by overriding these.
  virtual QString cardText(int field) const;
  virtual void setCardText(int field, const QString& text);
  // Runs just before the required tests of Save (a member's exit rule of the focused field); false
  // stops Save.
  virtual bool beforeSave() { return true; }
  // Runs once the required tests have passed, before the card is written (defaults, derived
  // texts); false stops Save.
  virtual bool beforeWrite() { return true; }
  // The archive's full path; by default the program folder's file of Params::fileName.
  virtual QString archivePath() const;
  bool openArchive(ArchiveFile& f, ArchiveFile::Access access = ArchiveFile::Access::Read) const;
  // Runs during Duplicate after the fields are cleared; false on failure. By default it opens the
  // archive when the member's Duplicate does.
  virtual bool duplicateExtra();

  void RecordToCard(const Record& rec, qint64 number);
  void CardToRecord(Record& rec) const;
  void focusFirstField();
  void accessError(std::optional<msg::Kind> box = {});  // the access message, in `box` or Params::accessBox
  QWidget* control(const QString& name) const;

  // Toolbar and status line helpers shared by the editors.
  QToolButton* command(QWidget* parent, const char* name, QRect r, const QString& caption, QStyle::StandardPixmap icon,
                       const QString& hint);

  // One command of the toolbar: a picture button with its caption, hover hint and action.
  struct ToolCommand {
    const char* name;
    QString caption;
    QStyle::StandardPixmap icon;
    QString hint;
    std::function<void()> click;
    int width = 60;
    QPixmap picture{};  // our own picture in place of `icon`
  };
  // A white group of commands; `position` puts lblPosizione after the group's second command.
  struct ToolGroup {
    const char* name;
    QList<ToolCommand> commands;
    bool position = false;
  };
  // A command's action as a member function of the editor.
  template <typename T>
  std::function<void()> on(void (T::*f)()) {
    return [this, f] { (static_cast<T*>(this)->*f)(); };
  }
  // New, Duplicate (when the editor has it), Save and Find, with the hints of an editor whose new
  // card is prepared for `purpose` ("l'inserimento" or "la registrazione").
  ToolGroup editingGroup(const char* name, const QString& purpose, bool duplicate, std::function<void()> find,
                         int width = 60);
  // First, Previous, lblPosizione, Next and Last: the same group in every editor, with the hints
  // of its records.
  struct NavigationHints {
    QString first = QStringLiteral("Visualizza la prima scheda in archivio.");
    QString previous = QStringLiteral("Visualizza la scheda precedente in archivio.");
    QString next = QStringLiteral("Visualizza la scheda successiva in archivio.");
    QString last = QStringLiteral("Visualizza l'ultima scheda in archivio.");
  };
  ToolGroup navigationGroup(const char* name, int width = 60);
  ToolGroup navigationGroup(const char* name, int width, const NavigationHints& hints);
  // The attach-files command: opens the attach dialog with the editor's caller `tag`.
  ToolGroup attachGroup(const char* name, const QString& tag, int width = 64, const char* command = "cmdFile",
                        const QString& caption = QStringLiteral("Allega file"));
  // Preview (when `preview` is set) and Print of the current card.
  ToolGroup printGroup(const char* name, std::function<void()> print, int width = 64, std::function<void()> preview = {},
                       const QString& previewHint = QStringLiteral("Visualizza l'anteprima di stampa."));
  // Help and Exit, with their hints.
  ToolGroup helpExitGroup(const char* name, std::function<void()> help, const QString& helpHint,
                          const QString& exitHint = QStringLiteral("Esci da questa schermata di lavoro."), int width = 50);
  // Builds the editor's frame on panContainer: the toolbar groups left to right along the top and
  // the information strip `stripName` along the bottom, with panInfo showing `firstInfo`. Returns
  // the background shapes (for ClearStatusHint), the transparent shpContainer under everything last.
  // `gap` separates the groups.
  QList<QWidget*> buildFrame(const QList<ToolGroup>& groups, const char* stripName, const QString& firstInfo, int gap = 6);
  void formShow() override;

 private:
  void readRecord(qint64 n, std::optional<msg::Kind> box = {});  // opens the archive, reads record n onto the card
  Params params_;
  QHash<int, QWidget*> bound_;
  QList<card::Required> required_;
  QList<QWidget*> frameShapes_;
  card::Card card_;
};
