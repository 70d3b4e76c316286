// A template that writes, nests or adds without end (a page, the log, captures, sets, variables),
// or sends long texts through filters and escaping: each run, in a program of its own, stays under
// 1 GB and writes no page; it stops with its message, or ends as it should.
#include "support/ClsProgrammaKind.h"
#include "support/ClsSjabloonProef.h"
#include "support/TijdelijkeMap.h"

#include "templates/ClsSjabloonRunbudget.h"

#include <QDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sys/resource.h>

namespace {
constexpr const char *kRol = "geheugengrens";

// A long text, so that each step of a run takes much of its bound and the run reaches it in few steps:
// under the sanitizers a step of the template costs as much as a thousand characters.
QString lang(int tekens) {
    return QString(tekens, u'x');
}

// A walk of the set within every walk of it: each level takes its own copy of the set.
QString genesteDoorlopen(int niveaus) {
    QString s = QStringLiteral("_SETDEF(\"t\",_SETDUPL)_SETSIZE(\"t\",100000,\"") + lang(1000) + QStringLiteral("\")");
    for (int i = 0; i < niveaus; ++i)
        s += QStringLiteral("_SETBEGI(\"t\")");
    for (int i = 0; i < niveaus; ++i)
        s += QStringLiteral("_SETEND ");
    return s;
}

// Template text that writes the unit repeated to just under the bound of one text (or
// `herhalingen` blocks of it).
QString vul(const QString &eenheid, int herhalingen = 32700) {
    return QStringLiteral("_LOOPBEGI ") + eenheid.repeated(4096 / eenheid.size()) +
           QStringLiteral("[?_NUMB>=%1?]?_BEGI _BRK _END _LOOPEND ").arg(herhalingen);
}
QString vul(QChar teken, int herhalingen = 32700) {
    return vul(QString(teken), herhalingen);
}
// That text as a parameter, and as the value of a function's call (a text alone is no value).
QString alsParameter(const QString &tekst) {
    return QStringLiteral("[:") + tekst + QStringLiteral(":]");
}
QString alsWaarde(const QString &tekst) {
    return QStringLiteral("_FUNCBEGI(\"w\")") + tekst + QStringLiteral("_FUNCEND w");
}

// Captures in parameters, each nested in the one before and each filled to just under the bound of
// one text before the next opens: every one of them is open at once.
QString genesteHaakexpressies(int niveaus) {
    QString s;
    for (int i = 0; i < niveaus; ++i)
        s += QStringLiteral("_VAREXIS([:") + vul(u'x');
    for (int i = 0; i < niveaus; ++i)
        s += QStringLiteral(":])");
    return s;
}

// Captures side by side in the parameter list of a function's call: each has ended, and the list
// holds them all.
QString haakexpressiesNaastElkaar(int aantal) {
    QStringList namen, delen;
    for (int i = 0; i < aantal; ++i) {
        namen << QStringLiteral("\"p%1\"").arg(i);
        delen << alsParameter(vul(u'x'));
    }
    return QStringLiteral("_FUNCBEGI(\"f\",") + namen.join(u',') + QStringLiteral(")_FUNCEND f(") + delen.join(u',') + u')';
}
} // namespace

// The child: runs the template in its folder and writes its status, its log and its peak memory.
TEST(SjabloonGeheugengrensKind, Draai) {
    if (nsProgrammaKind::rol() != QLatin1String(kRol))
        GTEST_SKIP() << "only as the child of Rijen/SjabloonGeheugengrens.EenEindelozeRunStoptMetZijnMelding";
    ClsTestStamboom boom;
    const quint32 man = boom.persoon({QStringLiteral("Jan"), QStringLiteral("Jansen")});
    ClsRapportOpdracht verzoek;
    verzoek.uitvoermap = nsProgrammaKind::inMap(QStringLiteral("uit/"));
    verzoek.uitvoernaam = QStringLiteral("KwendelTmp");
    QDir().mkpath(verzoek.uitvoermap);
    const ClsSjabloonUitkomst u =
        nsSjabloonProef::draaiBestand(nsProgrammaKind::inMap(QStringLiteral("t.ksj")), boom, man, nullptr, &verzoek);
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    QFile uit(nsProgrammaKind::inMap(QStringLiteral("uitkomst")));
    ASSERT_TRUE(uit.open(QIODevice::WriteOnly));
    // The end of the log: what the run wrote without end may make a line of a hundred million characters.
    QStringList einde;
    for (const QString &regel : u.logregels.mid(qMax(0, u.logregels.size() - 5)))
        einde << regel.right(1000);
    QTextStream(&uit) << int(u.status) << '\n'
                      << gebruik.ru_maxrss / 1024 << '\n'
                      << QDir(verzoek.uitvoermap).entryList(QDir::Files).size() << '\n'
                      << einde.join(u'\n');
}

