// The standard text reports over a tree of six generations: the persons each report lists against
// the sets computed here from the tree's links, kwartier and parenteel numbers, the privacy filter
// and well-formed output.
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/nsKwendelFolder.h"
#include "reports/ClsThreadRapport.h"
#include "reports/nsRapportcatalogus.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "storage/ClsFeitRecord.h"
#include "storage/ClsMateriaalRecord.h"
#include "settings/nsVoorkeurenRapport.h"
#include "storage/ClsRelatieRecord.h"
#include "support/ClsSjabloonProef.h"
#include "support/EersteTeksten.h"
#include "support/Koppelingrecord.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "templates/nsSjabloonParserHelper.h"
#include "reports/Standaardsjablonen.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <iostream>
#include <set>

namespace {
namespace Pr = nsInstellingen::PreferencesPrivacy;
namespace Rt = nsInstellingen::PreferencesReportText;

ClsDatum datum(int d, int m, int j) {
    return ClsDatum::vanDagMaandJaar(d, m, j);
}

// A person born on 1 March of `jaar`, and when `overleden` is a year, died on 1 September of it.
quint32 nieuwePersoon(ClsTestStamboom &boom, const char *voornaam, const char *achternaam, quint8 geslacht, int jaar,
                      int overleden) {
    return boom.persoon({QString::fromUtf8(voornaam), QString::fromUtf8(achternaam)}, [&](ClsPersoonRecord &r) {
        r.geslacht = geslacht;
        r.geboorteDatum = datum(1, 3, jaar);
        if (overleden)
            r.overlijdensDatum = datum(1, 9, overleden);
        r.zetVlag(ePersoonVlag::Overleden, overleden != 0);
    });
}

ClsKoppelingRecord koppeling(quint32 persoon, quint32 ander, qint16 rol, qint32 soort, quint32 relatie = 0) {
    return nsKoppelingrecord::link(persoon, ander, rol, soort, relatie);
}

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
            const quint32 id = nieuwePersoon(boom, voornaam, achternaam, geslacht, jaar, overleden);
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
template <class Stamboom>
ClsSjabloonUitkomst draaiNaarPagina(const Sjablonen &s, const QString &naam, Stamboom &b, quint32 persoon,
                                    ClsOpnameRapportThread &thread, ClsRapportOpdracht &verzoek) {
    TijdelijkeMap uit;
    verzoek.uitvoermap = uit.pad("");
    verzoek.uitvoernaam = QStringLiteral("KwendelTmp");
    ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(s.rapport(naam), b.boom, persoon, &thread, &verzoek);
    u.uitvoer = QString::fromUtf8(Bestand(uit.pad("kwendeltmp.html")));
    return u;
}

// Runs the report for the person as it is handed over, with its dialogs answered by `antwoord`
// (their defaults when it is empty).
template <class Stamboom>
Rapport draaiVoor(const Sjablonen &s, Stamboom &b, const QString &naam, const ClsPersoon &persoon,
                  const std::function<bool(ClsSjabloonSetDialoogitems &)> &antwoord = {}) {
    ClsOpnameRapportThread thread;
    if (antwoord)
        thread.bijDialoog = antwoord;
    ClsRapportOpdracht verzoek;
    verzoek.personen.push_back(persoon);
    const ClsTijdelijkePrivacyModus filter(0);
    Rapport r;
    r.uitkomst = draaiNaarPagina(s, naam, b, persoon.recordId(), thread, verzoek);
    // The page goes to its file: whatever reaches the log is a message.
    for (const QString &regel : thread.logregels)
        if (!regel.trimmed().isEmpty())
            r.meldingen << regel;
    r.dialogen = thread.getoondeDialogen;
    return r;
}

// The person as the main window hands it over: unfiltered; the run applies the filter.
template <class Stamboom>
Rapport draai(const Sjablonen &s, Stamboom &b, const QString &naam, quint32 persoon,
              const std::function<bool(ClsSjabloonSetDialoogitems &)> &antwoord = {}) {
    return draaiVoor(s, b, naam, b.boom.db.geefPersoon(persoon), antwoord);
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
        QStringLiteral("<div class=\"persoon\" id=\"p(\\d+)\">\\s*<span class=\"nr( kw)?\">([0-9.IVXa-z]+)</span>"));
    for (auto it = alinea.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        r[m.captured(1).toUInt()] = m.captured(3);
    }
    return r;
}

