#pragma once
// The search's test of a record, shared with the summaries.
#include <QList>
#include <QByteArray>
#include <QString>

#include "core/record.h"

// Every criterion that is not blank after trimming occurs, as typed and lower-cased (A-Z only), in
// the lower-cased stored text of its field. A blank criterion takes no part; with none every record
// passes. A value: copied into a scan, it is read there on any thread.
class CriteriaFilter {
 public:
  void add(int field, const QString& typed);
  int count() const { return int(wanted_.size()); }
  bool matches(const Record& rec) const;
  // The same as a plain function, for RecordTest.
  static bool matchesAll(const Record& rec, const CriteriaFilter& filter) { return filter.matches(rec); }

 private:
  // Matched in the code page, where a character is a byte both ways: a search tests every record
  // of an archive. A criterion the code page cannot hold is found in no record.
  struct Wanted {
    int field;
    QByteArray key;
    bool holdable;
  };
  QList<Wanted> wanted_;
};
