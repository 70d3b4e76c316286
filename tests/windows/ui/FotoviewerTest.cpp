// The photo viewer and the outside-the-media-folder notice, driven offscreen.
#include "windows/ui/TDlgMateriaalNietInVoorkeurLokatie.h"
#include "windows/ui/TFrmViewerFoto.h"

#include "foundation/Shellfuncties.h"
#include "platform/ui/Schermfuncties.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVensterindeling.h"
#include "support/TijdelijkeMap.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace Viewer = nsProgrammaSettings::ImageViewer;

namespace {
// Writes a plain green picture of b by h pixels and returns its full path. The extension in naam
// decides the format, and an earlier file with the same name is overwritten.
QString plaatje(const TijdelijkeMap &map, const char *naam, int b, int h) {
    QImage beeld(b, h, QImage::Format_RGB32);
    beeld.fill(Qt::darkGreen);
    const QString pad = map.pad(QString::fromLatin1(naam));
    beeld.save(pad);
    return pad;
}
} // namespace

TEST(Fotoviewer, PastHetPlaatjeInEnCentreertHet) {
    TijdelijkeMap map;
    struct Geval {
        int b, h;
        QRect verwacht;
    };
    // Expected rectangles in a label of 600 by 560. The first picture fits, keeps its size and
    // starts at (600-300)/2 = 150 and (560-200)/2 = 180. The second is halved to 600 by 300,
    // leaving (560-300)/2 = 130 above. The third is bound by height: 560/1200 of 600 is 280 wide,
    // leaving (600-280)/2 = 160 at the left.
    const Geval gevallen[] = {
        {300, 200, {150, 180, 300, 200}},
        {1200, 600, {0, 130, 600, 300}},
        {600, 1200, {160, 0, 280, 560}},
    };
    for (const Geval &g : gevallen) {
        TFrmViewerFoto viewer(nullptr, plaatje(map, "foto.png", g.b, g.h));
        viewer.show();
        // The label is sized directly, so the expected rectangles do not depend on the window's
        // own layout.
        viewer.Foto->resize(600, 560);
        EXPECT_EQ(viewer.Foto->tekenvlak(), g.verwacht) << g.b << "x" << g.h;
        // Smaller then larger again: it shrinks and grows back to, not beyond, its own size.
        viewer.Foto->resize(150, 140);
        EXPECT_LE(viewer.Foto->tekenvlak().width(), 150);
        viewer.Foto->resize(3000, 3000);
        EXPECT_EQ(viewer.Foto->tekenvlak().size(), QSize(g.b, g.h));
        viewer.close();
    }
}

TEST(Fotoviewer, PlaatsBewaardEnMinimaleGrootte) {
    TijdelijkeMap map;
    Viewer::ScreenLeft = 30;
    Viewer::ScreenTop = 40;
    // Below the minimum on purpose: the window must open 150 wide, while the stored height of 400
    // is taken as it is.
    Viewer::ScreenWidth = 90;
    Viewer::ScreenHeight = 400;
    // On the heap because closing destroys it; the QPointer turns null at that moment, which is
    // how the test sees it.
    QPointer<TFrmViewerFoto> viewer = new TFrmViewerFoto(nullptr, plaatje(map, "a.jpg", 20, 20));
    viewer->setWindowTitle(map.pad("a.jpg"));
    viewer->show();
    EXPECT_EQ(viewer->size(), QSize(150, 400));
    viewer->resize(500, 300);
    viewer->close();
    // A deferred delete waits for an event loop, and none runs here. This call handles it at once.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull()); // closing frees it
    EXPECT_EQ(Viewer::ScreenWidth, 500);
    EXPECT_EQ(Viewer::ScreenHeight, 300);

    // The stored size is now 500 by 300, so 600 by 600 can come only from the standard layout.
    TFrmViewerFoto tweede(nullptr, map.pad("a.jpg"));
    tweede.zetStandaardformaat();
    EXPECT_EQ(tweede.size(), QSize(600, 600));
}

