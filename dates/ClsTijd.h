// A time of day to the hundredth of a second, packed in one 32-bit word.
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// The word, least significant bit first (4 bytes little endian in a file): bits 0-9 hundredths,
// 10-15 seconds, 16-21 minutes, 22-26 hours, 27-31 0 in every time made here (a field write
// leaves them as they are). Word 0 is no time; midnight read from a text is 1.
class ClsTijd {
public:
    constexpr ClsTijd() = default;

    static constexpr ClsTijd vanWaarde(quint32 waarde) { return ClsTijd(waarde); }
    // The local clock now, the milliseconds rounded down to hundredths.
    static ClsTijd nu();
    void zetNu() { *this = nu(); }

    // Sets this time from a typed text ("12:30", "12.30", "9", "12:30:15:50"); a text that
    // cannot be read gives the word 0, and exactly midnight gives 1.
    void leesTekst(QStringView tekst);
    // Style 0 hours, 1 hh:mm, 2 hh:mm:ss, 3 hh:mm:ss:hh, 4 hhmm; the empty text for no time or
    // any other style.
    QString alsTekst(int stijl) const;
    // -1, 0 or 1 by hours, minutes, seconds, then hundredths.
    qint16 vergelijk(const ClsTijd &ander) const;
    // The time from this time until now, modulo 24 hours.
    ClsTijd verstrekenTijd() const { return verstrekenTijdTot(nu()); }
    // The same up to a given moment instead of the clock.
    ClsTijd verstrekenTijdTot(ClsTijd nu) const;

    constexpr quint32 waarde() const { return m_waarde; }
    constexpr int honderdsten() const { return m_waarde & 0x3FFu; }
    constexpr int seconden() const { return (m_waarde >> 10) & 0x3Fu; }
    constexpr int minuten() const { return (m_waarde >> 16) & 0x3Fu; }
    constexpr int uren() const { return (m_waarde >> 22) & 0x1Fu; }
    constexpr void zetHonderdsten(int h) { zetVeld(0, 0x3FFu, h); }
    constexpr void zetSeconden(int s) { zetVeld(10, 0x3Fu, s); }
    constexpr void zetMinuten(int m) { zetVeld(16, 0x3Fu, m); }
    constexpr void zetUren(int u) { zetVeld(22, 0x1Fu, u); }

    friend constexpr bool operator==(const ClsTijd &a, const ClsTijd &b) { return a.m_waarde == b.m_waarde; }

private:
    constexpr explicit ClsTijd(quint32 waarde) : m_waarde(waarde) {}
    constexpr void zetVeld(int positie, quint32 masker, int waarde) {
        m_waarde = (m_waarde & ~(masker << positie)) | ((static_cast<quint32>(waarde) & masker) << positie);
    }

    quint32 m_waarde = 0;
};

static_assert(sizeof(ClsTijd) == 4, "a time is stored as one 32-bit word");
