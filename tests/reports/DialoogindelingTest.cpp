// Where the controls of the template dialog windows go, at the font sizes 10 and 12, and the
// small rules of their fields: the number default, the key filter, colours.
#include "reports/nsDialoogindeling.h"

#include "foundation/KleineFuncties.h"
#include "support/QStringAfdruk.h"
#include "templates/ClsSjabloonSetEvents.h"

#include <gtest/gtest.h>

using namespace nsDialoogindeling;

namespace {
using Item = ClsSjabloonDialoogitem;
// Large enough that the screen limit plays no part in the tests that use it.
constexpr QSize kScherm(1920, 1080);

// Returns a reference that stays valid for later calls: the vector may move its pointers when it
// grows, but the sets they own stay where they are.
ClsSjabloonSetDialoogitems &dialoogMet(qint32 soort, std::initializer_list<Item> items, qint32 breedte = 170) {
    static std::vector<std::unique_ptr<ClsSjabloonSetDialoogitems>> sets; // the test program's lifetime
    sets.push_back(std::make_unique<ClsSjabloonSetDialoogitems>(QStringLiteral("t"), soort, QStringLiteral("k"), breedte));
    for (const Item &i : items)
        sets.back()->voegToe(i);
    return *sets.back();
}
// The last, empty member is the item's default text; the number field test below fills it.
Item item(qint32 getal = Item::geenGetal, const QString &label = QStringLiteral("l"), qint32 inspringing = 0) {
    return {1, getal, inspringing, label, {}};
}
std::vector<qint32> toppen(const std::vector<ClsItemplaats> &items) {
    std::vector<qint32> t;
    for (const ClsItemplaats &i : items)
        t.push_back(i.veld.y());
    return t;
}
} // namespace

TEST(Dialoogindeling, KeuzeknoppenPerLettergrootte) {
    auto &radio = dialoogMet(221, {item(), item(1), item()});
    const ClsDialoogplaatsen tien = dialoog(radio, 10, kScherm, 69, 20);
    // A row is 20 high at size 10, so the tops are 17, 17 + 20 and 17 + 40.
    EXPECT_EQ(toppen(tien.items), (std::vector<qint32>{17, 37, 57}));
    for (const ClsItemplaats &i : tien.items)
        EXPECT_EQ(i.veld, QRect(12, i.veld.y(), 150, 17));
    // The 69 passed in is the part of the window outside the rows, the 20 the same for the group;
    // three rows add 60 to each.
    EXPECT_EQ(QSize(tien.vensterBreedte, tien.vensterHoogte), QSize(200, 69 + 60));
    EXPECT_EQ(tien.groepHoogte, 20 + 60);

    const ClsDialoogplaatsen twaalf = dialoog(radio, 12, kScherm, 82, 24);
    EXPECT_EQ(rij(12), 24);
    EXPECT_EQ(toppen(twaalf.items), (std::vector<qint32>{20, 44, 68}));
    // Radio buttons scale the dialog's width with the font: 170 becomes 204, less 20 gives 184.
    // Check boxes keep 170 - 20 = 150.
    EXPECT_EQ(twaalf.items[0].veld.width(), qint32(170 * 1.2) - 20);
    EXPECT_EQ(dialoog(dialoogMet(222, {item()}), 12, kScherm, 82, 24).items[0].veld.width(), 150)
        << "check boxes are not scaled";
}

TEST(Dialoogindeling, Tekstvelden) {
    const ClsDialoogplaatsen p = dialoog(dialoogMet(223, {item(), item()}), 12, kScherm, 82, 24);
    // A text field takes two rows, one for its label and one for itself. At size 12 the first
    // field is at 20 + 24 = 44 and the next 48 lower, at 92.
    EXPECT_EQ(toppen(p.items), (std::vector<qint32>{44, 2 * 24 + 44}));
    EXPECT_EQ(p.vensterHoogte, 82 + 2 * 24 * 2 + 12);
    EXPECT_EQ(p.groepHoogte, 24 + 2 * 24 + 2 * 24 + 12);
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach its edge; 3
    // pixels of space follow.
    EXPECT_EQ(p.items[0].label.bottom() + 1 + 3, 44) << "the label stands above its field";
    EXPECT_TRUE(p.toonbaar);
    EXPECT_FALSE(dialoog(dialoogMet(573, {item()}), 10, kScherm, 69, 20).toonbaar);
}

