// The working state of one per-person check and its rule groups (the groups after the deceased estimate).
#pragma once

#include "database/ClsDatabase.h"

#include <QString>
#include <optional>

// One call of the per-person check: the person, its two life dates fixed at the start and the finding
// lines so far. The groups only append.
struct ClsPersoonControle {
    ClsDatabase &db;
    const ClsPersoon &persoon;
    ClsDatum geboren;   // birth date, else baptism date
    ClsDatum overleden; // death date, else burial date
    QString bevindingen;

    ClsPersoonControle(ClsDatabase &db, const ClsPersoon &persoon);

    // Appends the line and CR LF as it stands.
    void voegToe(const QString &regel) { bevindingen += regel + QStringLiteral("\r\n"); }
    // Appends the translated message followed by what is appended after translation.
    void meld(const char *bericht, const QString &achter = {});

    // The person's parents as the link lists give them, read once for the groups that need them.
    const ClsPersoonKoppelingen &ouderlijst();
    // The groups, each run when its switches say so (the caller tests them).
    void geslacht();
    void levenloos();
    void eigenDatums();
    void broersEnZussen();
    void partners();
    void kinderen();
    void ouders();
    void feiten();
    void geenRelatie();
    void biologischeOuders();
    void dubbelMateriaal();

private:
    std::optional<ClsPersoonKoppelingen> m_ouderlijst;
};

// The life dates of any person: birth, else baptism; death, else burial.
ClsDatum geboorteOfDoop(const ClsPersoonRecord &r);
ClsDatum overlijdenOfBegrafenis(const ClsPersoonRecord &r);
