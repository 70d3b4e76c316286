// The bookmark strip on a real tree: adding, editing, locking, removing and moving bookmarks, the
// tree-properties file they are written to, and the tabs rebuilt at an open.
#include "HoofdvensterFixture.h"

#include "mainwindow/ClsBladwijzerTabbalk.h"
#include "mainwindow/ClsBladwijzerstrook.h"
#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/core/ClsHuidigePersoonVeldModel.h"
#include "mainwindow/core/nsBladwijzerlijst.h"

#include "foundation/ui/Kleurfuncties.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "windows/ui/TDlgBladwijzer.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>

namespace {
using nsEigenschappen::bladwijzers;

// Runs the strip with a real person view and field model, with the bookmark dialog replaced by a
// function that answers at once.
class Bladwijzers : public Hoofdvenster {
protected:
    Bladwijzers() {
        auto *w = new ClsPersoonvenster(venster);
        venster.zetWeergave(w);
        venster.zetVeldModel(&echtModel);
        // Stands in for showing the dialog: it counts the call, keeps the title proposed to the
        // user, and then lets the test's own answer act on the dialog. Without one it accepts the
        // dialog unchanged.
        ClsBladwijzerstrook::toonDialoog = [this](TDlgBladwijzer &d) {
            ++dialogen;
            getoond = d.EdtBeschrijving->text();
            if (antwoord)
                return antwoord(d);
            return int(nsModaal::OK);
        };
        bladwijzers.clear(); // the list is program-wide: a new tree is written with it
        venster.openStamboom(maakBoom("Bladwijzers.kwst"), false);
        strook = venster.bladwijzerstrook;
        balk = strook->balk();
    }
    // The dialog function holds a pointer to this fixture, so it has to go before the fixture
    // does. The program-wide list is emptied after the close, to leave nothing for the next test.
    ~Bladwijzers() override {
        ClsBladwijzerstrook::toonDialoog = nullptr;
        if (venster.stamboom())
            venster.sluitStamboom(true);
        bladwijzers.clear();
    }

    // The Bookmark section of the tree-properties file, as key=value lines.
    QStringList bestand() const {
        // Read from disk at each call, so the tests see what was written and not what is in
        // memory. Everything from the section header to the end of the file is returned, minus the
        // header itself; without the file or the section the list is empty.
        QFile f(venster.stamboom()->basispad + ".ini");
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QString tekst = QString::fromLatin1(f.readAll());
        const qsizetype begin = tekst.indexOf("[Bookmark]");
        return begin < 0 ? QStringList{} : tekst.mid(begin).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts).mid(1);
    }
    QString regel(quint32 id) { return nsBladwijzerlijst::omschrijvingsregel(*venster.stamboom(), id); }
    // Adding works on the current person, so the window goes there first. The dialog function
    // answers during the click.
    void voegToeVoor(quint32 id) {
        venster.gaNaarPersoon(id, 1, true);
        strook->MenuPersoonMaakTabClick();
    }

    ClsHuidigePersoonVeldModel echtModel;
    ClsBladwijzerstrook *strook = nullptr;
    ClsBladwijzerTabbalk *balk = nullptr;
    int dialogen = 0;
    QString getoond;
    // Empty means OK without changes. Once set it stays in force for later dialogs in the same
    // test.
    std::function<int(TDlgBladwijzer &)> antwoord;
};
} // namespace

TEST_F(Bladwijzers, ToevoegenSchrijftHetBestandEnSelecteertEenBestaandeTab) {
    // With no tabs the whole strip is hidden; the first bookmark brings it up.
    EXPECT_TRUE(balk->isHidden());
    voegToeVoor(anna);
    ASSERT_EQ(dialogen, 1);
    EXPECT_EQ(getoond, regel(anna));
    ASSERT_EQ(balk->count(), 1);
    EXPECT_FALSE(balk->isHidden());
    EXPECT_EQ(balk->tagVan(0), anna);
    EXPECT_EQ(balk->tabText(0), regel(anna));
    EXPECT_EQ(balk->actief(), 0);
    ASSERT_EQ(bladwijzers.size(), 1);
    EXPECT_TRUE(bladwijzers[0].isNaamregel);
    EXPECT_TRUE(nsEigenschappen::bladwijzersGewijzigd);
    // The title was accepted as proposed, so the bookmark is stored as a name line. The whole
    // section is compared, order of the keys included.
    const QStringList verwacht{"Count=1", QStringLiteral("Id1=%1").arg(anna), "Caption1=" + regel(anna), "Color1=0",
                               "Lock1=0", "IsNaamregel1=1"};
    EXPECT_EQ(bestand(), verwacht);

    // A person with a tab already: that tab becomes active, no dialog.
    voegToeVoor(bert);
    EXPECT_EQ(balk->count(), 2);
    EXPECT_EQ(balk->actief(), 1);
    venster.gaNaarPersoon(anna, 1, true);
    EXPECT_EQ(balk->actief(), 0); // the build keeps the current person's tab active
    strook->MenuPersoonMaakTabClick();
    // Still 2, one for Anna and one for Bert: the third click opened nothing.
    EXPECT_EQ(dialogen, 2);
    EXPECT_EQ(balk->actief(), 0);
    EXPECT_FALSE(venster.findChild<QAction *>("MenuPersoonMaakTab")->isEnabled());
    EXPECT_TRUE(venster.findChild<QAction *>("MenuPersoonVerwijderTab")->isEnabled());
}