TEST(Dialoogindeling, HoogstensHetSchermMinVeertig) {
    std::vector<Item> veel(60, item());
    auto &d = dialoogMet(221, {});
    for (const Item &i : veel)
        d.voegToe(i);
    // Sixty rows of 20 plus 69 make 1269, which is held at 600 - 40 = 560. On a screen 2000 high
    // the 1269 fits and stays.
    EXPECT_EQ(dialoog(d, 10, QSize(800, 600), 69, 20).vensterHoogte, 560);
    EXPECT_EQ(dialoog(d, 10, QSize(800, 2000), 69, 20).vensterHoogte, 69 + 1200);
    EXPECT_EQ(begrensd(500, QSize(800, 499)), 459);
}

TEST(Dialoogindeling, VakkenVanEenTabbladdialoog) {
    auto &radio = dialoogMet(221, {item(), item()});
    const ClsVakplaatsen r = vak(radio, 300, 10);
    EXPECT_EQ(toppen(r.items), (std::vector<qint32>{17, 37}));
    EXPECT_EQ(r.hoogte, 57);
    // A field runs from 12 to 8 before the right edge of the box: 300 - 12 - 8 = 280 wide.
    EXPECT_EQ(r.items[0].veld, QRect(12, 17, 300 - 12 - 8, 17));
    auto &tekst = dialoogMet(223, {item(), item()});
    EXPECT_EQ(toppen(vak(tekst, 300, 10).items), (std::vector<qint32>{34, 74}));
    auto &zonderLabel = dialoogMet(223, {item(Item::geenGetal, {}), item(Item::geenGetal, {})});
    // Without labels the first field moves up to 17 and the step shrinks from 40 to 25.
    EXPECT_EQ(toppen(vak(zonderLabel, 300, 10).items), (std::vector<qint32>{17, 17 + 40 + 5 - 20}));
    auto &getallen = dialoogMet(224, {item(3, QStringLiteral("n"), 20), item()});
    const ClsVakplaatsen g = vak(getallen, 300, 12);
    // The indent of 20 is added to the left edge of 12. The label of a number field stands to its
    // right, 10 further on.
    EXPECT_EQ(g.items[0].veld, QRect(32, 20, 60, 25));
    EXPECT_EQ(g.items[0].label.x(), 32 + 60 + 10);
    EXPECT_EQ(g.hoogte, 20 + 2 * (24 + 5));
    auto &kleur = dialoogMet(575, {item()});
    EXPECT_EQ(vak(kleur, 300, 10).items[0].veld.size(), QSize(18, 14));
    // A memo without a height, or with a negative one, is one row high.
    auto &memo = dialoogMet(573, {item(), item(-5), item(40)});
    EXPECT_EQ(toppen(vak(memo, 300, 12).items), (std::vector<qint32>{20, 20 + 24 + 5, 20 + 2 * 29}));
    // For a memo the number is its height: 40 plus 5 of space makes the last one 45, where the
    // first two take 24 + 5 = 29 each.
    EXPECT_EQ(vak(memo, 300, 12).hoogte, 20 + 2 * 29 + 45);
    auto &enorm = dialoogMet(576, {item(2147483647, QStringLiteral("l"), 2147483647), item(2147483647)});
    // Each height is held at 100000 and gets 5 of space, so the sum is 200027 and fits a qint32.
    // Adding the raw values would overflow.
    EXPECT_EQ(vak(enorm, 300, 10).hoogte, 17 + 2 * 100005) << "held far beyond any screen, without overflow";
    auto &vreemd = dialoogMet(12, {item()});
    // An unknown kind gives no height at all, not even the top margin of 17.
    EXPECT_EQ(vak(vreemd, 300, 10).hoogte, 0);
}

