// Media pictures through QImageReader under an allocation limit, icons through QFileIconProvider.
#include "windows/ui/nsMateriaalAfbeelding.h"

#include "database/nsMateriaalPad.h"
#include "foundation/nsBestand.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QStyle>

namespace nsMateriaalAfbeelding {

namespace {
constexpr int icoongrootte = 32;

// An existing file gets the icon of its type; an empty or missing path gets the general file icon.
QPixmap icoon(const QString &pad) {
    const QFileIconProvider leverancier;
    QIcon i = QFileInfo::exists(pad) ? leverancier.icon(QFileInfo(pad)) : leverancier.icon(QAbstractFileIconProvider::File);
    if (i.isNull())
        i = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    return i.pixmap(icoongrootte, icoongrootte);
}

QImage decodeer(const QString &pad, const QSize &ruimte) {
    QImageReader lezer(pad);
    lezer.setAutoTransform(true);
    lezer.setAllocationLimit(toewijzingsgrens);
    // Invalid for formats that do not tell their size beforehand; those are decoded in full. In
    // the scaling below, 5000 x 1 in 100 x 100 would become 100 x 0, so each side is kept at 1 or
    // more.
    const QSize eigen = lezer.size();
    // Decoding at the shown size keeps large photographs quick and small in memory.
    if (eigen.isValid() && ruimte.width() > 0 && ruimte.height() > 0 &&
        (eigen.width() > ruimte.width() || eigen.height() > ruimte.height()))
        lezer.setScaledSize(eigen.scaled(ruimte, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return lezer.read();
}
} // namespace

ClsAfbeelding laad(const QString &volledigPad, const QSize &ruimte) {
    if (!volledigPad.isEmpty() && nsMateriaalPad::isGewoonBestand(volledigPad) && nsBestand::isAfbeelding(volledigPad)) {
        QImage beeld = decodeer(volledigPad, ruimte);
        if (!beeld.isNull()) {
            // The reader scales before it applies the photo's rotation. A 4000 x 3000 photo for
            // 400 x 300 is read at 400 x 300, turned to 300 x 400, and only here reduced to 225 x
            // 300.
            if (ruimte.width() > 0 && ruimte.height() > 0 &&
                (beeld.width() > ruimte.width() || beeld.height() > ruimte.height()))
                beeld = beeld.scaled(ruimte, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            return {QPixmap::fromImage(beeld), false};
        }
    }
    return {icoon(volledigPad), true};
}

// Fits the picture to the label's present size, so the label must have its final size first. The
// two properties record what is shown.
void toon(QLabel *doel, const QString &volledigPad) {
    const ClsAfbeelding a = laad(volledigPad, doel->size());
    doel->setPixmap(a.beeld);
    doel->setProperty("isIcoon", a.isIcoon);
    doel->setProperty("pad", volledigPad);
}

void wis(QLabel *doel) {
    doel->clear();
    // Both properties are reset with the picture, so that no path of an earlier file stays behind.
    doel->setProperty("isIcoon", false);
    doel->setProperty("pad", QString());
}

} // namespace nsMateriaalAfbeelding
