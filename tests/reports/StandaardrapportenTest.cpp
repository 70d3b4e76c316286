// The standard text reports over a tree of six generations: the persons each report lists against
// the sets computed here from the tree's links, kwartier and parenteel numbers, the privacy filter
// and well-formed output.
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/nsKwendelFolder.h"
#include "reports/nsRapportcatalogus.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "storage/ClsFeitRecord.h"
#include "storage/ClsMateriaalRecord.h"
#include "settings/nsVoorkeurenRapport.h"
#include "storage/ClsRelatieRecord.h"
#include "support/ClsSjabloonProef.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <iostream>
#include <set>

namespace {
namespace Pr = nsInstellingen::PreferencesPrivacy;
namespace Rt = nsInstellingen::PreferencesReportText;

ClsDatum datum(int d, int m, int j) {
    return ClsDatum::vanDagMaandJaar(d, m, j);
}

ClsKoppelingRecord koppeling(quint32 persoon, quint32 ander, qint16 rol, qint32 soort, quint32 relatie = 0) {
    ClsKoppelingRecord k;
    k.persoon = persoon, k.anderePersoon = ander, k.KoppelingRol = rol, k.Koppelingsoort = soort;
    k.relatieId = relatie;
    return k;
}

// The shipped template folder, copied into the program folder where the run looks for it.
struct Sjablonen {
    Sjablonen() {
        doel = nsKwendelFolder::programmamap() + QStringLiteral("Kwendel-sjablonen/");
        QDir(doel).removeRecursively();
        const QString bron = QStringLiteral(KWENDEL_DATAMAP "Kwendel-sjablonen/");
        QDirIterator it(bron, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pad = it.next();
            const QString naar = doel + pad.mid(bron.size());
            QDir().mkpath(QFileInfo(naar).path());
            QFile::copy(pad, naar);
        }
    }
    ~Sjablonen() { QDir(doel).removeRecursively(); }
    QString rapport(const QString &naam) const { return doel + QStringLiteral("Kwendel-rapporten/") + naam + ".ksj"; }
    QString doel;
};

QByteArray Bestand(const QString &pad);

// Privacy on: a person born less than a hundred years ago is shown as "Niet publiceren".
struct Privacy {
    Privacy()
        : actief(Pr::Active), niets(Pr::PublishNothing), naam(Pr::PublishName), tekst(Pr::PublishText),
          publiceer(Pr::TextToPublish), jaren(Pr::YearsAfterBirth), generatie(Rt::DescendentsGeneration),
          tak(Rt::DescendentsBranch) {
        Pr::Active = true, Pr::PublishNothing = false, Pr::PublishName = false, Pr::PublishText = true;
        Pr::TextToPublish = QString(), Pr::YearsAfterBirth = 100;
        Rt::DescendentsGeneration = Rt::DescendentsBranch = false;
    }
    ~Privacy() {
        Pr::Active = actief, Pr::PublishNothing = niets, Pr::PublishName = naam, Pr::PublishText = tekst;
        Pr::TextToPublish = publiceer, Pr::YearsAfterBirth = jaren;
        Rt::DescendentsGeneration = generatie, Rt::DescendentsBranch = tak;
    }
    bool actief, niets, naam, tekst;
    QString publiceer;
    qint32 jaren;
    bool generatie, tak;
};

// Six generations. Adriaan Jansen x Bertha de Vries: Cornelis and Dirkje. Cornelis married Emma
// Bakker (Hendrik) and then the widow Fenna Smit (Ida), whose son Jan Smit is his stepchild;
// Dirkje and Gerrit Mulder adopted Klaas. Hendrik x Lena Dekker: Marten and Nel (married to Wim Wit,
// childless); Ida x Otto Peters: Roos. The half-cousins Marten and Roos have Quirine (Cornelis is
// her ancestor twice), whose son Sander (born 2010) is living. Gerrit witnessed Quirine's birth;
// Hendrik has an occupation, Cornelis a note, Adriaan's birth a source.
struct Boom {
    struct Kind {
        quint32 ouder, kind;
        qint32 soort;
    };
    Boom() : oudeMateriaalmap(nsEigenschappen::materiaalmap) {
        nsEigenschappen::materiaalmap = materiaal.pad("");
        const auto persoon = [&](const char *voornaam, const char *achternaam, quint8 geslacht, int jaar,
                                 int overleden = 0) {
            const quint32 id = boom.persoon({QString::fromUtf8(voornaam), QString::fromUtf8(achternaam)},
                                            [&](ClsPersoonRecord &r) {
                                                r.geslacht = geslacht;
                                                r.geboorteDatum = datum(1, 3, jaar);
                                                if (overleden)
                                                    r.overlijdensDatum = datum(1, 9, overleden);
                                                r.zetVlag(ePersoonVlag::Overleden, overleden != 0);
                                            });
            achternamen[id] = QString::fromUtf8(achternaam);
            geslachten[id] = geslacht;
            return id;
        };
        adriaan = persoon("Adriaan", "Jansen", 1, 1800, 1870);
        bertha = persoon("Bertha", "de Vries", 0, 1802, 1880);
        cornelis = persoon("Cornelis", "Jansen", 1, 1825, 1890);
        dirkje = persoon("Dirkje", "Jansen", 0, 1828, 1900);
        emma = persoon("Emma", "Bakker", 0, 1826, 1855);
        fenna = persoon("Fenna", "Smit", 0, 1827, 1899);
        gerrit = persoon("Gerrit", "Mulder", 1, 1826, 1896);
        hendrik = persoon("Hendrik", "Jansen", 1, 1850, 1920);
        jan = persoon("Jan", "Smit", 1, 1852, 1930);
        ida = persoon("Ida", "Jansen", 0, 1858, 1940);
        klaas = persoon("Klaas", "Visser", 1, 1860, 1935);
        lena = persoon("Lena", "Dekker", 0, 1852, 1931);
        otto = persoon("Otto", "Peters", 1, 1855, 1925);
        marten = persoon("Marten", "Jansen", 1, 1880, 1950);
        nel = persoon("Nel", "Jansen", 0, 1882, 1960);
        wim = persoon("Wim", "Wit", 1, 1880, 1955);
        roos = persoon("Roos", "Peters", 0, 1883, 1970);
        quirine = persoon("Quirine", "Jansen", 0, 1905, 1990);
        sander = persoon("Sander", "Jansen", 1, 2010);

        const auto relatie = [&](quint32 man, quint32 vrouw, int jaar) {
            return boom.relatie(man, vrouw, [&](ClsRelatieRecord &r) { r.relatieDatum = datum(5, 5, jaar); });
        };
        const auto kind = [&](quint32 vader, quint32 moeder, quint32 k, quint32 rel, qint32 soort = 0) {
            for (quint32 ouder : {vader, moeder})
                if (ouder) {
                    boom.koppeling(koppeling(ouder, k, 3, soort, rel));
                    kinderen.push_back({ouder, k, soort});
                }
        };
        const quint32 ab = relatie(adriaan, bertha, 1824);
        kind(adriaan, bertha, cornelis, ab);
        kind(adriaan, bertha, dirkje, ab);
        const quint32 ce = relatie(cornelis, emma, 1849);
        kind(cornelis, emma, hendrik, ce);
        const quint32 cf = relatie(cornelis, fenna, 1856);
        kind(0, fenna, jan, 0);
        kind(cornelis, 0, jan, cf, 3);
        kind(cornelis, fenna, ida, cf);
        const quint32 dg = relatie(gerrit, dirkje, 1850);
        kind(gerrit, dirkje, klaas, dg, 1);
        const quint32 hl = relatie(hendrik, lena, 1878);
        kind(hendrik, lena, marten, hl);
        kind(hendrik, lena, nel, hl);
        relatie(wim, nel, 1905);
        const quint32 io = relatie(otto, ida, 1882);
        kind(otto, ida, roos, io);
        const quint32 mr = relatie(marten, roos, 1904);
        kind(marten, roos, quirine, mr);
        kind(0, quirine, sander, 0);

        boom.koppeling(koppeling(quirine, gerrit, 9, 0));
        boom.feit(hendrik, nsFeitsoort::Beroep, [&](ClsFeitRecord &f) {
            f.beroep = ClsTestStamboom::tekst(boom.db.beroepen, QStringLiteral("Molenaar"));
        });
        boom.wijzig(cornelis, [&](ClsPersoonRecord &r) {
            r.notitie = ClsTestStamboom::tekst(boom.db.notities, QStringLiteral("Schipper op de Zuiderzee"));
            r.geboortePlaats = ClsTestStamboom::tekst(boom.db.plaatsen, QStringLiteral("Harderwijk"));
        });
        boom.geboorte(adriaan, [&](ClsGeboorteRecord &g) {
            g.geboorteBron = ClsTestStamboom::tekst(boom.db.bronnen, QStringLiteral("Doopboek Elburg"));
        });
        boom.wijzig(sander, [&](ClsPersoonRecord &r) {
            r.geboortePlaats = ClsTestStamboom::tekst(boom.db.plaatsen, QStringLiteral("Zwolle"));
        });
        // Cornelis's portrait in the tree's media folder.
        nsSjabloonProef::schrijf(materiaal.pad("portret.jpg"), QStringLiteral("beeld"));
        ClsMateriaalRecord m;
        m.id = m.pad = ClsTestStamboom::tekst(boom.db.materiaalteksten, QStringLiteral("portret.jpg"));
        m.soort = 2;
        m.publiceren = true;
        ClsMateriaalJoinRecord k;
        k.volgorde = 1;
        k.publiceren = true;
        k.beschrijvingTekstId = qint32(ClsTestStamboom::tekst(boom.db.materiaalteksten, QStringLiteral("Portret")));
        k.gebeurteniscode = 81;
        k.gebeurtenisId = qint32(cornelis);
        EXPECT_TRUE(boom.db.voegMateriaalToe(cornelis, 1, m, k, false));
        EXPECT_TRUE(boom.db.bewaar());
    }
    ~Boom() { nsEigenschappen::materiaalmap = oudeMateriaalmap; }

