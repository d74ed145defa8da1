#pragma once
// The agenda's grid windows: the imminent appointments, those of the calendar's day and those of
// its month, every field in a grid ordered by date and time, with their spreadsheet export.
#include "common/exportform.h"

// Members differ in their filter, texts and which telephone column takes typing.
class AgendaGridForm : public ExportForm {
  Q_OBJECT
 public:
  enum class Filter { Imminent, Day, Month };
  AgendaGridForm(QWidget* owner, Filter filter);

  // The grid's and the file's columns after "N.": the record's fields, then the key.
  static QList<xlsexport::ExportColumn> columns(Filter filter);

 protected:
  bool fillGrid() override;

 private:
  QString calendarDate_;  // read once, when the window is shown
};

class TfrmExpImminenti : public AgendaGridForm {
  Q_OBJECT
 public:
  explicit TfrmExpImminenti(QWidget* owner) : AgendaGridForm(owner, Filter::Imminent) {}
};

class TfrmExpGiornaliere : public AgendaGridForm {
  Q_OBJECT
 public:
  explicit TfrmExpGiornaliere(QWidget* owner) : AgendaGridForm(owner, Filter::Day) {}
};

class TfrmExpMensili : public AgendaGridForm {
  Q_OBJECT
 public:
  explicit TfrmExpMensili(QWidget* owner) : AgendaGridForm(owner, Filter::Month) {}
};
