#include "foundation/ClsMapHandvat.h"

#include "foundation/nsSchrijfBinnen.h"

#include <QFile>

#include <sys/stat.h>

ClsMapHandvat::ClsMapHandvat(const QString &map, const QString &binnen)
    : m_pad(map), m_binnen(binnen), m_wacht(std::make_unique<ClsMapwacht>(map)),
      m_map(nsSchrijfBinnen::openMap(map, binnen)) {
    struct stat st {};
    if (m_map.isOpen() && m_map.status(st)) {
        m_apparaat = quint64(st.st_dev);
        m_inode = quint64(st.st_ino);
        m_opZijnPlek = leidtPadHierheen();
    }
}

bool ClsMapHandvat::leidtPadHierheen() const {
    QString pad = m_pad;
    while (pad.size() > 1 && pad.endsWith(u'/'))
        pad.chop(1); // the folder's own entry, not what a link there leads to
    struct stat st {};
    return ::lstat(QFile::encodeName(pad).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           quint64(st.st_dev) == m_apparaat && quint64(st.st_ino) == m_inode;
}

bool ClsMapHandvat::staatOpZijnPlek() const {
    if (!m_map.isOpen() || !m_opZijnPlek)
        return false;
    // Checked once at the start, the path stays as it was until the watch reports a change.
    if (m_wacht->werkend())
        return !m_wacht->isVeranderd();
    return leidtPadHierheen();
}