    // Biological parents of a person; children of every link kind.
    std::vector<quint32> ouders(quint32 p) const {
        std::vector<quint32> r;
        for (const Kind &k : kinderen)
            if (k.kind == p && k.soort == 0)
                r.push_back(k.ouder);
        return r;
    }
    std::vector<quint32> kinderenVan(quint32 p) const {
        std::vector<quint32> r;
        for (const Kind &k : kinderen)
            if (k.ouder == p)
                r.push_back(k.kind);
        return r;
    }
    // The start and every relative reached through `stap` by persons that pass `volg`.
    std::set<quint32> bereik(quint32 start, const std::function<std::vector<quint32>(quint32)> &stap,
                             const std::function<bool(quint32)> &volg) const {
        std::set<quint32> gezien{start};
        std::vector<quint32> rij{start};
        while (!rij.empty()) {
            const quint32 p = rij.back();
            rij.pop_back();
            for (quint32 q : stap(p))
                if (volg(q) && gezien.insert(q).second)
                    rij.push_back(q);
        }
        return gezien;
    }
    std::set<quint32> voorouders(quint32 p, const std::function<bool(quint32)> &volg) const {
        return bereik(p, [this](quint32 x) { return ouders(x); }, volg);
    }
    std::set<quint32> nakomelingen(quint32 p, const std::function<bool(quint32)> &volg) const {
        return bereik(p, [this](quint32 x) { return kinderenVan(x); }, volg);
    }

