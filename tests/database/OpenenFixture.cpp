#include "OpenenFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

namespace {
const char *omgevingStamboom = "KWENDEL_TEST_KIND_STAMBOOM";
const char *omgevingPersoon = "KWENDEL_TEST_KIND_PERSOON";
const char *omgevingKlaar = "KWENDEL_TEST_KIND_KLAAR";
} // namespace

KindProces::KindProces(const QString &stamboom, quint32 persoonId, const QString &map)
    : m_klaar(map + "/klaar") {
    // The child's temporary folders (its program folder among them) lie in the test's folder, so
    // that a killed child leaves nothing behind elsewhere.
    QDir().mkpath(map);
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert("TMPDIR", map);
    omgeving.insert(omgevingStamboom, stamboom);
    omgeving.insert(omgevingPersoon, QString::number(persoonId));
    omgeving.insert(omgevingKlaar, m_klaar);
    m_proces.setProcessEnvironment(omgeving);
    m_proces.setProcessChannelMode(QProcess::ForwardedChannels);
    m_proces.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KindProces.HoudtStamboomOpen"});
}

KindProces::~KindProces() {
    dood();
}

bool KindProces::wachtTotOpen() {
    if (!m_proces.waitForStarted(10000))
        return false;
    for (int i = 0; i < 2000; ++i) {
        if (QFile::exists(m_klaar))
            return true;
        if (m_proces.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(5);
    }
    return false;
}

void KindProces::dood() {
    if (m_proces.state() == QProcess::NotRunning)
        return;
    m_proces.kill();
    m_proces.waitForFinished(10000);
}

// The child's side. In the normal run it has nothing to do.
TEST(KindProces, HoudtStamboomOpen) {
    const QString stamboom = qEnvironmentVariable(omgevingStamboom);
    if (stamboom.isEmpty())
        GTEST_SKIP() << "only as the child of a test";
    ClsDatabase db(stamboom, directeModus);
    ASSERT_TRUE(db.openStamboom(false));
    ASSERT_TRUE(db.personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(
        persoonMetId(qEnvironmentVariable(omgevingPersoon).toUInt()), true));
    QFile klaar(qEnvironmentVariable(omgevingKlaar));
    ASSERT_TRUE(klaar.open(QIODevice::WriteOnly));
    klaar.close();
    // Killed by the parent; a parent that died leaves it to end by itself.
    QThread::sleep(60);
    std::_Exit(1);
}
