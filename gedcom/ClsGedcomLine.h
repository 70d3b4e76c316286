// One parsed GEDCOM line as the structure check stores it, and the line a handler is working on.
#pragma once

#include "dates/ClsDatum.h"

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

// A stored line. The tag word (for a record line its cross-reference) and the pointer are upper
// case in the text itself; the value is kept as written ("@@" is folded when the line is fetched).
struct ClsGedcomLine {
    quint32 niveau = 0;
    qint32 tagcode = 0; // 1-207 from the tag table, 0 unknown or missing, negative for record lines
    ClsGedcomTekstdeel waarde;
    ClsGedcomTekstdeel pointer;
    ClsGedcomTekstdeel tagwoord;
    quint32 regelnummer = 0; // the line's number in the file (CR, LF or CR LF end a line)
    quint32 nummer = 0;      // of an INDI or FAM record line: the number it drew
    ClsDatum datum1;
    ClsDatum datum2;
    eGedcomHandler handler = eGedcomHandler::Geen;

    void wis() { *this = ClsGedcomLine(); }
};
static_assert(sizeof(ClsGedcomLine) <= 52, "the line store of a large file must stay small");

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
struct ClsGedcomXreference {
    QString tekst;
    qint32 regelIndex = 0;
    quint32 nummer = 0;
    qint32 extra = 0;
};
