// Linking persons in the person window: the family and witness items of the main menu and of the
// popups, joined to the family and witness commands, and the person window as those commands see it.
#pragma once

#include "genealogy/IKoppelVenster.h"

#include <QObject>

class ClsPersoonvenster;
class ClsPopupStaat;
class QAction;
class QMenu;
class TFrmPersoon;

class ClsPersoonvensterKoppelen : public QObject, public IKoppelVenster {
    Q_OBJECT
public:
    // Makes the items into the window's menus (once) and joins them and the popups to the commands.
    ClsPersoonvensterKoppelen(TFrmPersoon &venster, ClsPersoonvenster &persoonvenster);

    // --- IKoppelVenster (ClsPersoonvensterKoppelen.cpp).
    void ververs() override;
    void herberekenReferentiepersoon() override;
    void herstelIdle() override;
    void gaNaarPersoon(quint32 id) override;
    qint32 actievePagina() const override;
    void activeerPagina(qint32 pagina) override;
    void selecteerRij(const QString &grid, qint32 rij) override;
    qint32 huidigeRij(const QString &grid) const override;
    void vulTabbladen() override;
    void vulRelatietab() override;

    // Applies a popup state to the window's items of those names: visible, ticked, and enabled
    // only outside the read-only mode.
    void pasToe(const ClsPopupStaat &staat) const;

private:
    // (ClsPersoonvensterKoppelmenus.cpp)
    void bouwGezinsmenu();
    void bouwKopmenus();
    void bouwGridmenus();
    void bouwGetuigenmenus();
    void verbindKopmenu(const char *kop, QMenu *menu);
    void verbindGetuigengrid(const char *grid, QMenu *menu);
    QMenu *menu(const char *naam);
    QAction *item(QMenu *menu, const char *naam, const QString &tekst, void (*opdracht)(IKoppelVenster &));
    QAction *item(QMenu *menu, const char *naam, const QString &tekst, qint32 tag,
                  void (*opdracht)(IKoppelVenster &, qint32));
    QAction *rijItem(QMenu *menu, const char *naam, const QString &tekst, const char *grid,
                     void (*opdracht)(IKoppelVenster &, qint32));

    TFrmPersoon &m_venster;
    ClsPersoonvenster &m_persoonvenster;
};
