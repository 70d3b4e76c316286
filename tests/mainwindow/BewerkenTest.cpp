// The main window's completion of its text fields, the completion toggle and the Edit items.
#include "HoofdvensterFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {
// Opens a tree and puts a surname field in the window that the window follows, so that typing and
// the Edit items can be tried without a person view.
class Bewerken : public Hoofdvenster {
protected:
    void SetUp() override {
        // The setting is program-wide and must allow completion before the tree is opened.
        // TearDown puts it back for the tests that follow, whatever this one left behind.
        nsProgrammaSettings::Main::NotAutoComplete = false;
        // The answer for the file dialog has to be queued before the open command asks for it.
        bestanden.antwoorden << maakBoom("Familie.kwst");
        venster.MenuBestandOpenClick();
        ASSERT_NE(venster.stamboom(), nullptr);
        achternaam = veld<QLineEdit>("_SURN", nsVeldsoort::Edit, 1);
        venster.volgTekstveld(achternaam);
    }
    void TearDown() override { nsProgrammaSettings::Main::NotAutoComplete = false; }

    // Makes a field as a child of the window, which owns it. The kind and Tag go on as dynamic
    // properties, and the tests change the Tag later to switch the table used for completion.
    template <typename Veld> Veld *veld(const char *naam, QChar soort, int tag) {
        auto *v = new Veld(&venster);
        v->setObjectName(QString::fromLatin1(naam));
        v->setProperty(nsVeldsoort::eigenschap, QString(soort));
        v->setProperty(nsVeldsoort::tag, tag);
        return v;
    }
    // Sets the text and cursor as typing would leave them, then sends only the release of the key.
    // The key code does not alter the text; it tells the window whether a letter was typed or
    // something was erased.
    void typ(const QString &tekst, int toets) {
        achternaam->setText(tekst);
        achternaam->setCursorPosition(static_cast<int>(tekst.size()));
        QKeyEvent los(QEvent::KeyRelease, toets, Qt::NoModifier);
        QApplication::sendEvent(achternaam, &los);
    }
    QAction *item(const char *naam) { return venster.findChild<QAction *>(QString::fromLatin1(naam)); }

    QLineEdit *achternaam = nullptr;
};
} // namespace

TEST_F(Bewerken, EenLetterVultDeAchternaamAanWissenNiet) {
    // The stored spelling replaces the typed one, capital included, and the three letters that
    // were added are selected, so typing on overwrites them.
    typ("jan", Qt::Key_N);
    EXPECT_EQ(achternaam->text(), "Jansen");
    EXPECT_EQ(achternaam->selectedText(), "sen");
    for (int toets : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Clear, Qt::Key_End}) {
        typ("Ja", toets);
        EXPECT_EQ(achternaam->text(), "Ja") << toets;
    }
    // A Tag without a table, or a first-name table without the typed text, completes nothing.
    achternaam->setProperty(nsVeldsoort::tag, 9);
    typ("Ja", Qt::Key_A);
    EXPECT_EQ(achternaam->text(), "Ja");
    achternaam->setProperty(nsVeldsoort::tag, 3);
    typ("Ja", Qt::Key_A);
    EXPECT_EQ(achternaam->text(), "Ja");
}

TEST_F(Bewerken, HetMenuItemZetAanvullenUitEnWeerAan) {
    QAction *schakel = item("mitAutoComplete");
    ASSERT_NE(schakel, nullptr);
    EXPECT_EQ(schakel->text(), "Automatisch aanvullen uitzetten");
    venster.mitAutoCompleteClick();
    EXPECT_TRUE(nsProgrammaSettings::Main::NotAutoComplete);
    EXPECT_EQ(schakel->text(), "Automatisch aanvullen aanzetten");
    EXPECT_EQ(schakel->property("ImageIndex").toInt(), 90);
    // The switch also reaches the name table of the open tree: 0 is off, 1 is on.
    EXPECT_EQ(venster.stamboom()->achternamen.automatischAanvullen, 0);
    typ("Jan", Qt::Key_N);
    EXPECT_EQ(achternaam->text(), "Jan");
    venster.mitAutoCompleteClick();
    EXPECT_EQ(schakel->text(), "Automatisch aanvullen uitzetten");
    EXPECT_EQ(schakel->property("ImageIndex").toInt(), 89);
    EXPECT_EQ(venster.stamboom()->achternamen.automatischAanvullen, 1);
    typ("Jan", Qt::Key_N);
    EXPECT_EQ(achternaam->text(), "Jansen");
}

