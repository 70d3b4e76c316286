// The page script that takes peer connections (WebRTC) away from every page of a view that runs
// script: the browser offers no switch for them, and a page could reach any address and port with
// them (a relay over UDP or TCP) without a request the view sees.
#pragma once

#include <QWebEngineScript>

namespace nsZonderPeerverbindingen {
// Runs in the page's own world before its first script, in every frame. It removes the RTC
// interfaces from the window, and from every window of a frame or popup the page could reach
// before that frame's own copy of this script has run (a fresh frame is usable at once): after
// each call that can add frames, and whenever a frame's window or document is handed out. It keeps
// its own references to what it uses, so a page that changes the built-in functions does not
// change it.
QWebEngineScript script();
} // namespace nsZonderPeerverbindingen
