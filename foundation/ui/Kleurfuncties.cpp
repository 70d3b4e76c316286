// Custom colours and grid colours.
#include "foundation/ui/Kleurfuncties.h"

#include "settings/nsInstellingen.h"
#include "settings/nsProgrammastatus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>

QColor alsKleur(qint32 waarde) {
    return QColor(waarde & 0xFF, (waarde >> 8) & 0xFF, (waarde >> 16) & 0xFF);
}

qint32 alsKleurwaarde(const QColor &kleur) {
    return kleur.red() | (kleur.green() << 8) | (kleur.blue() << 16);
}

void bewaarEigenKleuren(QColorDialog *) {
    for (int i = 0; i < 16; ++i)
        nsProgrammaSettings::CustomColors::Color[i] =
            QStringLiteral("%1")
                .arg(alsKleurwaarde(QColorDialog::customColor(i)), 6, 16, QLatin1Char('0'))
                .toUpper();
}

void zetEigenKleuren(QColorDialog *) {
    for (int i = 0; i < 16; ++i) {
        const QString &tekst = nsProgrammaSettings::CustomColors::Color[i];
        bool goed = false;
        const qint32 waarde = tekst.toInt(&goed, 16);
        if (goed && tekst.size() == 6)
            QColorDialog::setCustomColor(i, alsKleur(waarde));
    }
}

void zetRasterkleuren(const QList<QAbstractItemView *> &rasters) {
    namespace scherm = nsInstellingen::PreferencesScreen;
    for (QAbstractItemView *raster : rasters) {
        if (!raster)
            continue;
        QPalette kleuren = raster->palette();
        kleuren.setColor(QPalette::Highlight, alsKleur(scherm::ColorSelection));
        kleuren.setColor(QPalette::Base, scherm::ColorIncludeLists
                                             ? alsKleur(scherm::ColorSecondary)
                                             : QApplication::palette().color(QPalette::Button));
        raster->setPalette(kleuren);
    }
}
