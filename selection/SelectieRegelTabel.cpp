// The selection vocabulary's entries. The codes are stored in the condition member file, so every
// one of them keeps its value; a positive field or value code is the template keyword's token id.
#include "selection/ClsSelectieRegelItem.h"

namespace {

// Builds the vocabulary from which a selection rule is put together, as one flat table whose rows
// link to each other by number. A row belongs to the list in lijst, and its type is the number of
// the list to choose from next. A rule is thus a walk from the subjects in list 3, through a field
// list, to operators or fixed values, until a type of -1 ends it. The rows are constants; the
// first call of selectieRegelTabel turns them into ClsSelectieRegelItem objects, and later calls
// return that same vector.
struct Rij {
    // Number of the list this row belongs to; the rows with the same number are the choices at one
    // step. No row has type 3, so nothing leads to list 3: it is where a walk starts.
    qint32 lijst;
    // Identifies a row only together with lijst. Within one list no code occurs twice, but across
    // lists codes do recur: 62 is "Ongehuwd" in list 6 and "Partnerloos" in list 9, and 127 is
    // "Koppelingen" in list 3 and "Onbekende relatievorm" in list 10. A lookup by code alone can
    // therefore end at the wrong row, and a new row needs a code that is still free in its own
    // list.
    qint32 code;
    // Points at a UTF-16 literal that ends in a zero and lives as long as the program, so the row
    // owns nothing. The u prefix has to stay on every name, because the conversion below reads
    // UTF-16 units up to that zero.
    const char16_t *naam;
    // Number of the list that follows once this row is chosen, not a property of the row's own
    // list. "Achternaam" has 15, so the text operators follow; there "bevat" leads to list 0 but
    // "is leeg" to list 1, so the two end in different value kinds. Apart from -1, each type used
    // here has at least one row in the table. A new list number needs rows of its own as well, or
    // the walk arrives at a list without choices.
    qint32 type;
};

// The sixteen operators of text and date fields, in the order they are offered.
#define KW_OPERATOREN(L)                                                                                 \
    {L, -1997, u"is gelijk aan", 0}, {L, -1996, u"is ongelijk aan", 0}, {L, -1995, u"is groter dan", 0},  \
        {L, -1994, u"is groter of gelijk aan", 0}, {L, -1993, u"is kleiner dan", 0},                      \
        {L, -1992, u"is kleiner of gelijk aan", 0}, {L, -1986, u"begint met", 0},                         \
        {L, -1985, u"begint niet met", 0}, {L, -1984, u"eindigt op", 0}, {L, -1983, u"eindigt niet op", 0}, \
        {L, -1991, u"bevat", 0}, {L, -1979, u"bevat reeks", 0}, {L, -1980, u"bevat alle", 0},              \
        {L, -1981, u"bevat geen", 0}, {L, -1989, u"is leeg", 1}, {L, -1988, u"is niet leeg", 1}

// A fact kind other than "Adres": its count, its own text field, then the four shared fields.
#define KW_FEITLIJST(L, AANTAL, VELD, NAAM, NOTITIE)                                                      \
    {L, AANTAL, u"Aantal", 17}, {L, VELD, NAAM, 15}, {L, 141, u"Van", 16}, {L, 142, u"t/m", 16},           \
        {L, 143, u"Bron", 15}, {L, 144, NOTITIE, 15}

// Two walks through the rows. "Persoon" {3, 81} gives list 6, "Geslacht" {6, 46} gives list 5,
// "Man" {5, 79} gives list 2, and the row of list 2 has type -1: done. "Adres" {3, 168} gives list
// 18, "Aantal" {18, -994} gives list 17, "is groter dan" {17, -1995} gives list 0, which ends too.
// The links go by number, so whole lists may stand in any order, and one list can serve many
// fields, as 15 does for the text fields. Moving rows within a list does change their sequence in
// the finished vector.
const Rij rijen[] = {
    // 3: the subjects, each naming its field list.
    {3, -980, u"Alle gegevens", 31}, {3, 81, u"Persoon", 6}, {3, -982, u"Geboorte", 8},
    {3, 73, u"Overlijden", 11}, {3, 100, u"Ouders", 40}, {3, 49, u"Kinderen", 39}, {3, 86, u"Relatie", 9},
    {3, 130, u"Ondertrouw", 32}, {3, 289, u"Aangifte geregistreerd partnerschap", 33},
    {3, 134, u"Samenlevingscontract", 34}, {3, 277, u"Kerkelijk huwelijk", 35}, {3, 278, u"Einde relatie", 29},
    {3, 20, u"Materiaal", 36}, {3, 164, u"Feiten", 13}, {3, 168, u"Adres", 18}, {3, 165, u"Beroep", 19},
    {3, 173, u"Functie", 20}, {3, 174, u"Heerlijkheid", 21}, {3, 170, u"Onderscheiding", 22},
    {3, 172, u"Opleiding", 23}, {3, 171, u"Predikaat", 25}, {3, 166, u"Religie", 26}, {3, 169, u"Titel", 27},
    {3, 175, u"Vermelding", 28}, {3, 176, u"Overige feiten", 24}, {3, -974, u"Diversen", 7},
    {3, 127, u"Koppelingen", 14}, {3, 502, u"Online zoekresultaat", 41},
    // 0, 1, 2: the value kinds that end the chain.
    {0, 0, u"", -1}, {1, 0, u"", -1}, {2, 0, u"", -1},
    // 4: yes or no.
    {4, -1998, u"Ja", 2}, {4, -1999, u"Nee", 2},
    // 15, 16, 17: the operators of text, date and number fields.
    KW_OPERATOREN(15), KW_OPERATOREN(16),
    {17, -1997, u"is gelijk aan", 0}, {17, -1996, u"is ongelijk aan", 0}, {17, -1995, u"is groter dan", 0},
    {17, -1994, u"is groter of gelijk aan", 0}, {17, -1993, u"is kleiner dan", 0},
    {17, -1992, u"is kleiner of gelijk aan", 0},
    // 5, 10, 12, 37, 38: sex, form of a relation, remains, certainty, kind of a parent or child link.
    {5, 79, u"Man", 2}, {5, 63, u"Vrouw", 2}, {5, -979, u"Onbekend", 2},
    {10, 123, u"Huwelijk", 2}, {10, 124, u"Geregistreerd partnerschap", 2}, {10, 125, u"Samenleven", 2},
    {10, 126, u"Relatie", 2}, {10, 127, u"Onbekende relatievorm", 2}, {10, 128, u"Geen relatie", 2},
    {12, 7, u"Begraven", 2}, {12, 14, u"Gecremeerd", 2}, {12, 601, u"Geresomeerd", 2}, {12, 113, u"Vermist", 2},
    {12, 112, u"Ter beschikking wetenschap", 2}, {12, 468, u"Onbekend", 2},
    {37, -973, u"Zeker", 2}, {37, -972, u"Waarschijnlijk", 2}, {37, -971, u"Twijfelachtig", 2},
    {37, -970, u"Onbetrouwbaar", 2},
    {38, 122, u"Biologisch", 2}, {38, 120, u"Adoptie", 2}, {38, 418, u"Gewettigd", 2}, {38, 121, u"Pleeg", 2},
    {38, 417, u"Stief", 2},
    // 31: "Alle gegevens".
    {31, -983, u"Minimaal één van de tekstvelden", 15}, {31, -966, u"Geen van de tekstvelden", 15},
    {31, -977, u"Minimaal één van de bronnen", 15}, {31, -963, u"Geen van de bronnen", 15},
    {31, -976, u"Minimaal één van de datums", 16}, {31, -962, u"Geen van de datums", 16},
    {31, 69, u"Minimaal één van de notities", 15}, {31, -965, u"Geen van de notities", 15},
    {31, -978, u"Minimaal één van de plaatsen", 15}, {31, -964, u"Geen van de plaatsen", 15},
    // 6: "Persoon".
    {6, 106, u"Code", 15}, {6, 46, u"Geslacht", 5}, {6, 3, u"Achternaam", 15}, {6, 104, u"Tussenvoegsel", 15},
    {6, 105, u"Voornaam", 15}, {6, 96, u"Roepnaam", 15}, {6, -1000, u"Invoerdatum", 16},
    {6, -997, u"Mutatiedatum", 16}, {6, 61, u"Kinderloos", 4}, {6, 62, u"Ongehuwd", 4},
    {6, 464, u"Kinderen handmatig sorteren", 4}, {6, 465, u"Partners handmatig sorteren", 4},
    {6, 69, u"Notitie", 15},
    // 7: "Diversen".
    {7, 84, u"Niet publiceren", 4}, {7, 263, u"Notitie privacy", 15}, {7, 462, u"Presentatie kleur", 4},
    {7, 461, u"Presentatie onderstreept", 4}, {7, 460, u"Presentatie schuin", 4}, {7, 459, u"Presentatie vet", 4},
    {7, -999, u"Publiceren volgens privacyfilter", 4}, {7, 262, u"Toestemming tot publicatie", 4},
    {7, 458, u"Uitsluiten van controle", 4}, {7, 256, u"Uitzoeken eigen", 4},
    {7, 259, u"Uitzoeken eigen tekst", 15}, {7, 252, u"Uitzoeken geboorte", 4},
    {7, 254, u"Uitzoeken kinderen", 4}, {7, 255, u"Uitzoeken overlijden", 4}, {7, 253, u"Uitzoeken relatie", 4},
    {7, 251, u"Uitzoeken standaard", 4},
    // 8: "Geboorte".
    {8, 107, u"Levenloos geboren", 4}, {8, 35, u"Datum geboorte", 16}, {8, 39, u"Tijdstip geboorte", 17},
    {8, 38, u"Plaats geboorte", 15}, {8, 37, u"Lengte bij geboorte", 17}, {8, 36, u"Gewicht bij geboorte", 17},
    {8, 34, u"Bron geboorte", 15}, {8, 2, u"Datum aangifte", 16}, {8, 1, u"Bron aangifte", 15},
    {8, 17, u"Datum doop", 16}, {8, 18, u"Plaats doop", 15}, {8, 16, u"Bron doop", 15}, {8, 70, u"Notitie", 15},
    // 40: "Ouders"; 39: "Kinderen".
    {40, 101, u"Aantal ouders", 17}, {40, 54, u"Soort", 38}, {40, -969, u"Zekerheid", 37},
    {39, 50, u"Aantal kinderen", 17}, {39, 61, u"Kinderloos", 4}, {39, 53, u"Soort", 38},
    {39, -967, u"Zekerheid", 37},
    // 9: "Relatie".
    {9, 88, u"Aantal relaties", 17}, {9, 62, u"Partnerloos", 4}, {9, 600, u"Kinderloos", 4},
    {9, 95, u"Soort relatie", 10}, {9, 89, u"Datum begin relatie", 16}, {9, 93, u"Plaats relatie", 15},
    {9, -968, u"Zekerheid", 37}, {9, 273, u"Bron relatie", 15}, {9, 71, u"Notitie", 15},
    // 29: "Einde relatie".
    {29, 278, u"Relatie beëindigd", 4}, {29, 283, u"Datum einde relatie", 16},
    {29, 284, u"Plaats einde relatie", 15}, {29, 279, u"Reden einde relatie", 15},
    {29, 280, u"Bron einde relatie", 15}, {29, 282, u"Einde relatie geregistreerd", 4},
    {29, 281, u"Einde relatie uitgesproken", 4},
    // 32 to 35: the events of a relation.
    {32, 274, u"Datum", 16}, {32, 275, u"Plaats", 15}, {32, 276, u"Bron", 15},
    {33, 291, u"Datum", 16}, {33, 290, u"Plaats", 15}, {33, 292, u"Bron", 15},
    {34, 299, u"Datum", 16}, {34, 297, u"Plaats", 15}, {34, 298, u"Bron", 15},
    {35, 131, u"Datum", 16}, {35, 132, u"Plaats", 15}, {35, 133, u"Bron", 15},
    // 11: "Overlijden".
    {11, 73, u"Overleden", 4}, {11, 75, u"Datum overlijden", 16}, {11, 78, u"Tijdstip overlijden", 17},
    {11, 77, u"Plaats overlijden", 15}, {11, 76, u"Oorzaak", 15}, {11, 74, u"Bron overlijden", 15},
    {11, 72, u"Notitie", 15}, {11, 114, u"Datum aangifte", 16}, {11, 115, u"Bron aangifte", 15},
    {11, 6, u"Stoffelijk overschot", 12}, {11, 9, u"Datum lijkbezorging", 16},
    {11, 10, u"Plaats lijkbezorging", 15}, {11, 8, u"Bron lijkbezorging", 15},
    // 36: "Materiaal".
    {36, -975, u"Aantal bestanden", 17}, {36, 383, u"Bestandsnaam", 15}, {36, 21, u"Bijschrift", 15},
    {36, 593, u"Gebeurtenis", 42},
    // 14: "Koppelingen".
    {14, 101, u"Aantal ouders", 17}, {14, 88, u"Aantal relaties", 17}, {14, 50, u"Aantal kinderen", 17},
    {14, -984, u"Aantal generaties nageslacht", 17}, {14, -985, u"Aantal generaties voorgeslacht", 17},
    {14, 470, u"Aantal getuigen", 17}, {14, 266, u"Aantal getuigen geboorte/doop", 17},
    {14, 270, u"Aantal getuigen overlijden/begraven", 17}, {14, 288, u"Aantal getuigen relatie", 17},
    {14, 41, u"Aantal maal getuigd", 17}, {14, 27, u"Aantal maal getuigd bij geboorte/doop", 17},
    {14, 32, u"Aantal maal getuigd bij overlijden/begraven", 17},
    {14, 29, u"Aantal maal getuigd bij relatie", 17},
    // 13: "Feiten"; 18: "Adres"; 19 to 28 the other fact kinds.
    {13, 149, u"Aantal feiten", 17},
    {18, -994, u"Aantal", 17}, {18, 145, u"Straat", 15}, {18, 146, u"Postcode", 15}, {18, 147, u"Plaats", 15},
    {18, 148, u"Land", 15}, {18, 141, u"Van", 16}, {18, 142, u"t/m", 16}, {18, 143, u"Bron", 15},
    {18, 144, u"Notitie", 15},
    KW_FEITLIJST(19, -996, 150, u"Beroep", u"Notitie"),
    KW_FEITLIJST(20, -989, 157, u"Functie", u"Notitie"),
    KW_FEITLIJST(21, -988, 158, u"Heerlijkheid", u"Notitie"),
    KW_FEITLIJST(22, -992, 153, u"Onderscheiding", u"Notitie"),
    KW_FEITLIJST(23, -990, 156, u"Opleiding", u"Notitie"),
    KW_FEITLIJST(25, -991, 154, u"Predikaat", u"Notitie"),
    KW_FEITLIJST(26, -995, 151, u"Religie", u"Notitie"),
    KW_FEITLIJST(27, -993, 152, u"Titel", u"Notitie"),
    KW_FEITLIJST(28, -987, 175, u"Vermelding", u"Notitie"),
    KW_FEITLIJST(24, -986, 159, u"Categorie", u"Omschrijving"),
    // 41: "Online zoekresultaat".
    {41, 504, u"Alles", 17}, {41, 506, u"Alles bevestigd", 17}, {41, 505, u"Alles onbevestigd", 17},
    {41, 507, u"Alles afgewezen", 17}, {41, 512, u"Record", 17}, {41, 514, u"Record bevestigd", 17},
    {41, 513, u"Record onbevestigd", 17}, {41, 515, u"Record afgewezen", 17}, {41, 508, u"Smart", 17},
    {41, 510, u"Smart bevestigd", 17}, {41, 509, u"Smart onbevestigd", 17}, {41, 511, u"Smart afgewezen", 17},
    // 42: the event of a medium.
    {42, 81, u"Persoon", 2}, {42, 590, u"Geboorte", 2}, {42, 589, u"Geboorteaangifte", 2}, {42, 15, u"Doop", 2},
    {42, 73, u"Overlijden", 2}, {42, 591, u"Overlijdensaangifte", 2}, {42, 592, u"Lijkbezorging", 2},
    {42, 123, u"Relatie", 2}, {42, 164, u"Feit", 2},
};

#undef KW_OPERATOREN
#undef KW_FEITLIJST

} // namespace

