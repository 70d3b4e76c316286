// The end of a report run: what the window does per status, what OK opens, the preview's
// arguments, and which folders cleaning up may delete.
#include "reports/nsRapportAfloop.h"

#include "foundation/nsKwendelFolder.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "templates/ClsRapportOpdracht.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace a = nsRapportAfloop;

// Runs naRun over a table of requests and compares each field of the returned ClsEinde with its
// row. The folder is the same in each row, so the outcome can depend only on status, output name
// and the two flags.
TEST(RapportAfloop, NaRunPerStatus) {
    // The rows fill this struct by position: first the input (status, naam, ctrl, onbewaakt), then
    // the expected ClsEinde fields. A new field in the middle shifts the meaning of each row.
    struct Geval {
        eRapportStatus status;
        const char *naam;
        bool ctrl, onbewaakt;
        bool melding, ruimOp, ok, voorbeeld, sluit;
    };
    // Neighbouring rows often differ in one input. For Sjabloonfout and Afgebroken, onbewaakt
    // changes only sluit from false to true. For Klaar with "x.html", ctrl turns preview and close
    // into an enabled OK button in a window that stays open.
    const Geval gevallen[] = {
        {eRapportStatus::Geweigerd, "x.html", false, false, true, true, false, false, true},
        {eRapportStatus::Sjabloonfout, "x.html", false, false, false, true, true, false, false},
        {eRapportStatus::Sjabloonfout, "x.html", false, true, false, true, true, false, true},
        {eRapportStatus::Klaar, "x.html", false, false, false, false, false, true, true},
        {eRapportStatus::Klaar, "x.HTM", false, true, false, false, false, false, true},
        {eRapportStatus::Klaar, "x.html", true, false, false, false, true, false, false},
        {eRapportStatus::Klaar, "x.rtf", false, false, false, false, false, false, true},
        {eRapportStatus::Klaar, "KwendelTmp", false, false, false, false, true, false, false},
        {eRapportStatus::Afgebroken, "x.html", false, false, false, true, true, false, false},
        {eRapportStatus::Afgebroken, "x.html", false, true, false, true, true, false, true},
        {eRapportStatus::Klaar, "KwendelTmp", false, true, false, false, true, false, true},
        {eRapportStatus::Bezig, "x.html", false, false, false, false, false, false, false},
    };
    for (const Geval &g : gevallen) {
        ClsRapportOpdracht v;
        v.status = g.status;
        v.uitvoermap = QStringLiteral("/uit/1");
        v.uitvoernaam = QString::fromLatin1(g.naam);
        const a::ClsEinde e = a::naRun(v, g.ctrl, g.onbewaakt);
        SCOPED_TRACE(int(g.status));
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(e.meldNietPubliceren, g.melding);
        EXPECT_EQ(e.ruimOp, g.ruimOp);
        EXPECT_EQ(e.knopOK, g.ok);
        EXPECT_EQ(e.voorbeeld, g.voorbeeld);
        EXPECT_EQ(e.sluit, g.sluit);
    }
}

// One request is changed step by step, so each check builds on the fields set before it. The
// status is left at its default here.
TEST(RapportAfloop, ResultaatEnVoorbeeld) {
    ClsRapportOpdracht v;
    v.uitvoermap = QStringLiteral("/uit/1");
    EXPECT_TRUE(a::resultaat(v).ruimOp); // "KwendelTmp" has no extension
    v.uitvoernaam = QStringLiteral("KwendelTmp.html");
    EXPECT_TRUE(a::resultaat(v).voorbeeld);
    // verwijderstatus follows tijdelijkeMapToestand, 1 here and 0 further down. The folder has no
    // closing slash, so voorbeeld has to put one between folder and name.
    v.bestandsmodus = QStringLiteral("html");
    v.tijdelijkeMapToestand = 1;
    a::ClsVoorbeeld b = a::voorbeeld(v);
    EXPECT_EQ(b.pad, QStringLiteral("/uit/1/KwendelTmp.html"));
    EXPECT_EQ(b.formaat, QStringLiteral("html"));
    EXPECT_EQ(b.verwijderstatus, 1);
    EXPECT_FALSE(b.eigenNaam);
    // A name that ends in a bare dot has an empty extension and still goes to the preview, unlike
    // the name without a dot above.
    v.uitvoernaam = QStringLiteral("index.");
    EXPECT_TRUE(a::resultaat(v).voorbeeld);
    v.uitvoernaam = QStringLiteral("rapport.rtf");
    v.tijdelijkeMapToestand = 0;
    EXPECT_TRUE(a::resultaat(v).standaardprogramma);
    b = a::voorbeeld(v);
    EXPECT_EQ(b.verwijderstatus, 0);
    EXPECT_TRUE(b.eigenNaam);
}

