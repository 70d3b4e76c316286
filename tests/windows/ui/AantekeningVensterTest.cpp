// The notes window on a real tree: categories, editing, storing, the date stamp and printing.
#include "windows/ui/TFrmAantekening.h"
#include "windows/ui/nsAantekeningOpmaak.h"
#include "windows/ui/TDlgAantekeningImport.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/nsBestandssysteem.h"
#include "reports/ClsRapportIntern.h"
#include "settings/nsVensterindeling.h"
#include "support/Bestandsinhoud.h"
#include "support/TijdelijkeMap.h"
#include "windows/OpenBoom.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Gives each test a fresh tree in a temporary folder, made the active database, and a category
// file with the two lines Bronnen and Logboek. Members are destroyed in reverse order, so the tree
// goes before the question dialog and the folder it was made in.
class AantekeningVenster : public ::testing::Test {
protected:
    void SetUp() override {
        schrijfRubrieken("Bronnen\r\nLogboek\r\n");
        db = openNieuweBoom(map.pad("Familie.kwst"));
        // The window serves the open tree only.
        actieveDatabase.store(db.get());
        namespace N = nsProgrammaSettings::Note;
        // These settings are program-wide. A value left by an earlier test would move the window,
        // and the check on position 80, 80 would fail.
        N::ScreenTop = N::ScreenLeft = N::ScreenWidth = N::ScreenHeight = 0;
    }
    void TearDown() override {
        // Members are destroyed only after TearDown, so clearing the pointer here keeps it from
        // ever pointing to a freed tree.
        actieveDatabase.store(nullptr);
        nsShell::zetDiensten({});
    }
    static void schrijfRubrieken(const QByteArray &inhoud) {
        // An ASSERT in a helper returns from that helper only; the calling function goes on, with
        // the failure recorded.
        ASSERT_TRUE(nsBestandsinhoud::schrijf(nsKwendelFolder::programmamap() + QStringLiteral("rubriek.dat"),
                                              inhoud));
    }
    QString boompad() const { return db->basispad + QStringLiteral("_at.kwl"); }
    // The callers do this before they make their window, so that the window finds these bytes when
    // it loads its tree.
    void schrijfBoom(const QByteArray &bytes) {
        nsBestandssysteem::zetAttributen(boompad(), 0x80);
        ASSERT_TRUE(nsBestandsinhoud::schrijf(boompad(), bytes));
    }
    // Reads the nodes back from disk and not from the window, so a test sees what was really
    // stored. The nodes carry a title and a text id; the note texts themselves are fetched from
    // db->aantekeningen. A file that can't be opened is parsed as empty bytes.
    QList<ClsAantekeningKnoop> opgeslagen() {
        QFile f(boompad());
        f.open(QIODevice::ReadOnly);
        QList<ClsAantekeningKnoop> knopen;
        nsAantekeningenboom::lees(f.readAll(), &knopen, nullptr);
        return knopen;
    }
    // Looks at every depth and is case-sensitive, so "logboek" and "Logboek" are two different
    // nodes. With equal titles the first one found is returned, and without a hit nullptr.
    static QTreeWidgetItem *zoek(TFrmAantekening &v, const QString &titel) {
        const auto gevonden = v.tlList->findItems(titel, Qt::MatchExactly | Qt::MatchRecursive);
        return gevonden.isEmpty() ? nullptr : gevonden.first();
    }

    TijdelijkeMap map;
    ClsGescripteVraagDialoog vragen;
    std::unique_ptr<ClsDatabase> db;
};

} // namespace

TEST_F(AantekeningVenster, EenRubriekGeeftEenBestandVan31Bytes) {
    schrijfRubrieken("Bronnen\r\n");
    TFrmAantekening venster(nullptr, db.get());
    venster.show();
    EXPECT_EQ(venster.tlList->topLevelItemCount(), 1);
    // Nothing was edited here: bringing up the window added the category and also wrote it to
    // disk, so the file already holds that one node.
    EXPECT_EQ(QFileInfo(boompad()).size(), 31);
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("Aantekeningen"));
    // A stored 0 counts as not set.
    EXPECT_EQ(venster.pos(), QPoint(80, 80));
}

