// The fixed list of the reader's tags and their codes.
#include "gedcom/ClsGedcomTagtabel.h"

#include <algorithm>

namespace {
// Turns a tag word into its numeric code, with 0 for an unknown word. The constructor sorts the
// pairs of the list into m_tags and then derives two lookups from it: a map on the whole text and
// a small open-addressed table on tags packed into one number. A lookup tries the packed key first
// and uses the map only for words that cannot be packed. The map's keys point into the strings of
// m_tags, so m_tags must be complete before the map is filled and stay unchanged afterwards.
struct Paar {
    // Must end in a zero character, as fromUtf16 is given no length.
    const char16_t *tag;
    // Must be above 0, because 0 is the answer for an unknown tag. The second pass also uses the
    // code of a line as an index below 32768.
    qint32 code;
};

// In code order; aliases share the code of the tag they stand for.
constexpr Paar lijst[] = {
    {u"ABBR", 1},
    {u"ADDR", 2},
    {u"ADR1", 3},
    {u"ADR2", 4},
    {u"ADR3", 5},
    {u"ADOP", 6},
    {u"AFN", 7},
    {u"AGE", 8},
    {u"AGNC", 9},
    {u"_ALIA", 10},
    {u"ALIA", 10},
    {u"ANCE", 11},
    {u"ANCI", 12},
    {u"ANUL", 13},
    {u"ASSO", 14},
    {u"AUTH", 15},
    {u"BAPL", 16},
    {u"BAPM", 17},
    {u"BARM", 18},
    {u"BASM", 19},
    {u"BIRT", 20},
    {u"BLES", 21},
    {u"BLOB", 22},
    {u"BURI", 23},
    {u"CALN", 24},
    {u"CAST", 25},
    {u"CAUS", 26},
    {u"CENS", 27},
    {u"CHAN", 28},
    {u"CHAR", 29},
    {u"CHIL", 30},
    {u"CHR", 31},
    {u"CHRA", 32},
    {u"CITY", 33},
    {u"COMM", 34},
    {u"CONC", 35},
    {u"CONF", 36},
    {u"CONL", 37},
    {u"CONT", 38},
    {u"COPR", 39},
    {u"CORP", 40},
    {u"CREM", 41},
    {u"CTRY", 42},
    {u"DATA", 43},
    {u"DATE", 44},
    {u"_DATE", 45},
    {u"DEST", 46},
    {u"DEAT", 47},
    {u"DESC", 48},
    {u"DESI", 49},
    {u"_DIV", 50},
    {u"DIV", 50},
    {u"DIVF", 51},
    {u"DSCR", 52},
    {u"EDUC", 53},
    {u"EMAI", 54},
    {u"EMAIL", 54},
    {u"EMIG", 55},
    {u"ENDL", 56},
    {u"ENGA", 57},
    {u"EVEN", 58},
    {u"FACT", 59},
    {u"FAM", 60},
    {u"FAMC", 61},
    {u"FAMF", 62},
    {u"FAMS", 63},
    {u"FAX", 64},
    {u"FCOM", 65},
    {u"FILE", 66},
    {u"FORE", 67},
    {u"FORM", 68},
    {u"GEDC", 69},
    {u"GIVN", 70},
    {u"GRAD", 71},
    {u"HEAD", 72},
    {u"HIST", 73},
    {u"HUSB", 74},
    {u"IDNO", 75},
    {u"IMMI", 76},
    {u"INDI", 77},
    {u"LANG", 78},
    {u"LEGA", 79},
    {u"MARB", 80},
    {u"MARC", 81},
    {u"MARL", 82},
    {u"MARR", 83},
    {u"MARS", 84},
    {u"MEDI", 85},
    {u"NAME", 86},
    {u"NATI", 87},
    {u"NATU", 88},
    {u"NCHI", 89},
    {u"NICK", 90},
    {u"NMR", 91},
    {u"_COMM", 92},
    {u"NOTE", 92},
    {u"NPFX", 93},
    {u"NSFX", 94},
    {u"OBJE", 95},
    {u"OCCU", 96},
    {u"ORDI", 97},
    {u"ORDN", 98},
    {u"PAGE", 99},
    {u"_PATR", 100},
    {u"PEDI", 101},
    {u"_PEDI", 102},
    {u"PHON", 103},
    {u"PLAC", 104},
    {u"POST", 105},
    {u"PROB", 106},
    {u"PROP", 107},
    {u"PUBL", 108},
    {u"QUAY", 109},
    {u"REFN", 110},
    {u"RELA", 111},
    {u"RELI", 112},
    {u"REPO", 113},
    {u"RESI", 114},
    {u"RESN", 115},
    {u"RETI", 116},
    {u"RFN", 117},
    {u"RIN", 118},
    {u"ROLE", 119},
    {u"SEX", 120},
    {u"SLGC", 121},
    {u"SLGS", 122},
    {u"SOUR", 123},
    {u"SPFX", 124},
    {u"SSN", 125},
    {u"STAE", 126},
    {u"STAT", 127},
    {u"SUBM", 128},
    {u"SUBN", 129},
    {u"SURN", 130},
    {u"TEMP", 132},
    {u"TEXT", 133},
    {u"TIME", 134},
    {u"_TITL2", 135},
    {u"_TITL3", 135},
    {u"TITL", 135},
    {u"TRLR", 136},
    {u"TYPE", 137},
    {u"VERS", 138},
    {u"WIFE", 139},
    {u"WILL", 140},
    {u"_WITN", 141},
    {u"WITN", 141},
    {u"WWW", 142},
    {u"_KWENDEL_TIME", 143},
    {u"_KWENDEL_TBS", 144},
    {u"_KWENDEL_VRM", 145},
    {u"_KWENDEL_ONB", 146},
    {u"_KWENDEL_NOREL", 147},
    {u"_KWENDEL_ID", 148},
    {u"_CHUR", 149},
    {u"_INQUBIRT", 150},
    {u"_INQURELA", 151},
    {u"_INQUCHIL", 152},
    {u"_INQUDEAT", 153},
    {u"_INQUVAR1", 154},
    {u"_INQUVAR2", 155},
    {u"_INQUVAR3", 156},
    {u"_INQUVAR1CAT", 157},
    {u"_INQUVAR2CAT", 158},
    {u"_INQUVAR3CAT", 159},
    {u"_HIDENOTE", 160},
    {u"_PRIVACY", 161},
    {u"_PUBLISH", 162},
    {u"_PRIVATE", 163},
    {u"_OBJECTION", 164},
    {u"_NOCHECK", 165},
    {u"_BOLD", 166},
    {u"_ITALIC", 167},
    {u"_UNDERLINE", 168},
    {u"_COLOR", 169},
    {u"_REFERENCE", 170},
    {u"_WEIGHT", 171},
    {u"_LENGTH", 172},
    {u"_NOCHILD", 173},
    {u"_NOPARTNER", 174},
    {u"_SORTCHILD", 175},
    {u"_SORTPARTNER", 176},
    {u"_QUAY", 177},
    {u"_QUAYHUSB", 178},
    {u"_QUAYWIFE", 179},
    {u"_EMAI", 180},
    {u"_FAX", 181},
    {u"_WWW", 182},
    {u"_NEW", 183},
    {u"_MENT", 184},
    {u"_LIV", 185},
    {u"_SORTAS", 186},
    {u"_REFNAS", 187},
    {u"_SURNAS", 188},
    {u"_NAMEFIRSAS", 189},
    {u"_NAMEPREFAS", 190},
    {u"_NICKAS", 191},
    {u"_PLACAS", 192},
    {u"_CAUSAS", 193},
    {u"_ADDRAS", 194},
    {u"_CTRYAS", 195},
    {u"_OCCUAS", 196},
    {u"_RELIAS", 197},
    {u"_EVENAS", 198},
    {u"_TITLAS", 199},
    {u"_PROPAS", 200},
    {u"_EDUCAS", 201},
    {u"_SPFXAS", 202},
    {u"_ORDER", 203},
    {u"_OBJE", 204},
    {u"_PARTNER", 205},
    {u"_ASSO", 206},
    {u"_KWENDEL_RESO", 207},
    // The program's own additions to the table.
    {u"_DEATNOTE", 208},
};
} // namespace

