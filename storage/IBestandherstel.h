// What the file restore needs of the thread that hosts it: progress, log lines, stop requests and
// the test that the object at the end of a join still exists.
#pragma once

#include <QString>
#include <QtGlobal>

// Progress of the current step. Called once per examined slot or entry: a host that forwards it to
// a window through a synchronised call may skip positions that would not move the bar.
class IHerstelVoortgang {
public:
    virtual ~IHerstelVoortgang() = default;
    virtual void toonVoortgang(qint32 maximum, qint32 positie) = 0;
};

// The restore's own log lines ("Bestandsherstel ..."), written whatever detailed logging says.
class IHerstelLog {
public:
    virtual ~IHerstelLog() = default;
    virtual void schrijfLogtekst(const QString &tekst) = 0;
};

// The host's stop request (a thread's Terminated).
class IHerstelStop {
public:
    virtual ~IHerstelStop() = default;
    virtual bool isGestopt() const = 0;
};

// Whether the object of a join end exists in the open tree (kind 1 person, 4 fact, 5 media, 6 group;
// every other kind counts as present). For a missing group the host removes the group's joins from
// the group link file first and answers true. Runs on the restore's thread.
class IHerstelEinden {
public:
    virtual ~IHerstelEinden() = default;
    virtual bool bestaatGekoppeldRecord(qint32 soort, quint32 id) = 0;
};
