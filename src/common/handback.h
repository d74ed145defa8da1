#pragma once
// How a shared dialog hands its result back to the window that called it, without knowing that
// window's class: the receiving window implements the interface of the kind of hand-back.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <array>

class QWidget;

// A text for one named control of the receiving window.
struct ControlText {
  QString control;
  QString text;
};

// Client data from the client picker, as the caller's control names and texts.
class ClientBlockTarget {
 public:
  virtual ~ClientBlockTarget() = default;
  virtual void setClientBlock(const QList<ControlText>& texts) = 0;
};

// The three attachments of a card: file names (without folder) and descriptions.
struct AttachmentSet {
  std::array<QString, 3> files;
  std::array<QString, 3> descriptions;
};
class AttachmentTarget {
 public:
  virtual ~AttachmentTarget() = default;
  virtual AttachmentSet attachments() const = 0;
  virtual void setAttachments(const AttachmentSet& set) = 0;
};

// A date from the date picker, for the caller's field named by the tag.
class DateFieldTarget {
 public:
  virtual ~DateFieldTarget() = default;
  virtual void setDateField(const QString& tag, const QString& date) = 0;
};

// The numbered documents a card keeps in hidden labels (a practice's associated documents), 1-based.
class DocumentListTarget {
 public:
  virtual ~DocumentListTarget() = default;
  virtual QString document(int n) const = 0;
  virtual void setDocument(int n, const QString& name) = 0;
};

// A whole stored record, chosen in a search or list window, for the app's editor.
class RecordTarget {
 public:
  virtual ~RecordTarget() = default;
  virtual void loadRecord(const QByteArray& record, qint64 number) = 0;
};

// The invoice editor as its outputs read it (lists, summaries, export, the invoice document): the
// year the invoice menu opened in it and the card as it stands.
class InvoiceSource {
 public:
  virtual ~InvoiceSource() = default;
  virtual QString yearFile() const = 0;  // the year file's full path, trimmed; empty before one is open
  virtual QString year() const = 0;      // trimmed
  // Every field of the invoice record by its name, with the text on the card as shown (unsaved
  // typing included, not trimmed); a box as its stored flag ("Sì" or "No").
  virtual QHash<QString, QString> invoiceCard() const = 0;
};

// Writes each text into the named control of window (edits, combos, memos, labels).
void writeControlTexts(QWidget* window, const QList<ControlText>& texts);
