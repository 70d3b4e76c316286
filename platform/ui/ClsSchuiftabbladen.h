// A page control whose tab bar scrolls with arrows of its own: Qt 6.4's own scrolling breaks
// while the last tab is hidden (the chosen tab lands at the bar's right end, the arrows stay off).
#pragma once

#include <QTabBar>
#include <QTabWidget>

class QToolButton;

// Scrolls by folding the tabs before its first shown tab to nothing; its own scroll buttons stay off.
class ClsSchuiftabbalk : public QTabBar {
    Q_OBJECT
public:
    explicit ClsSchuiftabbalk(QWidget *ouder = nullptr);
    // The first tab shown at the bar's left end.
    int eersteGetoond() const { return m_eerste; }
    // Whether a tab lies outside the bar to the left or to the right.
    bool kanNaarLinks() const;
    bool kanNaarRechts() const;
    // One visible tab further to the left (-1) or right (1).
    void schuif(int stap);
    // The width the tabs may take (set by the page control when its size changes).
    void zetBeschikbaar(int breedte);
    // Whether the tabs need more than the width they may take.
    bool loopOver() const;
    // The width of every visible tab at its own size.
    int volleBreedte() const { return breedte(0, count() - 1); }

    // Without Qt's scroll buttons the bar would ask for room for all its tabs; the widest will do.
    QSize minimumSizeHint() const override;

signals:
    void standGewijzigd();

protected:
    void paintEvent(QPaintEvent *e) override;
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void tabLayoutChange() override;

private:
    int volgende(int index, int stap) const;
    int breedte(int van, int tot) const;
    void zetEerste(int eerste);
    void toonMetBuren(int index);
    void pasAan(bool toonHuidige);

    int m_eerste = 0;
    int m_beschikbaar = 0;
    bool m_aanpassingGepland = false;
    // Whether the chosen tab is kept in view: not after the arrows moved the window away from it.
    bool m_volgHuidige = true;
    // Set while the bar lays itself out for a window of its own choosing.
    bool m_eigenIndeling = false;
};

// The page control with the scrolling tab bar and its arrows in the top right corner (shown only
// while the tabs do not fit).
class ClsSchuiftabbladen : public QTabWidget {
    Q_OBJECT
public:
    explicit ClsSchuiftabbladen(QWidget *ouder = nullptr);
    ClsSchuiftabbalk *balk() const { return m_balk; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    // The width the page control gives its bar, with or without the arrows beside it.
    int ruimteVoorTabs(bool metPijlen) const;
    void werkPijlenBij();

    ClsSchuiftabbalk *m_balk;
    QWidget *m_pijlen;
    QToolButton *m_links, *m_rechts;
};
