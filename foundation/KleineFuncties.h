// Small text and value functions shared by many windows and subsystems: HTML escapes, text
// conversions, the media kind of an extension, fitting a picture, and unique numbers.
#pragma once

#include "platform/EKwendelFout.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>

// For an HTML attribute whose value is itself shown as HTML: line feed as an escaped "<br/>",
// carriage return dropped, " & < > and © as numeric character references.
QString alsHtmlAttribuutTekst(const QString &tekst);
// The HTML form of one character: line feed "<br />", carriage return nothing, entities for
// " ' < > ~ ± and ®; every other character, "&" included, as itself.
QString tekenAlsHtml(QChar teken);
// Only the ASCII letters and digits of the text.
QString alleenLettersEnCijfers(const QString &tekst);
// The value written after naam= in the text (naam found case-sensitively): up to the closing
// double quote when quoted, else up to the next blank or double quote; empty when naam is
// absent or not followed by "=".
QString waardeVanAttribuut(const QString &tekst, const QString &naam);
// The decimal number with the fill character (a Windows-1252 byte) in front up to the width.
QString alsTekstMetOpvulling(qint32 getal, char vul, qint32 breedte);
// A colour 0x00BBGGRR as "#RRGGBB" in upper-case hexadecimal digits.
QString kleurAlsHtml(quint32 kleur);
// The text in the system code page, Windows-1252; characters without a byte become "?".
QByteArray alsAnsi(const QString &tekst);

// Media kinds of mediasoortVanExtensie.
constexpr qint32 kMediaAfbeelding = 0;
constexpr qint32 kMediaVideo = 2;
constexpr qint32 kMediaGeluid = 3;
constexpr qint32 kMediaOverig = 4;
// The kind of a media file by its extension with the dot, in any case (".JPEG" is a picture).
qint32 mediasoortVanExtensie(const QString &extensie);

// The size at which a picture of breedte x hoogte is shown in a frame of maxBreedte x
// maxHoogte: its own size when it fits, else scaled down keeping its proportions; the frame's
// size when the picture has none (-1). A zero size never divides.
void schaalBinnenKader(qint32 breedte, qint32 hoogte, qint32 maxBreedte, qint32 maxHoogte, qint32 &uitBreedte,
                       qint32 &uitHoogte);
// Whether the point lies in the rectangle, its edges (left() to right(), top() to bottom())
// included.
bool puntInRechthoek(QPoint punt, const QRect &rechthoek);
// A number different from every earlier one of this run, on any thread: the first is the
// current time in seconds since 1970 plus one, every later one one more than the previous.
quint32 nieuwVolgnummer();

// The strict integer conversion: leading blanks, an optional sign and decimal digits in the
// 32-bit signed range, nothing after them. Anything else raises EKwendelFout
// "'<tekst>' is geen geldige integerwaarde" of the given kind.
qint32 alsGeheelGetal(const QString &tekst, eFoutsoort soort = eFoutsoort::Algemeen);
// Raises that error for a text the caller refuses on its own terms (a negative count, say).
[[noreturn]] void geenGeldigeIntegerwaarde(const QString &tekst, eFoutsoort soort = eFoutsoort::Algemeen);
