// The head and foot of a printed page: drawn by Qt's PDF writer on a page of their own, which qpdf
// lays over the browser's page as a form.
#include "platform/ui/web/nsKopEnVoet.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace {
// The heads and feet, a page each in the sizes of the printed pages (points); empty when the writer fails.
QByteArray tekenKoppen(const std::vector<QSizeF> &maten, const QString &titel, const QMarginsF &marges) {
    // The writer fills this array through the buffer, so the declarations go from the array to the
    // painter: each object is destroyed before the one it writes to.
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter schrijver(&buffer);
    schrijver.setResolution(72); // a unit is a point
    // Without margins the painter's origin is the corner of the sheet, and the rectangles below
    // can be measured from the edge of the paper.
    schrijver.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Opening the painter starts the first page, so its size has to be known by now; the loop sets
    // a size only from the second page on. front() needs at least one page, which stempel() has
    // checked.
    schrijver.setPageSize(QPageSize(maten.front(), QPageSize::Point));
    QPainter schilder;
    if (!schilder.begin(&schrijver))
        return {};
    QFont letter(QStringLiteral("sans-serif"));
    letter.setPointSizeF(8);
    schilder.setFont(letter);
    schilder.setPen(QColor(0x44, 0x44, 0x44));
    const qreal regel = QFontMetricsF(letter).height();
    const int aantal = int(maten.size());
    for (int i = 0; i < aantal; ++i) {
        if (i > 0) {
            // A new size counts for the next page that is made, hence before newPage().
            schrijver.setPageSize(QPageSize(maten[size_t(i)], QPageSize::Point));
            schrijver.newPage();
        }
        const QSizeF maat = maten[size_t(i)];
        const qreal breedte = maat.width() - marges.left() - marges.right();
        // Half way into each margin, clear of the page's own text.
        const QRectF kop(marges.left(), (marges.top() - regel) / 2, breedte, regel);
        // On a page 842 high with a bottom margin of 40 and a line of 10, the foot starts at 842 -
        // 25 = 817 and ends at 827, with 15 left on either side of it in the margin.
        const QRectF onder(marges.left(), maat.height() - (marges.bottom() + regel) / 2, breedte, regel);
        // A title wider than the text area is cut with an ellipsis, which keeps the head on one
        // line.
        const QString kort = QFontMetricsF(letter).elidedText(titel, Qt::ElideRight, breedte);
        schilder.drawText(kop, Qt::AlignLeft | Qt::AlignVCenter, kort);
        schilder.drawText(onder, Qt::AlignRight | Qt::AlignVCenter, nsKopEnVoet::voet(i + 1, aantal));
    }
    // The closing part of the PDF is written here; before it the array holds an incomplete file.
    schilder.end();
    return uit;
}

QString alsTekst(const std::exception &e) {
    return QString::fromLocal8Bit(e.what());
}
} // namespace

// The unit is set first, because setMargins reads its numbers in the layout's own unit. The
// minimum goes to zero so that the left and right margins are not refused for lying below it.
// Margins of 10 mm at the top and 20 at the bottom become 14 and 20.
QPageLayout nsKopEnVoet::metRuimte(const QPageLayout &opmaak) {
    QPageLayout uit = opmaak;
    const QMarginsF m = opmaak.margins(QPageLayout::Millimeter);
    uit.setUnits(QPageLayout::Millimeter);
    uit.setMinimumMargins(QMarginsF(0, 0, 0, 0));
    uit.setMargins(QMarginsF(m.left(), qMax(m.top(), kMinimaleMarge), m.right(), qMax(m.bottom(), kMinimaleMarge)));
    return uit;
}

QString nsKopEnVoet::voet(int nummer, int aantal) {
    return QStringLiteral("Pagina %1 van %2").arg(nummer).arg(aantal);
}