// The persons of the chart's boxes (the part of the page above the first heading), each as often as
// it has a box.
std::multiset<quint32> vakkenInKaart(const QString &html) {
    static const QRegularExpression vak(QStringLiteral("<a class=\"vak\" href=\"#p(\\d+)\">"));
    std::multiset<quint32> r;
    for (auto it = vak.globalMatch(html.section(QStringLiteral("<h2"), 0, 0)); it.hasNext();)
        r.insert(it.next().captured(1).toUInt());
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
    // The card of one person, written into the folder as the preview would have it.
    QString persoonskaart(quint32 persoon, const TijdelijkeMap &uit) {
        ClsOpnameRapportThread thread;
        ClsRapportOpdracht verzoek;
        verzoek.uitvoermap = uit.pad("");
        verzoek.uitvoernaam = QStringLiteral("KwendelTmp");
        const ClsTijdelijkePrivacyModus filter(0);
        verzoek.personen.push_back(b.boom.db.geefPersoon(persoon));
        nsSjabloonProef::draaiBestand(sjablonen.rapport(QStringLiteral("Persoonskaart")), b.boom, persoon, &thread, &verzoek);
        return QString::fromUtf8(Bestand(uit.pad("kwendeltmp.html")));
    }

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

// The folder and name of a report in its ZAV or graphic form.
QString inVorm(const char *rapport, const char *vorm) {
    const QString naam = QString::fromUtf8(rapport);
    if (qstrcmp(vorm, "ZAV") == 0)
        return QStringLiteral("ZAV-rapporten/%1 (ZAV)").arg(naam);
    if (qstrcmp(vorm, "Grafisch") == 0)
        return QStringLiteral("Grafische rapporten/%1 (Grafisch)").arg(naam);
    return naam;
}

// The thirty standard reports: nine kinds in their plain, ZAV and graphic form, the card, the
// Kwartierstaat in stamreeksen and the Gezinsblad.
QStringList dertigRapporten() {
    QStringList namen;
    for (const char *soort : {"Afstammingsreeks", "Genealogie", "Kwartierstaat", "Matrilineaire reeks", "Naamgenealogie",
                              "Naamreeks", "Nageslacht vrouwelijke lijn", "Parenteel", "Stamreeks"})
        for (const char *vorm : {"", "ZAV", "Grafisch"})
            namen << inVorm(soort, vorm);
    namen << QStringLiteral("Persoonskaart") << QStringLiteral("ZAV-rapporten/Kwartierstaat in stamreeksen (ZAV)")
          << QStringLiteral("ZAV-rapporten/Gezinsblad (ZAV)");
    return namen;
}

// Each report lists exactly the persons its kind selects, computed from the links alone, in its
// plain, ZAV and graphic form; the surname lines cannot see the name of a person the filter
// withholds.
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
        {"ZAV-rapporten/Kwartierstaat in stamreeksen (ZAV)", &Boom::quirine,
         [&](const Boom &x) { return x.voorouders(x.quirine, alle); }},
        {"ZAV-rapporten/Gezinsblad (ZAV)", &Boom::cornelis,
         [&](const Boom &x) { return std::set<quint32>{x.cornelis, x.emma, x.hendrik, x.fenna, x.jan, x.ida}; }},
    };
    std::vector<std::pair<QString, const Verwacht *>> rapporten;
    for (const Verwacht &v : tabel)
        for (const char *vorm : {"", "ZAV", "Grafisch"})
            if (!*vorm || (!QByteArray(v.rapport).contains('/') && qstrcmp(v.rapport, "Persoonskaart") != 0))
                rapporten.emplace_back(inVorm(v.rapport, vorm), &v);
    ASSERT_EQ(rapporten.size(), 30u);
    for (const auto &[naam, v] : rapporten) {
        SCOPED_TRACE(naam.toStdString());
        const Rapport r = draai(sjablonen, b, naam, b.*v->start);
        const QString &html = r.uitkomst.uitvoer;
        EXPECT_EQ(r.uitkomst.status, eRapportStatus::Klaar);
        EXPECT_EQ(r.uitkomst.fouten, 0);
        EXPECT_EQ(r.meldingen.join(u'\n'), QString()) << "no message, no warning";
        EXPECT_EQ(alinea(html), v->personen(b));
        EXPECT_EQ(personen(html).size(), alinea(html).size()) << "every person once";
        EXPECT_EQ(xmlFout(html), QString());
        EXPECT_TRUE(html.contains(QStringLiteral("<h1>%1 van ").arg(naam.section(u'/', -1)))) << "its own title";
        if (!naam.contains(QStringLiteral("Gezinsblad"))) {
            EXPECT_TRUE(html.contains(QStringLiteral("Register van personen")));
            EXPECT_TRUE(html.contains(QStringLiteral("Register van familienamen")));
        }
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

// The filter applied and a living start person, handed over unfiltered as the main window does:
// every report writes the person masked, nothing of its own. When the filter shows nothing of a
// withheld person, every run is refused before it writes a page; a withheld relative is left out.
TEST_F(Standaardrapporten, LevendeStartpersoonMetHetFilter) {
    b.boom.wijzig(b.sander, [&](ClsPersoonRecord &r) {
        r.doopDatum = datum(6, 6, 2010);
        r.doopPlaats = ClsTestStamboom::tekst(b.boom.db.plaatsen, QStringLiteral("Kampen"));
    });
    const QStringList rapporten = dertigRapporten();
    ASSERT_EQ(rapporten.size(), 30);
    for (const QString &naam : rapporten) {
        SCOPED_TRACE(naam.toStdString());
        const Rapport r = draai(sjablonen, b, naam, b.sander);
        EXPECT_EQ(r.uitkomst.status, eRapportStatus::Klaar);
        EXPECT_TRUE(r.uitkomst.uitvoer.contains(QStringLiteral(" van Niet publiceren</h1>")));
        for (const char *geheim : {"Sander", "2010", "Zwolle", "Kampen"})
            EXPECT_FALSE(r.uitkomst.uitvoer.contains(QString::fromUtf8(geheim))) << geheim;
    }

    Pr::PublishNothing = true, Pr::PublishText = false;
    for (const QString &naam : rapporten) {
        SCOPED_TRACE(naam.toStdString());
        const Rapport r = draai(sjablonen, b, naam, b.sander);
        EXPECT_EQ(r.uitkomst.status, eRapportStatus::Geweigerd);
        EXPECT_EQ(r.meldingen.filter(QStringLiteral("Huidige persoon niet geldig ivm privacy")).size(), 1)
            << r.meldingen.join(u'\n').toStdString();
        EXPECT_EQ(r.uitkomst.uitvoer, QString()) << "no page";
    }
    const Rapport p = draai(sjablonen, b, QStringLiteral("Parenteel"), b.adriaan);
    EXPECT_EQ(p.uitkomst.status, eRapportStatus::Klaar);
    EXPECT_EQ(alinea(p.uitkomst.uitvoer).count(b.sander), 0u);
    EXPECT_TRUE(alinea(p.uitkomst.uitvoer).count(b.quirine));
    for (const char *geheim : {"Sander", "2010", "Zwolle", "Kampen"})
        EXPECT_FALSE(p.uitkomst.uitvoer.contains(QString::fromUtf8(geheim))) << geheim;
}

// A start person handed over already blanked by the filter (record id 0, as a caller that
// applied the filter passes it on) is refused by every report as the filter refuses it; so is an
// empty person while the filter withholds it. Without the filter an empty person still runs.
TEST_F(Standaardrapporten, AfgeschermdeStartpersoonGeweigerd) {
    Pr::PublishNothing = true, Pr::PublishText = false;
    ClsPersoon afgeschermd = b.boom.db.geefPersoon(b.sander);
    {
        const ClsTijdelijkePrivacyModus filter(0);
        b.boom.db.magPubliceren(afgeschermd, true);
    }
    ASSERT_EQ(afgeschermd.recordId(), 0u);
    for (const QString &naam : dertigRapporten()) {
        SCOPED_TRACE(naam.toStdString());
        const Rapport r = draaiVoor(sjablonen, b, naam, afgeschermd);
        EXPECT_EQ(r.uitkomst.status, eRapportStatus::Geweigerd);
        EXPECT_EQ(r.meldingen.filter(QStringLiteral("Huidige persoon niet geldig ivm privacy")).size(), 1)
            << r.meldingen.join(u'\n').toStdString();
        EXPECT_EQ(r.uitkomst.uitvoer, QString()) << "no page";
    }
    Pr::Active = false;
    const Rapport zonderFilter = draaiVoor(sjablonen, b, QStringLiteral("Kwartierstaat"), ClsPersoon());
    EXPECT_EQ(zonderFilter.uitkomst.status, eRapportStatus::Klaar);
}

namespace {
// A father line of couples, one per generation: each man is the son of the couple before him.
struct LangeLijn {
    explicit LangeLijn(int generaties) {
        for (int i = 0; i < generaties; ++i) {
            const auto persoon = [&](const QString &voornaam, quint8 geslacht) {
                return boom.persoon({voornaam, QStringLiteral("Lang")}, [&](ClsPersoonRecord &r) {
                    r.geslacht = geslacht;
                    r.geboorteDatum = datum(1, 1, 100 + 12 * i);
                    r.overlijdensDatum = datum(1, 1, 150 + 12 * i);
                    r.zetVlag(ePersoonVlag::Overleden, true);
                });
            };
            const quint32 man = persoon(QStringLiteral("Man%1").arg(i), 1);
            if (i > 0) {
                const quint32 relatie = boom.relatie(mannen.back(), vrouwen.back());
                for (quint32 ouder : {mannen.back(), vrouwen.back()})
                    boom.koppeling(koppeling(ouder, man, 3, 0, relatie));
            }
            mannen.push_back(man);
            vrouwen.push_back(persoon(QStringLiteral("Vrouw%1").arg(i), 0));
        }
    }
    ClsTestStamboom boom;
    std::vector<quint32> mannen, vrouwen;
};

// The report run as the program runs it, on a thread with the report thread's stack; the number
// of generations is answered `generaties` ("0 = alle" by default), any other dialog keeps its default.
ClsSjabloonUitkomst draaiDiep(const Sjablonen &s, LangeLijn &lijn, const QString &rapport, quint32 start,
                              ClsOpnameRapportThread &thread, qint32 generaties = 0) {
    constexpr qint32 kNummerveld = 224; // _DIALNEDI
    thread.bijDialoog = [generaties](ClsSjabloonSetDialoogitems &d) {
        if (d.itemsoort == kNummerveld)
            d.element(0)->getal = generaties;
        return true;
    };
    ClsRapportOpdracht verzoek;
    verzoek.personen.push_back(lijn.boom.db.geefPersoon(start));
    ClsSjabloonUitkomst u;
    std::unique_ptr<QThread> draad(QThread::create([&] {
        const ClsTijdelijkePrivacyModus filter(0);
        TijdelijkeMap uit;
        verzoek.uitvoermap = uit.pad("");
        verzoek.uitvoernaam = QStringLiteral("KwendelTmp");
        u = nsSjabloonProef::draaiBestand(s.rapport(rapport), lijn.boom, start, &thread, &verzoek);
        u.uitvoer = QString::fromUtf8(Bestand(uit.pad("kwendeltmp.html")));
    }));
    draad->setStackSize(ClsThreadRapport::kStapelgrootte);
    draad->start();
    draad->wait();
    return u;
}
} // namespace

// A line of 150 generations, each son born of a couple, run as the program runs a report (on a
// thread with the report thread's stack): "0 = alle" draws every generation in the pedigree chart
// of the youngest, and the descendant charts of the oldest down to the 99th generation, where the
// numbering walk of descendants ends (its branch numbers hold 99 generations); each box once, with
// no message, and the pedigree once more in bands for paper.
TEST(StandaardrapportenDiep, HonderdVijftigGeneratiesInElkeKaart) {
    const Privacy privacy;
    const Sjablonen sjablonen;
    constexpr int kGeneraties = 150;
    LangeLijn lijn(kGeneraties);
    const std::vector<quint32> &mannen = lijn.mannen;
    const struct {
        const char *rapport;
        quint32 start;
        size_t vakken;
    } gevallen[] = {
        {"Kwartierstaat", mannen.back(), 2 * kGeneraties - 1},
        {"Parenteel", mannen.front(), 99},
        {"Genealogie", mannen.front(), 99},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.rapport);
        ClsOpnameRapportThread thread;
        const ClsSjabloonUitkomst u = draaiDiep(sjablonen, lijn, inVorm(g.rapport, "Grafisch"), g.start, thread);
        EXPECT_EQ(u.status, eRapportStatus::Klaar);
        EXPECT_EQ(thread.logregels.join(u'\n').trimmed(), QString());
        // The screen's chart; a pedigree of more than ten generations follows it in bands for paper,
        // each band after the first headed by the man it continues from (generations 10, 19, …, 145).
        const QString pagina = u.uitvoer.section(QStringLiteral("<h2"), 0, 0);
        const QString kaart = pagina.section(QStringLiteral("<div class=\"pasbreed banden\">"), 0, 0);
        const QString banden = pagina.section(QStringLiteral("<div class=\"pasbreed banden\">"), 1);
        EXPECT_EQ(size_t(kaart.count(QStringLiteral("<a class=\"vak\""))), g.vakken);
        EXPECT_EQ(size_t(banden.count(QStringLiteral("<a class=\"vak\""))), g.start == mannen.back() ? g.vakken + 16 : 0);
        EXPECT_TRUE(kaart.contains(QStringLiteral(">Man0 Lang (")));
        EXPECT_TRUE(kaart.contains(QStringLiteral(">Man%1 Lang (").arg(g.start == mannen.back() ? kGeneraties - 1 : 98)));
        EXPECT_EQ(xmlFout(u.uitvoer), QString());
    }
}

namespace {
QString romeins(int n) {
    static const std::pair<int, const char *> cijfers[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"},
                                                          {100, "C"},  {90, "XC"},  {50, "L"},  {40, "XL"},
                                                          {10, "X"},   {9, "IX"},   {5, "V"},   {4, "IV"}, {1, "I"}};
    QString r;
    for (const auto &[waarde, teken] : cijfers)
        for (; n >= waarde; n -= waarde)
            r += QLatin1String(teken);
    return r;
}

// The generation headings of a page, in order.
QStringList generatiekoppen(const QString &html) {
    static const QRegularExpression kop(QStringLiteral("<h2>Generatie ([IVXLCDM]+)</h2>"));
    QStringList r;
    for (auto it = kop.globalMatch(html); it.hasNext();)
        r << it.next().captured(1);
    return r;
}
} // namespace

// A father line of 250 generations: its kwartier numbers run to 75 digits, and the ancestor
// reports keep them in their order; the descendant reports stop where the numbering walk ends
// (99 generations) and say so on the page.
TEST(StandaardrapportenDiep, TweehonderdVijftigGeneratiesInVolgorde) {
    using namespace nsSjabloonParserHelper;
    const Privacy privacy;
    const Sjablonen sjablonen;
    constexpr int kGeneraties = 250;
    LangeLijn lijn(kGeneraties);
    const std::vector<quint32> &mannen = lijn.mannen, &vrouwen = lijn.vrouwen; // oldest first
    QStringList koppen;
    for (int i = 1; i <= kGeneraties; ++i)
        koppen << romeins(i);
    // The youngest is 1; k generations up, the father of the line is 2^k and his wife 2^k + 1.
    std::vector<quint32> kwartierstaat{mannen.back()};
    std::map<quint32, QString> kwartiernummers{{mannen.back(), QStringLiteral("1")}};
    QString kind = QStringLiteral("1");
    for (size_t i = mannen.size() - 1; i-- > 0;) {
        kwartierstaat.push_back(mannen[i]);
        kwartierstaat.push_back(vrouwen[i]);
        kwartiernummers[mannen[i]] = verdubbelNummer(kind);
        kwartiernummers[vrouwen[i]] = verdubbelNummerPlusEen(kind);
        kind = kwartiernummers[mannen[i]];
    }
    ASSERT_EQ(kind.size(), 75);
    const struct {
        const char *rapport;
        std::vector<quint32> personen;
        QStringList koppen;
    } gevallen[] = {
        {"Kwartierstaat", kwartierstaat, koppen},
        {"Stamreeks", mannen, koppen},
        // By default the oldest forefather of the father line, down to the person.
        {"Afstammingsreeks", mannen, koppen},
    };
    for (const auto &g : gevallen)
        for (const char *vorm : {"", "ZAV"}) {
            SCOPED_TRACE(inVorm(g.rapport, vorm).toStdString());
            ClsOpnameRapportThread thread;
            const ClsSjabloonUitkomst u = draaiDiep(sjablonen, lijn, inVorm(g.rapport, vorm), mannen.back(), thread);
            EXPECT_EQ(u.status, eRapportStatus::Klaar);
            EXPECT_EQ(thread.logregels.join(u'\n').trimmed(), QString());
            EXPECT_EQ(personen(u.uitvoer), g.personen);
            EXPECT_EQ(generatiekoppen(u.uitvoer), g.koppen);
            if (!*vorm) {
                std::map<quint32, QString> verwacht;
                for (quint32 p : g.personen)
                    verwacht[p] = kwartiernummers.at(p);
                EXPECT_EQ(nummers(u.uitvoer), verwacht);
            }
        }
    // The Parenteel of the oldest: 99 generations, and a line after the last that says so.
    for (const char *vorm : {"", "ZAV", "Grafisch"}) {
        SCOPED_TRACE(inVorm("Parenteel", vorm).toStdString());
        ClsOpnameRapportThread thread;
        const ClsSjabloonUitkomst u = draaiDiep(sjablonen, lijn, inVorm("Parenteel", vorm), mannen.front(), thread);
        EXPECT_EQ(u.status, eRapportStatus::Klaar);
        EXPECT_EQ(personen(u.uitvoer), std::vector<quint32>(mannen.begin(), mannen.begin() + 99));
        EXPECT_EQ(generatiekoppen(u.uitvoer), koppen.mid(0, 99));
        const QString slot = u.uitvoer.section(QStringLiteral("id=\"p%1\"").arg(mannen[98]), 1)
                                 .section(QStringLiteral("Register van personen"), 0, 0);
        EXPECT_EQ(slot.count(QStringLiteral("generatie XCIX")), 1) << slot.toStdString();
    }
}

