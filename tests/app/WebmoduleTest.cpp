// The browser's module at the real start: the start maps none of the browser's libraries, and the
// first view loads the module from beside the executable and shows a page.
#include "ClsTestStart.h"

#include "platform/ui/IWebweergave.h"
#include "platform/ui/nsWebmodule.h"
#include "support/ClsProgrammaKind.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Whether a library whose file name holds `naam` is mapped in this process.
bool isGemapt(const char *naam) {
    QFile kaart(QStringLiteral("/proc/self/maps"));
    return kaart.open(QIODevice::ReadOnly) && kaart.readAll().contains(naam);
}
constexpr const char *kBrowser = "libQt6WebEngineCore";
} // namespace

// The child of the test below: a process in which nothing made a view before.
TEST(WebmoduleKind, DeEersteWeergaveLaadtDeModule) {
    if (nsProgrammaKind::rol() != u"webmodule")
        GTEST_SKIP() << "only as the child of DeStartLaadtDeBrowserNietEnDeEersteWeergaveWel";
    ClsTestStart start;
    ASSERT_TRUE(nsProgrammastart::start());
    EXPECT_FALSE(isGemapt(kBrowser)) << "the start mapped the browser";
    EXPECT_FALSE(nsWebmodule::isGeladen());
    const QString pagina = nsProgrammaKind::inMap("a.html");
    QFile f(pagina);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><head><title>Proef</title></head><body>MODULE</body></html>");
    f.close();
    std::unique_ptr<IWebweergave> weergave(IWebweergave::maak(nullptr));
    ASSERT_NE(weergave, nullptr);
    EXPECT_TRUE(nsWebmodule::isGeladen());
    EXPECT_TRUE(isGemapt(kBrowser));
    weergave->laadBestand(pagina);
    ASSERT_TRUE(weergave->wachtOpLaden(nsWachten::kRuimMs));
    EXPECT_TRUE(weergave->html(nsWachten::kRuimMs).contains("MODULE"));
    EXPECT_EQ(weergave->title(), u"Proef");
    weergave.reset();
    nsProgrammastart::stop();
}

TEST(Webmodule, DeStartLaadtDeBrowserNietEnDeEersteWeergaveWel) {
    TijdelijkeMap map;
    QProcess kind;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(nsProgrammaKind::omgevingRol, QStringLiteral("webmodule"));
    omgeving.insert(nsProgrammaKind::omgevingMap, map.pad());
    kind.setProcessEnvironment(omgeving);
    kind.setWorkingDirectory(map.pad());
    kind.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=WebmoduleKind.DeEersteWeergaveLaadtDeModule"});
    ASSERT_TRUE(kind.waitForFinished(nsWachten::kRuimMs)) << "the child did not end";
    const QString uitvoer = QString::fromUtf8(kind.readAllStandardOutput());
    const QString fouten = QString::fromUtf8(kind.readAllStandardError());
    EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kind.exitCode(), 0) << uitvoer.toStdString() << fouten.toStdString();
    EXPECT_TRUE(uitvoer.contains("[  PASSED  ] 1 test")) << uitvoer.toStdString();
    // Loaded after the application object, the browser would ask for what it needs before it.
    EXPECT_FALSE(fouten.contains("initialized from a plugin")) << fouten.toStdString();
    EXPECT_FALSE(fouten.contains("must be set before")) << fouten.toStdString();
}
