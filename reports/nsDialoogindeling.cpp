// The layout of the template dialog windows.
#include "reports/nsDialoogindeling.h"

#include "templates/ClsSjabloonSetEvents.h"
#include "templates/nsSjabloonDialoogHulp.h"

#include <algorithm>
#include <cctype>

using namespace nsSjabloonDialoogHulp;

namespace nsDialoogindeling {
namespace {
// Heights and offsets a template gives are held to this, far beyond any screen, so that the
// running tops cannot overflow.
constexpr qint32 kGrens = 100000;

// Each product is cut off on its own, so scaled parts may add up to less than their scaled sum: at
// font size 12, 13 gives 15 and 3 gives 3, together 18, while 16 would give 19.
qint32 geschaald(qint32 waarde, double s) {
    return qint32(waarde * s);
}
// A labelled field with its label above it.
ClsItemplaats metLabelErboven(qint32 links, qint32 boven, qint32 breedte, double s) {
    // `boven` is the field's top, so the caller leaves room for the label over it: at size 10 a
    // field at 37 has its label at 21, 13 high, with 3 between them.
    const qint32 labelHoogte = geschaald(kLabelHoogte, s);
    return {QRect(links, boven, breedte, geschaald(kVeldHoogte, s)),
            QRect(links, boven - labelHoogte - geschaald(kLabelAfstand, s), breedte, labelHoogte)};
}
// A field with its label 10 pixels to its right, up to the frame's edge.
ClsItemplaats metLabelRechts(QRect veld, qint32 kaderBreedte, double s) {
    // At size 10 a field at 12, 50 wide, puts the label at 72; in a frame of 200 it is 120 wide. A
    // field that reaches the edge leaves the label width 0, not a negative one.
    const qint32 x = veld.x() + veld.width() + 10;
    return {veld, QRect(x, veld.y(), std::max(0, kaderBreedte - x - 8), geschaald(kLabelHoogte, s))};
}
} // namespace

qint32 begrensd(qint32 hoogte, QSize scherm) {
    return scherm.height() < hoogte ? scherm.height() - 40 : hoogte;
}

ClsDialoogplaatsen dialoog(const ClsSjabloonSetDialoogitems &d, qint32 letter, QSize scherm, qint32 ontwerpHoogte,
                           qint32 groepHoogte) {
    const double s = schaal(letter);
    const qint32 r = rij(letter);
    const qint32 n = qint32(d.aantal());
    ClsDialoogplaatsen p;
    p.groepHoogte = groepHoogte + r * n;
    p.groepBreedte = geschaald(d.breedte, s);
    p.vensterHoogte = begrensd(ontwerpHoogte + r * n, scherm);
    p.vensterBreedte = geschaald(d.breedte + 30, s);
    const qint32 soort = d.itemsoort;
    // For another kind the sizes are still filled in, but `items` stays empty.
    p.toonbaar = soort == kRadio || soort == kCheck || soort == kEdit || soort == kNedi;
    if (soort == kRadio || soort == kCheck) {
        const qint32 breedte = soort == kRadio ? p.groepBreedte - 20 : d.breedte - 20;
        for (qint32 i = 0; i < n; ++i)
            p.items.push_back({QRect(12, r * i + geschaald(17, s), breedte, geschaald(kKnopHoogte, s)), {}});
    } else if (soort == kEdit || soort == kNedi) {
        // A field and its label take two rows, so the row height counts a second time. The window
        // height is worked out again from the design height, because the value above may already
        // be cut to the screen. Three items at size 10 add 130 to both.
        p.groepHoogte += r * n + geschaald(10, s);
        p.vensterHoogte = begrensd(ontwerpHoogte + 2 * r * n + geschaald(10, s), scherm);
        for (qint32 i = 0; i < n; ++i)
            p.items.push_back(metLabelErboven(12, 2 * r * i + geschaald(37, s), geschaald(p.groepBreedte, s) - 20, s));
    }
    return p;
}

qint32 vulbreedte(qint32 kaderBreedte, qint32 links) {
    return kaderBreedte - links - 8;
}

qint32 itemLinks(const ClsSjabloonDialoogitem &item) {
    return std::clamp(item.inspringing, -kGrens, kGrens) + 12;
}

// A height of 0 is kept as 0; in `vak` such an item moves the next one down by just 5.
qint32 itemhoogte(const ClsSjabloonDialoogitem &item, qint32 letter) {
    return item.getal < 0 ? rij(letter) : std::min(item.getal, kGrens);
}

ClsVakplaatsen vak(ClsSjabloonSetDialoogitems &box, qint32 kaderBreedte, qint32 letter) {
    const double s = schaal(letter);
    const qint32 r = rij(letter), k = geschaald(17, s);
    const qint32 soort = box.itemsoort;
    ClsVakplaatsen p;
    // `y` is the top of the next control. Edit fields start lower, since their label goes above
    // that top: at size 10 the field is at 34 and its label at 18.
    qint32 y = soort == kEdit ? geschaald(34, s) : k;
    for (qint32 i = 0; i < qint32(box.aantal()); ++i) {
        const ClsSjabloonDialoogitem &item = *box.element(i);
        const qint32 links = itemLinks(item), w = vulbreedte(kaderBreedte, links);
        switch (soort) {
        case kRadio:
        case kCheck:
            p.items.push_back({QRect(links, y, w, geschaald(kKnopHoogte, s)), {}});
            y += r;
            break;
        case kEdit:
            if (item.label.isEmpty()) {
                // Without a label the field moves up into the space reserved for one. At size 10,
                // after a labelled field at 34, `y` is 74 and this field goes to 59, 4 below the
                // previous one's end. Adding two rows to its own top restores the reserve for the
                // next item.
                const qint32 boven = i == 0 ? k : y + 5 - r;
                p.items.push_back({QRect(links, boven, w, geschaald(kVeldHoogte, s)), {}});
                y = boven + 2 * r;
            } else {
                p.items.push_back(metLabelErboven(links, y, w, s));
                y += 2 * r;
            }
            break;
        case kNedi:
            p.items.push_back(metLabelRechts(QRect(links, y, geschaald(50, s), geschaald(kVeldHoogte, s)), kaderBreedte, s));
            y += r + 5;
            break;
        case kColor: {
            // At size 10 this gives 14 high and 18 wide, both cut off.
            const qint32 h = qint32(kVeldHoogte * 0.7 * s);
            p.items.push_back(metLabelRechts(QRect(links, y, qint32(h * 1.3), h), kaderBreedte, s));
            y += r + 10;
            break;
        }
        case kMemo:
        case kImg:
        case kMultEdit: {
            const qint32 h = itemhoogte(item, letter);
            p.items.push_back({QRect(links, y, w, h), {}});
            y += h + 5;
            break;
        }
        default:
            y = 0;
            break;
        }
    }
    // A known kind without items still gets its starting top as height (17 or 34 at size 10); an
    // unknown kind gets 0 even when the loop never ran.
    p.hoogte = soort == kRadio || soort == kCheck || soort == kEdit || soort == kNedi || soort == kColor ||
                       soort == kMemo || soort == kImg || soort == kMultEdit
                   ? y
                   : 0;
    return p;
}

QRect okKnop(qint32 letter) {
    const double s = schaal(letter);
    return QRect(20, 0, geschaald(75, s), geschaald(kDrukknopHoogte, s));
}

QRect annuleerKnop(qint32 letter) {
    const QRect ok = okKnop(letter);
    return QRect(ok.x() + ok.width() + 50, 0, ok.width(), ok.height());
}

qint32 bovenpaneelHoogte(qint32 letter) {
    // The panel shrinks as the font grows: 400 at size 10, 300 at size 20.
    return qint32(500 - 100 * schaal(letter));
}

QRect rondMidden(QSize grootte, qint32 middenX, qint32 middenY) {
    // Only the left and top are held at 0: a window of 300 x 200 around (100, 400) goes to (0,
    // 300).
    return QRect(std::max(middenX - grootte.width() / 2, 0), std::max(middenY - grootte.height() / 2, 0),
                 grootte.width(), grootte.height());
}

QString getaltekst(const ClsSjabloonDialoogitem &item) {
    if (item.getal != ClsSjabloonDialoogitem::geenGetal)
        return QString::number(item.getal);
    const QString &w = item.waarde;
    qsizetype begin = 0;
    // A sign before the digits is skipped too: "ca. -12 cm" shows 12. Text without digits leaves
    // an empty piece, which `alsGetal` turns into 0.
    while (begin < w.size() && !(w[begin] >= u'0' && w[begin] <= u'9'))
        ++begin;
    qsizetype eind = begin;
    while (eind < w.size() && w[eind] >= u'0' && w[eind] <= u'9')
        ++eind;
    return QString::number(alsGetal(w.mid(begin, eind - begin)));
}

qint32 alsGetal(const QString &tekst) {
    bool goed = false;
    // Digits beyond the 32-bit range fail as well, so "3000000000" gives 0.
    const qint32 n = tekst.toInt(&goed);
    return goed ? n : 0;
}

bool cijferToegestaan(const QString &tekst, qint32 cursor, bool selectie, QChar teken) {
    // Before an existing sign nothing may be typed, not even a digit, so the sign stays first.
    // With a selection this block is passed over and the last line alone decides.
    if (cursor == 0 && !selectie) {
        if (!tekst.isEmpty() && (tekst[0] == u'-' || tekst[0] == u'+'))
            return false;
        if (teken == u'+' || teken == u'-')
            return true;
    }
    return teken == QChar(8) || (teken >= u'0' && teken <= u'9');
}

bool kleurUitHtml(const QString &tekst, qint32 &kleur) {
    if (tekst.size() != 7 || tekst[0] != u'#')
        return false;
    for (qsizetype i = 1; i < 7; ++i)
        if (const char16_t c = tekst[i].unicode(); c > 0x7F || !std::isxdigit(int(c)))
            return false;
    const quint32 rgb = tekst.mid(1).toUInt(nullptr, 16);
    // Red and blue change places, green stays: "#FF8000" becomes 0x000080FF.
    kleur = qint32(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
    return true;
}

QString geenKleur(const QString &kader, const QString &label, const QString &waarde) {
    return kader + QStringLiteral(", ") + label + QStringLiteral(": ") + waarde + QStringLiteral(" is geen geldige kleur");
}
} // namespace nsDialoogindeling