// Output name and folder are the same for each status, so only the status can decide between
// cleaning up and the preview.
TEST(RapportAfloop, OKNaEenRunZonderResultaatRuimtAlleenOp) {
    // The name the template gave its page stays in the request, also when the page was never written.
    for (const eRapportStatus status : {eRapportStatus::Afgebroken, eRapportStatus::Sjabloonfout,
                                        eRapportStatus::Geweigerd, eRapportStatus::Klaar}) {
        ClsRapportOpdracht v;
        v.status = status;
        v.tijdelijkeMapToestand = 0;
        v.uitvoermap = QStringLiteral("/uit/Eigen/");
        v.uitvoernaam = QStringLiteral("index.html");
        const a::ClsResultaat r = a::resultaat(v);
        SCOPED_TRACE(int(status));
        const bool klaar = status == eRapportStatus::Klaar;
        EXPECT_EQ(r.ruimOp, !klaar);
        EXPECT_EQ(r.voorbeeld, klaar);
        EXPECT_FALSE(r.standaardprogramma);
    }
}

// Takes ruimTijdelijkeMapOp through four situations with the same assigned folder. The order
// matters: the third call really deletes that folder, which frees its name for the link in the
// fourth.
TEST(RapportAfloop, RuimtAlleenDeToegewezenMapOp) {
    TijdelijkeMap map;
    nsKwendelFolder::instellingRapportuitvoer = map.pad("uitvoer");
    const QString toegewezen = a::nieuweUitvoermap();
    EXPECT_TRUE(toegewezen.startsWith(map.pad("uitvoer/")));
    EXPECT_NE(toegewezen, a::nieuweUitvoermap());
    QDir().mkpath(toegewezen + QStringLiteral("sub"));
    QDir().mkpath(map.pad("eigen"));
    // The temporary QFile closes at the end of the statement and leaves an empty file behind,
    // whose survival shows that the folder was not emptied.
    QFile(map.pad("eigen/bewaar.txt")).open(QIODevice::WriteOnly);

    ClsRapportOpdracht v;
    v.uitvoermap = map.pad("eigen/"); // the template moved its output elsewhere
    a::ruimTijdelijkeMapOp(v, toegewezen);
    EXPECT_TRUE(QFile::exists(map.pad("eigen/bewaar.txt")));
    EXPECT_TRUE(v.uitvoermap.isEmpty());

    v.uitvoermap = toegewezen;
    // With state 0 the assigned folder stays, and so does its path in the request.
    v.tijdelijkeMapToestand = 0;
    a::ruimTijdelijkeMapOp(v, toegewezen);
    EXPECT_TRUE(QDir(toegewezen).exists());
    EXPECT_EQ(v.uitvoermap, toegewezen);

    // With state 1 the folder goes, including "sub" inside it, and the path in the request is
    // emptied.
    v.tijdelijkeMapToestand = 1;
    a::ruimTijdelijkeMapOp(v, toegewezen);
    EXPECT_FALSE(QDir(toegewezen).exists());
    EXPECT_TRUE(v.uitvoermap.isEmpty());

    // A link planted under the numbered name is not followed.
    ASSERT_TRUE(QFile::link(map.pad("eigen"), QDir::cleanPath(toegewezen)));
    // The previous call emptied the path, so it is set again. The state is still 1 and the path
    // matches the assigned one, which leaves the link itself as the only reason to spare "eigen".
    v.uitvoermap = toegewezen;
    a::ruimTijdelijkeMapOp(v, toegewezen);
    EXPECT_TRUE(QFile::exists(map.pad("eigen/bewaar.txt")));
    nsKwendelFolder::instellingRapportuitvoer.clear();
}
