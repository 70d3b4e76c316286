// The fact record: one dated item about a person (address, occupation, religion, title ...).
#pragma once

#include "storage/ClsRuwRecord.h"

#include <QString>
#include <array>
#include <span>

// An entry of a list of linked persons, which the database layer defines.
struct ClsPersoonKoppeling;

// The kinds of a fact. Kind 3 is a category the user names (its name is the text of `waarde` in
// "Categorie"); the others have a fixed name. A stored kind is a plain signed word: other values
// may stand in a file and have no name.
namespace nsFeitsoort {
constexpr qint32 Geen = -1; // a freshly made record
constexpr qint32 Adres = 0;
constexpr qint32 Beroep = 1;
constexpr qint32 Religie = 2;
constexpr qint32 Categorie = 3;
constexpr qint32 Functie = 4;
constexpr qint32 Heerlijkheid = 5;
constexpr qint32 Onderscheiding = 6;
constexpr qint32 Opleiding = 7;
constexpr qint32 Predikaat = 8;
constexpr qint32 Titel = 9;
constexpr qint32 Vermelding = 10;
} // namespace nsFeitsoort

// 64 bytes, little endian: id (unsigned, 0-3), kind (signed, 4-7), start date (date word, 8-11),
// postal code (16 bytes of Windows-1252, NUL-terminated, at most 15 characters; bytes after the NUL
// not significant, 12-27), slot number in the fact file (28-31), end date (32-35), and text ids: source
// in "Bron" (36-39), the kind's own text (40-43: street, category or the kind's table), place
// (44-47), country (48-51), occupation (52-55), religion (56-59) and note in "Notitie" (60-63).
struct ClsFeitRecord {
    static constexpr quint32 opgeslagenGrootte = 64;
    static constexpr qsizetype postcodeGrootte = 16;

    quint32 id = 0;
    qint32 soort = nsFeitsoort::Geen;
    quint32 begindatum = 0;
    std::array<char, postcodeGrootte> postcode{};
    quint32 recordnummer = 0;
    quint32 einddatum = 0;
    quint32 bron = 0;
    quint32 waarde = 0;
    quint32 plaats = 0;
    quint32 land = 0;
    quint32 beroep = 0;
    quint32 religie = 0;
    quint32 notitie = 0;

    void schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const;
    void leesVan(std::span<const quint8, opgeslagenGrootte> bron);
    quint32 recordId() const { return id; }

    // The postal code up to its NUL; stored in Windows-1252, "?" for what it cannot hold, cut to 15.
    QString postcodeAlsTekst() const;
    void zetPostcode(const QString &tekst);

    // True for the kinds 0, 1, 2, 5 and 7 (address, occupation, religion, lordship, education): the
    // kinds whose change asks for a new online match.
    bool isRelevantVoorMatching() const;
    // Equal content: every field but id and slot number, the postal codes as texts.
    bool isGelijk(const ClsFeitRecord &ander) const;
    // Takes the content of the other fact (all 16 postal-code bytes); id and slot number stay.
    void kopieerGegevens(const ClsFeitRecord &ander);
    // Every field, id and slot number included, the postal codes as texts.
    bool operator==(const ClsFeitRecord &ander) const;

    // The year of one date word: the qualifier symbol, "-" before Christ, the year.
    static QString jaarAlsTekst(quint32 datum);
    // "1900", "1850 - 1900", "vanaf 1850", "tot 1900" (the words translated), or empty.
    QString periodeAlsTekst() const;

    // The texts that read the open tree's text tables (empty without an open tree). They are built
    // with the tree in the database library, which holds the tables.
    // The kind's name, translated; for a category the stored category text.
    QString soortAlsTekst() const;
    // The content by kind as HTML; an address joins street, postal code, place and country by ", ".
    QString omschrijving() const;
    // The source and the note as HTML, with web addresses made clickable.
    QString bronAlsTekst() const;
    QString notitieAlsTekst() const;
    // Whether one of the linked persons holds an equal fact under another id (read from the open
    // tree; false without one). The fact itself, shared by a person, does not count.
    bool komtVoorIn(std::span<const ClsPersoonKoppeling> personen) const;
};
static_assert(ClsFeitRecord::opgeslagenGrootte == 64 && sizeof(ClsFeitRecord) == 64);
