// The named look-ups in one walk against Qt's own findChild and findChildren, name by name.
#include "foundation/ui/nsKinderenOpNaam.h"

#include <QAction>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

enum class eSoort { Object, Widget, Actie };
struct Knoop {
    int ouder; // index of an earlier node; -1 is the root
    const char *naam;
    eSoort soort;
};

// A tree under a root widget from a list of nodes, each one's parent listed before it.
struct Boom {
    QWidget wortel;
    std::vector<QObject *> knopen;

    explicit Boom(const std::vector<Knoop> &beschrijving) {
        for (const Knoop &k : beschrijving) {
            QObject *ouder = k.ouder < 0 ? &wortel : knopen[size_t(k.ouder)];
            auto *ouderWidget = qobject_cast<QWidget *>(ouder);
            QObject *o = nullptr;
            if (k.soort == eSoort::Widget && ouderWidget)
                o = new QWidget(ouderWidget);
            else if (k.soort == eSoort::Actie)
                o = new QAction(ouder);
            else
                o = new QObject(ouder);
            o->setObjectName(QString::fromLatin1(k.naam));
            knopen.push_back(o);
        }
    }
};

struct Geval {
    const char *omschrijving;
    std::vector<Knoop> boom;
    // The node that findChild<QWidget *>("x") must give (-1: none), and the nodes findChildren
    // must give in order: stated here so that a fault shared with Qt's own call would show too.
    int eersteWidget;
    std::vector<int> alleWidgets;
};

const QStringList namen{"x", "y", "leeg"};

class KinderenOpNaamTest : public testing::TestWithParam<Geval> {};

TEST_P(KinderenOpNaamTest, EachNameGivesWhatQtsOwnLookUpGives) {
    const Geval &g = GetParam();
    SCOPED_TRACE(g.omschrijving);
    Boom b(g.boom);
    const auto eerste = nsKinderenOpNaam::eerste<QWidget>(b.wortel, namen);
    const auto alle = nsKinderenOpNaam::alle<QWidget>(b.wortel, namen);
    const auto eersteObject = nsKinderenOpNaam::eerste<QObject>(b.wortel, namen);
    const auto alleActies = nsKinderenOpNaam::alle<QAction>(b.wortel, namen);
    for (const QString &naam : namen) {
        SCOPED_TRACE(naam.toStdString());
        EXPECT_EQ(eerste.value(naam), b.wortel.findChild<QWidget *>(naam));
        EXPECT_EQ(eersteObject.value(naam), b.wortel.findChild<QObject *>(naam));
        EXPECT_EQ(alle.value(naam), b.wortel.findChildren<QWidget *>(naam));
        EXPECT_EQ(alleActies.value(naam), b.wortel.findChildren<QAction *>(naam));
        // A name with no match is left out, as the callers test for it.
        EXPECT_EQ(eerste.contains(naam), b.wortel.findChild<QWidget *>(naam) != nullptr);
        EXPECT_EQ(alle.contains(naam), !b.wortel.findChildren<QWidget *>(naam).isEmpty());
    }
    EXPECT_EQ(eerste.value("x"), g.eersteWidget < 0 ? nullptr : b.knopen[size_t(g.eersteWidget)]);
    QList<QObject *> verwacht;
    for (int i : g.alleWidgets)
        verwacht << b.knopen[size_t(i)];
    QList<QObject *> gekregen;
    for (QWidget *w : alle.value("x"))
        gekregen << w;
    EXPECT_EQ(gekregen, verwacht);
}

