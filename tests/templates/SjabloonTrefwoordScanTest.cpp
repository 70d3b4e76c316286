// Every keyword run on its own and as the keyword of a set element, without and with a parameter:
// a run may refuse or report, but never crashes.
#include "SjabloonSnipperProef.h"
#include "SjabloonVoorverwerkingProef.h"

#include "foundation/ClsWWWWrapper.h"
#include "templates/tokens/ClsSjabloonTokens.h"

#include <iterator>
#include <string>
#include <vector>

namespace {
// The forms each keyword K is written in, after a one-element set "s".
const QString kVormen[] = {
    QStringLiteral("K "),
    QStringLiteral("K(\"x\") "),
    QStringLiteral("_SETEXP(\"s\",1,K) "),
    QStringLiteral("_SETEXP(\"s\",1,K,\"x\") "),
};

struct Trefwoord {
    QString naam;
    bool blok; // opens or closes a block: run alone, as a group would give it a body
};

// The keywords of the dictionary, without the function entries and the empty name.
std::vector<Trefwoord> trefwoorden() {
    std::vector<Trefwoord> lijst;
    const ClsSjabloonTokens &tokens = sjabloonTokens();
    for (qint32 i = 0; i < tokens.aantal(); ++i) {
        const auto &t = tokens.geef(i);
        if (t.id < 1 || t.id >= ClsSjabloonTokens::kFunctieId || !t.naam.startsWith(u'_'))
            continue;
        const bool blok = (t.resultaattype >= ClsSjabloonTokens::kTypeStartBlok &&
                           t.resultaattype <= ClsSjabloonTokens::kTypeEindeBlok) ||
                          (t.vlaggen & ClsSjabloonTokens::kVlagSluitBlok);
        lijst.push_back({t.naam, blok});
    }
    return lijst;
}

QString sjabloon(const QString &vorm, const QStringList &namen) {
    QString tekst = QStringLiteral("_SETDEF(\"s\",\"a\")");
    for (const QString &naam : namen)
        tekst += QString(vorm).replace(u'K', naam);
    return tekst;
}

void draai(Boom &b, const QString &tekst) {
    SCOPED_TRACE(tekst.toStdString());
    const ClsSjabloonUitkomst u = nsSjabloonProef::draai(tekst, b.boom, b.man);
    EXPECT_NE(u.status, eRapportStatus::Voorbereid);
}

// Whether the pre-pass lets the keyword through in this form; the free loop is left to the pre-pass
// alone: reached through _SETEXP it repeats the rest of the template without end, as a loop without
// _BRK does.
bool wordtGedraaid(const QString &vorm, const Trefwoord &t) {
    Voorverwerking v(sjabloon(vorm, {t.naam}));
    return v.draai() && t.naam != u"_LOOPBEGI";
}

// One form and one slice of the keywords: the whole scan is long, and slices keep each run well
// inside its time limit on a loaded machine and in the sanitizer build.
constexpr qint32 kPlakken = 8;
struct Scandeel {
    qint32 vorm;
    qint32 plak;
};

std::vector<Scandeel> scandelen() {
    std::vector<Scandeel> delen;
    for (qint32 vorm = 0; vorm < qint32(std::size(kVormen)); ++vorm)
        for (qint32 plak = 0; plak < kPlakken; ++plak)
            delen.push_back({vorm, plak});
    return delen;
}

class SjabloonTrefwoordScanPerVorm : public ::testing::TestWithParam<Scandeel> {};
} // namespace

// Each keyword and form goes through the pre-pass alone; what it accepts then runs, in groups
// where the keywords cannot interfere (a run takes a while).
TEST_P(SjabloonTrefwoordScanPerVorm, ElkTrefwoordAlleenEnInSetexpZonderEnMetParameter) {
    // No keyword may reach out of the machine.
    ClsWWWWrapper::zetVerbindingstest([] { return false; });
    Boom b;
    const std::vector<Trefwoord> lijst = trefwoorden();
    ASSERT_GT(lijst.size(), 600u);
    const QString &vorm = kVormen[GetParam().vorm];
    const size_t begin = lijst.size() * size_t(GetParam().plak) / kPlakken;
    const size_t einde = lijst.size() * size_t(GetParam().plak + 1) / kPlakken;
    QStringList groep;
    for (size_t i = begin; i < einde; ++i) {
        const Trefwoord &t = lijst[i];
        if (!wordtGedraaid(vorm, t))
            continue;
        if (t.blok)
            draai(b, sjabloon(vorm, {t.naam}));
        else
            groep << t.naam;
    }
    for (qsizetype i = 0; i < groep.size(); i += 40)
        draai(b, sjabloon(vorm, groep.mid(i, 40)));
    ClsWWWWrapper::zetVerbindingstest({});
}

INSTANTIATE_TEST_SUITE_P(VormEnPlak, SjabloonTrefwoordScanPerVorm, ::testing::ValuesIn(scandelen()),
                         [](const ::testing::TestParamInfo<Scandeel> &info) {
                             return "vorm" + std::to_string(info.param.vorm) + "_plak" +
                                    std::to_string(info.param.plak);
                         });

// The pre-pass refuses many keywords alone or with a string, but lets most through _SETEXP.
// In slices of the keywords, so that each part stays well inside its time limit in the sanitizer
// build on a loaded machine: the four forms of each slice together pass more than the slice holds.
class SjabloonTrefwoordVoorverwerking : public ::testing::TestWithParam<qint32> {};

TEST_P(SjabloonTrefwoordVoorverwerking, LaatInSetexpMeerDoorDanErTrefwoordenZijn) {
    constexpr qint32 kDelen = 4;
    const std::vector<Trefwoord> lijst = trefwoorden();
    ASSERT_GT(lijst.size(), 600u);
    const size_t begin = lijst.size() * size_t(GetParam()) / kDelen;
    const size_t einde = lijst.size() * size_t(GetParam() + 1) / kDelen;
    qsizetype gedraaid = 0;
    for (const QString &vorm : kVormen)
        for (size_t i = begin; i < einde; ++i)
            gedraaid += wordtGedraaid(vorm, lijst[i]);
    EXPECT_GT(gedraaid, qsizetype(einde - begin));
}

INSTANTIATE_TEST_SUITE_P(Deel, SjabloonTrefwoordVoorverwerking, ::testing::Range(0, 4));

// The reproducer of the crash, with the message the variable keywords give for a missing name.
TEST(SjabloonTrefwoordScan, VaroutZonderParameters) {
    controleer({
        {QStringLiteral("_SETDEF(\"s\",\"a\")_SETEXP(\"s\",1,_VAROUT)"), QString(),
         {fout(QStringLiteral("Variabele '' onbekend."))}},
        {QStringLiteral("_VAROUT"), QString(),
         {fout(QStringLiteral("_VAROUT: parameters ontbreken")),
          fout(QStringLiteral("_VAROUT heeft minimaal één en maximaal twee parameters nodig."))}},
    });
}
