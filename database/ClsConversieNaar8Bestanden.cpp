// The version-7 conversion's work on files: the backup archive, copying the member files, parking
// the old tree and packing the new one, and the clean-up after success and failure.
#include "database/ClsDatabase.h"
#include "database/nsConversieNaar8.h"

#include "platform/ClsZipArchief.h"
#include "settings/nsEigenschappen.h"

using namespace nsConversieNaar8;

namespace {
// The member files that are copied unchanged after the media conversion, and those then closed.
constexpr const char *overigeBestanden[] = {"_at",  "_ci",  "_gr",  "_mm",  "_mv",   "_sf",  "_sh",
                                            "_so",  "_sp",  "_sr",  "_cii", "_gri",  "_kp",  "_mmi",
                                            "_mvi", "_xhi", "_xoi", "_xpi", "_grkp", "_sfkp"};
constexpr const char *teSluiten[] = {"_sp",  "_kp", "_sr",   "_xpi", "_sh",   "_xhi", "_so",
                                     "_xoi", "_sf", "_sfkp", "_ma",  "_makp", "_gr",  "_grkp",
                                     "_gri", "_ci", "_cii",  "_mm",  "_mmi",  "_mv",  "_mvi"};
constexpr const char *tekstbestanden[] = {"_aa", "_an", "_bp", "_br", "_cd", "_ct", "_fu", "_gt", "_hh",
                                          "_ld", "_mt", "_mu", "_nt", "_ol", "_op", "_os", "_oz", "_pk",
                                          "_pl", "_rd", "_rl", "_st", "_ti", "_uz", "_vn", "_vv"};
const QString kwl = QStringLiteral(".kwl");
} // namespace

void ClsConversieNaar8::stapBackup(const Paden &p) {
    staplabel("Maak veiligheidskopie");
    schrijfLog(QString());
    m_basis = oudeDatabase->stamboommap + oudeDatabase->stamboomnaam;
    const QString kopie = m_basis + tag + QStringLiteral(".kwst");
    const QString logkopie = m_basis + tag + QStringLiteral(".log");
    if (!nsBestand::kopieerBestand(m_basis + QStringLiteral(".kwst"), kopie, false))
        faal(v("Kan geen kopie maken van ") + m_basis + QStringLiteral(".kwst"));
    const bool metLog = nsBestandssysteem::bestaatBestand(m_basis + QStringLiteral(".log"));
    if (metLog && !nsBestand::kopieerBestand(m_basis + QStringLiteral(".log"), logkopie, false))
        faal(v("Kan geen kopie maken van ") + m_basis + QStringLiteral(".log"));
    verwijder(p.archief);
    // Written at once, not at the end: the old tree is parked and packed over only when its backup
    // is really on disk.
    ClsZipArchief archief(p.archief);
    archief.voegBestandToe(kopie, nsBestand::bestandsnaamUitPad(kopie));
    if (metLog)
        archief.voegBestandToe(logkopie, nsBestand::bestandsnaamUitPad(logkopie));
    archief.sluit();
    schrijfLog(QString());
}

void ClsConversieNaar8::stapKopieer() {
    ClsDatabase &oud = *oudeDatabase;
    ClsDatabase &nieuw = *nieuweDatabase;
    nsBestand::zetAttributenRecursief(oud.werkmap, FILE_ATTRIBUTE_NORMAL);
    nsBestand::zetAttributenRecursief(nieuw.werkmap, FILE_ATTRIBUTE_NORMAL);
    const QString ini = QStringLiteral(".ini");
    if (nsBestandssysteem::bestaatBestand(oud.basispad + ini))
        kopieerBestaand(oud.basispad + ini, nieuw.basispad + ini);
    nsEigenschappen::lees(nieuw.basispad + ini);
    for (const char *achtervoegsel : tekstbestanden)
        kopieerDeelbestand(*nieuw.bestandMetAchtervoegsel(QString::fromLatin1(achtervoegsel)),
                           QLatin1String(achtervoegsel) + kwl);
    balk(IConversieVenster::eBalk::Bestand, 0, m_bestandMaximum);
    converteerMateriaal();
    converteerMateriaalkoppelingen();
    nieuw.zetModus(directeModus, true);
    // A file the old tree lacks leaves the new tree's empty one in place.
    for (const char *achtervoegsel : overigeBestanden) {
        const QString naam = QLatin1String(achtervoegsel) + kwl;
        if (nsBestandssysteem::bestaatBestand(oud.basispad + naam))
            kopieerBestaand(oud.basispad + naam, nieuw.basispad + naam);
    }
    for (const char *achtervoegsel : teSluiten)
        nieuw.bestandMetAchtervoegsel(QString::fromLatin1(achtervoegsel))->sluit();
}

void ClsConversieNaar8::stapAfsluiten(const Paden &p) {
    staplabel(" Afsluiten ");
    nsBestand::zetAttributen(p.pad, FILE_ATTRIBUTE_NORMAL);
    nsBestand::verwijderMapInhoud(oudeDatabase->werkmap, false);
    nsBestand::zetAttributen(p.pad, FILE_ATTRIBUTE_NORMAL);
    if (!nsBestand::hernoemBestand(p.pad, p.geparkeerd))
        faal(v("Kan het bestand niet hernoemen"));
    m_geparkeerd = true;
    // The container stores the member names without the tree name: it opens under the path's name.
    if (!nieuweDatabase->pakInNaar(p.pad))
        faal(v("Kan het stamboombestand niet onder een andere naam bewaren"));
}

void ClsConversieNaar8::eindOpruiming(const Paden &p, bool resultaat) {
    if (!resultaat && m_geparkeerd)
        zetGeparkeerdTerug(p);
    if (!m_basis.isEmpty()) {
        verwijder(m_basis + tag + QStringLiteral(".kwst"));
        verwijder(m_basis + tag + QStringLiteral(".log"));
    }
    if (!resultaat)
        ruimOp();
    logstroom.reset();
}

// A failure after the old tree was parked: the tree goes back to its path, as it was.
void ClsConversieNaar8::zetGeparkeerdTerug(const Paden &p) {
    m_geparkeerd = false;
    verwijder(p.pad);
    verwijder(nsBestand::tijdelijkeKopie(p.pad));
    if (nsBestand::hernoemBestand(p.geparkeerd, p.pad))
        schrijfLog(QStringLiteral("Oorspronkelijk bestand teruggezet: ") + p.pad);
    else
        schrijfLog(QStringLiteral("Kan het oorspronkelijke bestand niet terugzetten: ") + p.geparkeerd);
}

void ClsConversieNaar8::kopieerDeelbestand(ClsBestandbasis &bestand, const QString &achtervoegsel) {
    bestand.sluit();
    kopieerBestaand(oudeDatabase->basispad + achtervoegsel, nieuweDatabase->basispad + achtervoegsel);
    bestand.initialiseer(bestand.bestandsnaam);
}

void ClsConversieNaar8::kopieerBestaand(const QString &bron, const QString &doel) {
    if (!nsBestand::kopieerBestand(bron, doel, false))
        faal(v("Bestand") + u' ' + bron + u' ' + v("niet gekopieerd"));
}
