// The picture of a media file as the media window shows it: the picture itself, decoded no larger
// than the space it gets, or the icon of the file's type.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;

namespace nsMateriaalAfbeelding {
// A decoded picture may take at most this much memory (MB); a larger one shows the icon.
constexpr int toewijzingsgrens = 128;

struct ClsAfbeelding {
    QPixmap beeld;
    bool isIcoon = false; // the file's icon: a missing file, no picture, or one Qt cannot decode
};
// The picture of an existing picture file (by its extension), scaled down to fit `ruimte` with its
// proportions kept, never enlarged; otherwise the file's icon (a missing file: the generic one).
ClsAfbeelding laad(const QString &volledigPad, const QSize &ruimte);
// Shows it centred in the label; the label's property "isIcoon" tells which it got.
void toon(QLabel *doel, const QString &volledigPad);
// Clears the label's picture.
void wis(QLabel *doel);
} // namespace nsMateriaalAfbeelding
