#pragma once
// The lines of a list as text, the list order and the find in them.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "core/text.h"
#include "records/workers.h"

// The lines of a list, kept in the archives' code page one after another: 100,000 lines of 150
// characters take some 15 MB in a few blocks, not 100,000 texts of 400 bytes. A line the code page
// cannot hold is kept aside as it is. Every line reads back exactly as it was added.
class ListLines {
 public:
  ListLines() = default;
  explicit ListLines(const QStringList& lines);

  void append(const QString& line);
  // A line already in the code page: reads back as its bytes decode.
  void appendCodePage(QByteArrayView line);
  qsizetype size() const { return qsizetype(spans_.size()); }
  bool isEmpty() const { return spans_.empty(); }
  QString at(qsizetype i) const;
  // Line i into `out`, reusing its room: what a pass over every line uses.
  void copyTo(qsizetype i, QString& out) const;
  QStringList toStringList() const;
  // The lines of `other` after these, taken over without a copy.
  void appendAll(ListLines&& other);
  void reserve(qsizetype lines) { spans_.reserve(std::size_t(lines)); }

 private:
  // Room for n more bytes in the last block, or in a new one.
  char* room(qsizetype n);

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

// A character as the list order sees it: a-z as A-Z.
inline char16_t foldListChar(char16_t c) { return (c >= 'a' && c <= 'z') ? char16_t(c - 32) : c; }

// The next line holding `find` (lower-cased as typed), starting as Trova does: a text new since
// `lastFind` starts with line 0, the same text moves on from `selected` and wraps, testing
// `selected` last. -1 when no line holds it; an empty text is found nowhere.
int findNextLine(const ListLines& lines, int selected, const QString& find, const QString& lastFind);

// The order of a grid's rows sorted by one column's texts, given in row order: ignoring case, by
// the user's collation, alike texts keeping their order; texts of digits alone (the keys of dates
// and times) by their characters, which is far quicker than the collator.
QList<qsizetype> gridOrder(const QList<QString>& keys);
// The same from the rows whose keys are digits alone, already in that order (`order`), and the
// other rows in row order (`others`), `key` giving a row's text: only the others go through the
// collator, each then put among the digit rows by a binary search. The grid's order is left in
// `order`.
void gridOrder(records::HugeVector<qsizetype>& order, const QList<qsizetype>& others,
               const std::function<QString(qsizetype row)>& key);
