// The person summary popup as the windows' hover routines see it.
#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <atomic>

class QWidget;

// The summary window's layer installs the real popup; until then nothing shows under the mouse.
class ISamenvattingBijMuis {
public:
    virtual ~ISamenvattingBijMuis() = default;
    // The shared popup is on screen.
    virtual bool isZichtbaar() const = 0;
    // Its last showing was made with the show flag 0 (a showing the hover must leave alone).
    virtual bool isVastGetoond() const = 0;
    // Shows the person in the shared popup at the point (screen), show flag 1. While the popup is
    // active it runs the idle routine that was current when it was filled (the caller's).
    virtual void toon(quint32 persoon, const QPoint &plek) = 0;
    // Opens a separate summary window for the person, owned by the given widget.
    virtual void toonApart(quint32 persoon, const QPoint &plek, QWidget *eigenaar) = 0;
    virtual void verberg() = 0;
    // A separate summary that remembers its place when closed, with the caption given and its button
    // "Uitsluiten van controle" for the person; freed when closed (hold it in a QPointer). Null when
    // nothing can be shown.
    virtual QWidget *toonVergelijking(quint32 persoon, const QPoint &plek, QWidget *eigenaar, const QString &titel) {
        (void)persoon, (void)plek, (void)eigenaar, (void)titel;
        return nullptr;
    }

    static void installeer(ISamenvattingBijMuis *samenvatting) { s_samenvatting.store(samenvatting); }
    static ISamenvattingBijMuis *geinstalleerd() { return s_samenvatting.load(); }

private:
    static inline std::atomic<ISamenvattingBijMuis *> s_samenvatting{nullptr};
};
