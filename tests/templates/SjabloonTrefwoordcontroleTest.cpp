// The keyword checks before a template runs: the rule table, the exact messages of each check,
// the decision whether the run starts, and a template with a library end to end.
#include "templates/nsSjabloonParameterregels.h"

#include "SjabloonVoorverwerkingProef.h"
#include "settings/nsInstellingen.h"
#include "support/ClsSjabloonProef.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "templates/tokens/ClsSjabloonTokens.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {
// The view need not end in a zero, so its length is passed along. Empty parts are skipped: a
// leading, trailing or doubled space in a table row adds no empty name, and an empty row gives an
// empty list.
QStringList namenVan(std::u16string_view namen) {
    return QString::fromUtf16(namen.data(), qsizetype(namen.size())).split(u' ', Qt::SkipEmptyParts);
}

// The messages of the pre-pass, without the blank lines of the log.
QStringList meldingenVan(const QStringList &log) {
    // Works on a copy, as the caller prints its log in full when a comparison fails. A null
    // QString equals an empty one, so this removes every blank line wherever it stands.
    QStringList regels = log;
    regels.removeAll(QString());
    return regels;
}

// Fits one-line templates only, as the line number is fixed at 1. Some of the expected texts start
// with a space themselves, which gives two spaces after the colon; that is part of the exact
// message.
QString fout(const QString &tekst) {
    return QStringLiteral("Fout - t.ksj [1]: ") + tekst;
}
} // namespace

TEST(SjabloonTrefwoordcontrole, RegeltabelVolgensDeTrefwoorden) {
    using namespace nsSjabloonParameterregels;
    const auto specificaties = nsSjabloonParameterregels::specificaties();
    // Pins the size of the first row, so a keyword added to it or lost from it shows up here and
    // the number must be changed with it.
    EXPECT_EQ(namenVan(specificaties.front().trefwoorden).size(), 168);
    // Every keyword yielding a date gets the date rule; these are the 26 there are.
    const QStringList datums = namenVan(
        u"_BIRRDATE _BURIDATE _CREMDATE _BAPTDATE _BIRTDATE _DEATDATE _RELASTAR _DEARDATE _MARCDATE "
        u"_FACTSTAR _FACTSTOP _SETDATE _MARLDATE _DIVDATE _RELADIV _REREDATE _REDIDATE _RELACDAT _CONTDATE "
        u"_CODIDATE _OTDIDATE _CURRDATE _CREADATE _MODIDATE _MHCALLDATE _MHNEXTDATE");
    // Guards the list typed above. Its pieces are joined into one text and each but the last ends
    // in a space; without that space two names would merge and the count would be 25. The test
    // stops here, as the comparisons below would then mislead.
    ASSERT_EQ(datums.size(), 26);
    const ClsSjabloonTokens &woordenboek = sjabloonTokens();
    QStringList metDatum;
    for (qint32 i = 0; i < woordenboek.aantal(); ++i)
        if (woordenboek.geef(i).resultaattype == 3)
            metDatum << woordenboek.geef(i).naam;
    // Compared as sets, since the dictionary has its own order. A new keyword with result type 3
    // fails here until it is added to the list above, and so does a listed name whose type
    // changes.
    EXPECT_EQ(QSet<QString>(metDatum.begin(), metDatum.end()), QSet<QString>(datums.begin(), datums.end()));

    // No keyword in two rows, every name a keyword, every code one the checks know.
    std::map<QString, int> rijen;
    // Starts with the date keywords, so one that also stands in a row of the table is counted
    // twice below and fails.
    QStringList alle = datums;
    for (const Specificatie &s : specificaties) {
        alle << namenVan(s.trefwoorden);
        EXPECT_LE(s.min, s.max);
        // The codes are single characters, so each character is checked by itself. An empty text
        // passes, as it holds no character outside the set.
        EXPECT_EQ(s.typen.find_first_not_of("0123456"), std::string_view::npos);
        EXPECT_EQ(s.resultaattypen.find_first_not_of("-3"), std::string_view::npos);
    }
    for (const Trefwoordset &s : trefwoordsets()) {
        alle << namenVan(s.trefwoorden);
        // The allowed names are only looked up and not added to the list: the same keyword may be
        // allowed in several sets, and counting it would break the check on doubles.
        for (const QString &naam : namenVan(s.toegestaan))
            EXPECT_GE(woordenboek.zoek(naam), 0) << naam.toStdString();
    }
    for (const Verouderd &v : verouderdeTrefwoorden())
        alle << namenVan(v.trefwoorden);
    // These six are added by hand to the names from the tables. They must not turn up in a row as
    // well, and must exist in the dictionary like the rest.
    alle << namenVan(u"_PHOTAMOU _DIALDEF _SETDEF _FILL _PHOTBEGI _MATBEGI");
    for (const QString &naam : alle) {
        // A name not seen before starts at 0 in the map, so its first visit gives 1. A second
        // visit gives 2 and fails with the name that stands in two places.
        EXPECT_EQ(++rijen[naam], 1) << naam.toStdString();
        EXPECT_GE(woordenboek.zoek(naam), 0) << naam.toStdString();
    }
    // The search gives an index in the dictionary and not an id, so the entry is fetched first and
    // its id handed on. The text starts with a space because the keyword is written in front of
    // it, as in "_ON is verouderd".
    EXPECT_EQ(verouderd(sjabloonTokens().geef(woordenboek.zoek(u"_ON")).id)->tekst,
              u" is verouderd en wordt niet meer verwerkt.");
}

