// A report about one person: the person, life-event, fact, date, preference, privacy and online
// keywords on a saved tree, stored texts on their way into the output, and the output folder.
#include "templates/ClsSjabloonParser.h"

#include "database/ActieveDatabase.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/ClsWWWWrapper.h"
#include "foundation/nsFundamentHaken.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenRapport.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/ClsSjabloonProef.h"
#include "support/EersteTeksten.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <tuple>

namespace {
namespace Rt = nsInstellingen::PreferencesReportText;
namespace Pr = nsInstellingen::PreferencesPrivacy;

// Builds the plain date first and sets the qualification afterwards; callers that leave out the
// last argument get an exact date.
ClsDatum datum(int d, int m, int j, eDatumKwalificatie k = eDatumKwalificatie::Exact) {
    ClsDatum x = ClsDatum::vanDagMaandJaar(d, m, j);
    x.zetKwalificatie(k);
    return x;
}

// Puts the preferences a test changes back afterwards.
struct Voorkeuren {
    // Copies the current values when constructed, so an object has to be declared before the test
    // changes its first preference; otherwise the changed value is what gets put back.
    Voorkeuren()
        : geheim(Rt::PublishSecretText), notitie(Rt::PublishNotePerson), actief(Pr::Active), niets(Pr::PublishNothing),
          naam(Pr::PublishName), tekst(Pr::PublishText), jaren(Pr::YearsAfterBirth), publiceerTekst(Pr::TextToPublish),
          beeld(Rt::PublishImage), enkel(Rt::PublishSingleImage), hoogte(Rt::ImageHeight), breedte(Rt::ImageWidth),
          controle(Rt::CheckDeath), controletekst(Rt::CheckDeathText), limiet(nsInstellingen::PreferencesReport::GenerationLimit),
          graad(nsEigenschappen::maxVerwantschapsgraad) {}
    // Runs when a test ends early through a failed ASSERT too. A preference that a test starts to
    // change needs a field, a copy in the constructor and a line here, or its value leaks into the
    // tests that follow.
    ~Voorkeuren() {
        Rt::PublishSecretText = geheim, Rt::PublishNotePerson = notitie, Pr::Active = actief;
        Pr::PublishNothing = niets, Pr::PublishName = naam, Pr::PublishText = tekst, Pr::YearsAfterBirth = jaren;
        Pr::TextToPublish = publiceerTekst, Rt::PublishImage = beeld, Rt::PublishSingleImage = enkel;
        Rt::ImageHeight = hoogte, Rt::ImageWidth = breedte, Rt::CheckDeath = controle, Rt::CheckDeathText = controletekst;
        nsInstellingen::PreferencesReport::GenerationLimit = limiet, nsEigenschappen::maxVerwantschapsgraad = graad;
    }
    bool geheim, notitie, actief, niets, naam, tekst;
    qint32 jaren;
    QString publiceerTekst;
    bool beeld, enkel;
    qint32 hoogte, breedte;
    bool controle;
    QString controletekst;
    bool limiet;
    qint32 graad;
};

// The media folder the placeholders stand for, for the length of a test.
// The tree's media folder, as the program sees it: in the tree's properties, and through the hook
// with which the foundation expands the placeholders.
struct Materiaalmap {
    // The old folder is saved in the initialiser, before the body overwrites it. The lambda holds
    // its own copy of the path, because the hook is called long after the argument is gone; for
    // other text settings it returns an empty string.
    explicit Materiaalmap(const QString &map) : oud(nsEigenschappen::materiaalmap) {
        nsEigenschappen::materiaalmap = map;
        nsFundamentHaken::zetInstellingen({{}, {}, [map](nsFundamentHaken::eTekstInstelling s) {
                                               return s == nsFundamentHaken::eTekstInstelling::Materiaalmap ? map
                                                                                                          : QString();
                                           }});
    }
    ~Materiaalmap() {
        // Puts in empty hooks instead of an earlier set, so keep at most one of these objects
        // alive at a time.
        nsFundamentHaken::zetInstellingen({});
        nsEigenschappen::materiaalmap = oud;
    }
    const QString oud;
};

// Lets the run go on past the checks before it, so that what a keyword itself does shows.
struct FoutenAlsWaarschuwing {
    // A shared setting, switched on for the length of a scope and off at its end. It affects every
    // run in that scope, so declare the object only after the checks that expect a refusal.
    FoutenAlsWaarschuwing() { nsInstellingen::Mystery::TreatParserErrorAsWarning = true; }
    ~FoutenAlsWaarschuwing() { nsInstellingen::Mystery::TreatParserErrorAsWarning = false; }
};

// A saved tree: Jan (id 12 among fillers), born and deceased with records, facts and notes.
struct Boom {
    // The fixture that most tests start from. Expected texts elsewhere depend on its exact names,
    // dates, sources and order, so a change here shifts results in many tests.
    Boom() {
        // Eleven fillers take the first ids, which makes Jan number 12. A mix-up between an id and
        // a small index or count then shows in the output.
        for (int i = 0; i < 11; ++i)
            boom.persoon(QStringLiteral("Vulling"), QString::number(i));
        ClsBestandMetTekstrecords &n = boom.db.notities;
        jan = boom.persoon({QStringLiteral("Jan Pieter"), QStringLiteral("Jansen"), {}, QStringLiteral("Jaap")},
                           [&](ClsPersoonRecord &r) {
                               r.geslacht = 1;
                               r.geboorteDatum = datum(1, 2, 1850);
                               r.overlijdensDatum = datum(3, 4, 1920);
                               r.lijkbezorging = 0;
                               // Bit 11 marks the person as deceased; _DEAT answers to it, and a
                               // person with this bit but no dates gets no age.
                               r.vlaggen = 1u << 11;
                               r.geboortePlaats = ClsTestStamboom::tekst(boom.db.plaatsen, QStringLiteral("Delft"));
                               // The part between [* and *] is secret text. It yields "Open deel"
                               // when secrets are withheld and "Opengeheim deel" when they are
                               // published.
                               r.notitie = ClsTestStamboom::tekst(n, QStringLiteral("Open[*geheim*] deel"));
                               // Only the text is set, not a flag. That is why _INQUVAR2 stays
                               // empty while _INQUVAR2CAT prints "Archief" and _INQU counts as
                               // true.
                               r.uitzoeken2 = ClsTestStamboom::tekst(boom.db.uitzoeken, QStringLiteral("Archief"));
                           });
        // Anna has no birth date, only a baptism, no call name and no birth, death or fact
        // records. She is the case for missing data: her age has to come from the baptism and is
        // marked with "~".
        levend = boom.persoon({QStringLiteral("Anna"), QStringLiteral("Smit")}, [](ClsPersoonRecord &r) {
            r.geslacht = 0;
            r.doopDatum = datum(5, 6, 2000);
            // Bit 23 is what _PERMCHCK reports for her.
            r.vlaggen = 1u << 23;
            r.toestemmingNotitie = 0;
        });
        boom.geboorte(jan, [&](ClsGeboorteRecord &g) {
            g.gewicht = 3400;
            g.geboorteBron = ClsTestStamboom::tekst(boom.db.bronnen, QStringLiteral("Doopboek"));
        });
        boom.overlijden(jan, [&](ClsOverlijdenRecord &o) {
            o.begrafenisBron = ClsTestStamboom::tekst(boom.db.bronnen, QStringLiteral("Grafregister"));
            o.oorzaak = ClsTestStamboom::tekst(boom.db.oorzakenOverlijden, QStringLiteral("Koorts"));
        });
        // The facts are added as address, occupation, address, but a report lists them by kind:
        // Markt 1, Kade 2, Smid. The mixed order here is what makes that visible.
        boom.feit(jan, nsFeitsoort::Adres, [&](ClsFeitRecord &f) {
            f.waarde = ClsTestStamboom::tekst(boom.db.straten, QStringLiteral("Markt 1"));
            f.begindatum = datum(1, 1, 1880).waarde();
            f.bron = ClsTestStamboom::tekst(boom.db.bronnen, QStringLiteral("Adresboek"));
        });
        boom.feit(jan, nsFeitsoort::Beroep, [&](ClsFeitRecord &f) {
            f.beroep = ClsTestStamboom::tekst(boom.db.beroepen, QStringLiteral("Smid"));
            f.bron = ClsTestStamboom::tekst(boom.db.bronnen, QStringLiteral("Gildeboek"));
        });
        // This address has a postcode but no source, the opposite of the first one, so each field
        // is seen both filled and empty.
        boom.feit(jan, nsFeitsoort::Adres, [&](ClsFeitRecord &f) {
            f.waarde = ClsTestStamboom::tekst(boom.db.straten, QStringLiteral("Kade 2"));
            f.zetPostcode(QStringLiteral("1234 AB"));
            f.begindatum = datum(1, 1, 1890).waarde();
        });
        // An EXPECT, since the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(boom.db.bewaar());
    }
    // Id 0 stands for Jan, so the common case needs no second argument.
    QString draai(const QString &tekst, quint32 persoon = 0) {
        return nsSjabloonProef::draai(tekst, boom, persoon ? persoon : jan).uitvoer;
    }
    ClsTestStamboom boom;
    quint32 jan = 0, levend = 0;
};

struct Geval {
    QString sjabloon, uitvoer;
};

// Uses EXPECT and prints the template with a failure, so one wrong case does not hide the rest.
// The strings are converted to std::string to make the difference readable in the test output.
void controleer(Boom &b, std::initializer_list<Geval> gevallen, quint32 persoon = 0) {
    for (const Geval &g : gevallen)
        EXPECT_EQ(b.draai(g.sjabloon, persoon).toStdString(), g.uitvoer.toStdString()) << g.sjabloon.toStdString();
}
} // namespace

