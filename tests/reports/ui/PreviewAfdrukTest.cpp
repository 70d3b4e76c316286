// Printing from the preview as a book is printed: the report's title at the top of every page and
// its number at the foot, a sign while the print is made that lets the user call it off; and a
// report too large to show that says so.
#include "PreviewFixture.h"

#include "platform/ui/nsAfdrukken.h"
#include "platform/ui/web/nsKopEnVoet.h"
#include "support/Wachten.h"

#include <QLabel>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

namespace {
// A report of many pages: a title and two hundred paragraphs.
QByteArray langeRapportpagina() {
    QByteArray html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"/><title>Parenteel van Jan Boek</title></head><body>";
    for (int i = 1; i <= 200; ++i)
        html += "<p>Alinea " + QByteArray::number(i) + " van het rapport, met tekst genoeg voor een regel.</p>";
    return html + "</body></html>";
}

void kiesPdf(const QString &pad) {
    nsAfdrukken::zetKiezer([pad](QWidget *, QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(pad);
        return true;
    });
}
} // namespace

// Every page of the printed report holds the report's title and "Pagina N van M", N its own
// number; while the print is made the window says so and offers no second print.
TEST_F(PreviewFixture, EenAfdrukHeeftOpElkePaginaDeTitelEnHaarNummer) {
    schrijfBestand(rapport + "/KwendelTmp.html", langeRapportpagina());
    TFrmPreview &preview = toon(rapport + "/KwendelTmp.html");
    const QString pdf = elders.pad("boek.pdf");
    kiesPdf(pdf);
    preview.ButPrint->click();
    nsAfdrukken::zetKiezer({});
    EXPECT_TRUE(preview.PnlAfdrukken->isVisibleTo(&preview));
    EXPECT_EQ(preview.LblAfdrukken->text(), QStringLiteral("Bezig met afdrukken..."));
    EXPECT_FALSE(preview.ButPrint->isEnabled());
    ASSERT_TRUE(nsWachten::tot([&] { return !preview.PnlAfdrukken->isVisibleTo(&preview); }));
    EXPECT_TRUE(preview.ButPrint->isEnabled());
    EXPECT_TRUE(dialoog.getoond().isEmpty());

    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    const int aantal = document.pageCount();
    ASSERT_GE(aantal, 4);
    for (int pagina = 0; pagina < aantal; ++pagina) {
        SCOPED_TRACE(pagina);
        const QString tekst = document.getAllText(pagina).text();
        EXPECT_TRUE(tekst.contains(QStringLiteral("Parenteel van Jan Boek"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(nsKopEnVoet::voet(pagina + 1, aantal))) << tekst.toStdString();
    }
    // The head and foot stand in the margins, clear of the report's own lines.
    const QString eerste = document.getAllText(0).text();
    const QRectF kop = document.getSelectionAtIndex(0, int(eerste.indexOf(QStringLiteral("Parenteel van"))), 13).boundingRectangle();
    const QRectF alinea = document.getSelectionAtIndex(0, int(eerste.indexOf(QStringLiteral("Alinea 1 "))), 8).boundingRectangle();
    EXPECT_LT(kop.bottom(), alinea.top());
}

// Called off while the browser makes the PDF: nothing is written and nothing is reported, and the
// window can print again.
TEST_F(PreviewFixture, EenGeannuleerdeAfdrukSchrijftNiets) {
    schrijfBestand(rapport + "/KwendelTmp.html", langeRapportpagina());
    TFrmPreview &preview = toon(rapport + "/KwendelTmp.html");
    const QString pdf = elders.pad("niet.pdf");
    kiesPdf(pdf);
    preview.ButPrint->click();
    nsAfdrukken::zetKiezer({});
    ASSERT_TRUE(preview.ButAfdrukkenAnnuleer->isEnabled());
    preview.ButAfdrukkenAnnuleer->click();
    EXPECT_FALSE(preview.ButAfdrukkenAnnuleer->isEnabled());
    ASSERT_TRUE(nsWachten::tot([&] { return !preview.PnlAfdrukken->isVisibleTo(&preview); }));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    EXPECT_TRUE(preview.ButPrint->isEnabled());
}

// A report file larger than the browser shows: the window says why it shows nothing, and the file
// can still be saved or opened in the user's own browser.
TEST_F(PreviewFixture, EenTeGrootRapportZegtWaaromHetNietWordtGetoond) {
    QFile groot(rapport + "/KwendelTmp.html");
    ASSERT_TRUE(groot.open(QIODevice::WriteOnly));
    groot.write("<html><body>");
    ASSERT_TRUE(groot.resize(ClsWebweergave::kMaxPagina + 1)); // sparse: no disk is used
    groot.close();
    TFrmPreview &preview = toon(rapport + "/KwendelTmp.html");
    EXPECT_TRUE(preview.PnlGestopt->isVisibleTo(&preview));
    EXPECT_FALSE(preview.Browser->isVisibleTo(&preview));
    EXPECT_EQ(preview.LblGestopt->text(),
              QStringLiteral("Het rapport kan hier niet worden getoond: het bestand is groter dan de 512 MB die hier kan "
                             "worden getoond. Het rapportbestand is wel geschreven: u kunt het opslaan of in uw eigen "
                             "browser openen."));
    EXPECT_FALSE(preview.ButPrint->isEnabled());
    EXPECT_TRUE(preview.ButGestoptOpslaan->isEnabled());
    EXPECT_TRUE(preview.ButGestoptBrowser->isEnabled());
}
