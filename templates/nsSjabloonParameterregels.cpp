// The parameter rules of the checked keywords, as data.
#include "templates/nsSjabloonParameterregels.h"

#include "templates/tokens/ClsSjabloonTokens.h"

#include <algorithm>
#include <unordered_map>

namespace nsSjabloonParameterregels {
namespace {
// clang-format off
constexpr Specificatie kSpecificaties[] = {
    {u"_BURITYPE _BURI _CREM _BAPT _PHOTHEIG _PHOTWIDT _SEX _LAST _CHILLESS _RELALESS _FEMA _DEAT _MALE _PRIV "
     u"_PREFPROT _RELATYPE _STIL _SCIE _LOST _ADOP _FOST _BIOL _MARR _REGI _TOGE _OTHE _UNRE _NORE _QUAY _MARL "
     u"_RELACONT _OCCU _RELI _CIVI _ADDR _TITL _PROM _PRED _EDUC _SOCF _ESTA _MENT _MISC _NUMB _LEVL _GENENUM "
     u"_INQU _INQUBIRT _INQURELA _INQUCHIL _INQUDEAT _INQUVAR1 _INQUVAR2 _INQUVAR3 _PERMCHCK _BIRWAMOU _BAPW "
     u"_BAPWAMOU _DERW _DERWAMOU _BURW _BURWAMOU _MARC _DIV _DIVSPOK _DIVREG _RERE _AMOU _ANNO _ANNOAMOU "
     u"_PREFMALE _PREFFEMA _PREFDESCSUBN _PREFDESCORDE _PREFDESCROMA _PREFDESCGENE _PREFDESCBRAN _PREFNOTEPERS "
     u"_PREFNOTEBIRT _PREFNOTERELA _PREFNOTEDEAT _PREFFACTADDR _PREFFACTRELI _PREFFACTOCCU _PREFFACTMISC "
     u"_PREFWITN _PREFSOUR _PREFCHIL _PREFPHOT _PREFDAYNAME _PREFMONTNAME _PREFDEAT _PREFDEATAGE _PREFDEATTEXT "
     u"_PREFQUAY _PRIVFILT _PREFPRIVFILT _PROGRESS _PREFNOTEPERM _PREFFACTSOCF _PREFFACTTITL _PREFFACTPROM "
     u"_PREFFACTPRED _PREFFACTEDUC _PREFFACTESTA _PREFFACTMENT _PREFASCEASCE _PREFASCEDESC _PREFPHOTPART _STEP "
     u"_LEGA _PREFKINSDEGR _PREFGEDCFACTADDR _PREFGEDCFACTOCCU _PREFGEDCFACTSOCF _PREFGEDCFACTESTA "
     u"_PREFGEDCFACTPROM _PREFGEDCFACTEDUC _PREFGEDCFACTPRED _PREFGEDCFACTRELI _PREFGEDCFACTTITL "
     u"_PREFGEDCFACTMENT _PREFGEDCFACTMISC _PREFGEDCPROT _PREFGEDCSOUR _PREFGEDCCODE _PREFGEDCWITN "
     u"_PREFGEDCCHIL _PREFGEDCPHOT _PREFGEDCNOTEPERM _PREFGEDCNOTEBIRT _PREFGEDCNOTEDEAT _PREFGEDCNOTEPERS "
     u"_PREFGEDCNOTERELA _PREFGEDCEXT _EXCLVERI _PERSBOLD _PERSITAL _PERSUNDE _PERSCOLO _UNBU _PREFNGRDESCGENA "
     u"_PREFNGRASCEGENA _PREFGRAPWIDT _PREFASCEREGI _PREFREPE _PREFNUMB _PREFSEX _PREFGNDX _PREFDATA "
     u"_PREFTEXTREPE _SEXUN _EXCLPUBL _PREFPRIVBIRT _PREFPRIVRELA _PREFPRIVDEAT _PREFPRIVEXCL _PREFPRIVINDI "
     u"_PREFPRIVINDITEXT _PREFPRIVNAME _MHSRCH _MHSRCHERR _PERSUSECOLO _RETU _WWWCNCT _RELACHILLESS _RESO "
     u"_PREFDESCCOLL", 0, 1, "1", ""},
    {u"_VARADD _VARSUB _VARMUL _VARDIV _VARMOD _VARMIN _VARMAX", 2, 3, "1", ""},
    {u"_WITNTYPE _RERW _RERWAMOU", 0, 1, "4", ""},
    {u"_SETSUB _SETTRUNPREV _SETTRUNNEXT", 1, 3, "130", "--3"},
    {u"_SETADD", 1, 3, "160", "--3"},
    {u"_SETEXP", 3, 3, "130", ""},
    {u"_SETAMOU _SETEXIS", 1, 2, "11", ""},
    {u"_SETDEL _SETCLR", 1, 1, "1", ""},
    {u"_SETSORT _SETREVSORT", 2, 4, "1055", ""},
    {u"_SETFILL _SETSPLICE", 2, 5, "1", ""},
    {u"_SETORDE _SETORDESORT", 1, 3, "111", ""},
    {u"_SETIN", 3, 3, "133", ""},
    {u"_SETSIZE", 2, 3, "133", ""},
    {u"_KINCODE _KINSDEGRCIVI _KINSDEGRCANO", 2, 3, "111", ""},
    {u"_DIALERR _DIALINFO _CLEAPATH _DIALCLR _DIALDEL _TESTEXECGEDCIMPO _TRAN _CALLTYPE _FORMCLR _FORMDEL "
     u"_VARDEL _POS", 1, 1, "1", ""},
    {u"_DIALADD", 1, 3, "133", ""},
    {u"_DIALEXP", 1, 3, "13", ""},
    {u"_FILECOPY _FILECOPYBACK _METAPRIVATE", 2, 2, "11", ""},
    {u"_SUBS", 1, 2, "22", ""},
    {u"_METAPATH", 1, 2, "11", ""},
    {u"_METALINK", 1, 1, "4", ""},
    {u"_FILEMODE", 0, 2, "11", ""},
    {u"_FILENAME", 0, 1, "4", ""},
    {u"_DIFFDATE", 1, 1, "0", "3"},
    {u"_VARDEF", 1, 2, "13", ""},
    {u"_VAROUT _VARABS _VAREXIS _FILEEXIS", 1, 2, "1", ""},
    {u"_VARIN", 2, 3, "333", ""},
    {u"_FORMDEF", 1, 3, "1", ""},
    {u"_FORMTAB", 1, 4, "1", ""},
    {u"_FORMBOX", 5, 6, "133301", ""},
    {u"_FORMITEM", 6, 8, "1", ""},
    {u"_FORMEXP", 4, 6, "1", ""},
    {u"_UNICODE", 1, 1, "2", ""},
    {u"_TESTEXECFILESAVEAS _TESTEXECGEDCEXPO _TESTSHOWCALE _TESTSHOWCHRO _TESTSHOWFILESTRU _TESTSHOWGROU "
     u"_TESTSHOWGROUPERS _TESTSHOWKINS _TESTSHOWMAT _TESTSHOWMATUNCH _TESTSHOWPERSLIST _TESTSHOWSCRNSTRU",
     1, 1, "4", ""},
    {u"_TESTAPPR", 2, 4, "0444", ""},
    {u"_TESTCHK", 2, 2, "01", ""},
    {u"_TESTFILEAPPR", 1, 2, "44", ""},
    {u"_TESTGOTOPERS", 1, 1, "6", ""},
    // Opening keywords, checked before their block is read.
    {u"_WITNBEGI", 0, 1, "0", ""},
    {u"_SETBEGI", 1, 1, "1", ""},
};

// This row has no keywords and stands outside kSpecificaties, so a lookup by id cannot find it;
// callers get it through datumregel() and apply it themselves. It accepts no parameter or one
// string.
constexpr Specificatie kDatumregel{u"", 0, 1, "1", ""};

// Shared by the _RELA and _RELABEGI rows, so a change here alters both checks.
constexpr std::u16string_view kRelatievormen = u"_MARR _REGI _TOGE _OTHE _UNRE _NORE";
// Shared by the family, type word and block opening rows for children and parents; a name added
// here is accepted by all three.
constexpr std::u16string_view kOuderschap = u"_ADOP _FOST _BIOL _STEP _LEGA";
constexpr std::u16string_view kHuwelijksgetuigen = u"_RELI _CIVI _MARL";
// These are accepted parameters, not keywords with a row of their own in the set table: perId
// reads only the trefwoorden column, so trefwoordset() finds no row for _OCCU through this list.
constexpr std::u16string_view kFeiten = u"_OCCU _RELI _ADDR _TITL _PROM _PRED _EDUC _SOCF _ESTA _MENT _MISC";

// The first column holds the keywords being checked, the second the keyword parameters they
// accept. Rows that leave out the last value get letterlijk = false. A keyword should stand in one
// row only, because the index keeps the first row it meets.
constexpr Trefwoordset kTrefwoordsets[] = {
    {u"_MARW _MARWAMOU", kHuwelijksgetuigen, eSetvorm::Familie},
    {u"_MATAMOU", u"_BAPT _DEAT _PERS _MARR _MARL _FACT _MARC _DIV _MATNOPUB _BIRR _BIRT _DEAR _DISP",
     eSetvorm::Familie, true},
    {u"_WITN _WITNAMOU", u"_WITNBIRT _WITNBAPT _WITNCIVI _WITNRELI _WITNREGI _WITNDEAT _WITNBURI _WITNMARL",
     eSetvorm::Familie},
    {u"_FACTAMOU _FACT", kFeiten, eSetvorm::Familie},
    {u"_CHIL _CHILAMOU _MOTH _MOTHAMOU _FATH _FATHAMOU", kOuderschap, eSetvorm::Familie},
    {u"_RELA _RELAAMOU", kRelatievormen, eSetvorm::Familie},
    {u"_CHILTYPE _PARETYPE", kOuderschap, eSetvorm::Typewoord},
    {u"_CHILBEGI _MOTHBEGI _FATHBEGI", kOuderschap, eSetvorm::Blokbegin},
    {u"_RELABEGI", kRelatievormen, eSetvorm::Blokbegin, true},
    {u"_MARWBEGI", kHuwelijksgetuigen, eSetvorm::Blokbegin, true},
    {u"_FACTBEGI", kFeiten, eSetvorm::Blokbegin, true},
};

// Each text begins with a blank because it is put directly after the keyword's name: "_GROU"
// becomes "_GROU wordt niet verwerkt."
constexpr Verouderd kVerouderd[] = {
    {u"_SJABBEGI _SJABINC",
     u" is verouderd en wordt niet meer verwerkt. Gebruik de mogelijkheden met sets (verzamelingen)."},
    {u"_FACTDES2 _FACTDES3 _FACTDES4 _HIDENOTE _METAINFO _METAEND _METAHOST _METAHOSTID _METAHOSTPW _ON _OFF",
     u" is verouderd en wordt niet meer verwerkt."},
    {u"_CHILSORT _RELASORT _GROU _PHOTPRIV _ALLWAMOU", u" wordt niet verwerkt."},
};
// clang-format on

template <typename Rij, std::size_t N> std::unordered_map<qint32, const Rij *> perId(const Rij (&rijen)[N]) {
    // The index holds pointers into the constexpr table, which lives as long as the program, so
    // nothing is copied or owned. The array is taken by reference for that reason; a copy would
    // leave the pointers dangling.
    std::unordered_map<qint32, const Rij *> index;
    // emplace does not overwrite, so for an id that occurs twice the earlier row wins. Names the
    // dictionary does not know all share the key -1.
    for (const Rij &rij : rijen)
        for (const qint32 id : idsVan(rij.trefwoorden))
            index.emplace(id, &rij);
    return index;
}

template <typename Rij>
const Rij *zoek(const std::unordered_map<qint32, const Rij *> &index, qint32 tokenId) {
    // find leaves the shared index untouched, where operator[] would add an empty entry for every
    // id without a row.
    const auto it = index.find(tokenId);
    return it == index.end() ? nullptr : it->second;
}
} // namespace

// The span views the static table, so callers may keep it and pointers to its rows.
std::span<const Specificatie> specificaties() {
    return kSpecificaties;
}
std::span<const Trefwoordset> trefwoordsets() {
    return kTrefwoordsets;
}
std::span<const Verouderd> verouderdeTrefwoorden() {
    return kVerouderd;
}
const Specificatie &datumregel() {
    return kDatumregel;
}

const Specificatie *specificatie(qint32 tokenId) {
    // Built once, on the first call, and then kept; C++ guards this initialisation when threads
    // arrive together. The ids come from sjabloonTokens(), so a keyword whose id changed after
    // that first call would still be found under its old one.
    static const auto index = perId(kSpecificaties);
    return zoek(index, tokenId);
}
const Trefwoordset *trefwoordset(qint32 tokenId) {
    // Each table has its own index, so one keyword can have a row in several tables and callers
    // have to ask each lookup separately.
    static const auto index = perId(kTrefwoordsets);
    return zoek(index, tokenId);
}
const Verouderd *verouderd(qint32 tokenId) {
    static const auto index = perId(kVerouderd);
    return zoek(index, tokenId);
}

// The result follows the order of the names and keeps duplicates; an unknown name holds its place
// as -1. Names are separated by blanks only, so a table text spread over several adjacent literals
// needs a blank at each join, or two names fuse into one unknown name.
std::vector<qint32> idsVan(std::u16string_view namen) {
    std::vector<qint32> ids;
    const ClsSjabloonTokens &woordenboek = sjabloonTokens();
    while (!namen.empty()) {
        const std::size_t blank = namen.find(u' ');
        // For the last name blank is npos, and substr then takes everything that is left.
        const std::u16string_view naam = namen.substr(0, blank);
        // Two blanks in a row give an empty name, which is skipped and adds no -1.
        if (!naam.empty()) {
            // The dictionary answers with an index, not an id; the id is fetched from the entry in
            // a second step. The view refers to the same characters without copying them.
            const qint32 index = woordenboek.zoek(QStringView(naam.data(), qsizetype(naam.size())));
            ids.push_back(index < 0 ? -1 : woordenboek.geef(index).id);
        }
        // An empty view ends the loop. A trailing blank is fine too: blank + 1 then equals the
        // size, for which substr gives an empty view.
        namen = blank == std::u16string_view::npos ? std::u16string_view() : namen.substr(blank + 1);
    }
    return ids;
}

// Splits the names and looks each one up again on every call, unlike the cached lookups by id.
// Pass a real keyword id: -1 would match any name that the dictionary does not know.
bool bevat(std::u16string_view namen, qint32 tokenId) {
    const std::vector<qint32> ids = idsVan(namen);
    return std::find(ids.begin(), ids.end(), tokenId) != ids.end();
}
} // namespace nsSjabloonParameterregels