namespace {
QString tekstmelding() {
    return QStringLiteral("De uitvoer van het sjabloon wordt groter dan %1 tekens in één tekst; de uitvoering stopt en er "
                          "wordt geen rapport getoond")
        .arg(ClsSjabloonRunbudget::kMaxTekst);
}

QString tekstenmelding() {
    return QStringLiteral("De teksten van het sjabloon worden samen groter dan %1 tekens; de uitvoering stopt en er wordt "
                          "geen rapport getoond")
        .arg(ClsSjabloonRunbudget::kMaxTekstenSamen);
}

QString setmelding() {
    return QStringLiteral("De sets en variabelen van het sjabloon nemen samen meer dan %1 MB geheugen in; de uitvoering "
                          "stopt en er wordt geen rapport getoond")
        .arg(ClsSjabloonRunbudget::kMaxGeheugen / (1024 * 1024));
}

struct Geval {
    const char *naam; // the row's name in the test's name
    QString (*sjabloon)();
    QString (*melding)(); // null: the run ends as it should, without a bound
};

void PrintTo(const Geval &g, std::ostream *uit) {
    *uit << g.naam;
}

const Geval kGevallen[] = {
    {"EindelozeUitvoerlus", [] { return "_WRITBEGI _LOOPBEGI " + lang(4096) + " _LOOPEND _WRITEND"; }, tekstmelding},
    {"EindelozeLusNaarHetLog", [] { return "_LOOPBEGI " + lang(4096) + " _LOOPEND"; }, tekstmelding},
    {"EindelozeSetadd",
     [] { return "_SETDEF(\"s\",_SETDUPL)_LOOPBEGI _SETADD(\"s\",\"" + lang(1000) + "\")_LOOPEND"; }, setmelding},
    {"SetAangevuldBijElkeDoorloopVanEenAndere",
     [] {
         return "_SETDEF(\"t\",_SETDUPL)_SETSIZE(\"t\",10000,\"x\")_SETDEF(\"s\",_SETDUPL)"
                "_LOOPBEGI _SETBEGI(\"t\")_SETADD(\"s\",\"" +
                lang(1000) + "\")_SETEND _LOOPEND";
     },
     setmelding},
    {"GenesteDoorlopenVanEenGroteSet", [] { return genesteDoorlopen(30); }, setmelding},
    {"GenesteHaakexpressies", [] { return genesteHaakexpressies(12); }, tekstenmelding},
    {"HaakexpressiesNaastElkaar", [] { return haakexpressiesNaastElkaar(12); }, tekstenmelding},
    // Filters and escaping that make a text longer, or once took time that grew faster than it.
    {"ZestienKeerQuot",
     [] { return QStringLiteral("[&") + QString(4096, u'\\') + QStringLiteral("&]") + QStringLiteral("._QUOT").repeated(16); },
     tekstmelding},
    {"HoofdlettersVanLigaturen", [] { return alsWaarde(vul(QChar(0xFB03))) + QStringLiteral("._UPPE"); }, tekstmelding},
    // A capital I with a dot is two units in lower case.
    {"KleineLettersVanEenIMetPunt", [] { return alsWaarde(vul(QChar(0x130))) + QStringLiteral("._LOWE"); }, tekstmelding},
    {"InitialenVanEenLangeTekst",
     [] { return alsWaarde(vul(QStringLiteral("ab "))) + QStringLiteral("._ABBR._LEN"); }, nullptr},
    {"SpatiesVanEenLangeWitruimte", [] { return alsWaarde(QStringLiteral("x ") + vul(u' ', 2500) + QStringLiteral("x ")) + QStringLiteral("._SPAC._LEN"); },
     nullptr},
    {"PositieVanEenBijnaHerhaaldDeel",
     [] { return QStringLiteral("[&") + lang(1 << 23) + QStringLiteral("&]._POS(\"y") + lang(1 << 17) + QStringLiteral("\")"); },
     nullptr},
    {"SplitsenOpVeleScheidingstekens",
     [] { return QStringLiteral("_SETDEF(\"s\",_SETDUPL)_SETSPLICE(\"s\",\"") + lang(1 << 23) + QStringLiteral("\",\"") +
                 QString(1 << 17, u'y') + QStringLiteral("\")_SETAMOU(\"s\")"); },
     nullptr},
    {"DatumpatroonVanEenLangeReeks",
     [] { return QStringLiteral("_CURRDATE(\"") + QString(1 << 20, u'D') + QStringLiteral("\")._LEN"); }, nullptr},
    {"HtmlVanApostroffen",
     [] { return QStringLiteral("_FILEMODE(\"html\")_FILENAME(") + alsParameter(vul(u'\'')) + QStringLiteral(")_FILENAME"); },
     tekstmelding},
    {"RtfVanAccolades",
     [] { return QStringLiteral("_FILEMODE(\"rtf\")_FILENAME(") + alsParameter(vul(u'{')) + QStringLiteral(")_FILENAME"); },
     tekstmelding},
    {"XmlVanRegeleinden",
     [] { return QStringLiteral("_FILEMODE(\"xml\")_FILENAME(") + alsParameter(vul(u'\n')) + QStringLiteral(")_FILENAME"); },
     tekstmelding},
    {"SteedsNieuweVariabelen", [] { return "_LOOPBEGI _VARDEF([:_NUMB " + lang(10000) + ":])_LOOPEND"; },
     setmelding},
};

// One test per row: each run fills a bound of hundreds of megabytes, which under the sanitizers on a
// loaded machine takes long.
class SjabloonGeheugengrens : public ::testing::TestWithParam<Geval> {};
} // namespace