// Each row is run through the pre-pass alone and its whole list of messages is compared. A message
// too many, one missing or two in another order all fail, and so does a changed space. To add a
// rule, add a row that breaks it and, where useful, one that just keeps it.
TEST(SjabloonTrefwoordcontrole, Meldingen) {
    struct Geval {
        QString sjabloon;
        // Empty when the template must be accepted without a word.
        QStringList regels;
    } gevallen[] = {
        // Counts: singular, "min = max", a range, and no quoted first parameter without parameters.
        {QStringLiteral("_POS(\"a\",\"b\")"), {fout(QStringLiteral("_POS 'a'  heeft één parameter nodig."))}},
        {QStringLiteral("_SETEXP(\"s\",1)"),
         {fout(QStringLiteral("_SETEXP 's'  heeft drie parameters nodig."))}},
        {QStringLiteral("_FORMITEM(\"f\",1,2,3,4,5,6,7,8)"),
         {fout(QStringLiteral("_FORMITEM 'f'  heeft minimaal zes en maximaal acht parameters nodig."))}},
        {QStringLiteral("_SUBS"),
         {fout(QStringLiteral("_SUBS heeft minimaal één en maximaal twee parameters nodig."))}},
        {QStringLiteral("_SEX(\"a\",\"b\")"),
         {fout(QStringLiteral("_SEX 'a'  heeft minimaal  en maximaal één parameters nodig."))}},
        // Kinds and result types per position.
        {QStringLiteral("_UNICODE(\"x\")"),
         {fout(QStringLiteral(" De eerste parameter in _UNICODE 'x'  moet een nummer zijn."))}},
        {QStringLiteral("_SETSORT(\"s\",3)"),
         {fout(QStringLiteral(" De tweede parameter in _SETSORT 's'  moet een token zijn."))}},
        {QStringLiteral("_SETADD(\"s\",1,_BIRTDATE)"), {}},
        {QStringLiteral("_SETADD(\"s\",1,\"x\")"),
         {fout(QStringLiteral(" De derde parameter in _SETADD 's'  moet een token zijn.")),
          fout(QStringLiteral(" De derde parameter in _SETADD 's'  moet van het type datum zijn."))}},
        {QStringLiteral("_DIFFDATE(_SEX)"),
         {fout(QStringLiteral(" De eerste parameter in _DIFFDATE '_SEX'  moet van het type datum zijn."))}},
        {QStringLiteral("_BIRTDATE(1)"),
         {fout(QStringLiteral(" De eerste parameter in _BIRTDATE ''  moet een string zijn."))}},
        // A sub-expression's text counts as a string.
        {QStringLiteral("_BIRTDATE([:_Y/[:_M:]:])"), {}},
        {QStringLiteral("_FACTAMOU([:_SEX:])"), {}},
        {QStringLiteral("_UNICODE([:_SEX:])"),
         {fout(QStringLiteral(" De eerste parameter in _UNICODE ''  moet een nummer zijn."))}},
        // Sets.
        {QStringLiteral("_SETDEF(\"n\",_SETDUPL,_SEX)"),
         {fout(QStringLiteral("De 3e parameter van _SETDEF 'n' moet een string of getal zijn."))}},
        {QStringLiteral("_SETDEF(\"n\",_SEX,_SURN)"),
         {fout(QStringLiteral("De tweede parameter van _SETDEF 'n' moet _SETDUPL zijn."))}},
        {QStringLiteral("_SETDEF"),
         {fout(QStringLiteral("_SETDEF: parameters ontbreken")),
          fout(QStringLiteral("_SETDEF heeft minimaal één parameter nodig."))}},
        {QStringLiteral("_SETBEGI _SETEND"),
         {fout(QStringLiteral("_SETBEGI: parameters ontbreken")),
          fout(QStringLiteral("_SETBEGI heeft één parameter nodig."))}},
        // Dialogs.
        {QStringLiteral("_DIALDEF(\"d\",_DIALMEMO)"),
         {fout(QStringLiteral("Ongeldige parameter _DIALMEMO in _DIALDEF."))}},
        {QStringLiteral("_DIALDEF(\"d\",_DIALEDIT,\"a\",\"b\",_SEX)"),
         {fout(QStringLiteral("De vijfde parameter van _DIALDEF moet een nummer zijn."))}},
        // Media.
        {QStringLiteral("_PHOTBEGI(_BAPT,_MARR) _PHOTEND"),
         {fout(QStringLiteral("Ongeldige parameter _BAPT in _PHOTBEGI."))}},
        {QStringLiteral("_MATBEGI(_PHOTNOPUB) _MATEND"),
         {fout(QStringLiteral("_PHOTNOPUB kan niet in _MATBEGI gebruikt worden."))}},
        {QStringLiteral("_PHOTBEGI(_MATNOPUB) _PHOTEND"),
         {fout(QStringLiteral("_MATNOPUB kan niet in _PHOTBEGI gebruikt worden."))}},
        {QStringLiteral("_PHOTBEGI(_PHOTNOPUB,_BAPT,_MATNOPUB,_SEX) _PHOTEND"),
         {fout(QStringLiteral("_MATNOPUB moet de eerste parameter zijn in _PHOTBEGI.")),
          fout(QStringLiteral("_SEX is geen geldige parameter in _PHOTBEGI."))}},
        {QStringLiteral("_PHOTAMOU(_PHOTNOPUB,_BAPT,\"x\")"), {}},
        {QStringLiteral("_PHOTAMOU(_SEX,\"x\",_BAPT)"),
         {fout(QStringLiteral("_SEX is geen geldige parameter in _PHOTAMOU.")),
          fout(QStringLiteral("Ongeldige parameters in _PHOTAMOU."))}},
        {QStringLiteral("_MATAMOU(_SEX)"), {fout(QStringLiteral("Ongeldige parameter _SEX in _MATAMOU."))}},
        // Keyword sets.
        {QStringLiteral("_CHIL(_ADOP,\"x\")"), {}},
        {QStringLiteral("_CHIL(_SEX)"), {fout(QStringLiteral("Ongeldige parameter _SEX in _CHIL."))}},
        {QStringLiteral("_WITN(_SEX,1)"),
         {fout(QStringLiteral(
             "_WITN: de eerste parameter moet een token zijn en de tweede parameter een string."))}},
        {QStringLiteral("_RELA(1)"),
         {fout(QStringLiteral("_RELA: de parameter moet een token of een string zijn."))}},
        {QStringLiteral("_FACT(_OCCU,\"a\",\"b\")"),
         {fout(QStringLiteral("_FACT gebruikt maximaal twee parameters."))}},
        {QStringLiteral("_CHILTYPE(1)"),
         {fout(QStringLiteral("_CHILTYPE gebruikt een string of token als parameter."))}},
        {QStringLiteral("_CHILBEGI(_SEX) _CHILEND"),
         {fout(QStringLiteral("Ongeldige parameter _SEX in _CHILBEGI."))}},
        {QStringLiteral("_MOTHBEGI(\"x\") _MOTHEND"),
         {fout(QStringLiteral("_MOTHBEGI gebruikt een token-parameter."))}},
        {QStringLiteral("_RELABEGI(\"x\") _RELAEND"),
         {fout(QStringLiteral("_RELABEGI gebruikt een token als parameter."))}},
        {QStringLiteral("_FACTBEGI(_OCCU,_RELI) _FACTEND"),
         {fout(QStringLiteral("_FACTBEGI gebruikt maximaal één parameter."))}},
        // _FILL in its three wrong forms.
        {QStringLiteral("_FILL(1)"), {fout(QStringLiteral("_FILL heeft twee parameters nodig."))}},
        {QStringLiteral("_FILL(1,2)"),
         {fout(QStringLiteral("_FILL: de tweede parameter moet een string zijn."))}},
        {QStringLiteral("_FILL(\"x\",\"y\")"),
         {fout(QStringLiteral("_FILL: de tweede parameter moet een nummer zijn."))}},
        // _SETEXP runs its keyword per element: a block keyword there is refused.
        {QStringLiteral("_SETDEF(\"s\",\"a\",\"b\")_SETEXP(\"s\",1,_LOOPBEGI)"),
         {fout(QStringLiteral("_SETEXP 's' : _LOOPBEGI opent of sluit een blok en kan hier niet staan."))}},
        {QStringLiteral("_SETDEF(\"s\",\"a\")_SETEXP(\"s\",1,_END)"),
         {fout(QStringLiteral("_SETEXP 's' : _END opent of sluit een blok en kan hier niet staan."))}},
        {QStringLiteral("_SETDEF(\"s\",\"a\")_SETEXP(\"s\",1,_SETSTRI)"), {}},
        // Obsolete and ignored keywords warn.
        {QStringLiteral("_ON _OFF"),
         {QStringLiteral("Waarschuwing - t.ksj [1]: _ON is verouderd en wordt niet meer verwerkt."),
          QStringLiteral("Waarschuwing - t.ksj [1]: _OFF is verouderd en wordt niet meer verwerkt.")}},
        {QStringLiteral("_GROU"), {QStringLiteral("Waarschuwing - t.ksj [1]: _GROU wordt niet verwerkt.")}},
        // Only a checked keyword has its test checked before the run.
        {QStringLiteral("_SEX(1)?_SURN"),
         {fout(QStringLiteral(" De eerste parameter in _SEX ''  moet een string zijn.")),
          fout(QStringLiteral(" Geen _BEGI achter een test."))}},
        {QStringLiteral("_NAME?_SURN"), {}},
    };
    for (const Geval &g : gevallen) {
        // A new parser and log for each row, so that neither messages nor sets defined by an
        // earlier template can reach this one.
        Voorverwerking v(g.sjabloon);
        // Only errors must stop the run. The row "_ON _OFF" expects two lines that start with
        // "Waarschuwing", so the pre-pass must still return true; a row with an empty list expects
        // true as well.
        const bool fouten = std::any_of(g.regels.begin(), g.regels.end(),
                                        [](const QString &r) { return r.startsWith(u"Fout"); });
        EXPECT_EQ(v.draai(), !fouten) << g.sjabloon.toStdString();
        // The comparison leaves out the blank lines, but on failure the log is printed with them,
        // as it was written.
        EXPECT_EQ(meldingenVan(v.thread.logregels), g.regels) << g.sjabloon.toStdString() << "\n"
                                                              << v.thread.logregels.join(u'\n').toStdString();
    }
}

