// An open tree with a real media folder in a temporary folder, for the media list tests.
#pragma once

#include "database/ActieveDatabase.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsLijstkolommen.h"
#include "settings/nsStandaardKolommen.h"
#include "support/Bestandsinhoud.h"
#include "support/ClsTestStamboom.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

class MateriaalFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace ML = nsProgrammaSettings::MaterialList;
        nsProgrammaSettings::zetStandaardKolommenMateriaal();
        ML::NietGekoppeldColumnOrder = {0, 1, 2, 3};
        ML::NietGekoppeldColumnVWidth = {85, 65, 125, 125};
        ML::NietGekoppeldColumnWidth = {85, 65, 125, 125};
        ML::NietGekoppeldColumnSort = {1, 2, 0, 0};
        ML::SortLock = ML::NietGekoppeldSortLock = false;
        nsEigenschappen::materiaalmap = map.pad();
        actieveDatabase.store(&boom.db);
    }
    void TearDown() override {
        actieveDatabase.store(nullptr);
        nsEigenschappen::materiaalmap.clear();
    }

    // A file of that many bytes below the media folder (its folders made).
    void bestand(const QString &relatief, qint64 bytes = 10) {
        ASSERT_TRUE(nsBestandsinhoud::schrijf(map.pad(relatief), QByteArray(bytes, 'x')));
    }
    // A media record storing the path (and description), with `koppelingen` person links whose
    // publish flags are those given (the record's own flag is `publiceren`). Returns its id.
    quint32 materiaal(const QString &pad, quint8 publiceren = 1, std::vector<quint8> koppelingen = {},
                      const QString &omschrijving = {}) {
        auto &teksten = boom.db.materiaalteksten;
        ClsMateriaalRecord m;
        m.id = m.pad = ClsTestStamboom::tekst(teksten, pad);
        m.omschrijving = ClsTestStamboom::tekst(teksten, omschrijving);
        m.publiceren = publiceren;
        ClsMateriaalJoinRecord j;
        if (koppelingen.empty())
            boom.db.voegMateriaalToe(0, 0, m, j, false);
        for (const quint8 p : koppelingen) {
            j.publiceren = p;
            const quint32 persoon = boom.persoon(QStringLiteral("P"), QStringLiteral("Q"));
            boom.db.voegMateriaalToe(persoon, 1, m, j, false);
        }
        return m.id;
    }
    const ClsMateriaalRecord &record(quint32 id) { return *boom.db.materiaallijst.zoekOpId(id); }
    // Sorts the media list by the columns (ids) given.
    void sorteerOp(std::initializer_list<qint32> kolommen) {
        auto &s = nsProgrammaSettings::MaterialList::ColumnSort;
        s.fill(0);
        size_t i = 0;
        for (const qint32 k : kolommen)
            s[i++] = k + 1;
        boom.db.sorteerMateriaallijst();
    }

    TijdelijkeMap map;
    ClsTestStamboom boom;
};
