// The choose-one dialog as the logic sees it: the window layer installs the real dialog at start,
// tests install a scripted one.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>

class IKeuzeDialoog {
public:
    virtual ~IKeuzeDialoog() = default;
    // Shows the descriptions, one choice each in the given order, under the caption (already
    // translated), modally on the main thread: the position chosen, or -1 when the user cancelled
    // or chose nothing.
    virtual qint32 kies(const QString &titel, const QStringList &beschrijvingen) = 0;

    // The dialog in use, or null. The caller keeps it alive while installed.
    static void installeer(IKeuzeDialoog *dialoog) { s_dialoog.store(dialoog); }
    static IKeuzeDialoog *geinstalleerd() { return s_dialoog.load(); }

private:
    static inline std::atomic<IKeuzeDialoog *> s_dialoog{nullptr};
};

// The installed dialog's choice; without a dialog nothing is chosen (-1).
inline qint32 kiesEen(const QString &titel, const QStringList &beschrijvingen) {
    IKeuzeDialoog *dialoog = IKeuzeDialoog::geinstalleerd();
    return dialoog ? dialoog->kies(titel, beschrijvingen) : -1;
}
