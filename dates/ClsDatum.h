// The genealogical date packed in one 32-bit word, as every record file stores it.
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// How a date is qualified; the values are the two bits 26-27 of the word.
enum class eDatumKwalificatie : quint8 {
    Exact = 0,
    Voor = 1,      // before the date
    Omstreeks = 2, // about the date
    Na = 3,        // after the date
};

// Rank of a qualifier in the order of dates: before < exact = about < after.
constexpr int rangVanKwalificatie(eDatumKwalificatie k) {
    return k == eDatumKwalificatie::Voor ? 0 : k == eDatumKwalificatie::Na ? 2 : 1;
}

// The text styles of ClsDatum::alsTekst. Any other value formats as Numeriek without separator.
enum class eDatumStijl : int {
    Numeriek = 0,  // 03-05-1900, with the user's date separator
    Woorden = 1,   // op 3 mei 1900
    JaarEerst = 2, // 19000503
};

// The word, least significant bit first (4 bytes little endian in a file):
//   bit 0 voorChristus, bits 1-15 jaar, bits 16-19 maand, bits 20-25 dag,
//   bits 26-27 kwalificatie, bits 28-31 always 0.
// Word 0 is the empty date. A value class: exactly the word, copied by value.
class ClsDatum {
public:
    static constexpr quint16 OnbekendJaar = 16381; // the user wrote "?"
    static constexpr quint16 GeenJaar = 16382;     // no year given
    static constexpr quint8 OnbekendeMaand = 13;   // "?" or an unrecognised month word
    static constexpr quint8 GeenMaand = 14;
    static constexpr quint8 OnbekendeDag = 32;
    static constexpr quint8 GeenDag = 33;

    constexpr ClsDatum() = default;

    // The date whose word is waarde, unchanged (also words no constructor would make).
    static constexpr ClsDatum vanWaarde(quint32 waarde) { return ClsDatum(waarde); }
    // Each value cut to its field width; exact, after Christ. No check that the day exists.
    static constexpr ClsDatum vanDagMaandJaar(int dag, int maand, int jaar) {
        ClsDatum d;
        d.zetDag(dag);
        d.zetMaand(maand);
        d.zetJaar(jaar);
        return d;
    }
    // Today from the local clock: complete, exact, after Christ.
    static ClsDatum vandaag();
    // The date a typed or imported text means; never fails (unreadable parts become unknown or
    // not given, a text without a usable year the empty date). jaarEersteToegestaan also tries
    // year-month(-day) order when day-month-year does not read well.
    static ClsDatum leesTekst(QStringView tekst, bool jaarEersteToegestaan);
    // The calendar whose months a day that is read must exist in: the program's own (Julian up to
    // 4 October 1582, Gregorian from 15 October 1582), or the Julian or the Gregorian one
    // throughout, for a text that says it counts so.
    enum class eKalender : quint8 { Eigen, Juliaans, Gregoriaans };
    // The same reading with the months of that calendar; `dagBestaatNiet` (when given) tells
    // whether the day of the text was dropped because its month has no such day.
    static ClsDatum leesTekst(QStringView tekst, bool jaarEersteToegestaan, eKalender kalender, bool *dagBestaatNiet);
    // One part of a date text as a year: "?" 16381, a number 0-16381 itself, anything else 16382.
    static int jaarUitTekst(QStringView deel);
    // One part of a date text as a day: "?" 32, a number 0-32 itself, anything else 33.
    static int dagUitTekst(QStringView deel);

    constexpr quint32 waarde() const { return m_waarde; }
    constexpr bool isLeeg() const { return m_waarde == 0; }

