// Hands the person list frame to the windows of lower layers that embed one: the relation dialog
// and the relationship window.
#pragma once

namespace nsPersonenlijstFabrieken {
// Once at the program start, before the relation dialog is made.
void installeer();
// At the end: removes both factories.
void verwijder();
} // namespace nsPersonenlijstFabrieken
