// The results window of a check run: one row per finding, a double-click goes to the person.
#pragma once

#include "genealogy/ClsControleMelding.h"

#include "foundation/ui/ClsVensterbasis.h"

#include <vector>

class QListWidget;
class QListWidgetItem;

class TFrmControle : public ClsVensterbasis {
    Q_OBJECT

public:
    // Freed when closed, so that windows of earlier runs do not pile up.
    explicit TFrmControle(QWidget *eigenaar = nullptr);

    // Takes the findings and shows one row for each.
    void zetMeldingen(std::vector<ClsControleMelding> lijst);
    const std::vector<ClsControleMelding> &meldingen() const { return m_meldingen; }

    QListWidget *List;

private:
    void ListDblClick(QListWidgetItem *item);

    std::vector<ClsControleMelding> m_meldingen;
};
