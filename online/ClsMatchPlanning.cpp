// Sending the queued requests and handling the end of each.
#include "online/ClsMatchPlanning.h"

#include "online/ClsMyHeritageMatchApi.h"
#include "online/IMatchVenster.h"
#include "online/eMatchingStatus.h"
#include "online/nsMatchMonitor.h"

#include "database/ClsDatabase.h"
#include "dates/ClsDatumEnTijd.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsKwendel.h"
#include "genealogy/nsOnlineStatus.h"
#include "platform/nsAnsi.h"
#include "settings/nsVoorkeurenScherm.h"
#include "storage/AlleenLezenModus.h"

namespace {
// Sends the front entry of the tree's match queue and deals with its end, one request at a time. A
// setting picks the route: direct, where an access token is fetched first if the present one is
// not valid, or through the Quelp server. The end of the thread comes back in one of the handlers
// below, which check that it still counts, take over its result and update the queue. The shared
// matchtoestand blocks new requests while it stands at offline or switched off.
qint32 toestand() { return nsOnlineStatus::matchtoestand.load(); }

bool isBuitenGebruik(qint32 s) {
    return s == qint32(eMatchingStatus::Offline) || s == qint32(eMatchingStatus::Uitgeschakeld);
}

// The "Server: …" line of a result, empty where the handler writes none.
QString serverregel(eMatchingStatus s, bool tokenRegels, bool directRegels) {
    // The two flags tell the callers apart: the token request passes true and false, the direct
    // match request false and true, the Quelp route false twice. A bad request thus gives a line
    // on the direct route and none through Quelp.
    switch (s) {
    case eMatchingStatus::Online: return {};
    case eMatchingStatus::Wachten: return QStringLiteral("Server: wait");
    case eMatchingStatus::Offline: return QStringLiteral("Server: offline");
    case eMatchingStatus::Uitgeschakeld: return tokenRegels ? QStringLiteral("Server: not used") : QString();
    case eMatchingStatus::OngeldigeToken: return QStringLiteral("Server: bad token");
    case eMatchingStatus::OngeldigeAanvraag: return directRegels ? QStringLiteral("Server: bad request") : QString();
    case eMatchingStatus::AndereFout: return directRegels ? QStringLiteral("Server: unknown error") : QString();
    }
    return {};
}

void schrijfServerregel(const QString &regel) {
    if (!regel.isEmpty() && uitgebreidLoggen)
        TFrmLog::Log(regel);
}

// The queued request in the code page the peers read: what it cannot hold becomes "?", as in its key.
QByteArray alsAnsi(const QByteArray &utf8) { return nsAnsi::naarAnsi(QString::fromUtf8(utf8)); }
} // namespace

// Can be called at any idle moment: both routes ask magStarten first and do nothing when it
// refuses.
void ClsMatchPlanning::startVolgendeMatchAanvraag() {
    if (nsInstellingen::PreferencesOnlineServicesMyHeritage::CallMyHeritageFromKwendel)
        verwerkVolgendeMatchAanvraag();
    else
        vraagMatchesViaQuelp();
}

// Gives the tree only when a request may start now, otherwise null with the queue untouched. A
// tree that is returned has at least one entry in its queue, which the callers rely on when they
// take the front. Requiring a stopped holder keeps it to one request at a time.
ClsDatabase *ClsMatchPlanning::magStarten(bool ookAlleenLezen) {
    ClsDatabase *db = m_venster.stamboom();
    if (!db || m_venster.exportBezig() || isBuitenGebruik(toestand()) || !m_ondersteuning.isGestopt() ||
        db->matchWachtrij.empty())
        return nullptr;
    // A reply during a restore or repair would be refused by the files and lost: wait.
    if (ookAlleenLezen && alleenLezenModus.load())
        return nullptr;
    return db;
}

