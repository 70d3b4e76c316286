// The preview on real pages: a report folder below the report output folder with pages whose whole
// surface is one link, scripted boxes, file and folder dialogs, and waiting for the browser.
#pragma once

#include <functional>

#include "reports/ui/TFrmPreview.h"
#include "support/Webweergave.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/ui/nsBestandKiesMap.h"
#include "platform/ui/web/ClsWebweergave.h"
#include "reports/RapportTestbestanden.h"
#include "support/ClsGescripteBestandsdialoog.h"
#include "support/Paginainvoer.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

// A page whose whole surface links to `doel`.
inline QByteArray linkpagina(const QString &doel, const char *titel = "Rapport") {
    return QByteArray("<html><head><title>") + titel + "</title></head><body style=\"margin:0\"><a href=\"" +
           doel.toUtf8() + "\" style=\"display:block;width:100%;height:400px\">" + titel +
           "</a></body></html>";
}

// The previews on screen, oldest first.
inline QList<TFrmPreview *> previews() {
    QList<TFrmPreview *> lijst;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<TFrmPreview *>(w); p && p->isVisible())
            lijst << p;
    return lijst;
}

class PreviewFixture : public ::testing::Test {
protected:
    PreviewFixture() {
        QDir(rapport).removeRecursively(); // the folder outlives a test of the same process
        QDir().mkpath(rapport);
        nsBestand::zetMapkiezer([this](QWidget *, const QString &, const QString &, QString &gekozen) {
            gevraagdeMappen << gekozen;
            if (mapAntwoord.isEmpty())
                return false;
            gekozen = mapAntwoord;
            return true;
        });
    }
    ~PreviewFixture() override {
        nsBestand::zetMapkiezer({});
        delete venster;
    }

    // A new preview showing the file, shown and loaded.
    TFrmPreview &toon(const QString &pad, const QString &formaat = QStringLiteral("html"),
                      qint32 verwijder = 0, bool kopieer = false, bool eigen = false) {
        venster = new TFrmPreview;
        venster->laadBestand(pad, formaat, verwijder, kopieer, eigen);
        venster->show();
        venster->Browser->wachtOpLaden(nsWachten::kRuimMs);
        return *venster;
    }
    // A new preview of the report page "a.html" with this body (no margin), once it takes keys and
    // clicks; the browser's input widget.
    QWidget *toonPagina(const QByteArray &body) {
        schrijfBestand(rapport + "/a.html", "<html><body style=\"margin:0\">" + body + "</body></html>");
        delete venster;
        toon(rapport + "/a.html");
        EXPECT_TRUE(nsPaginainvoer::wachtTotInvoer(weergaveVan(venster->Browser))) << "the page was never drawn";
        return weergaveVan(venster->Browser).focusProxy();
    }
    // One click on the page once it takes clicks.
    void klik() {
        QWidget *doel = weergaveVan(venster->Browser).focusProxy();
        ASSERT_NE(doel, nullptr);
        ASSERT_TRUE(nsPaginainvoer::wachtTotInvoer(weergaveVan(venster->Browser))) << "the page was never drawn";
        QTest::mouseClick(doel, Qt::LeftButton, {}, QPoint(40, 40));
    }
    // One click on the link, then waits until `gebeurd` holds; whether it did.
    bool klikEnWacht(const std::function<bool()> &gebeurd) {
        klik();
        return nsWachten::totGelijk(gebeurd, true);
    }
    // Lets the browser and the queued link actions run for a moment.
    static void wacht(int ms = 500) { QTest::qWait(ms); }

    const QString rapport = nsKwendelFolder::rapportuitvoermap() + QStringLiteral("4");
    TijdelijkeMap elders;
    ClsGescripteVraagDialoog dialoog;
    ClsGescripteBestandsdialoog bestanden;
    QStringList gevraagdeMappen;
    QString mapAntwoord;
    TFrmPreview *venster = nullptr;
};
