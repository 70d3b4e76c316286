// The translation walk over a widget tree: what it reaches, what it leaves, and that translating,
// undoing and translating again gives the same texts.
#include "platform/ui/nsVertaalwandeling.h"

#include "platform/ui/TForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A derived tree widget, as a grid of the user's data would be.
class EigenBoom : public QTreeWidget {
    Q_OBJECT
};

// Holds one language as two maps, m_heen from source to translation and m_terug the other way.
// vertaal and terug hand the walk a lookup in one of them, a flag that is true for undoing, and
// the number of the language. A text that is not in the map comes back as it is.
class VertaalwandelingTest : public ::testing::Test {
protected:
    VertaalwandelingTest() {
        zetTaal({{"Bestand", "File"},
                 {"Opslaan", "Save"},
                 {"Vraag", "Question"},
                 {"Leeg", ""},
                 {"Naam", "Name"},
                 {"Alfa", "Zulu"},
                 {"Beta", "Yankee"},
                 {"Filters (*.kwst)", "Filters EN"}});
    }
    void zetTaal(const QMap<QString, QString> &paren) {
        m_heen = paren;
        m_terug.clear();
        // QMap runs in key order, so of two sources with one translation the last key wins: with
        // Bewaren and Opslaan both "Save", m_terug gives Opslaan.
        for (auto it = paren.begin(); it != paren.end(); ++it)
            m_terug[it.value()] = it.key();
        // A new number tells the walk that texts it has already translated belong to an earlier
        // language.
        ++m_versie;
    }
    void vertaal(QObject *o) {
        nsVertaalwandeling::vertaal(
            o, [&](const QString &t) { return m_heen.value(t, t); }, false, m_versie);
    }
    void terug(QObject *o) {
        nsVertaalwandeling::vertaal(
            o, [&](const QString &t) { return m_terug.value(t, t); }, true, m_versie);
    }
    QMap<QString, QString> m_heen, m_terug;
    int m_versie = 0;
};

TEST_F(VertaalwandelingTest, ReachesTheTextsOfAWindow) {
    TForm venster;
    venster.setWindowTitle("Vraag");
    venster.setToolTip("Naam");
    auto *label = new QLabel("Naam", &venster);
    auto *knop = new QPushButton("Opslaan", &venster);
    knop->setToolTip("Bestand");
    auto *vink = new QCheckBox("Bestand", &venster);
    auto *groep = new QGroupBox("Naam", &venster);
    // A child of the group box, not of the window, so the walk has to go down more than one level.
    auto *label2 = new QLabel("Bestand", groep);
    auto *tabs = new QTabWidget(&venster);
    tabs->addTab(new QWidget, "Bestand");
    auto *balk = new QMenuBar(&venster);
    QMenu *menu = balk->addMenu("Bestand");
    QAction *actie = menu->addAction("Opslaan");
    auto *onbekend = new QLabel("Onbekend", &venster);
    // An empty translation counts as a translation: the lookup finds the key and gives "", not the
    // source text.
    auto *leeg = new QLabel("Leeg", &venster);

    vertaal(&venster);
    EXPECT_EQ(venster.windowTitle(), "Question");
    EXPECT_EQ(venster.toolTip(), "Name");
    EXPECT_EQ(label->text(), "Name");
    EXPECT_EQ(knop->text(), "Save");
    EXPECT_EQ(knop->toolTip(), "File");
    EXPECT_EQ(vink->text(), "File");
    EXPECT_EQ(groep->title(), "Name");
    EXPECT_EQ(label2->text(), "File");
    EXPECT_EQ(tabs->tabText(0), "File");
    EXPECT_EQ(menu->title(), "File");
    EXPECT_EQ(actie->text(), "Save");
    EXPECT_EQ(onbekend->text(), "Onbekend");
    EXPECT_EQ(leeg->text(), "");

    terug(&venster);
    EXPECT_EQ(venster.windowTitle(), "Vraag");
    EXPECT_EQ(label->text(), "Naam");
    EXPECT_EQ(knop->toolTip(), "Bestand");
    EXPECT_EQ(groep->title(), "Naam");
    EXPECT_EQ(tabs->tabText(0), "Bestand");
    EXPECT_EQ(menu->title(), "Bestand");
    EXPECT_EQ(actie->text(), "Opslaan");
    // The label is empty by now, and still gets its source text back.
    EXPECT_EQ(leeg->text(), "Leeg");
}

