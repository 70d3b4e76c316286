// A report page that moves the preview by itself (a refresh) goes nowhere: no outside file or
// folder, no pipe or device, no report link; Save then writes the page's own bytes at once, and
// a shown file that became a pipe or a device is not read at all.
#include "PreviewFixture.h"
#include "support/Webweergave.h"

#include "genealogy/nsGenealogieHaken.h"
#include "support/Wachten.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray verversNaar(const QString &doel) {
    return "<html><head><title>Rapport</title><meta http-equiv=\"refresh\" content=\"0;url=" + doel.toUtf8() +
           "\"></head><body>EIGEN</body></html>";
}

// Whether a reader holds the pipe open: a writer that does not wait then gets no ENXIO.
bool heeftLezer(const QString &pijp) {
    const int fd = ::open(QFile::encodeName(pijp).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno != ENXIO;
    ::close(fd);
    return true;
}

class PreviewVerplaatsen : public PreviewFixture {
protected:
    PreviewVerplaatsen() {
        nsGenealogieHaken::gaNaarPersoon = [this](quint32 id, bool) { personen << id; };
    }
    ~PreviewVerplaatsen() override { nsGenealogieHaken::gaNaarPersoon = {}; }
    // The preview shows the page, and the browser has been asked for the page's own move.
    TFrmPreview &toonEnWachtOpWeigering(const QString &pad) {
        venster = new TFrmPreview;
        QSignalSpy geweigerd(venster->Browser, &IWebweergave::geweigerd);
        venster->laadBestand(pad, QStringLiteral("html"), 0, false, false);
        venster->show();
        EXPECT_TRUE(geweigerd.wait(nsWachten::kRuimMs) || !geweigerd.isEmpty()) << "the page never moved";
        if (!geweigerd.isEmpty())
            geweigerdAdres = geweigerd.first().first().toUrl();
        return *venster;
    }
    QList<quint32> personen;
    QUrl geweigerdAdres;
};
} // namespace

TEST_F(PreviewVerplaatsen, EenVerversingGaatNergensHeen) {
    schrijfBestand(elders.pad("geheim.txt"), "GEHEIM");
    const QString pijp = elders.pad("pijp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pijp).constData(), 0600), 0);
    schrijfBestand(rapport + "/b.html", "<html><body>ANDER</body></html>");
    const struct {
        const char *wat;
        QString doel;
    } gevallen[] = {
        {"een bestand elders", QUrl::fromLocalFile(elders.pad("geheim.txt")).toString()},
        {"een map elders", QUrl::fromLocalFile(elders.pad()).toString()},
        {"een apparaat", QStringLiteral("file:///dev/zero")},
        {"een pijp", QUrl::fromLocalFile(pijp).toString()},
        {"een persoon", QStringLiteral("[JUMP]7")},
        {"een pagina van het rapport", QStringLiteral("b.html")},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.wat);
        schrijfBestand(rapport + "/a.html", verversNaar(g.doel));
        delete venster;
        TFrmPreview &preview = toonEnWachtOpWeigering(rapport + "/a.html");
        EXPECT_EQ(geweigerdAdres, QUrl::fromLocalFile(rapport + "/").resolved(QUrl(g.doel)));
        EXPECT_EQ(preview.Browser->url(), QUrl::fromLocalFile(rapport + "/a.html"));
        EXPECT_TRUE(preview.Browser->html(nsWachten::kRuimMs).contains("EIGEN"));
        EXPECT_TRUE(personen.isEmpty());
        EXPECT_FALSE(heeftLezer(pijp));
        // Save reads the page on show, not what it asked for.
        bestanden.antwoorden << elders.pad("kopie.html");
        preview.ButSave->click();
        EXPECT_EQ(leesBestand(elders.pad("kopie.html")), verversNaar(g.doel));
    }
}

// The shown file replaced afterwards by a pipe, or by a link to a device: Save reads nothing and
// returns at once, and nobody is left waiting on the pipe.
TEST_F(PreviewVerplaatsen, OpslaanLeestGeenPijpOfApparaat) {
    const QString pagina = rapport + "/a.html";
    for (const char *wat : {"een pijp", "een apparaat"}) {
        SCOPED_TRACE(wat);
        schrijfBestand(pagina, "<html><body>EIGEN</body></html>");
        delete venster;
        TFrmPreview &preview = toon(pagina);
        ASSERT_TRUE(QFile::remove(pagina));
        if (QByteArray(wat) == "een pijp")
            ASSERT_EQ(::mkfifo(QFile::encodeName(pagina).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), pagina));
        QFile::remove(elders.pad("kopie.html"));
        bestanden.antwoorden << elders.pad("kopie.html");
        preview.ButSave->click();
        EXPECT_FALSE(QFile::exists(elders.pad("kopie.html")));
        EXPECT_TRUE(bestanden.gevraagd.isEmpty()); // no document, so no question where to
        if (QByteArray(wat) == "een pijp") {
            EXPECT_FALSE(heeftLezer(pagina));
        }
        QFile::remove(pagina);
        bestanden.antwoorden.clear();
        bestanden.gevraagd.clear();
    }
}

