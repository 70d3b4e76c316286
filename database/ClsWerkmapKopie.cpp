// Copies of the member files, and putting them back.
#include "database/ClsWerkmapKopie.h"

#include "database/ClsDatabase.h"
#include "foundation/nsBestand.h"

#include <QTemporaryDir>

// Defined here because the unique_ptr needs the complete QTemporaryDir to destroy it, and the
// header only declares that class.
ClsWerkmapKopie::ClsWerkmapKopie() = default;
ClsWerkmapKopie::~ClsWerkmapKopie() = default;

bool ClsWerkmapKopie::maak(const ClsDatabase &db) {
    vergeet();
    // Stays local until every copy has succeeded; an early return removes the folder and leaves
    // isGemaakt false.
    auto map = std::make_unique<QTemporaryDir>();
    if (!map->isValid())
        return false;
    QStringList bestanden;
    for (const auto &[sleutel, lid] : db.bestanden()) {
        if (lid->bestandsnaam.isEmpty())
            continue;
        // Numbered copies: the member files' own names stay out of the temporary folder.
        if (!nsBestand::kopieerBestand(lid->bestandsnaam, map->filePath(QString::number(bestanden.size())), false))
            return false;
        // The list's size numbers the next copy, so a skipped member leaves no gap.
        bestanden.append(lid->bestandsnaam);
    }
    m_map = std::move(map);
    m_bestanden = bestanden;
    return true;
}

bool ClsWerkmapKopie::zetTerug(ClsDatabase &db) {
    if (!m_map)
        return false;
    db.sluitDeelbestanden();
    bool gelukt = true;
    // The copy stands before &&, so one failure does not keep the other files from being put back.
    for (qsizetype i = 0; i < m_bestanden.size(); ++i)
        gelukt = nsBestand::kopieerBestand(m_map->filePath(QString::number(i)), m_bestanden[i], false) && gelukt;
    vergeet();
    return db.heropenDeelbestanden() && gelukt;
}

void ClsWerkmapKopie::vergeet() {
    m_map.reset();
    m_bestanden.clear();
}
