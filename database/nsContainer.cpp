// Stored names of the container's entries.
#include "database/nsContainer.h"

#include "foundation/nsStamboomBestand.h"

// Translates member file names to their stored form and back; the way back accepts only the
// endings in the member table, so not every stored name can be unpacked.
QString nsContainer::opgeslagenNaam(const QString &bestandsnaam, const QString &stamboomnaam) {
    QString naam = bestandsnaam;
    const qsizetype p = naam.indexOf(stamboomnaam, 0, Qt::CaseInsensitive);
    // A name without the tree name is stored unchanged.
    if (p >= 0)
        naam.replace(p, stamboomnaam.size(), naamwoord);
    return naam;
}

QString nsContainer::deelbestandsnaam(const QString &opgeslagenNaam, const QString &stamboomnaam) {
    if (opgeslagenNaam.size() > maximaleNaamlengte ||
        !opgeslagenNaam.startsWith(naamwoord, Qt::CaseInsensitive))
        return {};
    const QString einde = opgeslagenNaam.mid(naamwoord.size());
    for (const nsBestand::ClsDeelbestandsoort &soort : nsBestand::deelbestandstabel()) {
        // The properties row has a fixed ending; its suffix in the table is not used.
        const QString bekend = soort.soort == nsBestand::eDeelbestandsoort::Eigenschappen
                                   ? QStringLiteral(".ini")
                                   : QLatin1String(soort.achtervoegsel) + QStringLiteral(".kwl");
        // For tree "Familie", "FILE.INI" gives "Familie.ini": the ending's case comes from here,
        // not from the entry.
        if (einde.compare(bekend, Qt::CaseInsensitive) == 0)
            return stamboomnaam + bekend;
    }
    return {};
}