// A couple with 101 children: the Parenteel writes them in their order, the hundredth after the
// ninety-ninth and not after the tenth, and gives each its number among them.
TEST(StandaardrapportenDiep, HonderdEenKinderenInHunVolgorde) {
    const Privacy privacy;
    const Sjablonen sjablonen;
    LangeLijn lijn(1);
    const quint32 vader = lijn.mannen.front(), relatie = lijn.boom.relatie(vader, lijn.vrouwen.front());
    std::vector<quint32> verwacht{vader};
    std::map<quint32, QString> verwachteNummers{{vader, QStringLiteral("1")}};
    for (int i = 1; i <= 101; ++i) {
        const quint32 kind = lijn.boom.persoon({QStringLiteral("Kind%1").arg(i), QStringLiteral("Lang")},
                                               [&](ClsPersoonRecord &r) {
                                                   r.geslacht = 1;
                                                   r.geboorteDatum = datum(1, 1, 1000 + i);
                                                   r.zetVlag(ePersoonVlag::Overleden, true);
                                               });
        for (quint32 ouder : {vader, lijn.vrouwen.front()})
            lijn.boom.koppeling(koppeling(ouder, kind, 3, 0, relatie));
        verwacht.push_back(kind);
        verwachteNummers[kind] = QStringLiteral("1.%1").arg(i);
    }
    ClsOpnameRapportThread thread;
    const ClsSjabloonUitkomst u = draaiDiep(sjablonen, lijn, QStringLiteral("Parenteel"), vader, thread);
    EXPECT_EQ(u.status, eRapportStatus::Klaar);
    EXPECT_EQ(personen(u.uitvoer), verwacht);
    EXPECT_EQ(nummers(u.uitvoer), verwachteNummers);
}

// The ancestor is asked for by number, in every form; a number without an ancestor says so. The line
// is numbered from the number asked, each person half the number of its parent on the line; the
// chart draws the line and every link leads to a paragraph of the page.
TEST_F(Standaardrapporten, AfstammingsreeksVanEenGekozenVoorouder) {
    struct Geval {
        const char *nummer;
        std::vector<quint32 Boom::*> lijn;
    };
    const Geval gevallen[] = {
        {"7", {&Boom::ida, &Boom::roos, &Boom::quirine}},
        {"16", {&Boom::adriaan, &Boom::cornelis, &Boom::hendrik, &Boom::marten, &Boom::quirine}},
        // Cornelis, Adriaan and Bertha are Quirine's ancestors along two lines, Fenna along one:
        // each number names its own line.
        {"8", {&Boom::cornelis, &Boom::hendrik, &Boom::marten, &Boom::quirine}},
        {"14", {&Boom::cornelis, &Boom::ida, &Boom::roos, &Boom::quirine}},
        {"15", {&Boom::fenna, &Boom::ida, &Boom::roos, &Boom::quirine}},
        {"28", {&Boom::adriaan, &Boom::cornelis, &Boom::ida, &Boom::roos, &Boom::quirine}},
        {"17", {&Boom::bertha, &Boom::cornelis, &Boom::hendrik, &Boom::marten, &Boom::quirine}},
        {"29", {&Boom::bertha, &Boom::cornelis, &Boom::ida, &Boom::roos, &Boom::quirine}},
        {"30", {}},
        {"99", {}},
        {"abc", {}},
    };
    static const QRegularExpression link(QStringLiteral("href=\"#p(\\d+)\""));
    for (const Geval &g : gevallen) {
        for (const char *vorm : {"", "ZAV", "Grafisch"}) {
            SCOPED_TRACE(std::string(g.nummer) + vorm);
            ClsOpnameRapportThread thread;
            thread.bijDialoog = [&](ClsSjabloonSetDialoogitems &d) {
                d.element(0)->waarde = QString::fromUtf8(g.nummer);
                return true;
            };
            ClsRapportOpdracht verzoek;
            const ClsTijdelijkePrivacyModus filter(0);
            verzoek.personen.push_back(b.boom.db.geefPersoon(b.quirine));
            const ClsSjabloonUitkomst u =
                draaiNaarPagina(sjablonen, inVorm("Afstammingsreeks", vorm), b, b.quirine, thread, verzoek);
            std::vector<quint32> lijn;
            for (auto p : g.lijn)
                lijn.push_back(b.*p);
            EXPECT_EQ(personen(u.uitvoer), lijn) << "from the ancestor down to the person";
            std::map<quint32, QString> keten;
            for (size_t i = 0; i < lijn.size(); ++i)
                keten[lijn[i]] = QString::number(QByteArray(g.nummer).toLongLong() >> i);
            EXPECT_EQ(nummers(u.uitvoer), keten) << "numbered from the number asked";
            EXPECT_EQ(u.uitvoer.contains(QStringLiteral("Er is geen voorouder met kwartiernummer %1 ").arg(g.nummer)),
                      lijn.empty());
            EXPECT_EQ(thread.getoondeDialogen, 1);
            EXPECT_EQ(u.fouten, 0) << thread.logregels.join(u'\n').toStdString();
            for (auto it = link.globalMatch(u.uitvoer); it.hasNext();)
                EXPECT_TRUE(keten.count(it.next().captured(1).toUInt())) << "a link to a paragraph of the page";
            if (qstrcmp(vorm, "Grafisch") == 0) {
                EXPECT_EQ(vakkenInKaart(u.uitvoer), std::multiset<quint32>(lijn.begin(), lijn.end()));
                const QString kaart = u.uitvoer.section(QStringLiteral("<h2"), 0, 0);
                EXPECT_EQ(size_t(kaart.count(QStringLiteral("<span class=\"lijn\">"))), lijn.empty() ? 0 : lijn.size() - 1);
            }
        }
    }
}

namespace {
// A pedigree whose great-grandparents X and Y (8 and 9, through the father's father) are also the
// mother's parents (6 and 7): the chart's father-first walk meets them first in the fourth
// generation, the last one asked, while their numbers put them in the third, with their parents
// in the fourth.
struct Kwartierimplex {
    Kwartierimplex() {
        const auto persoon = [&](const char *naam, quint8 geslacht, int jaar) {
            return boom.persoon({QString::fromUtf8(naam), QStringLiteral("Implex")}, [&](ClsPersoonRecord &r) {
                r.geslacht = geslacht;
                r.geboorteDatum = datum(1, 1, jaar);
                r.zetVlag(ePersoonVlag::Overleden, true);
            });
        };
        const auto kind = [&](quint32 vader, quint32 moeder, quint32 k) {
            const quint32 relatie = boom.relatie(vader, moeder);
            for (quint32 ouder : {vader, moeder})
                boom.koppeling(koppeling(ouder, k, 3, 0, relatie));
        };
        const quint32 x = persoon("Xander", 1, 1850), y = persoon("Yvonne", 0, 1852);
        const quint32 xv = persoon("Xaverius", 1, 1820), xm = persoon("Xenia", 0, 1822);
        const quint32 yv = persoon("Yorick", 1, 1824), ym = persoon("Ylse", 0, 1826);
        const quint32 ff = persoon("Frans", 1, 1875), fm = persoon("Fenna", 0, 1877);
        const quint32 v = persoon("Victor", 1, 1900), m = persoon("Mirjam", 0, 1880);
        start = persoon("Stijn", 1, 1925);
        kind(xv, xm, x);
        kind(yv, ym, y);
        kind(x, y, ff);
        kind(x, y, m);
        kind(ff, fm, v);
        kind(v, m, start);
        tekst = {start, v, m, ff, fm, x, y, xv, xm, yv, ym};
    }
    ClsTestStamboom boom;
    quint32 start = 0;
    std::set<quint32> tekst; // the ancestors within four generations
};
} // namespace

