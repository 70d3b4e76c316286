// The main window's side of the online matching: sends the request at the front of the open
// tree's queue, one at a time, and handles the end of each. Main thread only.
#pragma once

#include "online/ClsMyHeritageAccessToken.h"
#include "online/ClsThreadOndersteuningQuelp.h"

#include <QByteArray>
#include <QString>

class ClsDatabase;
class IMatchVenster;

// The monitor's words for an entry's relation (eMatchRelatie) and reason (eMatchAanleiding) codes;
// "unknown" for any code without a word.
QString matchRelatieAlsTekst(qint32 code);
QString matchAanleidingAlsTekst(qint32 code);

class ClsMatchPlanning {
public:
    explicit ClsMatchPlanning(IMatchVenster &venster) : m_venster(venster) {}

    // The route of the preference CallMyHeritageFromKwendel: direct, or through the token server.
    void startVolgendeMatchAanvraag();
    void verwerkVolgendeMatchAanvraag();
    void vraagMatchesViaQuelp();
    void vraagMatchesMetToken(const QByteArray &sleutel, const QByteArray &aanvraag);
    void vraagAccessToken(quint32 persoonId, const QByteArray &sleutel, const QByteArray &aanvraag);

    void matchAanvraagBeeindigd(ClsThreadQuelp &t);
    void tokenAanvraagBeeindigd(ClsThreadQuelp &t);
    void quelpAanvraagBeeindigd(ClsThreadQuelp &t);

    // A tree closes: the running request is cut short, its handler does nothing.
    void breekMatchAf() { m_ondersteuning.breekAf(); }
    // A tree opens or the online preferences change: requests may be cut short again.
    void herstelNaAfbreken() { m_ondersteuning.herstelAfbreken(); }
    // Before all matches are dropped: a running request sends nothing more and stores nothing.
    void stopGeforceerd() { m_ondersteuning.stop(false); }

    ClsMyHeritageAccessToken &accessToken() { return m_accessToken; }
    ClsThreadOndersteuningQuelp &ondersteuning() { return m_ondersteuning; }

private:
    // The open tree when a request may start now, else none.
    ClsDatabase *magStarten(bool ookAlleenLezen);
    ClsQuelpStartgegevens startgegevens(qint32 soort);
    // The first part of every handler: whether it acts; a handler that does not act still lets
    // the holder go when the thread is its own.
    bool magAfhandelen(ClsThreadQuelp &t);
    // Stores the thread's result as the state unless another writer made it 2 or 3 meanwhile;
    // true when the result takes matching offline or off. The flags choose the route's
    // "Server: …" lines: the token request's "not used", the direct request's 5 and 6.
    bool neemResultaatOver(ClsThreadQuelp &t, bool tokenRegels, bool directRegels);
    void leegWachtrij(ClsDatabase &db);
    void handelMatchEindeAf(ClsThreadQuelp &t, bool direct);

    IMatchVenster &m_venster;
    ClsThreadOndersteuningQuelp m_ondersteuning;
    ClsMyHeritageAccessToken m_accessToken;
};