// Built during static initialisation, so constructors of global objects in other source files
// cannot count on it being filled.
const ClsGedcomTagtabel gedcomTagcodes;

ClsGedcomTagtabel::ClsGedcomTagtabel() {
    for (const Paar &p : lijst) {
        const QString tag = QString::fromUtf16(p.tag);
        // The search finds the place that keeps m_tags sorted by text, whatever the order of the
        // list. For a text that occurs twice the first pair wins; aliases differ in text, so _DIV
        // and DIV both stay, each with code 50.
        const auto plek = std::lower_bound(m_tags.begin(), m_tags.end(), tag,
                                           [](const auto &a, const QString &b) { return a.first < b; });
        if (plek == m_tags.end() || plek->first != tag)
            m_tags.insert(plek, {tag, p.code});
    }
    m_opTekst.reserve(m_tags.size());
    for (const auto &[tag, code] : m_tags)
        m_opTekst.emplace(std::u16string_view(reinterpret_cast<const char16_t *>(tag.utf16()), size_t(tag.size())), code);
    // The list has fewer than 250 entries, so most of the 1024 slots stay empty. That keeps probe
    // runs short and guarantees the empty slot at which both probing loops stop; a list that grows
    // towards 1024 needs a larger table.
    m_kort.resize(1024);
    for (const auto &[tag, code] : m_tags) {
        const quint64 sleutel = kort(tag);
        // Tags longer than 8 characters, such as _KWENDEL_TIME, have no packed key and are found
        // through the map alone.
        if (sleutel == 0)
            continue;
        size_t v = vakVan(sleutel);
        // A taken slot passes the entry on to the next one, with slot 1023 followed by slot 0. Key
        // 0 marks a free slot.
        while (m_kort[v].sleutel != 0)
            v = (v + 1) % m_kort.size();
        m_kort[v] = {sleutel, code};
    }
}

