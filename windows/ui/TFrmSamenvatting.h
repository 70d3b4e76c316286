// The person summary: the shared hover popup made at the start and the separate summary windows.
#pragma once

#include "windows/ClsSamenvattingsregel.h"

#include "genealogy/ui/ISamenvattingBijMuis.h"

#include "foundation/ui/ClsVensterbasis.h"
#include "platform/nsIdle.h"

#include <vector>

class QAction;
class QMenu;
class QPainter;
class QToolButton;

class TFrmSamenvatting : public ClsVensterbasis, public ISamenvattingBijMuis {
    Q_OBJECT

public:
    // The shared popup: borderless, never in the window list, only hidden when closed.
    explicit TFrmSamenvatting(QWidget *eigenaar);
    // A separate summary window (with its tool bar when `alsVenster`), listed under kind 3 while
    // shown and freed when closed; with `bewaarPositie` it remembers its place ([Summary]) then.
    TFrmSamenvatting(QWidget *eigenaar, bool bewaarPositie, bool alsVenster);
    // The popup leaves FrmSamenvatting and the hover interface when it goes with its owner.
    ~TFrmSamenvatting() override;

    // Builds the lines of the person and shows the summary at (x, y), kept inside the main window.
    // Id 0 or an unknown person: nothing shown, a visible summary hidden. The popup runs
    // `wachtHandler` as the idle routine while it is active.
    void toonPersoon(int x, int y, quint32 persoon, bool vervangbaar, const nsIdle::ClsIdleRoutine &wachtHandler);
    void toon(int x, int y, quint32 persoon, const nsIdle::ClsIdleRoutine &wachtHandler) {
        toonPersoon(x, y, persoon, true, wachtHandler);
    }
    // A new separate window (keep-position flag as given) filled with the person at the point.
    static TFrmSamenvatting *openVenster(QWidget *eigenaar, quint32 persoon, const QPoint &plek,
                                         bool bewaarPositie = false);

    // The hover interface, served by the popup.
    bool isZichtbaar() const override { return isVisible(); }
    bool isVastGetoond() const override { return !vervangbaar; }
    void toon(quint32 persoon, const QPoint &plek) override;
    void toonApart(quint32 persoon, const QPoint &plek, QWidget *eigenaar) override;
    void verberg() override { hide(); }
    QWidget *toonVergelijking(quint32 persoon, const QPoint &plek, QWidget *eigenaar, const QString &titel) override;

    const std::vector<ClsSamenvattingsregel> &regels() const { return m_regels; }
    qint32 maxBreedte() const { return m_maxBreedte; }
    qint32 regelhoogte() const { return m_regelhoogte; }
    bool zelfstandig() const { return m_zelfstandig; }
    // Where a line's text starts: headings at 4, person and event lines indented by one line height
    // for each of ShowReliability and ShowGender.
    int tekstX(const ClsSamenvattingsregel &regel) const;

    quint32 gekozenPersoon = 0; // set by a double-click on a line and by the check results window
    bool vervangbaar = true;    // the replaceable flag of the last fill

    QWidget *PaintBox;
    QWidget *Controlbar;
    QWidget *ToolBar1;
    QToolButton *ButLijst;
    QToolButton *Scheidslijn;
    QToolButton *ButtonUitsluitenControle;
    QMenu *PopupMenu1;
    QAction *Action1; // "Kopie", Ctrl+C

    // Copies the lines as plain text (CR LF; rules as empty lines) to the clipboard.
    void Action1Execute();
    // The lines as an internal HTML report.
    void ButLijstClick();
    // Excludes `gekozenPersoon` from the plausibility checks.
    void ButtonUitsluitenControleClick();
    // A double-click at a point of the drawing surface: goes to the person of that line.
    void FormClick(const QPoint &punt);
    void FormPaint(QPainter &tekenaar);
    void schaalVenster() override;
    // The line height is the font size + 4; the controls keep their sizes.
    void schaalBesturingselementen() override;

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormClose(eSluitActie &actie) override;

private:
    void bouwOp();
    void toonAfhandeling();
    QFont tekenLettertype() const;

    std::vector<ClsSamenvattingsregel> m_regels;
    qint32 m_maxBreedte = 0;
    qint32 m_regelhoogte = 16;
    nsIdle::ClsIdleRoutine m_wachtHandler;
    int m_positieX = 0, m_positieY = 0;
    bool m_zelfstandig = false;
    bool m_bewaarPositie = false;
};

// The shared popup, made by the tool windows' installation; null before that.
extern TFrmSamenvatting *FrmSamenvatting;
