// A small open tree with the person list's default layout, for the person list tests.
#pragma once

#include "database/ActieveDatabase.h"
#include "settings/nsLijstkolommen.h"
#include "settings/nsSorteervelden.h"
#include "settings/nsStandaardKolommen.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/ClsTestStamboom.h"

#include <gtest/gtest.h>

// Gives each test an empty tree as the active database, with the list settings at fixed values.
// Those settings and actieveDatabase are global: SetUp writes them again for every test, and
// TearDown clears the pointer while boom still exists. A derived fixture with its own SetUp or
// TearDown must call these too.
class PersonenlijstFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace ps = nsProgrammaSettings;
        ps::zetStandaardKolommen();
        ps::PersonsList::LockSort = false;
        ps::nietSorteerbareKolommen = {13, 16, 19};
        ps::nietDoorzoekbareKolommen = {13, 16, 19, 17, 20, 11};
        ps::bepaalSorteervelden();
        nsInstellingen::PreferencesScreen::ShowListTodo = true;
        nsInstellingen::PreferencesScreen::ShowListNote = true;
        nsInstellingen::PreferencesScreen::ShowListFact = true;
        nsInstellingen::PreferencesScreen::ShowListFile = true;
        actieveDatabase.store(&boom.db);
    }
    void TearDown() override { actieveDatabase.store(nullptr); }

    // Sorts by the columns (ids) given, most significant first.
    void sorteerOp(std::initializer_list<qint32> kolommen) {
        auto &sortering = nsProgrammaSettings::PersonsList::ColumnSort;
        sortering.fill(0);
        size_t i = 0;
        // Column ids start at 0, so they are stored plus one: id 0 becomes 1, and 0 means unused.
        for (const qint32 k : kolommen)
            sortering[i++] = k + 1;
        boom.db.sorteerPersonenlijst();
    }

    ClsTestStamboom boom;
};
