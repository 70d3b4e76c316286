// Online matching switched on in a main window against the scripted local server: the token
// server, the local token server and the matching service all on 127.0.0.1, the online hooks
// installed, no pacing. Everything it changes is put back when it goes; the window's tree must be
// closed before that.
#pragma once

#include "mainwindow/ClsPersoonvensterMatching.h"
#include "mainwindow/TFrmPersoon.h"
#include "online/ClsMyHeritageMatchApi.h"
#include "online/nsOnlineStart.h"

#include "support/LokaleHttpServer.h"
#include "support/MatchserverAntwoorden.h"

#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsWebadressen.h"
#include "genealogy/nsOnlineStatus.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/Wachten.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStringList>

class MatchserverOpzet {
public:
    explicit MatchserverOpzet(TFrmPersoon &venster)
        : m_venster(venster), m_server(nsWebadressen::quelpServer), m_lokaal(nsWebadressen::quelpServerLokaal),
          m_api(nsWebadressen::myHeritageApi), m_quelp(nsKwendel::quelpServerAdres) {
        nsInstellingen::PreferencesOnlineServices::UseOnlineServices =
            nsInstellingen::PreferencesOnlineServices::UseMyHeritage = true;
        nsInstellingen::PreferencesOnlineServicesMyHeritage::CallMyHeritageFromKwendel = true;
        nsWebadressen::quelpServer = server.adres("/publiek");
        nsWebadressen::quelpServerLokaal = server.adres("/lokaal");
        nsWebadressen::myHeritageApi = server.adres("/api");
        nsOnlineStart::installeer();
        server.zet("/publiek/Quelpserver.ashx", {200, nsTestMatchserver::envelop(5, nsTestMatchserver::tokenJson("TOK", 60))});
    }
    ~MatchserverOpzet() {
        nsOnlineStart::verwijder();
        nsInstellingen::PreferencesOnlineServices::UseOnlineServices =
            nsInstellingen::PreferencesOnlineServices::UseMyHeritage = false;
        nsInstellingen::PreferencesOnlineServicesMyHeritage::CallMyHeritageFromKwendel = false;
        nsWebadressen::quelpServer = m_server;
        nsWebadressen::quelpServerLokaal = m_lokaal;
        nsWebadressen::myHeritageApi = m_api;
        nsKwendel::quelpServerAdres = m_quelp;
        nsOnlineStatus::matchtoestand = nsOnlineStatus::matchingUit;
    }
    MatchserverOpzet(const MatchserverOpzet &) = delete;
    MatchserverOpzet &operator=(const MatchserverOpzet &) = delete;

    // After the tree opened: no pacing.
    void zetGeenWachttijd() {
        auto &r = m_venster.matching().planning().ondersteuning().rateLimiting();
        r.window = 1;
        r.remaining = 30;
    }
    // The person's reply of 3 matches: for every request on both routes (`sleutel` empty), or on the
    // direct route only for the request with that key.
    void zetAntwoord(quint32 id, const QString &sleutel = {}) {
        const QByteArray json =
            nsTestMatchserver::matchJson(ClsMyHeritageMatchApi(*m_venster.stamboom()).individueelId(id).toLatin1());
        server.zet("/api/matchingrequest-" + sleutel.toLatin1(), {200, json});
        if (sleutel.isEmpty())
            server.zet("/lokaal/Quelpserver.ashx", {200, nsTestMatchserver::envelop(4, json)});
    }
    // On the direct route every request gets 3 matches for the person it asks about (the first
    // "individual_id" of its body), whoever is asked when.
    void zetAntwoordPerPersoon() {
        nsTestWeb::LokaleHttpServer::Reactie reactie;
        reactie.maakInhoud = [](const nsTestWeb::LokaleHttpServer::Verzoek &v) {
            static const QRegularExpression id(QStringLiteral(R"re("individual_id" : "([^"]*)")re"));
            return nsTestMatchserver::matchJson(id.match(QString::fromUtf8(v.inhoud)).captured(1).toLatin1());
        };
        server.zet("/api/matchingrequest-", reactie);
    }
    // Idle moments of the main window until the queue is empty and nothing runs.
    bool draai(int maxMs = nsWachten::kRuimMs) {
        QElapsedTimer klok;
        klok.start();
        while (klok.elapsed() < maxMs) {
            bool klaar = true;
            m_venster.DoIdle(klaar);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (m_venster.stamboom()->matchWachtrij.empty() &&
                m_venster.matching().planning().ondersteuning().isGestopt())
                return true;
        }
        return false;
    }
    // The paths asked, a match request's key left off.
    QStringList paden() const {
        QStringList uit;
        for (const auto &v : server.verzoeken())
            uit << QString::fromLatin1(v.pad.startsWith("/api/matchingrequest-") ? QByteArray("/api/matchingrequest-")
                                                                                  : v.pad);
        return uit;
    }

    nsTestWeb::LokaleHttpServer server;

private:
    TFrmPersoon &m_venster;
    QString m_server, m_lokaal, m_api, m_quelp;
};