TEST_F(Bladwijzers, BewerkenZetDeNaamregelNaarDeTitelEnKleurPasBijSchrijven) {
    voegToeVoor(bert);
    // Edits the first tab. A null text leaves the title alone and a negative colour leaves the
    // colour alone, so each call changes one thing or nothing.
    const auto bewerk = [this](const QString &tekst, qint32 kleur) {
        antwoord = [tekst, kleur](TDlgBladwijzer &d) {
            if (!tekst.isNull())
                d.EdtBeschrijving->setText(tekst);
            if (kleur >= 0)
                d.kleur = kleur;
            return int(nsModaal::OK);
        };
        strook->bewerkBladwijzer(0);
    };
    // Lowered so that the next check shows the effect of this edit alone: pressing OK without a
    // change must not mark the list as changed.
    nsEigenschappen::bladwijzersGewijzigd = false;
    bewerk(QString(), -1);
    EXPECT_FALSE(nsEigenschappen::bladwijzersGewijzigd);
    bewerk("Opa Bert", -1);
    EXPECT_FALSE(bladwijzers[0].isNaamregel);
    EXPECT_EQ(balk->tabText(0), "Opa Bert");
    EXPECT_TRUE(nsEigenschappen::bladwijzersGewijzigd);
    // Typing exactly the person's own line turns the bookmark back into a name line.
    bewerk(regel(bert), -1);
    EXPECT_TRUE(bladwijzers[0].isNaamregel);

    // A colour change repaints the tab; the file keeps the old colour until the next write.
    bewerk(QString(), 0x0000FF);
    EXPECT_EQ(balk->tabTextColor(0), alsKleur(0x0000FF));
    EXPECT_TRUE(bestand().contains("Color1=0"));
    // Adding Anna writes the whole section, and Bert's colour goes along with it, as Color1=255.
    voegToeVoor(anna);
    EXPECT_TRUE(bestand().contains(QStringLiteral("Color1=%1").arg(0x0000FF)));

    // Cancel changes nothing.
    antwoord = [](TDlgBladwijzer &d) {
        d.EdtBeschrijving->setText("Weg");
        return int(nsModaal::Annuleer);
    };
    strook->bewerkBladwijzer(0);
    EXPECT_EQ(balk->tabText(0), regel(bert));
}

TEST_F(Bladwijzers, NaamregelVolgtEenGewijzigdeNaam) {
    voegToeVoor(bert);
    // Set after Bert was added, so Bert keeps his name line and only Anna gets a title of her own.
    antwoord = [](TDlgBladwijzer &d) {
        d.EdtBeschrijving->setText("Eigen titel");
        return int(nsModaal::OK);
    };
    voegToeVoor(anna);
    venster.gaNaarPersoon(bert, 1, true);
    auto *achternaam = venster.findChild<QLineEdit *>("_SURN");
    // Enter and exit are called around the change as if the focus moved; leaving the field is what
    // passes the new surname on.
    venster.weergave()->VeldEnter(achternaam);
    achternaam->setText("Bakkers");
    static_cast<ClsPersoonvenster *>(venster.weergave())->VeldExit(achternaam);
    EXPECT_TRUE(balk->tabText(0).contains("Bakkers")) << balk->tabText(0).toStdString();
    EXPECT_EQ(bladwijzers[0].tekst, balk->tabText(0));
    // A title of its own does not follow a name.
    EXPECT_EQ(balk->tabText(1), "Eigen titel");
}

