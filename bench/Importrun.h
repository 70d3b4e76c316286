// What the import-run benchmarks share: a window that times the progress reports, the process's
// peak memory and the generator's file written to disk.
#pragma once

#include "gedcom/IGedcomImportVenster.h"

#include "tests/support/GedcomGenerator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sys/resource.h>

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

inline double piekMB() {
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    return double(gebruik.ru_maxrss) / 1024.0;
}

inline QString schrijfBestand(const QTemporaryDir &map, int aantal) {
    const QString pad = map.filePath(QStringLiteral("Generator.ged"));
    QFile f(pad);
    f.open(QIODevice::WriteOnly);
    f.write(nsGedcomGenerator::maak(aantal));
    return pad;
}

} // namespace nsImportrun
