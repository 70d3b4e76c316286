// The relation dialog as the linking commands see it: every command that adds or links a person
// prepares it with a request, shows it modally and reads the person back. The window layer
// installs the one dialog at start; tests install a scripted one.
#pragma once

#include "database/ClsPersoonNieuw.h"

#include <atomic>

namespace nsRelatieDialoog {
// Modal results of the dialog.
constexpr qint32 OK = 1;
constexpr qint32 Annuleer = 2;
constexpr qint32 Volgende = 4; // "Volgende koppelen" or "Volgende toevoegen": the caller asks again
} // namespace nsRelatieDialoog

class IRelatieDialoog {
public:
    virtual ~IRelatieDialoog() = default;
    // The help page of the dialog for this use (0: none).
    virtual void zetHelpContext(qint32 context) = 0;
    // Prepares the dialog for one request: caption and kinds of the role, the proposed person.
    virtual void stelIn(const ClsPersoonNieuw &verzoek) = 0;
    // Shows the dialog modally: 1 OK, 4 next, 2 cancelled. On 1 and 4 a typed person has already
    // been added to the tree; a failing addition keeps the dialog open.
    virtual qint32 toonModaal() = 0;
    // The result: false (the check message shown, `uit` untouched) when the entries are
    // incomplete. Asking twice gives the same person and id.
    virtual bool leesInvoer(ClsPersoonNieuw &uit) = 0;

    // The dialog in use, or null. The caller keeps it alive while installed.
    static void installeer(IRelatieDialoog *dialoog) { s_dialoog.store(dialoog); }
    static IRelatieDialoog *geinstalleerd() { return s_dialoog.load(); }

private:
    static inline std::atomic<IRelatieDialoog *> s_dialoog{nullptr};
};
