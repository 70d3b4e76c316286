// A matching thread's holder against the scripted local server, with detailed logging and the
// monitor on, and the lines both received.
#pragma once

#include "online/ClsThreadOndersteuningQuelp.h"
#include "online/nsMatchMonitor.h"

#include "foundation/nsWebadressen.h"
#include "platform/nsAnsi.h"
#include "settings/nsSettingsStart.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/LogOpvanger.h"
#include "support/LokaleHttpServer.h"
#include "support/MatchserverAntwoorden.h"
#include "support/Wachten.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <optional>

namespace nsQuelptest {
inline const QByteArray partnersleutel = "0123456789abcdef0123456789abcdef";
inline const QString token = QStringLiteral("GEHEIM-TOKEN-42");
} // namespace nsQuelptest

class QuelpTest : public ::testing::Test {
protected:
    using Gedrag = nsTestWeb::LokaleHttpServer::eGedrag;
    struct Uitkomst {
        eMatchingStatus resultaat = eMatchingStatus::Online;
        std::unique_ptr<ClsMyHeritageMatchCompleteRecord> antwoord;
    };

    QuelpTest() {
        nsInstellingen::PreferencesOnlineServicesMyHeritage::CallMyHeritageFromKwendel = true;
        nsProgrammaSettings::matchmonitorAan = true;
        nsMatchMonitor::voegLogregelToe = [this](const QString &regel) { monitor.append(regel); };
        // The program's own limits, far above any machine's need; a case that tests a limit lowers
        // it against a server that never answers.
        ClsThreadQuelp::verbindingslimietMs = 15000;
        ClsThreadQuelp::tijdslimietMs = 120000;
        snel();
        toegang.token = nsQuelptest::token;
        toegang.geldig = true;
    }
    ~QuelpTest() override {
        nsMatchMonitor::voegLogregelToe = nullptr;
        nsProgrammaSettings::matchmonitorAan = false;
        nsInstellingen::PreferencesOnlineServicesMyHeritage::CallMyHeritageFromKwendel = false;
        ClsThreadQuelp::verbindingslimietMs = 15000;
        ClsThreadQuelp::tijdslimietMs = 120000;
    }
    // No pacing: a window of 1 s over 30 requests.
    void snel() {
        houder.rateLimiting().window = 1;
        houder.rateLimiting().remaining = 30;
        houder.rateLimiting().wait = 0;
    }
    QString adres(const QByteArray &pad) const {
        return server.adres(QString::fromLatin1(pad) + QStringLiteral("?bearer_token=") + nsQuelptest::token +
                            QStringLiteral("&match_status=pending&minimal_match_confidence=10&list_matches=1"));
    }
    // The request body as it is sent: the queued UTF-8 text in the ANSI code page.
    static QByteArray aanvraag() {
        return nsAnsi::naarAnsi(QStringLiteral(u"{\"client_key\":\"") + QString::fromLatin1(nsQuelptest::partnersleutel) +
                                QStringLiteral(u"\",\"first_name\":\"Jos\u00e9\"}"));
    }
    // Starts one request and serves the event loop until its termination handler has run (the
    // limit only ends a hang).
    Uitkomst voer(const QString &url, qint32 soort = ClsThreadQuelp::matchAanvraag, int maxMs = nsWachten::kRuimMs) {
        ClsQuelpStartgegevens gegevens;
        gegevens.soortAanvraag = soort;
        gegevens.accessToken = &toegang;
        std::optional<Uitkomst> uitkomst;
        houder.stop(false);
        houder.start(url, aanvraag(), gegevens, [&](ClsThreadQuelp &thread) {
            houder.stop(true);
            uitkomst = Uitkomst{thread.resultaat(), thread.neemAntwoord()};
        });
        wachtTot([&] { return uitkomst.has_value(); }, maxMs);
        EXPECT_TRUE(uitkomst.has_value());
        return uitkomst ? std::move(*uitkomst) : Uitkomst{eMatchingStatus::Online, nullptr};
    }
    static bool wachtTot(const std::function<bool()> &klaar, int maxMs) {
        QElapsedTimer klok;
        klok.start();
        while (!klaar() && klok.elapsed() < maxMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return klaar();
    }
    QStringList alleRegels() const { return log.regels() + monitor; }
    // A log file name in the test's folder, with no file yet.
    static QString nieuwLogbestand() {
        const QString pad = QDir(qEnvironmentVariable("KWENDEL_HOME")).filePath(QStringLiteral("quelp.log"));
        QFile::remove(pad);
        return pad;
    }
    static QString leesLogbestand(const QString &pad) {
        QFile bestand(pad);
        if (!bestand.open(QIODevice::ReadOnly))
            return {};
        QStringDecoder utf16(QStringDecoder::Utf16LE);
        return utf16.decode(bestand.readAll());
    }

    nsTestWeb::LokaleHttpServer server; // first made, last gone: the holder waits for its threads
    LogOpvanger log;
    QStringList monitor;
    ClsMyHeritageAccessToken toegang;
    ClsThreadOndersteuningQuelp houder;
};
