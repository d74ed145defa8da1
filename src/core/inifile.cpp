/*
 * Keeps an INI file as its list of lines, so that comments and lines the program does not know go
 * back out unchanged. load reads the whole file as Windows-1252 and splits it on any line ending.
 * value and setValue find a section by its bracketed line, then a key among the lines up to the
 * next section. save writes every line back with CR LF through fileaccess::replace. read and write
 * pair one load with one lookup, or with one change and a save.
 */
#include "core/inifile.h"

#include "core/fileaccess.h"
#include "core/text.h"

namespace {

// Blanks around either name are ignored and only A-Z fold, so " path " matches "PATH".
bool sameName(const QString& a, const QString& b) { return text::upperAscii(text::trim(a)) == text::upperAscii(text::trim(b)); }

bool isSectionLine(const QString& line, QString* name = nullptr) {
  const QString t = text::trim(line);
  if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']'))) return false;
  if (name) *name = t.mid(1, t.size() - 2);
  return true;
}

// A value holding a line break would be saved as extra lines that the next load reads as keys or
// sections of their own, so each CR and LF becomes a blank.
QString oneLine(QString v) {
  v.replace(QLatin1Char('\r'), QLatin1Char(' '));
  v.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return v;
}

}  // namespace

bool IniFile::load(const QString& path) {
  // Cleared first, so that a failed load leaves no lines from an earlier one.
  lines_.clear();
  switch (fileaccess::kindOf(path)) {
    case fileaccess::Kind::Missing: return true;
    case fileaccess::Kind::Other: return false;
    case fileaccess::Kind::Regular: break;
  }
  // Never a part: a save would write it back as the whole file.
  QByteArray all;
  if (!fileaccess::readWhole(path, all)) return false;
  QString s = text::fromCp1252(all);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Runs after the CR LF pass, so a lone CR still ends a line.
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  lines_ = s.split(QLatin1Char('\n'));
  // Drops the empty piece after the final line ending, which save would otherwise write back as an
  // extra blank line.
  if (!lines_.isEmpty() && lines_.last().isEmpty()) lines_.removeLast();
  return true;
}

bool IniFile::save(const QString& path) const {
  QByteArray out;
  for (const QString& l : lines_) out += text::toCp1252(l) + "\r\n";
  return fileaccess::replace(path, out);
}

int IniFile::findSection(const QString& section) const {
  for (int i = 0; i < lines_.size(); ++i) {
    QString name;
    if (isSectionLine(lines_[i], &name) && sameName(name, section)) return i;
  }
  return -1;
}

int IniFile::findKey(int sectionLine, const QString& key) const {
  for (int i = sectionLine + 1; i < lines_.size() && !isSectionLine(lines_[i]); ++i) {
    const QString& l = lines_[i];
    const qsizetype eq = l.indexOf(QLatin1Char('='));
    // eq > 0 skips a line that starts with '='; a line starting with ';' is a comment even when it
    // holds '='.
    if (eq > 0 && !text::trim(l).startsWith(QLatin1Char(';')) && sameName(l.left(eq), key)) return i;
  }
  return -1;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const {
  const int s = findSection(section);
  if (s < 0) return fallback;
  const int k = findKey(s, key);
  if (k < 0) return fallback;
  const QString& l = lines_[k];
  QString v = text::trim(l.mid(l.indexOf(QLatin1Char('=')) + 1));
  // Windows drops one pair of quotes around a value.
  if (v.size() >= 2 && ((v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) ||
                        (v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))))
    v = v.mid(1, v.size() - 2);
  return v;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
  const QString line = key + QLatin1Char('=') + oneLine(value);
  int s = findSection(section);
  if (s < 0) {
    lines_.append(QLatin1Char('[') + section + QLatin1Char(']'));
    lines_.append(line);
    return;
  }
  const int k = findKey(s, key);
  if (k >= 0) {
    // Keeps the key's own spelling and spacing before '=' and replaces only the value.
    lines_[k] = lines_[k].left(lines_[k].indexOf(QLatin1Char('=')) + 1) + oneLine(value);
    return;
  }
  // After the section's last non-blank line.
  int at = s + 1;
  // at starts right after the header, so a key added to an empty section comes first, and blank
  // lines at the section's end stay before the next section.
  for (int i = s + 1; i < lines_.size() && !isSectionLine(lines_[i]); ++i)
    if (!text::trim(lines_[i]).isEmpty()) at = i + 1;
  lines_.insert(at, line);
}

QString IniFile::read(const QString& path, const QString& section, const QString& key, const QString& fallback) {
  IniFile f;
  if (!f.load(path)) return fallback;
  return f.value(section, key, fallback);
}

bool IniFile::write(const QString& path, const QString& section, const QString& key, const QString& value) {
  IniFile f;
  if (!f.load(path)) return false;
  f.setValue(section, key, value);
  return f.save(path);
}
