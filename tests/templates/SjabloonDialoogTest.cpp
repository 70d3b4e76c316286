// The dialog and tab-dialog keywords, run as snippets with a recording report thread that stands
// in for the windows, and without any thread.
#include "SjabloonSnipperProef.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsKwendel.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/TijdelijkeMap.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonParser.h"
#include "templates/nsSjabloonDialoogHulp.h"

namespace {
using Item = ClsSjabloonDialoogitem;
constexpr qint32 kGeen = Item::geenGetal;

// The line defaults to 1 because most snippets are a single line. The number is filled in before
// `tekst` is added, so a percent sign in the message cannot be taken for a place marker.
QString waarschuwing(const QString &tekst, qint32 regel = 1) {
    return QStringLiteral("Waarschuwing - t.ksj [%1]: ").arg(regel) + tekst;
}

// A run with the thread given; the messages are left in the output.
ClsSjabloonUitkomst draai(const QString &tekst, ClsOpnameRapportThread &thread) {
    // The tree is built once and shared by all calls, so a snippet run through here must not
    // depend on a fresh one. The folder is new for each run; the file name is fixed because the
    // expected messages quote it.
    static Boom b;
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad(QStringLiteral("t.ksj")), tekst);
    return nsSjabloonProef::draaiBestand(map.pad(QStringLiteral("t.ksj")), b.boom, b.man, &thread);
}

// The run's text when the interpreter has no report thread at all.
QString zonderThread(const QString &tekst) {
    Boom b;
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad(QStringLiteral("t.ksj")), tekst);
    ClsRapportOpdracht verzoek;
    verzoek.sjabloonpad = map.pad(QStringLiteral("t.ksj"));
    // No ClsOpnameRapportThread is handed over here, so the interpreter has to answer dialogs by
    // itself.
    ClsSjabloonParser parser(nullptr, &verzoek, nullptr);
    QString uit, pad = verzoek.sjabloonpad;
    ClsSjabloonBestandenRegelnummer uitvoer(nullptr, &uit, ClsSjabloonBestandenRegelnummer::kString);
    uitvoer.openBestand(0);
    ClsSjabloonBestandenRegelnummer sjabloon(nullptr, &pad, ClsSjabloonBestandenRegelnummer::kAlsNieuwer);
    sjabloon.openBestand(1);
    // The main template is set before the pre-pass, as both passes below work on this one channel.
    parser.hoofdSjabloon = &sjabloon;
    ClsSjabloonBlokContext context;
    // The active database is global to the process: it is exchanged for the local tree's for both
    // passes and put back afterwards, since `b` ends with this function.
    ClsDatabase *vorige = actieveDatabase.exchange(&b.boom.db);
    // The run itself starts only when the pre-pass agrees; otherwise the result is whatever the
    // output held by then.
    if (parser.voorverwerk(sjabloon, uitvoer, context))
        parser.voerUit(sjabloon, uitvoer, b.boom.db.geefPersoon(b.man));
    actieveDatabase.store(vorige);
    return uit;
}

// The name of a box is that of its tab dialog followed by page, column and row, so "f_1_1_2" is
// page 1, column 1, row 2 of f. The cast is unchecked: the name must exist and belong to a set of
// dialog items.
ClsSjabloonSetDialoogitems &vakIn(ClsSjabloonSetContainer &sets, const QString &naam) {
    ClsSjabloonSetIdentifier entry;
    sets.zoek(naam, entry);
    return *static_cast<ClsSjabloonSetDialoogitems *>(entry.set);
}

// Three options of which only b has a number, 1; a and c have none, which is something else than 0
// and decides several answers below.
const QString kRadio3 = QStringLiteral("_DIALDEF(\"d\",_DIALRADIO)_DIALADD(\"d\",\"a\")_DIALADD(\"d\",\"b\",1)"
                                       "_DIALADD(\"d\",\"c\")");
