// Custom colours and grid colours.
#include "foundation/ui/Kleurfuncties.h"

#include "settings/nsInstellingen.h"
#include "settings/nsProgrammastatus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QGuiApplication>
#include <QPalette>

// Translates between the settings' colour numbers, which keep red in the lowest byte, and QColor,
// and applies the results to the colour dialogs and the list grids. A number with FF in its top
// byte goes on to systeemkleur, which reads the application palette at the moment of the call;
// alsKleurwaarde yields plain RGB, so a system colour does not come back as one. The custom
// colours travel as hexadecimal text between QColorDialog's shared set and nsProgrammaSettings.
QColor alsKleur(qint32 waarde) {
    if ((quint32(waarde) & 0xFF000000u) == 0xFF000000u)
        return systeemkleur(quint8(waarde & 0xFF));
    return QColor(waarde & 0xFF, (waarde >> 8) & 0xFF, (waarde >> 16) & 0xFF);
}

QColor systeemkleur(quint8 index) {
    // The system colours by their index in the settings' 0xFF0000nn form.
    const QPalette p = QGuiApplication::palette();
    // Several indices share one palette role: 0xFF000008 arrives here as 8 and gives Text, as 7
    // does. An index without a case, such as 3, gets the button colour, so no index fails.
    switch (index) {
    case 1: case 12: return p.color(QPalette::Window);       // desktop, workspace
    case 2: case 13: return p.color(QPalette::Highlight);    // active caption, highlight
    case 5: return p.color(QPalette::Base);                  // window
    case 6: case 16: case 21: return p.color(QPalette::Dark); // frame, shadows
    case 7: case 8: return p.color(QPalette::Text);          // menu text, window text
    case 9: case 14: return p.color(QPalette::HighlightedText);
    case 17: return p.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18: return p.color(QPalette::ButtonText);
    case 20: case 22: return p.color(QPalette::Light);
    case 23: return p.color(QPalette::ToolTipText);
    case 24: return p.color(QPalette::ToolTipBase);
    default: return p.color(QPalette::Button);               // button face and the rest
    }
}

// The alpha is dropped and the top byte stays zero, so alsKleur does not mistake the result for a
// system colour.
qint32 alsKleurwaarde(const QColor &kleur) {
    return kleur.red() | (kleur.green() << 8) | (kleur.blue() << 16);
}

void bewaarEigenKleuren(QColorDialog *) {
    // The padding to six digits matters because zetEigenKleuren refuses any other length: pure red
    // is 255 and is kept as 0000FF.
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

// The standard selection E8E8E8 has lightness 232 and gets black text; a grey of 100 gets white.
QColor leesbaarOp(const QColor &achtergrond) {
    return achtergrond.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

void zetRasterkleuren(const QList<QAbstractItemView *> &rasters) {
    namespace scherm = nsInstellingen::PreferencesScreen;
    for (QAbstractItemView *raster : rasters) {
        if (!raster)
            continue;
        QPalette kleuren = raster->palette();
        const QColor selectie = alsKleur(scherm::ColorSelection);
        kleuren.setColor(QPalette::Highlight, selectie);
        // The selected rows' text stays readable on the chosen colour (the standard E8E8E8 is light).
        kleuren.setColor(QPalette::HighlightedText, leesbaarOp(selectie));
        // Base is set in both cases, so a grid coloured earlier loses that colour once the
        // preference is off.
        kleuren.setColor(QPalette::Base, scherm::ColorIncludeLists
                                             ? alsKleur(scherm::ColorSecondary)
                                             : QApplication::palette().color(QPalette::Button));
        raster->setPalette(kleuren);
    }
}
