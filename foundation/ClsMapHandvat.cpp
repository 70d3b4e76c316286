#include "foundation/ClsMapHandvat.h"

#include "foundation/nsSchrijfBinnen.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

ClsMapHandvat::ClsMapHandvat(const QString &map, const QString &binnen)
    : m_map(map), m_binnen(binnen), m_fd(nsSchrijfBinnen::openMap(map, binnen)) {
    struct stat st {};
    if (m_fd >= 0 && ::fstat(m_fd, &st) == 0) {
        m_apparaat = quint64(st.st_dev);
        m_inode = quint64(st.st_ino);
    }
}

ClsMapHandvat::~ClsMapHandvat() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ClsMapHandvat::staatOpZijnPlek() const {
    QString pad = m_map;
    while (pad.size() > 1 && pad.endsWith(u'/'))
        pad.chop(1); // the folder's own entry, not what a link there leads to
    struct stat st {};
    return m_fd >= 0 && ::lstat(QFile::encodeName(pad).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           quint64(st.st_dev) == m_apparaat && quint64(st.st_ino) == m_inode;
}