    constexpr bool voorChristus() const { return m_waarde & 1u; }
    constexpr int jaar() const { return (m_waarde >> 1) & 0x7FFFu; }
    constexpr int maand() const { return (m_waarde >> 16) & 0xFu; }
    constexpr int dag() const { return (m_waarde >> 20) & 0x3Fu; }
    constexpr eDatumKwalificatie kwalificatie() const {
        return static_cast<eDatumKwalificatie>((m_waarde >> 26) & 3u);
    }
    // Each write changes only the bits of its own field; a wider value loses its high bits.
    constexpr void zetVoorChristus(bool bc) { zetVeld(0, 1, bc ? 1u : 0u); }
    constexpr void zetJaar(int jaar) { zetVeld(1, 0x7FFFu, static_cast<quint32>(jaar)); }
    constexpr void zetMaand(int maand) { zetVeld(16, 0xFu, static_cast<quint32>(maand)); }
    constexpr void zetDag(int dag) { zetVeld(20, 0x3Fu, static_cast<quint32>(dag)); }
    constexpr void zetKwalificatie(eDatumKwalificatie k) { zetVeld(26, 3u, static_cast<quint32>(k)); }

    // Day 1-31, month 1-12 and year 1-16380: only such a date has a weekday and a week number.
    constexpr bool isVolledig() const {
        return dag() >= 1 && dag() <= 31 && maand() >= 1 && maand() <= 12 && jaar() >= 1 && jaar() <= 16380;
    }

    // The one date order of the program: the empty date first, then dates without a usable
    // year (equal among themselves), then before Christ, then after Christ; -1, 0 or 1.
    qint16 vergelijk(const ClsDatum &ander) const;

    // Weekday 1 (Sunday) to 7 (Saturday) by Zeller's congruence; -1 for a day outside 1-31, a
    // month outside 1-12 or a negative year.
    static int weekdagVan(int jaar, int maand, int dag, bool juliaans);
    // Weekday of this date on the real calendar; 0 when not complete, -1 before Christ.
    int dagVanDeWeek() const;
    // Week number 1-53 (ISO 8601 on the real calendar); 0 when not complete, -1 before Christ.
    int weeknummer() const;
    // The week number of a day given by its signed year; -1 for a year 0 or below.
    static int weeknummerVan(int jaar, int maand, int dag);

    // Moves the date by aantal days in place and returns the new word. The result is built from
    // year, month and day alone: exact, a negative year stored with voorChristus set.
    quint32 telDagenOp(qint32 aantal);
    quint32 telDagenVooruit(quint32 aantal);
    quint32 telDagenTerug(quint32 aantal);

    // Replaces this date by the interval between it and ander (nsDatum::verschil).
    void verschilMet(const ClsDatum &ander);
    // Before X becomes the last day, month or year before X, after X the first one after it,
    // both exact; other dates and dates without a usable year stay as they are.
    void maakVoorNaExact();
    // The signed year (44 BC is -44); 0 for a date "after" and for the unknown year.
    int jaarAlsGetal() const;

    // The date as text. A non-empty date whose year field is 0 is first turned into 1 BC in
    // this very object. vertalen passes the words, month names included, through the
    // translation table.
    QString alsTekst(eDatumStijl stijl, bool metDagnaam, bool vertalen);
    // The same text for a date that must stay as it is.
    QString alsTekst(eDatumStijl stijl, bool metDagnaam, bool vertalen) const {
        ClsDatum kopie = *this;
        return kopie.alsTekst(stijl, metDagnaam, vertalen);
    }
    // Numeric, without weekday, translated, HTML-encoded.
    QString alsHtml() const;
    // "<", "±", ">" or, for an exact date, the empty text.
    QString kwalificatieSymbool() const;

    friend constexpr bool operator==(const ClsDatum &a, const ClsDatum &b) {
        return a.m_waarde == b.m_waarde;
    }

private:
    constexpr explicit ClsDatum(quint32 waarde) : m_waarde(waarde) {}
    constexpr int getekendJaar() const { return voorChristus() ? -jaar() : jaar(); }
    // One calendar step of maakVoorNaExact; before Christ the previous year is the larger number.
    void naarVorigJaar();
    void naarVolgendJaar();
    void naarVorigeMaand();
    void naarVolgendeMaand();
    constexpr void zetVeld(int positie, quint32 masker, quint32 waarde) {
        m_waarde = (m_waarde & ~(masker << positie)) | ((waarde & masker) << positie);
    }

    quint32 m_waarde = 0;
};

static_assert(sizeof(ClsDatum) == 4, "a date is stored as one 32-bit word");
