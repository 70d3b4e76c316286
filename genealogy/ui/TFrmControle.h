// The results window of a check run: one row per finding, a double-click goes to the person.
#pragma once

#include "genealogy/ClsControleMelding.h"

#include "foundation/ui/ClsVensterbasis.h"

#include <vector>

class QListWidget;
class QListWidgetItem;
class QMenu;
class QAction;
class QToolButton;

class TFrmControle : public ClsVensterbasis {
    Q_OBJECT

public:
    // Freed when closed, so that windows of earlier runs do not pile up.
    explicit TFrmControle(QWidget *eigenaar = nullptr);

    // Takes the findings and shows one row for each.
    void zetMeldingen(std::vector<ClsControleMelding> lijst);
    const std::vector<ClsControleMelding> &meldingen() const { return m_meldingen; }

    QListWidget *List;
    QToolButton *ButInstelling; // the overview report
    QMenu *popActie;
    QAction *mitUitsluiten;

    // The overview of the selected rows (all of them for one selected row) as an internal report.
    void ButInstellingClick();
    // Excludes the person of the current row from later checks.
    void mitUitsluitenClick();
    // The exclusion item is enabled while the current row's person is not excluded yet.
    void popActiePopup();

protected:
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    void ListDblClick(QListWidgetItem *item);
    quint32 huidigePersoon() const;

    std::vector<ClsControleMelding> m_meldingen;
};
