// The results window of a check run: one HTML row per finding; the rows lead to the persons, compare
// possible duplicates, exclude persons from later checks and make the overview report.
#pragma once

#include "genealogy/ClsControleMelding.h"

#include "foundation/ui/ClsVensterbasis.h"

#include <QPointer>
#include <vector>

class ClsHtmlGrid;
class QLabel;
class QMenu;
class QAction;
class QStatusBar;
class QToolButton;

class TFrmControle : public ClsVensterbasis {
    Q_OBJECT

public:
    // Freed when closed, so that windows of earlier runs do not pile up.
    explicit TFrmControle(QWidget *eigenaar = nullptr);

    // Takes the findings and shows one row for each.
    void zetMeldingen(std::vector<ClsControleMelding> lijst);
    const std::vector<ClsControleMelding> &meldingen() const { return m_meldingen; }

    ClsHtmlGrid *List;
    QToolButton *ButInstelling; // the overview report
    QStatusBar *StatusBar1;     // panel 0: the number of rows
    QLabel *StatusPaneel0;
    QMenu *popActie;
    QAction *mitUitsluiten;

    // The other person of a possible duplicate, set when the user points at its row; 0 otherwise.
    quint32 anderePersoon = 0;
    // The comparison summary opened for `anderePersoon`; it frees itself when closed.
    QPointer<QWidget> vergelijkVenster;

    // The person under the mouse pointer (see nsControleLijst::aangewezen), 0 for none; sets
    // `anderePersoon` and the row's `gekozenPersoon`.
    quint32 persoonOnderMuis();
    // Double-click: goes to the person under the pointer and, for a possible duplicate, opens the
    // comparison summary of the other person at the remembered summary place.
    void ListClickCell();
    // The overview of the selected rows (all of them for one selected row) as an internal report.
    void ButInstellingClick();
    // Excludes the person under the pointer from later checks.
    void mitUitsluitenClick();
    // The exclusion item is enabled while the person under the pointer is not excluded yet.
    void popActiePopup();
    // The idle run: the next match request, then the summary of the header person under the mouse.
    void IdleHandler();
    void zetStandaardformaat() override;

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormClose(eSluitActie &actie) override;
    void FormResize() override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    // The height of one line of a finding; a row is as many lines high as its finding has, plus one.
    static constexpr int kRegelhoogte = 18;
    // The row and line (0 the first) under the mouse pointer; false outside the rows.
    bool regelOnderMuis(int &rij, int &regel) const;
    void neemIdleOver();

    std::vector<ClsControleMelding> m_meldingen;
};