// A link of a note to a file of /proc, which says it is a regular file of 0 bytes but has no end,
// clicked by the user: it does not open (a file elsewhere does), and Save then writes the report
// page itself, at once.
TEST_F(PreviewVerplaatsen, EenBestandVanProcOpentNiet) {
    schrijfBestand(elders.pad("b.html"), "<html><body>ANDER</body></html>");
    const struct {
        QString doel;
        bool opent;
    } gevallen[] = {
        {QStringLiteral("file:///proc/self/pagemap"), false},
        {QStringLiteral("file:///proc/self/environ"), false},
        {QUrl::fromLocalFile(elders.pad("b.html")).toString(), true},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.doel.toStdString());
        const QByteArray pagina = linkpagina(g.doel);
        schrijfBestand(rapport + "/a.html", pagina);
        delete venster;
        TFrmPreview &preview = toon(rapport + "/a.html");
        QSignalSpy geweigerd(preview.Browser, &IWebweergave::geweigerd);
        ASSERT_TRUE(klikEnWacht([&] { return !geweigerd.isEmpty() || preview.Browser->url() == QUrl(g.doel); }));
        if (g.opent) {
            EXPECT_TRUE(preview.Browser->wachtOpLaden(nsWachten::kRuimMs));
            EXPECT_TRUE(preview.Browser->html(nsWachten::kRuimMs).contains("ANDER"));
            continue;
        }
        EXPECT_EQ(geweigerd.first().first().toUrl(), QUrl(g.doel));
        EXPECT_EQ(preview.Browser->url(), QUrl::fromLocalFile(rapport + "/a.html"));
        QFile::remove(elders.pad("kopie.html"));
        bestanden.antwoorden << elders.pad("kopie.html");
        preview.ButSave->click();
        EXPECT_EQ(leesBestand(elders.pad("kopie.html")), pagina);
    }
}

// Back, by the preview's "Vorige" after a link within the page or by the mouse's Back button on a
// page without history, followed by the page's own refresh to a file outside the report folder:
// the refresh is no step of the history, and the page stays.
TEST_F(PreviewVerplaatsen, TerugEnDanEenVerversingBlijftStaan) {
    schrijfBestand(elders.pad("geheim.txt"), "GEHEIM");
    const QUrl geheim = QUrl::fromLocalFile(elders.pad("geheim.txt"));
    // The refresh comes two seconds after the page: time for the click and Back before it on an
    // idle machine; on a busy one it may come earlier, and is refused all the same.
    const QByteArray pagina = "<html><head><meta http-equiv=\"refresh\" content=\"2;url=" + geheim.toEncoded() +
                              "\"></head><body style=\"margin:0\"><a href=\"#onder\" style=\"display:block;"
                              "width:100%;height:400px\">EIGEN</a><p id=\"onder\" style=\"height:2000px\">x</p>"
                              "</body></html>";
    for (const bool muisknop : {false, true}) {
        SCOPED_TRACE(muisknop ? "de muisknop Terug" : "Vorige na een link in de pagina");
        schrijfBestand(rapport + "/a.html", pagina);
        delete venster;
        TFrmPreview &preview = toon(rapport + "/a.html");
        QSignalSpy geweigerd(preview.Browser, &IWebweergave::geweigerd);
        if (muisknop) {
            ASSERT_TRUE(nsPaginainvoer::wachtTotInvoer(weergaveVan(preview.Browser)));
            QTest::mouseClick(weergaveVan(preview.Browser).focusProxy(), Qt::BackButton, {}, QPoint(40, 40));
        } else {
            ASSERT_TRUE(klikEnWacht([&] { return preview.ButBack->isEnabled(); }));
            preview.ButBack->click();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !geweigerd.isEmpty(); }, nsWachten::kRuimMs)) << "the page never moved";
        EXPECT_EQ(geweigerd.first().first().toUrl(), geheim);
        EXPECT_EQ(preview.Browser->url().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(rapport + "/a.html"));
        EXPECT_TRUE(preview.Browser->html(nsWachten::kRuimMs).contains("EIGEN"));
    }
}
