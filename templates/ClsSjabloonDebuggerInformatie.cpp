// Resolving a debugger record's position from its file object's current line.
#include "templates/ClsSjabloonDebuggerInformatie.h"

#include "templates/ClsSjabloonBestandenRegelnummer.h"

QString ClsSjabloonDebuggerInformatie::opgelosteBestandsnaam() const {
    if (!bestandsnaam.isEmpty() || !bestand)
        return bestandsnaam;
    return bestand->bronbestandVanRegel();
}

int ClsSjabloonDebuggerInformatie::opgelosteRegel() const {
    if (regel != -1 || !bestand)
        return regel;
    return bestand->regelInBronbestand();
}
