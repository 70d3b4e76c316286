// The fact record's bytes, equalities, copy and the texts that need no tree.
#include "storage/ClsFeitRecord.h"

#include "dates/ClsDatum.h"
#include "foundation/ClsVertaaltabel.h"
#include "platform/nsAnsi.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {
// The significant bytes of a postal code: up to the first NUL, at most all 16.
QByteArrayView postcodeBytes(const std::array<char, ClsFeitRecord::postcodeGrootte> &p) {
    return QByteArrayView(p.data(), qsizetype(strnlen(p.data(), p.size())));
}
} // namespace

// The fixed part takes 4 + 4 + 4 + 16 = 28 bytes; nine words of four bytes follow, so the record
// ends at byte 64.
void ClsFeitRecord::schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const {
    quint8 *p = doel.data();
    qToLittleEndian<quint32>(id, p);
    qToLittleEndian<qint32>(soort, p + 4);
    qToLittleEndian<quint32>(begindatum, p + 8);
    std::copy(postcode.begin(), postcode.end(), p + 12);
    quint8 *w = p + 28;
    // The order of this list is the file layout: religie, the eighth word, lies at 28 + 7 * 4 =
    // 56. A change here needs the same change in leesVan, or fields trade values on reading.
    for (quint32 woord : {recordnummer, einddatum, bron, waarde, plaats, land, beroep, religie, notitie}) {
        qToLittleEndian<quint32>(woord, w);
        w += 4;
    }
}

void ClsFeitRecord::leesVan(std::span<const quint8, opgeslagenGrootte> in) {
    const quint8 *p = in.data();
    id = qFromLittleEndian<quint32>(p);
    soort = qFromLittleEndian<qint32>(p + 4);
    begindatum = qFromLittleEndian<quint32>(p + 8);
    std::copy(p + 12, p + 28, postcode.begin());
    const quint8 *w = p + 28;
    for (quint32 *veld : {&recordnummer, &einddatum, &bron, &waarde, &plaats, &land, &beroep, &religie, &notitie}) {
        *veld = qFromLittleEndian<quint32>(w);
        w += 4;
    }
}

QString ClsFeitRecord::postcodeAlsTekst() const {
    const QByteArrayView b = postcodeBytes(postcode);
    return nsAnsi::vanAnsi(b.data(), b.size());
}

void ClsFeitRecord::zetPostcode(const QString &tekst) {
    // The cut is made on the converted bytes, not on the characters, and leaves room for a closing
    // NUL.
    const QByteArray ansi = nsAnsi::naarAnsi(tekst).left(postcodeGrootte - 1);
    // Without this clearing, "99" set over "1234" would read back as "9934", since only the new
    // bytes are copied.
    postcode.fill(0);
    std::copy(ansi.begin(), ansi.end(), postcode.begin());
}

bool ClsFeitRecord::isRelevantVoorMatching() const {
    using namespace nsFeitsoort;
    return soort == Adres || soort == Beroep || soort == Religie || soort == Heerlijkheid ||
           soort == Opleiding;
}

// Compares the contents only: id and recordnummer are left out, and postal code bytes after the
// first NUL do not count.
bool ClsFeitRecord::isGelijk(const ClsFeitRecord &b) const {
    return soort == b.soort && begindatum == b.begindatum && postcodeBytes(postcode) == postcodeBytes(b.postcode) &&
           einddatum == b.einddatum && bron == b.bron && waarde == b.waarde && plaats == b.plaats &&
           land == b.land && beroep == b.beroep && religie == b.religie && notitie == b.notitie;
}

// Copies the whole record and then puts back its own id and record number, which have to be saved
// before the assignment overwrites them. A field added to the record is thus copied without a
// change here.
void ClsFeitRecord::kopieerGegevens(const ClsFeitRecord &b) {
    const quint32 eigenId = id;
    const quint32 eigenNummer = recordnummer;
    *this = b;
    id = eigenId;
    recordnummer = eigenNummer;
}

bool ClsFeitRecord::operator==(const ClsFeitRecord &b) const {
    return id == b.id && recordnummer == b.recordnummer && isGelijk(b);
}

QString ClsFeitRecord::jaarAlsTekst(quint32 datum) {
    const ClsDatum d = ClsDatum::vanWaarde(datum);
    return d.kwalificatieSymbool() + (d.voorChristus() ? QStringLiteral("-") : QString()) +
           QString::number(d.jaar());
}

// A date of 0 counts as not set; with neither date the text is empty.
QString ClsFeitRecord::periodeAlsTekst() const {
    if (begindatum != 0 && einddatum != 0) {
        // Only the low 16 bits are compared: 0x00011234 and 0x00021234 give a single text, made
        // from the begin date, so a different qualifier on the end date is not shown.
        if ((begindatum & 0xFFFFu) == (einddatum & 0xFFFFu))
            return jaarAlsTekst(begindatum);
        return jaarAlsTekst(begindatum) + QStringLiteral(" - ") + jaarAlsTekst(einddatum);
    }
    if (begindatum != 0)
        return ClsVertaaltabel::vertaal(QStringLiteral("vanaf"), true) + u' ' + jaarAlsTekst(begindatum);
    if (einddatum != 0)
        return ClsVertaaltabel::vertaal(QStringLiteral("tot"), true) + u' ' + jaarAlsTekst(einddatum);
    return {};
}
