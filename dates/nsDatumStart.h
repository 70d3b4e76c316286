// What the dates layer fills in below it at program start: the log's timestamp and the user's
// short-date separator.
#pragma once

#include <QLocale>
#include <QString>

namespace nsDatumStart {
// Once at start, on the main thread, before any worker thread runs.
void installeer();
// The separator between the fields of the locale's short date format ("dd-MM-yyyy" gives "-",
// "d. M. yy" gives ". "); "-" when the format has none or a longer one than five characters.
QString scheidingstekenVan(const QLocale &locale);
} // namespace nsDatumStart
