// The sentences of the standard reports where a relation, a fact or a chart's reference is more than
// its fields: an end without a date, the word before a date, a fact's note after its value, and
// where a reference in a looped pedigree points.
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "reports/Standaardsjablonen.h"
#include "settings/nsVoorkeurenRapport.h"
#include "storage/ClsFeitRecord.h"
#include "storage/ClsRelatieRecord.h"
#include "support/ClsSjabloonProef.h"
#include "support/Koppelingrecord.h"
#include "support/TijdelijkeMap.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
namespace Rt = nsInstellingen::PreferencesReportText;

quint32 persoon(ClsTestStamboom &boom, const char *voornaam, const char *achternaam, quint8 geslacht, int jaar) {
    return boom.persoon({QString::fromUtf8(voornaam), QString::fromUtf8(achternaam)}, [&](ClsPersoonRecord &r) {
        r.geslacht = geslacht;
        r.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 3, jaar);
        r.overlijdensDatum = ClsDatum::vanDagMaandJaar(1, 9, jaar + 60);
        r.zetVlag(ePersoonVlag::Overleden, true);
    });
}

void kind(ClsTestStamboom &boom, quint32 vader, quint32 moeder, quint32 k, quint32 relatie) {
    for (quint32 ouder : {vader, moeder})
        boom.koppeling(nsKoppelingrecord::link(ouder, k, 3, 0, relatie));
}

// Jan Boek married Maria Vos in 1647 (the year alone) and left her, no date known; he married Grietje
// Smit on 5 May 1660, divorced on 1 February 1670, and lived at Molenweg 7, Zeist, from 1650, with a
// note. Jan and Maria had Piet and Klaas; Piet married Anna Wit before 1675, Klaas married Trijn Kok
// on 5 May 1675 and left her, no date known.
struct Boekregels {
    Boekregels() {
        jan = persoon(boom, "Jan", "Boek", 1, 1620);
        maria = persoon(boom, "Maria", "Vos", 0, 1625);
        const quint32 grietje = persoon(boom, "Grietje", "Smit", 0, 1635);
        piet = persoon(boom, "Piet", "Boek", 1, 1650);
        klaas = persoon(boom, "Klaas", "Boek", 1, 1652);
        const quint32 trijn = persoon(boom, "Trijn", "Kok", 0, 1654);
        const quint32 eerste = boom.relatie(jan, maria, [](ClsRelatieRecord &r) {
            r.relatieDatum = ClsDatum::leesTekst(u"1647", false);
            r.zetScheidingstype(1);
        });
        boom.relatie(jan, grietje, [](ClsRelatieRecord &r) {
            r.relatieDatum = ClsDatum::vanDagMaandJaar(5, 5, 1660);
            r.scheidingDatum = ClsDatum::vanDagMaandJaar(1, 2, 1670);
        });
        const quint32 anna = persoon(boom, "Anna", "Wit", 0, 1655);
        boom.relatie(piet, anna, [](ClsRelatieRecord &r) {
            r.relatieDatum = ClsDatum::vanDagMaandJaar(ClsDatum::GeenDag, ClsDatum::GeenMaand, 1675);
            r.relatieDatum.zetKwalificatie(eDatumKwalificatie::Voor);
        });
        kind(boom, jan, maria, piet, eerste);
        kind(boom, jan, maria, klaas, eerste);
        boom.relatie(klaas, trijn, [](ClsRelatieRecord &r) {
            r.relatieDatum = ClsDatum::vanDagMaandJaar(5, 5, 1675);
            r.zetScheidingstype(1);
        });
        boom.feit(jan, nsFeitsoort::Adres, [&](ClsFeitRecord &f) {
            f.waarde = ClsTestStamboom::tekst(boom.db.straten, QStringLiteral("Molenweg 7"));
            f.plaats = ClsTestStamboom::tekst(boom.db.plaatsen, QStringLiteral("Zeist"));
            f.notitie = ClsTestStamboom::tekst(boom.db.notities, QStringLiteral("Woonde bij haar tante"));
            f.begindatum = ClsDatum::leesTekst(u"1650", false).waarde();
        });
        EXPECT_TRUE(boom.db.bewaar());
    }
    ClsTestStamboom boom;
    quint32 jan = 0, maria = 0, piet = 0, klaas = 0;
};

// Abel Lus is his own grandfather twice: his father Bram's father and his mother Clara's father.
struct Lus {
    Lus() {
        abel = persoon(boom, "Abel", "Lus", 1, 1900);
        const quint32 bram = persoon(boom, "Bram", "Lus", 1, 1870), clara = persoon(boom, "Clara", "Lus", 0, 1872);
        const quint32 dora = persoon(boom, "Dora", "Lus", 0, 1850), eva = persoon(boom, "Eva", "Lus", 0, 1852);
        kind(boom, bram, clara, abel, boom.relatie(bram, clara));
        kind(boom, abel, dora, bram, boom.relatie(abel, dora));
        kind(boom, abel, eva, clara, boom.relatie(abel, eva));
        EXPECT_TRUE(boom.db.bewaar());
    }
    ClsTestStamboom boom;
    quint32 abel = 0;
};

