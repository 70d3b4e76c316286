// The condition record's bytes and the copies of its rule.
#include "storage/ClsConditieRecord.h"

#include "foundation/nsStringTool.h"

#include <QtEndian>
#include <algorithm>

namespace {
// The units of the text up to and including its terminator (all of them when it has none).
qsizetype tekstlengteMetEinde(const std::array<char16_t, ClsConditieRegel::tekstEenheden> &tekst) {
    const auto einde = std::find(tekst.begin(), tekst.end(), u'\0');
    return einde == tekst.end() ? qsizetype(tekst.size()) : qsizetype(einde - tekst.begin()) + 1;
}
} // namespace

// The member initialisers have zeroed the text before the assignment runs, so a new copy holds
// only zeros after the terminator.
ClsConditieRegel::ClsConditieRegel(const ClsConditieRegel &ander) {
    *this = ander;
}

ClsConditieRegel &ClsConditieRegel::operator=(const ClsConditieRegel &ander) {
    if (this == &ander)
        return *this;
    onderwerp = ander.onderwerp;
    veld = ander.veld;
    operatorCode = ander.operatorCode;
    // Copying "XY" over "ABCDE" writes three units and leaves "DE" behind the terminator. Readers
    // of the text must therefore stop at the first zero unit.
    std::copy_n(ander.tekst.begin(), tekstlengteMetEinde(ander.tekst), tekst.begin());
    getal = ander.getal;
    // Bits above the three known options are dropped here: 13 becomes 5.
    opties = ander.opties & 7;
    return *this;
}

// A text without a terminator yields all 64 units, since the search then ends at the end of the
// array; nothing is read beyond it.
QString ClsConditieRegel::tekstwaarde() const {
    const auto einde = std::find(tekst.begin(), tekst.end(), u'\0');
    return QString::fromUtf16(tekst.data(), qsizetype(einde - tekst.begin()));
}

namespace {
// Operator codes that test for emptiness, so zetTekst stores no text with them.
constexpr qint32 isLeeg = -1989;
constexpr qint32 isNietLeeg = -1988;

// Case-sensitive with a joint value of 1 gives 1 + 4 = 5; a joint value of 2 sets no bit, as only
// exactly 1 counts.
quint32 optieWoord(bool hoofdlettergevoelig, bool heleWoorden, qint32 gezamenlijk) {
    return (hoofdlettergevoelig ? 1u : 0u) | (heleWoorden ? 2u : 0u) | (gezamenlijk == 1 ? 4u : 0u);
}
} // namespace

void ClsConditieRegel::zetTekst(qint32 onderwerpCode, qint32 veldCode, qint32 operatorWaarde, const QString &waarde,
                                bool hoofdlettergevoelig, bool heleWoorden, qint32 gezamenlijk) {
    onderwerp = onderwerpCode;
    veld = veldCode;
    operatorCode = qint16(operatorWaarde);
    getal = 0;
    opties = optieWoord(hoofdlettergevoelig, heleWoorden, gezamenlijk);
    qsizetype n = 0;
    if (operatorWaarde != isLeeg && operatorWaarde != isNietLeeg) {
        // One unit is kept back for the terminator: a text of 70 units gives n = 63. If unit 62 is
        // then the first half of a pair, n drops to 62. A text that fits whole is not shortened.
        n = qMin(waarde.size(), tekstEenheden - 1);
        // Half a surrogate pair would leave a broken character at the end.
        if (n > 0 && n < waarde.size() && waarde.at(n - 1).isHighSurrogate())
            --n;
    }
    std::copy_n(waarde.utf16(), n, tekst.begin());
    // Clears the whole rest, not just one unit, so nothing of an earlier longer text remains; n is
    // at most 63, so at least one zero is written.
    std::fill(tekst.begin() + n, tekst.end(), u'\0');
}

void ClsConditieRegel::zetGetal(qint32 onderwerpCode, qint32 veldCode, qint16 operatorWaarde, qint32 waarde,
                                bool hoofdlettergevoelig, bool heleWoorden, qint32 gezamenlijk) {
    zetWaarde(onderwerpCode, veldCode, operatorWaarde, waarde, gezamenlijk);
    // Has to follow zetWaarde, which stores the options without the case and whole-word bits.
    opties = optieWoord(hoofdlettergevoelig, heleWoorden, gezamenlijk);
}

