// The report wizard's identifiers, folder and name rules, and the description it writes over
// small skeleton files.
#include "reports/nsRapportWizard.h"

#include "RapportMappen.h"
#include "RapportTestbestanden.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsKwendelFolder.h"
#include "support/ClsSjabloonProef.h"
#include "support/ClsTestStamboom.h"
#include "support/QStringAfdruk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include <gtest/gtest.h>

namespace {
namespace w = nsRapportWizard;

// Left without choices, the call uses the defaults of the wizard, so the table in the next test
// also pins those defaults.
QString expandeer(const QString &skelet, const w::ClsWizardKeuzes &k = {}) {
    QString uit;
    w::vervangWizardIdentifiers(skelet, k, uit);
    return uit;
}

} // namespace

TEST(RapportWizard, Identifiers) {
    w::clsRapportageWizardIdentifierLijst lijst;
    EXPECT_EQ(lijst.zoek("_WIZPAR1"), 13);
    // Adding a name that is already there gives -1 and keeps the old number, as the lookup after
    // it shows. Lookup minds upper and lower case, so _wizfont is unknown.
    EXPECT_EQ(lijst.voegToe("_WIZPAR1", 99), -1);
    EXPECT_EQ(lijst.zoek("_WIZPAR1"), 13);
    EXPECT_EQ(lijst.voegToe("_WIZNIEUW", 20), 1);
    EXPECT_EQ(lijst.zoek("_wizfont"), -1);

    w::ClsWizardKeuzes k;
    struct Geval {
        const char *skelet, *uit;
    };
    // An identifier is replaced only when it stands as a whole word. A letter, digit or underscore
    // behind it blocks it, and so does the X in front; a digit or an é in front does not.
    // _WIZSORT2_WIZSORT3 therefore stays as one unknown word, while [_WIZSORT1] becomes [] because
    // its value is empty.
    const Geval gevallen[] = {
        {"", ""},
        {"a _WIZFONT", "a Tahoma"},
        {"_WIZFONTX _WIZKLEUR2 X_WIZFONT _wizfont 2_WIZFONT", "_WIZFONTX _WIZKLEUR2 X_WIZFONT _wizfont 2Tahoma"},
        {"[_WIZSORT1] _WIZSORT2_WIZSORT3", "[] _WIZSORT2_WIZSORT3"},
        {"\"_WIZ_LINK_KLEUR\" _WIZ_VISIT_KLEUR _WIZ_ACTIVE_KLEUR _WIZ_HOVER_KLEUR _WIZBGKLEUR _WIZTBKLEUR _WIZKLEUR",
         "\"#0000FF\" #000099 #000099 #FF0000 #FFFFCC #FFFF99 #000000"},
        {"_WIZFONTSIZE;_WIZPAR1;_WIZBEREIK", "10pt;0;_FAMIFILE"},
        {"é_WIZFONT\n", "éTahoma\n"},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(expandeer(QString::fromUtf8(g.skelet), k), QString::fromUtf8(g.uit)) << g.skelet;

    // A font name cannot leave its quotes, its style sheet or the template text.
    k.lettertype = "Arial\"; } </style><script>_DELEPATH(\"x\")</script>";
    EXPECT_EQ(expandeer("\"_WIZFONT\"", k), "\"Arial  stylescriptDELEPATHxscript\"");
    k.lettertype = "Times New Roman";
    EXPECT_EQ(expandeer("\"_WIZFONT\"", k), "\"Times New Roman\"");
    k.lettertype = "Tahoma";
    k.lettergrootte = 12;
    // The hexadecimal digits appear in the same order behind the #, so 0x12AB0C becomes #12AB0C.
    k.kleurTekst = 0x12AB0C;
    // The letters count only when the letter index is on. With "3" filled in, _WIZPAR1 still gives
    // 0 until letterIndex is set, and then gives 3.
    k.letters = "3";
    EXPECT_EQ(expandeer("_WIZFONTSIZE _WIZKLEUR _WIZPAR1", k), "12pt #12AB0C 0");
    k.letterIndex = true;
    EXPECT_EQ(expandeer("_WIZPAR1", k), "3");

    using B = w::eBereik;
    using L = w::eLijn;
    struct Bereik {
        B bereik;
        bool voor, na;
        L lijn;
        const char *uit;
    };
    // Volledig, Persoon and Geen ignore the other three choices. Under Deel, ancestors give _ASCE,
    // descendants _DESC, both _FAMITREE and neither _PERS; a line then adds _MALE or _FEMA, and
    // Beide adds nothing.
    const Bereik bereiken[] = {
        {B::Volledig, true, true, L::Mannen, "_FAMIFILE"}, {B::Persoon, true, true, L::Mannen, "_PERS"},
        {B::Geen, true, true, L::Beide, ""},              {B::Deel, true, false, L::Beide, "_ASCE"},
        {B::Deel, false, true, L::Beide, "_DESC"},        {B::Deel, true, true, L::Mannen, "_FAMITREE,_MALE"},
        {B::Deel, false, false, L::Vrouwen, "_PERS,_FEMA"},
    };
    for (const Bereik &b : bereiken) {
        // k is reused from row to row, so all four choices are set each time and nothing carries
        // over from the row before.
        k.bereik = b.bereik;
        k.voorgeslacht = b.voor;
        k.nageslacht = b.na;
        k.lijn = b.lijn;
        EXPECT_EQ(expandeer("_WIZBEREIK", k), QString::fromUtf8(b.uit)) << b.uit;
    }
}

TEST(RapportWizard, MapEnNaam) {
    Skeletten s;
    struct Geval {
        QString map;
        bool goed;
    };
    // Allowed are the output folder itself, a folder below it, or a relative name. Case counts in
    // the path, and steps upwards are worked out before the answer: "Site/../.." is refused
    // although it starts well. Quotes and newlines are refused because the name is written inside
    // a quoted string of the template.
    const Geval gevallen[] = {
        {s.uitvoer + "Wizard/", true}, {s.uitvoer + "Wizard", true}, {s.uitvoer, true},
        {s.uitvoer.toUpper(), false},  {"", false},                   {"x", false},
        {"/elders/", false},           {"Site", true},               {"Site/../..", false},
        {s.uitvoer + "a/../../", false}, {"Site\" )_DELEPATH( \"x", false}, {"Site\nb", false},
    };
    for (const Geval &g : gevallen) {
        // The call works on its own copy, so the failure message below still shows the text of the
        // table.
        QString map = g.map;
        EXPECT_EQ(w::mapToegestaan(map), g.goed) << g.map.toStdString();
    }
    // What follows the dot counts as an extension and makes way for .ksj, also when it was meant
    // as part of the name: "Reeks 1.2" becomes "Reeks 1.ksj".
    EXPECT_EQ(w::beschrijvingsbestand("Gezin.txt"), s.plugins + "Gezin.ksj");
    EXPECT_EQ(w::beschrijvingsbestand("Reeks 1.2"), s.plugins + "Reeks 1.ksj");
    EXPECT_EQ(w::beschrijvingsbestand("Gezin"), s.plugins + "Gezin.ksj");
    EXPECT_TRUE(w::naamFout("Gezin").isEmpty());
    // The name becomes a file name in the plug-in folder, so separators of both kinds and a bare
    // ".." must give an error text.
    for (const char *naam : {"../Gezin", "a/b", "a\\b", ".."})
        EXPECT_FALSE(w::naamFout(naam).isEmpty()) << naam;
}

TEST(RapportWizard, Beschrijving) {
    Skeletten s;
    ClsGescripteVraagDialoog dialoog;
    w::ClsWizardKeuzes k;
    k.naam = "Web";
    k.map = nsKwendelFolder::wizardUitvoermap();
    ASSERT_TRUE(w::schrijfRapportbeschrijving(k));
    // Compared to the last character, including the empty lines, so a change in the generated
    // keywords shows up here first. The marks <sj1> to <sj7> show where the content of each
    // skeleton lands.
    EXPECT_EQ(leesBestand(s.plugins + "Web.ksj"),
              "[?\n_METAPATH( \"Wizard/\", \"g\" )\n\n?]<sj7>_FAMIFILE\n[?\n_FILEMODE( \".html\", \"ifNewer\" )\n"
              "_FILENAME( \"naam.html\" )\n?]_FILENAME\n[?<sj5>?][?\n_FILEMODE( \".html\", \"ifNewer\" )\n"
              "?]_SETBEGI( MOEDERSET ).[?\n_FILENAME( _METALINK )\n_WRITBEGI<sj1>_WRITEND\n?]_SETEND\n\n[?\n?][?\n"
              "_FILEMODE( \".html\", \"ifNewer\" )\n_FILENAME( \"start.html\" )\n?]_FILENAME\n[?<sj4>?][?\n"
              "_FILEMODE( \".html\", \"ifNotExist\" )\n_FILENAME( \"index.html\" )\n?]_FILENAME\n[?<sj6>?]");
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst,
              "Rapportbeschrijving is klaar. Genereer dit rapport onder 'Overige rapporten'.");

    struct Geval {
        QString map;
        bool maak, naam, letters;
        const char *begin, *delen;
    };
    // The output folder itself, with or without its closing slash, needs no _METAPATH; another
    // folder does, and maakMap adds the "g". The surname index takes sj2 in place of sj5 and ends
    // with sj8, or with sj3 when the letter index is on too. Letters without the surname index
    // change nothing, as the last row shows.
    const Geval gevallen[] = {
        {s.uitvoer, true, false, false, "<sj7>", "<sj5><sj1><sj4><sj6>"},
        {s.uitvoer.chopped(1), true, false, false, "<sj7>", "<sj5><sj1><sj4><sj6>"},
        {"Mijn site", false, true, false, "[?\n_METAPATH( \"Mijn site/\" )\n\n?]<sj7>", "<sj2><sj1><sj4><sj8>"},
        {"Mijn site", true, true, true, "[?\n_METAPATH( \"Mijn site/\", \"g\" )\n\n?]<sj7>", "<sj2><sj1><sj4><sj3>"},
        {"Mijn site", true, false, true, "[?\n_METAPATH( \"Mijn site/\", \"g\" )", "<sj5><sj1><sj4><sj6>"},
    };
    for (const Geval &g : gevallen) {
        w::ClsWizardKeuzes keuzes;
        keuzes.map = g.map;
        keuzes.maakMap = g.maak;
        keuzes.naamIndex = g.naam;
        keuzes.letterIndex = g.letters;
        QString tekst;
        ASSERT_TRUE(w::stelBeschrijvingSamen(keuzes, tekst));
        EXPECT_TRUE(tekst.startsWith(QString::fromUtf8(g.begin))) << tekst.toStdString();
        QString delen;
        // Gathers the five-character marks in the order in which they occur. Searching on from i +
        // 1 moves past the mark just found, and indexOf gives -1 after the last one.
        for (qsizetype i = tekst.indexOf("<sj"); i >= 0; i = tekst.indexOf("<sj", i + 1))
            delen += tekst.mid(i, 5);
        EXPECT_EQ(delen, "<sj7>" + QString::fromUtf8(g.delen));
        // The modes of start and index swap with the surname index.
        EXPECT_EQ(tekst.contains("\"ifNotExist\" )\n_FILENAME( \"start.html\""), g.naam);
    }
}

