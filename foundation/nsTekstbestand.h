// Reading whole text files of any encoding the program accepts, with detection of that encoding.
#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

// The encoding of a text file as the detection reports it. 0 and 1 are never produced.
enum class eCodering : quint32 {
    Ansi = 2,       // no byte-order mark and not well-formed UTF-8; also every file under 4 bytes
    Utf8MetBom = 3, // EF BB BF
    Utf8 = 4,       // no byte-order mark, the whole file well-formed UTF-8
    Utf16BE = 5,    // FE FF
    Utf16LE = 6,    // FF FE, not followed by 00 00
    Utf32BE = 7,    // 00 00 FE FF (refused when reading)
    Utf32LE = 8,    // FF FE 00 00 (refused when reading)
};

namespace nsBestand {
// The code pages leesMetCodepagina converts from: Windows-1252 ("ANSI") and UTF-8.
constexpr quint32 codepaginaAnsi = 1252;
constexpr quint32 codepaginaUtf8 = 65001;
// The most bytes one text file may hold: its text must fit one pool block of 32-bit size.
constexpr qint64 grootsteTekstbestand = (qint64(0x7FFFFFFF) - 2) / 2;

// The encoding of an existing file, from its first bytes and, without a byte-order mark, from
// whether the whole file is well-formed UTF-8. A file that cannot be opened raises EKwendelFout.
eCodering bepaalCodering(const QString &pad);

// Whether the bytes from the stream's position to its end are well-formed UTF-8 (RFC 3629: no
// overlong forms, no surrogates, nothing above U+10FFFF). A sequence cut off by the end still
// counts as well-formed; an empty stream does too. pad only names the file in the error message.
bool isGeldigUtf8(const QString &pad, QIODevice &stroom);

// The whole text of the file as a pool block of UTF-16 units (machine order) followed by one NUL;
// aantal is set to the units without the NUL, codering to the detected encoding. The caller gives
// the block back with nsGeheugen::geefVrij. A missing file gives null and leaves both unchanged;
// a file without text after its byte-order mark gives null and aantal 0. Raises EKwendelFout
// for UTF-32, for a file larger than grootsteTekstbestand, for a short read and for invalid UTF-8
// behind a UTF-8 byte-order mark.
char16_t *leesTekstbestand(const QString &pad, quint32 &aantal, eCodering &codering);

// The bytes from the stream's position to its end converted from the code page into a new pool
// block (as leesTekstbestand gives it, without the U+FEFF replacement); null when nothing is left.
char16_t *leesMetCodepagina(const QString &pad, QIODevice &stroom, quint32 &aantal, quint32 codepagina);

// The two bytes of one 16-bit unit swapped (big-endian input).
constexpr char16_t wisselBytes(char16_t eenheid) {
    return static_cast<char16_t>((eenheid >> 8) | (eenheid << 8));
}

// Appends the lines of a text file to regels: each line runs up to the next LF, which is dropped
// (a CR before it stays); a last line without LF counts only when it is not empty. Nothing for a
// missing file or one without text.
void leesRegels(const QString &pad, QStringList &regels);
} // namespace nsBestand