// Jan's age runs from 1-2-1850 to 3-4-1920, 70 full years. Anna's is worked out against today: the
// years since 2000, less one before 5 June. On 4 June month * 100 + day is 604, below 605, so one
// comes off; on 5 June it is 605 and nothing does.
TEST(SjabloonPersoonsrapport, PersoonEnNaam) {
    Voorkeuren v;
    Rt::PublishSecretText = false;
    Boom b;
    ASSERT_EQ(b.jan, 12u);
    controleer(b, {
                      {QStringLiteral("_NAME/_NAMEFIRS _SURN/_CODEINTE"), QStringLiteral("Jaap/Jan Pieter Jansen/12")},
                      {QStringLiteral("[:_DEAT:]-[:_INQU:]-[:_INQUVAR2:]-_INQUVAR2CAT"), QStringLiteral("1-1--Archief")},
                      {QStringLiteral("_AGE"), QStringLiteral("70")},
                      {QStringLiteral("_AGE(_BIRTDATE)"), QStringLiteral("0 dagen")},
                      {QStringLiteral("_AGE(_DEATDATE)"), QStringLiteral("70")},
                      {QStringLiteral("_NOTE|_NOTESECRET"), QStringLiteral("Open deel")},
                      {QStringLiteral("_NOTESECRET"), QStringLiteral("Open deel")},
                  });
    // Once secrets may be published, _NOTE drops the markers and keeps their text, whereas
    // _NOTESECRET leaves the markers in place.
    Rt::PublishSecretText = true;
    controleer(b, {
                      {QStringLiteral("_NOTE"), QStringLiteral("Opengeheim deel")},
                      {QStringLiteral("_NOTESECRET"), QStringLiteral("Open[*geheim*] deel")},
                  });
    // A call name missing: the first names; a research text without flags still counts.
    controleer(b, {
                      {QStringLiteral("_NAME [:_INQU:]"), QStringLiteral("Anna ")},
                      {QStringLiteral("[:_PERMCHCK:] _AGE(\"x\")"),
                       QStringLiteral("1 ~") + QString::number(ClsDatum::vandaag().jaar() - 2000 -
                                                               (ClsDatum::vandaag().maand() * 100 + ClsDatum::vandaag().dag() < 605))},
                      {QStringLiteral("[:_PRIV:]/_METAPRIVATE(\"levend\",\"1\")[:_PRIV:]"), QStringLiteral("/1")},
                  },
              b.levend);
    // Jan's _INQU came from the second research text; this sets the first one for Anna, whose
    // _INQU printed nothing before.
    b.boom.wijzig(b.levend, [](ClsPersoonRecord &r) { r.uitzoeken1 = 5; });
    controleer(b, {{QStringLiteral("[:_INQU:]"), QStringLiteral("1")}}, b.levend);
    controleer(b, {{QStringLiteral("_PERSLINE"), QStringLiteral("Jan Pieter Jansen, 70, 1850-1920")}});
    // Deceased without dates: no age.
    const quint32 zonder = b.boom.persoon({QStringLiteral("Piet")}, [](ClsPersoonRecord &r) { r.vlaggen = 1u << 11; });
    controleer(b, {{QStringLiteral("[_AGE]"), QStringLiteral("[]")}}, zonder);
}

