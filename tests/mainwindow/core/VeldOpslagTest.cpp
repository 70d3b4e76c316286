// Storing one field of the main window: what is compared, what reaches the model, the two flags.
#include "mainwindow/core/nsVeldOpslag.h"
#include "mainwindow/core/nsVeldsoort.h"

#include "database/ActieveDatabase.h"
#include "platform/EKwendelFout.h"
#include "storage/AlleenLezenModus.h"
#include "support/ClsTestStamboom.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
// Records every setter call as "setter tag value".
class ModelOpnemer : public IVeldModel {
public:
    void zetVeldwaarde(const QString &tag, const QString &tekst) override { oproepen << "veld " + tag + " " + tekst; }
    void zetKeuzewaarde(const QString &tag, qint32 w) override { oproepen << "keuze " + tag + " " + QString::number(w); }
    // Gives back the new state as a bool, so any value other than 0 counts as on.
    bool zetEigenschap(const QString &tag, qint32 s) override {
        oproepen << "eigenschap " + tag + " " + QString::number(s);
        return s != 0;
    }
    QStringList oproepen;
};

// Makes the test tree the active database, because nsVeldOpslag::bewaar stores nothing without
// one. A test that takes it away or turns on read-only mode may leave it so, as the destructor
// puts both back.
class VeldOpslag : public ::testing::Test {
protected:
    VeldOpslag() { actieveDatabase.store(&boom.db); }
    ~VeldOpslag() override {
        // The body of the destructor runs before the members are destroyed, so the global pointer
        // is cleared while the tree still exists.
        actieveDatabase.store(nullptr);
        alleenLezenModus = false;
    }
    // The state at the moment a field is entered: its text, its number and nietsTeBewaren false,
    // meaning not yet handled. The name "x" need not match the tag of the value stored later.
    ClsOnthoudenVeld betreden(const QString &tekst, qint32 getal = 0) {
        return ClsOnthoudenVeld{QStringLiteral("x"), tekst, getal, false};
    }
    ClsTestStamboom boom;
    ModelOpnemer model;
};
} // namespace

TEST_F(VeldOpslag, WatWordtVergeleken) {
    using namespace nsVeldsoort;
    struct Geval {
        const char *naam;
        // In the rows this holds name, text, number and nietsTeBewaren; the value next to it holds
        // kind, tag, text and number.
        ClsOnthoudenVeld onthouden;
        ClsVeldwaarde waarde;
        bool resultaat;
        QString oproep; // empty: none
    };
    // The kind decides what is compared. Edit compares the trimmed text, so " Jansen  " equals
    // "Jansen", while a label keeps its spaces and "Man " is a change. Combo boxes go by index and
    // ignore the text. Check boxes, radio buttons and menu items go by number, and a menu item is
    // stored under its new tag: 0 under _MARR against 1 under _REGI gives "keuze _REGI 1".
    // RichEdit and an empty kind store nothing.
    const Geval gevallen[] = {
        {"text changed, trimmed", {"_SURN", "Jansen", 0, false}, {Edit, "_SURN", "  Pietersen ", 0}, true,
         "veld _SURN Pietersen"},
        {"only spaces around", {"_SURN", "Jansen", 0, false}, {Edit, "_SURN", " Jansen  ", 0}, false, ""},
        {"memo", {"_NOTE", "a", 0, false}, {Memo, "_NOTE", "b", 0}, true, "veld _NOTE b"},
        {"label untrimmed", {"_SEX", "Man", 0, false}, {Label, "_SEX", "Man ", 0}, true, "veld _SEX Man "},
        {"combo index changed", {"_PHOTEVNT", "", 1, false}, {AdvComboBox, "_PHOTEVNT", "ander", 2}, true,
         "keuze _PHOTEVNT 2"},
        {"combo index same, text differs", {"_PHOTEVNT", "x", 1, false}, {ComboBox, "_PHOTEVNT", "y", 1}, false, ""},
        {"check box ticked", {"_PRIV", "", 0, false}, {CheckBox, "_PRIV", "", 1}, true, "eigenschap _PRIV 1"},
        {"office check box", {"_DEAT", "", 1, false}, {OfficeCheckBox, "_DEAT", "", 0}, true, "eigenschap _DEAT 0"},
        {"radio button", {"_DIVREG", "", 0, false}, {RadioButton, "_DIVREG", "", 1}, true, "eigenschap _DIVREG 1"},
        {"menu item Tag", {"_MARR", "", 0, false}, {MenuItem, "_REGI", "", 1}, true, "keuze _REGI 1"},
        {"menu item same Tag", {"_MARR", "", 1, false}, {MenuItem, "_MARR2", "", 1}, false, ""},
        {"other kind", {"x", "a", 0, false}, {RichEdit, "x", "b", 1}, false, ""},
        {"no kind", {"x", "a", 0, false}, {QChar(), "x", "b", 1}, false, ""},
        {"nothing to store", {"_SURN", "a", 0, true}, {Edit, "_SURN", "b", 0}, false, ""},
    };
    for (const Geval &g : gevallen) {
        model.oproepen.clear();
        // A copy, because bewaar changes the flag in it and the table is const.
        ClsOnthoudenVeld o = g.onthouden;
        EXPECT_EQ(nsVeldOpslag::bewaar(o, &g.waarde, model), g.resultaat) << g.naam;
        EXPECT_EQ(model.oproepen, g.oproep.isEmpty() ? QStringList() : QStringList{g.oproep}) << g.naam;
        // The field counts as handled after every comparison, also when nothing had changed or the
        // kind is unknown.
        EXPECT_TRUE(o.nietsTeBewaren) << g.naam;
    }
}

