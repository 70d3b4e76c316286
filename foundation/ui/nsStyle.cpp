// Font and position rules of the window base.
#include "foundation/ui/nsStyle.h"

#include "settings/nsInstellingen.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QTableView>
#include <QTextEdit>
#include <QWidget>

// Applies the font-size preference to a window in two separate ways: through fonts and grid row
// heights, and through the geometry of controls at fixed places. Both read the preference afresh
// at each call and do nothing when it is zero or negative. The font pass can be repeated, while
// the position pass rewrites the geometry it reads, so a second run with the same starting size
// scales again.
qint32 nsStyle::letterGrootte() {
    return nsInstellingen::PreferencesMain::FontSize;
}

qint32 nsStyle::letterHoogte() {
    return -letterGrootte();
}

double nsStyle::schaalFactor() {
    return letterGrootte() * 0.1;
}

void nsStyle::zetGrenzen(QWidget *control, qint32 links, qint32 boven, qint32 hoogte, qint32 breedte) {
    // Height comes before width in the parameters, but setGeometry takes width first.
    control->setGeometry(links, boven, breedte, hoogte);
}

qint32 nsStyle::schaalOmhoog(qint32 waarde, qint32 teller, qint32 noemer) {
    // Multiplied in 64 bits, so that a large value times teller cannot overflow before the
    // division; noemer must not be 0.
    const qint64 product = qint64(waarde) * teller;
    qint64 deling = product / noemer;
    // Division truncates toward zero, so only a positive quotient with a remainder goes up: 15 *
    // 10 / 8 gives 18 and becomes 19, while -15 * 10 / 8 stays at -18.
    if (product % noemer != 0 && (product > 0) == (noemer > 0))
        ++deling;
    return qint32(deling);
}

namespace {

// A font whose line height (ascent plus descent) comes close to the given cell height.
void zetCelhoogte(QWidget *widget, qint32 cel) {
    if (cel <= 0)
        return;
    QFont lettertype = widget->font();
    lettertype.setPixelSize(cel);
    const int gemeten = QFontMetrics(lettertype).height();
    // Corrects the pixel size by the ratio of wanted to measured height: for cell 13 measured as
    // 15, 13 * 13 / 15 gives 11.
    if (gemeten > 0 && gemeten != cel)
        lettertype.setPixelSize(qMax(1, cel * cel / gemeten));
    widget->setFont(lettertype);
}

bool staatInLayout(const QWidget *widget) {
    const QWidget *ouder = widget->parentWidget();
    return ouder && ouder->layout() && ouder->layout()->indexOf(const_cast<QWidget *>(widget)) >= 0;
}

} // namespace

void nsStyle::pasLettergrootteToe(QWidget *component) {
    const qint32 s = letterGrootte();
    if (!component || s <= 0)
        return;
    const qint32 p = component->logicalDpiY();
    zetCelhoogte(component, celhoogte(s, p));
    // Matches the exact class name, so subclasses of QTextEdit keep the general size. At 10 points
    // and 96 pixels per inch the general cell is 13 and this one 14.
    for (QTextEdit *rijk : component->findChildren<QTextEdit *>())
        if (qstrcmp(rijk->metaObject()->className(), "QTextEdit") == 0)
            zetCelhoogte(rijk, s * p * 42 / 2880);
    for (QTableView *raster : component->findChildren<QTableView *>())
        raster->verticalHeader()->setDefaultSectionSize(s * 15 / 10 + 2);
}

void nsStyle::schaalPosities(QWidget *component, qint32 vanGrootte) {
    const qint32 s = letterGrootte();
    if (!component || vanGrootte <= 0 || s <= 0 || s == vanGrootte)
        return;
    for (QWidget *kind : component->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A child that is a window has its own screen position, so it and its contents are left
        // alone.
        if (kind->isWindow())
            continue;
        if (!staatInLayout(kind)) {
            const QRect r = kind->geometry();
            zetGrenzen(kind, schaalOmhoog(r.x(), s, vanGrootte), schaalOmhoog(r.y(), s, vanGrootte),
                       schaalOmhoog(r.height(), s, vanGrootte), schaalOmhoog(r.width(), s, vanGrootte));
        }
        // The controls of an item view are its own business.
        if (!qobject_cast<QAbstractItemView *>(kind))
            schaalPosities(kind, vanGrootte);
    }
}
