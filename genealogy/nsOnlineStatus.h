// What the main window's status bar shows of the online matching: the program-wide matching state
// and whether the open tree's queue holds requests, which the online matching sets, and the image
// of the status panel that follows from them.
#pragma once

#include <QtGlobal>
#include <atomic>
#include <functional>

class ClsDatabase;

namespace nsOnlineStatus {
// The matching state: 0 while matching runs, 3 switched off (the state until the online matching
// sets another).
inline std::atomic<qint32> matchtoestand{3};
constexpr qint32 matchingUit = 3;
// Whether the tree's match queue holds requests. Installed by the online matching; without it the
// queue is empty.
inline std::function<bool(ClsDatabase &db)> wachtrijGevuld;
bool heeftAanvragen(ClsDatabase &db);

// The status panel's image in the test-information mode: 10 with queued requests, 12 for an empty
// queue while matching runs, else none (-1).
qint32 paneelAfbeelding(bool gevuld, qint32 toestand);
} // namespace nsOnlineStatus