// Hands out a reference to the one vector that all callers share, with the items in the order of
// the rows above. Callers cannot change it through that reference, and since it is not rebuilt,
// references to its items stay valid until static objects are destroyed at program exit.
const std::vector<ClsSelectieRegelItem> &selectieRegelTabel() {
    // Filled the first time control passes here, and only once: C++ lets a second thread that
    // arrives meanwhile wait until the lambda has finished. As a static inside the function,
    // instead of a global, it is also ready for code that calls this during the static
    // initialisation of another source file.
    static const std::vector<ClsSelectieRegelItem> tabel = [] {
        std::vector<ClsSelectieRegelItem> t;
        // Each row yields one item, so the final size is known and push_back does not have to move
        // items made earlier. std::size counts the array's elements, the rows from the macros
        // included, so a new row needs no count adjusted anywhere.
        t.reserve(std::size(rijen));
        // The braces pass the values by position: list, code, name, next list. Two of the three
        // numbers swapped would still compile and give a table with broken links.
        // QString::fromUtf16 makes a string with its own copy of the name.
        for (const Rij &r : rijen)
            t.push_back({r.lijst, r.code, QString::fromUtf16(r.naam), r.type});
        // The local vector becomes the static one without its items being copied. Filling it
        // inside a lambda is what allows the static itself to be const.
        return t;
    }();
    return tabel;
}