// Asked for four generations, the pedigree chart has a box for every ancestor that its paragraphs
// list: Xander and Yvonne in full where their lowest numbers put them (6 and 7, with their parents
// beside them), referred to at 8 and 9, above them.
TEST_F(Standaardrapporten, ElkeVoorouderVanDeTekstHeeftEenVakOokBijImplexVoorDeGrens) {
    Kwartierimplex f;
    const Rapport r = draai(sjablonen, f, inVorm("Kwartierstaat", "Grafisch"), f.start, [](ClsSjabloonSetDialoogitems &d) {
        d.element(0)->getal = 4;
        return true;
    });
    EXPECT_EQ(r.meldingen, QStringList());
    const std::vector<quint32> alineas = personen(r.uitkomst.uitvoer);
    EXPECT_EQ(std::set<quint32>(alineas.begin(), alineas.end()), f.tekst);
    const std::multiset<quint32> vakken = vakkenInKaart(r.uitkomst.uitvoer);
    EXPECT_EQ(std::set<quint32>(vakken.begin(), vakken.end()), f.tekst) << "a box for every ancestor of the text";
    EXPECT_EQ(vakken.size(), f.tekst.size()) << "one box each";
    const QString kaart = r.uitkomst.uitvoer.section(QStringLiteral("<h2"), 0, 0);
    EXPECT_EQ(kaart.count(QStringLiteral("Xander Implex, zie onder")), 1);
    EXPECT_EQ(kaart.count(QStringLiteral("Yvonne Implex, zie onder")), 1);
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

// The catalogue's text root holds the ten reports and the eleven ZAV reports, the graphic root
// the nine charts, each with its own info page; the roots and the folders show theirs.
TEST_F(Standaardrapporten, CatalogusToontDeRapportenMetHunPagina) {
    namespace c = nsRapportcatalogus;
    const std::vector<c::ClsRapportknoop> catalogus = c::bouwCatalogus();
    const auto wortel = [&](qint32 gewicht) -> const c::ClsRapportknoop * {
        for (const c::ClsRapportknoop &k : catalogus)
            if (k.gewicht == gewicht)
                return &k;
        return nullptr;
    };
    // Every report of a folder (or root) has its page beside it and can start; gives the names.
    const auto rapporten = [&](const c::ClsRapportknoop &map, const std::vector<QString> &boven, const QString &pagina) {
        QStringList namen;
        for (const c::ClsRapportknoop &r : map.kinderen) {
            namen << r.titel;
            const c::ClsKeuze keuze = c::kies(c::relatiefPad([&] {
                std::vector<QString> pad{r.titel};
                pad.insert(pad.end(), boven.begin(), boven.end());
                return pad;
            }()), r.soort, r.gewicht);
            EXPECT_EQ(keuze.adres, pagina + r.titel + ".html");
            EXPECT_EQ(xmlFout(QString::fromUtf8(Bestand(keuze.adres))), QString()) << r.titel.toStdString();
            EXPECT_TRUE(c::kanStarten(keuze.sjabloon, false)) << keuze.sjabloon.toStdString();
        }
        return namen;
    };
    const c::ClsRapportknoop *tekst = wortel(c::kGewichtTekst);
    ASSERT_NE(tekst, nullptr);
    ASSERT_EQ(tekst->kinderen.size(), 2u);
    const struct {
        const char *map;
        QStringList namen;
    } mappen[] = {
        {"Kwendel-rapporten",
         {"Afstammingsreeks", "Genealogie", "Kwartierstaat", "Matrilineaire reeks", "Naamgenealogie", "Naamreeks",
          "Nageslacht vrouwelijke lijn", "Parenteel", "Persoonskaart", "Stamreeks"}},
        {"ZAV-rapporten",
         {"Afstammingsreeks (ZAV)", "Genealogie (ZAV)", "Gezinsblad (ZAV)", "Kwartierstaat (ZAV)",
          "Kwartierstaat in stamreeksen (ZAV)", "Matrilineaire reeks (ZAV)", "Naamgenealogie (ZAV)", "Naamreeks (ZAV)",
          "Nageslacht vrouwelijke lijn (ZAV)", "Parenteel (ZAV)", "Stamreeks (ZAV)"}},
    };
    for (size_t i = 0; i < std::size(mappen); ++i) {
        const c::ClsRapportknoop &map = tekst->kinderen[i];
        const QString naam = QString::fromUtf8(mappen[i].map);
        EXPECT_EQ(map.titel, naam + c::mapAchtervoegsel);
        EXPECT_EQ(rapporten(map, {map.titel, tekst->titel}, sjablonen.doel + naam + u'/'), mappen[i].namen);
        const QString pagina = c::kies(c::relatiefPad({map.titel, tekst->titel}), 0, map.gewicht).adres;
        EXPECT_EQ(pagina, sjablonen.doel + naam + u'/' + naam + ".html");
        EXPECT_EQ(xmlFout(QString::fromUtf8(Bestand(pagina))), QString());
    }
    EXPECT_EQ(c::kies(c::relatiefPad({tekst->titel}), 0, tekst->gewicht).adres,
              sjablonen.doel + QStringLiteral("Standaard rapporten.html"));

    const c::ClsRapportknoop *grafisch = wortel(c::kGewichtGrafisch);
    ASSERT_NE(grafisch, nullptr);
    EXPECT_EQ(rapporten(*grafisch, {grafisch->titel}, sjablonen.doel + QStringLiteral("Grafische rapporten/")),
              QStringList({"Afstammingsreeks (Grafisch)", "Genealogie (Grafisch)", "Kwartierstaat (Grafisch)",
                           "Matrilineaire reeks (Grafisch)", "Naamgenealogie (Grafisch)", "Naamreeks (Grafisch)",
                           "Nageslacht vrouwelijke lijn (Grafisch)", "Parenteel (Grafisch)", "Stamreeks (Grafisch)"}));
    EXPECT_EQ(c::kies(c::relatiefPad({grafisch->titel}), 1, grafisch->gewicht).adres,
              sjablonen.doel + QStringLiteral("Grafische rapporten.html"));
    for (const char *pagina : {"Standaard rapporten.html", "Grafische rapporten.html", "noreportinfo.html"})
        EXPECT_EQ(xmlFout(QString::fromUtf8(Bestand(sjablonen.doel + QString::fromUtf8(pagina)))), QString()) << pagina;
}

// The card holds everything of Cornelis: names, events with their place, parents, both marriages
// with their children (the stepchild marked), the note and the portrait, copied beside the page.
TEST_F(Standaardrapporten, PersoonskaartToontAllesVanDePersoon) {
    TijdelijkeMap uit;
    const QString kaart = persoonskaart(b.cornelis, uit);
    for (const char *deel : {"<td>Voornamen</td><td>Cornelis</td>", "<td>Geslacht</td><td>man</td>",
                             "<td>Geboren</td><td>01-03-1825 te Harderwijk</td>", "<td>Overleden</td><td>01-09-1890</td>",
                             "Vader: ", "Adriaan Jansen", "Moeder: ", "Bertha de Vries", "Gehuwd met ", "Emma Bakker",
                             "Fenna Smit", "op 05-05-1856", "Jan Smit (1852-1930) (stiefkind)", "Hendrik Jansen",
                             "<h2>Notitie</h2><p>Schipper op de Zuiderzee</p>", "Portret</a>"})
        EXPECT_TRUE(kaart.contains(QString::fromUtf8(deel))) << deel;
    EXPECT_EQ(xmlFout(kaart), QString());
    EXPECT_EQ(Bestand(uit.pad("portret.jpg")), QByteArray("beeld"));
}


// A note from someone else's file that lays its links over the whole card, so that every click on
// the printed page would follow one, or gives one the focus (one Enter would follow it), keeps its
// text and links, but nothing that places, sizes, draws or focuses: the card's own markup is the
// same as with a plain note.
TEST_F(Standaardrapporten, EenNotitieLegtNietsOverDeKaart) {
    TijdelijkeMap gewoon, vijandig;
    const QString zonder = persoonskaart(b.cornelis, gewoon);
    b.boom.wijzig(b.cornelis, [&](ClsPersoonRecord &r) {
        r.notitie = ClsTestStamboom::tekst(
            b.boom.db.notities,
            QStringLiteral("<NT><a href=\"http://x.nl\" style=\"position:fixed;left:0;top:0;width:100%;height:100%\" "
                           "autofocus tabindex=\"1\" accesskey=\"s\">Schipper</a><form action=\"[JUMP]7\"><button style=\"position:fixed;inset:0\">op</button>"
                           "</form><svg width=\"100%\" height=\"100%\"><a href=\"file:///etc/passwd\"><rect "
                           "width=\"100%\" height=\"100%\"/></a></svg></NT> de Zuiderzee"));
    });
    const QString kaart = persoonskaart(b.cornelis, vijandig);
    const QString notitie = QStringLiteral("<a href=\"http://x.nl\">Schipper</a>op<a href=\"file:///etc/passwd\"><rect></a>"
                                           " de Zuiderzee");
    EXPECT_TRUE(kaart.contains(QStringLiteral("<h2>Notitie</h2><p>") + notitie + QStringLiteral("</p>")))
        << kaart.toStdString();
    // The footer's date could change between the two runs.
    const auto zonderVoet = [](const QString &t) { return t.left(t.indexOf(QStringLiteral("<p class=\"onder\">"))); };
    EXPECT_EQ(zonderVoet(QString(kaart).replace(notitie, QStringLiteral("Schipper op de Zuiderzee"))), zonderVoet(zonder));
}

// Every chart draws one box per listed person, linking to its paragraph, and one line per step
// from a child to a parent of the set; a person reached twice gets a reference, not a second box.
TEST_F(Standaardrapporten, GrafischeRapportenTekenenVakkenEnLijnen) {
    const auto alle = [](quint32) { return true; };
    const auto man = [&](quint32 p) { return b.geslachten.at(p) == 1; };
    const auto vrouw = [&](quint32 p) { return b.geslachten.at(p) == 0; };
    const auto vaderlijn = [&](const Boom &x, bool vader) {
        return x.bereik(x.quirine, [&x, vader](quint32 p) {
            std::vector<quint32> r;
            for (quint32 o : x.ouders(p))
                if (x.geslachten.at(o) == (vader ? 1 : 0))
                    r.push_back(o);
            return r;
        }, alle);
    };
    const struct {
        const char *rapport;
        quint32 Boom::*start;
        std::function<std::set<quint32>(const Boom &)> personen;
        bool voorouders;
        const char *soort;
    } tabel[] = {
        {"Kwartierstaat", &Boom::quirine, [&](const Boom &x) { return x.voorouders(x.quirine, alle); }, true, "stamboom"},
        {"Stamreeks", &Boom::quirine, [&](const Boom &x) { return vaderlijn(x, true); }, true, "keten"},
        {"Afstammingsreeks", &Boom::quirine, [&](const Boom &x) { return vaderlijn(x, true); }, true, "keten"},
        {"Matrilineaire reeks", &Boom::quirine, [&](const Boom &x) { return vaderlijn(x, false); }, true, "keten"},
        {"Parenteel", &Boom::adriaan, [&](const Boom &x) { return x.nakomelingen(x.adriaan, alle); }, false, "nageslacht"},
        {"Genealogie", &Boom::adriaan, [&](const Boom &x) { return x.nakomelingen(x.adriaan, man); }, false, "nageslacht"},
        {"Nageslacht vrouwelijke lijn", &Boom::adriaan, [&](const Boom &x) { return x.nakomelingen(x.adriaan, vrouw); },
         false, "nageslacht"},
    };
    for (const auto &t : tabel) {
        SCOPED_TRACE(t.rapport);
        const Rapport r = draai(sjablonen, b, inVorm(t.rapport, "Grafisch"), b.*t.start);
        const QString kaart = r.uitkomst.uitvoer.section(QStringLiteral("<h2"), 0, 0);
        ASSERT_TRUE(kaart.contains(QStringLiteral("<div class=\"kaart %1\">").arg(QString::fromUtf8(t.soort))));
        const std::multiset<quint32> vakken = vakkenInKaart(r.uitkomst.uitvoer);
        const std::set<quint32> verwacht = t.personen(b);
        EXPECT_EQ(std::set<quint32>(vakken.begin(), vakken.end()), verwacht);
        EXPECT_EQ(vakken.size(), verwacht.size()) << "one box per person";
        // Each box's link has its paragraph below the chart.
        for (quint32 p : verwacht)
            EXPECT_TRUE(r.uitkomst.uitvoer.contains(QStringLiteral("<div class=\"persoon\" id=\"p%1\">").arg(p)));
        size_t stappen = 0;
        for (const Boom::Kind &k : b.kinderen)
            stappen += verwacht.count(k.ouder) && verwacht.count(k.kind) && (!t.voorouders || k.soort == 0);
        EXPECT_EQ(size_t(kaart.count(QStringLiteral("<span class=\"lijn\"></span>"))), stappen);
    }
    // Cornelis is Ida's father as well as Hendrik's: his second place refers to his box.
    const Rapport k = draai(sjablonen, b, inVorm("Kwartierstaat", "Grafisch"), b.quirine);
    EXPECT_EQ(k.uitkomst.uitvoer.count(QStringLiteral("Cornelis Jansen, zie boven")), 1);
    // Ten generations by default, two when asked: the chart stops with the parents.
    ClsOpnameRapportThread thread;
    thread.bijDialoog = [](ClsSjabloonSetDialoogitems &d) {
        d.element(0)->getal = 2;
        return true;
    };
    ClsRapportOpdracht verzoek;
    const ClsTijdelijkePrivacyModus filter(0);
    verzoek.personen.push_back(b.boom.db.geefPersoon(b.quirine));
    const QString twee =
        draaiNaarPagina(sjablonen, inVorm("Kwartierstaat", "Grafisch"), b, b.quirine, thread, verzoek).uitvoer;
    EXPECT_EQ(twee.section(QStringLiteral("<h2"), 0, 0).count(QStringLiteral("class=\"vak\"")), 3);
}

// The ZAV form: Roman generation with the letter within it, children numbered among all the person's
// children (on across the relations), signs for the events, the relation as "x", sources as a note
// closing the paragraph.
TEST_F(Standaardrapporten, ZavNummeringEnTekens) {
    const Rapport p = draai(sjablonen, b, inVorm("Parenteel", "ZAV"), b.adriaan);
    const std::map<quint32, QString> zav = {
        {b.adriaan, "I"},      {b.cornelis, "II.a"}, {b.dirkje, "II.b"}, {b.hendrik, "III.a"},
        {b.jan, "III.b"},      {b.ida, "III.c"},     {b.klaas, "III.d"}, {b.marten, "IV.a"},
        {b.nel, "IV.b"},       {b.roos, "IV.c"},     {b.quirine, "V"},   {b.sander, "VI"}};
    EXPECT_EQ(nummers(p.uitkomst.uitvoer), zav);
    const auto alinea = [](const QString &html, quint32 id) {
        return html.section(QStringLiteral("<div class=\"persoon\" id=\"p%1\">").arg(id), 1, 1)
            .section(QStringLiteral("<div class=\"persoon\""), 0, 0);
    };
    const QString cornelis = alinea(p.uitkomst.uitvoer, b.cornelis);
    for (const QString &deel :
         {QStringLiteral("* 01-03-1825 te Harderwijk, &#8224; 01-09-1890."), QStringLiteral("x 05-05-1849 met Emma Bakker"),
          QStringLiteral("<span class=\"knr\">2.</span> <a href=\"#p%1\">Jan Smit</a> (stiefkind)").arg(b.jan),
          QStringLiteral("<span class=\"knr\">3.</span> <a href=\"#p%1\">Ida Jansen</a>").arg(b.ida)})
        EXPECT_TRUE(cornelis.contains(deel)) << deel.toStdString();
    EXPECT_TRUE(alinea(p.uitkomst.uitvoer, b.adriaan)
                    .contains(QRegularExpression(QStringLiteral("Bronnen: geboorte: Doopboek Elburg. </div>\\s*</div>"))));

    // Kwartierstaat in stamreeksen: each line goes from father to child, and starts with a mother's
    // or the person's own father line.
    const Rapport s = draai(sjablonen, b, QStringLiteral("ZAV-rapporten/Kwartierstaat in stamreeksen (ZAV)"), b.quirine);
    const QStringList reeksen = s.uitkomst.uitvoer.section(QStringLiteral("Register van personen"), 0, 0)
                                    .split(QStringLiteral("<h2>Stamreeks "));
    ASSERT_EQ(reeksen.size(), 1 + 7) << "the person's line and one for each of the six mothers";
    for (qsizetype i = 1; i < reeksen.size(); ++i) {
        const std::vector<quint32> lijn = personen(reeksen[i]);
        ASSERT_FALSE(lijn.empty());
        for (size_t j = 1; j < lijn.size(); ++j) {
            const std::vector<quint32> ouders = b.ouders(lijn[j]);
            EXPECT_NE(std::find(ouders.begin(), ouders.end(), lijn[j - 1]), ouders.end()) << "father above child";
            EXPECT_EQ(b.geslachten.at(lijn[j - 1]), 1);
        }
        EXPECT_TRUE(lijn.back() == b.quirine || b.geslachten.at(lijn.back()) == 0);
    }
    EXPECT_EQ(nummers(s.uitkomst.uitvoer).at(b.cornelis), QStringLiteral("8"));
}

namespace {
// Four generations of De Boer. Pieter x Maria de Boer (both of the name): Lies (baptised at Kampen,
// no date; married to Wim Bos: Els) and Karel (x Grietje Smit: Joost); Pieter's son Tom has no
// mother, and Tom's sons Rik and a son without first names no mother either. Joost x Victoria Mary,
// who has no surname: Anna. Pieter was buried at Urk, no date. Rik's daughter Sanne (born 1990,
// living) is withheld by the filter.
struct Gezinnen {
    Gezinnen() {
        const auto persoon = [&](const char *voornaam, const char *achternaam, quint8 geslacht, int jaar,
                                 int overleden) { return nieuwePersoon(boom, voornaam, achternaam, geslacht, jaar, overleden); };
        pieter = persoon("Pieter", "de Boer", 1, 1800, 1870);
        maria = persoon("Maria", "de Boer", 0, 1802, 1880);
        lies = persoon("Lies", "de Boer", 0, 1826, 1900);
        karel = persoon("Karel", "de Boer", 1, 1828, 1890);
        tom = persoon("Tom", "de Boer", 1, 1830, 1895);
        wim = persoon("Wim", "Bos", 1, 1825, 1890);
        els = persoon("Els", "Bos", 0, 1851, 1920);
        grietje = persoon("Grietje", "Smit", 0, 1830, 1900);
        joost = persoon("Joost", "de Boer", 1, 1855, 1920);
        rik = persoon("Rik", "de Boer", 1, 1860, 1930);
        naamloos = persoon("", "de Boer", 1, 1862, 1931);
        victoria = persoon("Victoria Mary", "", 0, 1860, 1940);
        anna = persoon("Anna", "de Boer", 0, 1885, 1960);
        sanne = persoon("Sanne", "de Boer", 0, 1990, 0);
        const auto relatie = [&](quint32 man, quint32 vrouw, int jaar) {
            return boom.relatie(man, vrouw, [&](ClsRelatieRecord &r) { r.relatieDatum = datum(5, 5, jaar); });
        };
        const auto kind = [&](quint32 vader, quint32 moeder, quint32 k, quint32 rel) {
            for (quint32 ouder : {vader, moeder})
                if (ouder)
                    boom.koppeling(koppeling(ouder, k, 3, 0, rel));
        };
        const quint32 pm = relatie(pieter, maria, 1825);
        kind(pieter, maria, lies, pm);
        kind(pieter, maria, karel, pm);
        kind(pieter, 0, tom, 0);
        const quint32 wl = relatie(wim, lies, 1850);
        kind(wim, lies, els, wl);
        const quint32 kg = relatie(karel, grietje, 1852);
        kind(karel, grietje, joost, kg);
        kind(tom, 0, rik, 0);
        kind(tom, 0, naamloos, 0);
        const quint32 jv = relatie(joost, victoria, 1880);
        kind(joost, victoria, anna, jv);
        kind(rik, 0, sanne, 0);
        boom.wijzig(pieter, [&](ClsPersoonRecord &r) {
            r.begrafenisPlaats = ClsTestStamboom::tekst(boom.db.plaatsen, QStringLiteral("Urk"));
        });
        boom.wijzig(lies, [&](ClsPersoonRecord &r) {
            r.doopPlaats = ClsTestStamboom::tekst(boom.db.plaatsen, QStringLiteral("Kampen"));
        });
        EXPECT_TRUE(boom.db.bewaar());
    }
    ClsTestStamboom boom;
    quint32 pieter, maria, lies, karel, tom, wim, els, grietje, joost, rik, naamloos, victoria, anna, sanne;
};

// The text of a person's paragraph.
QString alineaVan(const QString &html, quint32 id) {
    return html.section(QStringLiteral("<div class=\"persoon\" id=\"p%1\">").arg(id), 1, 1)
        .section(QStringLiteral("<div class=\"persoon\""), 0, 0);
}

// The number of generations a report asks for.
std::function<bool(ClsSjabloonSetDialoogitems &)> generaties(qint32 n) {
    return [n](ClsSjabloonSetDialoogitems &d) {
        d.element(0)->getal = n;
        return true;
    };
}

// Three generations of Ament and their cousins' children. Anton x Bea: Cor, Door and Evert. Cor has
// Nico (mother not known) and then Kees with Ria. Door x Frits: Gea and Hilde. Evert has Mees (mother not known), Joke and, after
// Lucas, whom Kaat bore him, Ivo with Hanna. Kees x Gea: Yara, who descends from Anton through Cor
// (his first child) as well as through the daughters; Ivo x Hilde: Xander, who descends from Anton
// through Door as well as through the sons. Every child is born in the order named.
struct Neven {
    Neven() {
        qint32 jaar = 1795;
        const auto persoon = [&](const char *voornaam, quint8 geslacht) {
            ++jaar;
            const quint32 id = nieuwePersoon(boom, voornaam, "Ament", geslacht, jaar, jaar + 60);
            namen[QStringLiteral("%1 Ament").arg(QString::fromUtf8(voornaam))] = id;
            return id;
        };
        anton = persoon("Anton", 1), bea = persoon("Bea", 0), ria = persoon("Ria", 0), frits = persoon("Frits", 1);
        hanna = persoon("Hanna", 0), kaat = persoon("Kaat", 0);
        cor = persoon("Cor", 1), door = persoon("Door", 0), evert = persoon("Evert", 1);
        nico = persoon("Nico", 1), kees = persoon("Kees", 1), mees = persoon("Mees", 1), gea = persoon("Gea", 0), joke = persoon("Joke", 0);
        lucas = persoon("Lucas", 1), ivo = persoon("Ivo", 1), hilde = persoon("Hilde", 0);
        yara = persoon("Yara", 0), xander = persoon("Xander", 1);
        const auto kind = [&](quint32 vader, quint32 moeder, quint32 k, quint32 rel) {
            for (quint32 ouder : {vader, moeder})
                if (ouder) {
                    boom.koppeling(koppeling(ouder, k, 3, 0, rel));
                    kinderen[ouder].push_back(k);
                }
        };
        const quint32 ab = boom.relatie(anton, bea), cr = boom.relatie(cor, ria), fd = boom.relatie(frits, door);
        const quint32 eh = boom.relatie(evert, hanna, [](ClsRelatieRecord &r) { r.relatieDatum = datum(1, 1, 1840); });
        const quint32 ek = boom.relatie(evert, kaat, [](ClsRelatieRecord &r) { r.relatieDatum = datum(1, 1, 1841); });
        for (quint32 k : {cor, door, evert})
            kind(anton, bea, k, ab);
        kind(cor, 0, nico, 0);
        kind(cor, ria, kees, cr);
        kind(evert, 0, mees, 0);
        kind(frits, door, gea, fd);
        kind(evert, hanna, joke, eh);
        kind(evert, kaat, lucas, ek);
        kind(evert, hanna, ivo, eh);
        kind(frits, door, hilde, fd);
        kind(kees, gea, yara, boom.relatie(kees, gea));
        kind(ivo, hilde, xander, boom.relatie(ivo, hilde));
        EXPECT_TRUE(boom.db.bewaar());
    }
    // A child's place among all its parent's children.
    qint32 plaats(quint32 ouder, quint32 kind) const {
        const std::vector<quint32> &rij = kinderen.at(ouder);
        return qint32(std::find(rij.begin(), rij.end(), kind) - rij.begin()) + 1;
    }
    ClsTestStamboom boom;
    std::map<quint32, std::vector<quint32>> kinderen;
    std::map<QString, quint32> namen;
    quint32 anton, bea, ria, frits, hanna, kaat, cor, door, evert, nico, kees, mees, gea, joke, lucas, ivo, hilde,
        yara, xander;
};

// The children lists of a paragraph: each listed child's name with the number the page gives it,
// the formal style's own number or the plain list's count (from 1, or on from an item's value).
std::vector<std::pair<QString, qint32>> lijstnummers(const QString &alinea) {
    static const QRegularExpression lijst(QStringLiteral("<ol class=\"kinderen\">(.*?)</ol>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression item(QStringLiteral(
        "<li(?: value=\"(\\d+)\")?>(?:<span class=\"knr\">(\\d+)\\.</span> )?(?:<a href=\"#p\\d+\">)?([^<(,]+)"));
    std::vector<std::pair<QString, qint32>> r;
    for (auto l = lijst.globalMatch(alinea); l.hasNext();) {
        qint32 nummer = 0;
        const QString inhoud = l.next().captured(1);
        for (auto i = item.globalMatch(inhoud); i.hasNext();) {
            const auto m = i.next();
            nummer = !m.captured(2).isEmpty() ? m.captured(2).toInt()
                     : !m.captured(1).isEmpty() ? m.captured(1).toInt()
                                                : nummer + 1;
            r.emplace_back(m.captured(3).trimmed(), nummer);
        }
    }
    return r;
}

class Gezinsrapporten : public ::testing::Test {
protected:
    Privacy privacy;
    Sjablonen sjablonen;
    Gezinnen g;
};

class Nevenrapporten : public ::testing::Test {
protected:
    Privacy privacy;
    Sjablonen sjablonen;
    Neven n;
};
} // namespace

// Every text the table names stands in the paragraph of its person: an event keeps its word when
// only its place is known; every child of every family is listed, a family without a second parent
// beside a marriage; a child with a paragraph says where it stands, any other child gets its years
// and marriage; names without a surname or first names read cleanly.
TEST_F(Gezinsrapporten, AlineasNoemenElkeGebeurtenisEnElkKind) {
    const QString tom = QString::number(g.tom), karel = QString::number(g.karel);
    const struct {
        const char *rapport;
        quint32 Gezinnen::*start, Gezinnen::*persoon;
        std::vector<QString> delen;
    } tabel[] = {
        {"Parenteel", &Gezinnen::pieter, &Gezinnen::pieter,
         {"overleden 01-09-1870, begraven te Urk.", "Kinderen (andere ouder onbekend):",
          "<a href=\"#p" + tom + "\">Tom de Boer</a>, volgt 1.3</li>",
          "<a href=\"#p" + karel + "\">Karel de Boer</a>, volgt 1.2</li>"}},
        {"Parenteel", &Gezinnen::pieter, &Gezinnen::lies, {"geboren 01-03-1826, gedoopt te Kampen, overleden"}},
        {"ZAV-rapporten/Parenteel (ZAV)", &Gezinnen::pieter, &Gezinnen::pieter,
         {"&#8224; 01-09-1870, begr. te Urk.", "Kinderen (andere ouder onbekend):"}},
        {"ZAV-rapporten/Parenteel (ZAV)", &Gezinnen::pieter, &Gezinnen::lies, {"* 01-03-1826, ~ te Kampen, &#8224;"}},
        {"Genealogie", &Gezinnen::pieter, &Gezinnen::pieter,
         {"Lies de Boer (1826-1900), gehuwd op 05-05-1850 met Wim Bos (1825-1890)</li>",
          "<a href=\"#p" + karel + "\">Karel de Boer</a>, volgt 1.2</li>",
          "<a href=\"#p" + tom + "\">Tom de Boer</a>, volgt 1.3</li>"}},
        {"Genealogie", &Gezinnen::pieter, &Gezinnen::joost,
         {"Gehuwd met Victoria Mary (1860-1940) op 05-05-1880.",
          "Anna de Boer (1885-1960)</li>"}},
        {"Kwartierstaat", &Gezinnen::anna, &Gezinnen::victoria, {"<b>Victoria Mary</b>, geboren 01-03-1860,"}},
        {"ZAV-rapporten/Gezinsblad (ZAV)", &Gezinnen::tom, &Gezinnen::rik, {"<span class=\"knr\">1.</span> <b>Rik de Boer</b>"}},
        {"ZAV-rapporten/Gezinsblad (ZAV)", &Gezinnen::tom, &Gezinnen::naamloos, {"<span class=\"knr\">2.</span> <b>de Boer</b>, * 01-03-1862"}},
        {"ZAV-rapporten/Gezinsblad (ZAV)", &Gezinnen::pieter, &Gezinnen::lies,
         {"<br/>x 05-05-1850 met Wim Bos (1825-1890)."}},
    };
    for (const auto &t : tabel) {
        SCOPED_TRACE(std::string(t.rapport) + " " + std::to_string(g.*t.persoon));
        const Rapport r = draai(sjablonen, g, QString::fromUtf8(t.rapport), g.*t.start);
        EXPECT_EQ(r.uitkomst.fouten, 0);
        EXPECT_EQ(r.meldingen.join(u'\n'), QString());
        const QString alinea = alineaVan(r.uitkomst.uitvoer, g.*t.persoon);
        for (const QString &deel : t.delen)
            EXPECT_TRUE(alinea.contains(deel)) << deel.toStdString() << "\n" << alinea.toStdString();
        const QString tekst = r.uitkomst.uitvoer.section(QStringLiteral("</style>"), 1);
        EXPECT_FALSE(tekst.contains(QStringLiteral(" ."))) << "no space before a full stop";
        EXPECT_FALSE(tekst.contains(QStringLiteral("  "))) << "no double space";
        for (const char *geheim : {"Sanne", "1990"})
            EXPECT_FALSE(tekst.contains(QString::fromUtf8(geheim))) << geheim;
    }
    // The family sheet holds every family: Maria's children and Tom, whose mother is not known.
    const Rapport blad = draai(sjablonen, g, QStringLiteral("ZAV-rapporten/Gezinsblad (ZAV)"), g.pieter);
    EXPECT_EQ(alinea(blad.uitkomst.uitvoer), (std::set<quint32>{g.pieter, g.maria, g.lies, g.karel, g.tom}));
    EXPECT_TRUE(blad.uitkomst.uitvoer.contains(QStringLiteral("<h2>Kinderen (andere ouder onbekend)</h2>")));
    // The register names a person without first names "N.N.".
    const Rapport p = draai(sjablonen, g, QStringLiteral("Parenteel"), g.pieter);
    EXPECT_TRUE(p.uitkomst.uitvoer.contains(QStringLiteral("<a href=\"#p%1\">N.N.</a>").arg(g.naamloos)));
}

// A child has one number: the one its parent's list gives it is the one of its own paragraph, in
// the reports that follow only sons or only daughters too, and in their chart form.
TEST_F(Gezinsrapporten, KindnummersInLijstEnAlineaGelijk) {
    const struct {
        const char *rapport;
        std::vector<std::pair<quint32 Gezinnen::*, const char *>> nummers;
    } tabel[] = {
        {"Parenteel", {{&Gezinnen::pieter, "1"}, {&Gezinnen::lies, "1.1"}, {&Gezinnen::karel, "1.2"},
                       {&Gezinnen::tom, "1.3"}, {&Gezinnen::els, "1.1.1"}, {&Gezinnen::joost, "1.2.1"},
                       {&Gezinnen::rik, "1.3.1"}, {&Gezinnen::naamloos, "1.3.2"}, {&Gezinnen::anna, "1.2.1.1"},
                       {&Gezinnen::sanne, "1.3.1.1"}}},
        {"Genealogie", {{&Gezinnen::pieter, "1"}, {&Gezinnen::karel, "1.2"}, {&Gezinnen::tom, "1.3"},
                        {&Gezinnen::joost, "1.2.1"}, {&Gezinnen::rik, "1.3.1"}, {&Gezinnen::naamloos, "1.3.2"}}},
        {"Nageslacht vrouwelijke lijn", {{&Gezinnen::pieter, "1"}, {&Gezinnen::lies, "1.1"}, {&Gezinnen::els, "1.1.1"}}},
    };
    static const QRegularExpression volgt(QStringLiteral("<a href=\"#p(\\d+)\">[^<]*</a>, volgt ([0-9.]+)</li>"));
    for (const auto &t : tabel)
        for (const char *vorm : {"", "Grafisch"}) {
            SCOPED_TRACE(inVorm(t.rapport, vorm).toStdString());
            const Rapport r = draai(sjablonen, g, inVorm(t.rapport, vorm), g.pieter);
            std::map<quint32, QString> verwacht;
            for (const auto &[p, n] : t.nummers)
                verwacht[g.*p] = QString::fromUtf8(n);
            const std::map<quint32, QString> gegeven = nummers(r.uitkomst.uitvoer);
            EXPECT_EQ(gegeven, verwacht);
            size_t lijsten = 0;
            for (auto it = volgt.globalMatch(r.uitkomst.uitvoer); it.hasNext(); ++lijsten) {
                const auto m = it.next();
                EXPECT_EQ(gegeven.count(m.captured(1).toUInt()) ? gegeven.at(m.captured(1).toUInt()) : QString(),
                          m.captured(2));
            }
            EXPECT_EQ(lijsten, verwacht.size() - 1) << "every child with a paragraph is listed with its number";
        }
}

// In every form of the descendant reports a person's number is the line on the page: its parent's
// number and its place among all that parent's children, so Xander follows his father Ivo in the
// Genealogie and Yara her mother Gea in the Nageslacht vrouwelijke lijn, though each descends from
// Anton along another line too. A listed child says the number of its paragraph, and every list
// numbers a child by its place among all its parent's children: on across Evert's relations, and
// Kees second after Cor's son Nico, who is listed after him.
TEST_F(Nevenrapporten, NummerVolgtDeLijnInElkeVorm) {
    using P = quint32 Neven::*;
    const struct {
        const char *rapport;
        std::vector<std::pair<P, const char *>> nummers;
    } tabel[] = {
        {"Genealogie", {{&Neven::anton, "1"}, {&Neven::cor, "1.1"}, {&Neven::evert, "1.3"}, {&Neven::nico, "1.1.1"},
                        {&Neven::kees, "1.1.2"}, {&Neven::mees, "1.3.1"}, {&Neven::lucas, "1.3.3"},
                        {&Neven::ivo, "1.3.4"}, {&Neven::xander, "1.3.4.1"}}},
        {"Nageslacht vrouwelijke lijn", {{&Neven::anton, "1"}, {&Neven::door, "1.2"}, {&Neven::gea, "1.2.1"},
                                         {&Neven::hilde, "1.2.2"}, {&Neven::yara, "1.2.1.1"}}},
        {"Parenteel", {{&Neven::anton, "1"}, {&Neven::cor, "1.1"}, {&Neven::door, "1.2"}, {&Neven::evert, "1.3"},
                       {&Neven::nico, "1.1.1"}, {&Neven::kees, "1.1.2"}, {&Neven::yara, "1.1.2.1"},
                       {&Neven::gea, "1.2.1"}, {&Neven::hilde, "1.2.2"}, {&Neven::xander, "1.2.2.1"},
                       {&Neven::mees, "1.3.1"}, {&Neven::joke, "1.3.2"}, {&Neven::lucas, "1.3.3"},
                       {&Neven::ivo, "1.3.4"}}},
    };
    static const QRegularExpression volgt(
        QStringLiteral("<a href=\"#p(\\d+)\">[^<]*</a>, volgt ([0-9.IVXa-z]+)</li>"));
    const QStringList romeins = {"I", "II", "III", "IV"};
    for (const auto &t : tabel)
        for (const char *vorm : {"", "ZAV", "Grafisch"}) {
            SCOPED_TRACE(inVorm(t.rapport, vorm).toStdString());
            const Rapport r = draai(sjablonen, n, inVorm(t.rapport, vorm), n.anton);
            const QString &html = r.uitkomst.uitvoer;
            EXPECT_EQ(r.uitkomst.fouten, 0);
            EXPECT_EQ(r.meldingen.join(u'\n'), QString());
            std::map<quint32, QString> verwacht;
            for (const auto &[p, nr] : t.nummers)
                verwacht[n.*p] = QString::fromUtf8(nr);
            const std::map<quint32, QString> gegeven = nummers(html);
            if (qstrcmp(vorm, "ZAV") == 0) {
                // The formal style numbers by generation: the one of the line.
                ASSERT_EQ(gegeven.size(), verwacht.size());
                for (const auto &[id, nr] : verwacht)
                    EXPECT_EQ(gegeven.count(id) ? gegeven.at(id).section(u'.', 0, 0) : QString(),
                              romeins.value(qsizetype(nr.count(u'.'))));
            } else {
                EXPECT_EQ(gegeven, verwacht);
            }
            size_t verwijzingen = 0, verwachtVerwijzingen = 0;
            for (auto it = volgt.globalMatch(html); it.hasNext(); ++verwijzingen) {
                const auto m = it.next();
                EXPECT_EQ(gegeven.count(m.captured(1).toUInt()) ? gegeven.at(m.captured(1).toUInt()) : QString(),
                          m.captured(2));
            }
            for (const auto &[ouder, nr] : verwacht) {
                const std::vector<quint32> kinderen = n.kinderen.count(ouder) ? n.kinderen.at(ouder) : std::vector<quint32>();
                verwachtVerwijzingen += size_t(std::count_if(kinderen.begin(), kinderen.end(),
                                                             [&](quint32 k) { return verwacht.count(k) != 0; }));
                const auto lijsten = lijstnummers(alineaVan(html, ouder));
                EXPECT_EQ(lijsten.size(), kinderen.size()) << "every child listed";
                for (const auto &[naam, plaats] : lijsten)
                    EXPECT_EQ(plaats, n.namen.count(naam) ? n.plaats(ouder, n.namen.at(naam)) : -1)
                        << naam.toStdString() << " in the lists of " << nr.toStdString();
            }
            EXPECT_EQ(verwijzingen, verwachtVerwijzingen) << "every child with a paragraph says its number";
            if (qstrcmp(vorm, "Grafisch") == 0) {
                std::multiset<quint32> opPagina;
                for (const auto &[id, nr] : verwacht)
                    opPagina.insert(id);
                EXPECT_EQ(vakkenInKaart(html), opPagina) << "the chart draws the persons of the page";
            }
        }
}

// The surname line follows one parent per generation, the father where both bear the name, numbered
// along the line; the chart draws that line and no one else (Maria, Pieter's wife of the name).
TEST_F(Gezinsrapporten, NaamreeksVolgtEenOuderPerGeneratie) {
    const std::vector<quint32> lijn{g.pieter, g.karel, g.joost, g.anna};
    for (const char *vorm : {"", "ZAV", "Grafisch"}) {
        SCOPED_TRACE(vorm);
        const Rapport r = draai(sjablonen, g, inVorm("Naamreeks", vorm), g.anna);
        EXPECT_EQ(personen(r.uitkomst.uitvoer), lijn);
        EXPECT_EQ(nummers(r.uitkomst.uitvoer),
                  (std::map<quint32, QString>{{g.pieter, "8"}, {g.karel, "4"}, {g.joost, "2"}, {g.anna, "1"}}));
        EXPECT_EQ(r.uitkomst.uitvoer.count(QStringLiteral("<h2>Generatie ")), 4);
        EXPECT_EQ(r.meldingen.join(u'\n'), QString());
        if (qstrcmp(vorm, "Grafisch") == 0) {
            EXPECT_EQ(vakkenInKaart(r.uitkomst.uitvoer), std::multiset<quint32>(lijn.begin(), lijn.end()));
        }
    }
}

// Every link inside a page leads to a paragraph of that page, in every report in every form, with
// all generations and with two; a person without a paragraph is written by name.
TEST_F(Gezinsrapporten, LinksAlleenNaarAlineasOpDePagina) {
    Boom b;
    Neven n;
    static const QRegularExpression link(QStringLiteral("href=\"#p(\\d+)\""));
    const char *rapporten[] = {"Kwartierstaat", "Stamreeks", "Afstammingsreeks", "Matrilineaire reeks", "Naamreeks",
                               "Parenteel", "Genealogie", "Nageslacht vrouwelijke lijn", "Naamgenealogie",
                               "Persoonskaart"};
    const auto controleer = [&](const QString &naam, const Rapport &r) {
        SCOPED_TRACE(naam.toStdString());
        const std::set<quint32> opPagina = alinea(r.uitkomst.uitvoer);
        EXPECT_FALSE(opPagina.empty());
        EXPECT_EQ(r.uitkomst.fouten, 0);
        EXPECT_EQ(r.meldingen.join(u'\n'), QString());
        for (auto it = link.globalMatch(r.uitkomst.uitvoer); it.hasNext();) {
            const quint32 id = it.next().captured(1).toUInt();
            EXPECT_TRUE(opPagina.count(id)) << "a link to " << id << ", who has no paragraph";
        }
    };
    for (const char *rapport : rapporten)
        for (const char *vorm : {"", "ZAV", "Grafisch"})
            for (qint32 aantal : {0, 2}) {
                if (*vorm && qstrcmp(rapport, "Persoonskaart") == 0)
                    continue;
                const QString naam = inVorm(rapport, vorm);
                const bool voorouders = naam.contains(QStringLiteral("reeks")) || naam.contains(QStringLiteral("Kwartier")) ||
                                        naam.contains(QStringLiteral("Persoonskaart"));
                controleer(naam + QStringLiteral(" %1").arg(aantal),
                           draai(sjablonen, b, naam, voorouders ? b.quirine : b.adriaan, generaties(aantal)));
                controleer(naam + QStringLiteral(" (De Boer) %1").arg(aantal),
                           draai(sjablonen, g, naam, voorouders ? g.anna : g.pieter, generaties(aantal)));
                controleer(naam + QStringLiteral(" (Ament) %1").arg(aantal),
                           draai(sjablonen, n, naam, voorouders ? n.xander : n.anton, generaties(aantal)));
            }
    // The Afstammingsreeks names the other parents of the line, without a link.
    const Rapport a = draai(sjablonen, b, QStringLiteral("Afstammingsreeks"), b.quirine);
    EXPECT_TRUE(a.uitkomst.uitvoer.contains(QStringLiteral("Zoon van <a href=\"#p%1\">Cornelis Jansen</a> en Emma Bakker.").arg(b.cornelis)));
}

// A particle that ends in an apostrophe joins the surname; any other keeps its blank.
TEST(StandaardrapportenNamen, TussenvoegselMetApostrofSluitAan) {
    const Privacy privacy;
    const Sjablonen sjablonen;
    struct Stamboom {
        ClsTestStamboom boom;
    } s;
    const struct {
        const char *tussenvoegsel, *naam;
    } gevallen[] = {
        {"d’", "Alfonso IV d’Este"},
        {"d'", "Alfonso IV d&rsquo;Este"},
        {"van 't", "Alfonso IV van &rsquo;t Este"},
        {"van der", "Alfonso IV van der Este"},
        {"", "Alfonso IV Este"},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.tussenvoegsel);
        const quint32 p = s.boom.persoon({QStringLiteral("Alfonso IV"), QStringLiteral("Este"),
                                          QString::fromUtf8(g.tussenvoegsel), {}},
                                         [](ClsPersoonRecord &r) {
                                             r.geboorteDatum = datum(28, 11, 1476);
                                             r.zetVlag(ePersoonVlag::Overleden, true);
                                         });
        const Rapport r = draai(sjablonen, s, QStringLiteral("Persoonskaart"), p);
        EXPECT_TRUE(r.uitkomst.uitvoer.contains(QStringLiteral("<h1>Persoonskaart van %1</h1>").arg(QString::fromUtf8(g.naam))))
            << r.uitkomst.uitvoer.section(QStringLiteral("<h1>"), 1, 1).section(QStringLiteral("</h1>"), 0, 0).toStdString();
    }
}