using S = eSoort;
INSTANTIATE_TEST_SUITE_P(
    Bomen, KinderenOpNaamTest,
    testing::Values(
        Geval{"no match anywhere", {{-1, "a", S::Widget}, {0, "b", S::Widget}}, -1, {}},
        // The deeper one comes first in the tree's order, the shallower one wins findChild.
        Geval{"same name at two depths",
              {{-1, "a", S::Widget}, {0, "x", S::Widget}, {-1, "x", S::Widget}},
              2,
              {1, 2}},
        Geval{"the right name with the wrong type first",
              {{-1, "x", S::Object}, {-1, "x", S::Actie}, {-1, "x", S::Widget}, {2, "y", S::Actie}},
              2,
              {2}},
        Geval{"a wrong type at the top, the right one deeper",
              {{-1, "x", S::Object}, {-1, "a", S::Widget}, {1, "b", S::Widget}, {2, "x", S::Widget}},
              3,
              {3}},
        // Each child's whole tree in turn: the first branch's deep match before the second's
        // shallower one.
        Geval{"matches deep in two branches",
              {{-1, "a", S::Widget},
               {-1, "b", S::Widget},
               {1, "x", S::Widget},
               {0, "c", S::Widget},
               {3, "x", S::Widget},
               {2, "y", S::Widget}},
              4,
              {4, 2}},
        Geval{"a match inside a match",
              {{-1, "x", S::Widget}, {0, "x", S::Widget}, {1, "x", S::Actie}, {-1, "x", S::Widget}},
              0,
              {0, 1, 3}},
        Geval{"every name met at several places",
              {{-1, "y", S::Widget},
               {0, "x", S::Widget},
               {0, "y", S::Actie},
               {1, "y", S::Widget},
               {-1, "a", S::Object},
               {4, "x", S::Object},
               {-1, "x", S::Widget},
               {6, "x", S::Widget},
               {7, "y", S::Actie}},
              6,
              {1, 6, 7}}),
    [](const testing::TestParamInfo<Geval> &info) { return "Geval" + std::to_string(info.index); });

// Many objects of a few names at every depth: what one walk gives for all names at once.
TEST(KinderenOpNaamGroteBoomTest, AManyLevelledTreeGivesWhatEachLookUpGives) {
    std::vector<Knoop> beschrijving;
    const char *soorten[] = {"p", "q", "r", "s"};
    for (int i = 0; i < 400; ++i)
        beschrijving.push_back({i == 0 ? -1 : (i * 7 + 3) % i - 1, soorten[(i * 5) % 4],
                                i % 3 == 0 ? S::Actie : (i % 5 == 0 ? S::Object : S::Widget)});
    Boom b(beschrijving);
    const QStringList alleNamen{"p", "q", "r", "s", "t"};
    const auto eerste = nsKinderenOpNaam::eerste<QWidget>(b.wortel, alleNamen);
    const auto alle = nsKinderenOpNaam::alle<QAction>(b.wortel, alleNamen);
    for (const QString &naam : alleNamen) {
        EXPECT_EQ(eerste.value(naam), b.wortel.findChild<QWidget *>(naam));
        EXPECT_EQ(alle.value(naam), b.wortel.findChildren<QAction *>(naam));
    }
}

} // namespace

namespace {

// The kept look-ups give what findChild gives now, also after their object is gone or was made late.
TEST(VasteKinderenTest, KeptLookUpsFollowTheTreeWhenAnObjectGoesOrComes) {
    QWidget wortel;
    auto *tussen = new QWidget(&wortel);
    auto *diep = new QWidget(tussen);
    diep->setObjectName("x");
    auto *ondiep = new QWidget(&wortel);
    ondiep->setObjectName("x");
    const ClsVasteKinderen<QWidget> kinderen(wortel, {"x", "y"});
    EXPECT_EQ(kinderen("x"), ondiep);
    EXPECT_EQ(kinderen("y"), nullptr);
    auto *laat = new QWidget(tussen);
    laat->setObjectName("y");
    EXPECT_EQ(kinderen("y"), laat);
    delete ondiep;
    EXPECT_EQ(kinderen("x"), diep);
    // A name it was not made with: Qt's own look-up each time.
    auto *ander = new QWidget(&wortel);
    ander->setObjectName("z");
    EXPECT_EQ(kinderen("z"), ander);
    delete ander;
    EXPECT_EQ(kinderen("z"), nullptr);
}

} // namespace
