// Composing a group from its relationship scopes: the walks along the family links from every
// start person, the inclusions around every person reached, and storing the members found.
#pragma once

#include "storage/ClsConditieRecord.h"

#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>

class ClsDatabase;
class ClsSelectie;

// What the composition shows and how the user stops it; the window of the composition fills it.
class ISamenstellingVenster {
public:
    virtual ~ISamenstellingVenster() = default;
    virtual void toon() {}
    // Lets pending window messages be handled, so that Stop can be pressed.
    virtual void verwerkBerichten() {}
    virtual void zetFase(qint32 positie, qint32 maximum) { (void)positie, (void)maximum; }
    virtual void zetTotaal(qint32 positie, qint32 maximum) { (void)positie, (void)maximum; }
    // Set to false by Stop; the composition sets it to true when it starts.
    bool *doorgaan = nullptr;
};

// Person id to "expanded": the inclusions were applied to that person.
using ClsLedenkaart = std::map<quint32, bool>;

class ClsSamenstelling {
public:
    // startpersoon 0: every relationship scope of the selection; else only those around that person.
    ClsSamenstelling(ClsDatabase &db, const ClsSelectie &selectie, quint32 startpersoon,
                     ISamenstellingVenster *venster = nullptr);

    // Composes and stores the members in the group of the first condition: false when stopped
    // (what was found is stored all the same).
    bool stelSamen();
    // Stop from outside the window (the window's own Stop clears `doorgaan` itself).
    void stop() { doorgaan = false; }

    bool doorgaan = false;

    // The parts, for the walks of one scope on one map.
    void stelSamenVoorPersoon(quint32 start, const ClsConditiePersoon &bereik, ClsLedenkaart &kaart);
    bool voegPersoonToe(quint32 persoon, quint32 bereik, ClsLedenkaart &kaart);
    void bewaarInGroep(quint32 groepId, const ClsLedenkaart &kaart);

private:
    enum class eLijn { Voorouders, Nakomelingen };
    // The line step without recursion: an explicit stack visits the persons in the same order.
    void lijnstap(eLijn lijn, quint32 persoon, quint32 bereik, ClsLedenkaart &kaart);
    void volgLijn(eLijn lijn, quint32 persoon, quint32 bereik, ClsLedenkaart &kaart);
    void verwanten(quint32 start, const ClsConditiePersoon &bereik, ClsLedenkaart &kaart);
    void sluiting(quint32 bereik, ClsLedenkaart &kaart);
    void verwerk();

    ClsDatabase &m_db;
    const ClsSelectie &m_selectie;
    quint32 m_startpersoon;
    ISamenstellingVenster *m_venster;
    qint32 m_totaal = 0;
    qint32 m_totaalMax = 0;
};

namespace nsSamenstelling {
// Makes the composition's window; installed by the window layer at start. Without it the
// composition runs without a window and cannot be stopped.
inline std::function<std::unique_ptr<ISamenstellingVenster>()> maakVenster;
} // namespace nsSamenstelling