// A withheld person still gets a report, but with the replacement text for the surname, no first
// names, weight 0 instead of 3000 and empty time and source. The record itself stays filled, so
// the masking has to happen on the way to the output.
TEST(SjabloonPersoonsrapport, AfgeschermdePersoonOnderPublishText) {
    Voorkeuren v;
    Pr::Active = true, Pr::PublishNothing = false, Pr::PublishName = false, Pr::PublishText = true;
    Pr::TextToPublish = QString(), Pr::YearsAfterBirth = 100;
    Boom b;
    // Born too recently to be published.
    const quint32 kees = b.boom.persoon({QStringLiteral("Kees"), QStringLiteral("Bakker")},
                                        [](ClsPersoonRecord &r) { r.geboorteDatum = datum(1, 1, 2010); });
    // A real weight is stored so that the 0 in the result proves masking; without this record 0
    // would come out anyway.
    b.boom.geboorte(kees, [](ClsGeboorteRecord &g) { g.gewicht = 3000; });
    ClsRapportOpdracht verzoek;
    {
        // The person is fetched and judged while the filter is on, and goes into the request only
        // after magPubliceren has handled it. The block ends this temporary mode before the one
        // for the run itself begins.
        const ClsTijdelijkePrivacyModus filter(0);
        ClsPersoon p = b.boom.db.geefPersoon(kees);
        b.boom.db.magPubliceren(p, true);
        verzoek.personen.push_back(p);
    }
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("t.ksj"), QStringLiteral("_SURN/_NAMEFIRS/_BIRTWEIG/_BIRTTIME/_BIRTSOUR."));
    // A report thread that filters, as a published report runs.
    const ClsTijdelijkePrivacyModus filter(0);
    // Runs while the second filter object is alive, because the privacy mode belongs to the thread
    // and is looked at during the run.
    const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(map.pad("t.ksj"), b.boom, kees, nullptr, &verzoek);
    EXPECT_EQ(u.uitvoer.toStdString(), "Niet publiceren//0//.");
}

// The burial and the cremation source both print begrafenisBron, so "Grafregister" appears twice.
// A number that was not filled in prints 0, as with the birth length, while a missing text prints
// nothing.
TEST(SjabloonPersoonsrapport, GeboorteTotBegrafenis) {
    Boom b;
    controleer(b, {
                      {QStringLiteral("_BIRTWEIG/_BIRTLENG/_BIRTPLAC/_BIRTSOUR/_BURISOUR/_CREMSOUR/_DEATCAUS"),
                       QStringLiteral("3400/0/Delft/Doopboek/Grafregister/Grafregister/Koorts")},
                      {QStringLiteral("_BIRTDATE(\"YYYY\")-_DEATDATE(\"YYYY\")"), QStringLiteral("1850-1920")},
                  });
    controleer(b, {{QStringLiteral("_BIRTWEIG/[:_BAPT:]/[_CREM]/[_BURITYPE]"), QStringLiteral("0/1/[]/[]")}},
               b.levend);
    // The burial kinds of a deceased person.
    const char16_t *trefwoorden[] = {u"_CREM", u"_BURI", u"_SCIE", u"_LOST", u"_UNBU", u"_RESO"};
    // The stored kinds run from 0 to 5 and _BURITYPE prints one more, so kind 2 gives "3:1". The
    // single 1 after the colon means exactly one of the six keywords holds; had two answered,
    // "3:11" would come out.
    for (quint8 soort = 0; soort < 6; ++soort) {
        b.boom.wijzig(b.jan, [soort](ClsPersoonRecord &r) { r.lijkbezorging = soort; });
        QString sjabloon = QStringLiteral("_BURITYPE:");
        for (const char16_t *t : trefwoorden)
            sjabloon += QStringLiteral("[:") + QString::fromUtf16(t) + QStringLiteral(":]");
        EXPECT_EQ(b.draai(sjabloon), QString::number(soort + 1) + QStringLiteral(":1")) << int(soort);
    }
}

