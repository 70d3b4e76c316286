// The browser's shared OpenGL context, made when the first view is made instead of at the start.
#pragma once

// The browser library asks for the context while the application object is made: on an X screen
// that loads the OpenGL driver (without a graphics card a software renderer of many megabytes),
// which then delays the first window by a tenth of a second on a quiet machine and by several on
// a busy one, for a preview that most sessions never open.
namespace nsGedeeldeGlContext {
// Before the application object exists: sets aside an empty context, so that the browser library
// finds one in place and makes none of its own. Nothing once the application object exists.
void stelUit();
// Before the first view: makes the context set aside, as the browser library would have made it
// at the start. Nothing when nothing was set aside (the browser library made its own then).
void maakAan();
} // namespace nsGedeeldeGlContext
