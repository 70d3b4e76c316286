// The person cells' pictures, drawn once per grid.
#include "windows/ui/nsPersoonCelAfbeeldingen.h"

#include <QColor>
#include <QPainter>

// Position is the contract: cells refer to pictures by index, so reordering the colours changes
// what they show. The transparent entry stays blank but holds index 4, keeping the next picture at
// 5.
QList<QPixmap> nsPersoonCelAfbeeldingen::afbeeldingen() {
    const QList<QColor> kleuren = {QColor(220, 160, 0),  QColor(120, 80, 40), QColor(60, 140, 60),
                                   QColor(140, 60, 140), Qt::transparent,     QColor(40, 90, 200),
                                   QColor(210, 60, 110), QColor(200, 40, 40), QColor(40, 160, 160)};
    QList<QPixmap> lijst;
    for (const QColor &kleur : kleuren) {
        QPixmap beeld(13, 13);
        // A new pixmap is uninitialised, so it is cleared first.
        beeld.fill(Qt::transparent);
        if (kleur != Qt::transparent) {
            QPainter schilder(&beeld);
            schilder.setRenderHint(QPainter::Antialiasing);
            schilder.setBrush(kleur);
            schilder.setPen(kleur.darker());
            schilder.drawEllipse(1, 1, 11, 11);
        }
        lijst.append(beeld);
    }
    return lijst;
}
