// The new-file dialog (mode 0) for the windows of the layers below the one that holds it: a tree
// file and a media folder proposed, the choice read back. The main window's start installs it.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QObject;

namespace nsNieuwBestandVraag {
struct Keuze {
    QString bestand;
    QString materiaalmap;
    bool metMateriaal = false; // the media folder was chosen
};
// Nothing on Annuleer. Not installed: nothing is asked and nothing chosen.
inline std::function<std::optional<Keuze>(QObject *eigenaar, const QString &bestand, const QString &materiaalmap)>
    vraag;
} // namespace nsNieuwBestandVraag
