// The check object of one run of plausibility checks: its similarity tuning, the persons already
// reported in a pedigree loop, and every check that turns one person (or a pair) into a findings text.
#pragma once

#include "genealogy/ClsGelijkenis.h"
#include "genealogy/ClsGelijkenisSleutel.h"

#include "database/ClsDatabase.h"

#include <QString>
#include <functional>
#include <map>
#include <span>
#include <unordered_set>
#include <vector>

// A findings text is empty when nothing was found; otherwise header lines (the one-line description
// of each person, CR LF) followed by the translated finding lines, each ending in CR LF (the pair
// finding alone has none). The checks work on the program's open tree and write only the log and,
// while marking is on, the deceased flag. Main thread only, but for the members that say otherwise.
class ClsControlePersonen {
public:
    // Takes the similarity setting once; a change during the run has no effect on it.
    ClsControlePersonen();

    std::vector<quint32> lusPersonen; // persons named by a pedigree-loop finding of this run
    qint32 jarenmarge = 0;            // year tolerance of the similarity
    double gewichtEenzijdig = 0.0;    // score of a characteristic known for one of two persons only

    // --- Similarity and the pair check.
    ClsGelijkenis vergelijkTekst(const QString &a, const QString &b) const;
    ClsGelijkenis gelijkenis(const ClsPersoon &a, const ClsPersoon &b) const;
    // The same over the persons' keys, with no text read; on any thread, as are the pair members
    // below that take keys and a reader of them.
    ClsGelijkenis gelijkenis(const ClsGelijkenisSleutel &a, const ClsGelijkenisSleutel &b) const;
    // "Personen mogelijk gelijk." under both descriptions when the pair reaches the threshold.
    QString controleerDubbel(quint32 eersteId, quint32 tweedeId, double drempel);

    // The keys of the persons that the link lists give a person for the role (partners 1, parents
    // 2, children 3), as the pair check compares them; the reader keeps them until it is done.
    using VerwantenLezer = std::function<std::span<const ClsGelijkenisSleutel>(quint32 wie, qint32 rol)>;
    // Whether two persons (neither excluded, not one person) are alike enough: their own similarity,
    // then each relative group while the threshold can still be reached. `a` and `b` go to the
    // reader as they are: the persons' ids, or whatever else the reader knows them by.
    bool haaltDrempel(quint32 a, const ClsGelijkenisSleutel &sa, quint32 b, const ClsGelijkenisSleutel &sb,
                      double drempel, const VerwantenLezer &verwanten) const;
    // A quick look before the weighing: false when the characteristics both persons know and that
    // score nothing (another text or sex, years further apart than the margin) alone keep the pair
    // below the threshold, whatever its relatives; then it is no finding and needs no relatives.
    bool kanDrempelHalen(const ClsGelijkenisSleutel &a, const ClsGelijkenisSleutel &b, double drempel) const;
    // The pair check's final test of a similarity, and whether a pair of this similarity of their
    // own would have any relative group read (when none is, the final test of it is the outcome).
    static bool isGelijkGenoeg(const ClsGelijkenis &g, double drempel);
    static bool leestVerwanten(const ClsGelijkenis &g, double drempel);
    // The finding of a pair found alike: both descriptions and the translated finding.
    static QString dubbelMelding(ClsDatabase &db, const ClsPersoon &a, const ClsPersoon &b);

    // Whether date a lies after date b; false whenever the order cannot be told.
    static bool ligtNa(ClsDatum a, ClsDatum b);

    // --- The per-person check with every rule group its switches enable.
    QString controleerPersoon(quint32 persoonId);
    // The same without the log: the line it would log for a person not found, and the findings.
    // While marking is off it writes nothing, so several threads may check persons at once.
    struct PersoonUitkomst {
        QString logregel;
        QString tekst;
    };
    PersoonUitkomst beoordeelPersoon(quint32 persoonId);
    // The deceased estimate of a person without complete life data: at most one finding.
    QString controleerLeeftijd(const ClsPersoon &persoon);
    // The finding line of one estimate rule; marks the person deceased while marking is on.
    QString meldOverleden(const ClsPersoon &persoon, const QString &label, const QString &waarde);

    // --- The pedigree-loop check; its members are appended to lusPersonen.
    QString controleerKwartierlus(quint32 persoonId);
    void nummerVoorouders(const ClsPersoon &persoon, qint32 nummer, std::map<quint32, qint32> &voorouders);
    void verzamelNakomelingen(const ClsPersoon &persoon, std::unordered_set<quint32> &nakomelingen);

private:
    // Two text numbers of ClsTekstklassen compared as their texts: 0 is the empty text.
    ClsGelijkenis vergelijkKlassen(quint32 a, quint32 b) const;
    void markeerOverleden(ClsDatabase &db, const ClsPersoon &persoon);
};

// The open tree the checks work on: null while no tree is open.
ClsDatabase *controleStamboom();
