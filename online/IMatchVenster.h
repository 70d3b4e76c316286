// What the request scheduling needs of the main window: the open tree, its life flags and the
// display of a person's match state.
#pragma once

#include <QtGlobal>

class ClsDatabase;
class QObject;

class IMatchVenster {
public:
    virtual ~IMatchVenster() = default;
    // The open tree; none while no tree is open.
    virtual ClsDatabase *stamboom() = 0;
    virtual bool programmaSluit() const = 0;
    // While the groups window writes a group to a new tree file.
    virtual bool exportBezig() const = 0;
    virtual quint32 huidigePersoon() const = 0;
    // Shows the person's match state (the result button, the online tab).
    virtual void werkMatchgegevensBij(quint32 persoonId) = 0;
    // Shows the person again, without a history entry.
    virtual void gaNaarPersoon(quint32 persoonId) = 0;
    // The tab "Online informatie" in developer mode, none otherwise.
    virtual QObject *tabOnlineInformatie() = 0;
};
