// Reading the lists' common cell markup into runs, and laying them out as the cell document would.
#include "platform/ui/ClsLichteCel.h"

#include "platform/nsMiniHtml.h"
#include "platform/ui/ClsHtmlCelTekenaar.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <cmath>

struct ClsLichteCel::Stijl {
    bool vet = false;
    bool schuin = false;
    bool onderstreept = false;
    int punten = 0;     // 0: the grid's size
    QColor voorgrond;   // invalid: the palette's text colour
    QColor achtergrond; // invalid: none
    QString href;       // empty: no anchor
    bool operator==(const Stijl &) const = default;
};

// A run of text in one style, or one picture (afbeelding >= 0).
struct ClsLichteCel::Stuk {
    QString tekst;
    Stijl stijl;
    int afbeelding = -1;
};

// A picture, or the text between two pictures laid out as one line of its own.
struct ClsLichteCel::Deel {
    struct Bereik {
        int begin = 0;
        int einde = 0;
        QColor achtergrond;
        QString href;
    };
    std::shared_ptr<const QTextLayout> opmaak; // null for a picture
    QList<Bereik> bereiken;                    // the text's runs
    QPixmap beeld;                             // null for a picture the list lacks: it only takes room
    QSizeF maat;
    Stijl stijl; // a picture's
    qreal x = 0;
    qreal breedte = 0;
};

namespace {

using Stijl = ClsLichteCel::Stijl;
using Stuk = ClsLichteCel::Stuk;

constexpr QSizeF kOnbekendeAfbeelding(16, 16); // as ClsCelDocument gives a picture the list lacks

bool isRechtsNaarLinks(QChar c) {
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

// A character that the document keeps as it stands and lays out left to right. The space and the
// non-breaking space are handled by the caller; other white space folds in ways not copied here.
bool isGewoonTeken(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || c.isSurrogate() || u == 0xFFFC || c.isSpace())
        return false;
    return !isRechtsNaarLinks(c);
}

// The entity at `tekst[i]` ('&'); false for one not handled here. `i` ends after its ';'.
bool leesEntiteit(QStringView tekst, qsizetype &i, QChar &teken) {
    const qsizetype einde = tekst.indexOf(u';', i);
    if (einde < 0 || einde - i > 10)
        return false;
    const QStringView naam = tekst.mid(i + 1, einde - i - 1);
    i = einde + 1;
    if (naam == QLatin1String("nbsp"))
        teken = QChar::Nbsp;
    else if (naam == QLatin1String("amp"))
        teken = u'&';
    else if (naam == QLatin1String("lt"))
        teken = u'<';
    else if (naam == QLatin1String("gt"))
        teken = u'>';
    else if (naam == QLatin1String("quot"))
        teken = u'"';
    else if (naam.startsWith(u'#') && naam.size() > 1) {
        bool goed = false;
        const bool hex = naam.size() > 2 && (naam[1] == u'x' || naam[1] == u'X');
        const uint code = naam.mid(hex ? 2 : 1).toUInt(&goed, hex ? 16 : 10);
        if (!goed || code >= 0xD800)
            return false;
        teken = QChar(char16_t(code));
        return teken == u' ' || teken == QChar::Nbsp || isGewoonTeken(teken);
    } else
        return false;
    return true;
}

// Attributes of a tag as name/value pairs; false when one cannot be read plainly.
bool leesAttributen(QStringView tag, QList<std::pair<QString, QString>> &attributen) {
    qsizetype i = 0;
    while (i < tag.size() && tag[i].isLetterOrNumber())
        ++i;
    while (i < tag.size()) {
        if (tag[i].isSpace()) {
            ++i;
            continue;
        }
        const qsizetype naamStart = i;
        while (i < tag.size() && (tag[i].isLetter() || tag[i] == u'-'))
            ++i;
        if (i == naamStart || i >= tag.size() || tag[i] != u'=')
            return false;
        const QString naam = tag.mid(naamStart, i - naamStart).toString().toLower();
        ++i;
        if (i >= tag.size() || (tag[i] != u'"' && tag[i] != u'\''))
            return false;
        const QChar quote = tag[i];
        const qsizetype waardeStart = ++i;
        while (i < tag.size() && tag[i] != quote)
            ++i;
        if (i >= tag.size())
            return false;
        const QStringView waarde = tag.mid(waardeStart, i - waardeStart);
        if (waarde.contains(u'&'))
            return false;
        attributen.append(std::make_pair(naam, waarde.toString()));
        ++i;
    }
    return true;
}

bool leesKleur(QStringView waarde, QColor &kleur) {
    if (waarde.size() != 7 || waarde[0] != u'#')
        return false;
    bool goed = false;
    const uint rgb = waarde.mid(1).toUInt(&goed, 16);
    if (!goed)
        return false;
    kleur = QColor::fromRgb(rgb);
    return true;
}

// The style nsMiniHtml writes for a FONT tag: "color:…;background-color:…;font-size:Npt;".
bool leesSpanStijl(QStringView stijl, Stijl &uit) {
    for (QStringView regel : stijl.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype dubbelepunt = regel.indexOf(u':');
        if (dubbelepunt < 0)
            return false;
        const QStringView sleutel = regel.left(dubbelepunt);
        const QStringView waarde = regel.mid(dubbelepunt + 1);
        if (sleutel == QLatin1String("color")) {
            if (!leesKleur(waarde, uit.voorgrond))
                return false;
        } else if (sleutel == QLatin1String("background-color")) {
            if (!leesKleur(waarde, uit.achtergrond))
                return false;
        } else if (sleutel == QLatin1String("font-size") && waarde.endsWith(QLatin1String("pt"))) {
            bool goed = false;
            uit.punten = waarde.chopped(2).toInt(&goed);
            if (!goed || uit.punten <= 0)
                return false;
        } else
            return false;
    }
    return true;
}

// Reads the rich text nsMiniHtml makes of a cell into runs, with the document's rules for spaces:
// a run of spaces is one space, and a space after a space is dropped, also across tags.
class Lezer {
public:
    bool lees(const QString &html, QList<Stuk> &stukken) {
        m_stukken = &stukken;
        const QStringView tekst(html);
        qsizetype i = 0;
        while (i < tekst.size()) {
            const QChar c = tekst[i];
            if (c == u'<') {
                const qsizetype sluit = tekst.indexOf(u'>', i);
                if (sluit < 0 || !leesTag(tekst.mid(i + 1, sluit - i - 1)))
                    return false;
                i = sluit + 1;
                continue;
            }
            QChar teken = c;
            if (c == u'&') {
                if (!leesEntiteit(tekst, i, teken))
                    return false;
            } else
                ++i;
            if (!voegToe(teken))
                return false;
        }
        return !m_laatsteWasSpatie; // a space at the end: the document's handling is not copied
    }

private:
    enum class Spatie { Weg, Een, Houd };