TEST(SjabloonTrefwoordcontrole, WaarschuwingenUitToontNiets) {
    Voorverwerking v(QStringLiteral("_ON _OFF"));
    // Must be set before the pre-pass runs. The same template gives two warnings in the test
    // above, so an empty log here can only come from this switch.
    v.parser.waarschuwingenTonen = false;
    EXPECT_TRUE(v.draai());
    EXPECT_EQ(meldingenVan(v.thread.logregels), QStringList());
}

TEST(SjabloonTrefwoordcontrole, MetapathKiestZijnEigenMap) {
    Voorverwerking v(QStringLiteral("_METAPATH(\"uit\")"));
    // Starts at a value other than the expected 0, so that the 0 read below shows that the
    // pre-pass wrote it, before any run.
    v.parser.verzoek->tijdelijkeMapToestand = -1;
    EXPECT_TRUE(v.draai());
    EXPECT_EQ(v.verzoek.tijdelijkeMapToestand, 0);
}

TEST(SjabloonTrefwoordcontrole, FoutenBeslissenOfDeRunStart) {
    ClsTestStamboom boom;
    const quint32 p = boom.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    // The obsolete keyword gives only a warning, so the run starts and the surname is written.
    const ClsSjabloonUitkomst waarschuwing = nsSjabloonProef::draai(QStringLiteral("_ON _SURN"), boom, p);
    EXPECT_EQ(waarschuwing.status, eRapportStatus::Klaar);
    EXPECT_TRUE(waarschuwing.uitvoer.contains(u"Jansen"));

    // The faulty keyword stands after _SURN, yet no surname may appear: the checks read the whole
    // template before the first keyword writes anything.
    const ClsSjabloonUitkomst fout = nsSjabloonProef::draai(QStringLiteral("_SURN _POS"), boom, p);
    EXPECT_EQ(fout.status, eRapportStatus::Sjabloonfout);
    EXPECT_FALSE(fout.uitvoer.contains(u"Jansen"));
    EXPECT_EQ(fout.fouten, 1);

    // A setting shared by the whole test program. It is put back right after the run and before
    // the expectations, so that it cannot change the outcome of later tests.
    nsInstellingen::Mystery::TreatParserErrorAsWarning = true;
    const ClsSjabloonUitkomst toch = nsSjabloonProef::draai(QStringLiteral("_SURN _POS"), boom, p);
    nsInstellingen::Mystery::TreatParserErrorAsWarning = false;
    EXPECT_EQ(toch.status, eRapportStatus::Klaar); // the error count reads 0
    EXPECT_TRUE(toch.uitvoer.contains(u"Jansen"));

    // Here the parser is asked directly. One and the same parser reads 0 errors while the setting
    // is on and 1 once it is off: the error is still counted, and the setting only changes what
    // the count reads as.
    Voorverwerking v(QStringLiteral("_POS"));
    nsInstellingen::Mystery::TreatParserErrorAsWarning = true;
    EXPECT_TRUE(v.draai());
    EXPECT_EQ(v.parser.aantalFouten(), 0);
    nsInstellingen::Mystery::TreatParserErrorAsWarning = false;
    EXPECT_EQ(v.parser.aantalFouten(), 1);
}

