// Sort keys of the two text orders, for sorting and searching many texts at byte speed.
#include "platform/nsCollatie.h"

#include "platform/nsAnsi.h"

#include <cstring>
#include <unicode/ucol.h>

namespace {
// The thread's collator of one case rule, set up as QCollator sets up the comparison's collator
// (numeric digit runs, punctuation not ignored, case ignored through the secondary strength), so
// that its keys order texts exactly as that comparison does.
class ClsIcuCollator {
public:
    explicit ClsIcuCollator(bool negeerHoofdletters) {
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
        zet(UCOL_NORMALIZATION_MODE, UCOL_ON);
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
}  // namespace

void nsCollatie::sleutelLinguistisch(QStringView tekst, bool negeerHoofdletters, QByteArray &uit) {
    // The comparison puts the empty text before every other one, also before a text of characters
    // that the collator ignores: the empty key is the only one without the leading byte.
    if (tekst.isEmpty())
        return;
    uit.append('\x01');
    thread_local ClsIcuCollator metHoofdletters(false);
    thread_local ClsIcuCollator zonderHoofdletters(true);
    UCollator *c = (negeerHoofdletters ? zonderHoofdletters : metHoofdletters).collator();
    if (!c) {
        sleutelUitCodeEenheden(tekst, negeerHoofdletters, uit);
        return;
    }
    const auto *eenheden = reinterpret_cast<const UChar *>(tekst.utf16());
    const auto lengte = static_cast<int32_t>(tekst.size());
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