    TijdelijkeMap materiaal;
    const QString oudeMateriaalmap;
    ClsTestStamboom boom;
    std::vector<Kind> kinderen;
    std::map<quint32, QString> achternamen;
    std::map<quint32, quint8> geslachten;
    quint32 adriaan, bertha, cornelis, dirkje, emma, fenna, gerrit, hendrik, jan, ida, klaas, lena, otto, marten, nel,
        wim, roos, quirine, sander;
};

QByteArray Bestand(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Rapport {
    ClsSjabloonUitkomst uitkomst;
    QStringList meldingen;
    qint32 dialogen = 0;
};

// Runs the report as the run window does, into "kwendeltmp.html" of a fresh output folder; the
// page is the outcome's output.
ClsSjabloonUitkomst draaiNaarPagina(const Sjablonen &s, const QString &naam, Boom &b, quint32 persoon,
                                    ClsOpnameRapportThread &thread, ClsRapportOpdracht &verzoek) {
    TijdelijkeMap uit;
    verzoek.uitvoermap = uit.pad("");
    verzoek.uitvoernaam = QStringLiteral("KwendelTmp");
    ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(s.rapport(naam), b.boom, persoon, &thread, &verzoek);
    u.uitvoer = QString::fromUtf8(Bestand(uit.pad("kwendeltmp.html")));
    return u;
}

Rapport draai(const Sjablonen &s, Boom &b, const QString &naam, quint32 persoon) {
    ClsOpnameRapportThread thread;
    ClsRapportOpdracht verzoek;
    {
        const ClsTijdelijkePrivacyModus filter(0);
        ClsPersoon p = b.boom.db.geefPersoon(persoon);
        b.boom.db.magPubliceren(p, true);
        verzoek.personen.push_back(p);
    }
    const ClsTijdelijkePrivacyModus filter(0);
    Rapport r;
    r.uitkomst = draaiNaarPagina(s, naam, b, persoon, thread, verzoek);
    // The page goes to its file: whatever reaches the log is a message.
    for (const QString &regel : thread.logregels)
        if (!regel.trimmed().isEmpty())
            r.meldingen << regel;
    r.dialogen = thread.getoondeDialogen;
    return r;
}

// The persons that have a paragraph of their own, in the order of the report.
std::vector<quint32> personen(const QString &html) {
    std::vector<quint32> r;
    static const QRegularExpression alinea(QStringLiteral("<div class=\"persoon\" id=\"p(\\d+)\">"));
    for (auto it = alinea.globalMatch(html); it.hasNext();)
        r.push_back(it.next().captured(1).toUInt());
    return r;
}

// Person id to the number written in front of its paragraph.
std::map<quint32, QString> nummers(const QString &html) {
    std::map<quint32, QString> r;
    static const QRegularExpression alinea(
        QStringLiteral("<div class=\"persoon\" id=\"p(\\d+)\">\\s*<span class=\"nr\">([0-9.]+)</span>"));
    for (auto it = alinea.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        r[m.captured(1).toUInt()] = m.captured(2);
    }
    return r;
}

// Well-formed once the doctype is taken off: every element closed, every entity known.
QString xmlFout(QString html) {
    html.remove(QRegularExpression(QStringLiteral("^\\s*<!DOCTYPE html>")));
    QXmlStreamReader lezer(html);
    while (!lezer.atEnd())
        lezer.readNext();
    return lezer.hasError() ? QStringLiteral("%1 op regel %2").arg(lezer.errorString()).arg(lezer.lineNumber())
                            : QString();
}

class Standaardrapporten : public ::testing::Test {
protected:
    Privacy privacy;
    Sjablonen sjablonen;
    Boom b;
};
} // namespace

struct Verwacht {
    const char *rapport;
    quint32 Boom::*start;
    std::function<std::set<quint32>(const Boom &)> personen;
};

std::set<quint32> alinea(const QString &html) {
    const std::vector<quint32> lijst = personen(html);
    return {lijst.begin(), lijst.end()};
}

// Each report lists exactly the persons its kind selects, computed from the links alone; the
// surname lines cannot see the name of a person the filter withholds.
TEST_F(Standaardrapporten, ElkRapportToontZijnPersonen) {
    const auto man = [&](quint32 p) { return b.geslachten.at(p) == 1; };
    const auto vrouw = [&](quint32 p) { return b.geslachten.at(p) == 0; };
    const auto jansen = [&](quint32 p) { return p != b.sander && b.achternamen.at(p) == u"Jansen"; };
    const auto ouder = [](const Boom &x, const std::function<bool(quint32)> &soort) {
        return [&x, soort](quint32 p) {
            std::vector<quint32> r;
            for (quint32 o : x.ouders(p))
                if (soort(o))
                    r.push_back(o);
            return r;
        };
    };
    const auto alle = [](quint32) { return true; };
    const Verwacht tabel[] = {
        {"Kwartierstaat", &Boom::quirine, [&](const Boom &x) { return x.voorouders(x.quirine, alle); }},
        {"Stamreeks", &Boom::quirine, [&](const Boom &x) { return x.bereik(x.quirine, ouder(x, man), alle); }},
        {"Afstammingsreeks", &Boom::quirine, [&](const Boom &x) { return x.bereik(x.quirine, ouder(x, man), alle); }},
        {"Matrilineaire reeks", &Boom::quirine, [&](const Boom &x) { return x.bereik(x.quirine, ouder(x, vrouw), alle); }},
        {"Naamreeks", &Boom::quirine, [&](const Boom &x) { return x.voorouders(x.quirine, jansen); }},
        {"Parenteel", &Boom::adriaan, [&](const Boom &x) { return x.nakomelingen(x.adriaan, alle); }},
        {"Genealogie", &Boom::adriaan, [&](const Boom &x) { return x.nakomelingen(x.adriaan, man); }},
        {"Nageslacht vrouwelijke lijn", &Boom::adriaan, [&](const Boom &x) { return x.nakomelingen(x.adriaan, vrouw); }},
        {"Naamgenealogie", &Boom::adriaan, [&](const Boom &x) { return x.nakomelingen(x.adriaan, jansen); }},
        {"Persoonskaart", &Boom::quirine, [&](const Boom &x) { return std::set<quint32>{x.quirine}; }},
    };
    for (const Verwacht &v : tabel) {
        SCOPED_TRACE(v.rapport);
        const Rapport r = draai(sjablonen, b, QString::fromUtf8(v.rapport), b.*v.start);
        const QString &html = r.uitkomst.uitvoer;
        EXPECT_EQ(r.uitkomst.status, eRapportStatus::Klaar);
        EXPECT_EQ(r.uitkomst.fouten, 0);
        EXPECT_EQ(r.meldingen.join(u'\n'), QString()) << "no message, no warning";
        EXPECT_EQ(alinea(html), v.personen(b));
        EXPECT_EQ(personen(html).size(), alinea(html).size()) << "every person once";
        EXPECT_EQ(xmlFout(html), QString());
        EXPECT_TRUE(html.contains(QStringLiteral("Register van personen")));
        EXPECT_TRUE(html.contains(QStringLiteral("Register van familienamen")));
        for (const char *geheim : {"Sander", "2010", "Zwolle"})
            EXPECT_FALSE(html.contains(QString::fromUtf8(geheim))) << geheim;
    }
}

TEST_F(Standaardrapporten, KwartierEnParenteelnummers) {
    const Rapport k = draai(sjablonen, b, QStringLiteral("Kwartierstaat"), b.quirine);
    const std::map<quint32, QString> kwartier = {
        {b.quirine, "1"},  {b.marten, "2"}, {b.roos, "3"},     {b.hendrik, "4"},  {b.lena, "5"},     {b.otto, "6"},
        {b.ida, "7"},      {b.cornelis, "8"}, {b.emma, "9"},   {b.fenna, "15"},   {b.adriaan, "16"}, {b.bertha, "17"}};
    EXPECT_EQ(nummers(k.uitkomst.uitvoer), kwartier);
    // Cornelis is Ida's father too (number 14): written once, referred to from her paragraph.
    const QString ida = k.uitkomst.uitvoer.section(QStringLiteral("id=\"p%1\"").arg(b.ida), 1, 1);
    EXPECT_TRUE(ida.section(QStringLiteral("</div>"), 0, 0).contains(QStringLiteral("Vader: zie nr. 8.")));
    const QString marten = k.uitkomst.uitvoer.section(QStringLiteral("id=\"p%1\"").arg(b.marten), 1, 1);
    EXPECT_FALSE(marten.section(QStringLiteral("</div>"), 0, 0).contains(QStringLiteral("zie nr.")));
    const QStringList koppen = {"Generatie I", "Generatie II", "Generatie III", "Generatie IV", "Generatie V"};
    qsizetype vanaf = 0;
    for (const QString &kop : koppen) {
        vanaf = k.uitkomst.uitvoer.indexOf(QStringLiteral("<h2>") + kop + QStringLiteral("</h2>"), vanaf);
        EXPECT_GE(vanaf, 0) << kop.toStdString();
    }

    // Quirine is reached through Roos too: her number stays the first, and Roos's line keeps its own.
    const Rapport p = draai(sjablonen, b, QStringLiteral("Parenteel"), b.adriaan);
    const std::map<quint32, QString> parenteel = {
        {b.adriaan, "1"},       {b.cornelis, "1.1"},      {b.dirkje, "1.2"},         {b.hendrik, "1.1.1"},
        {b.jan, "1.1.2"},       {b.ida, "1.1.3"},         {b.klaas, "1.2.1"},        {b.marten, "1.1.1.1"},
        {b.nel, "1.1.1.2"},     {b.roos, "1.1.3.1"},      {b.quirine, "1.1.1.1.1"}, {b.sander, "1.1.1.1.1.1"}};
    EXPECT_EQ(nummers(p.uitkomst.uitvoer), parenteel);
    const std::vector<quint32> volgorde = personen(p.uitkomst.uitvoer);
    EXPECT_EQ(volgorde.front(), b.adriaan);
    EXPECT_EQ(volgorde.back(), b.sander) << "generation by generation";
}

// The living person shows as the filter says, with nothing of its own.
TEST_F(Standaardrapporten, LevendePersoonZonderGegevens) {
    const Rapport p = draai(sjablonen, b, QStringLiteral("Parenteel"), b.adriaan);
    const QString sander = p.uitkomst.uitvoer.section(QStringLiteral("id=\"p%1\"").arg(b.sander), 1, 1);
    EXPECT_TRUE(sander.section(QStringLiteral("</div>"), 0, 0).contains(QStringLiteral("<b>Niet publiceren</b>.")));
    const Rapport kaart = draai(sjablonen, b, QStringLiteral("Persoonskaart"), b.sander);
    for (const char *geheim : {"Sander", "2010", "Zwolle"})
        EXPECT_FALSE(kaart.uitkomst.uitvoer.contains(QString::fromUtf8(geheim))) << geheim;
}

// The ancestor is asked for by number; a number without an ancestor says so.
TEST_F(Standaardrapporten, AfstammingsreeksVanEenGekozenVoorouder) {
    struct Geval {
        const char *nummer;
        std::vector<quint32 Boom::*> lijn;
    };
    const Geval gevallen[] = {
        {"7", {&Boom::ida, &Boom::roos, &Boom::quirine}},
        {"16", {&Boom::adriaan, &Boom::cornelis, &Boom::hendrik, &Boom::marten, &Boom::quirine}},
        {"99", {}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.nummer);
        ClsOpnameRapportThread thread;
        thread.bijDialoog = [&](ClsSjabloonSetDialoogitems &d) {
            d.element(0)->waarde = QString::fromUtf8(g.nummer);
            return true;
        };
        ClsRapportOpdracht verzoek;
        const ClsTijdelijkePrivacyModus filter(0);
        verzoek.personen.push_back(b.boom.db.geefPersoon(b.quirine));
        const ClsSjabloonUitkomst u =
            draaiNaarPagina(sjablonen, QStringLiteral("Afstammingsreeks"), b, b.quirine, thread, verzoek);
        std::vector<quint32> lijn;
        for (auto p : g.lijn)
            lijn.push_back(b.*p);
        EXPECT_EQ(personen(u.uitvoer), lijn) << "from the ancestor down to the person";
        EXPECT_EQ(u.uitvoer.contains(QStringLiteral("Er is geen voorouder met kwartiernummer 99")), lijn.empty());
        EXPECT_EQ(thread.getoondeDialogen, 1);
    }
}

// The number of generations asked: two keep the person and the parents.
TEST_F(Standaardrapporten, AantalGeneratiesUitDeDialoog) {
    for (const char *rapport : {"Kwartierstaat", "Parenteel"}) {
        SCOPED_TRACE(rapport);
        ClsOpnameRapportThread thread;
        thread.bijDialoog = [](ClsSjabloonSetDialoogitems &d) {
            d.element(0)->getal = 2;
            return true;
        };
        ClsRapportOpdracht verzoek;
        const ClsTijdelijkePrivacyModus filter(0);
        const quint32 start = qstrcmp(rapport, "Parenteel") == 0 ? b.adriaan : b.quirine;
        verzoek.personen.push_back(b.boom.db.geefPersoon(start));
        const ClsSjabloonUitkomst u =
            draaiNaarPagina(sjablonen, QString::fromUtf8(rapport), b, start, thread, verzoek);
        const std::set<quint32> verwacht = start == b.adriaan ? std::set<quint32>{b.adriaan, b.cornelis, b.dirkje}
                                                              : std::set<quint32>{b.quirine, b.marten, b.roos};
        EXPECT_EQ(alinea(u.uitvoer), verwacht);
    }
}

// The catalogue's text root holds the ten reports, each with its own info page; the root and the
// folder show theirs.
TEST_F(Standaardrapporten, CatalogusToontDeTienRapportenMetHunPagina) {
    namespace c = nsRapportcatalogus;
    const std::vector<c::ClsRapportknoop> catalogus = c::bouwCatalogus();
    ASSERT_FALSE(catalogus.empty());
    const c::ClsRapportknoop &wortel = catalogus.front();
    EXPECT_EQ(wortel.gewicht, c::kGewichtTekst);
    ASSERT_EQ(wortel.kinderen.size(), 1u);
    const c::ClsRapportknoop &map = wortel.kinderen.front();
    EXPECT_EQ(map.titel, QStringLiteral("Kwendel-rapporten") + c::mapAchtervoegsel);
    QStringList namen;
    for (const c::ClsRapportknoop &r : map.kinderen) {
        namen << r.titel;
        const c::ClsKeuze keuze = c::kies(c::relatiefPad({r.titel, map.titel, wortel.titel}), r.soort, r.gewicht);
        EXPECT_EQ(keuze.adres, sjablonen.doel + QStringLiteral("Kwendel-rapporten/") + r.titel + ".html");
        EXPECT_EQ(xmlFout(QString::fromUtf8(Bestand(keuze.adres))), QString()) << r.titel.toStdString();
        EXPECT_TRUE(c::kanStarten(keuze.sjabloon, false)) << keuze.sjabloon.toStdString();
    }
    EXPECT_EQ(namen, QStringList({"Afstammingsreeks", "Genealogie", "Kwartierstaat", "Matrilineaire reeks",
                                  "Naamgenealogie", "Naamreeks", "Nageslacht vrouwelijke lijn", "Parenteel",
                                  "Persoonskaart", "Stamreeks"}));
    EXPECT_EQ(c::kies(c::relatiefPad({wortel.titel}), 0, wortel.gewicht).adres,
              sjablonen.doel + QStringLiteral("Standaard rapporten.html"));
    EXPECT_EQ(c::kies(c::relatiefPad({map.titel, wortel.titel}), 0, map.gewicht).adres,
              sjablonen.doel + QStringLiteral("Kwendel-rapporten/Kwendel-rapporten.html"));
    for (const char *pagina : {"Standaard rapporten.html", "noreportinfo.html"})
        EXPECT_EQ(xmlFout(QString::fromUtf8(Bestand(sjablonen.doel + QString::fromUtf8(pagina)))), QString()) << pagina;
}

// The card holds everything of Cornelis: names, events with their place, parents, both marriages
// with their children (the stepchild marked), the note and the portrait, copied beside the page.
TEST_F(Standaardrapporten, PersoonskaartToontAllesVanDePersoon) {
    ClsOpnameRapportThread thread;
    ClsRapportOpdracht verzoek;
    TijdelijkeMap uit;
    verzoek.uitvoermap = uit.pad("");
    verzoek.uitvoernaam = QStringLiteral("KwendelTmp");
    const ClsTijdelijkePrivacyModus filter(0);
    verzoek.personen.push_back(b.boom.db.geefPersoon(b.cornelis));
    nsSjabloonProef::draaiBestand(sjablonen.rapport(QStringLiteral("Persoonskaart")), b.boom, b.cornelis, &thread, &verzoek);
    const QString kaart = QString::fromUtf8(Bestand(uit.pad("kwendeltmp.html")));
    for (const char *deel : {"<td>Voornamen</td><td>Cornelis</td>", "<td>Geslacht</td><td>man</td>",
                             "<td>Geboren</td><td>01-03-1825 te Harderwijk</td>", "<td>Overleden</td><td>01-09-1890</td>",
                             "Vader: ", "Adriaan Jansen", "Moeder: ", "Bertha de Vries", "Gehuwd met ", "Emma Bakker",
                             "Fenna Smit", "op 05-05-1856", "Jan Smit (1852-1930) (stiefkind)", "Hendrik Jansen",
                             "<h2>Notitie</h2><p>Schipper op de Zuiderzee</p>", "Portret</a>"})
        EXPECT_TRUE(kaart.contains(QString::fromUtf8(deel))) << deel;
    EXPECT_EQ(xmlFout(kaart), QString());
    EXPECT_EQ(Bestand(uit.pad("portret.jpg")), QByteArray("beeld"));
}