TEST_P(SjabloonGeheugengrens, EenEindelozeRunStoptMetZijnMelding) {
    const Geval &g = GetParam();
    const QString melding = g.melding ? g.melding() : QString();
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("kind/t.ksj"), g.sjabloon());
    ClsProgrammaKind kind("SjabloonGeheugengrensKind.Draai", QString::fromLatin1(kRol), QString(), map.pad("kind"));
    // A loaded machine fills the bound slowly; the limit only ends a hang.
    ASSERT_EQ(kind.wachtOpEinde(), 0);
    const QStringList uitkomst = kind.lees(QStringLiteral("uitkomst")).split(u'\n');
    ASSERT_GE(uitkomst.size(), 4);
    EXPECT_EQ(uitkomst[2].toInt(), 0) << "a page was written";
    const QString log = uitkomst.mid(3).join(u'\n');
    if (!g.melding) {
        EXPECT_EQ(uitkomst[0].toInt(), int(eRapportStatus::Klaar)) << log.toStdString();
    } else {
        EXPECT_EQ(uitkomst[0].toInt(), int(eRapportStatus::Afgebroken));
        // The message on a line of its own, once.
        EXPECT_TRUE(std::any_of(uitkomst.begin(), uitkomst.end(), [&](const QString &regel) {
            return regel.startsWith(QStringLiteral("Fout - t.ksj [")) && regel.endsWith(QStringLiteral("]: ") + melding);
        })) << log.toStdString();
        EXPECT_EQ(log.count(melding), 1);
    }
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizers' shadow memory and quarantine add to every allocation; there only the stop counts.
    EXPECT_LT(uitkomst[1].toLongLong(), 1024) << "MB at the peak";
#endif
}

INSTANTIATE_TEST_SUITE_P(Rijen, SjabloonGeheugengrens, ::testing::ValuesIn(kGevallen),
                         [](const ::testing::TestParamInfo<Geval> &info) { return std::string(info.param.naam); });
