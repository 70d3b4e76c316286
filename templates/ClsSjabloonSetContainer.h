// The named sets of one scope of a template run, each with where it was defined.
#pragma once

#include "templates/ClsSjabloonSetBasis.h"

#include <QString>
#include <map>

struct ClsSjabloonSetIdentifier {
    QString naam;
    ClsSjabloonSetBasis *set = nullptr; // owned by the container
    qint32 soort = 0;
    QString bestand;
    qint32 regel = -1;
    qint32 extra = 0;
};

// Where a set was defined: a file and a line.
struct ClsSjabloonSetPositie {
    QString bestand;
    qint32 regel = -1;
};

class ClsSjabloonSetContainer {
public:
    static constexpr qint32 kGemaakt = 2, kBestaatAl = -1, kVerwijderd = 4, kOnbekend = 3, kGevonden = 1;

    ClsSjabloonSetContainer() = default;
    ClsSjabloonSetContainer(const ClsSjabloonSetContainer &) = delete;
    ClsSjabloonSetContainer &operator=(const ClsSjabloonSetContainer &) = delete;
    ~ClsSjabloonSetContainer() { verwijderAlleSets(); }

    // 2 when made; -1 when the name exists, with that definition's place in `positie`.
    qint32 maakPersonenset(const QString &naam, ClsSjabloonSetPositie &positie, bool uniek, qint32 soort);
    qint32 maakDialoogset(const QString &naam, ClsSjabloonSetPositie &positie, qint32 dialoogsoort,
                          const QString &tekst1, const QString &tekst2, qint32 waarde);
    qint32 maakTabbladset(const QString &naam, ClsSjabloonSetPositie &positie, const QString &tekst, qint32 waarde);
    qint32 maakEventset(const QString &naam, ClsSjabloonSetPositie &positie, bool uniek);

    qint32 verwijderSet(const QString &naam);
    qint32 verwijderAlleSets();
    // Empties the container; the large sets go to nsSetOpruimen to be freed (a cancelled run).
    void geefAlleSetsAf();

    bool bestaat(const QString &naam) const { return m_sets.count(naam) != 0; }
    qint32 zoek(const QString &naam, ClsSjabloonSetIdentifier &entry) const;
    qint32 voegToe(const ClsSjabloonSetIdentifier &entry, ClsSjabloonSetPositie &positie);
    void verwijder(const QString &naam) { m_sets.erase(naam); }

    // The sets by name, for keywords that touch every set.
    const std::map<QString, ClsSjabloonSetIdentifier> &sets() const { return m_sets; }

private:
    qint32 maak(const QString &naam, ClsSjabloonSetPositie &positie, ClsSjabloonSetBasis *set, qint32 soort);

    std::map<QString, ClsSjabloonSetIdentifier> m_sets; // ordinal order: names are case-sensitive
};
