// Free functions on dates: month lengths, intervals, month words and names, holidays, Easter,
// and the user's date separator.
#pragma once

#include "dates/ClsDatum.h"

#include <QString>
#include <QStringView>

namespace nsDatum {
// Days of a month in the real calendar: Julian before 15 October 1582 (October 1582 has 21
// days), Gregorian from then on, proleptic Julian before Christ (a negative jaar counts as before
// Christ too). 0 for the month values 0, 13, 14 and anything above.
int dagenInMaand(unsigned maand, int jaar, bool voorChristus);
// The day is one of its month on the real calendar: 1 up to the month's last day, where October
// 1582 runs to the 31st without its 5th to 14th.
bool bestaatDag(int dag, unsigned maand, int jaar, bool voorChristus);

// Swaps the two when the first compares after the second.
void ordenDatums(ClsDatum &eerste, ClsDatum &tweede);
// The interval from the earlier to the later date: jaar years, maand months (0-11, or 14 when
// not determined), dag days (or 33), kwalificatie exact / at most (Voor) / about / at least
// (Na); voorChristus 0. Never a date: only formatted or read field by field.
ClsDatum verschil(ClsDatum a, ClsDatum b);

// The month value of a lower-case date word: exact match; 13 for a word not in the table.
int maandUitWoord(QStringView woord);

// "januari" ... "december" for 1-12, "?" for 13, always translated; "0" for any other value.
QString naamVanMaand(int maand);
// The same, translated only when vertalen is set: the month name inside a date text, so that a
// report asking for Dutch words gets Dutch month names too.
QString naamVanMaand(int maand, bool vertalen);
// "zondag" (1) ... "zaterdag" (7), always translated; the empty text for any other value.
QString naamVanDag(int weekdag);
// The same, translated only when vertalen is set.
QString naamVanDag(int weekdag, bool vertalen);

// Holiday codes: 0 none, 1 31 December, 2 New Year's Day, 3 and 4 Christmas, 5 Easter Sunday,
// 6 Easter Monday, 7 Good Friday, 8 Ascension Day, 9 Whit Sunday, 10 Whit Monday. Only for the
// years 1583 to 4099 after Christ; 0 otherwise.
int feestdag(ClsDatum datum);
// The holiday name of a code 2-10 (translated when vertalen is set); empty for other codes.
QString naamVanFeestdag(int code, bool vertalen);
// Easter Sunday of jaar (Julian up to 1582, Gregorian from 1583). Outside 326-4099 maand and
// dag are left unchanged.
void paasdatum(int jaar, int &maand, int &dag);

// A fixed Dutch word of the date texts, through the translation table when vertalen is set.
QString vertaalWoord(const QString &woord, bool vertalen);

// The short-date separator of the user's settings, "-" until the settings layer sets one.
// Safe to read from any thread.
QString datumScheidingsteken();
// Sets the separator; a text of more than five characters cannot be a date separator and
// brings back the default "-".
void zetDatumScheidingsteken(const QString &scheidingsteken);
} // namespace nsDatum
