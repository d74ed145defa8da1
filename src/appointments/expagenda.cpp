#include "appointments/expagenda.h"

#include <algorithm>
#include <optional>

#include "appointments/agenda.h"
#include "appointments/appointmenthelp.h"
#include "appointments/appointmentrules.h"
#include "core/clock.h"
#include "core/layouts/appointment.h"
#include "core/text.h"

namespace {

constexpr int kKeyColumn = 14;

struct Member {
  const char* name;
  QString title;  // caption after its leading blank, title picture and sheet name
  QString file;
};

Member member(AgendaGridForm::Filter f) {
  switch (f) {
    case AgendaGridForm::Filter::Imminent:
      return {"frmExpImminenti", QStringLiteral("Appuntamenti imminenti"), QStringLiteral("Appuntamenti_Imminenti.xls")};
    case AgendaGridForm::Filter::Day:
      return {"frmExpGiornaliere", QStringLiteral("Appuntamenti del giorno"),
              QStringLiteral("Appuntamenti_Giornalieri.xls")};
    case AgendaGridForm::Filter::Month: break;
  }
  return {"frmExpMensili", QStringLiteral("Appuntamenti del mese"), QStringLiteral("Appuntamenti_Mensili.xls")};
}

// What a fill compares each appointment with, read as it starts. The calendar's date, and its
// month and year, as the bytes of a date field that reads back as them (none when Windows-1252
// cannot hold them: no field then does), so that the archive's dates are compared undecoded.
struct Chosen {
  AgendaGridForm::Filter filter;
  QDate today;
  std::optional<QByteArray> date, month, year;
};

std::optional<QByteArray> asStored(const QString& s) {
  if (!text::fitsCp1252(s)) return std::nullopt;
  return text::toCp1252(s);
}

Chosen chosen(AgendaGridForm::Filter filter, const QString& calendarDate) {
  return {filter, filter == AgendaGridForm::Filter::Imminent ? appclock::today() : QDate(), asStored(calendarDate),
          asStored(text::midCopy(calendarDate, 4, 2)), asStored(text::midCopy(calendarDate, 7, 4))};
}

// text::midCopy of a field's bytes.
QByteArrayView midBytes(QByteArrayView s, qsizetype pos, qsizetype n) {
  if (pos < 1) pos = 1;
  if (n <= 0 || pos > s.size()) return {};
  return s.sliced(pos - 1, std::min(n, s.size() - pos + 1));
}

// Keeps the appointments of the filter.
ExportForm::Pick chooseAppointment(const Record& rec, const Chosen& v) {
  bool keep = false;
  if (v.filter == AgendaGridForm::Filter::Imminent) {
    // A record whose date or notice cannot be read is left out; the rest are still listed.
    keep = IsImminent(rec, v.today) == Imminence::Imminent;
  } else {
    // The texts as they stand: a date written otherwise matches neither day nor month.
    const QByteArrayView d = field::trimmedBytes(rec.layout(), rec.bytes().constData(), appointment::Data);
    keep = v.filter == AgendaGridForm::Filter::Day
               ? v.date && d == *v.date
               : v.month && v.year && midBytes(d, 4, 2) == *v.month && midBytes(d, 7, 4) == *v.year;
  }
  return keep ? ExportForm::Pick::Keep : ExportForm::Pick::Skip;
}

}  // namespace

QList<xlsexport::ExportColumn> AgendaGridForm::columns(Filter filter) {
  const bool imminent = filter == Filter::Imminent;
  auto column = [](const char* name, const char* header, int width, bool editable, const char* field, int fileWidth) {
    const QString h = QString::fromUtf8(header);
    return xlsexport::ExportColumn{QLatin1String(name), h, width, editable,
                                   field ? QStringList{QLatin1String(field)} : QStringList{}, QString(), {h, fileWidth},
                                   field ? nullptr : static_cast<ListLine>(&AppointmentKey)};
  };
  return {
      column("colData", "Data appuntamento", 140, false, "Data", 180),
      column("colOra", "Ora", 100, false, "Ora", 150),
      column("colTipologia", "Tipologia", 250, false, "Tipologia", 250),
      column("colCausale", "Causale", 300, false, "Causale", 400),
      column("colDettagli", "Dettagli", 300, true, "Dettagli", 400),
      column("colContatto", "Persona o Ditta", 250, true, "Contatto", 300),
      column("colTel", "Telefono", 150, !imminent, "Tel", 200),
      column("colCel", "Cellulare", 150, imminent, "Cel", 200),
      column("colEmail", "E-mail", 200, false, "Email", 250),
      column("colLuogo", "Luogo", 250, false, "Luogo", 300),
      column("colImporto", "Importo", 180, false, "Importo", 200),
      column("colOttemperata", "Impegno assolto", 150, false, "Ottemperata", 200),
      column("colNote", "Note", 300, false, "Note", 400),
      column("colCodice", "Codice univoco", 150, true, nullptr, 150),  // the key
  };
}

AgendaGridForm::AgendaGridForm(QWidget* owner, Filter filter)
    : ExportForm(owner, [this, filter] {
        const Member m = member(filter);
        Params p;
        p.name = m.name;
        p.caption = QLatin1Char(' ') + m.title;
        p.archive = appointment::kFileName;
        p.layout = &appointment::layout();
        p.exportFile = m.file;
        p.sheetName = m.title;
        p.columns = columns(filter);
        p.help = appointmenthelp::grids();
        p.banner = m.title;
        p.sortColumn = kKeyColumn;
        p.choose = [this, filter] {
          return Choice(&chooseAppointment, chosen(filter, calendarDate_));
        };
        return p;
      }()) {}

bool AgendaGridForm::fillGrid() {
  if (const auto* agenda = globals::get<TfrmAgenda>(QStringLiteral("frmAgenda")))
    calendarDate_ = text::trim(agenda->calendarDate());
  return ExportForm::fillGrid();
}
