// The report preview: an HTML file in the embedded browser, with back and forward, printing,
// opening another file, saving the report with the files beside it, and the report links.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "platform/ui/IWebweergave.h"

#include <QPrinter>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolButton;

class TFrmPreview : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TFrmPreview(QWidget *eigenaar = nullptr);
    ~TFrmPreview() override;

    // A new preview owned by `eigenaar` that shows the file (laadBestand's arguments); every call
    // makes a new window.
    static TFrmPreview *toon(QWidget *eigenaar, const QString &pad, const QString &formaat,
                             qint32 verwijderstatus, bool kopieerMapBijOpslaan, bool eigenNaam,
                             const QString &naam = {});

    // Shows the file. `formaat` (an extension or format name without its dot, or empty) chooses the
    // save filter; the folder is deleted on closing exactly when `verwijderstatus` is 1. The title
    // is `naam` (the report's); without one the shown page's own title, else the file's name.
    void laadBestand(const QString &pad, const QString &formaat, qint32 verwijderstatus,
                     bool kopieerMapBijOpslaan, bool eigenNaam, const QString &naam = {});
    void zetStandaardformaat() override;

    QString getoondeMap() const { return m_map; }
    QString getoondBestand() const { return m_bestand; }
    QString bewaarfilter() const { return m_filter; }

    bool verwijderMapBijSluiten = false;
    bool kopieerMapBijOpslaan = false;
    bool eigenNaam = false;

    QToolButton *ButSave, *tbOpen, *ButBrowser, *ButPrint, *ButPrintSetup, *ButBack, *ButForward;
    IWebweergave *Browser;
    QStatusBar *StatusBar1;
    // In the browser's place once its renderer has ended: why, and what still works.
    QWidget *PnlGestopt;
    QLabel *LblGestopt;
    QPushButton *ButGestoptOpslaan, *ButGestoptBrowser;
    // In the status bar while a print is made.
    QWidget *PnlAfdrukken;
    QLabel *LblAfdrukken;
    QPushButton *ButAfdrukkenAnnuleer;

    void ButSaveClick();
    void tbOpenClick();
    void ButBrowserClick();
    void ButPrintClick();
    void ButPrintSetupClick();
    void BrowserCommandStateChange(int opdracht, bool aan);

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;

private:
    void bouwOp();
    QWidget *bouwGestopt();
    QWidget *bouwAfdrukken();
    bool controleerNavigatie(const QUrl &adres, const IWebweergave::Navigatie &navigatie);
    // The commands of the window, as the menu at a right click in the page shows them.
    void vulMenu(QMenu &menu);
    void zetTitel();
    // In the browser's place: why the report is not shown (the renderer's end when no reason is given).
    void toonGestopt(bool gestopt, const QString &reden = {});

    QString m_map, m_bestand, m_filter, m_naam;
    // Kept between the setup dialog and the prints; busy until the browser has made a print's PDF.
    QPrinter m_printer;
    bool m_drukAf = false;
};