TEST(RapportWizard, OntbrekendSkeletHoudtOudeBeschrijving) {
    Skeletten s;
    schrijfBestand(s.plugins + "Web.ksj", "oud");
    // Without the surname index the description ends with sj6, so the choices below cannot do
    // without this file.
    QFile::remove(Skeletten::pad(6));
    ClsGescripteVraagDialoog dialoog;
    w::ClsWizardKeuzes k;
    k.naam = "Web";
    k.map = "Site";
    EXPECT_FALSE(w::schrijfRapportbeschrijving(k));
    // Two messages for one failure: the first names the missing file, the second says that the
    // whole description failed.
    ASSERT_EQ(dialoog.getoond().size(), 2);
    EXPECT_EQ(dialoog.getoond()[0].tekst, "Rapportagewizard-bestand sj6.dat ontbreekt");
    EXPECT_EQ(dialoog.getoond()[1].tekst, "Fouten tijdens genereren rapportbeschrijving");
    EXPECT_EQ(leesBestand(s.plugins + "Web.ksj"), "oud");
    // The old description must be the only file in the folder, so a failed attempt may not leave a
    // half-finished one beside it.
    EXPECT_EQ(QDir(s.plugins).entryList(QDir::Files), QStringList{"Web.ksj"});

    // A missing prologue stops the writing too.
    QFile::remove(Skeletten::pad(7));
    EXPECT_FALSE(w::schrijfRapportbeschrijving(k));
    // The dialog keeps counting over both calls, so index 2 is the first message of the second
    // attempt. sj6 is still missing as well, but the prologue is reported first.
    EXPECT_EQ(dialoog.getoond()[2].tekst, "Rapportagewizard-bestand sj7.dat ontbreekt");
    EXPECT_EQ(leesBestand(s.plugins + "Web.ksj"), "oud");
}

