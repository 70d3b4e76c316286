// End to end in the shown main window with the real person display: a fact added through the facts
// tab sends the person's and the family's match requests to the scripted local server, and the
// result button shows what came back.
#include "MatchserverOpzet.h"
#include "PersoonvensterOpBoom.h"

#include "foundation/Shellfuncties.h"
#include "foundation/ui/TFrmHint.h"

#include <QEnterEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

namespace OS = nsInstellingen::PreferencesOnlineServices;

class MatchingInHetVenster : public PersoonvensterOpBoom {
protected:
    MatchingInHetVenster() {
        nsShell::Diensten diensten;
        diensten.open = [this](const QUrl &adres) {
            geopend << adres.toString();
            return true;
        };
        nsShell::zetDiensten(diensten);
        FrmHint = &hint;
    }
    ~MatchingInHetVenster() override {
        if (venster.stamboom())
            venster.sluitStamboom(true);
        nsShell::zetDiensten({});
        FrmHint = nullptr;
    }

    TFrmHint hint;
    QStringList geopend;
    MatchserverOpzet opzet{venster};
};

TEST_F(MatchingInHetVenster, EenFeitVraagtDeMatchesVanDeFamilieEnDeKnopToontHetResultaat) {
    // Matching switched on in the settings after the opening, so that the first requests are the edit's.
    OS::UseOnlineServices = false;
    openBoom([this](ClsTestStamboom &boom) { boom.partners(anna, bert); });
    ClsDatabase &db = *venster.stamboom();
    ASSERT_TRUE(db.matchWachtrij.empty());
    OS::UseOnlineServices = true;
    venster.stelOnlineDienstenIn();
    opzet.zetGeenWachttijd();
    opzet.zetAntwoordPerPersoon();
    venster.PageMain->setCurrentIndex(4);
    antwoordBeroep(QStringLiteral("Smid"));
    object("MenuPersoonFeitToevoegen")->trigger();
    ASSERT_EQ(db.matchWachtrij.size(), 2u);
    ASSERT_TRUE(opzet.draai());
    // A token first, then one request per person: Bert, then his partner.
    const auto verzoeken = opzet.server.verzoeken();
    ASSERT_EQ(verzoeken.size(), 3);
    EXPECT_EQ(verzoeken[0].pad, "/publiek/Quelpserver.ashx");
    const ClsMyHeritageMatchApi api(db);
    for (const auto &[i, id] : {std::pair{1, bert}, {2, anna}}) {
        EXPECT_TRUE(verzoeken[i].pad.startsWith("/api/matchingrequest-"));
        const QByteArray &json = verzoeken[i].inhoud;
        EXPECT_EQ(json.indexOf(R"("individual_id" : ")" + api.individueelId(id).toLatin1() + '"'),
                  json.indexOf(R"("individual_id")"))
            << json.toStdString();
    }
    for (quint32 id : {bert, anna}) {
        EXPECT_EQ(db.geefMyHeritageMatch(id, 1).aantal, 3) << id;
        EXPECT_EQ(db.geefPersoon(id).record.aantalMatches, 3) << id;
    }

    auto *knop = object<QPushButton>("ButOnlineResult");
    ASSERT_NE(knop, nullptr);
    EXPECT_FALSE(knop->isHidden());
    EXPECT_EQ(knop->text(), "3");
    QApplication::setActiveWindow(&venster);
    QEnterEvent binnen(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(knop, &binnen);
    ASSERT_TRUE(hint.isVisible());
    const QString tekst = hint.Memo->toPlainText();
    EXPECT_TRUE(tekst.startsWith("Online zoekresultaat")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("Vader (Record Match)")) << tekst.toStdString();

    knop->click();
    ASSERT_EQ(geopend.size(), 1);
    EXPECT_TRUE(geopend[0].startsWith("https://www.myheritage.example/matches/RQ-77&lang=")) << geopend[0].toStdString();
    // Back from the browser, Bert is asked again.
    venster.DoActivate();
    ASSERT_EQ(db.matchWachtrij.size(), 1u);
    EXPECT_EQ(db.matchWachtrij.front().persoonId, qint32(bert));
}