    bool voegToe(QChar teken) {
        if (teken == u' ') {
            if (m_spatie == Spatie::Weg && m_leeg)
                return false; // a space at the start: not copied either
            if (m_spatie == Spatie::Weg)
                return true;
            m_spatie = Spatie::Weg;
            m_laatsteWasSpatie = true;
        } else if (teken == QChar::Nbsp || isGewoonTeken(teken)) {
            m_spatie = Spatie::Houd;
            m_laatsteWasSpatie = false;
        } else
            return false;
        m_leeg = false;
        if (m_stukken->isEmpty() || m_stukken->last().afbeelding >= 0 ||
            !(m_stukken->last().stijl == m_stijl))
            m_stukken->append(Stuk{QString(), m_stijl});
        m_stukken->last().tekst += teken;
        return true;
    }

    bool leesTag(QStringView inhoud) {
        const bool sluitend = inhoud.startsWith(u'/');
        const QStringView rest = sluitend ? inhoud.mid(1) : inhoud;
        qsizetype n = 0;
        while (n < rest.size() && rest[n].isLetterOrNumber())
            ++n;
        const QString naam = rest.left(n).toString().toLower();
        if (sluitend) {
            if (naam != QLatin1String("b") && naam != QLatin1String("i") && naam != QLatin1String("u") &&
                naam != QLatin1String("span") && naam != QLatin1String("a"))
                return false;
            // Closes the nearest open one and everything opened inside it; one that closes
            // nothing is ignored.
            for (qsizetype k = m_open.size() - 1; k >= 0; --k)
                if (m_open[k].first == naam) {
                    m_stijl = m_open[k].second;
                    m_open.resize(k);
                    break;
                }
            return true;
        }
        QList<std::pair<QString, QString>> attributen;
        if (!leesAttributen(rest, attributen))
            return false;
        Stijl nieuw = m_stijl;
        if (naam == QLatin1String("img"))
            return leesAfbeelding(attributen);
        if (naam == QLatin1String("b") || naam == QLatin1String("i") || naam == QLatin1String("u")) {
            if (!attributen.isEmpty())
                return false;
            (naam == QLatin1String("b")   ? nieuw.vet
             : naam == QLatin1String("i") ? nieuw.schuin
                                          : nieuw.onderstreept) = true;
        } else if (naam == QLatin1String("span")) {
            for (const auto &[sleutel, waarde] : attributen)
                if (sleutel != QLatin1String("style") || !leesSpanStijl(waarde, nieuw))
                    return false;
        } else if (naam == QLatin1String("a")) {
            if (attributen.size() != 1 || attributen[0].first != QLatin1String("href") ||
                attributen[0].second.isEmpty())
                return false;
            // A link is underlined in the palette's link colour, unless a span inside gives another.
            nieuw.href = attributen[0].second;
            nieuw.onderstreept = true;
            nieuw.voorgrond = QGuiApplication::palette().link().color();
        } else
            return false;
        m_open.append(std::make_pair(naam, m_stijl));
        m_stijl = nieuw;
        return true;
    }

