// One parameter value of the template language: a keyword reference, a string or a number.
#pragma once

#include <QString>

#include <memory>

class ClsSjabloonParameter {
public:
    // Kinds of a value (parameterSoort).
    static constexpr qint32 kSoortToken = 0;
    static constexpr qint32 kSoortTekst = 1;
    static constexpr qint32 kSoortGetal = 2;
    static constexpr qint32 kSoortLeeg = 7;

    // The name under which a function body finds the value; empty unless set by a call.
    QString parameterNaam;
    // A keyword reference's index in the interpreter's dictionary; 1 for a sub-expression's text.
    qint32 tokenIndex = 0;
    qint32 getal = 0;
    // A string's text, a keyword reference's name as written, or a sub-expression's text.
    QString tekstWaarde;
    qint32 parameterSoort = kSoortLeeg;
    // A keyword reference's token id; -1 otherwise.
    qint32 tokenId = -1;
    // For a sub-expression's text: its room in the run's budget, which counts for as long as a
    // copy of this parameter holds the text.
    std::shared_ptr<const void> tekstruimte;

    // The building steps: each sets its field and the kind. A keyword reference is built as
    // string (its name), then with its token id, then with its token index.
    ClsSjabloonParameter &alsTekst(const QString &tekst);
    ClsSjabloonParameter &alsGetal(qint32 waarde);
    ClsSjabloonParameter &metTokenIndex(qint32 index);
    ClsSjabloonParameter &metTokenId(qint32 id);
};
