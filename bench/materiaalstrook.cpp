// The media strip of the main window with a media join file of 200 000 entries (100 000 links in
// both directions, the join file written in direct mode): a step to the next of a person's 200
// files (no picture decoded: the files are text files), and "Vooraan" on the last of 100 files.
#include "Doel.h"
#include "Hoofdvensterbench.h"

#include "mainwindow/ClsMateriaalstrook.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "settings/nsEigenschappen.h"
#include "storage/Joinrecords.h"

#include <QFile>
#include <memory>

namespace {
constexpr quint32 personen = 1000;
constexpr quint32 koppelingen = 100000;
constexpr quint32 vanA = 200, vanB = 100;
quint32 persoonA = 0, persoonB = 0;
std::unique_ptr<QTemporaryDir> mediamap;

bool vul(ClsDatabase &db) {
    nsGezinsboom::Bouwer b{db, {}, {}};
    for (quint32 i = 0; i < personen; ++i)
        b.persoon(qint16(i % 2));
    persoonA = 1;
    persoonB = 2;
    mediamap = std::make_unique<QTemporaryDir>(QDir::currentPath() + QStringLiteral("/bench-strook-XXXXXX"));
    nsEigenschappen::materiaalmap = mediamap->path() + u'/';
    std::vector<ClsMateriaalJoinRecord> joins;
    joins.reserve(2 * koppelingen);
    const auto koppel = [&](quint32 persoon, quint32 materiaal, qint32 volgorde) {
        ClsMateriaalJoinRecord k(persoon, 1, materiaal, 5);
        k.volgorde = volgorde;
        k.publiceren = 1;
        k.gebeurteniscode = 81;
        k.gebeurtenisId = qint32(persoon);
        joins.push_back(k);
        k.draaiOm();
        joins.push_back(k);
    };
    // The files of A and B are real media records with files on disk.
    for (quint32 i = 0; i < vanA + vanB; ++i) {
        const QString naam = QStringLiteral("bestand%1.txt").arg(i);
        QFile f(nsEigenschappen::materiaalmap + naam);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("tekst");
        ClsMateriaalRecord r;
        r.id = r.pad = db.materiaalteksten.schrijfTekstrecord(naam, true);
        r.soort = 4;
        r.publiceren = 1;
        r.recordnummer = db.materialen.aantalRecords();
        b.goed = b.goed && db.materialen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true);
        koppel(i < vanA ? persoonA : persoonB, r.id, qint32(i < vanA ? i : i - vanA));
    }
    // The rest: links of other persons to media ids beyond those, so that the file is large.
    for (quint32 i = vanA + vanB; i < koppelingen; ++i)
        koppel(3 + i % (personen - 2), 1000000 + i, qint32(i % 7));
    b.goed = b.goed && db.materiaalkoppelingen.voegRecordsToe(joins) &&
             db.vulMateriaallijst(db.materialen, db.materiaallijst);
    db.materiaalkoppelingen.zetModus(directeModus);
    return b.sluitAf();
}

using nsHoofdvensterbench::Venster;
std::unique_ptr<Venster> venster;
Venster &omgeving() {
    if (!venster)
        venster = std::make_unique<Venster>("bench-materiaalstrook", vul);
    return *venster;
}

void stapNaarVolgendBestand(benchmark::State &state) {
    Venster &v = omgeving();
    if (!v.boom.gevuld) {
        state.SkipWithError("stamboom niet gemaakt");
        return;
    }
    v.venster.gaNaarPersoon(persoonA, 0, false);
    ClsMateriaalstrook &strook = *v.weergave->materiaalstrook();
    for (auto _ : state) {
        if (huidigPersoonModel->geselecteerdMateriaalIndex >= qint32(vanA) - 1) {
            state.PauseTiming();
            huidigPersoonModel->selecteerMateriaal(0);
            state.ResumeTiming();
        }
        strook.ButFotoNextClick();
    }
    state.counters["bestanden"] = double(huidigPersoonModel->materiaal.size());
    state.counters["joins"] = double(v.boom.db.materiaalkoppelingen.aantal());
}

void vooraanOpDeLaatste(benchmark::State &state) {
    Venster &v = omgeving();
    if (!v.boom.gevuld) {
        state.SkipWithError("stamboom niet gemaakt");
        return;
    }
    v.venster.gaNaarPersoon(persoonB, 0, false);
    ClsMateriaalstrook &strook = *v.weergave->materiaalstrook();
    for (auto _ : state) {
        state.PauseTiming();
        huidigPersoonModel->selecteerMateriaal(qint32(vanB) - 1);
        state.ResumeTiming();
        strook.MitMatVooraanClick();
    }
    state.counters["bestanden"] = double(huidigPersoonModel->materiaal.size());
}
} // namespace

KWENDEL_DOEL("stapNaarVolgendBestand", "tijd < 30 ms");
BENCHMARK(stapNaarVolgendBestand)->Unit(benchmark::kMillisecond)->UseRealTime();
KWENDEL_DOEL("vooraanOpDeLaatste", "tijd < 300 ms");
BENCHMARK(vooraanOpDeLaatste)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    return nsHoofdvensterbench::draai(argc, argv, [] {
        venster.reset(); // the window goes before the application
        mediamap.reset();
    });
}
