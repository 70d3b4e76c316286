// The scrolling page control: the tab bar folds the tabs left of its window to nothing, so Qt
// lays out only what is in view and never scrolls itself.
#include "platform/ui/ClsSchuiftabbladen.h"

#include <QHBoxLayout>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTimer>
#include <QToolButton>

ClsSchuiftabbalk::ClsSchuiftabbalk(QWidget *ouder) : QTabBar(ouder) {
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        m_volgHuidige = true;
        toonMetBuren(index);
        emit standGewijzigd();
    });
}

QSize ClsSchuiftabbalk::tabSizeHint(int index) const {
    const QSize maat = QTabBar::tabSizeHint(index);
    return index < m_eerste ? QSize(0, maat.height()) : maat;
}

QSize ClsSchuiftabbalk::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

QSize ClsSchuiftabbalk::minimumSizeHint() const {
    int breedste = 0;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i))
            breedste = qMax(breedste, QTabBar::tabSizeHint(i).width());
    return {breedste, QTabBar::sizeHint().height()};
}

void ClsSchuiftabbalk::paintEvent(QPaintEvent *e) {
    // Qt draws the chosen tab last, also when it lies folded at the left: its label, centred on
    // no width, would show over the first tab in view.
    if (currentIndex() >= m_eerste || currentIndex() < 0) {
        QTabBar::paintEvent(e);
        return;
    }
    QStylePainter schilder(this);
    if (drawBase()) {
        QStyleOptionTabBarBase basis;
        basis.initFrom(this);
        basis.shape = shape();
        basis.documentMode = documentMode();
        for (int i = m_eerste; i < count(); ++i)
            if (isTabVisible(i))
                basis.tabBarRect |= tabRect(i);
        schilder.drawPrimitive(QStyle::PE_FrameTabBarBase, basis);
    }
    for (int i = m_eerste; i < count(); ++i) {
        if (!isTabVisible(i) || tabRect(i).width() == 0)
            continue;
        QStyleOptionTab tab;
        initStyleOption(&tab, i);
        if (!(tab.state & QStyle::State_Enabled))
            tab.palette.setCurrentColorGroup(QPalette::Disabled);
        schilder.drawControl(QStyle::CE_TabBarTab, tab);
    }
}

void ClsSchuiftabbalk::tabLayoutChange() {
    QTabBar::tabLayoutChange();
    // Texts, icons, hidden tabs and the bar's own size change what fits: the window is set again
    // once Qt is done, with the chosen tab in view as Qt's own bar keeps it.
    if (m_eigenIndeling || m_aanpassingGepland)
        return;
    m_aanpassingGepland = true;
    QTimer::singleShot(0, this, [this] {
        m_aanpassingGepland = false;
        pasAan(m_volgHuidige);
    });
}

int ClsSchuiftabbalk::volgende(int index, int stap) const {
    for (int i = index + stap; i >= 0 && i < count(); i += stap)
        if (isTabVisible(i))
            return i;
    return -1;
}

int ClsSchuiftabbalk::breedte(int van, int tot) const {
    int som = 0;
    for (int i = qMax(0, van); i <= tot && i < count(); ++i)
        if (isTabVisible(i))
            som += QTabBar::tabSizeHint(i).width();
    return som;
}

bool ClsSchuiftabbalk::loopOver() const { return volleBreedte() > m_beschikbaar; }

bool ClsSchuiftabbalk::kanNaarLinks() const {
    const int eerste = volgende(-1, 1);
    return eerste >= 0 && m_eerste > eerste;
}

bool ClsSchuiftabbalk::kanNaarRechts() const { return breedte(m_eerste, count() - 1) > m_beschikbaar; }

void ClsSchuiftabbalk::schuif(int stap) {
    if (stap < 0 ? kanNaarLinks() : kanNaarRechts())
        if (const int doel = volgende(m_eerste, stap < 0 ? -1 : 1); doel >= 0) {
            m_volgHuidige = false;
            zetEerste(doel);
        }
    emit standGewijzigd();
}

void ClsSchuiftabbalk::zetBeschikbaar(int breedte) {
    if (breedte == m_beschikbaar)
        return;
    m_beschikbaar = breedte;
    pasAan(m_volgHuidige);
}

