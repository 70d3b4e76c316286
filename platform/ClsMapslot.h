// The lock under which the program's instances write the files of one folder one at a time.
#pragma once

#include <QString>

// Holds an exclusive advisory lock (flock) on the folder that holds `pad`, from construction to
// destruction, so that a read, change and write of a file there by one instance is not crossed by
// another's. An instance that holds it for more than a few seconds (a process that hangs) is not
// waited for longer: the write then goes ahead unlocked, as on a file system without locks.
class ClsMapslot {
public:
    explicit ClsMapslot(const QString &pad);
    ~ClsMapslot();
    ClsMapslot(const ClsMapslot &) = delete;
    ClsMapslot &operator=(const ClsMapslot &) = delete;

    bool isVergrendeld() const { return m_vergrendeld; }

private:
    int m_fd = -1;
    bool m_vergrendeld = false;
};
