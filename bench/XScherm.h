// An X screen of the benchmark's own for a program that must show its windows as a user sees them:
// Xvfb on a free display with openbox as its window manager, both ended with the object. Without
// them the benchmark cannot run, and says so (`fout`).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

class ClsXScherm {
public:
    ClsXScherm() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty()) {
            fout = "Xvfb en openbox ontbreken (apt-get install xvfb openbox)";
            return;
        }
        // Xvfb chooses a free display itself and writes its number on the pipe once it listens.
        int kanaal[2];
        if (pipe(kanaal) != 0) {
            fout = "geen pijp voor Xvfb";
            return;
        }
        const QByteArray fd = QByteArray::number(kanaal[1]);
        m_xvfb = start(xvfb.toLocal8Bit(), {"-displayfd", fd.constData(), "-screen", "0", "1280x800x24",
                                            "-nolisten", "tcp"},
                       {}, kanaal[0]);
        close(kanaal[1]);
        QByteArray nummer;
        char c = 0;
        while (m_xvfb > 0 && wachtOp(kanaal[0]) && read(kanaal[0], &c, 1) == 1 && c != '\n')
            nummer += c;
        close(kanaal[0]);
        if (nummer.isEmpty()) {
            fout = "Xvfb startte niet";
            return;
        }
        display = ":" + nummer;
        // openbox runs its start command once it manages the screen.
        const QByteArray teken = QFile::encodeName(m_map.filePath(QStringLiteral("wm")));
        m_wm = start(openbox.toLocal8Bit(), {"--sm-disable", "--startup", "touch " + teken}, "DISPLAY=" + display, -1);
        struct stat st {};
        for (int i = 0; m_wm > 0 && i < 6000 && stat(teken.constData(), &st) != 0; ++i)
            usleep(10'000);
        if (stat(teken.constData(), &st) != 0)
            fout = "openbox startte niet";
    }
    ~ClsXScherm() {
        for (pid_t p : {m_wm, m_xvfb})
            if (p > 0) {
                kill(p, SIGTERM);
                waitpid(p, nullptr, 0);
            }
    }
    ClsXScherm(const ClsXScherm &) = delete;
    ClsXScherm &operator=(const ClsXScherm &) = delete;

    QByteArray display; // ":N"
    const char *fout = nullptr;

private:
    // The program with its arguments and one more environment entry; its pid, or 0.
    static pid_t start(const QByteArray &programma, const std::vector<QByteArray> &argumenten,
                       const QByteArray &extra, int sluit) {
        std::vector<char *> argv{const_cast<char *>(programma.constData())};
        for (const QByteArray &a : argumenten)
            argv.push_back(const_cast<char *>(a.constData()));
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (char **e = environ; *e; ++e)
            envp.push_back(*e);
        if (!extra.isEmpty())
            envp.push_back(const_cast<char *>(extra.constData()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t acties;
        posix_spawn_file_actions_init(&acties);
        if (sluit >= 0)
            posix_spawn_file_actions_addclose(&acties, sluit);
        // Their messages would mix with the benchmark's table.
        posix_spawn_file_actions_addopen(&acties, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int r = posix_spawn(&pid, programma.constData(), &acties, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&acties);
        return r == 0 ? pid : 0;
    }
    // A minute for the screen to come up, on a busy machine too.
    static bool wachtOp(int fd) {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, 60'000) > 0;
    }

    QTemporaryDir m_map;
    pid_t m_xvfb = 0, m_wm = 0;
};
