#pragma once
// Windows-style INI files: Windows-1252, CR LF lines, section and key names compared without
// regard to the case of A-Z, lines the program does not know kept as they are.
#include <QString>
#include <QStringList>

class IniFile {
 public:
  // A missing file loads as empty (true); false when the path holds something that cannot be read
  // or is not a regular file (a pipe is never opened: it would block), or when the read broke off
  // before the file's end.
  bool load(const QString& path);
  // Replaces the whole file (fileaccess::replace); false, with the file as it was, when it cannot.
  [[nodiscard]] bool save(const QString& path) const;

  QString value(const QString& section, const QString& key, const QString& fallback = QString()) const;
  void setValue(const QString& section, const QString& key, const QString& value);

  // One-call forms for a single value.
  static QString read(const QString& path, const QString& section, const QString& key,
                      const QString& fallback = QString());
  [[nodiscard]] static bool write(const QString& path, const QString& section, const QString& key, const QString& value);

 private:
  int findSection(const QString& section) const;  // index of the "[section]" line, -1 when missing
  int findKey(int sectionLine, const QString& key) const;
  QStringList lines_;
};