// "Name" is a source text too ("Naam" -> "Name", "Name" -> "Naam" would turn it back).
TEST_F(VertaalwandelingTest, AnEditableComboBoxKeepsItsTypedText) {
    QWidget venster;
    auto *grootte = new QComboBox(&venster);
    grootte->setEditable(true);
    grootte->addItems({"Alfa", "8"});
    // Alfa remains the current item while the edit field holds 13. Qt copies a changed text of the
    // current item into the edit field, so translating Alfa to Zulu would replace 13 unless the
    // walk keeps the typed text.
    grootte->setEditText("13");
    vertaal(&venster);
    EXPECT_EQ(grootte->currentText(), "13");
    EXPECT_EQ(grootte->itemText(0), "Zulu");
    terug(&venster);
    EXPECT_EQ(grootte->currentText(), "13");
}

TEST_F(VertaalwandelingTest, TranslatingTwiceDoesNotTranslateTwice) {
    // A chain: a second walk that looked up the text on the label would make Name into Nom.
    zetTaal({{"Naam", "Name"}, {"Name", "Nom"}});
    TForm venster;
    auto *label = new QLabel("Naam", &venster);
    vertaal(&venster);
    vertaal(&venster);
    EXPECT_EQ(label->text(), "Name");
    terug(&venster);
    EXPECT_EQ(label->text(), "Naam");
    vertaal(&venster);
    EXPECT_EQ(label->text(), "Name");
}

TEST_F(VertaalwandelingTest, TwoSourcesWithOneTranslationComeBackEach) {
    // The reverse map knows only one source for Save, which is Opslaan. Bewaren can come back only
    // if the walk remembers the source of each label.
    zetTaal({{"Opslaan", "Save"}, {"Bewaren", "Save"}});
    TForm venster;
    auto *a = new QLabel("Opslaan", &venster);
    auto *b = new QLabel("Bewaren", &venster);
    vertaal(&venster);
    terug(&venster);
    EXPECT_EQ(a->text(), "Opslaan");
    EXPECT_EQ(b->text(), "Bewaren");
}

TEST_F(VertaalwandelingTest, ATextSetAfterTranslatingIsTranslatedAtTheNextShowing) {
    TForm venster;
    auto *label = new QLabel("Bestand", &venster);
    vertaal(&venster);
    // The label showed File, the walk's own result. The walk has to notice that the text has
    // changed since and take Opslaan as the new source, not put File back.
    label->setText("Opslaan");
    vertaal(&venster);
    EXPECT_EQ(label->text(), "Save");
    label->setText("Question"); // set translated by code: the reverse lookup brings it back
    terug(&venster);
    EXPECT_EQ(label->text(), "Vraag");
}

TEST_F(VertaalwandelingTest, AnotherLanguageTranslatesFromTheSourceAgain) {
    TForm venster;
    auto *label = new QLabel("Bestand", &venster);
    vertaal(&venster);
    // The new map has no entry for File, the text now on the label, so Datei can only be reached
    // from the remembered Bestand.
    zetTaal({{"Bestand", "Datei"}});
    vertaal(&venster);
    EXPECT_EQ(label->text(), "Datei");
}

TEST_F(VertaalwandelingTest, MemosWithTagOneKeepTheirText) {
    TForm venster;
    auto *memo = new QPlainTextEdit("Bestand", &venster);
    auto *log = new QPlainTextEdit("Bestand", &venster);
    // The two memos differ only in this property, so it alone decides that the log is left as it
    // is.
    log->setProperty("Tag", 1);
    vertaal(&venster);
    EXPECT_EQ(memo->toPlainText(), "File");
    EXPECT_EQ(log->toPlainText(), "Bestand");
}

