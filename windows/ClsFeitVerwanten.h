// The groups of relatives a fact can also be given to, taken from the current-person model, and
// which of the fact dialog's six choices they make available.
#pragma once

#include "windows/ClsFeitDialoogRecord.h"

#include "database/ClsPersoonKoppeling.h"

#include <QString>
#include <array>

class ClsDatabase;
class ClsPersoonHoofdvenster;

// The six groups in the order of the choices of ClsFeitDialoogRecord.
enum class eFeitVerwanten : int {
    Ouders = 0,
    Gezin = 1,
    GeselecteerdePartner = 2,
    KinderenVanGeselecteerdePartner = 3,
    AllePartners = 4,
    AlleKinderen = 5,
};

class ClsFeitVerwanten {
public:
    // Reads the children's parents from the tree for the children of the selected partner.
    ClsFeitVerwanten(ClsDatabase &db, const ClsPersoonHoofdvenster &model);

    // The persons of a group, each person once.
    ClsPersoonKoppelingen personen(eFeitVerwanten groep) const;
    // The group as the dialog counts it (a child appears once per parent link to the partner).
    const ClsPersoonKoppelingen &groep(eFeitVerwanten groep) const { return m_groepen[size_t(groep)]; }
    // The brothers and sisters with the person itself.
    qsizetype aantalBroersEnZussenMetPersoon() const { return m_metPersoon; }
    bool heeftPartner() const { return !m_groepen[size_t(eFeitVerwanten::AllePartners)].empty(); }
    // "(" + the selected partner's one-line description + ")"; empty without partners.
    QString partnerLabel() const { return m_partnerLabel; }

    // The persons the record's choices name, groups gated as the facts tab applies them: the
    // selected partner only without "all partners", the children of the selected partner only
    // without "all children". In the order of the choices; a person chosen twice comes once.
    ClsPersoonKoppelingen gekozenPersonen(const ClsFeitDialoogRecord &record) const;

private:
    std::array<ClsPersoonKoppelingen, 6> m_groepen;
    qsizetype m_metPersoon = 0;
    QString m_partnerLabel;
};

// The state of the dialog's lower frame for a loaded record.
struct ClsFeitKeuzestatus {
    std::array<bool, 6> ingeschakeld{};
    std::array<bool, 6> aangevinkt{};
    bool partnerLabelIngeschakeld = false; // follows "Geselecteerde partner"
    bool labelToevoegenIngeschakeld = false; // at least one box enabled
};

// Which boxes are available and checked: in add mode by the sizes of the groups; in change and
// delete mode also only where the group holds an equal fact under another id (read from the tree);
// with no mode nothing. A box is checked when a mode is set and its choice is, available or not.
ClsFeitKeuzestatus bepaalFeitKeuzes(const ClsFeitVerwanten &verwanten, const ClsFeitDialoogRecord &record);