// A fact is written with its kind; a father line is headed by its surname, or by the name of the
// person it starts from when she has none.
TEST_F(Gezinsrapporten, FeitMetSoortEnStamreeksMetNaam) {
    Boom b;
    const Rapport p = draai(sjablonen, b, QStringLiteral("Parenteel"), b.adriaan);
    EXPECT_TRUE(alineaVan(p.uitkomst.uitvoer, b.hendrik).contains(QStringLiteral("<br/>Beroep: Molenaar")));
    const Rapport s = draai(sjablonen, g, QStringLiteral("ZAV-rapporten/Kwartierstaat in stamreeksen (ZAV)"), g.anna);
    static const QRegularExpression kop(QStringLiteral("<h2>Stamreeks [IVX]+: ([^<]*)</h2>"));
    QStringList namen;
    for (auto it = kop.globalMatch(s.uitkomst.uitvoer); it.hasNext();)
        namen << it.next().captured(1);
    namen.sort();
    EXPECT_EQ(namen, QStringList({"Smit", "Victoria Mary", "de Boer", "de Boer"}));
}


namespace {
// A tree where id 1 names a text in every table (EersteTeksten): Jan has one residence with every
// text field at 1, as a fact keeps its fields after a change of kind; Piet has one fact of every
// kind, each so.
struct EersteTekstenBoom {
    EersteTekstenBoom() {
        nsEersteTeksten::vul(boom.db);
        jan = nieuwePersoon(boom, "Jan", "Jansen", 1, 1850, 1920);
        boom.feit(jan, nsFeitsoort::Adres, nsEersteTeksten::elkVeld);
        piet = nieuwePersoon(boom, "Piet", "Jansen", 1, 1852, 1925);
        for (qint32 soort = nsFeitsoort::Adres; soort <= nsFeitsoort::Vermelding; ++soort)
            boom.feit(piet, soort, nsEersteTeksten::elkVeld);
        EXPECT_TRUE(boom.db.bewaar());
    }
    ClsTestStamboom boom;
    quint32 jan = 0, piet = 0;
};
} // namespace