TEST_F(AantekeningVenster, RubriekOpElkeDiepteNietTeVerwijderenHoofdlettersTellen) {
    // The nodes form one flat list with each parent ahead of its children: the 2 at Map makes the
    // next two nodes its children. Bronnen is therefore found below Map and not added again, while
    // "logboek" does not count as the category Logboek.
    schrijfBoom(nsAantekeningenboom::schrijf({{"Map", 0, 2, true}, {"Bronnen", 0, 0, false}, {"logboek", 0, 0, false}}));
    TFrmAantekening venster(nullptr, db.get());
    venster.show();
    EXPECT_EQ(venster.tlList->topLevelItemCount(), 2); // "Map" and the added "Logboek"
    QTreeWidgetItem *bronnen = zoek(venster, QStringLiteral("Bronnen"));
    ASSERT_NE(bronnen, nullptr);
    ASSERT_NE(bronnen->parent(), nullptr);
    venster.tlList->setCurrentItem(bronnen);
    EXPECT_FALSE(venster.ButTekstVerwijderen->isEnabled());
    // Calls the handler directly, past the disabled button, so the refusal has to be in the
    // handler as well.
    venster.ButTekstVerwijderenClick();
    EXPECT_NE(zoek(venster, QStringLiteral("Bronnen")), nullptr);
    venster.tlList->setCurrentItem(zoek(venster, QStringLiteral("logboek")));
    EXPECT_TRUE(venster.ButTekstVerwijderen->isEnabled());
}

TEST_F(AantekeningVenster, NieuweAantekeningStartInBewerkingNaamNaarRubriekGeweigerd) {
    TFrmAantekening venster(nullptr, db.get());
    venster.show();
    // Without a current node the new note lands at the top level, on which the index check below
    // relies.
    venster.tlList->setCurrentItem(nullptr);
    venster.ButTekstToevoegen->click();
    QTreeWidgetItem *nieuw = venster.tlList->currentItem();
    ASSERT_NE(nieuw, nullptr);
    EXPECT_EQ(nieuw->text(0), QStringLiteral("<Nieuwe aantekening>"));
    EXPECT_TRUE(venster.isNaamBewerking());
    EXPECT_EQ(venster.tlList->indexOfTopLevelItem(nieuw), 0); // sorted before the letters

    // The tree creates this line edit as a child for the time a name is being edited, so it can
    // only be looked up now.
    auto *editor = venster.tlList->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Logboek"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &enter);
    QCoreApplication::processEvents(); // the delegate ends the edit queued
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_EQ(vragen.getoond()[0].tekst, QStringLiteral("Logboek is een gereserveerde naam."));
    // The refused name is undone: the node has its earlier title again.
    EXPECT_EQ(nieuw->text(0), QStringLiteral("<Nieuwe aantekening>"));
}

TEST_F(AantekeningVenster, BeideVerwijdervragen) {
    schrijfBoom(nsAantekeningenboom::schrijf({{"Ouder", 0, 1, true}, {"Kind", 0, 0, false}}));
    TFrmAantekening venster(nullptr, db.get());
    venster.show();
    // Each answer is queued before the click that asks for it. Answer 7 declines and 6 confirms,
    // as the last two checks show. The declined question comes first on purpose: deleting Ouder
    // would take Kind along, and the second question could not be asked.
    vragen.voegAntwoordToe(7);
    venster.tlList->setCurrentItem(zoek(venster, QStringLiteral("Ouder")));
    venster.ButTekstVerwijderenClick();
    vragen.voegAntwoordToe(6);
    venster.tlList->setCurrentItem(zoek(venster, QStringLiteral("Kind")));
    venster.ButTekstVerwijderenClick();
    ASSERT_EQ(vragen.getoond().size(), 2);
    EXPECT_EQ(vragen.getoond()[0].tekst, QStringLiteral("De aantekening Ouder met onderliggende aantekeningen verwijderen?"));
    EXPECT_EQ(vragen.getoond()[1].tekst, QStringLiteral("De aantekening Kind verwijderen?"));
    EXPECT_EQ(zoek(venster, QStringLiteral("Kind")), nullptr);
    EXPECT_NE(zoek(venster, QStringLiteral("Ouder")), nullptr);
}