TEST(Dialoogindeling, KnoppenEnMidden) {
    EXPECT_EQ(okKnop(10), QRect(20, 0, 75, 25));
    EXPECT_EQ(annuleerKnop(10).x(), 145);
    EXPECT_EQ(annuleerKnop(12), QRect(20 + 90 + 50, 0, 90, 30));
    EXPECT_EQ(bovenpaneelHoogte(12), 380);
    EXPECT_EQ(rondMidden(QSize(500, 300), 960, 540), QRect(710, 390, 500, 300));
    // Centred on (100, 100) the corner would be (-150, -50); it is held at 0 so that the window
    // starts on the screen.
    EXPECT_EQ(rondMidden(QSize(500, 300), 100, 100).topLeft(), QPoint(0, 0));
}

TEST(Dialoogindeling, GetalveldStandaardUitDeEersteCijferreeks) {
    auto metWaarde = [](const QString &w) { return Item{1, Item::geenGetal, 0, {}, w}; };
    // The first run of digits counts and the later 3 is ignored. A text without digits gives 0,
    // and a number set on the item goes before its text.
    EXPECT_EQ(getaltekst(metWaarde(QStringLiteral("ongeveer 25 jaar, 3 maanden"))), u"25");
    EXPECT_EQ(getaltekst(metWaarde({})), u"0");
    EXPECT_EQ(getaltekst(metWaarde(QStringLiteral("geen"))), u"0");
    EXPECT_EQ(getaltekst(Item{1, -7, 0, {}, QStringLiteral("12")}), u"-7");
    EXPECT_EQ(alsGetal({}), 0);
    // A lone minus is what the field holds while a negative number is being typed.
    EXPECT_EQ(alsGetal(QStringLiteral("-")), 0);
    EXPECT_EQ(alsGetal(QStringLiteral("-12")), -12);
}

TEST(Dialoogindeling, CijferfilterPerToets) {
    struct Geval {
        const char16_t *tekst;
        qint32 cursor;
        bool selectie;
        char16_t teken;
        bool toegestaan;
    };
    // Nothing may come before an existing sign, so a 3 at the start of "-5" is refused, but with a
    // selection it is allowed. A minus fits at the start alone: before the 5, not after it.
    for (const Geval &g : {Geval{u"", 0, false, u'-', true}, Geval{u"", 0, false, u'+', true},
                           Geval{u"-5", 0, false, u'3', false}, Geval{u"-5", 0, false, u'-', false},
                           Geval{u"5", 0, false, u'-', true}, Geval{u"5", 1, false, u'-', false},
                           Geval{u"-5", 0, true, u'3', true}, Geval{u"5", 1, false, u'a', false},
                           Geval{u"5", 1, false, u'7', true}, Geval{u"-5", 2, false, u'\b', true},
                           Geval{u"-5", 0, false, u'\b', false}})
        EXPECT_EQ(cijferToegestaan(QString::fromUtf16(g.tekst), g.cursor, g.selectie, QChar(g.teken)), g.toegestaan)
            << QString::fromUtf16(g.tekst).toStdString() << " " << g.cursor << " " << char(g.teken);
}

TEST(Dialoogindeling, KleurenAlsHtml) {
    qint32 kleur = 0;
    ASSERT_TRUE(kleurUitHtml(QStringLiteral("#FF0000"), kleur));
    // Red is in the lowest byte, the reverse of the HTML order, so #FF0000 becomes 0x0000FF.
    EXPECT_EQ(kleur, 0x0000FF);
    ASSERT_TRUE(kleurUitHtml(QStringLiteral("#12abEF"), kleur));
    EXPECT_EQ(kleurAlsHtml(quint32(kleur)), u"#12ABEF");
    // "#+12345" and "#0x1234" have the right length but hold a sign or a prefix that a general
    // number parser may accept. After a refusal the caller's colour must still be the 5 set
    // before.
    for (const char *fout : {"FF0000", "#FF000", "#FF00000", "#GG0000", "x123456", "#+12345", "#0x1234", ""}) {
        kleur = 5;
        EXPECT_FALSE(kleurUitHtml(QString::fromLatin1(fout), kleur)) << fout;
        EXPECT_EQ(kleur, 5);
    }
    EXPECT_EQ(geenKleur(QStringLiteral("Kader"), QStringLiteral("Achtergrond"), QStringLiteral("FF0000")),
              u"Kader, Achtergrond: FF0000 is geen geldige kleur");
}
