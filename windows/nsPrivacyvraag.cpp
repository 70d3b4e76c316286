// The privacy question of the outputs.
#include "windows/nsPrivacyvraag.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendel.h"
#include "genealogy/nsGenealogieHaken.h"
#include "settings/nsInstellingen.h"

namespace nsPrivacyvraag {

bool vraagPrivacyfilter(const QString &tekst, qint32 neeWaarde) {
    auto &modi = nsKwendel::privacyModusPerThread;
    if (!nsInstellingen::PreferencesPrivacy::Active) {
        modi.zetModus(neeWaarde);
        return false;
    }
    IPrivacyDialoog *dialoog = IPrivacyDialoog::geinstalleerd();
    if (!dialoog)
        return true;
    switch (dialoog->vraag(ClsVertaaltabel::vertaal(tekst, true))) {
    case 2: return true;
    case 6: modi.zetModus(0); return false;
    default: modi.zetModus(neeWaarde); return false;
    }
}

void installeerHaak() {
    nsGenealogieHaken::vraagPrivacyfilter = vraagPrivacyfilter;
}

} // namespace nsPrivacyvraag
