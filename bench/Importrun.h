// What the import-run benchmarks share: a window that times the progress reports, the process's
// peak memory, the generator's file written to disk and one import into a new tree, checked and closed.
#pragma once

#include "Piekgeheugen.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "gedcom/ClsGedcom.h"
#include "gedcom/ClsGedcomImport.h"
#include "gedcom/IGedcomImportVenster.h"

#include "tests/support/Bestandsinhoud.h"
#include "tests/support/GedcomGenerator.h"

#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

namespace nsImportrun {
// Counts the progress reports and keeps the longest gap between two of them.
class ClsMeetVenster : public IGedcomImportVenster {
public:
    ClsMeetVenster() { m_klok.start(); }
    void zetBalkMaximum(qint32) override { tik(); }
    void zetBalkPositie(qint32) override { tik(); }
    void toonFase(const QString &tekst) override {
        tik();
        if (bijFase)
            bijFase(tekst);
    }
    void voegLogregelToe(const QString &, bool fout) override { fouten += fout; }
    void toonLogpagina() override {}
    void toonEinde() override {}
    void toonStamboompad(const QString &) override {}
    void selecteerGedcompad() override {}
    void sluit() override {}
    void tik() {
        langsteGat = std::max(langsteGat, m_klok.restart());
    }
    qint64 langsteGat = 0;
    int fouten = 0;
    std::function<void(const QString &)> bijFase;

private:
    QElapsedTimer m_klok;
};

inline QString schrijfBestand(const QTemporaryDir &map, int aantal) {
    const QString pad = map.filePath(QStringLiteral("Generator.ged"));
    nsBestandsinhoud::schrijf(pad, nsGedcomGenerator::maak(aantal));
    return pad;
}

// Starts the import of `gedcom` into a new tree at `stamboompad` and waits for its thread; false,
// with the run skipped, when it does not start.
inline bool importeerEnWacht(benchmark::State &state, ClsGedcomImport &run, const QString &gedcom,
                             const QString &stamboompad) {
    ClsGedcomImport::Keuzes keuzes;
    keuzes.gedcompad = gedcom;
    keuzes.stamboompad = stamboompad;
    if (!run.importeer(keuzes)) {
        state.SkipWithError("niet gestart");
        return false;
    }
    run.importThread()->WaitFor();
    return true;
}

// Skips the run unless the new tree holds all `aantal` persons, then closes the tree.
inline void controleerEnSluit(benchmark::State &state, ClsGedcomImport &run, int aantal) {
    if (!run.nieuweDatabase || run.nieuweDatabase->personenlijst.aantal() != quint32(aantal))
        state.SkipWithError("personen ontbreken");
    if (run.nieuweDatabase) {
        actieveDatabase.store(nullptr);
        run.nieuweDatabase->sluit();
    }
}

} // namespace nsImportrun
