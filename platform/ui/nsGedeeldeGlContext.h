// The browser's shared OpenGL context, made when the first view is made instead of at the start.
#pragma once

// The browser library asks for the context while the application object is made: on an X screen
// that loads the OpenGL driver (without a graphics card a software renderer of many megabytes),
// which then delays the first window by a tenth of a second on a quiet machine and by several on
// a busy one, for a preview that most sessions never open. The library itself is loaded only with
// the first view (nsWebmodule); it finds the context in place then and makes none of its own.
namespace nsGedeeldeGlContext {
// Before the application object exists: sets aside an empty context, so that neither the
// application object nor the browser library makes one, and has the widgets share with it (the
// attribute must be set before the application object). Nothing once the application object exists.
void stelUit();
// Before the first view: makes the context set aside, as the browser library would have made it
// at the start. Without one set aside (an application object of a test) it makes one in the same
// place, unless one exists already (the browser library linked in made its own then).
void maakAan();
} // namespace nsGedeeldeGlContext
