// The template debugger as the report thread reaches it: what it shows of a running template.
// The operations run on the main thread, inside the thread's synchronised calls; the run may be
// paused from within toonPositie and voegMeldingToe.
#pragma once

#include "templates/ISjabloonDebugger.h"

#include <QString>
#include <QStringList>
#include <atomic>

struct ClsSjabloonDebuggerInformatie;

class IRapportDebugger : public ISjabloonDebugger {
public:
    virtual void toonPositie(const ClsSjabloonDebuggerInformatie &info) = 0;
    virtual void voegMeldingToe(const ClsSjabloonDebuggerInformatie &info) = 0;
    virtual void voegStapToe(const QString &tekst) = 0;
    virtual void voegFlowToe(const QString &tekst) = 0;
    virtual void voegUitvoerToe(const QString &tekst) = 0;
    virtual void voegSleutelwoordToe(const QString &woord) = 0;
    // Output lines gathered by the report thread, in their order: the same as adding them one by one.
    virtual void voegUitvoerregelsToe(const QStringList &regels) {
        for (const QString &regel : regels)
            voegUitvoerToe(regel);
    }

    // Asked on the report thread before a position goes to toonPositie: false when the position
    // cannot pause the run, which then saves the synchronised call.
    virtual bool positieKanPauzeren(const ClsSjabloonDebuggerInformatie &info) {
        (void)info;
        return true;
    }
    // Told by the run window on the main thread when its run has ended.
    virtual void rapportBeeindigd() {}

    // Set while the debugger checks a whole folder: the run windows then skip their result.
    std::atomic<bool> mapControleren{false};
    // The "Uitvoer" check box, read from the report thread without a lock.
    std::atomic<bool> toonUitvoer{false};
};
