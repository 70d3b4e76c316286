// The list behind every template dictionary: entries kept sorted by name.
#pragma once

#include "templates/tokens/ClsSjabloonIdentifier.h"

#include <QStringView>
#include <vector>

// The entries in ascending ordinal order of their names (UTF-16 code units, no locale), with a
// fallback entry "error" (id -1) for an index out of range. Entries are never removed.
class ClsSjabloonIdentifierLijst {
public:
    ClsSjabloonIdentifierLijst();

    // The index of the entry named exactly naam (a null text is the empty name), or -1.
    qint32 zoek(QStringView naam) const;
    // Inserts a copy at its sorted place, in front of an entry with the same name; always true.
    bool voegToe(const ClsSjabloonIdentifier &identifier);
    // The entry at index, or the fallback entry. Valid until the next insertion; callers may
    // change the entry in place.
    // Inline: the interpreter asks for the entry of every token it reads.
    ClsSjabloonIdentifier &geef(qint32 index) {
        return index >= 0 && index < aantal() ? identifiers[size_t(index)] : foutIdentifier;
    }
    const ClsSjabloonIdentifier &geef(qint32 index) const {
        return index >= 0 && index < aantal() ? identifiers[size_t(index)] : foutIdentifier;
    }
    qint32 aantal() const { return static_cast<qint32>(identifiers.size()); }

protected:
    // The first index whose name is not less than naam.
    qint32 ondergrens(QStringView naam) const;

    std::vector<ClsSjabloonIdentifier> identifiers;
    ClsSjabloonIdentifier foutIdentifier;

private:
    // The lexer looks up every word of a template's text: an open-addressing table from name to the
    // index of its first entry (-1: empty slot) answers that without a binary search.
    qint32 plekInTabel(QStringView naam) const;
    void bouwTabel();
    std::vector<qint32> tabel;
};
