// A tree whose text tables each hold a first text of their own, so that id 1 names a text in every
// table: a field that looks its id up in another table prints that table's text instead of nothing.
#pragma once

#include "support/ClsTestStamboom.h"

#include <gtest/gtest.h>

namespace nsEersteTeksten {
struct Tekst {
    ClsBestandMetTekstrecords ClsDatabase::*tabel;
    const char *tekst;
};

// Every text table of a tree with its first text.
inline const Tekst teksten[] = {
    {&ClsDatabase::aantekeningen, "Aantekening een"},
    {&ClsDatabase::achternamen, "Achternaam een"},
    {&ClsDatabase::beroepen, "Bakker"},
    {&ClsDatabase::bronnen, "Bevolkingsregister"},
    {&ClsDatabase::categorieen, "LVG"},
    {&ClsDatabase::codes, "Code een"},
    {&ClsDatabase::oorzakenOverlijden, "Tyfus"},
    {&ClsDatabase::functies, "Burgemeester"},
    {&ClsDatabase::groepnamen, "Groep een"},
    {&ClsDatabase::heerlijkheden, "Heer van Zuylen"},
    {&ClsDatabase::landen, "Nederland"},
    {&ClsDatabase::myHeritageUrlPrefixen, "Voorvoegsel een"},
    {&ClsDatabase::notities, "Verhuisd in mei"},
    {&ClsDatabase::onderscheidingen, "Ridder"},
    {&ClsDatabase::opleidingen, "Kweekschool"},
    {&ClsDatabase::materiaalteksten, "Materiaal een"},
    {&ClsDatabase::plaatsen, "Utrecht"},
    {&ClsDatabase::predikaten, "Jonkheer"},
    {&ClsDatabase::redenenScheiding, "Onenigheid"},
    {&ClsDatabase::religies, "Doopsgezind"},
    {&ClsDatabase::uitzoeken, "Uitzoeken een"},
    {&ClsDatabase::straten, "Dorpsstraat 1"},
    {&ClsDatabase::titels, "Baron"},
    {&ClsDatabase::vermeldingen, "Vermeld in de krant"},
    {&ClsDatabase::voornamen, "Voornaam een"},
    {&ClsDatabase::tussenvoegsels, "Tussenvoegsel een"},
};

// Writes the first text of every table; each must get id 1 (the tree's tables were empty).
inline void vul(ClsDatabase &db) {
    for (const Tekst &t : teksten)
        EXPECT_EQ(ClsTestStamboom::tekst(db.*t.tabel, QString::fromUtf8(t.tekst)), 1u) << t.tekst;
}

// The text of the table at id 1.
inline QString tekst(ClsBestandMetTekstrecords ClsDatabase::*tabel) {
    for (const Tekst &t : teksten)
        if (t.tabel == tabel)
            return QString::fromUtf8(t.tekst);
    return {};
}

constexpr const char *postcode = "3511 AB";

// Every text field of the fact at id 1, and a postcode: what a fact may hold after its kind was
// changed in the fact dialog, which keeps the fields of the kind it had.
inline void elkVeld(ClsFeitRecord &f) {
    f.bron = f.waarde = f.plaats = f.land = f.beroep = f.religie = f.notitie = 1;
    f.zetPostcode(QString::fromUtf8(postcode));
}
} // namespace nsEersteTeksten
