// The bookmarks of the main window: the strip pagTabPersoon with one tab per bookmark of the open
// tree, its popup pupTabPerson, the "Bladwijzer" items of the Person menu and "Alle bladwijzers
// verwijderen" of the tree menu. Tab i always belongs to entry i of nsEigenschappen::bladwijzers.
#pragma once

#include <QObject>
#include <functional>

class ClsBladwijzerTabbalk;
class QAction;
class QMenu;
class TDlgBladwijzer;
class TFrmPersoon;
struct ClsBladwijzer;

class ClsBladwijzerstrook : public QObject {
    Q_OBJECT
public:
    explicit ClsBladwijzerstrook(TFrmPersoon &venster);

    // How the bookmark dialog is shown: its modal result (1 OK). Tests answer it; empty shows it.
    inline static std::function<int(TDlgBladwijzer &)> toonDialoog;

    // The commands.
    void MenuPersoonMaakTabClick();
    void MenuPersoonVerwijderTabNietClick();
    void MenuPersoonBewerkTabClick() { bewerkBladwijzer(aangewezenIndex()); }
    void MenuPersoonVerwijderTabClick();
    void Alletabsverwijderen1Click();
    void MitTabPersoon1Click(qint32 tag);
    void bewerkBladwijzer(int tab);
    // The popup rebuilt for the tab last pointed at; unchanged while none was.
    void pupTabPersonPopup();
    // A drag of the active tab ending at the point of the strip.
    void pagTabPersoonDragDrop(const QPoint &punt);

    // The tabs for the tree just opened; bookmarks of persons gone from the tree are dropped.
    void bouwTabs();
    // After each build of the window: the current person's tab pointed at and active, the captions
    // of name-line bookmarks renewed.
    void werkBladwijzersBij();
    // The person's bookmark and tab removed (a person being deleted); the strip hides when empty.
    void verwijderTabVan(quint32 persoonId);
    // Every tab removed (the tree closes).
    void wisTabs();
    // The bookmark items' state; `metPersonen` when a tree with persons is open.
    void werkMenuBij(bool metPersonen);

    ClsBladwijzerTabbalk *balk() const { return m_balk; }
    QMenu *popup() const { return m_popup; }
    // The tab last pointed at: its person id, 0 for none.
    quint32 aangewezenTab = 0;

private:
    void maakMenuitems();
    int aangewezenIndex() const;
    void maakTab(const ClsBladwijzer &bladwijzer);
    void verwijderTab(int index);
    void naVerwijderen();
    void werkMenuStatusBij();
    quint32 huidigePersoon() const;

    TFrmPersoon &m_venster;
    ClsBladwijzerTabbalk *m_balk;
    QMenu *m_popup;
    QAction *m_maak = nullptr, *m_slot = nullptr, *m_bewerk = nullptr, *m_weg = nullptr, *m_alle = nullptr;
};