TEST(SjabloonTrefwoordcontrole, SjabloonMetBibliotheekMeldtAllesInLeesvolgorde) {
    ClsTestStamboom boom;
    const quint32 p = boom.persoon(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(
        map.pad("t.ksj"), QStringLiteral("_USES(\"lib\")_SURN\n_UNICODE(\"x\")\n\n_CHIL(_SEX) _FILL(1)\n"));
    nsSjabloonProef::schrijf(map.pad("lib.ksjl"),
                             QStringLiteral("_FUNCBEGI(\"f\")\n_SURN\n_SETDEF(\"s\",_SEX)\n_FUNCEND\n"));
    const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(map.pad("t.ksj"), boom, p);
    // The library is named on the first line of the template, yet its message comes after those of
    // the template: the template is checked to its end first. Each message carries the name and
    // the line number of its own file.
    EXPECT_EQ(
        meldingenVan(u.logregels),
        QStringList(
            {QStringLiteral("Fout - t.ksj [2]:  De eerste parameter in _UNICODE 'x'  moet een nummer zijn."),
             QStringLiteral("Fout - t.ksj [4]: Ongeldige parameter _SEX in _CHIL."),
             QStringLiteral("Fout - t.ksj [4]: _FILL heeft twee parameters nodig."),
             QStringLiteral("Fout - lib.ksjl [3]: De tweede parameter van _SETDEF 's' moet _SETDUPL zijn."),
             QStringLiteral("Afgebroken wegens fouten in het sjabloon")}))
        << u.logregels.join(u'\n').toStdString();
    // Four errors for five lines: the closing line that the run was broken off is not counted. An
    // error in the library weighs as much as one in the template, so nothing is written.
    EXPECT_EQ(u.fouten, 4);
    EXPECT_FALSE(u.uitvoer.contains(u"Jansen"));
    EXPECT_EQ(u.status, eRapportStatus::Sjabloonfout);
}
