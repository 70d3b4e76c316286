// What the facts tab of the person window shows without its widgets: the tab's caption and icon,
// the place text of a fact for the map, and the five column widths with their settings.
#pragma once

#include "storage/ClsFeitRecord.h"

#include <QString>
#include <array>

namespace nsFeitenTab {
constexpr qint32 aantalKolommen = 5;
using Kolombreedtes = std::array<qint32, aantalKolommen>;

// "Feiten" translated and a blank, then the number of facts when there are facts or witness
// entries, and ":" with the number of witness entries when there are any ("Feiten 3:2", "Feiten 0:2").
QString titel(qint32 aantalFeiten, qint32 aantalGetuigeVan);
// Image 4 when the person has facts and the tab icon preference is on; else -1.
qint32 icoon(bool heeftFeiten);
// The fact's main text, then ",postcode" (the comma only after a text), ",place" and ",country"
// when set: the text a Ctrl+click on the fact's row searches on the map.
QString plaatstekst(const ClsFeitRecord &feit);

// The width a column toggle gives a column when it switches it on (column 0 has no toggle).
qint32 breedteAan(qint32 kolom);
// The widths from the settings MainScreen FactColumn0Width .. FactColumn4Width (0: hidden).
Kolombreedtes kolombreedtes();
void bewaarKolombreedtes(const Kolombreedtes &breedtes);
// A toggle: the column's width becomes its switched-on width, or 0; the widths are stored.
// Returns the new widths.
Kolombreedtes wisselKolom(Kolombreedtes breedtes, qint32 kolom, bool aan);
} // namespace nsFeitenTab
