// Keeps the program-wide tree properties while another tree's are loaded, and puts them back.
#pragma once

#include "settings/nsEigenschappen.h"

// The tree properties are program-wide and may belong to the tree open in the main window: work on
// another tree (making one, writing a selection into one) loads that tree's properties, and the
// open tree's values come back when this object goes, on every path.
class ClsBewaardeEigenschappen {
public:
    ClsBewaardeEigenschappen()
        : m_graad(nsEigenschappen::maxVerwantschapsgraad),
          m_generaties(nsEigenschappen::maxGeneratiesVerwantschap),
          m_materiaalmap(nsEigenschappen::materiaalmap), m_recent(nsEigenschappen::recenteMateriaalmap),
          m_aliassen(nsEigenschappen::aliasmappen), m_referentie(nsEigenschappen::referentiepersoon),
          m_bladwijzers(nsEigenschappen::bladwijzers), m_gewijzigd(nsEigenschappen::bladwijzersGewijzigd) {}
    ~ClsBewaardeEigenschappen() {
        nsEigenschappen::maxVerwantschapsgraad = m_graad;
        nsEigenschappen::maxGeneratiesVerwantschap = m_generaties;
        nsEigenschappen::materiaalmap = m_materiaalmap;
        nsEigenschappen::recenteMateriaalmap = m_recent;
        nsEigenschappen::aliasmappen = m_aliassen;
        nsEigenschappen::referentiepersoon = m_referentie;
        nsEigenschappen::bladwijzers = m_bladwijzers;
        nsEigenschappen::bladwijzersGewijzigd = m_gewijzigd;
    }
    ClsBewaardeEigenschappen(const ClsBewaardeEigenschappen &) = delete;
    ClsBewaardeEigenschappen &operator=(const ClsBewaardeEigenschappen &) = delete;

private:
    qint32 m_graad, m_generaties;
    QString m_materiaalmap, m_recent;
    std::array<QString, 4> m_aliassen;
    qint32 m_referentie;
    QList<ClsBladwijzer> m_bladwijzers;
    bool m_gewijzigd;
};