// The report's page for the person, as the run window writes it.
QString pagina(const Sjablonen &s, ClsTestStamboom &boom, const QString &rapport, quint32 start) {
    TijdelijkeMap uit;
    ClsOpnameRapportThread thread;
    ClsRapportOpdracht verzoek;
    verzoek.uitvoermap = uit.pad("");
    verzoek.uitvoernaam = QStringLiteral("KwendelTmp");
    verzoek.personen.push_back(boom.db.geefPersoon(start));
    const ClsTijdelijkePrivacyModus filter(0);
    const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(s.rapport(rapport), boom, start, &thread, &verzoek);
    EXPECT_EQ(u.status, eRapportStatus::Klaar) << thread.logregels.join(u'\n').toStdString();
    QFile f(uit.pad("kwendeltmp.html"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct MaandInWoorden {
    explicit MaandInWoorden(bool aan) : oud(Rt::NameOfMonth) { Rt::NameOfMonth = aan; }
    ~MaandInWoorden() { Rt::NameOfMonth = oud; }
    bool oud;
};
} // namespace

// Every form that writes a relation says an end without a date ("gescheiden"), puts "in" before a
// year alone and "op" before a day, and writes a fact's note after its value; dates in words keep
// their own word, once.
TEST(Rapportregels, RelatiesEnFeitenInElkeVorm) {
    const Sjablonen sjablonen;
    Boekregels b;
    const struct {
        const char *rapport;
        quint32 Boekregels::*start;
        bool woorden;
        std::vector<const char *> staat, nooit;
    } gevallen[] = {
        {"Parenteel", &Boekregels::jan, false,
         {"Gehuwd met Maria Vos (1625-1685) in 1647, gescheiden.",
          "Gehuwd met Grietje Smit (1635-1695) op 05-05-1660, gescheiden 01-02-1670.",
          "Gehuwd met Anna Wit (1655-1715) <1675.", "Adres: Molenweg 7 Zeist vanaf 1650, Woonde bij haar tante"},
         {"op 1647", "in <1675", "op <1675"}},
        {"Grafische rapporten/Parenteel (Grafisch)", &Boekregels::jan, false,
         {"Gehuwd met Maria Vos (1625-1685) in 1647, gescheiden.", "Adres: Molenweg 7 Zeist vanaf 1650, Woonde bij haar tante"},
         {"op 1647"}},
        {"ZAV-rapporten/Parenteel (ZAV)", &Boekregels::jan, false,
         {"x 1647 met Maria Vos (1625-1685), gescheiden.", "x 05-05-1660 met Grietje Smit",
          "Adres: Molenweg 7 Zeist vanaf 1650, Woonde bij haar tante"},
         {}},
        {"Persoonskaart", &Boekregels::jan, false,
         {"Gehuwd met Maria Vos (1625-1685) in 1647, gescheiden.", "Adres: Molenweg 7 Zeist vanaf 1650, Woonde bij haar tante"},
         {"op 1647"}},
        {"ZAV-rapporten/Gezinsblad (ZAV)", &Boekregels::jan, false,
         {"x 1647, gescheiden.", "x 05-05-1675 met Trijn Kok (1654-1714), gescheiden."}, {}},
        // Klaas has no paragraph of his own in his brother's pedigree: his father's lists him with
        // his marriage.
        {"Kwartierstaat", &Boekregels::piet, false,
         {"gehuwd op 05-05-1675 met Trijn Kok (1654-1714), gescheiden", "Gehuwd met Maria Vos (1625-1685) in 1647, gescheiden."},
         {}},
        {"Parenteel", &Boekregels::jan, true,
         {"Gehuwd met Maria Vos (1625-1685) in 1647", "op 5 mei 1660", "Adres: Molenweg 7 Zeist in 1650, Woonde"},
         {"in in", "op op", "op 1647", "vanaf in"}},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(std::string(g.rapport) + (g.woorden ? " (in woorden)" : ""));
        const MaandInWoorden stijl(g.woorden);
        const QString html = pagina(sjablonen, b.boom, QString::fromUtf8(g.rapport), b.*g.start);
        ASSERT_FALSE(html.isEmpty());
        // Line ends and the markup between the parts of a sentence are not the sentence.
        const QString tekst = QString(html)
                                  .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                                  .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                                  .simplified();
        for (const char *deel : g.staat)
            EXPECT_TRUE(tekst.contains(QString::fromUtf8(deel))) << deel << "\n" << tekst.toStdString();
        for (const char *deel : g.nooit)
            EXPECT_FALSE(tekst.contains(QString::fromUtf8(deel))) << deel << "\n" << tekst.toStdString();
    }
}

// Abel's full box is the first of his pedigree, drawn between his father's half and his mother's:
// the reference from his father's side stands above it on screen ("zie onder") and beside or below
// it on paper ("zie boven"), the one from his mother's side below it on both.
TEST(Rapportregels, EenVerwijzingInEenLusWijstNaarHetVak) {
    const Sjablonen sjablonen;
    Lus l;
    const QString html = pagina(sjablonen, l.boom, QStringLiteral("Grafische rapporten/Kwartierstaat (Grafisch)"), l.abel);
    const QString kaart = html.section(QStringLiteral("<h2"), 0, 0);
    EXPECT_EQ(kaart.count(QStringLiteral(
                  "Abel Lus, zie <span class=\"opscherm\">onder</span><span class=\"oppapier\">boven</span>")),
              1);
    EXPECT_EQ(kaart.count(QStringLiteral("Abel Lus, zie boven</span>")), 1);
    EXPECT_EQ(kaart.count(QStringLiteral("zie onder</span>")), 0);
}