// A residence prints its street, place, note and source and no text of another table, in every
// form of the Kwartierstaat and on the card; a fact of every other kind prints its own text.
TEST_F(Standaardrapporten, EenFeitDruktAlleenDeTekstenVanZijnSoort) {
    EersteTekstenBoom f;
    using D = ClsDatabase;
    const QString notitie = nsEersteTeksten::tekst(&D::notities);
    const QString bron = QStringLiteral(" <span class=\"bron\">(bron: %1)</span>").arg(nsEersteTeksten::tekst(&D::bronnen));
    for (const QString &rapport : {inVorm("Kwartierstaat", ""), inVorm("Kwartierstaat", "ZAV"),
                                   inVorm("Kwartierstaat", "Grafisch"), QStringLiteral("Persoonskaart")}) {
        SCOPED_TRACE(rapport.toStdString());
        const Rapport r = draai(sjablonen, f, rapport, f.jan);
        EXPECT_EQ(r.meldingen, QStringList());
        const QString alinea = alineaVan(r.uitkomst.uitvoer, f.jan);
        EXPECT_TRUE(alinea.contains(QStringLiteral("<br/>Adres: Dorpsstraat 1 Utrecht, %1").arg(notitie)))
            << alinea.toStdString();
        for (const nsEersteTeksten::Tekst &t : nsEersteTeksten::teksten)
            if (t.tabel != &D::straten && t.tabel != &D::plaatsen && t.tabel != &D::landen && t.tabel != &D::bronnen &&
                t.tabel != &D::notities)
                EXPECT_FALSE(r.uitkomst.uitvoer.contains(QString::fromUtf8(t.tekst))) << t.tekst;
    }
    const char *const regels[] = {
        "Adres: Dorpsstraat 1 Utrecht, %1", "Beroep: Bakker, %1", "Religie: Doopsgezind, %1", "LVG: %1",
        "Functie: Burgemeester, %1", "Heerlijkheid: Heer van Zuylen, %1", "Onderscheiding: Ridder, %1",
        "Opleiding: Kweekschool, %1", "Predikaat: Jonkheer, %1", "Titel: Baron, %1", "Vermelding: Vermeld in de krant, %1",
    };
    for (const QString &rapport : {inVorm("Kwartierstaat", ""), QStringLiteral("Persoonskaart")}) {
        SCOPED_TRACE(rapport.toStdString());
        const QString alinea = alineaVan(draai(sjablonen, f, rapport, f.piet).uitkomst.uitvoer, f.piet);
        for (const char *regel : regels)
            EXPECT_TRUE(alinea.contains(QStringLiteral("<br/>") + QString::fromUtf8(regel).arg(notitie) + bron))
                << regel << "\n" << alinea.toStdString();
    }
}

