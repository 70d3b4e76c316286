// The menu of manual groups, driven offscreen: captions in order, filtering by membership, triggers.
#include "database/ClsDatabase.h"
#include "database/ui/nsGroepenMenu.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "support/TijdelijkeMap.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {
// Stores the name in the name table first, because the group record holds only the number that
// this returns. The id is read after the group has been added to the tree.
quint32 groep(ClsDatabase &db, qint32 soort, const QString &naam) {
    ClsGroepRecord g;
    g.soortwoord = quint32(soort);
    g.naam = db.groepnamen.schrijfTekstrecord(naam, true);
    EXPECT_TRUE(db.voegGroepToe(g));
    return g.id;
}
// A new tree, open.
struct OpenStamboom {
    TijdelijkeMap map;
    ClsGescripteVraagDialoog dialoog;
    // Members are initialised in the order of declaration: the folder and the dialogue exist
    // first, then a temporary object creates the tree and is gone before db is made for the same
    // path.
    bool gemaakt = ClsDatabase(map.pad("Familie.kwst"), 0).maakNieuweStamboom(QString());
    ClsDatabase db{map.pad("Familie.kwst"), 0};
    OpenStamboom() { EXPECT_TRUE(gemaakt && db.openStamboom(false)); }
    // Closes the tree while the folder still exists; the members are destroyed after this, in
    // reverse order.
    ~OpenStamboom() { db.sluit(); }
};

QStringList teksten(const QMenu &menu) {
    QStringList uit;
    for (const QAction *a : menu.actions())
        uit << a->text();
    return uit;
}
} // namespace

TEST(GroepenMenu, ZonderHandmatigeGroepenLeegEnUit) {
    OpenStamboom t;
    // A group of kind 1 is not listed, so the menu must lose its old action and be disabled
    // although the tree does hold a group.
    groep(t.db, 1, "Selectie");
    QMenu menu;
    menu.addAction("oud");
    nsGroepenMenu::vulGroepenMenu(t.db, menu, [](quint32) {});
    EXPECT_TRUE(menu.actions().isEmpty());
    EXPECT_FALSE(menu.isEnabled());
}

TEST(GroepenMenu, OpTekstGelijkeTekstenInVolgordeEnDeHandler) {
    OpenStamboom t;
    ClsDatabase &db = t.db;
    // The three are added from left to right, so "Alfa" takes an earlier slot than "alfa"; the
    // expected order of the equal captions rests on that.
    const quint32 b = groep(db, 2, "beta"), groot = groep(db, 2, "Alfa"), klein = groep(db, 2, "alfa");
    groep(db, 1, "Aaa");
    // Makes 5 a member of klein only; the filtered calls below ask for that same number.
    db.voegGroepskoppelingenToe({ClsGroepJoinRecord(5, 1, klein, 6)});
    QMenu menu;
    // Switched off beforehand to show that filling the menu enables it again.
    menu.setEnabled(false);
    std::vector<quint32> gekozen;
    const auto handler = [&](quint32 id) { gekozen.push_back(id); };
    nsGroepenMenu::vulGroepenMenu(db, menu, handler);
    // The name table holds one spelling, so both groups carry the same caption, in slot order.
    EXPECT_EQ(teksten(menu), (QStringList{"Alfa", "Alfa", "beta"}));
    EXPECT_TRUE(menu.isEnabled());
    menu.actions().at(2)->trigger();
    menu.actions().at(0)->trigger();
    EXPECT_EQ(gekozen, (std::vector<quint32>{b, groot}));
    EXPECT_EQ(menu.actions().at(1)->data().toUInt(), klein);

    // With true only the groups that hold 5 remain, with false only the others. Both give an
    // "Alfa", so the id in data() has to tell klein from groot.
    nsGroepenMenu::vulGroepenMenu(db, menu, handler, 5, true);
    ASSERT_EQ(teksten(menu), QStringList{"Alfa"});
    EXPECT_EQ(menu.actions().at(0)->data().toUInt(), klein);
    nsGroepenMenu::vulGroepenMenu(db, menu, handler, 5, false);
    ASSERT_EQ(teksten(menu), (QStringList{"Alfa", "beta"}));
    EXPECT_EQ(menu.actions().at(0)->data().toUInt(), groot);
}