// Packs 1 to 8 ASCII characters into one number of 7 bits each, at most 56 bits, and returns 0
// when that is impossible. AGE, with codes 65, 71 and 69, gives 65, then 65 * 128 + 71 = 8391,
// then 8391 * 128 + 69 = 1074117.
quint64 ClsGedcomTagtabel::kort(QStringView tag) {
    if (tag.isEmpty() || tag.size() > 8)
        return 0;
    quint64 sleutel = 0;
    for (const QChar c : tag) {
        // A zero character would add nothing at the front, giving two texts the same key, and a
        // character from 0x80 up would spill into the bits of its neighbour. Refusing both keeps
        // each key unique and never 0.
        if (c.unicode() == 0 || c.unicode() >= 0x80)
            return 0;
        sleutel = sleutel << 7 | c.unicode();
    }
    return sleutel;
}

// The comparison is exact, so a tag in lower case is unknown.
qint32 ClsGedcomTagtabel::code(QStringView tag) const {
    // Every short tag of the table is in the small table: a short text missing there is unknown.
    if (const quint64 sleutel = kort(tag)) {
        // The probing must take the same steps as in the constructor, otherwise a displaced entry
        // would be missed.
        for (size_t v = vakVan(sleutel);; v = (v + 1) % m_kort.size()) {
            if (m_kort[v].sleutel == sleutel)
                return m_kort[v].code;
            if (m_kort[v].sleutel == 0)
                return 0;
        }
    }
    // Reached by empty, long or non-ASCII words. The view borrows the caller's characters for the
    // search only, so no string is copied.
    const auto plek = m_opTekst.find(std::u16string_view(reinterpret_cast<const char16_t *>(tag.utf16()), size_t(tag.size())));
    return plek != m_opTekst.end() ? plek->second : 0;
}
