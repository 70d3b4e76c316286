// A second, real process that holds a file open without sharing and locked, as another instance of
// the program holds its tree's lock file, until the test lets it end.
#pragma once

#include "platform/nsBestandssysteem.h"

#include <QString>
#include <sys/wait.h>
#include <unistd.h>

class ClsSlothoudendKind {
public:
    // Forks; the child opens and locks the file, reports whether that worked, and waits.
    explicit ClsSlothoudendKind(const QString &pad) {
        if (::pipe(m_naarKind) != 0 || ::pipe(m_naarOuder) != 0)
            return;
        m_kind = ::fork();
        if (m_kind == 0) {
            auto s = nsBestandssysteem::probeerOpen(pad, eToegang::Lezen, eDelen::Niemand, eAanmaak::Altijd);
            const char ok = s && s->vergrendel() ? 'j' : 'n';
            (void)!::write(m_naarOuder[1], &ok, 1);
            char c;
            (void)!::read(m_naarKind[0], &c, 1);
            ::_exit(0);
        }
        char antwoord = 0;
        m_houdtSlot = m_kind > 0 && ::read(m_naarOuder[0], &antwoord, 1) == 1 && antwoord == 'j';
    }
    ~ClsSlothoudendKind() {
        stop();
        for (int fd : {m_naarKind[0], m_naarKind[1], m_naarOuder[0], m_naarOuder[1]})
            if (fd >= 0)
                ::close(fd);
    }
    ClsSlothoudendKind(const ClsSlothoudendKind &) = delete;
    ClsSlothoudendKind &operator=(const ClsSlothoudendKind &) = delete;

    // Whether the child holds the lock now.
    bool houdtSlot() const { return m_houdtSlot; }
    // Lets the child end and waits until it has: its lock is gone afterwards.
    void stop() {
        if (m_kind <= 0)
            return;
        (void)!::write(m_naarKind[1], "x", 1);
        ::waitpid(m_kind, nullptr, 0);
        m_kind = -1;
        m_houdtSlot = false;
    }

private:
    int m_naarKind[2] = {-1, -1};
    int m_naarOuder[2] = {-1, -1};
    pid_t m_kind = -1;
    bool m_houdtSlot = false;
};