    bool leesAfbeelding(const QList<std::pair<QString, QString>> &attributen) {
        if (attributen.size() != 1 || attributen[0].first != QLatin1String("src") ||
            !attributen[0].second.startsWith(QLatin1String("idx:")))
            return false;
        const QStringView cijfers = QStringView(attributen[0].second).mid(4);
        for (const QChar c : cijfers)
            if (c < u'0' || c > u'9')
                return false;
        bool goed = false;
        const int nummer = cijfers.toInt(&goed);
        if (!goed)
            return false;
        m_stukken->append(Stuk{QString(), m_stijl, nummer});
        m_spatie = Spatie::Een; // the space after a picture stays
        m_laatsteWasSpatie = false;
        m_leeg = false;
        return true;
    }

    QList<Stuk> *m_stukken = nullptr;
    Stijl m_stijl;
    QList<std::pair<QString, Stijl>> m_open; // open tags with the style before each
    Spatie m_spatie = Spatie::Weg;
    bool m_leeg = true;
    bool m_laatsteWasSpatie = false;
};

QTextCharFormat alsFormaat(const Stijl &stijl) {
    QTextCharFormat formaat;
    if (stijl.vet)
        formaat.setFontWeight(QFont::Bold);
    if (stijl.schuin)
        formaat.setFontItalic(true);
    if (stijl.onderstreept)
        formaat.setFontUnderline(true);
    if (stijl.punten > 0)
        formaat.setFontPointSize(stijl.punten);
    if (stijl.voorgrond.isValid())
        formaat.setForeground(QBrush(stijl.voorgrond));
    // The background is drawn by the cell over the whole line's height, not by the run's layout.
    return formaat;
}

// Runs up to this length are shared between cells: the match boxes and kinship words, not the
// names, which seldom repeat.
constexpr qsizetype kKortMax = 12;
constexpr qsizetype kGedeeldMax = 2000;

// What a shared run of text is known by: its text and the formats of its runs.
QString deelSleutel(const QString &tekst, const QList<QTextLayout::FormatRange> &formaten) {
    QString sleutel = tekst;
    sleutel.reserve(tekst.size() + 1 + 6 * formaten.size());
    sleutel += QChar(0x1F);
    for (const QTextLayout::FormatRange &bereik : formaten) {
        const QTextCharFormat &f = bereik.format;
        const QRgb kleur = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().rgba() : 0;
        sleutel += QChar(char16_t(bereik.start));
        sleutel += QChar(char16_t(bereik.length));
        sleutel += QChar(char16_t((f.fontWeight() == QFont::Bold ? 1 : 0) | (f.fontItalic() ? 2 : 0) |
                                  (f.fontUnderline() ? 4 : 0) |
                                  (f.hasProperty(QTextFormat::ForegroundBrush) ? 8 : 0)));
        sleutel += QChar(char16_t(f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : 0));
        sleutel += QChar(char16_t(kleur >> 16));
        sleutel += QChar(char16_t(kleur & 0xFFFF));
    }
    return sleutel;
}

// One unwrapped line, in the grid's font and the runs' formats.
std::shared_ptr<const QTextLayout> legUit(const QString &tekst, const QFont &lettertype,
                                          const QList<QTextLayout::FormatRange> &formaten) {
    auto opmaak = std::make_shared<QTextLayout>(tekst, lettertype);
    QTextOption optie;
    optie.setWrapMode(QTextOption::NoWrap);
    opmaak->setTextOption(optie);
    opmaak->setFormats(formaten);
    opmaak->setCacheEnabled(true);
    opmaak->beginLayout();
    opmaak->createLine();
    opmaak->endLayout();
    return opmaak;
}

bool eindigtOpSpatie(const QString &tekst) {
    return !tekst.isEmpty() && (tekst.back() == u' ' || tekst.back() == QChar::Nbsp);
}

} // namespace

