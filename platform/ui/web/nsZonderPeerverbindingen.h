// The page script that takes peer connections (WebRTC) and WebTransport away from every page of a
// view that runs script: a page could reach any address and port with them (a relay over UDP or
// TCP, QUIC datagrams) without a request the view sees. The view also starts the engine with its
// own switches against them (ClsWebweergave); this script is the layer that reaches TCP as well.
#pragma once

#include <QWebEngineScript>

namespace nsZonderPeerverbindingen {
// Runs in the page's own world before its first script, in every frame. It removes the RTC
// interfaces and WebTransport from the window, and from every window of a frame or popup the page
// could reach before that frame's own copy of this script has run (a fresh frame is usable at
// once, and about:blank runs none): after each call that can add frames, whenever a frame's window
// or document is handed out, and whenever a frame has loaded a document. Object and embed elements
// are removed as they come (their windows appear at a layout, which no guard sees). It keeps its
// own references to what it uses, so a page that changes the built-in functions does not change it.
QWebEngineScript script();
} // namespace nsZonderPeerverbindingen
