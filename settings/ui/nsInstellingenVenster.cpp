// The openers of the settings dialog.
#include "settings/ui/nsInstellingenVenster.h"

#include "foundation/Vragen.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/nsInstellingenHaak.h"
#include "platform/EKwendelFout.h"
#include "settings/nsSettingsStart.h"
#include "settings/nsVoorkeurenRapport.h"
#include "settings/ui/TDlgInstellingen.h"

namespace {
// Opens the settings dialog and carries out one use of it. toonVanHoofdvenster reuses a registered
// dialog, toonOpPagina makes one that ends with the call, and both leave the showing and taking
// over to gebruik. installeer offers the second way through a hook.
constexpr qint32 kSoort = qint32(eVenstersoort::Instellingen);

// One use: the page, filling, the modal showing, and on OK the taking over and maybe the saving.
bool gebruik(TDlgInstellingen &dialoog, qint32 pagina, bool bewaren) {
    // Done before toonInstellingen, which gets no page number; -1 leaves Tab alone.
    if (pagina >= 0 && pagina < TDlgInstellingen::kAantalPaginas)
        nsInstellingen::PreferencesMain::Tab = pagina;
    dialoog.toonInstellingen();
    if (dialoog.ShowModal() != nsModaal::OK)
        return false;
    // If taking over throws, bewaarAlles is skipped; exceptions other than EKwendelFout pass on to
    // the caller.
    try {
        dialoog.neemInstellingenOver();
        if (bewaren)
            nsProgrammaSettings::bewaarAlles();
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
        return false;
    }
    return true;
}
} // namespace

TDlgInstellingen *nsInstellingenVenster::bewaardVenster() {
    // qobject_cast turns a null pointer into null, so an empty register needs no separate test.
    return qobject_cast<TDlgInstellingen *>(nsKwendel::openVensters.zoek(kSoort));
}

bool nsInstellingenVenster::toonVanHoofdvenster(QWidget *hoofdvenster, qint32 pagina) {
    TDlgInstellingen *dialoog = bewaardVenster();
    if (!dialoog) {
        dialoog = new TDlgInstellingen(hoofdvenster);
        nsKwendel::openVensters.registreer(kSoort, dialoog);
    }
    return gebruik(*dialoog, pagina, true);
}

bool nsInstellingenVenster::toonOpPagina(QWidget *eigenaar, qint32 pagina, bool bewaren) {
    TDlgInstellingen dialoog(eigenaar);
    return gebruik(dialoog, pagina, bewaren);
}

void nsInstellingenVenster::installeer() {
    // The hook passes false: settings are taken over after OK without bewaarAlles being called
    // here.
    nsInstellingenHaak::toonInstellingen = [](QWidget *eigenaar, qint32 pagina) {
        return toonOpPagina(eigenaar, pagina, false);
    };
}
