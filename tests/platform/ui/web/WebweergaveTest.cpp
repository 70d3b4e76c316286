// The embedded browser on real local pages: the check sees every navigation, Back and Forward
// follow the history, the document and the print.
#include "platform/ui/web/ClsWebweergave.h"

#include "support/TijdelijkeMap.h"

#include <QFile>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineProfile>
#include <gtest/gtest.h>

namespace {
// A page whose whole surface is one link, so that a click anywhere follows it.
QByteArray linkpagina(const char *doel, const char *tekst) {
    return QByteArray("<html><head><title>") + tekst + "</title></head><body style=\"margin:0\"><a href=\"" +
           doel + "\" style=\"display:block;width:100%;height:400px\">" + tekst + "</a></body></html>";
}

void schrijf(const QString &pad, const QByteArray &inhoud) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

class Webweergave : public ::testing::Test {
protected:
    Webweergave() {
        schrijf(map.pad("a.html"), linkpagina("b.html", "Pagina A"));
        schrijf(map.pad("b.html"), linkpagina("a.html", "Pagina B"));
        weergave.resize(400, 400);
        weergave.show();
        weergave.zetControle([this](const QUrl &adres, bool geklikt) {
            gevraagd.push_back({adres.toString(), geklikt});
            return toestaan;
        });
    }
    void klik() {
        QWidget *doel = weergave.focusProxy();
        ASSERT_NE(doel, nullptr);
        QTest::mouseClick(doel, Qt::LeftButton, {}, QPoint(50, 50));
    }
    // Clicks until the check has been asked `aantal` times: on a busy machine the browser may not yet
    // take a click that comes right after the page has loaded.
    bool klikTotVragen(size_t aantal) {
        for (int poging = 0; poging < 5; ++poging) {
            klik();
            if (QTest::qWaitFor([&] { return gevraagd.size() >= aantal; }, 4000))
                return true;
        }
        return false;
    }

    TijdelijkeMap map;
    ClsWebweergave weergave;
    std::vector<std::pair<QString, bool>> gevraagd;
    bool toestaan = true;
};
} // namespace

TEST_F(Webweergave, DeEersteLaadbeurtEnEenKlikGaanLangsDeControle) {
    QSignalSpy status(&weergave, &ClsWebweergave::opdrachtstatus);
    weergave.laadBestand(map.pad("a.html"));
    ASSERT_TRUE(weergave.wachtOpLaden());
    ASSERT_EQ(gevraagd.size(), 1u);
    EXPECT_EQ(gevraagd[0].first, QUrl::fromLocalFile(map.pad("a.html")).toString());
    EXPECT_FALSE(gevraagd[0].second);
    EXPECT_FALSE(weergave.kanTerug());
    EXPECT_TRUE(weergave.page()->profile()->isOffTheRecord());

    ASSERT_TRUE(klikTotVragen(2));
    EXPECT_EQ(gevraagd[1].first, QUrl::fromLocalFile(map.pad("b.html")).toString());
    EXPECT_TRUE(gevraagd[1].second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return weergave.kanTerug(); }, 10000));
    EXPECT_FALSE(weergave.kanVooruit());
    EXPECT_TRUE(weergave.html().contains("Pagina B"));
    bool terugAan = false;
    for (const QList<QVariant> &s : status)
        if (s[0].toInt() == ClsWebweergave::Terug)
            terugAan = s[1].toBool();
    EXPECT_TRUE(terugAan);

    weergave.back();
    ASSERT_TRUE(QTest::qWaitFor([&] { return weergave.kanVooruit(); }, 10000));
}

TEST_F(Webweergave, EenGeweigerdeKlikLaatDePaginaStaan) {
    weergave.laadBestand(map.pad("a.html"));
    ASSERT_TRUE(weergave.wachtOpLaden());
    toestaan = false;
    ASSERT_TRUE(klikTotVragen(2));
    QTest::qWait(200);
    EXPECT_EQ(weergave.url(), QUrl::fromLocalFile(map.pad("a.html")));
    EXPECT_FALSE(weergave.kanTerug());
}

TEST_F(Webweergave, HetDocumentIsDeBytesVanHetBestand) {
    EXPECT_TRUE(weergave.document().isEmpty());
    weergave.laadBestand(map.pad("a.html"));
    ASSERT_TRUE(weergave.wachtOpLaden());
    EXPECT_EQ(weergave.document(), linkpagina("b.html", "Pagina A"));
}

TEST_F(Webweergave, EenOntbrekendBestandToontDeFoutpaginaVanDeBrowser) {
    weergave.laadBestand(map.pad("weg.html"));
    EXPECT_FALSE(weergave.wachtOpLaden());
    EXPECT_TRUE(weergave.document().isEmpty());
}

TEST_F(Webweergave, AfdrukkenInEenPdfMaaktEenBestand) {
    weergave.laadBestand(map.pad("a.html"));
    ASSERT_TRUE(weergave.wachtOpLaden());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(map.pad("uit.pdf"));
    std::optional<bool> uitkomst;
    weergave.drukAf(&printer, [&](bool gelukt) { uitkomst = gelukt; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return uitkomst.has_value(); }, 20000));
    EXPECT_TRUE(*uitkomst);
    EXPECT_GT(QFile(map.pad("uit.pdf")).size(), 0);
}
