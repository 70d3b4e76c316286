// An output folder held open once it was judged: what is written into it through the handle lands
// in that folder, even when a second process puts a link in its place afterwards.
#pragma once

#include "platform/ClsDescriptor.h"
#include "platform/ClsMapwacht.h"

#include <QString>
#include <QtGlobal>
#include <memory>

class ClsMapHandvat {
public:
    // Opens `map` when it lies below `binnen` or is it (nsSchrijfBinnen::openMap); the descriptor is
    // not open when it does not or cannot be opened, and then every write through the handle fails.
    ClsMapHandvat(const QString &map, const QString &binnen);
    ClsMapHandvat(const ClsMapHandvat &) = delete;
    ClsMapHandvat &operator=(const ClsMapHandvat &) = delete;

    const ClsDescriptor &descriptor() const { return m_map; }
    const QString &map() const { return m_pad; }
    const QString &binnen() const { return m_binnen; }
    // Whether the path as named still leads to the held folder itself (no link put in its place,
    // not removed and made again). Told by the kernel's watch of the way to it, without a look at
    // the path, where the kernel can watch it; else the path is looked at. One thread asks it.
    bool staatOpZijnPlek() const;

private:
    bool leidtPadHierheen() const;

    QString m_pad, m_binnen;
    std::unique_ptr<ClsMapwacht> m_wacht; // made before the folder is opened: no change slips between
    ClsDescriptor m_map;
    quint64 m_apparaat = 0, m_inode = 0;
    bool m_opZijnPlek = false; // the path led here once the folder was open
};
