// Where the controls of the windows built for template dialogs go: every position and size from
// the dialog's set, the font-size setting and the screen, and the small rules of their fields.
// Every conversion truncates. The windows in reports/ui only apply what these functions give.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class ClsSjabloonSetDialoogitems;
struct ClsSjabloonDialoogitem;

namespace nsDialoogindeling {
// The heights the controls have at font size 10 before they are scaled.
constexpr qint32 kKnopHoogte = 17, kVeldHoogte = 21, kLabelHoogte = 13, kLabelAfstand = 3, kDrukknopHoogte = 25;

inline double schaal(qint32 letter) { return letter * 0.1; }
inline qint32 rij(qint32 letter) { return qint32(schaal(letter) * 20); }
// A window as high as asked, or the screen height - 40 when the screen is lower than that.
qint32 begrensd(qint32 hoogte, QSize scherm);

// One control: its place in the frame, and for a labelled field its label's place.
struct ClsItemplaats {
    QRect veld;
    QRect label; // empty where the control has no label of its own
};

// The dialog of one list of items.
struct ClsDialoogplaatsen {
    bool toonbaar = false; // a kind the window knows
    qint32 groepHoogte = 0, groepBreedte = 0;
    qint32 vensterHoogte = 0, vensterBreedte = 0;
    std::vector<ClsItemplaats> items;
};
// `ontwerpHoogte` and `groepHoogte`: the window's and the frame's height as the window was made.
ClsDialoogplaatsen dialoog(const ClsSjabloonSetDialoogitems &d, qint32 letter, QSize scherm, qint32 ontwerpHoogte,
                           qint32 groepHoogte);

// One box of a tab dialog, `kaderBreedte` wide: its controls and the frame's height.
struct ClsVakplaatsen {
    std::vector<ClsItemplaats> items;
    qint32 hoogte = 0;
};
ClsVakplaatsen vak(ClsSjabloonSetDialoogitems &box, qint32 kaderBreedte, qint32 letter);
// The width of a control that fills its frame; number and colour fields keep theirs.
qint32 vulbreedte(qint32 kaderBreedte, qint32 links);
// A control's left edge in its frame: 12 past its indent.
qint32 itemLinks(const ClsSjabloonDialoogitem &item);
// A memo, picture or multi-line field without a height, or with a negative one, is one row high.
qint32 itemhoogte(const ClsSjabloonDialoogitem &item, qint32 letter);

// The buttons of a tab dialog in its lower panel, and the upper panel's height.
QRect okKnop(qint32 letter);
QRect annuleerKnop(qint32 letter);
qint32 bovenpaneelHoogte(qint32 letter);
// A window of that size placed on the remembered centre, never above or left of the screen.
QRect rondMidden(QSize grootte, qint32 middenX, qint32 middenY);

// What a number field shows: its number, or without one the first run of digits of its value
// text (0 when there is none).
QString getaltekst(const ClsSjabloonDialoogitem &item);
// The field's text as a number, 0 when it is not one.
qint32 alsGetal(const QString &tekst);
// Whether a number field takes the typed character: a sign only at the start of a field that
// has none, digits and backspace anywhere.
bool cijferToegestaan(const QString &tekst, qint32 cursor, bool selectie, QChar teken);
// "#RRGGBB" as a colour 0x00BBGGRR; false for any other text (the colour is then left alone).
bool kleurUitHtml(const QString &tekst, qint32 &kleur);
// The error text of a colour that is not one.
QString geenKleur(const QString &kader, const QString &label, const QString &waarde);
} // namespace nsDialoogindeling