// Works in memory from start to end: it measures the pages, has tekenKoppen draw a second PDF with
// as many pages, and lays page i of that over page i of the print. On success `fout` keeps what it
// held.
QByteArray nsKopEnVoet::stempel(const QByteArray &pdf, const QString &titel, const QPageLayout &opmaak, QString *fout) {
    const auto mislukt = [&](const QString &reden) {
        if (fout)
            *fout = reden;
        return QByteArray();
    };
    try {
        QPDF pagina;
        // qpdf reads from these bytes without copying them, so `pdf` has to outlive `pagina`. The
        // name serves only in error messages.
        pagina.processMemoryFile("afdruk", pdf.constData(), size_t(pdf.size()));
        std::vector<QPDFPageObjectHelper> paginas = QPDFPageDocumentHelper(pagina).getAllPages();
        if (paginas.empty())
            return mislukt(QStringLiteral("de afdruk heeft geen pagina's"));
        std::vector<QSizeF> maten;
        for (QPDFPageObjectHelper &p : paginas) {
            // The box need not start at zero, so the size is the difference of its corners: 10,
            // 10, 605, 852 is a page of 595 by 842.
            const QPDFObjectHandle::Rectangle r = p.getMediaBox().getArrayAsRectangle();
            maten.emplace_back(r.urx - r.llx, r.ury - r.lly);
        }
        const QByteArray koppen = tekenKoppen(maten, titel, opmaak.margins(QPageLayout::Point));
        if (koppen.isEmpty())
            return mislukt(QStringLiteral("de kop en voet van de pagina's kunnen niet worden gemaakt"));
        // The copied forms can still take their data from this document when the result is
        // written, so `kop` and `koppen` have to live until after schrijver.write().
        QPDF kop;
        kop.processMemoryFile("kop", koppen.constData(), size_t(koppen.size()));
        std::vector<QPDFPageObjectHelper> kopPaginas = QPDFPageDocumentHelper(kop).getAllPages();
        for (size_t i = 0; i < paginas.size() && i < kopPaginas.size(); ++i) {
            QPDFPageObjectHelper &p = paginas[i];
            // An object belongs to one PDF: the form has to be copied into the print before a page
            // there can refer to it.
            const QPDFObjectHandle vorm = pagina.copyForeignObject(kopPaginas[i].getFormXObjectForPage());
            // Pages can share or inherit one dictionary of resources; with true this page gets a
            // copy of its own, and the name added below does not turn up on other pages.
            QPDFObjectHandle bronnen = p.getAttribute("/Resources", true);
            if (!bronnen.isDictionary())
                bronnen = p.getObjectHandle().replaceKeyAndGetNew("/Resources", QPDFObjectHandle::newDictionary());
            int volgnummer = 1;
            // Gives "/Kv1", or the next free number when the page already uses that name.
            const std::string naam = bronnen.getUniqueResourceName("/Kv", volgnummer);
            const std::string inhoud = p.placeFormXObject(vorm, naam, p.getMediaBox().getArrayAsRectangle());
            // Nothing to draw for this page: it stays in the result without a head and foot.
            if (inhoud.empty())
                continue;
            if (!bronnen.hasKey("/XObject"))
                bronnen.replaceKey("/XObject", QPDFObjectHandle::newDictionary());
            bronnen.getKey("/XObject").replaceKey(naam, vorm);
            // The page's own drawing in a state of its own, so that what it leaves set moves no head.
            p.addPageContents(QPDFObjectHandle::newStream(&pagina, "q\n"), true);
            // The line break before Q keeps it apart from the last word of the page's own drawing,
            // which need not end in white space. The head is drawn after Q, when the state from
            // before the page's drawing is back.
            p.addPageContents(QPDFObjectHandle::newStream(&pagina, "\nQ\n" + inhoud), false);
        }
        QPDFWriter schrijver(pagina);
        schrijver.setOutputMemory();
        schrijver.write();
        const std::shared_ptr<Buffer> uit = schrijver.getBufferSharedPointer();
        // The bytes are copied, because qpdf's buffer goes when the function returns.
        return QByteArray(reinterpret_cast<const char *>(uit->getBuffer()), qsizetype(uit->getSize()));
    } catch (const std::exception &e) {
        // qpdf reports a damaged PDF by an exception, from reading up to writing; here each of
        // them becomes the empty result with its reason.
        return mislukt(QStringLiteral("de afdruk kan niet van paginanummers worden voorzien (%1)").arg(alsTekst(e)));
    }
}