// Within a loop a kind keyword such as _ADDR tests the current fact, and outside one the fact
// fields print nothing. A parameter limits the loop or the count to one kind. With a list of texts
// _FACTAMOU picks by number, counted from 0: three facts choose "drie".
TEST(SjabloonPersoonsrapport, Feiten) {
    Boom b;
    controleer(b, {
                      {QStringLiteral("_FACTAMOU/_FACTAMOU(_OCCU)/[:_FACT(_TITL):]"), QStringLiteral("3/1/")},
                      {QStringLiteral("_FACTAMOU(\"nul;een;twee;drie\")"), QStringLiteral("drie")},
                      {QStringLiteral("_FACTBEGI(_ADDR)[_ADDR][_OCCU][_FACTSTRE]_FACTEND"),
                       QStringLiteral("[1][][Markt 1][1][][Kade 2]")},
                      {QStringLiteral("_FACTBEGI()[_FACTOCCU][_FACTSOUR]_FACTEND"),
                       QStringLiteral("[][Adresboek][][][Smid][Gildeboek]")},
                      {QStringLiteral("_FACTBEGI _FACTSTRE _BRK _FACTEND."), QStringLiteral(" Markt 1 .")},
                      // The element number counts the facts; the element count stays the enclosing one.
                      {QStringLiteral("_FACTBEGI[_NUMB][:_AMOU:]_FACTEND"), QStringLiteral("[1][2][3]")},
                      {QStringLiteral("[_FACTSTRE][_FACTSOUR][:_ADDR:]"), QStringLiteral("[][]")},
                      {QStringLiteral("_FACTBEGI(_OCCU)[:_RELI:]_FACTEND"), QString()},
                      {QStringLiteral("_FACTBEGI[_FACTZIP]_FACTEND[_FACTZIP]"), QStringLiteral("[][1234 AB][][]")},
                  });
    // Unlike the fact fields, which stay empty outside a loop, a kind keyword there is an error,
    // and the message names the blocks in which it may stand.
    const QString fout = b.draai(QStringLiteral("_RELI"));
    EXPECT_TRUE(fout.contains(QStringLiteral("_RELI kan alleen binnen een _FACTBEGI/END, _MARWBEGI/END of _SETBEGI/END "
                                             "aangeroepen worden.")))
        << fout.toStdString();
    EXPECT_TRUE(b.draai(QStringLiteral("_CIVI")).contains(
        QStringLiteral("_CIVI kan alleen binnen een _MARWBEGI/END of _SETBEGI/END aangeroepen worden.")));
    // _CIVI is no fact kind: refused before the run, and counting nothing when the run goes on.
    EXPECT_TRUE(b.draai(QStringLiteral("[_FACTAMOU(_CIVI)]")).contains(QStringLiteral("Ongeldige parameter _CIVI in _FACTAMOU.")));
    // Declared only now because the checks above need the strict behaviour. From here on the run
    // continues after the error, which shows that the count itself writes nothing between the
    // brackets.
    const FoutenAlsWaarschuwing doorgaan;
    EXPECT_TRUE(b.draai(QStringLiteral("[_FACTAMOU(_CIVI)]")).endsWith(QStringLiteral("[]")));
}

