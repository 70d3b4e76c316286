// The folder watch over inotify.
#include "platform/ClsMapwacht.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
// What changes where an entry leads: the entry renamed away, removed, or one renamed or made in its
// place; a watched folder moved, removed or unmounted itself.
constexpr uint32_t kIngang = IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE | IN_CREATE;
constexpr uint32_t kZelf = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;
} // namespace

ClsMapwacht::ClsMapwacht(const QString &map) {
    const QString schoon = QDir::cleanPath(map);
    if (!schoon.startsWith(u'/') || schoon == u"/")
        return;
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return;
    QString pad = QStringLiteral("/");
    for (const QString &deel : schoon.split(u'/', Qt::SkipEmptyParts)) {
        const int wacht = inotify_add_watch(fd, QFile::encodeName(pad).constData(), kIngang | kZelf | IN_ONLYDIR);
        if (wacht < 0) {
            ::close(fd);
            return;
        }
        m_namen[wacht].push_back(QFile::encodeName(deel));
        pad += (pad.endsWith(u'/') ? QString() : QStringLiteral("/")) + deel;
    }
    m_fd = fd;
}

ClsMapwacht::~ClsMapwacht() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ClsMapwacht::isVeranderd() {
    if (m_veranderd || m_fd < 0)
        return m_veranderd;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            // Nothing pending (EAGAIN); any other failure leaves the answer to a look at the path.
            if (n < 0 && errno != EAGAIN)
                m_veranderd = true;
            return m_veranderd;
        }
        for (ssize_t i = 0; i < n;) {
            const auto *e = reinterpret_cast<const inotify_event *>(buffer + i);
            if (e->mask & (IN_Q_OVERFLOW | kZelf)) {
                m_veranderd = true;
            } else if (e->len > 0) {
                const auto namen = m_namen.find(e->wd);
                if (namen != m_namen.end() &&
                    std::find(namen->second.begin(), namen->second.end(), QByteArray(e->name)) != namen->second.end())
                    m_veranderd = true;
            }
            i += ssize_t(sizeof(inotify_event) + e->len);
        }
        if (m_veranderd)
            return true;
    }
}
