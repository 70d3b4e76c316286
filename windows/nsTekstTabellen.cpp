// The maintenance window's text tables.
#include "windows/nsTekstTabellen.h"

#include "database/ClsDatabase.h"

#include <array>

namespace {
// Maps a table number to its caption and its member in ClsDatabase, and maps an edit field's tag
// to such a number. The pointers to members hold no database, so the same constant list serves
// whichever tree is passed to tabel. A caller starting from a field first calls tabelVanVeld, and
// must test for -1 before going on to tabel, which would turn it into table 0.
struct Tabel {
    const char *item;
    ClsBestandMetTekstrecords ClsDatabase::*lid;
};
// The place in this list is the table number, which the second list below and the range tests in
// the header also use. Inserting or moving an entry therefore shifts the meaning of all three. The
// entry with the empty caption must stay last, past aantalItems.
constexpr std::array<Tabel, nsTekstTabellen::aantalTabellen> tabellen{{
    {"Code", &ClsDatabase::codes},
    {"Voor- en roepnaam", &ClsDatabase::voornamen},
    {"Tussenvoegsel", &ClsDatabase::tussenvoegsels},
    {"Achternaam", &ClsDatabase::achternamen},
    {"Vermeld", &ClsDatabase::vermeldingen},
    {"Straat", &ClsDatabase::straten},
    {"Plaats", &ClsDatabase::plaatsen},
    {"Land", &ClsDatabase::landen},
    {"Heerlijkheid", &ClsDatabase::heerlijkheden},
    {"Onderscheiding", &ClsDatabase::onderscheidingen},
    {"Predikaat", &ClsDatabase::predikaten},
    {"Titel", &ClsDatabase::titels},
    {"Opleiding", &ClsDatabase::opleidingen},
    {"Beroep", &ClsDatabase::beroepen},
    {"Functie", &ClsDatabase::functies},
    {"Religie", &ClsDatabase::religies},
    {"Oorzaak overlijden", &ClsDatabase::oorzakenOverlijden},
    {"Reden scheiding", &ClsDatabase::redenenScheiding},
    {"Uitzoeken", &ClsDatabase::uitzoeken},
    {"Bronnen", &ClsDatabase::bronnen},
    {"Notities", &ClsDatabase::notities},
    {"Categorie", &ClsDatabase::categorieen},
    {"Materiaal", &ClsDatabase::materiaalteksten},
    {"Groepen", &ClsDatabase::groepnamen},
    {"", &ClsDatabase::myHeritageUrlPrefixen},
}};

// The number is a place in the list above, not a bestandsnummer: 19 stands for "Bronnen" and 6 for
// "Plaats".
struct Veld {
    const char *naam;
    qint32 tabel;
};
// In the order the fields are compared.
constexpr Veld velden[] = {
    {"_CODE", 0},       {"_SURN", 3},       {"_NAMEPREF", 2},    {"_NAMEFIRS", 1},    {"_NAMENICK", 1},
    {"_BIRTPLAC", 6},   {"_BAPTPLAC", 6},   {"_DEATPLAC", 6},    {"_BURIPLAC", 6},    {"_RELAPLAC", 6},
    {"_MARLPLAC", 6},   {"_MARCPLAC", 6},   {"_DIVPLAC", 6},     {"_BURIPLAC2", 6},   {"_BAPTPLAC2", 6},
    {"_BIRTSOUR", 19},  {"_BIRRSOUR", 19},  {"_BAPTSOUR", 19},   {"_RELASOUR", 19},   {"_MARLSOUR", 19},
    {"_MARCSOUR", 19},  {"_DIVSOUR", 19},   {"_DEATSOUR", 19},   {"_DEARSOUR", 19},   {"_BURISOUR", 19},
    {"_INQUVAR1CAT", 18}, {"_INQUVAR2CAT", 18}, {"_INQUVAR3CAT", 18}, {"_DEATCAUS", 16}, {"_DIVREAS", 17},
    {"_NOTE", 20},      {"_BIRTNOTE", 20},  {"_RELANOTE", 20},   {"_DEATNOTE", 20},   {"_PERMNOTE", 20},
    {"_PHOTTITL", 22},
};
} // namespace

QString nsTekstTabellen::itemTekst(qint32 nummer) {
    // The bound is the number of items, not of tables, so 24 gives an empty text although tabel
    // accepts it.
    if (nummer < 0 || nummer >= aantalItems)
        return {};
    return QString::fromUtf8(tabellen[size_t(nummer)].item);
}

ClsBestandMetTekstrecords &nsTekstTabellen::tabel(ClsDatabase &db, qint32 nummer) {
    // A reference has to be returned whatever the number, so one out of range falls back to the
    // codes table.
    if (nummer < 0 || nummer >= aantalTabellen)
        nummer = 0;
    return db.*(tabellen[size_t(nummer)].lid);
}

qint32 nsTekstTabellen::tabelVanVeld(const QString &veldnaam) {
    // Tags are compared whole and case-sensitively, so "_BURIPLAC2" does not stop at "_BURIPLAC".
    // The first match wins.
    for (const Veld &v : velden)
        if (veldnaam == QLatin1String(v.naam))
            return v.tabel;
    return -1;
}
