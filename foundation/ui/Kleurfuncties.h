// Colours shared by many windows: the custom colours of the colour dialogs, kept from one run to
// the next, and the colours of list grids from the preferences.
#pragma once

#include <QColor>
#include <QList>

class QAbstractItemView;
class QColorDialog;

// A colour value of the settings (0x00BBGGRR) as a colour, and back. 0xFF0000nn is system colour
// nn (0xFF000008 the window text) and gives the palette's colour.
QColor alsKleur(qint32 waarde);
QColor systeemkleur(quint8 index);
qint32 alsKleurwaarde(const QColor &kleur);

// Copies the 16 custom colours of the colour dialogs into [CustomColors] ColorA to ColorP, each
// as six hexadecimal digits (BBGGRR, as in ColorA=CCFFFF). The custom colours are shared by all
// colour dialogs, so the dialog may be null.
void bewaarEigenKleuren(QColorDialog *dialoog);
// Gives the colour dialogs the 16 kept custom colours; a text that is not six hexadecimal digits
// leaves its place unchanged.
void zetEigenKleuren(QColorDialog *dialoog);
// Selection colour [PreferencesScreen] ColorSelection; background ColorSecondary when
// ColorIncludeLists is on, else the system's button colour.
void zetRasterkleuren(const QList<QAbstractItemView *> &rasters);
// A text colour that reads on that background: black on a light one, white on a dark one.
QColor leesbaarOp(const QColor &achtergrond);
