// The fillers of the editor pages that the person display calls for every person: the birth,
// relation and death tabs, the groups and various tabs, the relatives tab with the kinship line and
// the life course, and the diagnostic links tab.
#pragma once

#include "selection/ClsThreadPersonenInGroep.h"
#include "genealogy/kinship/ClsVerwantenBerekening.h"
#include "genealogy/kinship/IVerwantenVenster.h"

#include "mainwindow/TFrmPersoon.h"

#include <QObject>
#include <QPointer>
#include <functional>

class ClsHtmlGrid;
class ClsPersoonvenster;
class QLabel;
class TCmpThumbnailList;
class QPlainTextEdit;
class QProgressBar;
class QWidget;

class ClsTabvullers : public QObject, public IVerwantenVenster {
    Q_OBJECT
public:
    // Adds the captions and sample labels these pages need to the window's panels once.
    ClsTabvullers(ClsPersoonvenster &weergave, TFrmPersoon &venster);
    // Stops a running relatives computation while everything its progress reaches still exists.
    ~ClsTabvullers() override;

    // --- Birth, relation and death tabs (ClsTabvullersGebeurtenissen.cpp). Outside their own page
    // only the icon (and the relation tab's caption, visibility, sub-pages and menus) follow.
    void vulTabGeboorte();
    void vulTabRelatie();
    void vulTabOverlijden();

    // --- Groups and various tabs (ClsTabvullersGroepen.cpp).
    void vulTabGroepen();
    // Stops a running listing, remembers the group and lists its members on the member thread.
    void toonGroepsleden(quint32 groepId);
    // The member thread's end: the members' ids into the model, the grid and its caption.
    void groepsledenKlaar();
    void vulTabDiversen();
    quint32 onthoudenGroepId = 0;

    // --- Relatives tab, kinship line and life course (ClsTabvullersVerwanten.cpp).
    // With the flag the relatives computation restarts for the current person; otherwise nothing.
    void vulTabVerwanten(bool herbereken);
    // The computation's result shown: the family added, the life course built, the relatives in
    // kinship order without the added family, the captions, row counts and the line. Nothing while
    // the computation runs.
    void toonVerwanten() override;
    void toonVerwantschapslijn();
    // The person id of the selected row of GrdVerwanten, 0 when none.
    quint32 geselecteerdeVerwant() const;
    ClsVerwantenBerekening &berekening() { return m_berekening; }

    // --- Links tab (ClsTabvullersKoppelingen.cpp): only while test information is on.
    void vulTabKoppelingen();

    // The image index of a page's tab; -1 without an icon.
    qint32 tabPictogram(int pagina) const;

    // IVerwantenVenster.
    void wisLevensloopRooster() override;
    void zetVerwantschapTitel(const QString &titel) override;
    void wisVerwantenRooster() override;
    void wisLijnRoosters() override;
    void startVoortgangInStatusbalk() override;
    void zetVoortgang(qint32 maximum, qint32 positie) override;

private:
    void bouwBesturingen();
    void verbind();
    void zetTabPictogram(int pagina, qint32 index);
    // The page's tab icon: 1 when tab note icons are on and the memo holds text.
    void notitiePictogram(int pagina, const char *memo);
    // The note row of the page's memo shown or hidden by ShowNote.
    void notitiepaneel(const char *memo);
    void zetNotitiekleur(const char *memo);
    void relatieSubpaginas(qint32 vorm);
    // The birth or death tab: the icon; on its own page the thumbnails, the note row and its colour.
    void vulPersoonstab(int pagina, const char *memo, TCmpThumbnailList *strip,
                        std::initializer_list<qint32> gebeurtenissen);
    // (ClsTabvullersMiniaturen.cpp) A hidden strip at the top of the panel, its clicks to the window.
    TCmpThumbnailList *maakStrip(const char *naam, const char *paneel);
    // The pictures of the person's media linked to one of the events of that owner (the person, or
    // the relation's id); the strip shows only when there is one.
    void toonMiniaturen(TCmpThumbnailList *strip, std::initializer_list<qint32> gebeurtenissen, quint32 eigenaar);
    ClsHtmlGrid *grid(const char *naam) const;
    template <typename T = QWidget> T *besturing(const char *naam) const {
        return m_venster.findChild<T *>(QString::fromLatin1(naam));
    }
    static void zetRijen(ClsHtmlGrid *grid, int rijen, bool hints);

    ClsPersoonvenster &m_weergave;
    TFrmPersoon &m_venster;
    ClsVerwantenBerekening m_berekening{*this};
    // The relation tab was the active page when it had to hide; the next real relation brings it back.
    bool m_relatietabWasActief = false;
    QLabel *m_verwantenKop = nullptr;
    QLabel *m_lijnKop = nullptr;
    QLabel *m_groepKop = nullptr;
    QLabel *m_groepledenKop = nullptr;
    // The member thread's copies of the members; the model keeps only their ids.
    std::vector<ClsPersoon> m_groepleden;
    ClsThreadOndersteuningPersonenInGroep m_groepledenThread;
    QLabel *m_relatieKop = nullptr;
    QLabel *m_uitzoeken = nullptr;
    QLabel *m_presentatie = nullptr;
    QWidget *m_beeindiging = nullptr;
    TCmpThumbnailList *m_stripGeboorte = nullptr;
    TCmpThumbnailList *m_stripRelatie = nullptr;
    TCmpThumbnailList *m_stripOverlijden = nullptr;
    // Status-bar panel 4 and the progress bar that stands in for it while the relatives are computed.
    QPointer<QLabel> m_voortgangspaneel;
    QPointer<QProgressBar> m_voortgang;
};