// "Bewerken" goes through the checked opener: a file inside the media folder is handed on.
TEST(Fotoviewer, OnleesbaarBestandBlijftLeegEnBewerkenOpentHet) {
    TijdelijkeMap map;
    // Makes the temporary folder the media folder, so the file below lies inside it. The setting
    // is global and is cleared at the end, before the folder disappears.
    nsEigenschappen::materiaalmap = map.pad();
    QFile kapot(map.pad("kapot.jpg"));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    // The file exists but holds no picture: loading must give a null image, while the edit button
    // still has a real file to hand on.
    kapot.write("geen jpeg");
    kapot.close();
    QStringList geopend;
    nsShell::Diensten diensten;
    // Stands in for the system's opener and keeps the local path. It refers to geopend, so the
    // services are reset before that list goes.
    diensten.open = [&](const QUrl &doel) {
        geopend << doel.toLocalFile();
        return true;
    };
    nsShell::zetDiensten(diensten);
    {
        // Lives in its own block, so the viewer is gone before the services and the media folder
        // are reset.
        TFrmViewerFoto viewer(nullptr, map.pad("kapot.jpg"));
        viewer.show();
        EXPECT_TRUE(viewer.Foto->plaatje().isNull());
        viewer.ButEdit->click();
        EXPECT_TRUE(viewer.isVisible()); // the viewer stays open
    }
    nsShell::zetDiensten({});
    nsEigenschappen::materiaalmap.clear();
    EXPECT_EQ(geopend, QStringList{map.pad("kapot.jpg")});
}

TEST(Voorkeurslocatie, DrieUitkomsten) {
    struct Geval {
        const char *knop;
        qint32 uitkomst;
    };
    // Each button with its result. The null entry closes the window without a button and must give
    // the same 2 as ButAnnuleer.
    for (const Geval g : {Geval{"ButKopie", 1}, Geval{"ButVerplaats", 4}, Geval{"ButAnnuleer", 2}, Geval{nullptr, 2}}) {
        // Runs inside the modal loop of vraag below; without it nothing would answer the notice
        // and the call would not return.
        QTimer::singleShot(0, [g] {
            // The active modal widget is tried first; if that is not the notice, a visible one
            // among the top-level windows is taken.
            auto *melding = qobject_cast<TDlgMateriaalNietInVoorkeurLokatie *>(QApplication::activeModalWidget());
            if (!melding)
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *m = qobject_cast<TDlgMateriaalNietInVoorkeurLokatie *>(w); m && m->isVisible())
                        melding = m;
            // A failing assert leaves this lambda only, not the test around it; it guards the uses
            // of melding below.
            ASSERT_NE(melding, nullptr);
            EXPECT_EQ(melding->Label1->text(),
                      QStringLiteral("Het bestand staat niet op de locatie die is opgegeven bij de Eigenschappen."));
            if (g.knop)
                melding->findChild<QPushButton *>(QString::fromLatin1(g.knop))->click();
            else
                melding->close(); // the system's close: Annuleer
        });
        EXPECT_EQ(nsVoorkeurslocatie::vraag(nullptr), g.uitkomst) << (g.knop ? g.knop : "sluiten");
    }
    // With a chooser set, vraag returns its answer. No timer is queued here, so a real notice
    // would stay open.
    nsVoorkeurslocatie::zetKiezer([] { return 4; });
    EXPECT_EQ(nsVoorkeurslocatie::vraag(nullptr), 4);
    // The chooser is global: left in place, it would answer for later tests too.
    nsVoorkeurslocatie::zetKiezer({});
}

// The notice is wide enough for its whole title and its text with a margin, its buttons below the
// text and inside the window.
TEST(Voorkeurslocatie, DeMeldingHeeftRuimteVoorTitelEnTekst) {
    // Not shown: the sizes must already be right after construction.
    TDlgMateriaalNietInVoorkeurLokatie melding;
    EXPECT_GE(melding.width(), titelbreedte(&melding));
    // The free strip to the right of the text must be at least 16 pixels.
    EXPECT_GE(melding.width() - (melding.Label1->x() + melding.Label1->width()), 16);
    EXPECT_GE(melding.Label1->width(), melding.Label1->sizeHint().width());
    for (QPushButton *k : {melding.ButKopie, melding.ButVerplaats, melding.ButAnnuleer}) {
        EXPECT_TRUE(melding.rect().contains(k->geometry())) << k->objectName().toStdString();
        // QRect::bottom() is the last row inside the rectangle. A label at y 10 with height 20
        // ends at 29, so a button at 30 passes and one at 29 does not.
        EXPECT_GT(k->y(), melding.Label1->geometry().bottom());
    }
}
