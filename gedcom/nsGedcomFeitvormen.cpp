// The GEDCOM form of each kind of fact, in the order of the kinds.
#include "gedcom/nsGedcomFeitvormen.h"

#include "database/ClsDatabase.h"
#include "foundation/nsStringTool.h"
#include "settings/nsVoorkeurenScherm.h"

namespace nsGedcomFeitvormen {
namespace {
namespace G = nsInstellingen::PreferencesGedcom;
using D = ClsDatabase;
using F = ClsFeitRecord;

// Indexed by kind: address, occupation, religion, other, function, lordship, decoration,
// education, predicate, title, mention.
const Feitvorm vormen[] = {
    {&G::ExportFactAddress, &D::straten, &F::waarde, u"RESI", nullptr, false, false, u"_ADDR"},
    {&G::ExportFactOccupation, &D::beroepen, &F::beroep, u"OCCU", nullptr, false, false, u"_OCCU"},
    {&G::ExportFactReligion, &D::religies, &F::religie, u"RELI", nullptr, false, false, u"_RELI"},
    {&G::ExportFactAdditional, &D::categorieen, &F::waarde, nullptr, nullptr, false, false, u"_EVEN"},
    {&G::ExportFactFunction, &D::functies, &F::waarde, nullptr, u"functie", true, true, u"_EVEN"},
    {&G::ExportFactLordship, &D::heerlijkheden, &F::waarde, u"PROP", u"heerlijkheid", true, false, u"_PROP"},
    {&G::ExportFactDecoration, &D::onderscheidingen, &F::waarde, nullptr, u"onderscheiding", true, true,
     u"_EVEN"},
    {&G::ExportFactEducation, &D::opleidingen, &F::waarde, u"EDUC", nullptr, false, false, u"_EDUC"},
    {&G::ExportFactPredicate, &D::predikaten, &F::waarde, nullptr, u"predikaat", true, true, u"_EVEN"},
    {&G::ExportFactTitle, &D::titels, &F::waarde, u"TITL", u"titel", false, true, u"_TITL"},
    {&G::ExportFactMention, &D::vermeldingen, &F::waarde, nullptr, u"vermelding", true, true, u"_EVEN"},
};
// A new kind after the last one needs its row here, or this fails to compile. Only the number of
// rows is checked, not their order: a row in the wrong place would give a kind another kind's
// table and tag.
static_assert(std::size(vormen) == nsFeitsoort::Vermelding + 1);
} // namespace

// The pointer is into the static table, so it stays valid and is not the caller's to free. Testing
// for a negative kind first keeps the index in range.
const Feitvorm *vormVan(qint32 soort) {
    return soort >= 0 && soort < qint32(std::size(vormen)) ? &vormen[soort] : nullptr;
}

qint32 soortVanType(QStringView type) {
    for (qint32 soort = 0; soort < qint32(std::size(vormen)); ++soort) {
        const Feitvorm &v = vormen[soort];
        // The flag is tested first, which also keeps the rows whose type is null out of the
        // comparison. "Titel" gives 9, but "heerlijkheid" gives -1: its row has a TYPE word that
        // is written and not taken here.
        if (v.typeGelezen && nsStringTool::isGelijk(type, v.type, nsStringTool::kNegeerHoofdletters))
            return soort;
    }
    return -1;
}

namespace {
// Both look-ups below take the first match, so a tag and a category may each stand here only once.
// The category words are compared with stored text: change one, and facts kept under the old word
// no longer find their tag.
const Categorietag categorietags[] = {
    {u"PROP", u"Bezit", true},
    {u"IMMI", u"Immigratie", false},
    {u"EMIG", u"Emigratie", false},
    {u"NATU", u"Naturalisatie", false},
};
} // namespace

// Compares exactly, unlike soortVanType: "Immigratie" finds IMMI, "immigratie" finds nothing.
const Categorietag *tagVanCategorie(QStringView categorie) {
    for (const Categorietag &t : categorietags)
        if (categorie == QStringView(t.categorie))
            return &t;
    return nullptr;
}

// The reverse of tagVanCategorie, also case-sensitive: NATU gives "Naturalisatie", and a tag
// outside the four gives null, which the caller must test before using it as text.
const char16_t *categorieVanTag(QStringView tag) {
    for (const Categorietag &t : categorietags)
        if (tag == QStringView(t.tag))
            return t.categorie;
    return nullptr;
}
} // namespace nsGedcomFeitvormen
