// The 26 text tables of a tree: member-file suffix, alias, file number and completion use of each.
#pragma once

#include <QtGlobal>
#include <array>

struct ClsTekstbestandSoort {
    const char *achtervoegsel; // appended to the tree's member base path, before ".kwl"
    const char *alias;         // Dutch; the database stores its translation as the file's alias
    qint32 bestandsnummer;
    qint32 sleutel;            // the key in the database's map of member files
    bool automatischAanvullen; // the edit fields complete typed text from this table
};

namespace nsTekstbestanden {
// The order in which whoever walks all text tables (the file restore, for one) takes them.
inline constexpr std::array<ClsTekstbestandSoort, 26> lijst{{
    {"_cd", "Code", 8, 8, true},
    {"_an", "Achternaam", 2, 2, true},
    {"_vn", "Voornaam", 48, 48, true},
    {"_vv", "Tussenvoegsel", 49, 49, true},
    {"_st", "Straat", 44, 44, true},
    {"_pl", "Plaats", 38, 38, true},
    {"_ld", "Land", 22, 22, true},
    {"_bp", "Beroep", 3, 3, true},
    {"_rl", "Religie", 43, 43, true},
    {"_br", "Bron", 4, 4, true},
    {"_rd", "Reden scheiding", 40, 40, true},
    {"_oz", "Oorzaak overlijden", 34, 34, true},
    {"_op", "Materiaal", 33, 33, true},
    {"_uz", "Uitzoeken", 46, 46, true},
    {"_nt", "Notitie", 30, 30, false},
    {"_fu", "Functie", 13, 13, true},
    {"_hh", "Heerlijkheid", 20, 20, true},
    {"_os", "Onderscheiding", 31, 31, true},
    {"_ol", "Opleiding", 32, 32, true},
    {"_pk", "Predikaat", 39, 39, true},
    {"_ti", "Titel", 45, 45, true},
    {"_aa", "Aantekening", 0, 0, false},
    {"_ct", "Categorie", 7, 7, false},
    // The group names share the group data file's number 16; the map holds them under 17.
    {"_gt", "Groep", 16, 17, false},
    {"_mt", "Vermeld", 47, 47, true},
    {"_mu", "MyHeritage Match Url Prefix", 25, 25, false},
}};

// The order in which the database initialises them (after the record, join and index files).
inline constexpr std::array<const char *, 26> initialisatievolgorde{
    "_cd", "_an", "_vn", "_vv", "_st", "_pl", "_ld", "_bp", "_rl", "_nt", "_br", "_rd", "_oz",
    "_op", "_uz", "_fu", "_hh", "_os", "_ol", "_pk", "_ti", "_aa", "_ct", "_gt", "_mt", "_mu"};

// The tables whose empty file decides the case sensitivity by number.
inline constexpr qint32 tussenvoegselNummer = 49; // case-sensitive when empty
inline constexpr qint32 achternaamNummer = 2;     // case ignored when empty
} // namespace nsTekstbestanden