ClsLichteCel::~ClsLichteCel() = default;

std::unique_ptr<ClsLichteCel> ClsLichteCel::maak(const QString &celtekst, const QFont &lettertype,
                                                 const QList<QPixmap> &afbeeldingen, Gedeeld *gedeeld) {
    QList<Stuk> stukken;
    Lezer lezer;
    if (!lezer.lees(nsMiniHtml::naarRichText(celtekst), stukken) || stukken.isEmpty())
        return nullptr;
    std::unique_ptr<ClsLichteCel> cel(new ClsLichteCel);
    if (!cel->zetOp(stukken, lettertype, afbeeldingen, gedeeld))
        return nullptr;
    return cel;
}

bool ClsLichteCel::zetOp(QList<Stuk> &stukken, const QFont &lettertype, const QList<QPixmap> &afbeeldingen,
                         Gedeeld *gedeeld) {
    if (gedeeld && (gedeeld->lettertype != lettertype || gedeeld->opmaak.size() > kGedeeldMax)) {
        gedeeld->opmaak.clear();
        gedeeld->lettertype = lettertype;
    }
    // The line's metrics combine as the document's line combines its items: the highest ascent,
    // the deepest descent, and the leading that reaches highest above the baseline.
    qreal stijging = 0, daling = 0, bovenkant = 0; // bovenkant: ascent plus leading
    const auto voegMaatToe = [&](qreal a, qreal d, qreal l) {
        bovenkant = qMax(bovenkant, a + l);
        stijging = qMax(stijging, a);
        daling = qMax(daling, d);
    };
    qreal x = 0;
    qsizetype i = 0;
    while (i < stukken.size()) {
        Deel deel;
        deel.x = x;
        if (stukken[i].afbeelding >= 0) {
            const int nummer = stukken[i].afbeelding;
            if (nummer < afbeeldingen.size()) {
                deel.beeld = afbeeldingen[nummer];
                deel.maat = deel.beeld.deviceIndependentSize();
            } else
                deel.maat = kOnbekendeAfbeelding;
            deel.stijl = stukken[i].stijl;
            deel.breedte = deel.maat.width();
            voegMaatToe(deel.maat.height(), 0, 0); // a picture stands on the baseline
            ++i;
        } else {
            QString tekst;
            QList<QTextLayout::FormatRange> formaten;
            for (; i < stukken.size() && stukken[i].afbeelding < 0; ++i) {
                const int begin = int(tekst.size());
                tekst += stukken[i].tekst;
                formaten.append(QTextLayout::FormatRange{begin, int(stukken[i].tekst.size()),
                                                         alsFormaat(stukken[i].stijl)});
                deel.bereiken.append(Deel::Bereik{begin, int(tekst.size()), stukken[i].stijl.achtergrond,
                                                  stukken[i].stijl.href});
            }
            if (i < stukken.size() && eindigtOpSpatie(tekst))
                return false; // spaces before a picture: not laid out as the document does
            const bool kort = gedeeld && tekst.size() <= kKortMax;
            const QString sleutel = kort ? deelSleutel(tekst, formaten) : QString();
            if (kort)
                deel.opmaak = gedeeld->opmaak.value(sleutel);
            if (!deel.opmaak) {
                deel.opmaak = legUit(tekst, lettertype, formaten);
                if (kort)
                    gedeeld->opmaak.insert(sleutel, deel.opmaak);
            }
            if (deel.opmaak->lineCount() != 1)
                return false;
            const QTextLine regel = deel.opmaak->lineAt(0);
            voegMaatToe(regel.ascent(), regel.descent(), regel.leading());
            deel.breedte = i < stukken.size() ? regel.naturalTextWidth() : regel.horizontalAdvance();
            m_breedte = x + regel.naturalTextWidth();
        }
        x += deel.breedte;
        if (!deel.opmaak)
            m_breedte = x;
        m_delen.push_back(std::move(deel));
    }
    m_stijging = stijging;
    m_daling = daling;
    m_interlinie = bovenkant - stijging;
    const qreal marge = ClsCelDocument::kMarge;
    m_hoogte = 2 * marge + std::ceil(m_stijging + m_daling + qMax<qreal>(0, m_interlinie));
    return true;
}

