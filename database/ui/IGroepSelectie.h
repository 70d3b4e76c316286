// What the person lists need of the selection rules and groups windows to build a group from their
// selection. Those windows install it; until then the lists' group commands are disabled.
#pragma once

#include "storage/ClsConditieRecord.h"

#include <QString>
#include <atomic>
#include <optional>

class ClsDatabase;
class QWidget;

class IGroepSelectie {
public:
    virtual ~IGroepSelectie() = default;

    // The user's choice in the options dialog.
    struct Keuze {
        // With the name row shown, OK has created a new manual group with the typed name: its id
        // (0 when none was made). With the row hidden: 0.
        quint32 groepId = 0;
        ClsConditiePersoon bereik;
    };
    // The options dialog (caption "Groep") modally, owned by `eigenaar`, with the proposed name,
    // the name row shown or hidden and the block "Inclusief koppelingen met" shown with its further
    // option on. Nothing after Cancel.
    virtual std::optional<Keuze> vraagGroepSelectie(QWidget *eigenaar, const QString &voorstel, bool naamTonen) = 0;
    // Loads the group's conditions and composes it (the compose dialog when its first condition is
    // a relationship scope).
    virtual void stelGroepSamen(ClsDatabase &db, quint32 groepId) = 0;
    // Shows the groups window (made and registered when not open) on the group.
    virtual void toonGroepenvenster(QWidget *hoofdvenster, quint32 groepId) = 0;
    // The open groups window after a membership change, and its status bar; nothing when not open.
    virtual void verversGroepenvenster() = 0;
    virtual void verversStatusbalk() = 0;

    static void installeer(IGroepSelectie *selectie) { s_selectie.store(selectie); }
    static IGroepSelectie *geinstalleerd() { return s_selectie.load(); }

private:
    static inline std::atomic<IGroepSelectie *> s_selectie{nullptr};
};
