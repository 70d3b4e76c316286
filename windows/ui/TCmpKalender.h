// The calendar frame: the persons of the open tree by day, and the public holidays by year.
#pragma once

#include "windows/nsKalender.h"

#include <QWidget>
#include <functional>
#include <vector>

class ClsHtmlGrid;
class QStatusBar;
class QTabWidget;
class QToolButton;

class TCmpKalender : public QWidget {
    Q_OBJECT

public:
    explicit TCmpKalender(QWidget *eigenaar = nullptr);
    ~TCmpKalender() override;

    // Rebuilds the entries from the open tree's person list and selects a row: the remembered one,
    // else the first on or after today.
    void vulKalender();
    // Remembers the selected row for the next fill.
    void onthoudRij();
    // The overview of the active tab (the "Overzicht..." button).
    void butUitvoerClick();

    const std::vector<ClsKalenderRegel> &regels() const { return m_regels; }
    qint32 aantalRegels() const { return static_cast<qint32>(m_regels.size()); }
    // The selected row in the grid's own numbering: 1 is the first entry, 0 none.
    qint32 geselecteerdeRij() const;
    void selecteerRij(qint32 rij);
    // The selected year row of the holiday tab (1 = 4098).
    qint32 feestdagRij() const;
    // The hover routine, run at each idle pass while installed: with Ctrl held over a data row the
    // row's person shows in the summary popup, with Ctrl+Shift in one separate window per press.
    void toonSamenvattingBijMuis();
    // Installs toonSamenvattingBijMuis as the application's idle routine.
    void installeerMuisroutine();
    // The keyboard and cursor as the hover reads them; tests replace them.
    static inline std::function<Qt::KeyboardModifiers()> toetsen;
    static inline std::function<QPoint()> cursor;

    // True while the keys walk through the rows: the main window's refresh is then not applied.
    bool navigeert() const { return m_navigeert; }

    QToolButton *butUitvoer;
    QTabWidget *PageControl1;
    QWidget *TabPersonen;
    QWidget *TabFeestdagen;
    ClsHtmlGrid *GrdKalender;
    ClsHtmlGrid *GrdFeestdagen;
    QStatusBar *StatusBar1;

protected:
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;
    void resizeEvent(QResizeEvent *gebeurtenis) override;

private:
    QString kalenderCel(int kolom, int rij) const;
    void GrdKalenderClick();
    void GrdKalenderDblClick();
    void GrdKalenderKeyUp(int toets);
    void GrdKalenderResize();
    void selecteerFeestdagRij(qint32 rij);

    std::vector<ClsKalenderRegel> m_regels;
    quint32 m_datumVandaag = 0;
    qint32 m_onthoudenRij = -1;
    bool m_navigeert = false;
    bool m_ctrlIngedrukt = false;
    bool m_shiftIngedrukt = false;
    QPoint m_muis;
};
