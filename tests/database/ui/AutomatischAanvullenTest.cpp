// Completing typed text from a real text table: the proposal, its letter case, the selection, and
// the cases that complete nothing, in a line edit, a rich edit and a combo box.
#include "support/TijdelijkeMap.h"

#include "database/ui/nsAutomatischAanvullen.h"
#include "storage/ClsBestandMetTekstrecords.h"
#include "storage/nsAanvulling.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Gives each test two filled tables in a temporary folder: places, completed without regard to
// case, and prefixes, where case counts. The folder is declared first, so it is destroyed last,
// after the tables whose paths lie in it.
class Aanvullen : public ::testing::Test {
protected:
    TijdelijkeMap map;
    std::unique_ptr<ClsBestandMetTekstrecords> plaatsen, voorvoegsels;

    void SetUp() override {
        plaatsen = std::make_unique<ClsBestandMetTekstrecords>("Plaats", 38, directeModus);
        plaatsen->initialiseer(map.pad("boom_pl.kwl"));
        for (const char *t : {"Amsterdam", "Arnhem", "Assen", "Zwolle"})
            plaatsen->bewaarTekstrecord(0, t, true);
        voorvoegsels = std::make_unique<ClsBestandMetTekstrecords>("Tussenvoegsel", 49, directeModus);
        voorvoegsels->initialiseer(map.pad("boom_vv.kwl"));
        // The "van " case rests on this setting; if it changes, the set-up stops here instead of
        // giving a puzzling text difference later.
        ASSERT_EQ(voorvoegsels->hoofdlettergevoelig(), 1);
        voorvoegsels->bewaarTekstrecord(0, "Van der", true);
    }
};

// Types the text with the caret at its end, as a key release after typing leaves it.
void typ(QLineEdit &veld, const QString &tekst) {
    veld.setText(tekst);
    veld.setCursorPosition(static_cast<int>(tekst.size()));
}
} // namespace

TEST_F(Aanvullen, VierLettersVullenDeNaamAanMetDeRestGeselecteerd) {
    struct Geval {
        ClsBestandMetTekstrecords *tabel;
        QString getypt, verwacht;
    };
    const Geval gevallen[] = {
        {plaatsen.get(), "Amst", "Amsterdam"},
        {plaatsen.get(), "amst", "Amsterdam"},       // case ignored: the stored spelling
        {voorvoegsels.get(), "van ", "van der"},     // case-sensitive: the typed letters stay
        {plaatsen.get(), "Arnhem", "Arnhem"},        // the whole text: nothing left to select
    };
    for (const Geval &g : gevallen) {
        QLineEdit veld;
        typ(veld, g.getypt);
        nsAutomatischAanvullen::vulEditAan(*g.tabel, &veld);
        EXPECT_EQ(veld.text(), g.verwacht) << g.getypt.toStdString();
        // The part after the typed letters must be selected: "Amst" leaves "erdam". For "Arnhem"
        // the rest is empty, which equals the empty text of a field without a selection.
        EXPECT_EQ(veld.selectedText(), g.verwacht.mid(g.getypt.size())) << g.getypt.toStdString();
        // The caret must stand at the start of the selection, not at its end: 4 typed plus 5
        // selected is 9, the length of "Amsterdam".
        EXPECT_EQ(veld.cursorPosition() + veld.selectedText().size(), g.verwacht.size());
        // Typing on overwrites the proposal.
        if (veld.hasSelectedText()) {
            veld.insert("x");
            EXPECT_EQ(veld.text(), g.verwacht.left(g.getypt.size()) + "x");
        }
    }
}

TEST_F(Aanvullen, NietsBijEenTekstNaAlleAndereEenCursorMiddenInOfEenLeegVeld) {
    QLineEdit veld;
    // "Zz" sorts after "Zwolle", so the search ends at the last text, which does not begin with
    // the typed letters and must not be filled in.
    typ(veld, "Zz");
    nsAutomatischAanvullen::vulEditAan(*plaatsen, &veld);
    EXPECT_EQ(veld.text(), "Zz") << "the last text is proposed and rejected";
    EXPECT_FALSE(veld.hasSelectedText());
    typ(veld, "Amst");
    // With the caret after "Am" the user is editing inside the text, so the same four letters that
    // complete elsewhere must stay as they are.
    veld.setCursorPosition(2);
    nsAutomatischAanvullen::vulEditAan(*plaatsen, &veld);
    EXPECT_EQ(veld.text(), "Amst");
    typ(veld, "");
    nsAutomatischAanvullen::vulEditAan(*plaatsen, &veld);
    EXPECT_EQ(veld.text(), "");
    // The last two arguments are the start and length of the selection, and together they must
    // reach the end of the text, here 4: 4+0 and 1+3 do, 1+2 stops at 3.
    EXPECT_TRUE(nsAanvulling::vulAan(*plaatsen, "Amst", 4, 0).has_value());
    EXPECT_FALSE(nsAanvulling::vulAan(*plaatsen, "Amst", 1, 2).has_value()) << "selection short of the end";
    EXPECT_TRUE(nsAanvulling::vulAan(*plaatsen, "Amst", 1, 3).has_value()) << "selection up to the end";
}

TEST_F(Aanvullen, LegeTabelStelNietsVoor) {
    // A table without records has not even a last text to propose, so the typed letters must
    // survive.
    ClsBestandMetTekstrecords leeg("Bron", 40, directeModus);
    leeg.initialiseer(map.pad("boom_br.kwl"));
    QLineEdit veld;
    typ(veld, "Ar");
    nsAutomatischAanvullen::vulEditAan(leeg, &veld);
    EXPECT_EQ(veld.text(), "Ar");
}

TEST_F(Aanvullen, NaarSoortVeld) {
    QComboBox combo;
    combo.setEditable(true);
    combo.lineEdit()->setText("arn");
    // vulAutomatischAan picks the way of completing from the kind of widget; for a combo box it
    // works on the line edit inside. setText already left the caret at the end there.
    nsAutomatischAanvullen::vulAutomatischAan(plaatsen.get(), &combo);
    EXPECT_EQ(combo.currentText(), "Arnhem");
    EXPECT_EQ(combo.lineEdit()->selectedText(), "hem");

    QTextEdit rijk;
    rijk.setPlainText("ass");
    // setPlainText leaves the caret at the start, where nothing would be completed. textCursor()
    // returns a copy, so the moved cursor has to be set back.
    QTextCursor c = rijk.textCursor();
    c.movePosition(QTextCursor::End);
    rijk.setTextCursor(c);
    nsAutomatischAanvullen::vulAutomatischAan(plaatsen.get(), &rijk);
    EXPECT_EQ(rijk.toPlainText(), "Assen");
    EXPECT_EQ(rijk.textCursor().selectedText(), "en");

    QComboBox vast; // no edit part: left alone
    vast.addItem("ar");
    nsAutomatischAanvullen::vulAutomatischAan(plaatsen.get(), &vast);
    EXPECT_EQ(vast.currentText(), "ar");
    QLineEdit veld;
    typ(veld, "Ams");
    nsAutomatischAanvullen::vulAutomatischAan(nullptr, &veld);
    EXPECT_EQ(veld.text(), "Ams");
    // A missing field is ignored just like the missing table above; passing here means returning
    // without a crash.
    nsAutomatischAanvullen::vulAutomatischAan(plaatsen.get(), nullptr);
}
