// The progress window as long operations of the logic see it: the window layer installs the real
// one at start; without one, progress is not shown.
#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>

class IVoortgang {
public:
    virtual ~IVoortgang() = default;
    // Shows the window with the title and text (both as given: the window translates them) and
    // the bar at 0 of maximum. Main thread only, as the other two.
    virtual void toon(const QString &titel, const QString &tekst, qint32 maximum) = 0;
    virtual void zetPositie(qint32 positie) = 0;
    // Changes the bar's maximum while shown (a caller learns the count only after toon).
    virtual void zetMaximum(qint32 maximum) { (void)maximum; }
    virtual void verberg() = 0;

    // The window in use, or null. The caller keeps it alive while installed.
    static void installeer(IVoortgang *voortgang) { s_voortgang.store(voortgang); }
    static IVoortgang *geinstalleerd() { return s_voortgang.load(); }

private:
    static inline std::atomic<IVoortgang *> s_voortgang{nullptr};
};