// One page with two columns and one row: a radio box on the left with item value 1, a number box
// on the right with 42.
const QString kTweeKolommen =
    QStringLiteral("_FORMDEF(\"f\",\"Vragen\")_FORMTAB(\"f\",\"Blad\",2,1)_FORMBOX(\"f\",1,1,1,_DIALRADIO,\"Keuze\")"
                   "_FORMBOX(\"f\",1,2,1,_DIALNEDI,\"Getal\")_FORMITEM(\"f\",1,1,1,\"x\",1)"
                   "_FORMITEM(\"f\",1,2,1,\"n\",42)");

// Sets the flag for as long as the object lives, so it is also cleared when an ASSERT leaves the
// test early. The end sets false and not the earlier value, so these objects cannot be nested.
struct Testmodus {
    Testmodus() { nsKwendel::testmodusActief = true; }
    ~Testmodus() { nsKwendel::testmodusActief = false; }
};
// The same pattern for the setting that lets a run go on after parser errors.
struct FoutenAlsWaarschuwing {
    FoutenAlsWaarschuwing() { nsInstellingen::Mystery::TreatParserErrorAsWarning = true; }
    ~FoutenAlsWaarschuwing() { nsInstellingen::Mystery::TreatParserErrorAsWarning = false; }
};
} // namespace

