// The libraries that the real start leaves for their first use: the start maps none of the
// browser's libraries, and the first view loads the module from beside the executable and shows a
// page; without a connection (nothing to fetch ahead) nor does it map libcurl, which the first
// transfer loads.
#include "ClsTestStart.h"

#include "foundation/ClsWWWWrapper.h"
#include "platform/nsHttp.h"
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

// The child of the second test below: a process in which nothing fetched before.
TEST(WebmoduleKind, DeEersteOverdrachtLaadtLibcurl) {
    if (nsProgrammaKind::rol() != u"libcurl")
        GTEST_SKIP() << "only as the child of DeStartLaadtLibcurlNietEnDeEersteOverdrachtWel";
    ClsTestStart start;
    // With a connection the start fetches the site's version warning ahead, on a thread of its own.
    ClsWWWWrapper::zetVerbindingstest([] { return false; });
    ASSERT_TRUE(nsProgrammastart::start());
    ClsWWWWrapper::zetVerbindingstest({});
    EXPECT_FALSE(isGemapt("libcurl")) << "the start mapped libcurl";
    // A closed port of this machine: the loaded library did connect, and said why it failed.
    const nsHttp::Antwoord antwoord = nsHttp::haal(QStringLiteral("http://127.0.0.1:1/"));
    EXPECT_EQ(antwoord.fout, nsHttp::eHttpFout::Verbinding) << antwoord.melding.toStdString();
    EXPECT_TRUE(isGemapt("libcurl"));
    nsProgrammastart::stop();
}

namespace {
// Runs one child test of this file in a process of its own, in the given role; its output and
// errors are given back.
void draaiKind(const QString &rol, const char *test, QString &uitvoer, QString &fouten) {
    TijdelijkeMap map;
    QProcess kind;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(nsProgrammaKind::omgevingRol, rol);
    omgeving.insert(nsProgrammaKind::omgevingMap, map.pad());
    kind.setProcessEnvironment(omgeving);
    kind.setWorkingDirectory(map.pad());
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QLatin1String(test)});
    ASSERT_TRUE(kind.waitForFinished(nsWachten::kRuimMs)) << "the child did not end";
    uitvoer = QString::fromUtf8(kind.readAllStandardOutput());
    fouten = QString::fromUtf8(kind.readAllStandardError());
    EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kind.exitCode(), 0) << uitvoer.toStdString() << fouten.toStdString();
    EXPECT_TRUE(uitvoer.contains("[  PASSED  ] 1 test")) << uitvoer.toStdString();
}
} // namespace

TEST(Webmodule, DeStartLaadtLibcurlNietEnDeEersteOverdrachtWel) {
    QString uitvoer, fouten;
    draaiKind(QStringLiteral("libcurl"), "WebmoduleKind.DeEersteOverdrachtLaadtLibcurl", uitvoer, fouten);
}

TEST(Webmodule, DeStartLaadtDeBrowserNietEnDeEersteWeergaveWel) {
    QString uitvoer, fouten;
    draaiKind(QStringLiteral("webmodule"), "WebmoduleKind.DeEersteWeergaveLaadtDeModule", uitvoer, fouten);
    // Loaded after the application object, the browser would ask for what it needs before it.
    EXPECT_FALSE(fouten.contains("initialized from a plugin")) << fouten.toStdString();
    EXPECT_FALSE(fouten.contains("must be set before")) << fouten.toStdString();
}
