// The text-id fields of the stored records, with the field codes and labels of their usages.
#include "database/nsTekstvelden.h"

#include <array>

namespace {
using B = eTekstveldBron;
// Marks a row that applies whatever the fact kind. It is -1 because 0 is a fact kind of its own:
// the street row of table 44 applies to kind 0 alone. The kind matters because offset 40 of a fact
// record serves several text tables. On a fact of kind 3 the id there belongs to table 7, on kind
// 4 to table 13, so a reader that skips geldtVoorSoort would look the id up in the wrong table.
constexpr qint32 alle = nsTekstvelden::alleSoorten;
constexpr const char *persoon = "TabPersoon";
// The tab follows the subject of the field, not the record that stores it. The places at offsets
// 100 and 104 lie in the person record, yet their usages open this tab, so a row's tab can't be
// derived from its bron.
constexpr const char *geboorte = "TabGeboorte";
constexpr const char *overlijden = "TabOverlijden";
constexpr const char *feit = "TabFeit";
// The part before the slash is the page and the part after it the sheet on that page. The three
// relation paths share one page and differ only in the sheet, so code that opens a usage has to
// split the text at the slash.
constexpr const char *huwelijk = "TabPersHuwelijk/TabTHHKHuwelijk";
constexpr const char *ondertrouw = "TabPersHuwelijk/TabTHHOndertrouw";
constexpr const char *ontbinding = "TabPersHuwelijk/TabTHHOntbintenis";

// A place counts on a fact of every kind: the merge re-points it on every kind, so the usages and
// the ids in use must see it there too, or a place still named by a fact would be removed as unused.
constexpr std::array velden{
    ClsTekstveld{8, B::Persoon, 76, alle, 106, persoon},
    ClsTekstveld{2, B::Persoon, 80, alle, 3, persoon},
    ClsTekstveld{49, B::Persoon, 84, alle, 104, persoon},
    ClsTekstveld{48, B::Persoon, 88, alle, 105, persoon},
    ClsTekstveld{48, B::Persoon, 92, alle, 96, persoon},
    ClsTekstveld{46, B::Persoon, 116, alle, 259, "TabDiversen"},
    ClsTekstveld{46, B::Persoon, 120, alle, 260, "TabDiversen"},
    ClsTekstveld{46, B::Persoon, 124, alle, 261, "TabDiversen"},
    ClsTekstveld{38, B::Persoon, 100, alle, 38, geboorte},
    ClsTekstveld{38, B::Persoon, 104, alle, 18, geboorte},
    ClsTekstveld{38, B::Persoon, 108, alle, 77, overlijden},
    ClsTekstveld{38, B::Persoon, 112, alle, 10, overlijden},
    ClsTekstveld{38, B::Relatie, 20, alle, 275, ondertrouw},
    ClsTekstveld{38, B::Relatie, 32, alle, 93, huwelijk},
    ClsTekstveld{38, B::Relatie, 44, alle, 132, huwelijk},
    ClsTekstveld{38, B::Relatie, 56, alle, 284, ontbinding},
    ClsTekstveld{38, B::Feit, 44, alle, 147, feit},
    ClsTekstveld{44, B::Feit, 40, 0, 145, feit},
    ClsTekstveld{22, B::Feit, 48, 0, 148, feit},
    ClsTekstveld{3, B::Feit, 52, 1, 150, feit},
    ClsTekstveld{43, B::Feit, 56, 2, 151, feit},
    ClsTekstveld{7, B::Feit, 40, 3, 159, feit},
    ClsTekstveld{13, B::Feit, 40, 4, 157, feit},
    ClsTekstveld{20, B::Feit, 40, 5, 158, feit},
    ClsTekstveld{31, B::Feit, 40, 6, 153, feit},
    ClsTekstveld{32, B::Feit, 40, 7, 156, feit},
    ClsTekstveld{39, B::Feit, 40, 8, 154, feit},
    ClsTekstveld{45, B::Feit, 40, 9, 152, feit},
    ClsTekstveld{47, B::Feit, 40, 10, 175, feit},
    ClsTekstveld{40, B::Relatie, 60, alle, 279, ontbinding},
    ClsTekstveld{34, B::Overlijden, 20, alle, 76, overlijden},
    ClsTekstveld{4, B::Geboorte, 28, alle, 1, geboorte},
    ClsTekstveld{4, B::Geboorte, 32, alle, 34, geboorte},
    ClsTekstveld{4, B::Geboorte, 36, alle, 16, geboorte},
    ClsTekstveld{4, B::Relatie, 24, alle, 276, ondertrouw},
    ClsTekstveld{4, B::Relatie, 36, alle, 273, huwelijk},
    ClsTekstveld{4, B::Relatie, 48, alle, 133, huwelijk},
    ClsTekstveld{4, B::Relatie, 64, alle, 280, ontbinding},
    ClsTekstveld{4, B::Overlijden, 24, alle, 74, overlijden},
    ClsTekstveld{4, B::Overlijden, 32, alle, 8, overlijden},
    ClsTekstveld{4, B::Overlijden, 36, alle, 115, overlijden},
    ClsTekstveld{4, B::Feit, 36, alle, 143, feit},
    ClsTekstveld{30, B::Persoon, 128, alle, 69, persoon},
    ClsTekstveld{30, B::Persoon, 132, alle, 70, geboorte},
    ClsTekstveld{30, B::Persoon, 136, alle, 72, overlijden},
    ClsTekstveld{30, B::Persoon, 140, alle, 263, ""},
    ClsTekstveld{30, B::Relatie, 68, alle, 71, huwelijk},
    ClsTekstveld{30, B::Feit, 60, alle, 144, feit},
    ClsTekstveld{16, B::Groep, 4, alle, 0, ""},
    // The online matches' URL prefixes: no usage is listed, but the ids count as used.
    ClsTekstveld{25, B::Match, 24, alle, 0, ""},
};

// Pairs a field code with its Dutch text. Field codes are numbered apart from text tables: code 25
// is a media caption, while table 25 belongs to the matches, whose row carries code 0.
struct Label {
    qint32 code;
    const char *tekst;
};
// Labels beyond the field table: the media usages.
constexpr std::array extraLabels{Label{25, "Gekoppeld bestand bijschrift"}, Label{26, "Gekoppeld bestand padnaam"}};
// Each non-zero code in velden has one entry here, and nothing enforces that at compile time: a
// new row there without a label here gives a usage with no text. The entries are sorted by code
// for the reader only, since label() scans them one by one.
constexpr std::array labels{
    Label{1, "Bron geboorte aangifte"}, Label{3, "Achternaam"}, Label{8, "Bron begrafenis"},
    Label{10, "Plaats lijkbezorging"}, Label{16, "Bron doop"}, Label{18, "Plaats doop"},
    Label{34, "Bron geboorte"}, Label{38, "Plaats geboorte"}, Label{69, "Notitie persoon"},
    Label{70, "Notitie geboorte"}, Label{71, "Notitie huwelijk"}, Label{72, "Notitie overlijden"},
    Label{74, "Bron overlijden"}, Label{76, "Oorzaak overlijden"}, Label{77, "Plaats overlijden"},
    Label{93, "Plaats burgerlijk huwelijk"}, Label{96, "Roepnaam"}, Label{104, "Tussenvoegsel"},
    Label{105, "Voornaam"}, Label{106, "Code"}, Label{115, "Bron overlijden aangifte"},
    Label{132, "Plaats kerkelijk huwelijk"}, Label{133, "Bron kerkelijk huwelijk"}, Label{143, "Bron feit"},
    Label{144, "Notitie feit"}, Label{145, "Feit straat"}, Label{147, "Plaats feit adres"},
    Label{148, "Feit land"}, Label{150, "Feit beroep"}, Label{151, "Feit gezindte"}, Label{152, "Feit titel"},
    Label{153, "Feit onderscheiding"}, Label{154, "Feit predikaat"}, Label{156, "Feit opleiding"},
    Label{157, "Feit functie"}, Label{158, "Feit heerlijkheid"}, Label{159, "Categorie feit"},
    Label{175, "Feit vermelding"}, Label{259, "Uitzoeken (veld 1)"}, Label{260, "Uitzoeken (veld 2)"},
    Label{261, "Uitzoeken (veld 3)"}, Label{263, "Notitie privacy"}, Label{273, "Bron burgerlijk huwelijk"},
    Label{275, "Plaats ondertrouw"}, Label{276, "Bron huwelijk ondertrouw"}, Label{279, "Reden scheiding"},
    Label{280, "Bron ontbintenis huwelijk"}, Label{284, "Plaats ontbintenis huwelijk"},
};
} // namespace