// A fact of every kind in a tree where id 1 names a text in every table, each fact with every text
// field at 1: a field keyword prints its text for the kinds whose field it is and nothing for the
// others (a residence names no category, title or occupation); source and note belong to all.
TEST(SjabloonPersoonsrapport, ElkFeitveldAlleenBijZijnSoort) {
    using namespace nsFeitsoort;
    using D = ClsDatabase;
    // A marker that must equal none of the kinds from Adres to Vermelding, as the comparison below
    // would otherwise treat a single kind as every kind.
    constexpr qint32 elke = Geen - 1;
    const struct {
        const char *trefwoord;
        qint32 soort; // the kind whose field it prints, or every kind
        // Points to the text table the expected value comes from. It is null for the postcode,
        // which is not taken from a table; the expected text is then the helper's constant.
        ClsBestandMetTekstrecords D::*tabel;
    } velden[] = {
        {"_FACTSOUR", elke, &D::bronnen},        {"_FACTNOTE", elke, &D::notities},
        {"_FACTREMA", elke, &D::notities},       {"_FACTDES1", elke, &D::notities},
        {"_FACTNOTESECRET", elke, &D::notities}, {"_FACTSTRE", Adres, &D::straten},
        {"_FACTSTRESORT", Adres, &D::straten},   {"_FACTCITY", Adres, &D::plaatsen},
        {"_FACTCITYSORT", Adres, &D::plaatsen},  {"_FACTCOUN", Adres, &D::landen},
        {"_FACTZIP", Adres, nullptr},            {"_FACTOCCU", Beroep, &D::beroepen},
        {"_FACTRELI", Religie, &D::religies},    {"_FACTCAT", Categorie, &D::categorieen},
        {"_FACTSOCF", Functie, &D::functies},    {"_FACTESTA", Heerlijkheid, &D::heerlijkheden},
        {"_FACTPROM", Onderscheiding, &D::onderscheidingen},
        {"_FACTEDUC", Opleiding, &D::opleidingen}, {"_FACTPRED", Predikaat, &D::predikaten},
        {"_FACTTITL", Titel, &D::titels},        {"_FACTMENT", Vermelding, &D::vermeldingen},
    };
    ClsTestStamboom boom;
    // Fills the tables before persons and facts are added, because the facts refer to id 1 in each
    // of them.
    nsEersteTeksten::vul(boom.db);
    std::vector<quint32> personen;
    // One person per kind, so each report loops over exactly one fact. The vector is later indexed
    // with the kind itself, which requires Adres to be 0 and the kinds to follow without gaps.
    for (qint32 soort = Adres; soort <= Vermelding; ++soort) {
        personen.push_back(boom.persoon(QStringLiteral("Feit"), QString::number(soort)));
        boom.feit(personen.back(), soort, nsEersteTeksten::elkVeld);
    }
    ASSERT_TRUE(boom.db.bewaar());
    for (qint32 soort = Adres; soort <= Vermelding; ++soort) {
        // Adds the kind to a failure message, since the long bracketed strings do not show which
        // one was being tested.
        SCOPED_TRACE(soort);
        // Template and expected text grow together in the same order. The brackets keep empty
        // fields visible: for an occupation, _FACTSTRE must give [] and _FACTOCCU its text in
        // brackets, so a value under the wrong keyword cannot go unnoticed.
        QString sjabloon = QStringLiteral("_FACTBEGI"), verwacht;
        for (const auto &v : velden) {
            sjabloon += QStringLiteral("[%1]").arg(QString::fromUtf8(v.trefwoord));
            const QString tekst = v.tabel ? nsEersteTeksten::tekst(v.tabel) : QString::fromUtf8(nsEersteTeksten::postcode);
            verwacht += u'[' + (v.soort == elke || v.soort == soort ? tekst : QString()) + u']';
        }
        sjabloon += QStringLiteral("_FACTEND");
        EXPECT_EQ(nsSjabloonProef::draai(sjabloon, boom, personen[size_t(soort)]).uitvoer.toStdString(), verwacht.toStdString());
    }
}

TEST(SjabloonPersoonsrapport, DatumdelenEnKlok) {
    Boom b;
    b.boom.wijzig(b.jan, [](ClsPersoonRecord &r) {
        // Day and month are unknown here, so the tests [:_M:] and [:_D:] print nothing and the
        // result is "1850///3", with 3 as the number of the qualification Omstreeks.
        r.geboorteDatum = datum(ClsDatum::OnbekendeDag + 1, ClsDatum::OnbekendeMaand + 1, 1850, eDatumKwalificatie::Omstreeks);
        r.doopDatum = datum(12, 5, 1700, eDatumKwalificatie::Voor);
        ClsDatum bc = datum(1, 3, 50);
        // The sign is kept apart from the year: _S prints 1 while _Y still prints 50 without a
        // minus. For this date the weekday comes out as -1.
        bc.zetVoorChristus(true);
        r.begrafenisDatum = bc;
    });
    // Taken from the date class, so the test checks that the keyword passes the week on, not how a
    // week is calculated.
    const int week = ClsDatum::vanDagMaandJaar(12, 5, 1700).weeknummer();
    // _DIFFDATE counts full years: 1700 to 1920 is 220, but 3 April falls before 12 May, so the
    // result is 219.
    controleer(b, {
                      {QStringLiteral("_BIRTDATE([:_Y/[:_M:]/[:_D:]/_E:])"), QStringLiteral("1850///3")},
                      {QStringLiteral("_BAPTDATE([:_E/_W/_D-_M-_Y:])"), QStringLiteral("2/") + QString::number(week) + QStringLiteral("/12-5-1700")},
                      {QStringLiteral("_BURIDATE([:_S/_WD/_Y:])"), QStringLiteral("1/-1/50")},
                      {QStringLiteral("_DEATDATE([:_DIFFDATE(_BAPTDATE)_Y:])"), QStringLiteral("219")},
                  });
    // In test mode the clock keywords write nothing, which keeps output the same from day to day.
    // The switch is shared by the whole program, so it is turned off again before the next check,
    // which needs a real date.
    nsKwendel::testmodusActief = true;
    EXPECT_EQ(b.draai(QStringLiteral("[_CURRDATE][_CURRTIME]")), QStringLiteral("[][]"));
    nsKwendel::testmodusActief = false;
    EXPECT_NE(b.draai(QStringLiteral("[_CURRDATE]")), QStringLiteral("[]"));
}