TEST_F(Bladwijzers, VergrendeldeBlijvenBijAllesVerwijderen) {
    voegToeVoor(bert);
    strook->MenuPersoonVerwijderTabNietClick();
    EXPECT_TRUE(bladwijzers[0].nietVerwijderen);
    EXPECT_TRUE(balk->heeftSlot(0));
    EXPECT_TRUE(venster.findChild<QAction *>("MenuPersoonVerwijderTabNiet")->isChecked());
    EXPECT_FALSE(venster.findChild<QAction *>("MenuPersoonVerwijderTab")->isEnabled());

    // The locked tab is skipped, so it stays and so does the strip.
    strook->Alletabsverwijderen1Click();
    EXPECT_EQ(balk->count(), 1);
    EXPECT_FALSE(balk->isHidden());
    // Holds the id of a person, not the position of a tab.
    strook->aangewezenTab = bert;
    strook->pupTabPersonPopup();
    QAction *alle = nullptr;
    // The commands in the popup carry a negative Tag, and -2 is the one that removes them all.
    // With only locked tabs left it has nothing to do and is disabled.
    for (QAction *a : strook->popup()->actions())
        if (a->property("Tag").toInt() == -2)
            alle = a;
    ASSERT_NE(alle, nullptr);
    EXPECT_FALSE(alle->isEnabled());

    // Unlocked through the popup, the same command removes it and hides the strip.
    strook->MitTabPersoon1Click(-4);
    EXPECT_FALSE(bladwijzers[0].nietVerwijderen);
    strook->Alletabsverwijderen1Click();
    EXPECT_EQ(balk->count(), 0);
    EXPECT_TRUE(balk->isHidden());
    EXPECT_TRUE(bestand().contains("Count=0"));
}

TEST_F(Bladwijzers, PopupVoordatEenTabIsAangewezenBlijftOngewijzigd) {
    voegToeVoor(bert);
    venster.gaNaarPersoon(anna, 1, true); // Anna has no tab: nothing is pointed at
    // Kept to compare the actions themselves: equal lists mean the menu was not built again.
    const QList<QAction *> voor = strook->popup()->actions();
    strook->pupTabPersonPopup();
    EXPECT_EQ(strook->popup()->actions(), voor);
    ASSERT_EQ(voor.size(), 3);
    EXPECT_EQ(voor[0]->text(), "Sluit tab");

    // Pointed at: one item per tab, then the commands; removing through it leaves no tab.
    emit balk->aangewezen(0);
    strook->pupTabPersonPopup();
    const QList<QAction *> items = strook->popup()->actions();
    // One item for Bert's tab and six that follow it. His item carries his id as Tag and is not
    // checked, because Anna is the current person.
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[0]->property("Tag").toUInt(), bert);
    EXPECT_FALSE(items[0]->isChecked());
    items[6 - 1]->trigger(); // "Bladwijzer verwijderen"
    EXPECT_EQ(balk->count(), 0);
    // The person pointed at is forgotten along with his tab, so a next popup has no id of a
    // removed bookmark.
    EXPECT_EQ(strook->aangewezenTab, 0u);
}

TEST_F(Bladwijzers, SlepenNaarEenAndereTabVerplaatstLijstEnBestand) {
    voegToeVoor(anna);
    voegToeVoor(bert);
    ASSERT_EQ(balk->actief(), 1);
    nsEigenschappen::bladwijzersGewijzigd = false;
    const QStringList voor = bestand();
    // The active tab is the one being dragged. Dropped on itself, it neither marks the list as
    // changed nor writes the file.
    strook->pagTabPersoonDragDrop(balk->tabRect(1).center());
    EXPECT_FALSE(nsEigenschappen::bladwijzersGewijzigd);
    EXPECT_EQ(bestand(), voor);

    // Bert goes from the second place to the first. Tabs, list and file must agree on the new
    // order, and he stays the active tab.
    strook->pagTabPersoonDragDrop(balk->tabRect(0).center());
    EXPECT_EQ(balk->tagVan(0), bert);
    EXPECT_EQ(balk->actief(), 0);
    EXPECT_EQ(quint32(bladwijzers[0].persoonId), bert);
    EXPECT_EQ(quint32(bladwijzers[1].persoonId), anna);
    EXPECT_TRUE(bestand().contains(QStringLiteral("Id1=%1").arg(bert)));
    EXPECT_TRUE(nsEigenschappen::bladwijzersGewijzigd);
}

