// The check results window: following rows by keys, the double-click, the exclusion item and the
// overview through the report hook.
#include "support/ClsTestStamboom.h"

#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/ui/TFrmControle.h"

#include "database/ActieveDatabase.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QToolButton>
#include <gtest/gtest.h>

class ControleVensterTest : public ::testing::Test {
protected:
    ControleVensterTest() {
        actieveDatabase.store(&boom.db);
        a = boom.persoon("Piet", "Jansen");
        b = boom.persoon("Jan", "Jansen");
        nsGenealogieHaken::gaNaarPersoon = [this](quint32 id) { bezocht.push_back(id); };
        venster = new TFrmControle;
        venster->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    ~ControleVensterTest() override {
        delete venster;
        nsGenealogieHaken::gaNaarPersoon = {};
        nsGenealogieHaken::toonInternRapport = {};
        actieveDatabase.store(nullptr);
    }
    void toets(int key) {
        QKeyEvent uit(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(venster->List, &uit);
    }

    ClsTestStamboom boom;
    quint32 a = 0, b = 0;
    std::vector<quint32> bezocht;
    TFrmControle *venster = nullptr;
};

TEST_F(ControleVensterTest, PijltjesVolgenDeRijPaginatoetsenNiet) {
    venster->zetMeldingen({{a, 0, 0, "Piet\r\nRegel"}, {b, a, 1, "Jan\r\nPiet\r\nPersonen mogelijk gelijk."}});
    venster->List->setCurrentRow(1);
    toets(Qt::Key_PageDown);
    EXPECT_TRUE(bezocht.empty());
    toets(Qt::Key_Down);
    EXPECT_EQ(bezocht, std::vector<quint32>{b});
    EXPECT_EQ(venster->meldingen()[1].gekozenPersoon, 0);
    venster->List->setCurrentRow(0);
    toets(Qt::Key_Up);
    EXPECT_EQ(bezocht, (std::vector<quint32>{b, a}));
}

TEST_F(ControleVensterTest, HetOverzichtAlleenMetEenRapportvenster) {
    venster->zetMeldingen({{a, 0, 0, "Piet\r\nRegel"}});
    EXPECT_FALSE(venster->ButInstelling->isEnabled());
    QString titel, body;
    qint32 soort = 0;
    nsGenealogieHaken::toonInternRapport = [&](const QString &t, qint32 s, const QString &b) {
        titel = t;
        soort = s;
        body = b;
    };
    venster->zetMeldingen({{a, 0, 0, "Piet\r\nRegel"}, {b, 0, 0, "Jan\r\nAnders"}});
    ASSERT_TRUE(venster->ButInstelling->isEnabled());
    venster->List->setCurrentRow(1);
    venster->ButInstelling->click();
    EXPECT_EQ(titel, "Controlelijst");
    EXPECT_EQ(soort, 22);
    EXPECT_TRUE(body.contains("Regel<br />") && body.contains("Anders<br />")); // one row selected: all
}

TEST_F(ControleVensterTest, UitsluitenSchakeltHetMenuItemUit) {
    venster->zetMeldingen({{a, 0, 0, "Piet\r\nRegel"}});
    venster->List->setCurrentRow(0);
    venster->popActiePopup();
    EXPECT_TRUE(venster->mitUitsluiten->isEnabled());
    venster->mitUitsluiten->trigger();
    EXPECT_TRUE(boom.opgeslagen(a).heeftVlag(ePersoonVlag::UitsluitenControle));
    venster->popActiePopup();
    EXPECT_FALSE(venster->mitUitsluiten->isEnabled());
}