void ClsMatchPlanning::verwerkVolgendeMatchAanvraag() {
    ClsDatabase *db = magStarten(true);
    if (!db)
        return;
    auto &rij = db->matchWachtrij;
    // Entries at the front whose person no longer exists are dropped until a living one is found:
    // with two deleted persons before a living one, two entries go and the third is sent. Entries
    // further back are not looked at until they reach the front.
    while (!rij.empty() && db->geefPersoon(quint32(rij.front().persoonId)).recordId() == 0) {
        TFrmLog::Log(QStringLiteral("Quelp: persoon is inmiddels verwijderd"));
        rij.erase(rij.begin());
    }
    if (rij.empty())
        return;
    ClsMatchAanvraag &a = rij.front();
    nsMatchMonitor::schrijf(QStringLiteral("Request collection: ") + QString::number(a.verzamelingNummer));
    nsMatchMonitor::schrijf(QStringLiteral("Start request matches for ") + matchRelatieAlsTekst(qint32(a.relatie)) + QStringLiteral(": ") +
                            QString::number(a.persoonId) + u' ' + a.omschrijving);
    nsMatchMonitor::schrijf(QStringLiteral("Expected next request: ") +
                            ClsDatumEnTijd(a.verwachteDatum, a.verwachteTijd).alsTekst());
    nsMatchMonitor::schrijf(QStringLiteral("Reason for requiring match: ") + matchAanleidingAlsTekst(qint32(a.aanleiding)));
    // The entry is marked but stays in the queue. handelMatchEindeAf removes it after the match
    // request; when only the token fetch failed, it is still at the front for a later call.
    a.gestart = true;
    const quint32 id = quint32(a.persoonId);
    const QByteArray sleutel = nsAnsi::naarAnsi(a.aanvraagSleutel);
    const QByteArray aanvraag = alsAnsi(a.aanvraagJson);
    if (m_accessToken.isGeldig())
        vraagMatchesMetToken(sleutel, aanvraag);
    else
        vraagAccessToken(id, sleutel, aanvraag);
    m_venster.werkMatchgegevensBij(id);
}

// Codes without a case, such as 4 and 5, come out as "unknown".
QString matchRelatieAlsTekst(qint32 code) {
    switch (code) {
    case 0: return QStringLiteral("individual");
    case 1: return QStringLiteral("spouse");
    case 2: return QStringLiteral("parent");
    case 3: return QStringLiteral("child");
    case 6: return QStringLiteral("sibling");
    }
    return QStringLiteral("unknown");
}

QString matchAanleidingAlsTekst(qint32 code) {
    switch (code) {
    case 2: return QStringLiteral("new data");
    case 3: return QStringLiteral("changed data");
    case 4: return QStringLiteral("expired data");
    case 5: return QStringLiteral("changed settings");
    case 6: return QStringLiteral("forced");
    }
    return QStringLiteral("unknown");
}

ClsQuelpStartgegevens ClsMatchPlanning::startgegevens(qint32 soort) {
    ClsQuelpStartgegevens g;
    g.tabOnlineInformatie = m_venster.tabOnlineInformatie();
    g.soortAanvraag = soort;
    // The thread gets a pointer to the member, not a copy, so this object has to outlive a running
    // request.
    g.accessToken = &m_accessToken;
    return g;
}

void ClsMatchPlanning::vraagMatchesMetToken(const QByteArray &sleutel, const QByteArray &aanvraag) {
    // The holder is stopped before every start. This matters on the way from
    // tokenAanvraagBeeindigd, which comes here without asking magStarten again.
    m_ondersteuning.stop(false);
    // Latin-1 turns each byte of the key into one character, so the bytes of the ANSI key reach
    // the address unchanged.
    const QString adres = ClsMyHeritageMatchApi::maakDirectAdres(QString::fromLatin1(sleutel), m_accessToken);
    m_ondersteuning.start(adres, aanvraag, startgegevens(ClsThreadQuelp::matchAanvraag),
                          [this](ClsThreadQuelp &t) { matchAanvraagBeeindigd(t); });
}

