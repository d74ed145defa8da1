#pragma once
// What the search windows and the flagged lists share below the widgets: the archive a list reads,
// the list line of a record, the model that holds the lines and the find-in-list step.
#include <QAbstractListModel>
#include <QStringList>

#include <functional>
#include <vector>

#include "core/record.h"
#include "core/text.h"

class ArchiveFile;

// One archive as a list window reads it and hands a record of it back.
struct RecordList {
  QString fileName;                          // archive in the program folder
  std::function<QString()> fileNameNow;      // set instead when the archive is known only when read
  std::function<QString()> pathNow;          // or its full path, read when the list is read
  const RecordLayout* layout = nullptr;
  std::function<QString(const Record&)> line;  // the list line; filling and hand-back build it alike
  bool sorted = true;                        // false: file order
  QString printTitle;
  // Hand-back into the global editor `target` (RecordTarget::loadRecord, which sets its
  // lblPosizione). A member that writes elsewhere sets handBack instead; it gets the trimmed tag.
  QString target;
  QString tag;  // the caller tag that target's hand-back requires; empty: none (the flagged lists)
  std::function<void(const Record& rec, qint64 number, const QString& tag)> handBack;

  // The list's line and every accept test its windows give read only the record: a large archive
  // is then read in stretches on several threads at once.
  bool anyThread = false;

  QString archive() const { return fileNameNow ? fileNameNow() : fileName; }
  // The archive's full path, as open() finds it.
  QString path() const;
  // Opens the archive for reading, creating a missing one empty.
  bool open(ArchiveFile& f) const;
};

// The lines of a list, kept in the archives' code page one after another: 100,000 lines of 150
// characters take some 15 MB in a few blocks, not 100,000 texts of 400 bytes. A line the code page
// cannot hold is kept aside as it is. Every line reads back exactly as it was added.
class ListLines {
 public:
  ListLines() = default;
  explicit ListLines(const QStringList& lines);

  void append(const QString& line);
  qsizetype size() const { return qsizetype(spans_.size()); }
  bool isEmpty() const { return spans_.empty(); }
  QString at(qsizetype i) const;
  // Line i into `out`, reusing its room: what a pass over every line uses.
  void copyTo(qsizetype i, QString& out) const;
  QStringList toStringList() const;
  // Line k becomes the line that was at order[k].
  void reorder(const std::vector<int>& order);
  // The lines of `other` after these, taken over without a copy.
  void appendAll(ListLines&& other);
  void reserve(qsizetype lines) { spans_.reserve(std::size_t(lines)); }

  // Line i's characters without a text of their own: code-page bytes or the line kept aside.
  struct View {
    const char* bytes = nullptr;
    const QChar* wide = nullptr;
    qsizetype size = 0;
    char16_t at(qsizetype k) const { return bytes ? text::cp1252Char(static_cast<unsigned char>(bytes[k])) : wide[k].unicode(); }
  };
  View view(qsizetype i) const;

 private:
  struct Span {
    qint32 block;  // -1: kept aside, `offset` its index there
    qint32 offset;
    qint32 size;
  };
  std::vector<QByteArray> blocks_;
  qsizetype used_ = 0;  // of the last block
  QStringList aside_;
  std::vector<Span> spans_;
};

// How a fill ended: Done, or the lines read before the archive failed.
enum class ListRead { Done, NoAccess, ReadFailed };

// Reads every record of the list's archive in file order (a missing archive is created empty) until
// visit returns false. The record given to visit lives only for that call: keep its texts, not it.
ListRead scanArchive(const RecordList& list, const std::function<bool(const Record&, qint64 number)>& visit);
// The same on an archive already open, which stays open; records first to last only, when given
// (last -1: to the end).
ListRead scanArchive(ArchiveFile& file, const RecordLayout& layout,
                     const std::function<bool(const Record&, qint64 number)>& visit, qint64 first = 1,
                     qint64 last = -1);

// Reads records 1 to `count` of the archive open as `file` (at `path`) in `parts` stretches at
// once, each on a thread of its own with the archive opened again, visit(part, record, number)
// seeing the records of its stretch in file order; one part reads on the caller's thread from
// `file`. How each stretch ended, in order: a stretch that could not be opened ends read failed.
std::vector<ListRead> scanInStretches(ArchiveFile& file, const QString& path, const RecordLayout& layout, qint64 count,
                                      int parts, const std::function<bool(int part, const Record&, qint64 number)>& visit);

// Reads every record in file order (a missing archive is created empty) and gives the line of
// each one `accept` takes, and in `numbers` the record it was built from; the lines come back
// sorted when the list is sorted.
ListRead readListLines(const RecordList& list, const std::function<bool(const Record&)>& accept, ListLines& lines,
                       QList<qint64>* numbers = nullptr);

// The search's test of a record: every criterion that is not blank after trimming occurs, as
// typed and lower-cased (A-Z only), in the lower-cased stored text of its field. A blank criterion
// takes no part; with none every record passes.
class CriteriaFilter {
 public:
  void add(int field, const QString& typed);
  int count() const { return int(wanted_.size()); }
  bool matches(const Record& rec) const;

 private:
  QList<QPair<int, QString>> wanted_;
};

// Record n (1-based) of the list's archive; false when it cannot be read.
bool readListRecord(const RecordList& list, qint64 n, QByteArray& bytes);

// The list order: a-z folded to A-Z, by character code, shorter first; stable. `numbers`, when
// given, moves with its lines.
void sortListLines(ListLines& lines, QList<qint64>* numbers = nullptr);

// Runs work(0) .. work(parts - 1) at once, each on a thread of its own (the last on the caller's),
// and returns when all have ended.
void runInParallel(int parts, const std::function<void(int part)>& work);
// How many parts `items` make at `perPart` each (one at least), up to one per core and eight.
int parallelParts(qint64 items, qint64 perPart);

// The next line holding `find` (lower-cased as typed), starting as Trova does: a text new since
// `lastFind` starts with line 0, the same text moves on from `selected` and wraps, testing
// `selected` last. -1 when no line holds it; an empty text is found nowhere.
int findNextLine(const ListLines& lines, int selected, const QString& find, const QString& lastFind);

// The list's lines, shown in one fixed-pitch font at the item width of the pattern.
class ListLinesModel : public QAbstractListModel {
  Q_OBJECT
 public:
  static constexpr int kItemWidth = 1600;

  explicit ListLinesModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
  // The lines and the record number each was built from (none: 0 for every line).
  void setLines(ListLines lines, QList<qint64> numbers = {});
  void clear() { setLines({}); }
  const ListLines& store() const { return lines_; }
  // Every line as a text of its own, for a printout.
  QStringList lines() const { return lines_.toStringList(); }
  qint64 number(int row) const { return numbers_.value(row); }
  void setItemHeight(int h) { itemHeight_ = h; }
  void setItemWidth(int w) { itemWidth_ = w; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  ListLines lines_;
  QList<qint64> numbers_;
  int itemHeight_ = 20;
  int itemWidth_ = kItemWidth;
};