void ClsLichteCel::teken(QPainter *schilder, const QPointF &oorsprong, const QColor &tekstkleur) const {
    const QPointF links = oorsprong + QPointF(ClsCelDocument::kMarge, ClsCelDocument::kMarge);
    const qreal interlinie = qMax<qreal>(0, m_interlinie);
    const qreal basis = links.y() + m_stijging + interlinie;
    const qreal regelhoogte = m_stijging + m_daling + interlinie;
    for (const Deel &deel : m_delen) {
        const qreal x = links.x() + deel.x;
        if (!deel.opmaak) {
            if (deel.stijl.achtergrond.isValid())
                schilder->fillRect(QRectF(x, links.y(), deel.breedte, regelhoogte).toAlignedRect(),
                                   QBrush(deel.stijl.achtergrond));
            if (!deel.beeld.isNull())
                schilder->drawPixmap(QRectF(QPointF(x, basis - deel.maat.height()), deel.maat), deel.beeld,
                                     QRectF(deel.beeld.rect()));
            continue;
        }
        const QTextLine regel = deel.opmaak->lineAt(0);
        for (const Deel::Bereik &bereik : deel.bereiken)
            if (bereik.achtergrond.isValid()) {
                const qreal van = regel.cursorToX(bereik.begin);
                const qreal tot = regel.cursorToX(bereik.einde);
                schilder->fillRect(QRectF(x + van, links.y(), tot - van, regelhoogte).toAlignedRect(),
                                   QBrush(bereik.achtergrond));
            }
        schilder->setPen(tekstkleur);
        regel.draw(schilder, QPointF(x, basis - regel.ascent()));
    }
}

QString ClsLichteCel::ankerOp(const QPointF &punt) const {
    // As the document finds the character under a point: only on the line, between the start of
    // its text and the end of its last non-space; a point on the border of two items belongs to the
    // left one, and within a run of text to the character that starts there.
    const QPointF p = punt - QPointF(ClsCelDocument::kMarge, ClsCelDocument::kMarge);
    const qreal regelhoogte = m_stijging + m_daling + qMax<qreal>(0, m_interlinie);
    if (p.y() < 0 || p.y() >= regelhoogte || p.x() < 0 || p.x() > m_breedte || m_delen.empty())
        return {};
    const auto hrefVan = [](const Deel &deel, int teken) -> QString {
        for (const Deel::Bereik &bereik : deel.bereiken)
            if (teken >= bereik.begin && teken < bereik.einde)
                return bereik.href;
        return {};
    };
    if (p.x() >= m_breedte)
        return {}; // the end of the text: the document finds the place after its last character
    for (size_t k = 0; k < m_delen.size(); ++k) {
        const Deel &deel = m_delen[k];
        if (deel.x + deel.breedte < p.x() && k + 1 < m_delen.size())
            continue;
        if (!deel.opmaak)
            return deel.stijl.href;
        const QTextLine regel = deel.opmaak->lineAt(0);
        const qreal binnen = p.x() - deel.x;
        if (binnen >= regel.naturalTextWidth())
            return hrefVan(deel, regel.textLength() - 1);
        return hrefVan(deel, regel.xToCursor(binnen, QTextLine::CursorOnCharacter));
    }
    return {};
}