TEST_F(AantekeningVenster, BijWisselenGetrimdBijVerbergenZoalsHetStaat) {
    schrijfBoom(nsAantekeningenboom::schrijf({{"A", 0, 0, false}, {"B", 0, 0, false}}));
    TFrmAantekening venster(nullptr, db.get());
    venster.show();
    venster.tlList->setCurrentItem(zoek(venster, QStringLiteral("A")));
    venster.Memo1->setPlainText(QStringLiteral("  eerste  \n"));
    // Choosing another note stores the one being left, trimmed at both ends: two spaces, "eerste",
    // two spaces and a newline become just "eerste".
    venster.tlList->setCurrentItem(zoek(venster, QStringLiteral("B")));
    venster.Memo1->setPlainText(QStringLiteral("  tweede  \n"));
    // Hiding stores the current note too, but untrimmed, so the spaces and the newline around
    // "tweede" must come back below.
    venster.hide();
    // The memo is emptied after storing. That must not pass for an edit, or the text of B would be
    // overwritten with nothing.
    EXPECT_TRUE(venster.Memo1->toPlainText().isEmpty());
    QMap<QString, QString> teksten;
    for (const auto &k : opgeslagen())
        teksten[k.titel] = db->aantekeningen.geefTekst(k.tekstId);
    EXPECT_EQ(teksten[QStringLiteral("A")], QStringLiteral("eerste"));
    EXPECT_EQ(teksten[QStringLiteral("B")], QStringLiteral("  tweede  \n"));

    venster.show();
    venster.tlList->setCurrentItem(zoek(venster, QStringLiteral("A")));
    EXPECT_EQ(venster.Memo1->toPlainText(), QStringLiteral("eerste"));
}

TEST_F(AantekeningVenster, DatumstempelMetShiftEnKiezerZonderKeuze) {
    TFrmAantekening venster(nullptr, db.get());
    venster.show();
    nsShell::Diensten shift;
    // Simulates a held Shift key, with which the stamp goes into the note at once. Without it the
    // date picker opens, as the second half of the test shows.
    shift.isShiftIngedrukt = [] { return true; };
    nsShell::zetDiensten(shift);
    venster.butDatumClick();
    EXPECT_TRUE(venster.Memo1->toPlainText().startsWith(QStringLiteral("[")));
    EXPECT_TRUE(venster.Memo1->toPlainText().endsWith(QStringLiteral("]\n")));
    EXPECT_TRUE(venster.gewijzigd);

    nsShell::zetDiensten({});
    const QString voor = venster.Memo1->toPlainText();
    // Queued before the click, because the picker is modal and butDatumClick does not return until
    // it closes. Closing it without a choice must leave the note as it was.
    QTimer::singleShot(0, [] {
        if (QWidget *kiezer = QApplication::activeModalWidget())
            kiezer->close();
    });
    venster.butDatumClick();
    EXPECT_EQ(venster.Memo1->toPlainText(), voor);
}

TEST_F(AantekeningVenster, AfdrukToontScriptAlsTekst) {
    schrijfBoom(nsAantekeningenboom::schrijf({{"<script>", 0, 0, false}}));
    TFrmAantekening venster(nullptr, db.get());
    venster.show();
    venster.tlList->setCurrentItem(zoek(venster, QStringLiteral("<script>")));
    venster.Memo1->setPlainText(QStringLiteral("<script>alert(1)</script>"));
    QString pagina;
    // Receives the page in place of the preview and reads it during the call, so the test does not
    // depend on the file still being there afterwards.
    ClsRapportIntern::toonVoorbeeld = [&](const QString &bestand) {
        QFile f(bestand);
        f.open(QIODevice::ReadOnly);
        pagina = QString::fromUtf8(f.readAll());
    };
    venster.ButPrint->click();
    // The hook refers to the local variable pagina, so it has to be gone before this test returns.
    ClsRapportIntern::toonVoorbeeld = nullptr;
    // The title and the note text hold the same tag, so both places have to be escaped. The check
    // after this one catches an unescaped tag anywhere else on the page, for example in a heading.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<p><i>&lt;script&gt;</i></p>&lt;script&gt;alert(1)&lt;/script&gt;<br />")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("<script>")));
}

TEST_F(AantekeningVenster, BeschadigdKnoopbestand) {
    QByteArray bytes = nsAantekeningenboom::schrijf({{"Goed", 0, 0, false}, {"Kapot", 0, 0, false}});
    // Three bytes off the end damage only the last node, Kapot. Goed was written ahead of it and
    // must still be read and shown after the message.
    bytes.chop(3);
    schrijfBoom(bytes);
    TFrmAantekening venster(nullptr, db.get());
    venster.show();
    ASSERT_FALSE(vragen.getoond().isEmpty());
    EXPECT_EQ(vragen.getoond()[0].tekst, QStringLiteral("Fout in aantekeningenbestand"));
    EXPECT_NE(zoek(venster, QStringLiteral("Goed")), nullptr);
}

