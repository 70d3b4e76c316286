// The internal HTML report behind the genealogy windows' overview hook.
#include "reports/nsRapportenStart.h"

#include "foundation/Vragen.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/EKwendelFout.h"
#include "reports/ClsRapportIntern.h"

namespace {
// An overview is asked for by a click: a folder or file that cannot be written is told, not raised.
void toonInternRapport(const QString &titel, qint32 soort, const QString &body) {
    ClsRapportIntern rapport(titel, soort);
    rapport.tekst += body;
    try {
        rapport.toon();
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
    }
}
} // namespace

void nsRapportenStart::installeer() {
    nsGenealogieHaken::toonInternRapport = &toonInternRapport;
}

void nsRapportenStart::verwijder() {
    nsGenealogieHaken::toonInternRapport = nullptr;
}
