// The person display at font settings 10 and 14: no two visible controls of a panel overlap, none
// is clipped by its panel, and Tab walks the header in reading order and each page in its order.
// With KWENDEL_SCHERMAFDRUK set to a folder the window is grabbed there as a PNG file per size.
#include "HoofdvensterFixture.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/core/ClsHuidigePersoonVeldModel.h"

#include "settings/nsVoorkeurenRapport.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace {
// The visible widgets directly in the panel, as the user sees them.
QList<QWidget *> zichtbareKinderen(QWidget *paneel) {
    QList<QWidget *> uit;
    for (QObject *o : paneel->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && w->isVisibleTo(paneel) && !w->isWindow())
            uit << w;
    return uit;
}

void controleerPaneel(QWidget *paneel, const QString &wat) {
    const QList<QWidget *> kinderen = zichtbareKinderen(paneel);
    const QRect binnen(QPoint(0, 0), paneel->size());
    for (int i = 0; i < kinderen.size(); ++i) {
        EXPECT_TRUE(binnen.contains(kinderen[i]->geometry()))
            << wat.toStdString() << ": " << kinderen[i]->objectName().toStdString() << " clipped";
        for (int j = i + 1; j < kinderen.size(); ++j)
            EXPECT_FALSE(kinderen[i]->geometry().intersects(kinderen[j]->geometry()))
                << wat.toStdString() << ": " << kinderen[i]->objectName().toStdString() << " over "
                << kinderen[j]->objectName().toStdString();
    }
}

// The field tags of the panel in the order Tab reaches them.
QStringList tabvolgorde(QWidget *paneel) {
    QStringList uit;
    QWidget *eerste = nullptr;
    for (QWidget *w = paneel->nextInFocusChain(); w && w != eerste; w = w->nextInFocusChain()) {
        if (!eerste)
            eerste = w;
        if (paneel->isAncestorOf(w) && w->objectName().startsWith('_') && (w->focusPolicy() & Qt::TabFocus) &&
            !uit.contains(w->objectName()))
            uit << w->objectName();
    }
    return uit;
}

class Indeling : public Hoofdvenster, public ::testing::WithParamInterface<int> {};
} // namespace

TEST_P(Indeling, GeenOverlapGeenAfsnijdingTabInLeesvolgorde) {
    const qint32 oud = nsInstellingen::PreferencesMain::FontSize;
    nsInstellingen::PreferencesMain::FontSize = GetParam();
    {
        TFrmPersoon scherm;
        auto *weergave = new ClsPersoonvenster(scherm);
        ClsHuidigePersoonVeldModel model;
        scherm.zetWeergave(weergave);
        scherm.zetVeldModel(&model);
        scherm.openStamboom(maakBoom("Indeling.kwst"), false);
        scherm.resize(1280, 900);
        scherm.show();
        QApplication::processEvents();

        QWidget *kop = scherm.findChild<QWidget *>("PnlLeftTop");
        controleerPaneel(kop, "PnlLeftTop");
        EXPECT_EQ(tabvolgorde(kop),
                  QStringList({"_CODE", "_SURN", "_NAMEPREF", "_NAMEFIRS", "_NAMENICK", "_BIRTDATE", "_BIRTPLAC",
                               "_BAPTDATE", "_BAPTPLAC", "_DEAT", "_DEATDATE", "_DEATPLAC", "_BURIDATE",
                               "_BURIPLAC"}));
        const struct {
            int pagina;
            const char *formulier;
            QStringList volgorde;
        } paginas[] = {
            {1, "FrmGeboorte",
             {"_BIRTTIME", "_BIRTWEIG", "_BIRTLENG", "_BIRTSOUR", "_STIL", "_BIRRDATE", "_BIRRSOUR", "_BAPTDATE2",
              "_BAPTPLAC2", "_BAPTSOUR", "_BIRTNOTE"}},
            {2, "FrmRelatie", {"_RELASTAR", "_RELAPLAC", "_RELASOUR", "_RELACHILLESS", "_RELANOTE"}},
            {3, "FrmOverlijden",
             {"_DEATTIME", "_DEATCAUS", "_DEATSOUR", "_DEARDATE", "_DEARSOUR", "_BURIDATE2", "_BURIPLAC2",
              "_BURISOUR", "_DEATNOTE"}},
            {7, "FrmDiversen",
             {"_PERSBOLD", "_PERSITAL", "_PERSUNDE", "_PERSCOLO", "_PRIV", "_PERMCHCK", "_PERMNOTE", "_EXCLVERI",
              "_INQUBIRT", "_INQURELA", "_INQUDEAT", "_INQUCHIL", "_INQUVAR1", "_INQUVAR1CAT", "_INQUVAR2",
              "_INQUVAR2CAT", "_INQUVAR3", "_INQUVAR3CAT"}},
        };
        for (const auto &p : paginas) {
            scherm.PageMain->setTabVisible(p.pagina, true);
            scherm.PageMain->setCurrentIndex(p.pagina);
            QApplication::processEvents();
            auto *formulier = scherm.findChild<QWidget *>(p.formulier);
            controleerPaneel(formulier, p.formulier);
            // A long form scrolls in a frame of its own: that frame lies whole in the panel, and
            // the form can be scrolled to its end.
            QWidget *rand = formulier;
            if (auto *rol = qobject_cast<QScrollArea *>(formulier->parentWidget()->parentWidget())) {
                rand = rol;
                EXPECT_LE(formulier->height(), rol->viewport()->height() + rol->verticalScrollBar()->maximum())
                    << p.formulier;
            }
            controleerPaneel(rand->parentWidget(), rand->parentWidget()->objectName());
            EXPECT_EQ(tabvolgorde(formulier), p.volgorde) << p.formulier;
            if (const QString map = qEnvironmentVariable("KWENDEL_SCHERMAFDRUK"); !map.isEmpty())
                scherm.grab().save(QDir(map).filePath(
                    QStringLiteral("persoonvenster-%1-%2.png").arg(GetParam()).arg(p.pagina)));
        }
        scherm.sluitStamboom(true);
    }
    nsInstellingen::PreferencesMain::FontSize = oud;
}

INSTANTIATE_TEST_SUITE_P(Lettergroottes, Indeling, ::testing::Values(10, 14));