TEST_F(Bewerken, BewerkItemsVolgenHetVeld) {
    // A widget only gets the focus in a shown, active window, and the Edit items look at the
    // focused field.
    venster.show();
    venster.activateWindow();
    QApplication::setActiveWindow(&venster);
    achternaam->setFocus();
    ASSERT_EQ(venster.focusWidget(), achternaam);
    // One digit per item, in the order undo, cut, copy, delete, paste, select all. So "111101"
    // means that all but paste are enabled.
    auto stand = [&] {
        QString s;
        for (const char *n : {"MenuBewerkenOngedaanMaken", "MenuBewerkenKnip", "MenuBewerkenKopie",
                              "MenuBewerkenVerwijder", "MenuBewerkenPlak", "MenuBewerkenAllesSelecteren"})
            s += item(n)->isEnabled() ? '1' : '0';
        return s;
    };
    QApplication::clipboard()->clear();
    achternaam->clear();
    venster.EditChange();
    EXPECT_EQ(stand(), "000000") << "empty field, empty clipboard";
    // Inserted and not set, because setText clears the undo history of a line edit and undo is
    // expected to be enabled.
    achternaam->insert("Bakker");
    achternaam->selectAll();
    venster.EditChange();
    EXPECT_EQ(stand(), "111101") << "undo, selection, text";
    venster.MenuBewerkenKopieClick();
    EXPECT_EQ(QApplication::clipboard()->text(), "Bakker");
    EXPECT_EQ(stand(), "111111");
    venster.MenuBewerkenVerwijderClick();
    EXPECT_EQ(achternaam->text(), "");
    venster.MenuBewerkenPlakClick();
    // The second paste makes undo observable: one undo takes back only that paste and leaves the
    // first.
    venster.MenuBewerkenPlakClick();
    EXPECT_EQ(achternaam->text(), "BakkerBakker");
    venster.MenuBewerkenOngedaanMakenClick();
    EXPECT_EQ(achternaam->text(), "Bakker");
    venster.MenuBewerkenAllesSelecterenClick();
    venster.MenuBewerkenKnipClick();
    EXPECT_EQ(achternaam->text(), "");
    EXPECT_EQ(stand().mid(1, 3), "000");

    // While the window is built, and on a control of another kind, the items stay as they are.
    const QString voor = stand();
    // Selected text would enable cut, copy and delete, so an unchanged state shows that the flag
    // held the update back.
    achternaam->setText("Jansen");
    achternaam->selectAll();
    nsKwendel::bezigMetVullen = true;
    venster.EditChange();
    nsKwendel::bezigMetVullen = false;
    EXPECT_EQ(stand(), voor);
    // The same widget class as the surname field, so it is the kind property that keeps this one
    // from counting as a text field.
    auto *label = veld<QLineEdit>("_SEX", nsVeldsoort::Label, 0);
    label->setText("Man");
    label->selectAll();
    label->show();
    label->setFocus();
    ASSERT_EQ(venster.focusWidget(), label);
    venster.EditChange();
    EXPECT_EQ(stand(), voor);
    // A memo counts as a text field.
    auto *notitie = veld<QPlainTextEdit>("_NOTE", nsVeldsoort::Memo, 0);
    notitie->setPlainText("regel");
    notitie->selectAll();
    notitie->show();
    notitie->setFocus();
    venster.EditChange();
    EXPECT_EQ(stand().mid(1, 3), "111");
}
