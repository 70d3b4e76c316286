// A stand-in for the thread that hosts the file restore: records progress and log lines, and stops
// on request after a given number of progress reports.
#pragma once

#include "storage/ClsBestandherstel.h"

#include <QStringList>
#include <functional>

class HerstelHost : public IHerstelVoortgang, public IHerstelLog, public IHerstelStop {
public:
    void toonVoortgang(qint32 maximum, qint32 positie) override {
        ++voortgangen;
        laatsteMaximum = maximum;
        laatstePositie = positie;
        if (stopNa >= 0 && voortgangen >= stopNa)
            gestopt = true;
    }
    void schrijfLogtekst(const QString &tekst) override { regels << tekst; }
    bool isGestopt() const override { return gestopt; }

    bool gestopt = false;
    qint32 stopNa = -1; // stop once this many progress reports have come in
    qint32 voortgangen = 0;
    qint32 laatsteMaximum = -1;
    qint32 laatstePositie = -1;
    QStringList regels;
};

// The restore core over the stand-in.
struct HerstelOpstelling {
    explicit HerstelOpstelling(bool alleenControleren) : herstel(alleenControleren, host, host, host) {}
    HerstelHost host;
    ClsBestandherstel herstel;
};
