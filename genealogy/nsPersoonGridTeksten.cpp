// The cell texts of the main window's life-course and group-members grids.
#include "genealogy/nsPersoonGridTeksten.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsPersoonOmschrijving.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsLijstHelper.h"
#include "foundation/nsStringTool.h"
#include "settings/nsVoorkeurenScherm.h"

namespace {
// Names and other tree texts pass through here before they join the cell's markup, so that a
// character such as "<" is shown and not read as a tag.
QString html(const QString &tekst) {
    return nsStringTool::alsHtml(tekst, 0, false, false);
}
// The database's copy after the publication test, which masks a withheld person.
ClsPersoon gepubliceerd(ClsDatabase &db, quint32 id) {
    ClsPersoon p = db.geefPersoon(id);
    db.magPubliceren(p, true);
    return p;
}
} // namespace

QString nsPersoonGridTeksten::levensloopCel(ClsDatabase &db, const ClsPersoonHoofdvenster *model, int kolom, int rij,
                                            const QString &tekst) {
    // The captions come before the model test, so they also appear when there is no current
    // person.
    if (rij == 0) {
        if (kolom == 0)
            return QStringLiteral("<FONT>") + vertaalAlsString(QStringLiteral("Leeftijd")) + QStringLiteral("</FONT>");
        if (kolom == 1)
            return QStringLiteral("<FONT>") + vertaalAlsString(QStringLiteral("Persoon")) + QStringLiteral("</FONT>");
        return tekst;
    }
    // Row 0 is the caption, so entries start at row 1 and the last valid row equals the number of
    // entries: with three entries rows 1 to 3 are filled.
    if (!model || rij < 1 || size_t(rij) > model->levensloop.size())
        return tekst;
    const ClsLevensloop &e = *model->levensloop[size_t(rij - 1)];
    if (kolom == 0)
        return tekst + QStringLiteral("</FONT>") + html(e.leeftijd) + QStringLiteral(" </FONT>");
    if (kolom != 1)
        return tekst;
    // The three texts may hold names from a GEDCOM file: they are encoded like every cell text.
    QString cel = tekst;
    if (nsInstellingen::PreferencesScreenMain::ShowReliability)
        cel += QStringLiteral("<IMG src=\"idx:") + QString::number(e.pictogram) + QStringLiteral("\">");
    // Colour and icons are derived from the masked copy, so they follow the publication test and
    // not the raw record.
    const ClsPersoon persoon = gepubliceerd(db, e.persoonId);
    cel += nsLijstHelper::fontKleurPersoon(alsLijstPersoon(persoon)) + html(e.tekst1);
    // The space depends on the first text, so that an empty one leaves no gap at the start of the
    // cell.
    if (!e.tekst1.isEmpty())
        cel += u' ';
    return cel + html(e.tekst2) + u' ' + html(e.tekst3) +
           nsLijstHelper::persoonsIconen(alsLijstPersoon(persoon), false) + QStringLiteral("</FONT>");
}

// This grid has no caption row here: row 0 is member 0, unlike the life-course cells, where the
// entry is one less than the row. Another column, a missing model or a row outside the list
// returns the text unchanged.
QString nsPersoonGridTeksten::groepslidCel(ClsDatabase &db, const ClsPersoonHoofdvenster *model, int kolom, int rij,
                                           const QString &tekst) {
    if (kolom != 0 || !model || model->groepsleden.empty() || rij < 0 || size_t(rij) >= model->groepsleden.size())
        return tekst;
    // The same masked copy feeds the colour, the description and the icons, which keeps the three
    // parts of the cell consistent.
    const ClsPersoon lid = gepubliceerd(db, model->groepsleden[size_t(rij)]);
    return tekst + nsLijstHelper::fontKleurPersoon(alsLijstPersoon(lid)) +
           html(maakPersoonOmschrijving(db, lid, false, false)) +
           nsLijstHelper::persoonsIconen(alsLijstPersoon(lid), false) + QStringLiteral("</FONT>");
}
