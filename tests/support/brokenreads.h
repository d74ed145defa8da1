#pragma once
// Whole-file reads that break off, as one does when a shared folder goes away in the middle of it:
// while a BrokenReads lives, every fileaccess::readWhole hands back only the first `arrives` bytes
// of the file (a negative count: all but that many). Header only, core tests too.
#include <algorithm>

#include "core/fileaccess.h"

namespace testing {

class BrokenReads {
 public:
  explicit BrokenReads(qsizetype arrives) {
    arrives_ = arrives;
    fileaccess::readForTesting = [](qsizetype size) {
      return arrives_ < 0 ? std::max<qsizetype>(0, size + arrives_) : std::min(size, arrives_);
    };
  }
  ~BrokenReads() { fileaccess::readForTesting = nullptr; }
  BrokenReads(const BrokenReads&) = delete;
  BrokenReads& operator=(const BrokenReads&) = delete;

 private:
  static inline qsizetype arrives_ = 0;
};

}  // namespace testing
