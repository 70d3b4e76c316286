// A person grid held in memory that records what the model does with it, for tests and benchmarks.
#pragma once

#include "genealogy/IPersoonGrid.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

// Keeps what the model writes in hash tables keyed by column and row, so a test can read back
// cells, numbers, merges and scroll bars. Counters beside them record how the calls came in, and
// the switch set by zetSelectieMeldingen decides which of them count.
class ClsOpnameGrid : public IPersoonGrid {
public:
    using Plek = QPair<int, int>; // column, row

    // Erasing returns the next entry, so each loop steps on only when it keeps one. Shrinking to 3
    // rows keeps rows 0 to 2.
    void zetAantalRijen(int r) override {
        rijen = r;
        for (auto it = cellen.begin(); it != cellen.end();)
            it = it.key().second >= r ? cellen.erase(it) : ++it;
        for (auto it = getallen.begin(); it != getallen.end();)
            it = it.key().second >= r ? getallen.erase(it) : ++it;
        for (auto it = schuifbalken.begin(); it != schuifbalken.end();)
            it = it->second >= r ? schuifbalken.erase(it) : ++it;
    }
    // Does not raise rijen, so text written at or past that row stays out of kolom().
    void zetCel(int kolom, int rij, const QString &tekst) override {
        cellen[{kolom, rij}] = tekst;
        if (!meldingen)
            ++stilGeschreven;
    }
    void zetCelGetal(int kolom, int rij, int waarde) override { getallen[{kolom, rij}] = waarde; }
    int kolombreedte(int kolom) const override { return breedtes.value(kolom, 64); }
    void zetHuidigeRij(int rij) override {
        huidigeRij = rij;
        huidigeRijen.append(rij);
        if (meldingen)
            ++gemeldeSelecties; // a selection event would have reached the window
    }
    // Filed under the given cell only: after a merge at column 1, row 4, splitting column 2, row 4
    // leaves it in place.
    void voegCellenSamen(int kolom, int rij, int kolommen, int r) override {
        samengevoegd[{kolom, rij}] = {kolommen, r};
    }
    void splitsCel(int kolom, int rij) override { samengevoegd.remove({kolom, rij}); }
    bool heeftCelSchuifbalk(int kolom, int rij) const override { return schuifbalken.contains({kolom, rij}); }
    // Counts repeats too: adding twice to one cell gives a count of 2 but one entry in the set.
    void voegCelSchuifbalkToe(int kolom, int rij, bool) override {
        schuifbalken.insert({kolom, rij});
        ++toegevoegdeSchuifbalken;
    }
    void verwijderCelSchuifbalk(int kolom, int rij) override { schuifbalken.remove({kolom, rij}); }
    // Hands back the former state, so that a caller can restore it.
    bool zetSelectieMeldingen(bool aan) override {
        const bool was = meldingen;
        meldingen = aan;
        return was;
    }

    QString cel(int kolom, int rij) const { return cellen.value({kolom, rij}); }
    // A number never set reads as 0.
    int getal(int kolom, int rij) const { return getallen.value({kolom, rij}); }
    // The cells of one column, row 0 to the last row.
    QStringList kolom(int k) const {
        QStringList uit;
        for (int r = 0; r < rijen; ++r)
            uit << cel(k, r);
        return uit;
    }

    int rijen = 0;
    QHash<Plek, QString> cellen;
    QHash<Plek, int> getallen;
    QHash<int, int> breedtes;
    QHash<Plek, QPair<int, int>> samengevoegd;
    QSet<Plek> schuifbalken;
    int toegevoegdeSchuifbalken = 0;
    int huidigeRij = -1;
    QList<int> huidigeRijen;
    bool meldingen = true;
    int gemeldeSelecties = 0;
    int stilGeschreven = 0;
};
