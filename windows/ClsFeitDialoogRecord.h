// What the facts tab and the fact dialog exchange: one fact with the mode of the command and the
// choices to apply it also to groups of relatives.
#pragma once

#include "storage/ClsFeitRecord.h"

#include <array>

// The fact fields come first, as the fact record holds them; the dialog's own fields follow.
struct ClsFeitDialoogRecord : ClsFeitRecord {
    // The category's position in the dialog's category list after reading back (kind 3).
    qint32 categorieIndex = 0;
    // Exactly one mode is set by the caller.
    bool toevoegen = false;
    bool wijzigen = false;
    bool verwijderen = false;
    // Also for: parents, brothers and sisters, the selected partner, the children of the person and
    // the selected partner, all partners, all children.
    bool ookOuders = false;
    bool ookGezin = false;
    bool ookGeselecteerdePartner = false;
    bool ookKinderenVanGeselecteerdePartner = false;
    bool ookAllePartners = false;
    bool ookAlleKinderen = false;

    ClsFeitDialoogRecord() = default;
    explicit ClsFeitDialoogRecord(const ClsFeitRecord &feit) : ClsFeitRecord(feit) {}

    // The fact alone.
    const ClsFeitRecord &feit() const { return *this; }
    // The six choices in the order above.
    std::array<bool, 6> keuzes() const {
        return {ookOuders, ookGezin, ookGeselecteerdePartner, ookKinderenVanGeselecteerdePartner, ookAllePartners,
                ookAlleKinderen};
    }
    void zetKeuzes(const std::array<bool, 6> &k) {
        ookOuders = k[0];
        ookGezin = k[1];
        ookGeselecteerdePartner = k[2];
        ookKinderenVanGeselecteerdePartner = k[3];
        ookAllePartners = k[4];
        ookAlleKinderen = k[5];
    }
    bool heeftModus() const { return toevoegen || wijzigen || verwijderen; }
};
