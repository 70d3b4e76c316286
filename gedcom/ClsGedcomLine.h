// One parsed GEDCOM line as the structure check stores it, and the line a handler is working on.
#pragma once

#include "dates/ClsDatum.h"

#include <QString>
#include <QStringView>

#include <algorithm>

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
// the list of those lines. The line's number in the file is kept by the reader beside the store
// (lines follow each other there, but for the empty and malformed ones it skipped), and so is a
// level too deep for the small field here.
struct ClsGedcomLine {
    static constexpr quint32 diepNiveau = 63; // this and deeper levels: the reader holds the level

    // The four small fields share one word (16 bytes a line in all): the handler and the tag
    // word's length fill a byte each, the tag code (-8 to 255) and the level share the rest.
    eGedcomHandler handler : 8 = eGedcomHandler::Geen;

private:
    quint32 m_tagwoordLengte : 8 = 0;

public:
    qint32 tagcode : 10 = 0; // 1-207 from the tag table, 0 unknown or missing, negative for record lines

private:
    quint32 m_niveau : 6 = 0;
    quint32 m_tagwoordBegin = 0;
    quint32 m_inhoudBegin = 0;
    quint32 m_inhoudLengte = 0;

public:
    ClsGedcomTekstdeel tagwoord() const { return {m_tagwoordBegin, m_tagwoordLengte}; }
    ClsGedcomTekstdeel waarde() const { return isPointer() ? ClsGedcomTekstdeel() : inhoud(); }
    ClsGedcomTekstdeel pointer() const { return isPointer() ? inhoud() : ClsGedcomTekstdeel(); }
    // The level, or diepNiveau for that level and every deeper one.
    quint32 kortNiveau() const { return m_niveau; }
    void zetNiveau(quint32 niveau) { m_niveau = std::min(niveau, diepNiveau); }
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
static_assert(sizeof(ClsGedcomLine) <= 16, "the line store of a large file must stay small");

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
// The text itself is the table's key.
struct ClsGedcomXreference {
    qint32 regelIndex = 0;
    quint32 nummer = 0;
    qint32 extra = 0;
};
