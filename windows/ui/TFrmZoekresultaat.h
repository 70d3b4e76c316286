// The search-result window: the persons that satisfy one selection rule, with their overview, the
// result saved as a new group, and the way to each person in the main window.
#pragma once

#include "database/ClsPersoon.h"
#include "foundation/ui/ClsVensterbasis.h"
#include "storage/ClsConditieRecord.h"

#include <vector>

class ClsHtmlGrid;
class QLabel;
class QStatusBar;
class QToolButton;

// Kind 16 in the window list while shown. Every search makes one; it shows copies of the persons as
// they were found and never changes afterwards. Closing releases it. Main thread only.
class TFrmZoekresultaat : public ClsVensterbasis {
    Q_OBJECT

public:
    TFrmZoekresultaat(QWidget *eigenaar, const QString &titel);

    void zetRegel(const ClsConditieRegel &regel);
    void zetPersonen(const std::vector<ClsPersoon> &personen);
    const std::vector<ClsPersoon> &personen() const { return m_personen; }
    const ClsConditieRegel &regel() const { return m_regel; }

    // One idle run while the window is active: the person summary under the mouse with Ctrl held.
    void verwerkIdle();
    // "Overzicht...": the privacy question, then the result as an internal report.
    void ButLijstClick();
    // "Bewaar als nieuwe groep...": the group with its rule and members, the main window refreshed,
    // the groups window shown on it and this window closed; a failed store shows an error and keeps
    // this window open.
    void ButGroepClick();

    QString eigenTitel() const override;

    QToolButton *ButLijst;
    QToolButton *ButGroep;
    ClsHtmlGrid *GrdPersonen;
    QStatusBar *StatusBar;
    QLabel *StatusPaneel0;

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormDeactivate() override;
    void FormClose(eSluitActie &actie) override;
    void FormResize() override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    // The main window goes to the person of the grid's current row; nothing for a person deleted
    // since the search.
    void gaNaarHuidigeRij(bool naarVoren);
    void ankerBinnen(const QString &anker, const QPoint &muis);

    QString m_titel;
    ClsConditieRegel m_regel;
    std::vector<ClsPersoon> m_personen;
};