// The skeletons the program ships pass the check before the run and fill their pages.
TEST(RapportWizard, GeleverdeSkelettenDraaien) {
    Skeletten s;
    const QString bron = QStringLiteral(KWENDEL_DATAMAP "Kwendel-sjablonen/Wizard/");
    for (int i = 1; i <= 8; ++i) {
        // QFile::copy refuses to write over an existing file, so the small test skeleton has to go
        // first.
        QFile::remove(Skeletten::pad(i));
        ASSERT_TRUE(QFile::copy(bron + QStringLiteral("sj%1.dat").arg(i), Skeletten::pad(i)));
    }
    ClsTestStamboom boom;
    // A call name is not the page's name; a person without surname gets no comma before the first names.
    const quint32 ouder = boom.persoon({"Jan Pieter", "Visser", "van", "Jan"});
    const quint32 kind = boom.persoon({"Victoria Mary Louisa", "", "", "Victoria"});
    // The link makes Victoria a descendant of the person the report runs for, which is how she
    // gets onto the names page.
    boom.ouderEnKind(ouder, kind);
    ASSERT_TRUE(boom.db.bewaar());
    for (bool naamIndex : {false, true}) {
        w::ClsWizardKeuzes k;
        k.map = "Site";
        k.bereik = w::eBereik::Deel;
        // Both indexes are switched together, because the letter index has an effect only beside
        // the surname index.
        k.naamIndex = k.letterIndex = naamIndex;
        QString tekst;
        ASSERT_TRUE(w::stelBeschrijvingSamen(k, tekst));
        const ClsSjabloonUitkomst u = nsSjabloonProef::draai(tekst, boom, ouder);
        EXPECT_EQ(u.fouten, 0) << u.uitvoer.toStdString();
        // The names page walks the set of the prologue: the descendants.
        const QString namen = QString::fromUtf8(leesBestand(s.uitvoer + "Site/naam.html"));
        EXPECT_TRUE(namen.contains(">Victoria Mary Louisa</a>")) << namen.toStdString();
        // With the surname index the surname comes first and the prefix last: "Visser, Jan Pieter
        // van". Without it the name reads in its usual order.
        EXPECT_TRUE(namen.contains(naamIndex ? ">Visser, Jan Pieter van</a>" : ">Jan Pieter van Visser</a>"))
            << namen.toStdString();
        // A link text that starts with a comma would come from an empty surname put in front of
        // the first names.
        EXPECT_FALSE(namen.contains(">,"));
        // The person pages carry the full name in title and heading.
        QStringList paginas;
        // The file names of the person pages are not known here, so all pages are read. Title and
        // heading must then both be found in one and the same page.
        for (const QFileInfo &f : QDir(s.uitvoer + "Site").entryInfoList({"*.html"}, QDir::Files))
            paginas << QString::fromUtf8(leesBestand(f.filePath()));
        for (const char *naam : {"Jan Pieter van Visser", "Victoria Mary Louisa"}) {
            const QString kop = QStringLiteral("<title>%1</title>").arg(QString::fromUtf8(naam));
            const QString h1 = QStringLiteral("<h1>%1</h1>").arg(QString::fromUtf8(naam));
            EXPECT_TRUE(std::any_of(paginas.begin(), paginas.end(),
                                    [&](const QString &p) { return p.contains(kop) && p.contains(h1); }))
                << naam << "\n" << paginas.join("\n----\n").toStdString();
        }
    }
}
