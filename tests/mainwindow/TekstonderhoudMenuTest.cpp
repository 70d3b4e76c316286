// The items of "Onderhoud": the maintenance window on a chosen table, once, and on the table of
// the focused field with its text.
#include "FamilieFixture.h"

#include "platform/ui/ClsHtmlGrid.h"
#include "windows/ui/TFrmOnderhoud.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// Looks the window up by its kind among the open ones, and gives null if the object found is of
// another type. Comparing two calls shows whether a window was reused.
TFrmOnderhoud *onderhoud() {
    return qobject_cast<TFrmOnderhoud *>(nsKwendel::openVensters.zoek(qint32(eVenstersoort::Onderhoud)));
}

class TekstonderhoudMenu : public Hoofdvenster {
protected:
    // Takes the object name of the action, not its caption, and triggers it as a click in the menu
    // would.
    void kies(const char *item) { venster.findChild<QAction *>(QString::fromLatin1(item))->trigger(); }
};

class HuidigVeld : public Familie {
protected:
    // A QPlainTextEdit has no "text" property, hence the two ways of filling. The events are
    // handled before returning, so that the focus has really moved when a menu item asks for the
    // current field.
    void focus(const char *naam, const QString &tekst) {
        auto *veld = venster.findChild<QWidget *>(QString::fromLatin1(naam));
        ASSERT_NE(veld, nullptr) << naam;
        if (auto *memo = qobject_cast<QPlainTextEdit *>(veld))
            memo->setPlainText(tekst);
        else
            veld->setProperty("text", tekst);
        veld->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};
} // namespace

TEST_F(TekstonderhoudMenu, EenItemTweemaalLaadtNietOpnieuw) {
    venster.openStamboom(maakBoom(QStringLiteral("Onderhoud.kwst")), false);
    ASSERT_TRUE(venster.stamboom());
    kies("Achternaam1");
    TFrmOnderhoud *w = onderhoud();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->cmbBestand->currentIndex(), 3);
    EXPECT_EQ(w->huidigeTabel, &venster.stamboom()->achternamen);
    w->EdtZoek->setText(QStringLiteral("Jan"));
    w->zoekPersonen();
    // This single hit serves as a marker: a reload would empty the results, as the switch to
    // "Plaats1" does below.
    ASSERT_EQ(w->resultaten.size(), 1u);
    kies("Achternaam1");
    EXPECT_EQ(onderhoud(), w);
    EXPECT_EQ(w->resultaten.size(), 1u) << "the same item does not reload";
    kies("Plaats1");
    EXPECT_EQ(w->cmbBestand->currentIndex(), 6);
    EXPECT_TRUE(w->resultaten.empty());
    EXPECT_TRUE(w->EdtZoek->text().isEmpty());
}

TEST_F(TekstonderhoudMenu, EenOngebruikteTekstIsWegNaBewarenSluitenEnOpenen) {
    QString pad;
    {
        ClsTestStamboom boom(directeModus);
        anna = boom.persoon("Anna", "Jansen");
        // The surname is added to the table without a person who uses it, which makes it an unused
        // text.
        ClsTestStamboom::tekst(boom.db.achternamen, QStringLiteral("Smit"));
        pad = bewaarAls(boom, anna, QStringLiteral("Ongebruikt.kwst"));
    }
    venster.openStamboom(pad, false);
    ASSERT_TRUE(venster.stamboom());
    kies("Achternaam1");
    TFrmOnderhoud *w = onderhoud();
    w->EdtZoek->setText(QStringLiteral("Smit"));
    // Shift+Delete goes straight to the list, and sendEvent returns after it has been handled, so
    // the table can be checked at once.
    QKeyEvent toets(QEvent::KeyPress, Qt::Key_Delete, Qt::ShiftModifier);
    QApplication::sendEvent(w->GrdLijst, &toets);
    ASSERT_FALSE(venster.stamboom()->achternamen.zoekTekst(QStringLiteral("Smit")).gevonden);
    EXPECT_TRUE(venster.stamboom()->isGewijzigd());
    ASSERT_TRUE(venster.bewaarStamboom());
    // Closing and reopening makes the last checks read the file and not the table in memory.
    // "Jansen" must survive because Anna uses it.
    venster.sluitStamboom(true);
    venster.openStamboom(pad, false);
    ASSERT_TRUE(venster.stamboom());
    EXPECT_FALSE(venster.stamboom()->achternamen.zoekTekst(QStringLiteral("Smit")).gevonden);
    EXPECT_TRUE(venster.stamboom()->achternamen.zoekTekst(QStringLiteral("Jansen")).gevonden);
}

TEST_F(HuidigVeld, KiestDeTabelVanHetVeld) {
    open();
    // The order of the cases matters: the date field has no text table, so it expects table 0 and
    // the "Jansen" that the case before it left in the search box, not its own "Leiden".
    const struct {
        const char *veld;
        qint32 tabel;
        const char *zoek;
    } gevallen[] = {{"_BURIPLAC2", 6, "Leiden"}, {"_SURN", 3, "Jansen"}, {"_DEATDATE", 0, "Jansen"}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.veld);
        focus(g.veld, QStringLiteral("Leiden"));
        if (QString::fromLatin1(g.veld) == u"_SURN")
            focus(g.veld, QStringLiteral("Jansen"));
        venster.findChild<QAction *>(QStringLiteral("Huidigeveld1"))->trigger();
        TFrmOnderhoud *w = onderhoud();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->cmbBestand->currentIndex(), g.tabel);
        EXPECT_EQ(w->EdtZoek->text(), QString::fromLatin1(g.zoek));
    }
    EXPECT_EQ(venster.findChild<QAction *>(QStringLiteral("Huidigeveld1"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
}
