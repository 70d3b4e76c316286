// The ancestors of a person in the ancestor numbering (1 the person, 2n the father, 2n + 1 the
// mother), up to a generation limit, optionally only those also in a second list.
#pragma once

#include <QtGlobal>
#include <map>

class ClsOudersGeheugen;

class ClsVoorouderslijst {
public:
    // More numbers than this are not kept: with pedigree collapse the all-numbers mode grows like
    // 2^generations. A list that reached it is marked `afgekapt` and its walk stopped there.
    static constexpr size_t maxNummers = 100'000;
    // More steps of the walk than this end it the same way: a walk with a filter list records only
    // the filter's persons, so without this bound the paths through a collapsed pedigree above them
    // would be walked one by one, 2^generations of them.
    static constexpr quint64 maxStappen = quint64(maxNummers) * 64;

    // Builds the list at once over the open tree's biological parent links. Record number 0, or no
    // open tree, gives an empty list. `maxGeneraties` keeps generations up to maxGeneraties - 1 (0
    // no limit); `alleNummers` walks every line and keeps every number of a person, otherwise each
    // person is walked once under the smallest number met first. With a filter list only persons in
    // it are recorded; the filter must outlive this construction. A computation that walks more
    // than once may share its parent links through `geheugen`.
    explicit ClsVoorouderslijst(quint32 persoon = 0, quint32 maxGeneraties = 0, bool alleNummers = false,
                                const ClsVoorouderslijst *filterlijst = nullptr, ClsOudersGeheugen *geheugen = nullptr);
    ClsVoorouderslijst(const ClsVoorouderslijst &) = default;
    // Takes over the source's maps (left empty) and settings; a self-assignment changes nothing.
    ClsVoorouderslijst &operator=(ClsVoorouderslijst &&bron) noexcept;

    quint32 persoon = 0;
    quint32 maxGeneraties = 0;
    quint8 alleNummers = 0;
    const ClsVoorouderslijst *filterlijst = nullptr;
    std::map<quint64, quint32> zekerheidPerNummer; // the least certain link up to that ancestor
    std::map<quint64, quint32> persoonPerNummer;
    std::map<quint32, quint64> nummerPerPersoon; // pruned: the smallest number; all numbers: the last
    bool afgekapt = false;

    // The depth-first walk from one person under number n (path certainty p, link certainty k).
    void volgVoorouders(quint32 persoon, quint64 n, quint32 p, quint32 k);

private:
    struct Wandeling;
    // Whether the filter's persons include the person or one of its ancestors: other branches
    // cannot add a number and are not walked.
    bool leidtTotFilter(quint32 persoon);

    ClsOudersGeheugen *m_geheugen = nullptr; // during the construction only
    Wandeling *m_wandeling = nullptr;         // during the construction only
};
