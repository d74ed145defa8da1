/*
 * Loads the program folder's settings file, saves it only after a successful load, and update runs
 * load, change and save in that order.
 */
#include "core/invoicesettings.h"

#include "core/programfolder.h"

namespace invoicesettings {

bool Settings::load() {
  readable_ = ini_.load(programfolder::file(kFileName));
  if (!readable_) ini_ = IniFile();
  return readable_;
}

bool Settings::save() const { return readable_ && ini_.save(programfolder::file(kFileName)); }

bool update(const std::function<void(Settings&)>& change) {
  Settings s;
  s.load();
  change(s);
  return s.save();
}

}  // namespace invoicesettings