namespace {
// Where the chart's references stand against the full boxes they name: each "zie boven" after the
// person's full box and each "zie onder" before it, in the order of the page (the order a chart is
// drawn down the screen and the paper). The full box names the person first, then the years.
QStringList verkeerdeVerwijzingen(const QString &kaart) {
    static const QRegularExpression vak(QStringLiteral("<a class=\"vak\" href=\"#p\\d+\"><span class=\"rand\">([^<(]*?)( \\([^<]*\\))?</span></a>"));
    static const QRegularExpression verwijzing(QStringLiteral("<span class=\"verwijzing\"><span class=\"rand\">([^<]*), zie (boven|onder)</span>"));
    std::map<QString, qsizetype> vakken;
    for (auto it = vak.globalMatch(kaart); it.hasNext();) {
        const auto m = it.next();
        vakken.emplace(m.captured(1), m.capturedStart());
    }
    QStringList fout;
    for (auto it = verwijzing.globalMatch(kaart); it.hasNext();) {
        const auto m = it.next();
        const auto v = vakken.find(m.captured(1));
        if (v == vakken.end() || (v->second < m.capturedStart()) != (m.captured(2) == u"boven"))
            fout << m.captured();
    }
    return fout;
}
} // namespace

// A reference in a pedigree says where the person's full box stands: Xander and Yvonne, met first
// at 8 and 9 above the box of 6 and 7, point down; Cornelis, met first at his lowest number,
// points up. On screen and in the bands for paper.
TEST_F(Standaardrapporten, EenVerwijzingWijstNaarHetVolleVak) {
    Kwartierimplex f;
    const QString implex = draai(sjablonen, f, inVorm("Kwartierstaat", "Grafisch"), f.start, generaties(4)).uitkomst.uitvoer;
    EXPECT_EQ(verkeerdeVerwijzingen(implex.section(QStringLiteral("<h2"), 0, 0)), QStringList());
    const QString cornelis = draai(sjablonen, b, inVorm("Kwartierstaat", "Grafisch"), b.quirine).uitkomst.uitvoer;
    EXPECT_EQ(cornelis.count(QStringLiteral("Cornelis Jansen, zie boven")), 1);
    EXPECT_EQ(verkeerdeVerwijzingen(cornelis.section(QStringLiteral("<h2"), 0, 0)), QStringList());
    // A line is drawn from the bottom up: in a loop of the data (Abel his own grandfather), the
    // reference to the first box stands above it.
    struct Lus {
        Lus() {
            abel = nieuwePersoon(boom, "Abel", "Lus", 1, 1900, 1960);
            const quint32 bram = nieuwePersoon(boom, "Bram", "Lus", 1, 1870, 1930);
            boom.koppeling(koppeling(bram, abel, 3, 0));
            boom.koppeling(koppeling(abel, bram, 3, 0));
            EXPECT_TRUE(boom.db.bewaar());
        }
        ClsTestStamboom boom;
        quint32 abel = 0;
    } lus;
    const QString lijn = draai(sjablonen, lus, inVorm("Stamreeks", "Grafisch"), lus.abel).uitkomst.uitvoer;
    EXPECT_EQ(lijn.section(QStringLiteral("<h2"), 0, 0).count(QStringLiteral("Abel Lus, zie onder")), 1);
}