// The span looks straight into the constant array, so it costs no copy and stays valid for the
// whole run.
std::span<const ClsTekstveld> nsTekstvelden::alleVelden() { return velden; }

// Returns copies of the matching rows, or an empty vector when that record kind has no field for
// the table. Rows for one fact kind are included without a test, so a caller that walks facts must
// still apply geldtVoorSoort to each record.
std::vector<ClsTekstveld> nsTekstvelden::veldenVan(quint32 tabel, eTekstveldBron bron) {
    std::vector<ClsTekstveld> uit;
    // A plain scan keeps the rows in table order: table 4 on births gives offsets 28, 32 and 36.
    // Rows with code 0 are returned too, because their ids count as used even though no usage is
    // listed.
    for (const ClsTekstveld &v : velden)
        if (v.tabel == tabel && v.bron == bron)
            uit.push_back(v);
    return uit;
}

QString nsTekstvelden::label(qint32 code) {
    // The two arrays differ in length and so in type; wrapping both as spans lets one loop run
    // over them.
    for (const auto &lijst : {std::span<const Label>(labels), std::span<const Label>(extraLabels)})
        for (const Label &l : lijst)
            if (l.code == code && code != 0)
                return QString::fromUtf8(l.tekst);
    return {};
}

// Takes the tab from the first row with the code; code 93, for instance, gives the marriage page
// with its civil sheet.
QString nsTekstvelden::tab(qint32 code) {
    // The media codes have no row in velden, so the scan below would find nothing for them. A
    // further media code needs an entry both here and in extraLabels.
    if (code == 25 || code == 26)
        return QString::fromUtf8(persoon);
    // Code 0 is refused because the group row and the match row both carry it, so it identifies no
    // single field.
    for (const ClsTekstveld &v : velden)
        if (v.code == code && code != 0)
            return QString::fromUtf8(v.tab);
    return {};
}
