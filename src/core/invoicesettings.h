#pragma once
// Numerazione.ini in the program folder: the numbering of the invoices and the issuer defaults
// that the invoice editor reads when shown and writes back when closed. Loaded once, changed, saved
// once: the file is rewritten whole, so one that exists but could not be read is never saved over.
#include <QString>

#include <array>
#include <functional>

#include "core/inifile.h"

namespace invoicesettings {

inline const QString kFileName = QStringLiteral("Numerazione.ini");
inline const QString kNumbering = QStringLiteral("Numerazione Fatture");
inline const QString kStart = QStringLiteral("Inizio");
inline const QString kYearSuffix = QStringLiteral("Indicazione Anno Solare");
inline const QString kIssuer = QStringLiteral("Ditta Emittente");

// The issuer keys in the order they are read and written.
inline constexpr std::array<const char*, 13> kIssuerKeys{
    "Nome",           "Indirizzo",      "CAP",       "Comune", "Provincia", "Partita IVA",  "Codice Fiscale",
    "Campo Libero 1", "Campo Libero 2", "Pagamento", "Banca Appoggio", "Iban", "Aliquota Iva",
};

class Settings {
 public:
  // Reads the file of the program folder; a missing file reads as empty values. False when the
  // file exists but could not be read: values read empty and save() refuses.
  bool load();
  // Writes the whole file; false when it was not written.
  [[nodiscard]] bool save() const;
  bool readable() const { return readable_; }

  QString value(const QString& section, const QString& key) const { return ini_.value(section, key); }
  void setValue(const QString& section, const QString& key, const QString& value) { ini_.setValue(section, key, value); }

  QString start() const { return value(kNumbering, kStart); }
  QString yearSuffix() const { return value(kNumbering, kYearSuffix); }
  QString issuer(int i) const { return value(kIssuer, QLatin1String(kIssuerKeys[std::size_t(i)])); }
  void setIssuer(int i, const QString& v) { setValue(kIssuer, QLatin1String(kIssuerKeys[std::size_t(i)]), v); }

 private:
  IniFile ini_;
  bool readable_ = false;
};

// Reads the file, lets `change` set its values and writes it whole, keeping every other key: false
// when it was not written (one that could not be read is never saved over).
[[nodiscard]] bool update(const std::function<void(Settings&)>& change);

}  // namespace invoicesettings
