// Progress to the main thread.
#include "plugins/ClsPluginCallback.h"

#include "platform/TThread.h"

#include <algorithm>
#include <limits>

namespace {
qint32 begrensd(qint64 waarde) {
    return qint32(std::clamp<qint64>(waarde, 0, std::numeric_limits<qint32>::max()));
}
} // namespace

void ClsPluginCallback::OnProgress(qint64 voortgang, qint64 maximum) const {
    if (!m_balk)
        return;
    const qint32 max = begrensd(maximum), positie = begrensd(voortgang);
    TThread::Synchronize([this, max, positie] { m_balk(max, positie); });
}
