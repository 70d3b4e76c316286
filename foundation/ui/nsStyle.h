// Font and layout rules of the program's windows: the font-size preference applied to controls,
// positions scaled from the size a window was designed at, and the sizes windows lay out with.
#pragma once

#include <QtGlobal>

class QWidget;

namespace nsStyle {
// The font-size preference [PreferencesMain] FontSize, in points.
qint32 letterGrootte();
// Minus the font-size preference: given as a font size it makes the preference the cell height.
qint32 letterHoogte();
// The font-size preference times 0.1: windows multiply their design coordinates by it.
double schaalFactor();
// A row height in design units, scaled with schaalFactor.
constexpr qint32 vasteGrootte() {
    return 14;
}

// Sets the four values in this order.
void zetGrenzen(QWidget *control, qint32 links, qint32 boven, qint32 hoogte, qint32 breedte);
// Gives the component and everything in it a font whose cell height is the preference in points
// (the rich-text editors 5 % more), and the grids a default row height of FontSize * 15 / 10 + 2.
void pasLettergrootteToe(QWidget *component);
// Scales left, top, height and width of every control in the component that stands at a fixed
// place (not in a layout) by FontSize / vanGrootte, rounded up; nothing when vanGrootte is 0.
void schaalPosities(QWidget *component, qint32 vanGrootte);
// The cell height in pixels for a point size at the given pixels per inch.
constexpr qint32 celhoogte(qint32 punten, qint32 pixelsPerInch) {
    return pixelsPerInch * punten / 72;
}
// A value scaled by teller / noemer and rounded up, in whole numbers.
qint32 schaalOmhoog(qint32 waarde, qint32 teller, qint32 noemer);
} // namespace nsStyle
