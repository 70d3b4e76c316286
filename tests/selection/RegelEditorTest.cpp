// The rule editor's state: every rule it can build comes back unchanged when shown again.
#include "selection/ClsRegelEditor.h"
#include "selection/ClsSelectieRegel.h"

#include <gtest/gtest.h>

namespace {
// The text has to suit the kind of field it is meant for: a date for the date fields, a time for
// 39 and 78, and "5" for the rest, which can be read as a number and as plain text.
QString waardeVoor(qint32 veld) {
    if (ClsSelectieRegel::isDatumVeld(veld))
        return "12-03-1850";
    if (veld == 39 || veld == 78)
        return "10:30";
    return "5";
}

bool zelfdeRegel(const ClsConditieRegel &a, const ClsConditieRegel &b) {
    return a == b && a.opties == b.opties && a.tekstwaarde() == b.tekstwaarde();
}
} // namespace

TEST(RegelEditorTest, EveryRuleShownAndReadBackIsTheSame) {
    const auto &lijsten = ClsSelectieRegel::instantie().itemsPerLijst;
    int getoetst = 0;
    for (size_t o = 0; o < lijsten.at(3).size(); ++o) {
        ClsRegelEditor editor;
        editor.kiesOnderwerp(qint32(o));
        for (size_t t = 0; t < lijsten.at(editor.onderwerp.type).size(); ++t) {
            editor.kiesToken(qint32(t));
            for (size_t c = 0; c < lijsten.at(editor.token.type).size(); ++c) {
                editor.kiesConditie(qint32(c));
                const ClsConditieRegel gebouwd = editor.geefRegel({waardeVoor(editor.token.code), true, true, true});
                // Reading back goes through a fresh editor, so that nothing chosen while building
                // can make the comparison succeed; the rule alone must lead to the same choices.
                ClsRegelEditor terug;
                const RegelInvoer invoer = terug.toonRegel(gebouwd);
                SCOPED_TRACE(QString("%1 / %2 / %3").arg(editor.onderwerp.naam, editor.token.naam,
                                                           editor.conditie.naam).toStdString());
                EXPECT_EQ(terug.positieConditie(), editor.positieConditie());
                EXPECT_TRUE(zelfdeRegel(terug.geefRegel(invoer), gebouwd));
                ++getoetst;
            }
        }
    }
    // Without this floor the test would also pass when the lists are empty and the loops compare
    // nothing.
    EXPECT_GT(getoetst, 1000);
}

TEST(RegelEditorTest, AnUnknownCodeRaisesAndKeepsTheChoice) {
    ClsRegelEditor editor;
    editor.kiesOnderwerp(1);
    ClsConditieRegel vreemd;
    // Subject 81 is the one already chosen and field 99999 is unknown, so it is the field that
    // makes toonRegel raise; token 106, which came with position 1, must still stand afterwards.
    vreemd.zetTekst(81, 99999, -1991, "x", false, false, 0);
    EXPECT_ANY_THROW(editor.toonRegel(vreemd));
    EXPECT_EQ(editor.onderwerp.code, 81);
    EXPECT_EQ(editor.token.code, 106);
}
