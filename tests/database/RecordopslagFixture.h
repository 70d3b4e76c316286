// A test tree for the record operations, with the boxes shown, the log lines written and helpers
// that read member files and switch the read-only mode on.
#pragma once

#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "storage/AlleenLezenModus.h"

#include <gtest/gtest.h>

#include <QFile>

// While it lives, the read-only mode refuses every change by any thread.
struct AlleenLezenAan {
    AlleenLezenAan() { alleenLezenModus = true; }
    ~AlleenLezenAan() { alleenLezenModus = false; }
};

class RecordopslagTest : public ::testing::Test {
protected:
    static QByteArray leesBestand(const QString &pad) {
        QFile f(pad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray hex(const char *tekst) { return QByteArray::fromHex(tekst); }
    // An in-memory person with only its id set.
    static ClsPersoon persoonMet(quint32 id) {
        ClsPersoon p;
        p.record.id = id;
        return p;
    }
    QStringList boxen() const {
        QStringList teksten;
        for (const ClsVraagopdracht &o : dialoog.getoond())
            teksten << o.tekst;
        return teksten;
    }

    ClsGescripteVraagDialoog dialoog;
    LogOpvanger log;
    ClsTestStamboom t;
    ClsDatabase &db = t.db;
};
