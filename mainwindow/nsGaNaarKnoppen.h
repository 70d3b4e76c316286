// The five family buttons of the Relaties tool bar: their name (shown as their hint, and in the
// bar's overflow menu) and a drawn picture, since the desktop's icons have none for a relative.
#pragma once

class QToolButton;

namespace nsGaNaarKnoppen {
// Gives the button (ButGotoVader, ButGotoMoeder, ButGotoGezin, ButGotoPartner, ButGotoKind) its
// text, hint and picture; any other button is left alone.
void kleedAan(QToolButton *knop);
} // namespace nsGaNaarKnoppen