TEST(SjabloonPersoonsrapport, Voorkeuren) {
    Voorkeuren v;
    Boom b;
    // Images on but not limited to a single one makes _PREFPHOT 2; with images off it counts as
    // false and prints nothing.
    Rt::PublishImage = true, Rt::PublishSingleImage = false, Rt::ImageHeight = 120, Rt::ImageWidth = 90;
    // The text is filled while the check is off, to show that _PREFDEATTEXT looks at the switch
    // first; once CheckDeath is on, the same text appears.
    Rt::CheckDeath = false, Rt::CheckDeathText = QStringLiteral("tekst");
    nsInstellingen::PreferencesReport::GenerationLimit = false;
    nsEigenschappen::maxVerwantschapsgraad = 7;
    controleer(b, {{QStringLiteral("_PREFPHOT/[:_PREFNUMBGENA:]/[_PREFDEATTEXT]/_PREFPHOTHEIG/_PREFPHOTWIDT/_PREFKINSDEGR"),
                    QStringLiteral("2//[]/120/90/7")}});
    Rt::PublishImage = false, Rt::CheckDeath = true;
    controleer(b, {{QStringLiteral("[:_PREFPHOT:]/_PREFDEATTEXT"), QStringLiteral("/tekst")}});
}

// The order of the steps counts: first with privacy off, where _PRIVFILT and "priv" yield nothing,
// then with it on and Jan marked as excluded.
TEST(SjabloonPersoonsrapport, Privacy) {
    Voorkeuren v;
    Boom b;
    Pr::Active = false;
    controleer(b, {
                      {QStringLiteral("[:_PRIVFILT:]"), QString()},
                      {QStringLiteral("_METAPRIVATE(\"priv\",\"2\")[:_PRIV:]"), QString()},
                  });
    {
        // One parameter is refused before the run as well; the keyword's own message shows when it goes on.
        const FoutenAlsWaarschuwing doorgaan;
        // The scope limits the lenient setting to this one check; the next one expects the message
        // of the ordinary, strict run.
        EXPECT_TRUE(b.draai(QStringLiteral("_METAPRIVATE(\"levend\")")).contains(QStringLiteral("Fout in parameters")));
    }
    EXPECT_TRUE(b.draai(QStringLiteral("_METAPRIVATE(\"x\",\"1\")"))
                    .contains(QStringLiteral("Geldige parameters: 'priv', 'levend' of 'filter'")));
    Pr::Active = true;
    Pr::YearsAfterBirth = 100;
    // Bit 12 is the person's own option to be left out of publication, as the reason text further
    // on confirms. It is added with |= so that the deceased bit remains.
    b.boom.wijzig(b.jan, [](ClsPersoonRecord &r) { r.vlaggen |= 1u << 12; });
    controleer(b, {{QStringLiteral("_METAPRIVATE(\"priv\",\"2\")[:_PRIV:]/_PRIVFILT"), QStringLiteral("1/1")}});
    // The reason is the filter's own, though the run itself is not filtered; the mode comes back.
    const qint32 voor = nsKwendel::privacyModusPerThread.modus();
    EXPECT_EQ(b.draai(QStringLiteral("_PRIVREAS")),
              QStringLiteral("Uitsluiten van publicatie: optie 'uitsluiten van publicatie' is aangevinkt"));
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), voor);
    // "filter" lets a published or a masked person pass.
    Pr::PublishNothing = false, Pr::PublishName = true;
    EXPECT_EQ(b.draai(QStringLiteral("_METAPRIVATE(\"filter\",\"\")_NAME")), QStringLiteral("Jaap"));
}

// The pending matches add up to 5, from 2 record and 3 smart matches. _MHSMRT gives 4, pending
// plus confirmed, and _MHRCRD 2. _MHALL prints aantal, also 4, where a sum over both kinds would
// have been 6.
TEST(SjabloonPersoonsrapport, OnlineMatch) {
    Boom b;
    ClsDatabase &db = b.boom.db;
    ClsMyHeritageMatchRecord m;
    m.persoonId = b.jan;
    m.provider = 1;
    m.aantal = 4;
    m.recordMatches.inAfwachting = 2;
    m.smartMatches.inAfwachting = 3;
    m.smartMatches.bevestigd = 1;
    m.matchConfidence = 60;
    m.laatsteDatum = datum(2, 3, 2024);
    ASSERT_TRUE(db.voegMyHeritageMatchToe(m, true));
    // Added in the order 3, 5, 4 to show that the text groups them: fields with nieuwOfAanvulling
    // 0 come under "Nieuw", the one with 1 under "Aanvulling". So 3 and 4 are joined by a comma
    // and 5 follows separately.
    for (const auto &[soort, veld, nieuw] : {std::tuple{1, 3, 0}, std::tuple{2, 5, 1}, std::tuple{2, 4, 0}}) {
        ClsMyHeritageValueAddRecord v;
        v.persoonId = b.jan;
        v.provider = 1;
        v.matchsoort = soort;
        v.veldsoort = veld;
        v.nieuwOfAanvulling = nieuw;
        ASSERT_TRUE(db.voegMyHeritageValueAddToe(v, true));
    }
    ASSERT_TRUE(db.bewaar());
    // The labels come from the database class, so the expected text follows its wording and only
    // the grouping and punctuation are fixed here.
    const QString l3 = ClsDatabase::valueAddSoortAlsTekst(3), l4 = ClsDatabase::valueAddSoortAlsTekst(4),
                  l5 = ClsDatabase::valueAddSoortAlsTekst(5);
    // A static hook that turns a match record into an address. It is shared by all parsers, so it
    // has to be cleared afterwards; without it _MHRSLT writes nothing.
    ClsSjabloonParser::matchesAdres = [](ClsDatabase &, const ClsMyHeritageMatchRecord &r) {
        return QStringLiteral("https://matches.example/") + QString::number(r.persoonId);
    };
    controleer(b, {
                      {QStringLiteral("_MHALLP/_MHALL/_MHSMRT/_MHRCRD/_MHMINC/[:_MHSRCH:]"), QStringLiteral("5/4/4/2/60/")},
                      {QStringLiteral("_MHVLADTEXT"),
                       QStringLiteral("Nieuw: ") + l3 + QStringLiteral(", ") + l4 + QStringLiteral(".Aanvulling: ") + l5 +
                           QStringLiteral(".")},
                      {QStringLiteral("_MHCALLDATE(\"DD-MM-YYYY\")"), QStringLiteral("02-03-2024")},
                      {QStringLiteral("_MHRSLT"), QStringLiteral("https://matches.example/12")},
                  });
    ClsSjabloonParser::matchesAdres = nullptr;
    EXPECT_EQ(b.draai(QStringLiteral("[_MHRSLT]")), QStringLiteral("[]"));
    // Bit 26 takes precedence: the error text replaces the whole list, although the value records
    // are still there.
    b.boom.wijzig(b.jan, [](ClsPersoonRecord &r) { r.vlaggen |= 1u << 26; });
    EXPECT_EQ(b.draai(QStringLiteral("_MHVLADTEXT")),
              QStringLiteral("Door een fout kon er geen overeenkomst gevonden worden."));
    // Bit 25 without a match record writes nothing; nor do the dates.
    b.boom.wijzig(b.levend, [](ClsPersoonRecord &r) { r.vlaggen |= 1u << 25; });
    controleer(b, {{QStringLiteral("[_MHSRCH][_MHCALLDATE][_MHVLADTEXT]"), QStringLiteral("[][][]")}}, b.levend);
    // The replaced connection test makes the answer independent of a real network. The empty
    // function at the end removes it again for later tests.
    ClsWWWWrapper::zetVerbindingstest([] { return true; });
    controleer(b, {{QStringLiteral("_WWWCNCT"), QStringLiteral("1")}});
    ClsWWWWrapper::zetVerbindingstest({});
}

