// Storing one field of the main window into the current person.
#include "mainwindow/core/nsVeldOpslag.h"

#include "mainwindow/core/nsVeldsoort.h"

#include "database/ActieveDatabase.h"
#include "platform/EKwendelFout.h"
#include "storage/AlleenLezenModus.h"

#include <QStringList>

namespace {
// Stores a control's value in the current person only if it differs from what was remembered on
// entering the control. The kind letter selects both the value to compare, text or number, and the
// model's setter; the field tag then decides through these lists which flags the caller gets back.
// The remembered field is shared with the caller, whose nothing-to-store flag makes a second call
// for the same visit do nothing.
const QStringList datumTekstvelden = {"_BIRTDATE", "_RELASTAR", "_MARLDATE", "_MARCDATE",
                                      "_DIVDATE",  "_DEATDATE", "_BAPTDATE", "_BURIDATE"};
const QStringList relatievormen = {"_MARR", "_MARR2", "_REGI", "_REGI2", "_TOGE", "_TOGE2",
                                   "_OTHE", "_OTHE2", "_UNRE", "_UNRE2", "_NORE", "_NORE2"};
const QStringList lijstTekstvelden = {"_SURN",     "_NAMEPREF",  "_NAMEFIRS",  "_NAMENICK", "_BIRTDATE", "_BAPTDATE",
                                      "_BAPTDATE2", "_DEATDATE", "_BURIDATE",  "_BURIDATE2", "_BIRTPLAC", "_BAPTPLAC",
                                      "_BAPTPLAC2", "_DEATPLAC", "_BURIPLAC",  "_BURIPLAC2"};
const QStringList geslachtItems = {"_MALE", "_FEMA", "_SEXUN"};

enum class eSetter { Geen, Veldwaarde, Keuzewaarde, Eigenschap };

// Kinds not named here, such as a grid or a null letter, give Geen and are never stored.
eSetter setterVan(QChar soort) {
    using namespace nsVeldsoort;
    if (soort == Edit || soort == Memo || soort == Label)
        return eSetter::Veldwaarde;
    if (soort == ComboBox || soort == AdvComboBox || soort == MenuItem)
        return eSetter::Keuzewaarde;
    if (soort == CheckBox || soort == RadioButton || soort == OfficeCheckBox)
        return eSetter::Eigenschap;
    return eSetter::Geen;
}

// A flag is assigned, not added to, so a tag outside the list writes false. For kinds without a
// branch the caller's value stays untouched: a tick box changes neither flag.
void zetVlaggen(const ClsVeldwaarde &w, bool *datumVlag, bool *lijstVlag) {
    using namespace nsVeldsoort;
    const bool tekst = w.soort == Edit || w.soort == Memo;
    if (datumVlag && (tekst || w.soort == MenuItem))
        *datumVlag = tekst ? datumTekstvelden.contains(w.naam) : relatievormen.contains(w.naam);
    if (!lijstVlag)
        return;
    if (tekst)
        *lijstVlag = lijstTekstvelden.contains(w.naam);
    else if (w.soort == Label)
        *lijstVlag = w.naam == u"_SEX";
    else if (w.soort == MenuItem)
        *lijstVlag = geslachtItems.contains(w.naam);
}
} // namespace

bool nsVeldOpslag::bewaar(ClsOnthoudenVeld &onthouden, const ClsVeldwaarde *waarde, IVeldModel &model,
                          bool *datumVlag, bool *lijstVlag) {
    // These exits leave the remembered field and both flags as they were.
    if (!waarde || onthouden.nietsTeBewaren || alleenLezenModus || !actieveDatabase.load())
        return false;
    const ClsVeldwaarde &w = *waarde;
    const bool tekstveld = w.soort == nsVeldsoort::Edit || w.soort == nsVeldsoort::Memo;
    const QString tekst = tekstveld ? w.tekst.trimmed() : w.tekst;
    // Tested before the comparison, so it raises even when the text is unchanged, and the
    // nothing-to-store flag is then still off.
    if (tekstveld && tekst.toLower() == u"crash please")
        throw EKwendelFout(QStringLiteral("De gebruiker heeft Kwendel gevraagd om te crashen. Bij deze!"));

    const eSetter setter = setterVan(w.soort);
    // Texts are compared after trimming, so "Jan " against a remembered "Jan" is no change. Label
    // texts are compared as they stand.
    const bool gelijk = setter == eSetter::Veldwaarde ? tekst == onthouden.tekst : w.getal == onthouden.getal;
    if (setter == eSetter::Geen || gelijk) {
        onthouden.nietsTeBewaren = true;
        return false;
    }
    switch (setter) {
    case eSetter::Veldwaarde:
        model.zetVeldwaarde(w.naam, tekst);
        break;
    case eSetter::Keuzewaarde:
        model.zetKeuzewaarde(w.naam, w.getal);
        break;
    // Only Eigenschap gets here, since Geen has returned above.
    default:
        model.zetEigenschap(w.naam, w.getal);
        break;
    }
    zetVlaggen(w, datumVlag, lijstVlag);
    // Set after the setter, so an exception from the model leaves the value marked as still to be
    // stored.
    onthouden.nietsTeBewaren = true;
    return true;
}
