// The check object of one run of plausibility checks: its similarity tuning, the persons already
// reported in a pedigree loop, and every check that turns one person (or a pair) into a findings text.
#pragma once

#include "genealogy/ClsGelijkenis.h"

#include "database/ClsDatabase.h"

#include <QString>
#include <map>
#include <unordered_set>
#include <vector>

// A findings text is empty when nothing was found; otherwise header lines (the one-line description
// of each person, CR LF) followed by the translated finding lines, each ending in CR LF (the pair
// finding alone has none). The checks work on the program's open tree and write only the log and,
// while marking is on, the deceased flag. Main thread only.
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
    // "Personen mogelijk gelijk." under both descriptions when the pair reaches the threshold.
    QString controleerDubbel(quint32 eersteId, quint32 tweedeId, double drempel);

    // Whether date a lies after date b; false whenever the order cannot be told.
    static bool ligtNa(ClsDatum a, ClsDatum b);

    // --- The per-person check with every rule group its switches enable.
    QString controleerPersoon(quint32 persoonId);
    // The deceased estimate of a person without complete life data: at most one finding.
    QString controleerLeeftijd(const ClsPersoon &persoon);
    // The finding line of one estimate rule; marks the person deceased while marking is on.
    QString meldOverleden(const ClsPersoon &persoon, const QString &label, const QString &waarde);

    // --- The pedigree-loop check; its members are appended to lusPersonen.
    QString controleerKwartierlus(quint32 persoonId);
    void nummerVoorouders(const ClsPersoon &persoon, qint32 nummer, std::map<quint32, qint32> &voorouders);
    void verzamelNakomelingen(const ClsPersoon &persoon, std::unordered_set<quint32> &nakomelingen);

private:
    QString tekstVan(const ClsBestandMetTekstrecords &tabel, quint32 id) const;
    ClsGelijkenis vergelijkTekstIds(const ClsBestandMetTekstrecords &tabel, quint32 a, quint32 b) const;
    void markeerOverleden(ClsDatabase &db, const ClsPersoon &persoon);
    ClsGelijkenis vergelijkVerwanten(ClsDatabase &db, quint32 a, quint32 b, qint32 rol) const;
};

// The open tree the checks work on: null while no tree is open.
ClsDatabase *controleStamboom();