TEST(SjabloonDialoog, RadiodialoogToontZijnStandaarden) {
    ClsOpnameRapportThread t;
    QString titel;
    std::vector<bool> gekozen;
    // This callback takes the place of the window: it receives the set as it would be shown, may
    // change the answers, and returns true for OK or false for closing without it.
    t.bijDialoog = [&](ClsSjabloonSetDialoogitems &d) {
        titel = d.titel;
        for (qint32 i = 0; i < qint32(d.aantal()); ++i) {
            gekozen.push_back(nsSjabloonDialoogHulp::isGekozen(*d.element(i)));
            // The window shows an option without a number as not chosen, and here that becomes a
            // real 0. Without this step a would keep its missing number and the answer would be 1,
            // as in the next test, and not 2.
            d.element(i)->getal = gekozen.back(); // what the window reads back after OK
        }
        return true;
    };
    // Without an index a radio dialog answers with the number of the chosen option, counted from
    // 1. The title was not given in the definition, so the default one is expected.
    const auto u = draai(kRadio3 + QStringLiteral("[_DIALEXP(\"d\")]"), t);
    EXPECT_EQ(titel, u"Sjabloon dialoog");
    EXPECT_EQ(gekozen, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(u.uitvoer, u"[2]");

    ClsOpnameRapportThread leeg;
    // With every option at 0 there is no number to give and the answer is empty, not 0.
    leeg.bijDialoog = [](ClsSjabloonSetDialoogitems &d) {
        for (qint32 i = 0; i < qint32(d.aantal()); ++i)
            d.element(i)->getal = 0;
        return true;
    };
    EXPECT_EQ(draai(kRadio3 + QStringLiteral("[_DIALEXP(\"d\")]"), leeg).uitvoer, u"[]") << "nothing selected";
}

TEST(SjabloonDialoog, ZonderThreadEnInTestmodusAntwoordenDeStandaarden) {
    // A missing number is not 0, so the first item counts as chosen.
    const QString vraag = kRadio3 + QStringLiteral("[_DIALEXP(\"d\")][_DIALEXP(\"d\",2)][_DIALEXP(\"d\",1)]");
    // The last value is the lowest qint32: asking for item 1 by index shows the missing number
    // itself, while the two other forms find a as the first item that is not 0, even though b is
    // the one marked.
    EXPECT_EQ(zonderThread(vraag), u"[1][1][-2147483648]");
    // Test mode starts only after the run without a thread, so that each of the two causes is
    // shown by itself. In test mode a thread is present but must not be asked or told anything.
    Testmodus aan;
    ClsOpnameRapportThread t;
    EXPECT_EQ(draai(vraag + QStringLiteral("_DIALERR(\"x\")_DIALINFO(\"y\")"), t).uitvoer, u"[1][1][-2147483648]");
    EXPECT_EQ(t.getoondeDialogen, 0);
    EXPECT_TRUE(t.foutmeldingen.isEmpty());
    EXPECT_TRUE(t.informatie.isEmpty());
}

TEST(SjabloonDialoog, FoutEnInformatieGaanNaarDeThread) {
    ClsOpnameRapportThread t;
    // Outside test mode the same two keywords do reach the thread, which gives the empty lists of
    // the previous test their meaning.
    draai(QStringLiteral("_DIALERR(\"mis\")_DIALINFO(\"let op\")"), t);
    EXPECT_EQ(t.foutmeldingen, QStringList{u"mis"_qs});
    EXPECT_EQ(t.informatie, QStringList{u"let op"_qs});
}

TEST(SjabloonDialoog, IndexTeltVanafHetEinde) {
    ClsOpnameRapportThread t;
    const QString def = QStringLiteral("_DIALDEF(\"n\",_DIALNEDI)_DIALADD(\"n\",\"a\",10)_DIALADD(\"n\",\"b\",20)"
                                       "_DIALADD(\"n\",\"c\",30)");
    // An index of 0 or less is added to the number of items: with three items 0 is the third (30),
    // -1 the second (20) and -2 the first (10). What then still falls outside, as -3 and 4 do,
    // gives the first item.
    EXPECT_EQ(draai(def + QStringLiteral("[_DIALEXP(\"n\",2)][_DIALEXP(\"n\",0)][_DIALEXP(\"n\",-1)]"
                                         "[_DIALEXP(\"n\",4)][_DIALEXP(\"n\",-3)][_DIALEXP(\"n\",-2)]"),
                    t)
                  .uitvoer,
              u"[20][30][20][10][10][10]");
}

TEST(SjabloonDialoog, EenDialoogVraagtEenKeerTotDialclr) {
    ClsOpnameRapportThread t;
    std::vector<qint32> gezien;
    // The callback records the value it is offered before it answers 7, so `gezien` shows what
    // each window started from.
    t.bijDialoog = [&](ClsSjabloonSetDialoogitems &d) {
        gezien.push_back(d.element(0)->getal);
        d.element(0)->getal = 7;
        return true;
    };
    // The first _DIALEXP shows the window and turns 5 into 7, the second reuses that answer, and
    // after _DIALCLR the third shows it again. _DIALCLR thus forgets that the dialog was shown but
    // not its answers: the second window opens with 7, not 5.
    const auto u = draai(QStringLiteral("_DIALDEF(\"n\",_DIALNEDI)_DIALADD(\"n\",\"a\",5)[_DIALEXP(\"n\",1)]"
                                        "[_DIALEXP(\"n\",1)]_DIALCLR(\"n\")[_DIALEXP(\"n\",1)]"),
                         t);
    EXPECT_EQ(u.uitvoer, u"[7][7][7]");
    EXPECT_EQ(t.getoondeDialogen, 2);
    EXPECT_EQ(gezien, (std::vector<qint32>{5, 7})) << "the second showing starts from the answers";
}

TEST(SjabloonDialoog, TekstdialoogVraagtEenIndex) {
    ClsOpnameRapportThread t;
    // A text dialog has no chosen option to fall back on, so a call without an index is an error.
    // Its message lands at the place of the call, and the run goes on to the next one, which gives
    // "Ede".
    const auto u = draai(QStringLiteral("_DIALDEF(\"t\",_DIALEDIT)_DIALADD(\"t\",\"Naam\",\"Jan\")"
                                        "_DIALADD(\"t\",\"Plaats\",\"Ede\")[_DIALEXP(\"t\")][_DIALEXP(\"t\",2)]"),
                         t);
    EXPECT_TRUE(u.uitvoer.startsWith(u"[Fout - t.ksj [1]: Dialoog t: Geen index opgegeven\n][Ede]")) << u.uitvoer.toStdString();
}

TEST(SjabloonDialoog, FoutenInDeAanroep) {
    controleer({
        {QStringLiteral("_DIALADD(\"q\",\"a\")_DIALEXP(\"q\")_DIALCLR(\"q\")_DIALDEL(\"q\")"), QString(),
         {fout(QStringLiteral("Dialoog q niet gedefinieerd")), fout(QStringLiteral("Dialoog q niet gedefinieerd")),
          fout(QStringLiteral("Dialoog q niet gedefinieerd")), fout(QStringLiteral("Dialoog q niet gedefinieerd"))}},
        {QStringLiteral("_DIALDEF(\"e\",_DIALRADIO)[_DIALEXP(\"e\")]"), QStringLiteral("[]"),
         {fout(QStringLiteral("Dialoog e niet gedefinieerd"))}},
        {QStringLiteral("_DIALDEF(\"d\",_DIALRADIO)_DIALADD(\"d\",\"a\",0)_DIALDEL(\"d\")[_DIALEXP(\"d\")]"),
         QStringLiteral("[]"), {fout(QStringLiteral("Dialoog d niet gedefinieerd"))}},
        {QStringLiteral("_DIALDEF(\"d\",_DIALCHECK)\n_DIALDEF(\"d\",_DIALEDIT)_DIALADD(\"d\",\"a\",1)[_DIALEXP(\"d\")]"),
         QStringLiteral("[1]"), {waarschuwing(QStringLiteral("Dialoogset d is al gedefinieerd in bestand t.ksj op regel 1"), 2)}},
        {QStringLiteral("_DIALEDIT _DIALCOLOR"), QStringLiteral(" "),
         {waarschuwing(QStringLiteral("_DIALEDIT kan niet zelfstandig gebruikt worden.")),
          waarschuwing(QStringLiteral("_DIALCOLOR kan niet zelfstandig gebruikt worden."))}},
    });
}

TEST(SjabloonDialoog, SluitenZonderOkBreektHetRapportAf) {
    ClsOpnameRapportThread t;
    t.bijDialoog = [](ClsSjabloonSetDialoogitems &) { return false; };
    // The text behind the call must not be reached: the surname keyword would have written
    // "Jansen". The cancelling itself is mentioned in the output.
    const auto u = draai(kRadio3 + QStringLiteral("voor _DIALEXP(\"d\")_SURN"), t);
    EXPECT_EQ(u.status, eRapportStatus::Afgebroken);
    EXPECT_FALSE(u.uitvoer.contains(u"Jansen")) << u.uitvoer.toStdString();
    EXPECT_TRUE(u.uitvoer.contains(u"Export afgebroken"));
}

// The arguments of _FORMEXP are name, page, column, row and item. In the first case column 2 gives
// 42 and column 1 gives 1; row 2 and page 2 lie outside the grid and g does not exist, which makes
// three errors and three empty answers. After _FORMDEL a name can be defined again without a
// warning, and the old items are gone.
TEST(SjabloonTabbladDialoog, VakkenBuitenHetRaster) {
    // An error does not always undo the call. The width "breed" is refused, yet f exists
    // afterwards, as the warning on the second _FORMDEF shows; the item with "veel" is added
    // without a number, so item 2 answers with the lowest qint32. Refused pages do not count:
    // after two grids that are too large, "r" is page 1, and its last place, column 100 and row
    // 100, is usable.
    controleer({
        {kTweeKolommen + QStringLiteral("[_FORMEXP(\"f\",1,2,1,1)][_FORMEXP(\"f\",1,1,1,1)][_FORMEXP(\"f\",1,1,2,1)]"
                                        "[_FORMEXP(\"f\",2,1,1,1)][_FORMEXP(\"g\",1,1,1,1)]"),
         QStringLiteral("[42][1][][][]"),
         {fout(QStringLiteral("Dialoog aanroep met onjuiste of geen parameters")),
          fout(QStringLiteral("Dialoog aanroep met onjuiste of geen parameters")),
          fout(QStringLiteral("Dialoog aanroep met onjuiste of geen parameters"))}},
        {kTweeKolommen + QStringLiteral("_FORMDEL(\"f\")_FORMDEF(\"f\")_FORMTAB(\"f\",\"p\",2,1)"
                                        "_FORMBOX(\"f\",1,1,1,_DIALRADIO)_FORMBOX(\"f\",1,2,1,_DIALRADIO)"
                                        "_FORMITEM(\"f\",1,2,1,\"y\",1)[_FORMEXP(\"f\",1,2,1)]"),
         QStringLiteral("[1]"), {}},
        {QStringLiteral("_FORMDEL(\"q\")_FORMCLR(\"q\")_FORMTAB(\"q\")_FORMITEM(\"q\",1,1,1,\"x\",1)"), QString(),
         {fout(QStringLiteral("Dialoog q niet gedefinieerd")), fout(QStringLiteral("Dialoog q niet gedefinieerd")),
          fout(QStringLiteral("Dialoog q niet gedefinieerd")), fout(QStringLiteral("Dialoog q_1_1_1 niet gedefinieerd"))}},
        {QStringLiteral("_FORMDEF(\"f\",\"t\",\"breed\")_FORMDEF(\"f\")"), QString(),
         {fout(QStringLiteral("Dialoogaanroep (FORMDEF) met onjuiste of geen parameters")),
          waarschuwing(QStringLiteral("Tabbladdialoogset f is al gedefinieerd in bestand t.ksj op regel 1"))}},
        // A grid the window could not build is refused; the largest allowed is added and removed.
        {QStringLiteral("_FORMDEF(\"g\")_FORMTAB(\"g\",\"p\",2000000000,1)_FORMTAB(\"g\",\"q\",1,101)"
                        "_FORMTAB(\"g\",\"r\",100,100)_FORMBOX(\"g\",1,100,100,_DIALRADIO)"
                        "_FORMITEM(\"g\",1,100,100,\"x\",1)[_FORMEXP(\"g\",1,100,100)]_FORMDEL(\"g\")"),
         QStringLiteral("[1]"),
         {fout(QStringLiteral("Het aantal kolommen of rijen in _FORMTAB 'g' is te groot (ten hoogste 100).")),
          fout(QStringLiteral("Het aantal kolommen of rijen in _FORMTAB 'g' is te groot (ten hoogste 100)."))}},
        {kTweeKolommen + QStringLiteral("_FORMITEM(\"f\",1,1,1,\"z\",\"veel\")[_FORMEXP(\"f\",1,1,1,2)]"),
         QStringLiteral("[-2147483648]"), {fout(QStringLiteral("Dialoogaanroep (FORMITEM) met onjuiste of geen parameters"))}},
    });
}

// Many pages of the largest grid: the places of all tab dialogs of a run together are bounded, so the
// window never has to build (and free) millions of boxes.
TEST(SjabloonTabbladDialoog, AlleTabbladenSamenHebbenEenGrens) {
    // Two dialogs take turns because the limit holds for all of them together: a limit per dialog
    // would let the first page of g through.
    QString sjabloon = QStringLiteral("_FORMDEF(\"f\")_FORMDEF(\"g\")");
    QStringList meldingen;
    // The first page, for f, takes 100 x 100 = 10000 places and so fills the limit exactly. Each
    // of the 199 pages after it is refused with a message of its own.
    for (int i = 1; i <= 200; ++i) {
        sjabloon += QStringLiteral("_FORMTAB(\"%1\",\"p%2\",100,100)").arg(i % 2 ? u"f" : u"g").arg(i);
        if (i > 1)
            meldingen << fout(QStringLiteral("De pagina van _FORMTAB '%1' is niet toegevoegd: de tabbladdialogen van "
                                             "het sjabloon hebben samen ten hoogste 10000 vakken (pagina's maal "
                                             "kolommen maal rijen).").arg(i % 2 ? u"f" : u"g"));
    }
    // What _FORMDEL removes is free again.
    sjabloon += QStringLiteral("_FORMDEL(\"f\")_FORMTAB(\"g\",\"q\",50,100)_FORMTAB(\"g\",\"r\",50,100)"
                               "_FORMTAB(\"g\",\"s\",1,1)");
    // Removing f frees its 10000 places, "q" and "r" take 5000 each, and the single place of "s"
    // would be number 10001, so only that one adds a message.
    meldingen << fout(QStringLiteral("De pagina van _FORMTAB 'g' is niet toegevoegd: de tabbladdialogen van het "
                                     "sjabloon hebben samen ten hoogste 10000 vakken (pagina's maal kolommen maal "
                                     "rijen)."));
    controleer({{sjabloon, QString(), meldingen}});
}

TEST(SjabloonTabbladDialoog, ItemwaardenPerSoort) {
    ClsOpnameRapportThread t;
    std::vector<Item> items;
    t.bijTabbladDialoog = [&](ClsSjabloonSetDialoogTabbladen &tab, ClsSjabloonSetContainer &sets) {
        // Neither a title nor a width was given, so these are the defaults.
        EXPECT_EQ(tab.titel, u"Sjabloon tabbladdialoog");
        EXPECT_EQ(tab.breedte, 500);
        // The items are copied while the window is open, because the sets belong to the run and
        // the checks come after it.
        for (const char *vak : {"f_1_1_1", "f_1_1_2"})
            items.push_back(*vakIn(sets, QString::fromLatin1(vak)).element(0));
        return true;
    };
    // After the label _FORMITEM takes the value, the active flag and the indentation. The kind of
    // box decides where the value goes: for the radio box into `getal`, for the text box into
    // `waarde`, with `getal` left as missing. The text item omits its indentation, which becomes
    // 0.
    draai(QStringLiteral("_FORMDEF(\"f\")_FORMTAB(\"f\",\"p\",1,2)_FORMBOX(\"f\",1,1,1,_DIALRADIO)"
                         "_FORMBOX(\"f\",1,1,2,_DIALEDIT)_FORMITEM(\"f\",1,1,1,\"x\",1,0,20)"
                         "_FORMITEM(\"f\",1,1,2,\"l\",\"tekst\",0)_FORMEXP(\"f\",1,1,1,1)"),
          t);
    // Ends the test if the window did not open exactly once, since the checks below read both
    // elements.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ((std::array{items[0].getal, items[0].actief, items[0].inspringing}), (std::array{1, 0, 20}));
    EXPECT_EQ(items[0].label, u"x");
    EXPECT_EQ((std::array{items[1].getal, items[1].actief, items[1].inspringing}), (std::array{kGeen, 0, 0}));
    EXPECT_EQ(items[1].waarde, u"tekst");
}

TEST(SjabloonTabbladDialoog, EenGetoondVlagVoorAlleTabbladdialogen) {
    ClsOpnameRapportThread t;
    QStringList getoond;
    t.bijTabbladDialoog = [&](ClsSjabloonSetDialoogTabbladen &tab, ClsSjabloonSetContainer &) {
        getoond << tab.titel;
        return true;
    };
    // The first arg() fills every %1 with the name and the next one fills %2 with the value, so
    // one text defines both dialogs. _FORMTAB with only a name makes a page that has a place at
    // column 1, row 1.
    const QString def = QStringLiteral("_FORMDEF(\"%1\",\"%1\")_FORMTAB(\"%1\")_FORMBOX(\"%1\",1,1,1,_DIALCHECK)"
                                       "_FORMITEM(\"%1\",1,1,1,\"x\",%2)");
    const auto u = draai(def.arg(u"A").arg(1) + def.arg(u"B").arg(3) +
                             QStringLiteral("[_FORMEXP(\"A\",1,1,1,1)][_FORMEXP(\"B\",1,1,1,1)]_FORMCLR(\"A\")"
                                            "[_FORMEXP(\"B\",1,1,1,1)]"),
                         t);
    // Three calls for an answer lead to two windows, one before and one after _FORMCLR. The
    // callback changes nothing, so the answers are the values from the definitions, 1 and 3.
    EXPECT_EQ(u.uitvoer, u"[1][3][3]");
    EXPECT_EQ(getoond, (QStringList{u"A"_qs, u"B"_qs}));
}

TEST(SjabloonTabbladDialoog, AntwoordenMetEnZonderIndex) {
    // Without an index a colour box gives the number of the item, and with one it gives the colour
    // itself. A text box needs the index; -1 with a single item comes out at 0, below the first,
    // and so gives the first item. A box without items is reported as a wrong call, not as an
    // unknown dialog.
    controleer({
        {QStringLiteral("_FORMDEF(\"f\")_FORMTAB(\"f\")_FORMBOX(\"f\",1,1,1,_DIALCOLOR)"
                        "_FORMITEM(\"f\",1,1,1,\"kleur\",\"#FF0000\")[_FORMEXP(\"f\",1,1,1)][_FORMEXP(\"f\",1,1,1,1)]"),
         QStringLiteral("[1][#FF0000]"), {}},
        {QStringLiteral("_FORMDEF(\"f\")_FORMTAB(\"f\")_FORMBOX(\"f\",1,1,1,_DIALEDIT)"
                        "_FORMITEM(\"f\",1,1,1,\"naam\",\"Jan\")[_FORMEXP(\"f\",1,1,1)][_FORMEXP(\"f\",1,1,1,-1)]"),
         QStringLiteral("[][Jan]"), {fout(QStringLiteral("Dialoog f: Geen index opgegeven"))}},
        {QStringLiteral("_FORMDEF(\"f\")_FORMTAB(\"f\")_FORMBOX(\"f\",1,1,1,_DIALRADIO)[_FORMEXP(\"f\",1,1,1,1)]"),
         QStringLiteral("[]"), {fout(QStringLiteral("Dialoog aanroep met onjuiste of geen parameters"))}},
    });
}

TEST(SjabloonTabbladDialoog, KorteAanroepenWordenGeweigerd) {
    FoutenAlsWaarschuwing laatLopen; // the pre-pass reports the short calls too; here the run is shown
    ClsOpnameRapportThread t;
    const auto u = draai(QStringLiteral("_FORMDEF(\"f\")_FORMTAB(\"f\")_FORMBOX(\"f\",1,1,1,_DIALRADIO)\n"
                                        "_FORMBOX(\"f\",1,1)_FORMITEM(\"f\",1)_FORMEXP(\"f\",1,1)"
                                        "_FORMEXP(\"f\",0,1,1)_FORMEXP(\"f\",\"x\",1,1)_FORMEXP(\"f\",1,-1,1)"),
                         t);
    EXPECT_EQ(u.uitvoer.count(QStringLiteral("Fout - t.ksj [2]: Dialoog aanroep met onjuiste of geen parameters")), 6)
        << u.uitvoer.toStdString();
    // A refused call must not open the window, even though f itself is properly defined.
    EXPECT_EQ(t.getoondeTabbladDialogen, 0);
}

TEST(SjabloonTabbladDialoog, AntwoordtBinnenEenSetdoorloop) {
    ClsOpnameRapportThread t;
    // The set s has two elements, so the body runs twice and asks twice, but the window appears
    // only the first time. The dialog's own set must also be found while the loop is busy with
    // another one.
    const auto u = draai(QStringLiteral("_FORMDEF(\"f\")_FORMTAB(\"f\")_FORMBOX(\"f\",1,1,1,_DIALNEDI)"
                                        "_FORMITEM(\"f\",1,1,1,\"n\",9)_SETDEF(\"s\",\"a\",\"b\")"
                                        "_SETBEGI(\"s\")<_FORMEXP(\"f\",1,1,1,1)>_SETEND"),
                         t);
    EXPECT_EQ(u.uitvoer, u"<9><9>");
    EXPECT_EQ(t.getoondeTabbladDialogen, 1);
}

TEST(SjabloonTabbladDialoog, AnnulerenBreektHetRapportAf) {
    ClsOpnameRapportThread t;
    // Returning false is the same as closing an ordinary dialog without OK: the run stops at the
    // call, and the surname after it is not written.
    t.bijTabbladDialoog = [](ClsSjabloonSetDialoogTabbladen &, ClsSjabloonSetContainer &) { return false; };
    const auto u = draai(kTweeKolommen + QStringLiteral("[_FORMEXP(\"f\",1,2,1,1)]_SURN"), t);
    EXPECT_EQ(u.status, eRapportStatus::Afgebroken);
    EXPECT_FALSE(u.uitvoer.contains(u"Jansen"));
}
