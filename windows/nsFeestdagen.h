// The calendar's holiday tab: one row per year from 4098 down to 326, every cell computed on demand.
#pragma once

#include <QString>
#include <QStringList>

namespace nsFeestdagen {
constexpr qint32 aantalJaren = 3773; // data rows; row r shows the year 4099 - r
constexpr qint32 aantalKolommen = 8;

constexpr qint32 jaarVanRij(qint32 rij) { return 4099 - rij; }
constexpr qint32 rijVanJaar(qint32 jaar) { return 4099 - jaar; }

// "Jaar", "Nieuwjaar", "Goede vrijdag", "Pasen", "Hemelvaart", "Pinksteren", "Kerst", "Oudjaar",
// translated.
QStringList kolomnamen();
// The cell of a year: the year, the weekday of 1 January, Good Friday, Easter, Ascension Day and
// Whit Sunday as day and month name ("31 maart"), the weekdays of 25 and 31 December.
QString celTekst(qint32 jaar, qint32 kolom);
} // namespace nsFeestdagen
