// Free functions on texts: the program's text comparison, equality, parts, filling, numbers,
// name capitalisation, initials, positions, C-string helpers and the HTML encoding.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QString>
#include <QStringView>
#include <atomic>

namespace nsStringTool {

// The natural order: digit runs compare by value, letters linguistically. When off, texts
// compare by their Windows-1252 bytes. Written by the main window (start-up and when changed
// settings are applied), read on every thread.
inline std::atomic<bool> natuurlijkSorteren{true};

// Comparison options: bit 0 set = ignore letter case. Other bits are ignored.
constexpr quint32 kNegeerHoofdletters = 1;

// Three-way comparison (-1, 0, 1) of two zero-terminated UTF-16 strings. A null pointer is a
// missing text and sorts before every text, the empty one included. A strict weak order: 0 means
// equivalent, and equivalence is what isGelijk reports.
int vergelijkNatuurlijk(const char16_t *a, const char16_t *b, quint32 opties);
// The same with a text as first operand; a text (even a null QString) is never missing.
int vergelijk(QStringView a, const char16_t *b, quint32 opties);
int vergelijk(QStringView a, QStringView b, quint32 opties);
// For QString operands and literals such as "Ja", which do not convert to a view by themselves.
inline int vergelijk(const QString &a, const char16_t *b, quint32 opties) {
    return vergelijk(QStringView(a), b, opties);
}
inline int vergelijk(const QString &a, const QString &b, quint32 opties) {
    return vergelijk(QStringView(a), QStringView(b), opties);
}

// Equality is the comparison's equivalence, not equal code units.
bool isGelijk(const char16_t *a, const char16_t *b, quint32 opties);
inline bool isGelijk(QStringView a, const char16_t *b, quint32 opties) {
    return vergelijk(a, b, opties) == 0;
}
inline bool isGelijk(QStringView a, QStringView b, quint32 opties) {
    return vergelijk(a, b, opties) == 0;
}
inline bool isGelijk(const QString &a, const char16_t *b, quint32 opties) {
    return vergelijk(a, b, opties) == 0;
}
inline bool isGelijk(const QString &a, const QString &b, quint32 opties) {
    return vergelijk(a, b, opties) == 0;
}

// The sort key of a text under the comparison with these options and the current order switch,
// appended to uit: two keys compared as unsigned bytes (a key before every longer key it begins,
// nsCollatie::vergelijkSleutels) give what vergelijk gives for their texts, equal keys included.
// A key made under one setting of natuurlijkSorteren is not comparable with one made under the other.
void sorteersleutel(QStringView tekst, quint32 opties, QByteArray &uit);
QByteArray sorteersleutel(QStringView tekst, quint32 opties);
// Sorts the texts in the order of vergelijk, equivalent texts keeping their order; each text's key
// is made once, so that a large list sorts at the speed of comparing bytes.
void sorteerTeksten(QStringList &teksten, quint32 opties);

// Every occurrence of gezocht replaced, searching again from the start after each replacement,
// so that occurrences formed with the neighbours of a replacement are replaced too.
QString vervangAlles(const QString &tekst, const QString &gezocht, const QString &vervanging);

// The first n characters when 0 < n < length, else the whole text.
QString links(const QString &tekst, qint32 n);
// The last n characters when 1 <= n <= length, else the whole text.
QString rechts(const QString &tekst, qint32 n);
// Cut to n characters, or padded with vul up to n: at the end, or at the front (Links).
QString maakLengte(const QString &tekst, QChar vul, quint32 n);
QString maakLengteLinks(const QString &tekst, QChar vul, quint32 n);

// Decimal digits with a leading "-" when negative, no grouping.
QString alsTekst(qint32 getal);
QString getalAlsTekst(qint32 getal);
QString alsTekst64(qint64 getal);
QString longAlsTekst(qint32 getal);

// True when every character is "0" to "9" (so also for the empty text).
bool isGeheelGetal(const QString &tekst);
// A backslash before every double quote and every backslash.
QString maskeerAanhalingstekens(const QString &tekst);
// Name capitalisation: 'JAN DE VRIES' gives 'Jan De Vries', 'ijzerman' gives 'IJzerman'.
QString naamHoofdletters(const QString &tekst);
// Initials of first names: 'Klaas-Bram Tom' gives 'K-B.T.'.
QString maakInitialen(const QString &voornamen);
// 1-based, ascending, non-overlapping positions of gezocht in tekst; none for an empty gezocht.
QList<qint32> zoekAllePosities(const QString &tekst, const QString &gezocht);

// Copies bron into doel and returns doel; a null doel or bron leaves doel unchanged. n = 0 copies
// the whole source with its terminator (doel must hold it); n > 0 writes exactly n units: the
// source's first n, zero-filled when it is shorter, without a terminator when it is not.
char16_t *kopieerTekst(char16_t *doel, const char16_t *bron, quint32 n);
char16_t *kopieerTekst(char16_t *doel, const QString &bron, quint32 n);
// Code units before the terminator, and twice that; 0 for null.
quint32 lengte(const char16_t *tekst);
quint32 bytelengte(const char16_t *tekst);
// The first occurrence of gezocht in tekst, or null when absent or either is null.
const char16_t *zoek(const char16_t *tekst, const char16_t *gezocht);

// The text as HTML: reserved characters as entities, line feeds as "<br />", carriage returns
// dropped, spaces per spatiemodus (1 "%20", 2 "+", 3 "-", else kept). With behoudNt, sections
// "<nt>…</nt>" pass as markup, and with behoudAnkers so do "<a href…</a>"; in both, script and
// style elements, event-handler attributes and links of unsafe schemes are removed.
QString alsHtml(const QString &tekst, qint32 spatiemodus, bool behoudNt, bool behoudAnkers);

} // namespace nsStringTool
