// This test program started again in one role of a crash or race test: it works on a tree as the
// program would, until it is killed or its work is done.
#pragma once

#include <QProcess>
#include <QString>

class ProgrammaKind {
public:
    // The roles (each a test of its own, skipped in the normal run; see ProgrammaKind.cpp):
    // "houdopen"   opens the tree, adds person 42 without saving, signals, waits;
    // "bewaar"     opens the tree, adds person 42 with a birth-index entry, saves, signals, waits;
    // "uitpakken"  opens the tree and signals when the birth index has been created by the unpacking,
    //              before its bytes are written, and waits there;
    // "aanmaken"   creates the tree and signals at the same point of its creation, and waits there;
    // "bewaarlus"  opens the tree and saves in a loop, a new person before each save, until `stop`
    //              appears in its folder; ends with 0 when every save succeeded, counting them in "aantal";
    // "batchlus"   opens the tree and runs batches of edits from the number in its file "start" on, each
    //              saved and its number then appended to "bewaard", until it is killed.
    // "opensluitlus" opens and closes the tree in a loop until `stop` appears, signalling after the
    //              first close; ends with 0 when it opened the tree at least once.
    ProgrammaKind(const QString &rol, const QString &stamboom, const QString &map, qint32 modus = 1);
    ~ProgrammaKind();
    // Waits until the child signals; false when it ended or took too long.
    bool wachtOpSein();
    void dood(); // SIGKILL, and wait for the end
    // Waits until the child ends by itself; its exit code, or -1 when it did not end or crashed.
    int wachtOpEinde();
    // The text of a file the child wrote in its folder.
    QString lees(const QString &naam) const { return leesBestand(m_map + u'/' + naam); }
    // The text of a file, empty when it cannot be read.
    static QString leesBestand(const QString &pad);

private:
    QProcess m_proces;
    QString m_map;
};
