// The linked-media list's quick search (a probe located in the sorted media list) and its counts.
#pragma once

#include "database/ClsMateriaalVergelijkRecords.h"
#include "windows/nsPersonenlijstZoeken.h"

#include <vector>

class ClsDatabase;

namespace nsMateriaallijstZoeken {

using Invoer = nsPersonenlijstZoeken::Invoer; // the column id an edit stands above, and its text

// The keys of the probe the texts make, edits in list order: Materiaal# and Koppelingen as
// numbers, Pad and Omschrijving as the first table text not before the typed one, Type and Naam as
// the path of the first file with those prefixes, Publiek "v", Bestaand "v" or "-" as the first
// file that exists or not, Grootte as the path of the first file of at least that many KiB. Each
// number column whose text is not a whole number shows "Alleen cijfers zijn toegestaan." once.
ClsMateriaalVergelijkRecords::Sleutels maakProbe(const ClsDatabase &db, const std::vector<Invoer> &invoer);
// The position of the probe (nsMateriaallijst::positieInLijst); -1 for an empty list.
qint32 zoekRij(const ClsDatabase &db, const std::vector<Invoer> &invoer);
// After a search: "Aantal met type", ": " and the number of rows from the found one on that share
// its value of the first edit's column (type, folder, name, description, publish flag); empty for
// the other columns, an empty list or no position.
QString aantalTekst(const ClsDatabase &db, qint32 rij, const Invoer &eerste);

} // namespace nsMateriaallijstZoeken