// A father line of fourteen generations, asked for eleven: the pedigree's bands for paper hold the
// persons of the text and no more, as the chart on screen does (a band went on for ten generations
// after its first box, whatever was asked).
TEST(StandaardrapportenDiep, DeBandenVanEenStamboomEindigenBijDeGevraagdeGeneraties) {
    const Privacy privacy;
    const Sjablonen sjablonen;
    LangeLijn lijn(14);
    ClsOpnameRapportThread thread;
    const ClsSjabloonUitkomst u =
        draaiDiep(sjablonen, lijn, inVorm("Kwartierstaat", "Grafisch"), lijn.mannen.back(), thread, 11);
    EXPECT_EQ(u.status, eRapportStatus::Klaar);
    const std::set<quint32> tekst = alinea(u.uitvoer);
    EXPECT_EQ(tekst.size(), size_t(21));
    const QString pagina = u.uitvoer.section(QStringLiteral("<h2"), 0, 0);
    const QString banden = pagina.section(QStringLiteral("<div class=\"pasbreed banden\">"), 1);
    ASSERT_FALSE(banden.isEmpty());
    const std::multiset<quint32> opScherm = vakkenInKaart(pagina.section(QStringLiteral("<div class=\"pasbreed banden\">"), 0, 0));
    const std::multiset<quint32> opPapier = vakkenInKaart(banden);
    EXPECT_EQ(std::set<quint32>(opScherm.begin(), opScherm.end()), tekst);
    EXPECT_EQ(std::set<quint32>(opPapier.begin(), opPapier.end()), tekst);
    EXPECT_EQ(opPapier.size(), tekst.size() + 1) << "the second band repeats the box it continues from";
}

namespace {
// Ate and Bea's sons Cas and Dirk. Cas's line goes on through Eef to Fokke; Dirk's daughter Gonda
// married Fokke, her father's brother's grandson. Their son Hessel descends from Ate through Cas in
// the fifth generation and through Dirk in the fourth; Hessel's son Ids in the sixth. The walk meets
// Hessel first through Cas, the first child, and numbers him there.
struct TweeLijnen {
    TweeLijnen() {
        const auto persoon = [&](const char *naam, quint8 geslacht, int jaar) {
            return nieuwePersoon(boom, naam, "Twee", geslacht, jaar, jaar + 60);
        };
        const auto kind = [&](quint32 vader, quint32 moeder, quint32 k) {
            const quint32 relatie = boom.relatie(vader, moeder);
            for (quint32 ouder : {vader, moeder})
                if (ouder)
                    boom.koppeling(koppeling(ouder, k, 3, 0, relatie));
        };
        ate = persoon("Ate", 1, 1800);
        const quint32 bea = persoon("Bea", 0, 1802);
        cas = persoon("Cas", 1, 1825), dirk = persoon("Dirk", 1, 1827);
        kind(ate, bea, cas);
        kind(ate, bea, dirk);
        eef = persoon("Eef", 1, 1850), gonda = persoon("Gonda", 0, 1855);
        kind(cas, persoon("Cato", 0, 1826), eef);
        kind(dirk, persoon("Dora", 0, 1828), gonda);
        fokke = persoon("Fokke", 1, 1875);
        kind(eef, persoon("Elly", 0, 1851), fokke);
        hessel = persoon("Hessel", 1, 1900);
        kind(fokke, gonda, hessel);
        ids = persoon("Ids", 1, 1925);
        kind(hessel, persoon("Hilda", 0, 1901), ids);
        EXPECT_TRUE(boom.db.bewaar());
    }
    ClsTestStamboom boom;
    quint32 ate = 0, cas = 0, dirk = 0, eef = 0, gonda = 0, fokke = 0, hessel = 0, ids = 0;
};
} // namespace

// Asked for four generations, each descendant chart has a full box for the persons with a
// paragraph and for no other: Hessel, numbered in the fifth generation through Cas, has no
// paragraph and no box, although Gonda's line reaches him in the fourth.
TEST_F(Standaardrapporten, EenBegrensdeNageslachtkaartHoudtDePersonenVanDeTekst) {
    TweeLijnen f;
    for (const char *rapport : {"Parenteel", "Genealogie", "Nageslacht vrouwelijke lijn", "Naamgenealogie"}) {
        SCOPED_TRACE(rapport);
        const Rapport r = draai(sjablonen, f, inVorm(rapport, "Grafisch"), f.ate, generaties(4));
        EXPECT_EQ(r.meldingen, QStringList());
        const std::multiset<quint32> vakken = vakkenInKaart(r.uitkomst.uitvoer);
        EXPECT_EQ(std::set<quint32>(vakken.begin(), vakken.end()), alinea(r.uitkomst.uitvoer));
        EXPECT_EQ(vakken.size(), alinea(r.uitkomst.uitvoer).size()) << "one box each";
        EXPECT_EQ(vakken.count(f.hessel), 0u);
    }
    const Rapport r = draai(sjablonen, f, inVorm("Parenteel", "Grafisch"), f.ate, generaties(4));
    EXPECT_EQ(alinea(r.uitkomst.uitvoer), (std::set<quint32>{f.ate, f.cas, f.dirk, f.eef, f.gonda, f.fokke}));
}