TEST_F(Bladwijzers, BijOpenenHerbouwdVerdwenenPersoonValtWeg) {
    voegToeVoor(anna);
    voegToeVoor(bert);
    // Put into the list directly, for an id without a person in this tree, so that the save writes
    // three bookmarks of which two can get a tab.
    bladwijzers.append(ClsBladwijzer{99, "Verdwenen", 0, false, false});
    // The file as it is on disk for another tree: missing keys take their defaults.
    ASSERT_TRUE(venster.bewaarStamboom());
    const QString pad = venster.stamboom()->stamboompad;
    venster.sluitStamboom(false);
    EXPECT_EQ(balk->count(), 0);
    // Emptied so that what appears after the open can only have come from the file.
    bladwijzers.clear();
    venster.openStamboom(pad, false);
    ASSERT_EQ(balk->count(), 2);
    EXPECT_EQ(balk->tagVan(0), anna);
    EXPECT_FALSE(balk->isHidden());
    EXPECT_EQ(bladwijzers.size(), 2);
    EXPECT_TRUE(bestand().contains("Count=3")); // gone at the next write
    strook->MitTabPersoon1Click(-0); // nothing
    // Taking a person out of the history also takes his bookmark, and that writes the file: the
    // count drops from 3 to 1, as the vanished person was already gone from the list.
    venster.verwijderUitGeschiedenis(anna);
    EXPECT_EQ(balk->count(), 1);
    EXPECT_TRUE(bestand().contains("Count=1"));
    venster.verwijderUitGeschiedenis(bert);
    EXPECT_TRUE(balk->isHidden());
    EXPECT_TRUE(bestand().contains("Count=0"));
}

TEST(Bladwijzerlijst, OntbrekendeSleutelsGevenDeStandaard) {
    // Needs no tree or window: the properties file is written by hand and read directly, with only
    // the id given for its one bookmark.
    TijdelijkeMap map;
    const QString pad = map.pad("Boom.ini");
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Bookmark]\r\nCount=1\r\nId1=17\r\n");
    f.close();
    nsEigenschappen::lees(pad);
    ASSERT_EQ(bladwijzers.size(), 1);
    EXPECT_EQ(bladwijzers[0], (ClsBladwijzer{17, QString(), -16777208, false, true}));
    // The default is not a plain colour value but one that alsKleur turns into the palette's
    // window text colour.
    EXPECT_EQ(alsKleur(bladwijzers[0].kleur), QPalette().color(QPalette::WindowText));
    bladwijzers.clear();
}

TEST_F(Bladwijzers, EenAchtergehoudenPersoonHoudtZijnBladwijzer) {
    voegToeVoor(anna);
    const QString titel = balk->tabText(0);
    // Works on the current person, who is Anna since her bookmark was added. The flag is saved
    // with the tree, so it is there after the reopen.
    venster.veldModel()->zetEigenschap("_PRIV", 1);
    ASSERT_TRUE(venster.stamboom()->personenlijst.zoekOpId(anna)->record.heeftVlag(ePersoonVlag::Prive));
    ASSERT_TRUE(venster.bewaarStamboom());
    const QString pad = venster.stamboom()->stamboompad;
    venster.sluitStamboom(false);
    venster.openStamboom(pad, false);
    // The filter applies on this thread in privacy mode 0; the tabs are built again under it.
    nsInstellingen::PreferencesPrivacy::Active = true;
    // The mode belongs to this thread and is kept here to be put back before the checks, together
    // with the program-wide filter setting.
    const qint32 modus = nsKwendel::privacyModusPerThread.modus();
    nsKwendel::privacyModusPerThread.zetModus(0);
    strook->bouwTabs();
    bool bestaat = false, verborgen = false;
    // Existing and being withheld are reported apart. That difference lets the strip keep the
    // bookmark of a hidden person while it drops that of a vanished one.
    nsBladwijzerlijst::omschrijvingsregel(*venster.stamboom(), anna, &bestaat, &verborgen);
    nsInstellingen::PreferencesPrivacy::Active = false;
    nsKwendel::privacyModusPerThread.zetModus(modus);
    EXPECT_TRUE(bestaat);
    EXPECT_TRUE(verborgen); // the filter withholds Anna whole
    ASSERT_EQ(balk->count(), 1);
    EXPECT_EQ(balk->tagVan(0), anna);
    // The title from before stays on the tab, though the filter now withholds the person it was
    // made from.
    EXPECT_EQ(balk->tabText(0), titel);
    EXPECT_EQ(bladwijzers.size(), 1);
}
