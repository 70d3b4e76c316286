#include "platform/ClsMapslot.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// Long enough for any sound write of a settings file, short enough that a hung holder does not
// freeze the program.
constexpr int kWachtMs = 5000;
} // namespace

ClsMapslot::ClsMapslot(const QString &pad) {
    const QByteArray map = QFile::encodeName(QFileInfo(pad).absolutePath());
    m_fd = ::open(map.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    for (const QDeadlineTimer uiterlijk(kWachtMs);;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_vergrendeld = true;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || uiterlijk.hasExpired())
            return;
        QThread::msleep(2);
    }
}

ClsMapslot::~ClsMapslot() {
    if (m_fd >= 0)
        ::close(m_fd); // closing the descriptor releases the lock
}