void ClsSchuiftabbalk::zetEerste(int eerste) {
    if (eerste == m_eerste)
        return;
    m_eerste = eerste;
    // Any change of the elide mode makes Qt lay the tabs out again, asking their sizes anew.
    m_eigenIndeling = true;
    setElideMode(Qt::ElideNone);
    m_eigenIndeling = false;
}

// The chosen tab comes into view with the tabs on either side of it.
void ClsSchuiftabbalk::toonMetBuren(int index) {
    if (index < 0 || !loopOver()) {
        zetEerste(0);
        return;
    }
    const int vorige = volgende(index, -1), links = vorige >= 0 ? vorige : index;
    const int na = volgende(index, 1), rechts = na >= 0 ? na : index;
    if (links < m_eerste) {
        zetEerste(links);
        return;
    }
    int eerste = m_eerste;
    while (eerste < index && breedte(eerste, rechts) > m_beschikbaar)
        eerste = volgende(eerste, 1);
    zetEerste(eerste);
}

void ClsSchuiftabbalk::pasAan(bool toonHuidige) {
    if (!loopOver()) {
        zetEerste(0);
    } else {
        int eerste = m_eerste < count() && isTabVisible(m_eerste) ? m_eerste : volgende(m_eerste, 1);
        if (eerste < 0)
            eerste = volgende(count(), -1);
        // No room left empty at the right while tabs lie folded at the left.
        for (int vorige = volgende(eerste, -1); vorige >= 0 && breedte(vorige, count() - 1) <= m_beschikbaar;
             vorige = volgende(eerste, -1))
            eerste = vorige;
        zetEerste(eerste);
        if (toonHuidige)
            toonMetBuren(currentIndex());
    }
    emit standGewijzigd();
}

ClsSchuiftabbladen::ClsSchuiftabbladen(QWidget *ouder) : QTabWidget(ouder), m_balk(new ClsSchuiftabbalk) {
    setTabBar(m_balk);
    m_pijlen = new QWidget(this);
    auto *rij = new QHBoxLayout(m_pijlen);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);
    auto pijl = [&](const char *naam, Qt::ArrowType soort, int stap) {
        auto *knop = new QToolButton(m_pijlen);
        knop->setObjectName(QString::fromLatin1(naam));
        knop->setArrowType(soort);
        knop->setAutoRaise(true);
        knop->setAutoRepeat(true);
        knop->setFocusPolicy(Qt::NoFocus);
        connect(knop, &QToolButton::clicked, m_balk, [this, stap] { m_balk->schuif(stap); });
        rij->addWidget(knop);
        return knop;
    };
    m_links = pijl("ButTabbladenLinks", Qt::LeftArrow, -1);
    m_rechts = pijl("ButTabbladenRechts", Qt::RightArrow, 1);
    m_pijlen->hide();
    connect(m_balk, &ClsSchuiftabbalk::standGewijzigd, this, &ClsSchuiftabbladen::werkPijlenBij);
}

void ClsSchuiftabbladen::resizeEvent(QResizeEvent *e) {
    QTabWidget::resizeEvent(e);
    werkPijlenBij();
}

int ClsSchuiftabbladen::ruimteVoorTabs(bool metPijlen) const {
    // Asked of the style as the page control asks it when it lays out its bar, for a bar that
    // wants every pixel: the room the bar gets, with or without the arrows in the corner.
    QStyleOptionTabWidgetFrame optie;
    initStyleOption(&optie);
    optie.tabBarSize.setWidth(QWIDGETSIZE_MAX);
    optie.rightCornerWidgetSize = metPijlen ? QSize(m_pijlen->sizeHint().width(), 0) : QSize(0, 0);
    return style()->subElementRect(QStyle::SE_TabWidgetTabBar, &optie, this).width();
}

// The arrows stand in the corner only while the tabs do not fit the whole width: the page control
// keeps the room of a corner widget even while it is hidden, so the arrows leave the corner then.
void ClsSchuiftabbladen::werkPijlenBij() {
    const bool over = m_balk->volleBreedte() > ruimteVoorTabs(false);
    if (over != (cornerWidget(Qt::TopRightCorner) == m_pijlen)) {
        setCornerWidget(over ? m_pijlen : nullptr, Qt::TopRightCorner);
        m_pijlen->setVisible(over);
    }
    m_balk->zetBeschikbaar(ruimteVoorTabs(over));
    m_links->setEnabled(m_balk->kanNaarLinks());
    m_rechts->setEnabled(m_balk->kanNaarRechts());
}
