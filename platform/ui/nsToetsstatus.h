// The state of the modifier keys, from one source that tests can replace.
#pragma once

#include <functional>

namespace nsToetsstatus {
struct Toetsen {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};
// The keys held at this moment: the keyboard's, or the installed source's.
Toetsen nu();
inline bool isShift() {
    return nu().shift;
}
inline bool isCtrl() {
    return nu().ctrl;
}
inline bool isAlt() {
    return nu().alt;
}
// Replaces the keyboard (tests); an empty function goes back to it.
void zetBron(std::function<Toetsen()> bron);
} // namespace nsToetsstatus
