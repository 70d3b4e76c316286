// The overflow button of a tool bar outside a main window opens the buttons the bar has no room
// for, drop-downs with their items.
#include "platform/ui/nsWerkbalkoverloop.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// A narrow window with one bar of six buttons: the fourth has a drop-down, the last only a click.
struct Balkvenster {
    Balkvenster() {
        auto *indeling = new QVBoxLayout(&venster);
        balk = new QToolBar(&venster);
        balk->setObjectName(QStringLiteral("TBProef"));
        indeling->addWidget(balk);
        for (int i = 0; i < 5; ++i) {
            auto *actie = new QAction(QStringLiteral("Knop %1").arg(i), &venster);
            QObject::connect(actie, &QAction::triggered, [this, i] { geklikt << i; });
            auto *knop = new QToolButton(balk);
            knop->setDefaultAction(actie);
            if (i == 3) {
                uitklap = new QMenu(&venster);
                QObject::connect(uitklap, &QMenu::aboutToShow, [this] {
                    if (uitklap->isEmpty()) // filled when shown, as the report menus are
                        uitklap->addAction(QStringLiteral("Item"));
                });
                knop->setMenu(uitklap);
                knop->setPopupMode(QToolButton::MenuButtonPopup);
            }
            balk->addWidget(knop);
        }
        auto *laatste = new QToolButton(balk);
        laatste->setText(QStringLiteral("Rapporten"));
        QObject::connect(laatste, &QToolButton::clicked, [this] { geklikt << 5; });
        balk->addWidget(laatste);
        nsWerkbalkoverloop::installeerInVenster(&venster);
        venster.resize(110, 60);
        venster.show();
        QApplication::processEvents();
    }
    QWidget venster;
    QToolBar *balk = nullptr;
    QMenu *uitklap = nullptr;
    QList<int> geklikt;
};
} // namespace

TEST(Werkbalkoverloop, HetMenuHeeftDeWeggevouwenKnoppenMetHunUitklapmenu) {
    Balkvenster v;
    QToolButton *overloop = nsWerkbalkoverloop::overloopknop(v.balk);
    ASSERT_NE(overloop, nullptr);
    ASSERT_TRUE(overloop->isVisible()) << "the bar is too narrow";
    std::unique_ptr<QMenu> menu(nsWerkbalkoverloop::maakMenu(v.balk, nullptr));
    QStringList teksten;
    for (QAction *a : menu->actions())
        teksten << a->text();
    ASSERT_FALSE(teksten.isEmpty());
    EXPECT_EQ(teksten.last(), "Rapporten");
    ASSERT_TRUE(teksten.contains("Knop 3"));
    EXPECT_FALSE(teksten.contains("Knop 0")) << "the first button is on the bar";
    // The drop-down: the button's own action, a line, then its items (filled as it shows).
    QMenu *sub = menu->actions()[teksten.indexOf("Knop 3")]->menu();
    ASSERT_NE(sub, nullptr);
    emit sub->aboutToShow();
    ASSERT_EQ(sub->actions().size(), 3);
    EXPECT_EQ(sub->actions()[0]->text(), "Knop 3");
    EXPECT_EQ(sub->actions()[2]->text(), "Item");
    // The items do what the buttons do.
    sub->actions()[0]->trigger();
    menu->actions().last()->trigger();
    EXPECT_EQ(v.geklikt, (QList<int>{3, 5}));
}

TEST(Werkbalkoverloop, DeOverloopknopOpentHetMenu) {
    Balkvenster v;
    QToolButton *overloop = nsWerkbalkoverloop::overloopknop(v.balk);
    ASSERT_NE(overloop, nullptr);
    EXPECT_TRUE(overloop->isEnabled()) << "Qt disables it when only widgets are folded away";
    QMouseEvent druk(QEvent::MouseButtonPress, QPointF(4, 4), overloop->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(overloop, &druk);
    QMenu *menu = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
            menu = m;
    ASSERT_NE(menu, nullptr) << "no menu opened";
    EXPECT_EQ(menu->objectName(), "PupOverloopTBProef");
    EXPECT_FALSE(menu->actions().isEmpty());
    menu->close();
    QApplication::processEvents();
    overloop->click(); // the keyboard's way
    bool open = false;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu *>(w) && w->isVisible()) {
            open = true;
            w->close();
        }
    EXPECT_TRUE(open);
    // Wide enough for all: nothing is folded away and the button hides.
    v.venster.resize(600, 60);
    QApplication::processEvents();
    EXPECT_FALSE(overloop->isVisible());
    std::unique_ptr<QMenu> leeg(nsWerkbalkoverloop::maakMenu(v.balk, nullptr));
    EXPECT_TRUE(leeg->isEmpty());
}

// A folded button whose pop-up opens on a right-click (the family buttons' relatives): in the
// overflow it is a drop-down of the pop-up's items after its own click, since a menu item knows no
// right click; with nothing in the pop-up it stays a plain item, as its right-click opens nothing.
TEST(Werkbalkoverloop, EenKnopMetEenRechtsklikmenuWordtEenUitklapmenu) {
    QWidget venster;
    auto *indeling = new QVBoxLayout(&venster);
    auto *balk = new QToolBar(&venster);
    indeling->addWidget(balk);
    QList<int> geklikt;
    for (int i = 0; i < 4; ++i) {
        auto *knop = new QToolButton(balk);
        knop->setText(QStringLiteral("Knop %1").arg(i));
        balk->addWidget(knop);
    }
    auto *kinderen = new QToolButton(balk);
    kinderen->setText(QStringLiteral("Kinderen"));
    QObject::connect(kinderen, &QToolButton::clicked, [&] { geklikt << 1; });
    balk->addWidget(kinderen);
    QStringList namen = {QStringLiteral("Jan"), QStringLiteral("Piet")};
    QMenu popup;
    QObject::connect(&popup, &QMenu::aboutToShow, [&] {
        popup.clear(); // filled for the current person whenever it shows
        for (const QString &naam : namen)
            popup.addAction(naam);
    });
    nsWerkbalkoverloop::zetRechtsklikmenu(kinderen, &popup);
    nsWerkbalkoverloop::installeerInVenster(&venster);
    venster.resize(110, 60);
    venster.show();
    QApplication::processEvents();
    ASSERT_TRUE(kinderen->isHidden()) << "the bar is too narrow";

    std::unique_ptr<QMenu> menu(nsWerkbalkoverloop::maakMenu(balk, nullptr));
    ASSERT_FALSE(menu->isEmpty());
    QAction *item = menu->actions().last();
    EXPECT_EQ(item->text(), "Kinderen");
    ASSERT_NE(item->menu(), nullptr);
    emit item->menu()->aboutToShow();
    QStringList teksten;
    for (QAction *a : item->menu()->actions())
        teksten << a->text();
    EXPECT_EQ(teksten, (QStringList{"Kinderen", "", "Jan", "Piet"}));
    item->menu()->actions().first()->trigger();
    EXPECT_EQ(geklikt, (QList<int>{1}));

    namen.clear();
    menu.reset(nsWerkbalkoverloop::maakMenu(balk, nullptr));
    EXPECT_EQ(menu->actions().last()->text(), "Kinderen");
    EXPECT_EQ(menu->actions().last()->menu(), nullptr);
}
