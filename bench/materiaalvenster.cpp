// The media window: a 6000 x 4000 JPEG shown in the picture area, and a switch between two files of a
// tree with 10 000 media files linked to its persons (details, links and the persons grid).
#include "Doel.h"
#include "Gezinsboom.h"

#include "database/ActieveDatabase.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsLijstkolommen.h"
#include "settings/nsStandaardKolommen.h"
#include "settings/nsVensterindeling.h"
#include "windows/ui/TFrmMateriaal.h"
#include "windows/ui/nsMateriaalAfbeelding.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr quint32 personen = 2000;
constexpr int bestanden = 10000;

std::unique_ptr<QTemporaryDir> mediamap;

// Every file is linked to one person, every tenth to a second one as well.
bool vul(ClsDatabase &db) {
    // The persons come first, because the links below refer to them by number.
    if (!nsGezinsboom::vul(db, personen, [](ClsPersoonRecord &) {}, [](ClsRelatieRecord &, quint32) {}))
        return false;
    mediamap = std::make_unique<QTemporaryDir>(QDir::currentPath() + QStringLiteral("/bench-mediavenster-XXXXXX"));
    for (int b = 0; b < bestanden; ++b) {
        ClsMateriaalRecord r;
        // Only the path text is stored; no file is written for these records, so switching between
        // them involves no picture decoding.
        r.id = r.pad = db.materiaalteksten.schrijfTekstrecord(QStringLiteral("Map%1/Foto%2.jpg").arg(b % 50).arg(b), true);
        r.publiceren = 1;
        ClsMateriaalJoinRecord j;
        j.publiceren = 1;
        // The remainder plus 1 gives persons 1 to 2000, so each gets five files from this call.
        // The offset of 7 below makes the second person differ from the first: file 10 goes to
        // persons 11 and 18. That adds 1000 links, 11 000 in total.
        db.voegMateriaalToe(quint32(b) % personen + 1, 1, r, j, false);
        if (b % 10 == 0)
            db.voegMateriaalToe((quint32(b) + 7) % personen + 1, 1, r, j, false);
    }
    nsEigenschappen::materiaalmap = mediamap->path() + u'/';
    db.sorteerMateriaallijst();
    return true;
}

struct Omgeving {
    std::unique_ptr<nsGezinsboom::Omgeving> boom;
    std::unique_ptr<TFrmMateriaal> venster;
    QString foto;
};
std::unique_ptr<Omgeving> omgeving;

// Creates the settings, tree, window and photograph once, in that order, and shares them between
// both benchmarks. The work happens outside the timed loops, since each benchmark calls this
// before its loop starts.
Omgeving *geef(benchmark::State &state) {
    if (!omgeving) {
        namespace Mat = nsProgrammaSettings::Material;
        // The window sizes and column widths are given fixed values before the window is
        // constructed, so the picture area doesn't depend on settings stored on the machine.
        Mat::ScreenTop = Mat::ScreenLeft = 30;
        Mat::ScreenHeight = Mat::ScreenWidth = 800;
        Mat::PanelRT = 500;
        Mat::PanelRTT = 400;
        Mat::PanelLeftWidth = Mat::GrdPersonenColumnWidth1 = Mat::GrdPersonenColumnWidth2 = 300;
        Mat::PanelNietGekoppeldTopLeftWidth = 300;
        nsProgrammaSettings::zetStandaardKolommenMateriaal();
        omgeving = std::make_unique<Omgeving>();
        omgeving->boom = std::make_unique<nsGezinsboom::Omgeving>("bench-materiaalvenster", vul);
        // Set before the window is constructed, and cleared in main only after the window is gone.
        actieveDatabase.store(&omgeving->boom->db);
        omgeving->venster = std::make_unique<TFrmMateriaal>(nullptr);
        omgeving->venster->show();
        QApplication::processEvents();
        // A photograph-sized JPEG with detail, so that decoding does real work.
        QImage beeld(6000, 4000, QImage::Format_RGB32);
        QPainter schilder(&beeld);
        QLinearGradient verloop(0, 0, 6000, 4000);
        verloop.setColorAt(0, Qt::darkBlue);
        verloop.setColorAt(1, Qt::yellow);
        // A new QImage has uninitialised pixels, so the gradient has to cover the whole rectangle
        // before the ellipses are drawn.
        schilder.fillRect(beeld.rect(), verloop);
        for (int i = 0; i < 400; ++i)
            schilder.drawEllipse(QPoint(i * 37 % 6000, i * 53 % 4000), 80 + i % 60, 40 + i % 90);
        // The painter must be finished before the image is saved.
        schilder.end();
        // The photograph lies in the temporary media folder and disappears with it. It has no
        // media record, so the file switch never meets it.
        omgeving->foto = mediamap->path() + QStringLiteral("/groot.jpg");
        beeld.save(omgeving->foto, "JPEG", 90);
    }
    if (!omgeving->boom->gevuld)
        state.SkipWithError("the tree could not be made");
    return omgeving.get();
}

// Shows the same file each round through the label of the real window, so the size of that label
// decides the size of the result; the label of the run reports it.
void fotoTonen(benchmark::State &state) {
    Omgeving *o = geef(state);
    QLabel *foto = o->venster->Foto;
    for (auto _ : state) {
        nsMateriaalAfbeelding::toon(foto, o->foto);
        benchmark::DoNotOptimize(foto->pixmap());
    }
    state.SetLabel(std::to_string(foto->width()) + "x" + std::to_string(foto->height()) + " area");
}
KWENDEL_DOEL("fotoTonen", "tijd < 150 ms");
BENCHMARK(fotoTonen)->Unit(benchmark::kMillisecond);

void bestandWisselen(benchmark::State &state) {
    Omgeving *o = geef(state);
    ClsDatabase &db = o->boom->db;
    // Takes the first entry and the one at index 5000 of the sorted list. The ids are copied here,
    // so the lookup stays outside the timing.
    const quint32 a = db.materiaallijst[0]->id, b = db.materiaallijst[quint32(bestanden / 2)]->id;
    // Alternates a, b, a, so that each round really changes the file instead of showing the
    // current one again.
    bool eerste = true;
    for (auto _ : state) {
        o->venster->toonMateriaal(eerste ? a : b);
        eerste = !eerste;
    }
    state.SetLabel(std::to_string(db.materiaallijst.aantal()) + " files");
}
KWENDEL_DOEL("bestandWisselen", "tijd < 20 ms");
BENCHMARK(bestandWisselen)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (omgeving) {
        // The window is destroyed before the active database is cleared and the tree released, and
        // all of it before the QApplication leaves scope.
        omgeving->venster.reset();
        actieveDatabase.store(nullptr);
        omgeving.reset();
        mediamap.reset();
    }
    return 0;
}
