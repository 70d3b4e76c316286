// The person window as the family and witness commands see it, and their popup states applied.
#include "mainwindow/ClsPersoonvensterKoppelen.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/core/nsVeldsoort.h"

#include "genealogy/ClsPopupStaat.h"
#include "platform/nsIdle.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "storage/AlleenLezenModus.h"

#include <QAction>
#include <QTabWidget>

// Shows the person window to the family and witness commands through a narrow interface: most
// calls go on to TFrmPersoon or ClsPersoonvenster with fixed arguments. In the other direction
// pasToe puts a computed popup state on the window's actions. The constructor builds the menus,
// and the object is a Qt child of the ClsPersoonvenster it refers to; the TFrmPersoon must live as
// long as it does.
ClsPersoonvensterKoppelen::ClsPersoonvensterKoppelen(TFrmPersoon &venster, ClsPersoonvenster &persoonvenster)
    : QObject(&persoonvenster), m_venster(venster), m_persoonvenster(persoonvenster) {
    setObjectName(QStringLiteral("Koppelbediening"));
    bouwGezinsmenu();
    bouwKopmenus();
    bouwGridmenus();
    bouwGetuigenmenus();
}

IKoppelVenster &ClsPersoonvenster::koppelVenster() {
    return *m_koppelen;
}

void ClsPersoonvensterKoppelen::ververs() {
    m_venster.ververs(false, 1, true);
}

void ClsPersoonvensterKoppelen::herberekenReferentiepersoon() {
    m_venster.herberekenReferentiepersoon();
}

void ClsPersoonvensterKoppelen::herstelIdle() {
    TFrmPersoon *venster = &m_venster;
    // The handler captures the window and not this object, so it does not depend on this object's
    // lifetime.
    nsIdle::zetHandler([venster](bool &klaar) { venster->DoIdle(klaar); }, venster);
}

void ClsPersoonvensterKoppelen::gaNaarPersoon(quint32 id) {
    m_venster.gaNaarPersoon(id, 1, true);
}

qint32 ClsPersoonvensterKoppelen::actievePagina() const {
    return m_venster.PageMain->currentIndex();
}

void ClsPersoonvensterKoppelen::activeerPagina(qint32 pagina) {
    m_venster.PageMain->setCurrentIndex(pagina);
}

void ClsPersoonvensterKoppelen::selecteerRij(const QString &grid, qint32 rij) {
    ClsHtmlGrid *g = m_persoonvenster.grid(grid.toLatin1().constData());
    if (!g || rij < 0 || rij >= g->aantalRijen())
        return;
    // Selection messages are silenced while the row changes and then put back to their earlier
    // setting, not simply switched on, so a caller that had already silenced them keeps that
    // silence.
    const bool meldingen = g->zetSelectieMeldingen(false);
    g->maakRijHuidig(rij);
    g->zetSelectieMeldingen(meldingen);
    g->viewport()->update();
}

qint32 ClsPersoonvensterKoppelen::huidigeRij(const QString &grid) const {
    const ClsHtmlGrid *g = m_persoonvenster.grid(grid.toLatin1().constData());
    // Qt gives row -1 when nothing is current, and that becomes 0. A result of 0 can thus mean the
    // first row, no current row or no grid.
    return g ? qMax(0, g->currentIndex().row()) : 0;
}

void ClsPersoonvensterKoppelen::vulTabbladen() {
    m_persoonvenster.vulTabbladen(true, 1);
}

void ClsPersoonvensterKoppelen::vulRelatietab() {
    // The relation tab is filled with the other tabs.
    m_persoonvenster.vulTabbladen(false, 1);
}

void ClsPersoonvensterKoppelen::pasToe(const ClsPopupStaat &staat) const {
    for (const auto &[naam, s] : staat.items()) {
        QAction *a = m_persoonvenster.object<QAction>(naam.toLatin1().constData());
        // The person window's own lookup goes first; the search through the main window's children
        // is the fallback.
        if (!a)
            a = m_venster.findChild<QAction *>(naam);
        if (!a)
            continue; // an item another part of the window has not made
        a->setVisible(s.zichtbaar);
        // Read-only mode wins over the state: an item the state enables still goes grey.
        a->setEnabled(s.ingeschakeld && !alleenLezenModus);
        // A field item's tick is the person's flag, shown by the build.
        if (a->isCheckable() && nsVeldsoort::van(a) != nsVeldsoort::MenuItem)
            a->setChecked(s.aangevinkt);
    }
}