TEST_F(VertaalwandelingTest, AComboKeepsItsSelectedItem) {
    TForm venster;
    auto *combo = new QComboBox(&venster);
    combo->addItems({"Alfa", "Beta", "Gamma"});
    // Not the first item, so that a walk that refills the list and falls back to index 0 would
    // fail.
    combo->setCurrentIndex(1);
    vertaal(&venster);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(combo->itemText(0), "Zulu");
    EXPECT_EQ(combo->currentText(), "Yankee");
    terug(&venster);
    EXPECT_EQ(combo->currentText(), "Beta");
}

TEST_F(VertaalwandelingTest, ListsTreesAndTablesOfTheirExactClass) {
    TForm venster;
    auto *lijst = new QListWidget(&venster);
    lijst->addItems({"Alfa", "Beta"});
    auto *boom = new QTreeWidget(&venster);
    boom->setHeaderLabels({"Naam"});
    auto *wortel = new QTreeWidgetItem(boom, {"Beta"});
    new QTreeWidgetItem(wortel, {"Alfa"});
    new QTreeWidgetItem(boom, {"Alfa"});
    // Sorting is live from here: a changed item text can move its row at once. A walk by row
    // number over such a tree could meet one item twice and miss another.
    boom->setSortingEnabled(true);
    boom->sortByColumn(0, Qt::AscendingOrder);
    auto *tabel = new QTableWidget(1, 1, &venster);
    tabel->setHorizontalHeaderLabels({"Naam"});
    tabel->setItem(0, 0, new QTableWidgetItem("Alfa"));
    // Holds a text that does have a translation, so it stays Alfa because of the class of the tree
    // and not for want of an entry.
    auto *gegevens = new EigenBoom;
    gegevens->setParent(&venster);
    new QTreeWidgetItem(gegevens, {"Alfa"});

    vertaal(&venster);
    EXPECT_EQ(lijst->item(1)->text(), "Yankee");
    EXPECT_EQ(boom->headerItem()->text(0), "Name");
    // By source text Alfa came before Beta; translated, Yankee (Beta) comes before Zulu (Alfa), so
    // the first row is now the other item.
    EXPECT_EQ(boom->topLevelItem(0)->text(0), "Yankee"); // sorted again, by the translated texts
    EXPECT_EQ(wortel->child(0)->text(0), "Zulu");
    EXPECT_TRUE(boom->isSortingEnabled());
    EXPECT_EQ(tabel->horizontalHeaderItem(0)->text(), "Name");
    // In a table the headers are translated but the cells are not, though Alfa has a translation.
    EXPECT_EQ(tabel->item(0, 0)->text(), "Alfa");
    EXPECT_EQ(gegevens->topLevelItem(0)->text(0), "Alfa");
}

TEST_F(VertaalwandelingTest, FileDialogFiltersAndFilterProperties) {
    TForm venster;
    // Also a window with a parent, but unlike the owned TForm in the next test it is translated
    // along with its owner.
    auto *dialoog = new QFileDialog(&venster);
    dialoog->setNameFilters({"Filters (*.kwst)"});
    // A plain QObject, not a widget: the walk finds it among the children of the form and goes by
    // the name of the dynamic property.
    auto *drager = new QObject(&venster);
    drager->setProperty("Filter", QString("Filters (*.kwst)"));
    vertaal(&venster);
    EXPECT_EQ(dialoog->nameFilters(), QStringList({"Filters EN"}));
    EXPECT_EQ(drager->property("Filter").toString(), "Filters EN");
    terug(&venster);
    EXPECT_EQ(dialoog->nameFilters(), QStringList({"Filters (*.kwst)"}));
}

TEST_F(VertaalwandelingTest, OwnedWindowsTranslateThemselves) {
    TForm venster;
    auto *kindvenster = new TForm(&venster);
    kindvenster->setWindowTitle("Bestand");
    // The walk has to stop at the inner form, not just skip its title, or this label would become
    // File.
    auto *label = new QLabel("Bestand", kindvenster);
    vertaal(&venster);
    EXPECT_EQ(kindvenster->windowTitle(), "Bestand");
    EXPECT_EQ(label->text(), "Bestand");
}

} // namespace

#include "VertaalwandelingTest.moc"