TEST_F(AantekeningVenster, ImportToontDeAndereAantekeningen) {
    const QString ander = maakBoomMetAantekening(map.pad("Ander.kwst"), QStringLiteral("Elders"),
                                                 QStringLiteral("Tekst van elders"));
    TFrmAantekening venster(nullptr, db.get());
    venster.show();
    // The dialog does not exist yet: the import button creates it and then waits in it. The timer
    // therefore looks it up as the active modal widget. The ASSERT leaves only this lambda, not
    // the test.
    QTimer::singleShot(0, [&] {
        auto *dialoog = qobject_cast<TDlgAantekeningImport *>(QApplication::activeModalWidget());
        ASSERT_NE(dialoog, nullptr);
        dialoog->edtImportbestand->setText(ander);
        dialoog->OKKnop->click();
    });
    venster.ButAantekeningenImporteren->click();
    EXPECT_TRUE(vragen.getoond().isEmpty());
    ASSERT_EQ(venster.tlList->topLevelItemCount(), 1); // no categories until the next show
    QTreeWidgetItem *elders = venster.tlList->topLevelItem(0);
    EXPECT_EQ(elders->text(0), QStringLiteral("Elders"));
    venster.tlList->setCurrentItem(elders);
    // The text is reached through the imported node, which shows that the note texts come along
    // with the titles.
    EXPECT_EQ(venster.Memo1->toPlainText(), QStringLiteral("Tekst van elders"));
}

TEST_F(AantekeningVenster, KnopenEnKnopenVanDeBoomHebbenPlaatjesGekozenKnoopInTitelbalkkleuren) {
    TFrmAantekening venster(nullptr, db.get());
    venster.show();
    for (QToolButton *knop : {venster.ButPrint, venster.ButTekstToevoegen, venster.ButTekstVerwijderen, venster.butDatum,
                              venster.ButAantekeningenImporteren})
        EXPECT_FALSE(knop->icon().isNull()) << knop->objectName().toStdString();
    QTreeWidgetItem *bronnen = zoek(venster, QStringLiteral("Bronnen"));
    ASSERT_NE(bronnen, nullptr);
    const QIcon icoon = bronnen->icon(0);
    // Compared as images, because QPixmap has no equality operator. The chosen node must have a
    // different picture from the others.
    EXPECT_NE(icoon.pixmap(16, QIcon::Normal).toImage(), icoon.pixmap(16, QIcon::Selected).toImage());
    const QPalette kleuren = venster.tlList->palette();
    // The inactive group counts as well: the chosen node keeps its colours when the window loses
    // the focus.
    for (const QPalette::ColorGroup groep : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(kleuren.color(groep, QPalette::Highlight), nsAantekeningOpmaak::selectieAchtergrond);
        EXPECT_EQ(kleuren.color(groep, QPalette::HighlightedText), nsAantekeningOpmaak::selectieTekst);
    }
}

TEST_F(AantekeningVenster, NaHetSluitenVanDeStamboomRaaktHetVensterDieNietMeer) {
    // Held by pointer so that the test can destroy the window itself, after the tree is gone.
    auto venster = std::make_unique<TFrmAantekening>(nullptr, db.get());
    venster->show();
    QTreeWidgetItem *bronnen = zoek(*venster, QStringLiteral("Bronnen"));
    ASSERT_NE(bronnen, nullptr);
    venster->tlList->setCurrentItem(bronnen);
    // Leaves an edit that is not stored yet, so that hiding has something to store when the tree
    // no longer exists.
    venster->Memo1->setPlainText(QStringLiteral("Na het sluiten"));
    // The tree closes as the main window closes it: no longer the open tree, then freed.
    actieveDatabase.store(nullptr);
    db.reset();
    // Storing on hide, changing the note and the destructor reach nothing of the freed tree (the
    // sanitizer build reports any touch).
    venster->hide();
    venster->Memo1->setPlainText(QStringLiteral("Later"));
    // Leaving a note is a moment at which its text is normally stored, so this path must notice
    // the missing tree too.
    venster->tlList->setCurrentItem(nullptr);
    venster.reset();
}

TEST_F(AantekeningVenster, EenAndereOpenStamboomBlijftOnaangeroerd) {
    TFrmAantekening venster(nullptr, db.get());
    venster.show();
    // Taken after the first show, so the added categories are already in the count.
    const QList<ClsAantekeningKnoop> voor = opgeslagen();
    auto ander = openNieuweBoom(map.pad("Ander.kwst"));
    actieveDatabase.store(ander.get());
    venster.ButTekstToevoegen->click();
    venster.hide();
    EXPECT_EQ(opgeslagen().size(), voor.size()) << "the window's own tree is not open: nothing is stored";
    // Locals are destroyed in reverse order: ander goes before venster. The pointer must be back
    // at the window's own tree by then, or the window's destructor would run with a pointer to a
    // freed one.
    actieveDatabase.store(db.get());
}