void ClsMatchPlanning::vraagAccessToken(quint32 persoonId, const QByteArray &sleutel, const QByteArray &aanvraag) {
    // The count goes up for each reply without a valid token and back to 0 with a valid one.
    // Counts 0 to 5 still allow a fetch; at 6 the state becomes offline, and magStarten then
    // refuses further requests.
    if (m_accessToken.aantalPogingen >= 6) {
        TFrmLog::Log(QStringLiteral("[FOUT] Maximum aantal pogingen voor het verkrijgen van een access token bereikt"));
        nsOnlineStatus::matchtoestand = qint32(eMatchingStatus::Offline);
        return;
    }
    ClsDatabase *db = m_venster.stamboom();
    if (!db)
        return;
    const QByteArray envelop = ClsMyHeritageMatchApi(*db).maakQuelpEnvelop(5, persoonId, {});
    m_ondersteuning.stop(false);
    ClsQuelpStartgegevens g = startgegevens(ClsThreadQuelp::tokenAanvraag);
    // The match request travels along with the token request, so that tokenAanvraagBeeindigd can
    // send it without going back to the queue.
    g.bewaardeSleutel = sleutel;
    g.bewaardeAanvraag = aanvraag;
    m_ondersteuning.start(nsKwendel::quelpServerAdres, envelop, g,
                          [this](ClsThreadQuelp &t) { tokenAanvraagBeeindigd(t); });
}

void ClsMatchPlanning::vraagMatchesViaQuelp() {
    // The read-only mode holds this route too (see magStarten).
    ClsDatabase *db = magStarten(true);
    if (!db)
        return;
    const ClsMatchAanvraag &a = db->matchWachtrij.front();
    // Here the JSON goes along as Unicode text; the conversion to ANSI belongs to the direct
    // route.
    const QByteArray envelop =
        ClsMyHeritageMatchApi(*db).maakQuelpEnvelop(3, quint32(a.persoonId), QString::fromUtf8(a.aanvraagJson));
    m_ondersteuning.stop(false);
    m_ondersteuning.start(nsKwendel::quelpServerAdres, envelop, startgegevens(ClsThreadQuelp::matchAanvraag),
                          [this](ClsThreadQuelp &t) { quelpAanvraagBeeindigd(t); });
}

bool ClsMatchPlanning::magAfhandelen(ClsThreadQuelp &t) {
    // A thread let go of (an abort, a forced stop) is not the holder's any more: its end changes
    // nothing, and the holder may already run the next request.
    if (!m_ondersteuning.isHuidig(t) || m_ondersteuning.isAfgebroken())
        return false;
    // Only the holder's current thread gets this far, so the stop below cannot hit a newer
    // request.
    if (!m_venster.stamboom() || m_venster.exportBezig() || m_venster.programmaSluit()) {
        m_ondersteuning.stop(true); // the entry stays for a later request
        return false;
    }
    return true;
}

bool ClsMatchPlanning::neemResultaatOver(ClsThreadQuelp &t, bool tokenRegels, bool directRegels) {
    const eMatchingStatus r = t.resultaat();
    // A pause or a drop made meanwhile stays.
    if (!isBuitenGebruik(toestand()))
        nsOnlineStatus::matchtoestand = qint32(r);
    schrijfServerregel(serverregel(r, tokenRegels, directRegels));
    // Answers for the result of this thread, not for the shared state. If matching was switched
    // off while the request ran and the reply is Online, the state stays switched off, this gives
    // false and the reply is still processed.
    return isBuitenGebruik(qint32(r));
}

void ClsMatchPlanning::leegWachtrij(ClsDatabase &db) {
    db.matchWachtrij.clear();
}

void ClsMatchPlanning::matchAanvraagBeeindigd(ClsThreadQuelp &t) { handelMatchEindeAf(t, true); }