TEST_F(VeldOpslag, TweemaalVerlatenBewaartEenmaal) {
    ClsOnthoudenVeld o = betreden("Jansen");
    const ClsVeldwaarde w{nsVeldsoort::Edit, "_SURN", "Pietersen", 0};
    EXPECT_TRUE(nsVeldOpslag::bewaar(o, &w, model));
    // The first call set nietsTeBewaren, so this one stops before comparing, although the
    // remembered text still differs from the new one.
    EXPECT_FALSE(nsVeldOpslag::bewaar(o, &w, model));
    EXPECT_EQ(model.oproepen.size(), 1);
    o.nietsTeBewaren = false; // entered again
    // With the flag cleared the same pair is stored again: the call did not replace the remembered
    // "Jansen" by "Pietersen".
    EXPECT_TRUE(nsVeldOpslag::bewaar(o, &w, model));
}

TEST_F(VeldOpslag, NietsZonderStamboomInAlleenLezenOfZonderBesturing) {
    const ClsVeldwaarde w{nsVeldsoort::Edit, "_SURN", "Pietersen", 0};
    ClsOnthoudenVeld o = betreden("Jansen");
    // Each of the three obstacles is tried alone, with the others out of the way: no control,
    // read-only mode and no active tree.
    EXPECT_FALSE(nsVeldOpslag::bewaar(o, nullptr, model));
    alleenLezenModus = true;
    EXPECT_FALSE(nsVeldOpslag::bewaar(o, &w, model));
    alleenLezenModus = false;
    actieveDatabase.store(nullptr);
    EXPECT_FALSE(nsVeldOpslag::bewaar(o, &w, model));
    EXPECT_TRUE(model.oproepen.isEmpty());
    EXPECT_FALSE(o.nietsTeBewaren); // never compared
}

TEST_F(VeldOpslag, DeVlaggenVolgenDeTag) {
    using namespace nsVeldsoort;
    struct Geval {
        ClsVeldwaarde w;
        bool datum, lijst;
    };
    // The tag decides within one kind: among the Edit rows _BIRTDATE sets both flags, _DIVDATE
    // only the date flag and _BURIPLAC2 only the list flag. The same holds for menu items, where
    // _NORE2 and _FEMA are each other's opposite. A memo clears both.
    const Geval gevallen[] = {
        {{Edit, "_BIRTDATE", "1900", 0}, true, true},  {{Edit, "_DIVDATE", "1900", 0}, true, false},
        {{Edit, "_BURIPLAC2", "A", 0}, false, true},   {{Memo, "_NOTE", "n", 0}, false, false},
        {{Label, "_SEX", "Man", 0}, true, true},       {{MenuItem, "_NORE2", "", 4}, true, false},
        {{MenuItem, "_FEMA", "", 3}, false, true},     {{CheckBox, "_PRIV", "", 1}, true, true},
        {{AdvComboBox, "_SURN", "", 5}, true, true},
    };
    // The flags start true, so "kept" (true) and "set false" can be told apart where the kind
    // leaves a flag alone.
    for (const Geval &g : gevallen) {
        ClsOnthoudenVeld o = betreden("", 0);
        bool datum = true, lijst = true;
        // The two flags are optional; the other tests leave them out.
        EXPECT_TRUE(nsVeldOpslag::bewaar(o, &g.w, model, &datum, &lijst)) << g.w.naam.toStdString();
        EXPECT_EQ(datum, g.datum) << g.w.naam.toStdString();
        EXPECT_EQ(lijst, g.lijst) << g.w.naam.toStdString();
    }
}

TEST_F(VeldOpslag, CrashPleaseWerptZonderTeBewaren) {
    for (const QChar soort : {nsVeldsoort::Edit, nsVeldsoort::Memo}) {
        ClsOnthoudenVeld o = betreden("Jansen");
        // The spaces and capitals show that the text is recognised after trimming and in any
        // letter case.
        const ClsVeldwaarde w{soort, "_SURN", "  Crash Please ", 0};
        try {
            nsVeldOpslag::bewaar(o, &w, model);
            // Reached only when bewaar returns normally, so a missing exception is reported
            // instead of passing unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const EKwendelFout &fout) {
            EXPECT_EQ(fout.bericht(), "De gebruiker heeft Kwendel gevraagd om te crashen. Bij deze!");
        }
        // The exception comes before the field is marked as handled, so the flag is still as it
        // was on entering.
        EXPECT_FALSE(o.nietsTeBewaren);
    }
    EXPECT_TRUE(model.oproepen.isEmpty());
    // A label with that text is an ordinary value.
    ClsOnthoudenVeld o = betreden("Man");
    const ClsVeldwaarde label{nsVeldsoort::Label, "_SEX", "crash please", 0};
    EXPECT_TRUE(nsVeldOpslag::bewaar(o, &label, model));
}
