// The receiver of a download's progress: it moves one progress bar of a window.
#pragma once

#include <QtGlobal>
#include <functional>

// The window that owns the bar hands in how to set it; the receiver never touches a widget itself.
// The caller keeps the object alive for the whole job.
class ClsPluginCallback {
public:
    using Balk = std::function<void(qint32 maximum, qint32 positie)>;
    explicit ClsPluginCallback(Balk balk) : m_balk(std::move(balk)) {}

    // From any thread: the bar's maximum first, then its position, both set on the main thread.
    // A maximum of 0 (a size the server did not give) is set as it is.
    void OnProgress(qint64 voortgang, qint64 maximum) const;

private:
    Balk m_balk;
};