// A note can refer to an image in the media folder. During the run the file is copied to the
// output folder, without its subfolder, and the reference is rewritten to match.
TEST(SjabloonPersoonsrapport, MateriaalGaatNaarDeUitvoermap) {
    Voorkeuren v;
    Rt::PublishSecretText = false;
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("materiaal/foto/a.jpg"), QStringLiteral("beeld"));
    const Materiaalmap materiaal(map.pad("materiaal"));
    Boom b;
    b.boom.wijzig(b.jan, [&](ClsPersoonRecord &r) {
        // The loose path after the tag has backslashes as well, to prove that only the reference
        // with the placeholder is changed and ordinary text is left alone.
        r.notitie = ClsTestStamboom::tekst(b.boom.db.notities,
                                           QStringLiteral("<NT><img src=\"$MATERIAAL\\foto\\a.jpg\"></NT> C:\\pad"));
    });
    ClsRapportOpdracht verzoek;
    // Neither "uit" nor "diep" exists yet, so the run has to create the whole path before it can
    // copy the image.
    verzoek.uitvoermap = map.pad("uit/diep/");
    nsSjabloonProef::schrijf(map.pad("t.ksj"), QStringLiteral("_NOTE"));
    const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(map.pad("t.ksj"), b.boom, b.jan, nullptr, &verzoek);
    // The reference names the flat copy; the user's own backslashes stay.
    EXPECT_EQ(u.uitvoer, QStringLiteral("<NT><img src=\"a.jpg\"></NT> C:\\pad"));
    EXPECT_TRUE(QFile::exists(map.pad("uit/diep/a.jpg")));
    // Without any output folder the configured one is made and used, not the working folder.
    ClsRapportOpdracht zonderMap;
    const ClsSjabloonUitkomst w = nsSjabloonProef::draaiBestand(map.pad("t.ksj"), b.boom, b.jan, nullptr, &zonderMap);
    // The run writes the folder it chose back into the request, so the caller knows where the
    // files went.
    EXPECT_EQ(zonderMap.uitvoermap, nsKwendelFolder::rapportuitvoermap());
    EXPECT_TRUE(QFile::exists(nsKwendelFolder::rapportuitvoermap() + QStringLiteral("a.jpg")));
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + QStringLiteral("/a.jpg")));
    // This folder lies outside the temporary one and is not cleaned up by itself. A copy left
    // behind would make the exists check succeed in a later run even if nothing was copied.
    QFile::remove(nsKwendelFolder::rapportuitvoermap() + QStringLiteral("a.jpg"));
}

