// The HTML encoding of texts from the family tree, with the verbatim sections and anchors.
#include "foundation/nsHtmlZuivering.h"
#include "foundation/nsStringTool.h"

namespace {
void voegTekenToe(QChar c, qint32 spatiemodus, QString &uit) {
    switch (c.unicode()) {
    case u'\n':
        uit += u"<br />";
        break;
    case u'\r':
        break;
    case u' ':
        uit += spatiemodus == 1 ? u"%20" : spatiemodus == 2 ? u"+" : spatiemodus == 3 ? u"-" : u" ";
        break;
    case u'"':
        uit += u"&quot;";
        break;
    case u'&':
        uit += u"&amp;";
        break;
    case u'<':
        uit += u"&lt;";
        break;
    case u'>':
        uit += u"&gt;";
        break;
    case 0x00A9:
        uit += u"&copy;";
        break;
    default:
        uit += c;
    }
}

// Where the section that opens at tekst[i] with opening ends (after its closing tag), or -1.
// geenSluiting remembers that the closing tag does not occur any more, so that many openings
// without one cost no repeated search.
qsizetype eindeVanSectie(QStringView tekst, qsizetype i, QStringView opening, QStringView sluiting,
                         bool &geenSluiting) {
    if (geenSluiting || !tekst.sliced(i).startsWith(opening, Qt::CaseInsensitive))
        return -1;
    const qsizetype p = tekst.indexOf(sluiting, i + opening.size(), Qt::CaseInsensitive);
    if (p < 0) {
        geenSluiting = true;
        return -1;
    }
    return p + sluiting.size();
}
} // namespace

QString nsStringTool::alsHtml(const QString &invoer, qint32 spatiemodus, bool behoudNt, bool behoudAnkers) {
    QString uit;
    const QStringView tekst(invoer);
    const qsizetype n = tekst.size();
    uit.reserve(n + n / 8);
    bool geenNtSluiting = !behoudNt;
    bool geenAnkerSluiting = !behoudAnkers;
    qsizetype i = 0;
    while (i < n) {
        if (tekst[i] == u'<') {
            // Stored notes hold their links as markup; what a browser would run is filtered out.
            qsizetype einde = eindeVanSectie(tekst, i, u"<nt>", u"</nt>", geenNtSluiting);
            if (einde >= 0) {
                uit += tekst.sliced(i, 4);
                nsHtmlZuivering::voegVeiligToe(tekst.sliced(i + 4, einde - 5 - (i + 4)), uit);
                uit += tekst.sliced(einde - 5, 5);
                i = einde;
                continue;
            }
            einde = eindeVanSectie(tekst, i, u"<a href", u"</a>", geenAnkerSluiting);
            if (einde >= 0) {
                nsHtmlZuivering::voegVeiligToe(tekst.sliced(i, einde - i), uit);
                i = einde;
                continue;
            }
        }
        voegTekenToe(tekst[i], spatiemodus, uit);
        ++i;
    }
    return uit;
}
