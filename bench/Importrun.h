// What the import-run benchmarks share: a window that times the progress reports, the process's
// peak memory, the generator's file written to disk and one import into a new tree, checked and
// closed, and such a tree kept for the benchmarks that open it.
#pragma once

#include "Piekgeheugen.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "gedcom/ClsGedcom.h"
#include "gedcom/ClsGedcomImport.h"
#include "gedcom/IGedcomImportVenster.h"

#include "tests/support/Bestandsinhoud.h"
#include "tests/support/GedcomGenerator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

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

inline QString schrijfBestand(const QTemporaryDir &map, int aantal,
                              const QString &naam = QStringLiteral("Generator.ged")) {
    const QString pad = map.filePath(naam);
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

// The seconds of one import of `gedcom` into a new tree at `stamboompad`, its run made and ended
// within them, checked and closed outside them; negative when it failed (the run then skipped).
// `bijEinde` sees the window before the tree is checked.
inline double getimedeImport(benchmark::State &state, const QString &gedcom, const QString &stamboompad, int aantal,
                             const std::function<void(const ClsMeetVenster &)> &bijEinde = {}) {
    QElapsedTimer klok;
    klok.start();
    auto venster = std::make_unique<ClsMeetVenster>();
    auto run = std::make_unique<ClsGedcomImport>(*venster, nullptr);
    if (!importeerEnWacht(state, *run, gedcom, stamboompad))
        return -1;
    double tijd = double(klok.nsecsElapsed()) / 1e9;
    if (bijEinde)
        bijEinde(*venster);
    controleerEnSluit(state, *run, aantal);
    klok.restart();
    run.reset();
    venster.reset();
    tijd += double(klok.nsecsElapsed()) / 1e9;
    return state.error_occurred() ? -1 : tijd;
}

// The generator's GEDCOM of `aantal` persons imported into a new tree below the current folder, as
// a user makes one, saved and closed: the tree a user has (names, places, dates, facts, notes,
// sources and media). `gevuld` tells whether it stands there whole.
struct GeimporteerdeBoom {
    GeimporteerdeBoom(const QString &naam, int aantal)
        : map(QDir::currentPath() + QStringLiteral("/bench-") + naam + QStringLiteral("-XXXXXX")) {
        const QString gedcom = schrijfBestand(map, aantal);
        ClsMeetVenster venster;
        ClsGedcomImport run(venster, nullptr);
        ClsGedcomImport::Keuzes keuzes;
        keuzes.gedcompad = gedcom;
        keuzes.stamboompad = map.filePath(QStringLiteral("Familie.kwst"));
        if (!run.importeer(keuzes))
            return;
        run.importThread()->WaitFor();
        gevuld = run.nieuweDatabase && run.nieuweDatabase->personenlijst.aantal() == quint32(aantal) &&
                 run.nieuweDatabase->bewaar();
        if (run.nieuweDatabase) {
            actieveDatabase.store(nullptr);
            run.nieuweDatabase->sluit();
        }
        pad = keuzes.stamboompad;
        QFile::remove(gedcom);
        gevuld = gevuld && QFileInfo(pad).isFile();
    }
    QTemporaryDir map;
    QString pad;
    bool gevuld = false;
};

} // namespace nsImportrun
