// The matching thread's holder: its log lines, a forced stop, an abort and a refused start.
#include "QuelpFixture.h"

#include <QRegularExpression>

namespace {
const QByteArray pad = "/Quelpserver.ashx";

bool eindigtOp(const QStringList &regels, const QString &einde) {
    return !regels.isEmpty() && regels.back().endsWith(einde);
}
} // namespace

class QuelpHouderTest : public QuelpTest {
protected:
    // Starts a request whose handler only counts.
    void start(const QString &url) {
        ClsQuelpStartgegevens gegevens;
        gegevens.soortAanvraag = ClsThreadQuelp::tokenAanvraag;
        gegevens.accessToken = &toegang;
        gegevens.aanvraagWaarde = 7;
        houder.start(url, "<Message/>", gegevens, [this](ClsThreadQuelp &thread) {
            ++afgehandeld;
            laatsteResultaat = thread.resultaat();
        });
    }
    int afgehandeld = 0;
    eMatchingStatus laatsteResultaat = eMatchingStatus::Online;
};

TEST_F(QuelpHouderTest, RegelsVanEenLegeHouder) {
    EXPECT_TRUE(houder.isGestopt());
    houder.stop(true);
    EXPECT_TRUE(eindigtOp(log.regels(), QStringLiteral(" stop quelp-thread [00000000]: normaal gestopt")));
    houder.stop(false);
    EXPECT_TRUE(eindigtOp(log.regels(), QStringLiteral(" stop quelp-thread [00000000]: thread was niet gestart")));
    houder.breekAf(); // idle: nothing, and no line
    EXPECT_EQ(log.regels().size(), 2);
    EXPECT_FALSE(houder.isAfgebroken());
    const ClsThreadOndersteuningQuelp nieuw;
    EXPECT_EQ(nieuw.startgegevens().soortAanvraag, -1);
}

TEST_F(QuelpHouderTest, StartregelEnEenStartTerwijlErEenLoopt) {
    const QString bestand = nieuwLogbestand();
    TFrmLog::OpenLog(bestand);
    server.zet(pad, {200, nsTestMatchserver::envelop(5, nsTestMatchserver::tokenJson("t", 90)), {}, 300});
    start(server.adres(QString::fromLatin1(pad)));
    ASSERT_FALSE(houder.isGestopt());
    const QStringList regels = log.regels();
    ASSERT_EQ(regels.size(), 1); // the empty line before it goes to the log file only
    static const QRegularExpression startregel(QStringLiteral(R"re(^00:00:00:00 start quelp-thread \[[0-9A-F]{8}\]$)re"));
    EXPECT_TRUE(startregel.match(regels[0]).hasMatch()) << regels[0].toStdString();
    EXPECT_NE(regels[0], QStringLiteral("00:00:00:00 start quelp-thread [00000000]"));
    const QString id = regels[0].mid(32, 8);

    start(server.adres(QString::fromLatin1(pad)));
    EXPECT_EQ(log.regels().value(1), QStringLiteral("00:00:00:00 start quelp-thread [") + id +
                                         QStringLiteral("]: [FOUT] thread loopt nog"));
    TFrmLog::HerstelStandaardLog();
    const QString inhoud = leesLogbestand(bestand);
    const QStringList bestandsregels = inhoud.split(QStringLiteral("\r\n"));
    qsizetype plek = -1;
    for (qsizetype r = 0; r < bestandsregels.size() && plek < 0; ++r)
        if (bestandsregels[r].endsWith(QStringLiteral("00:00:00:00 start quelp-thread [") + id + u']'))
            plek = r;
    ASSERT_GT(plek, 0) << inhoud.toStdString();
    EXPECT_TRUE(bestandsregels[plek - 1].isEmpty() || bestandsregels[plek - 1] == QString(QChar(0xFEFF)));
    EXPECT_TRUE(wachtTot([&] { return afgehandeld == 1; }, nsWachten::kRuimMs));
    houder.stop(true);
    EXPECT_TRUE(eindigtOp(log.regels(), QStringLiteral(" stop quelp-thread [") + id + QStringLiteral("]: normaal gestopt")));
    EXPECT_EQ(server.aantalVerzoeken(), 1);
    EXPECT_EQ(laatsteResultaat, eMatchingStatus::Online);
}

TEST_F(QuelpHouderTest, GedwongenStopTijdensHetWachten) {
    server.zet(pad, {200, "x"});
    houder.rateLimiting().window = 3600; // 2 minutes of pacing before the POST
    start(server.adres(QString::fromLatin1(pad)));
    wachtTot([] { return false; }, 200);
    QElapsedTimer klok;
    klok.start();
    houder.stop(false);
    EXPECT_LT(klok.elapsed(), 60000); // the pacing notices the abort within its poll, not after 2 minutes
    EXPECT_TRUE(houder.isGestopt());
    EXPECT_TRUE(eindigtOp(log.regels(), QStringLiteral("]: afgebroken")));
    wachtTot([] { return false; }, 300);
    EXPECT_EQ(server.aantalVerzoeken(), 0);
    EXPECT_EQ(afgehandeld, 0);
    EXPECT_FALSE(houder.isAfgebroken()); // a forced stop is no abort: later requests are stopped by force again
}

TEST_F(QuelpHouderTest, AfbrekenTijdensEenHangendePost) {
    server.zet(pad, {200, {}, {}, 0, Gedrag::Hangen});
    ClsThreadQuelp::tijdslimietMs = 60000;
    start(server.adres(QString::fromLatin1(pad)));
    ASSERT_TRUE(wachtTot([&] { return server.aantalVerzoeken() == 1; }, nsWachten::kRuimMs));
    QElapsedTimer klok;
    klok.start();
    houder.breekAf();
    // It does not wait for the thread: the handler still runs below, which a forced stop (the
    // waiting one) would not let happen; and it is far quicker than the POST's limit.
    EXPECT_LT(klok.elapsed(), 30000);
    EXPECT_TRUE(houder.isGestopt());
    EXPECT_TRUE(houder.isAfgebroken());
    EXPECT_TRUE(eindigtOp(log.regels(), QStringLiteral("]: afgebroken")));
    EXPECT_EQ(afgehandeld, 0);
    // The handler runs later, when the cut POST has ended as a failed connection.
    EXPECT_TRUE(wachtTot([&] { return afgehandeld == 1; }, nsWachten::kRuimMs));
    EXPECT_EQ(laatsteResultaat, eMatchingStatus::Offline);

    // A second abort does nothing, even while a new request runs (the limit ends it).
    ClsThreadQuelp::tijdslimietMs = 800;
    start(server.adres(QString::fromLatin1(pad)));
    ASSERT_FALSE(houder.isGestopt());
    const qsizetype regels = log.regels().size();
    houder.breekAf();
    EXPECT_FALSE(houder.isGestopt());
    EXPECT_EQ(log.regels().size(), regels);
    EXPECT_TRUE(wachtTot([&] { return afgehandeld == 2; }, nsWachten::kRuimMs));
    houder.stop(true);
}