void ClsMatchPlanning::quelpAanvraagBeeindigd(ClsThreadQuelp &t) { handelMatchEindeAf(t, false); }

// The two routes differ only in the direct route's monitor lines, in that it skips a missing
// reply, and in whether the display follows the removal of the entry or precedes it.
void ClsMatchPlanning::handelMatchEindeAf(ClsThreadQuelp &t, bool direct) {
    // Taken before the check, so a reply that may not be handled is simply dropped on return.
    const auto antwoord = t.neemAntwoord();
    if (!magAfhandelen(t))
        return;
    ClsDatabase &db = *m_venster.stamboom();
    const bool buiten = neemResultaatOver(t, false, direct);
    if (t.resultaat() == eMatchingStatus::Online && (antwoord || !direct) && !db.matchWachtrij.empty()) {
        const ClsMatchAanvraag &a = db.matchWachtrij.front();
        ClsMyHeritageMatchApi(db).verwerkResultaat(antwoord.get(), quint32(a.persoonId), a.aanleiding);
        // On this route the condition above has already ruled out a missing reply, so it can be
        // read without another test.
        if (direct) {
            nsMatchMonitor::schrijf(QStringLiteral("Planned next request: ") +
                                    ClsDatumEnTijd(antwoord->match.volgendeDatum, antwoord->match.volgendeTijd).alsTekst());
            nsMatchMonitor::schrijf(QStringLiteral("Finished request for matches"));
            nsMatchMonitor::schrijf(QStringLiteral(" "), false);
        }
    }
    // Comes after the reply is processed and the result is read; nothing below uses the thread any
    // more.
    m_ondersteuning.stop(true);
    // When the service is offline or switched off the whole queue goes, not just this entry, and
    // the current person is refreshed in place of the entry's person.
    if (buiten) {
        leegWachtrij(db);
        m_venster.werkMatchgegevensBij(m_venster.huidigePersoon());
        return;
    }
    if (db.matchWachtrij.empty())
        return;
    // The id is copied because the direct route still needs it after the entry is erased.
    const quint32 id = quint32(db.matchWachtrij.front().persoonId);
    if (!direct)
        m_venster.werkMatchgegevensBij(id);
    // The entry goes after every result that did not end the service, so a reply such as "wait" or
    // "bad request" does not leave it in the queue for another try.
    db.matchWachtrij.erase(db.matchWachtrij.begin());
    if (direct)
        m_venster.werkMatchgegevensBij(id);
}

void ClsMatchPlanning::tokenAanvraagBeeindigd(ClsThreadQuelp &t) {
    const auto antwoord = t.neemAntwoord();
    if (!magAfhandelen(t))
        return;
    ClsDatabase &db = *m_venster.stamboom();
    const bool buiten = neemResultaatOver(t, true, false);
    // A failed fetch leaves the queue as it is, unless the result puts the service out of use. It
    // does not count as an attempt either: only a reply without a valid token does.
    if (t.resultaat() != eMatchingStatus::Online) {
        if (buiten) {
            leegWachtrij(db);
            m_venster.gaNaarPersoon(m_venster.huidigePersoon());
        }
        m_ondersteuning.stop(true);
        return;
    }
    ClsMyHeritageMatchApi::verwerkTokenResultaat(antwoord.get(), m_accessToken);
    m_ondersteuning.stop(true);
    if (!m_accessToken.isGeldig()) {
        ++m_accessToken.aantalPogingen;
        return;
    }
    m_accessToken.aantalPogingen = 0;
    QByteArray sleutel, aanvraag;
    // The holder still gives out the kept request after stop(true), but it has to be taken before
    // vraagMatchesMetToken starts the next thread in the same holder.
    m_ondersteuning.neemBewaardeAanvraag(sleutel, aanvraag);
    vraagMatchesMetToken(sleutel, aanvraag);
}
