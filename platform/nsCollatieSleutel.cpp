// Sort keys of the two text orders, for sorting and searching many texts at byte speed.
#include "platform/nsCollatie.h"

#include "platform/nsAnsi.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unicode/ucol.h>

namespace {
// The thread's collator of one case rule, set up as QCollator sets up the comparison's collator
// (numeric digit runs, punctuation not ignored, case ignored through the secondary strength), so
// that its keys order texts exactly as that comparison does. Without normalisation it gives the
// same keys for a text that needs none (one in FCD form), and gives them faster.
class ClsIcuCollator {
public:
    ClsIcuCollator(bool negeerHoofdletters, bool normaliseer) {
        const QByteArray naam = nsCollatie::locale().bcp47Name().toLatin1().replace('-', '_');
        UErrorCode status = U_ZERO_ERROR;
        m_collator = ucol_open(naam.constData(), &status);
        if (U_FAILURE(status)) {
            m_collator = nullptr;
            return;
        }
        const auto zet = [&](UColAttribute attribuut, UColAttributeValue waarde) {
            status = U_ZERO_ERROR;
            ucol_setAttribute(m_collator, attribuut, waarde, &status);
        };
        zet(UCOL_NORMALIZATION_MODE, normaliseer ? UCOL_ON : UCOL_OFF);
        zet(UCOL_STRENGTH, negeerHoofdletters ? UCOL_SECONDARY : UCOL_DEFAULT_STRENGTH);
        zet(UCOL_NUMERIC_COLLATION, UCOL_ON);
        zet(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE);
    }
    ~ClsIcuCollator() {
        if (m_collator)
            ucol_close(m_collator);
    }
    ClsIcuCollator(const ClsIcuCollator &) = delete;
    ClsIcuCollator &operator=(const ClsIcuCollator &) = delete;
    UCollator *collator() const { return m_collator; }

private:
    UCollator *m_collator = nullptr;
};

// Without a collator the comparison falls back to code units; so does the key (big-endian units).
void sleutelUitCodeEenheden(QStringView tekst, bool negeerHoofdletters, QByteArray &uit) {
    const QString eenheden = negeerHoofdletters ? tekst.toString().toCaseFolded() : tekst.toString();
    for (QChar c : eenheden) {
        uit.append(char(c.unicode() >> 8));
        uit.append(char(c.unicode() & 0xFF));
    }
}

unsigned char kleineLetter(unsigned char b) { return (b >= 'A' && b <= 'Z') ? b + 32 : b; }

// Below U+0300 no character combines with the one before it (each decomposes, if at all, into a
// base letter first and marks after it): a text of only such characters is in FCD form.
bool zonderCombinerendeTekens(const UChar *eenheden, int32_t lengte) {
    return std::all_of(eenheden, eenheden + lengte, [](UChar c) { return c < 0x300; });
}

// The thread's collator of each kind, made when first needed (a thread that sorts one list in
// part needs one or two).
UCollator *collator(bool negeerHoofdletters, bool normaliseer) {
    thread_local std::optional<ClsIcuCollator> collators[2][2];
    std::optional<ClsIcuCollator> &c = collators[negeerHoofdletters][normaliseer];
    if (!c)
        c.emplace(negeerHoofdletters, normaliseer);
    return c->collator();
}
}  // namespace

void nsCollatie::sleutelLinguistisch(QStringView tekst, bool negeerHoofdletters, QByteArray &uit) {
    // The comparison puts the empty text before every other one, also before a text of characters
    // that the collator ignores: the empty key is the only one without the leading byte.
    if (tekst.isEmpty())
        return;
    uit.append('\x01');
    const auto *eenheden = reinterpret_cast<const UChar *>(tekst.utf16());
    const auto lengte = static_cast<int32_t>(tekst.size());
    // The normalising collator is asked for first: without it every key falls back alike.
    UCollator *c = collator(negeerHoofdletters, true);
    if (c && zonderCombinerendeTekens(eenheden, lengte))
        if (UCollator *snel = collator(negeerHoofdletters, false))
            c = snel;
    if (!c) {
        sleutelUitCodeEenheden(tekst, negeerHoofdletters, uit);
        return;
    }
    const qsizetype begin = uit.size();
    // Most keys fit in a small guess; the exact size is asked for when one does not.
    int32_t ruimte = lengte * 4 + 16;
    for (;;) {
        uit.resize(begin + ruimte);
        const int32_t nodig = ucol_getSortKey(c, eenheden, lengte, reinterpret_cast<uint8_t *>(uit.data() + begin),
                                              ruimte);
        if (nodig <= ruimte) {
            // The key ends in a zero byte, which a shorter key's end already stands for.
            uit.resize(begin + qMax(0, nodig - 1));
            return;
        }
        ruimte = nodig;
    }
}

void nsCollatie::sleutel8Bit(QStringView tekst, bool negeerHoofdletters, QByteArray &uit) {
    // The 8-bit comparison is the byte order of the texts in Windows-1252, one byte per unit.
    const qsizetype begin = uit.size();
    uit.resize(begin + tekst.size());
    char *doel = uit.data() + begin;
    for (QChar c : tekst) {
        const auto b = static_cast<unsigned char>(nsAnsi::naarAnsiTeken(c.unicode()));
        *doel++ = char(negeerHoofdletters ? kleineLetter(b) : b);
    }
}

int nsCollatie::vergelijkSleutels(const char *a, qsizetype lengteA, const char *b, qsizetype lengteB) {
    const qsizetype n = qMin(lengteA, lengteB);
    const int c = n > 0 ? std::memcmp(a, b, size_t(n)) : 0;
    if (c != 0)
        return c < 0 ? -1 : 1;
    return lengteA == lengteB ? 0 : (lengteA < lengteB ? -1 : 1);
}
