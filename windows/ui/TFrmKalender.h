// The calendar window: one per program, holding the calendar frame.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"

#include <QList>

class QAbstractItemView;
class TCmpKalender;

class TFrmKalender : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TFrmKalender(QWidget *eigenaar = nullptr);

    // "Kalender...": shows the registered calendar window, or makes, registers and shows one owned
    // by the main window. Answers the window.
    static TFrmKalender *toonKalender(QWidget *hoofdvenster);

    // The main window's refresh after it rebuilt itself: the same row number stays selected. Not
    // while the calendar's own keys move the current person.
    void vernieuw();
    // The main window rebuilt itself for its current person: the calendar refreshes (vernieuw).
    bool volgHuidigePersoon(bool zoekInLijst) override;
    void pasRasterkleurenToe();
    void zetStandaardformaat() override;

    TCmpKalender *kalender;
    QList<QAbstractItemView *> rasters;

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormDeactivate() override;
    void FormHide() override;

private:
    void bewaarIndeling();
};
