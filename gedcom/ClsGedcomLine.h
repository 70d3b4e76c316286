// One parsed GEDCOM line as the structure check stores it, and the line a handler is working on.
#pragma once

#include "dates/ClsDatum.h"

#include <QHashFunctions>
#include <QString>
#include <QStringView>

// The reader methods a line can carry, chosen by its tag when it is parsed (ClsGedcom's handler
// table maps each to its method and the kind of target it takes).
enum class eGedcomHandler : quint8 {
    Geen = 0,
    Indi,
    Fam,
    Subn,
    Repo,
    Head,
    Name,
    Fact,
    Birt,
    Bapm,
    Deat,
    Buri,
    Crem,
    Tbs,
    Vrm,
    Onb,
    Reso,
    Even,
    Occu,
    Reli,
    Resi,
    Prop,
    Educ,
    Titl,
    Immi,
    Emig,
    Natu,
    Ment,
    Marr,
    Marb,
    Div,
    Asso,
    Famc,
    Privacy,
    New,
    LivProGen,
    OrdiProGen,
    Aantal
};

// A piece of the import text by position, so that a stored line stays small: the text lives for
// the whole import. Length 0 means absent.
struct ClsGedcomTekstdeel {
    quint32 begin = 0;
    quint32 lengte = 0;
    QStringView in(const char16_t *tekst) const { return QStringView(tekst + begin, qsizetype(lengte)); }
    bool leeg() const { return lengte == 0; }
};

// A stored line, kept small: a large file has millions of them while its text is held too. The tag
// word (for a record line its cross-reference) and the pointer are upper case in the text itself;
// the value is kept as written ("@@" is folded when the line is fetched). A line holds a value or a
// pointer, never both, so they share one piece of the text; the dates of a DATE line are read from
// its value when the line is fetched, and the number of an INDI or FAM record line is kept beside
// the list of those lines.
struct ClsGedcomLine {
    quint32 niveau = 0;
    qint16 tagcode = 0; // 1-207 from the tag table, 0 unknown or missing, negative for record lines
    eGedcomHandler handler = eGedcomHandler::Geen;

private:
    quint8 m_tagwoordLengte = 0; // here, beside the other small fields, to keep the line at 24 bytes
    quint32 m_tagwoordBegin = 0;
    quint32 m_inhoudBegin = 0;
    quint32 m_inhoudLengte = 0;

public:
    quint32 regelnummer = 0; // the line's number in the file (CR, LF or CR LF end a line)

    ClsGedcomTekstdeel tagwoord() const { return {m_tagwoordBegin, m_tagwoordLengte}; }
    ClsGedcomTekstdeel waarde() const { return isPointer() ? ClsGedcomTekstdeel() : inhoud(); }
    ClsGedcomTekstdeel pointer() const { return isPointer() ? inhoud() : ClsGedcomTekstdeel(); }
    // A tag word is at most 254 characters long (the reader cuts it there).
    void zetTagwoord(quint32 begin, quint32 lengte) {
        m_tagwoordBegin = begin;
        m_tagwoordLengte = quint8(lengte);
    }
    void zetWaarde(quint32 begin, quint32 lengte) { zetInhoud(begin, lengte, false); }
    void zetPointer(quint32 begin, quint32 lengte) { zetInhoud(begin, lengte, true); }
    void wis() { *this = ClsGedcomLine(); }

private:
    // The text holds fewer than 2^31 characters (it is allocated with an int size in bytes), so
    // the top bit of the length is free for the kind.
    static constexpr quint32 pointerBit = 0x80000000u;
    bool isPointer() const { return (m_inhoudLengte & pointerBit) != 0; }
    ClsGedcomTekstdeel inhoud() const { return {m_inhoudBegin, m_inhoudLengte & ~pointerBit}; }
    void zetInhoud(quint32 begin, quint32 lengte, bool pointer) {
        m_inhoudBegin = begin;
        m_inhoudLengte = lengte | (pointer ? pointerBit : 0);
    }
};
static_assert(sizeof(ClsGedcomLine) <= 24, "the line store of a large file must stay small");

// The line handed out by the line fetch: its CONC and CONT lines joined into the value, doubled
// at-signs folded. The tag word and the pointer still point into the import text.
struct ClsGedcomHuidigeRegel {
    quint32 niveau = 0;
    qint32 tagcode = 0;
    QString waarde;
    QStringView pointer; // empty when the line has none
    QStringView tagwoord;
    quint32 regelnummer = 0;
    quint32 nummer = 0;
    ClsDatum datum1;
    ClsDatum datum2;
    eGedcomHandler handler = eGedcomHandler::Geen;
};

// One cross-reference of the file: the record's first line and the number the record gets (INDI
// the person number, FAM the relation id; others 0 until a handler reads the record).
// The text itself is the map's key.
struct ClsGedcomXreference {
    qint32 regelIndex = 0;
    quint32 nummer = 0;
    qint32 extra = 0;
};

// The cross-references are looked up by the pointer as it stands in the text: no string is made
// for a look-up, and a hash finds it in one step however large the file.
struct ClsGedcomXreferenceHash {
    using is_transparent = void;
    size_t operator()(QStringView tekst) const noexcept { return qHash(tekst); }
};
struct ClsGedcomXreferenceGelijk {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
};
