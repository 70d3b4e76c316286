// The token dictionary of the template language: every keyword with its id, result type, flags
// and output format, the template's own functions, and the lexer's reading state.
#pragma once

#include "templates/tokens/ClsSjabloonIdentifierLijst.h"

#include <QString>
#include <QStringView>
#include <deque>
#include <memory>

// The lexer's memory of the reads of one template text (kept by nsSjabloonLexer).
struct ClsSjabloonLexcache;

// A place in a template's text: the position in UTF-16 units and the line number.
struct Terugkeerpunt {
    qint32 positie = 0;
    qint32 regel = 0;
};

class ClsSjabloonTokens : public ClsSjabloonIdentifierLijst {
public:
    // Result types (resultaattype) that other code tests by number.
    static constexpr qint32 kTypeOngedefinieerd = 0;
    static constexpr qint32 kTypeStartBlok = 7;
    static constexpr qint32 kTypeStartBlokMetSelectie = 8;
    static constexpr qint32 kTypeEindeBlok = 9;
    static constexpr qint32 kTypeGeenReturnwaarde = 10;
    // Flag bits (vlaggen). 0x2 and 0x20 are carried in the table but read nowhere.
    static constexpr qint32 kVlagGeenTest = 0x1; // no "?" may follow directly
    static constexpr qint32 kVlagGeenParameterlijst = 0x4;
    static constexpr qint32 kVlagParametersNodig = 0x8; // an empty list is an error
    static constexpr qint32 kVlagSluitBlok = 0x10;
    // Output formats (uitvoerformaat).
    static constexpr qint32 kFormaatGetal = 0;
    static constexpr qint32 kFormaatDatum = 1;
    static constexpr qint32 kFormaatTijdUurMinuut = 2;
    static constexpr qint32 kFormaatTekst = 3;
    static constexpr qint32 kFormaatTijdSeconden = 4;
    static constexpr qint32 kFormaatTijdHonderdsten = 5;
    static constexpr qint32 kFormaatZelftest = 6;
    // The id of every user function; keyword ids lie from 1 to 635 and never change.
    static constexpr qint32 kFunctieId = 636;

    // A complete dictionary: the empty name (id 0) at index 0 and the 624 keywords.
    ClsSjabloonTokens();

    // The keyword id of naam in the program-wide dictionary (a null text is the empty name);
    // when absent, the id of naam without its last character; else 0. Exact in case.
    static qint32 zoekTokenId(QStringView naam);

    // Registers a user function at plaats unless an entry of exactly this name exists (then
    // nothing changes). The caller fills the new entry's parameters through geef(zoek(naam)).
    void voegFunctieToe(const QString &naam, const Terugkeerpunt &plaats);

    // The lexer's state: the index of the token read last, and of a pushed-back token (-1: none).
    qint32 laatsteIndex = 0;
    qint32 terugIndex = -1;
    // While set, the lexer replays the reads of the one text it was made for (see nsSjabloonLexer).
    std::shared_ptr<ClsSjabloonLexcache> lexcache;
    // Return points of running user-function calls, innermost at the back.
    std::deque<Terugkeerpunt> terugkeerpunten;
};

// The program-wide dictionary, built on first use (the program start asks for it early) and
// read-only afterwards.
const ClsSjabloonTokens &sjabloonTokens();