namespace {
// The report about one person: names, life, facts with sources, and the note when the
// preference asks for it.
const QString kPersoonsrapport = QStringLiteral(
    "_FILEMODE(\"html\")_METAPRIVATE(\"filter\",\"\")<html><body>\n"
    "<h1>_NAMEFIRS _SURN</h1>\n"
    "<p>Geboren _BIRTDATE(\"DD-MM-YYYY\") te _BIRTPLAC, overleden _DEATDATE(\"DD-MM-YYYY\")</p>\n"
    "_FACTBEGI<p>[:_FACTSTRE:][:_FACTOCCU:] (_FACTSOUR)</p>\n"
    "_FACTEND\n"
    "_PREFNOTEPERS?_BEGI<div>_NOTE</div>_END\n"
    "</body></html>\n");

// The newlines after _FACTEND and _END do not reach the file: the note follows the last fact
// directly and is followed directly by </body>. Kade 2 has no source and keeps its empty
// parentheses. In the note the image tag stays markup, while the loose "&" becomes "&amp;" and the
// secret part is gone.
const char kGoudenRapport[] = "<html><body>\n"
                              "<h1>Jan Pieter Jansen</h1>\n"
                              "<p>Geboren 01-02-1850 te Delft, overleden 03-04-1920</p>\n"
                              "<p>Markt 1 (Adresboek)</p>\n"
                              "<p>Kade 2 ()</p>\n"
                              "<p>Smid (Gildeboek)</p>\n"
                              "<div><img src=\"a.jpg\">Open deel &amp; meer</div></body></html>\n";

// A file that cannot be opened gives an empty array, so a missing report fails the comparison with
// the expected text instead of stopping the test.
QByteArray leesBestand(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Goes the whole way from saved tree to file on disk: the run returns the text and the file mode,
// and schrijfTekstbestand makes the file from them. After that the same template is refused for a
// withheld person.
TEST(SjabloonPersoonsrapport, EenPersoonVanBeginTotEind) {
    Voorkeuren v;
    Rt::PublishSecretText = false, Pr::Active = false;
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("materiaal/foto/a.jpg"), QStringLiteral("beeld"));
    const Materiaalmap materiaal(map.pad("materiaal"));
    Boom b;
    b.boom.wijzig(b.jan, [&](ClsPersoonRecord &r) {
        r.notitie = ClsTestStamboom::tekst(
            b.boom.db.notities, QStringLiteral("<NT><img src=\"$MATERIAAL\\foto\\a.jpg\"></NT>Open[*secret*] deel & meer"));
    });
    ASSERT_TRUE(b.boom.db.bewaar());
    nsSjabloonProef::schrijf(map.pad("rapport.ksj"), kPersoonsrapport);
    const QString uitmap = map.pad("uit/");
    // Both passes use the same template and differ only in the preference behind _PREFNOTEPERS, so
    // the block with the note is the only difference allowed between the two files.
    for (const bool notitie : {true, false}) {
        Rt::PublishNotePerson = notitie;
        ClsRapportOpdracht verzoek;
        verzoek.uitvoermap = uitmap;
        const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(map.pad("rapport.ksj"), b.boom, b.jan, nullptr, &verzoek);
        // An ASSERT that prints the output, because comparing the file makes no sense if the run
        // did not finish.
        ASSERT_EQ(u.status, eRapportStatus::Klaar) << u.uitvoer.toStdString();
        EXPECT_EQ(u.bestand.soort, QStringLiteral("html"));
        const QString pad = uitmap + QStringLiteral("jan.html");
        // Clears away the report of the previous pass, so the comparison cannot succeed or fail on
        // an old file.
        QFile::remove(pad);
        ClsOpnameRapportThread thread;
        nsSjabloonRapport::schrijfTekstbestand(&thread, verzoek, pad, u.uitvoer, u.bestand.modus);
        // For the pass without the note only the div is cut from the expected text. The newline
        // stays out there too, as the template swallows it with _END.
        QByteArray verwacht(kGoudenRapport);
        if (!notitie)
            verwacht.replace("<div><img src=\"a.jpg\">Open deel &amp; meer</div>", "");
        EXPECT_EQ(leesBestand(pad).toStdString(), verwacht.toStdString());
        EXPECT_FALSE(leesBestand(pad).contains("secret"));
    }
    // Compares the content, so an empty file with the right name would not pass.
    EXPECT_EQ(leesBestand(uitmap + QStringLiteral("a.jpg")), QByteArray("beeld"));

    // The same report for a person the filter withholds, with nothing published of such persons.
    Pr::Active = true, Pr::PublishNothing = true, Pr::PublishName = false, Pr::PublishText = false;
    // Jan is now excluded by his own option, and with both name and replacement text off nothing
    // about him may be shown. The "filter" check on the first template line then stops the run.
    b.boom.wijzig(b.jan, [](ClsPersoonRecord &r) { r.vlaggen |= 1u << 12; });
    // A new request, since a refusal sets afgebroken in it and that flag would also affect
    // whatever used the request afterwards.
    ClsRapportOpdracht verzoek;
    ClsOpnameRapportThread thread;
    const ClsTijdelijkePrivacyModus filter(0);
    // The refusal shows in several places that have to agree: the status, the abort flag, the
    // first log line and an output without the surname.
    const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(map.pad("rapport.ksj"), b.boom, b.jan, &thread, &verzoek);
    EXPECT_EQ(u.status, eRapportStatus::Geweigerd);
    EXPECT_TRUE(verzoek.afgebroken.load());
    EXPECT_EQ(u.logregels.first(), QStringLiteral("Fout - rapport.ksj [1]: Huidige persoon niet geldig ivm privacy"));
    EXPECT_FALSE(u.uitvoer.contains(QStringLiteral("Jansen")));
    const QString pad = uitmap + QStringLiteral("geweigerd.html");
    // Called on purpose with the aborted request: the writer has to respect the flag and leave no
    // file behind, not even an empty one.
    nsSjabloonRapport::schrijfTekstbestand(&thread, verzoek, pad, u.uitvoer, u.bestand.modus);
    EXPECT_FALSE(QFile::exists(pad));
}