void ClsConditieRegel::zetWaarde(qint32 onderwerpCode, qint32 veldCode, qint16 operatorWaarde, qint32 waarde,
                                 qint32 gezamenlijk) {
    onderwerp = onderwerpCode;
    veld = veldCode;
    operatorCode = operatorWaarde;
    getal = waarde;
    opties = optieWoord(false, false, gezamenlijk);
    tekst.fill(u'\0');
}

// Texts are compared through tekstwaarde, so units left behind a terminator by an assignment do
// not make two rules differ. Unknown option bits are masked out for the same reason: a rule read
// from disk may still carry them.
bool ClsConditieRegel::operator==(const ClsConditieRegel &ander) const {
    return onderwerp == ander.onderwerp && veld == ander.veld && operatorCode == ander.operatorCode &&
           getal == ander.getal && (opties & 7) == (ander.opties & 7) &&
           nsStringTool::vergelijk(tekstwaarde(), ander.tekstwaarde(), nsStringTool::kNegeerHoofdletters) == 0;
}

// Passing the record's own rule is harmless, because the rule's assignment returns at once for
// itself.
void ClsConditieRecord::zetRegel(const ClsConditieRegel &nieuw) {
    soort = regelSoort;
    regel = nieuw;
}

void ClsConditieRecord::zetConditiePersoon(const ClsConditiePersoon &nieuw) {
    soort = bereikSoort;
    if (&nieuw != &persoon)
        persoon = nieuw;
}

// Both parts are written whatever the kind, so a record keeps its unused part through a save.
// Clearing the target first is what makes the padding bytes zero. The offsets must stay equal to
// those in leesVan.
void ClsConditieRecord::schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const {
    quint8 *p = doel.data();
    std::fill(doel.begin(), doel.end(), quint8(0));
    qToLittleEndian<quint32>(groepId, p);
    qToLittleEndian<quint32>(tweedeSleutel, p + 4);
    qToLittleEndian<quint32>(recordnummer, p + 8);
    p[12] = soort;
    qToLittleEndian<qint32>(regel.onderwerp, p + 16);
    qToLittleEndian<qint32>(regel.veld, p + 20);
    qToLittleEndian<qint16>(regel.operatorCode, p + 24);
    // All 64 units go out, also those behind the terminator; the last one starts at 26 + 126 =
    // 152.
    for (qsizetype i = 0; i < ClsConditieRegel::tekstEenheden; ++i)
        qToLittleEndian<quint16>(quint16(regel.tekst[size_t(i)]), p + 26 + 2 * i);
    qToLittleEndian<qint32>(regel.getal, p + 156);
    qToLittleEndian<quint32>(regel.opties, p + 160);
    qToLittleEndian<quint32>(persoon.bereik, p + 164);
    qToLittleEndian<qint32>(persoon.graad, p + 168);
}

// Takes the values as stored, without checking the kind, the option bits or the presence of a
// terminator.
void ClsConditieRecord::leesVan(std::span<const quint8, opgeslagenGrootte> bron) {
    const quint8 *p = bron.data();
    groepId = qFromLittleEndian<quint32>(p);
    tweedeSleutel = qFromLittleEndian<quint32>(p + 4);
    recordnummer = qFromLittleEndian<quint32>(p + 8);
    soort = p[12];
    regel.onderwerp = qFromLittleEndian<qint32>(p + 16);
    regel.veld = qFromLittleEndian<qint32>(p + 20);
    regel.operatorCode = qFromLittleEndian<qint16>(p + 24);
    for (qsizetype i = 0; i < ClsConditieRegel::tekstEenheden; ++i)
        regel.tekst[size_t(i)] = char16_t(qFromLittleEndian<quint16>(p + 26 + 2 * i));
    regel.getal = qFromLittleEndian<qint32>(p + 156);
    regel.opties = qFromLittleEndian<quint32>(p + 160);
    persoon.bereik = qFromLittleEndian<quint32>(p + 164);
    persoon.graad = qFromLittleEndian<qint32>(p + 168);
}
