// Linking a file chosen on disk as a media record of a person, and the queries on a person's media.
#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/KleineFuncties.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"

#include <QFileInfo>

namespace {
constexpr qint32 soortPersoon = 1;
constexpr qint32 gebeurtenisPersoon = 81; // _PERS: the person as a whole

// The extension of the file name with its dot; empty without one.
QString extensieVan(const QString &pad) {
    const QString naam = nsBestand::bestandsnaamUitPad(pad);
    return naam.mid(nsBestand::zonderExtensie(naam).size());
}

// Brings the file into the media folder and gives the path to store: the path below the folder for a
// file inside it, the file name for one copied in, the full path when no folder is set. Null when
// nothing is to be linked (the user kept an existing file, or the copy failed).
QString opTeSlaanPad(const QString &gekozen, bool verplaatsen) {
    const QString pad = nsBestand::naarBackslashes(gekozen);
    const QString map = nsMateriaalPad::materiaalmap();
    // A prefix of whole folders, in the case the file system has: "/m/" neither matches "/x/m/y" nor "/m2/y".
    const bool binnen = !map.isEmpty() && pad.startsWith(map);
    if (uitgebreidLoggen) {
        TFrmLog::Log(QStringLiteral("Bestand koppelen"));
        TFrmLog::Log(QStringLiteral("Padnaam bestand  : ") + pad);
        TFrmLog::Log(QStringLiteral("Padnaam materiaal: ") + map);
        TFrmLog::Log(QStringLiteral("Overeenkomst op  : ") + QString::number(binnen ? 1 : 0));
    }
    if (map.isEmpty())
        return pad;
    if (binnen)
        return pad.mid(map.size());
    const QString naam = nsBestand::bestandsnaamUitPad(pad);
    const QString doel = map + naam;
    if (QFileInfo::exists(doel) &&
        !vraagStandaardNee(vertaalAlsString(QStringLiteral("Bestand ")) + doel +
                           vertaalAlsString(QStringLiteral(" overschrijven?"))))
        return {};
    if (!nsBestand::kopieerBestand(pad, doel, false)) {
        toonFout(vertaalAlsString(QStringLiteral("Kan het bestand niet kopiëren:")) + u'\n' + pad + u'\n' +
                 vertaalAlsString(QStringLiteral("naar")) + u'\n' + doel);
        return {};
    }
    if (verplaatsen)
        nsBestand::verwijderBestand(pad);
    return naam;
}
} // namespace

void ClsDatabase::koppelBestand(const QString &pad, quint32 positie, quint32 persoonId, bool verplaatsen) {
    if (extensieVan(pad).toLower() == QStringLiteral(".gif") && nsBestand::isGeanimeerdeGif(pad)) {
        toonFout(QStringLiteral("Kwendel ondersteunt geen animatie in een gif-bestand."));
        return;
    }
    const QString opslag = opTeSlaanPad(pad, verplaatsen);
    if (opslag.isNull())
        return;
    ClsMateriaalRecord materiaal;
    const auto gevonden = materiaalteksten.zoekTekst(opslag);
    if (gevonden.gevonden && gevonden.id != 0)
        if (const ClsMateriaalRecord *m = materiaallijst.zoekOpId(gevonden.id))
            materiaal = *m;
    if (materiaal.id == 0) {
        materiaal.id = materiaal.pad = materiaalteksten.bewaarTekstrecord(0, opslag, true);
        materiaal.publiceren = 1;
        materiaal.soort = mediasoortVanExtensie(extensieVan(opslag).toLower());
        materiaal.omschrijving =
            materiaalteksten.bewaarTekstrecord(0, nsBestand::zonderExtensie(nsBestand::bestandsnaamUitPad(opslag)), true);
    }
    ClsMateriaalJoinRecord koppeling;
    koppeling.volgorde = qint32(positie);
    koppeling.beschrijvingTekstId = qint32(materiaal.omschrijving);
    koppeling.publiceren = materiaal.publiceren;
    koppeling.gebeurteniscode = gebeurtenisPersoon;
    koppeling.gebeurtenisId = qint32(persoonId);
    voegMateriaalToe(persoonId, soortPersoon, materiaal, koppeling, true);
}

bool ClsDatabase::heeftMateriaal(const ClsPersoon &persoon) {
    std::vector<ClsMateriaalHoofdvenster> rijen;
    leesMateriaalVanEigenaar(persoon.recordId(), soortPersoon, rijen);
    return !rijen.empty();
}

namespace {
// The owner's links whose stored media record is a picture, publishable ones only when asked.
qint32 telAfbeeldingen(ClsDatabase &db, quint32 eigenaarId, qint32 eigenaarSoort, bool alleenPubliek) {
    std::vector<ClsMateriaalHoofdvenster> rijen;
    db.leesMateriaalVanEigenaar(eigenaarId, eigenaarSoort, rijen);
    qint32 aantal = 0;
    for (const ClsMateriaalHoofdvenster &rij : rijen) {
        ClsMateriaalRecord opgeslagen;
        if (db.materialen.leesRecord(opgeslagen, rij.recordnummer) == eLeesresultaat::Gelezen &&
            opgeslagen.soort == kMediaAfbeelding && (!alleenPubliek || opgeslagen.publiceren != 0))
            ++aantal;
    }
    return aantal;
}
} // namespace

qint32 ClsDatabase::aantalZichtbareAfbeeldingen(quint32 eigenaarId, qint32 eigenaarSoort) {
    return telAfbeeldingen(*this, eigenaarId, eigenaarSoort, true);
}

qint32 ClsDatabase::aantalZichtbaarMateriaal(quint32 persoonId) {
    return telAfbeeldingen(*this, persoonId, soortPersoon, false);
}

bool ClsDatabase::zoekEersteJpgVanPersoon(quint32 persoonId, ClsMateriaalHoofdvenster &uit) {
    std::vector<ClsMateriaalHoofdvenster> rijen;
    leesMateriaalVanEigenaar(persoonId, soortPersoon, rijen);
    for (const ClsMateriaalHoofdvenster &rij : rijen) {
        if (rij.publiceren == 0 || rij.soort != kMediaAfbeelding)
            continue;
        const QString extensie = extensieVan(materiaalteksten.geefTekst(rij.pad)).toUpper();
        if (extensie == QStringLiteral(".JPG") || extensie == QStringLiteral(".JPEG")) {
            uit = rij;
            return true;
        }
    }
    return false;
}

void ClsDatabase::leesMateriaalBijGebeurtenis(quint32 eigenaarId, qint32 eigenaarSoort, qint32 gebeurtenis,
                                              quint32 gebeurtenisId, std::vector<ClsMateriaalHoofdvenster> &uit) {
    std::vector<ClsMateriaalHoofdvenster> rijen;
    leesMateriaalVanEigenaar(eigenaarId, eigenaarSoort, rijen);
    uit.clear();
    for (const ClsMateriaalHoofdvenster &rij : rijen)
        if (rij.gebeurtenis == gebeurtenis && rij.gebeurtenisId == gebeurtenisId)
            uit.push_back(rij);
}

qint32 ClsDatabase::aantalMateriaalBijGebeurtenis(quint32 eigenaarId, qint32 eigenaarSoort, qint32 gebeurtenis,
                                                  quint32 gebeurtenisId) {
    std::vector<ClsMateriaalHoofdvenster> rijen;
    leesMateriaalBijGebeurtenis(eigenaarId, eigenaarSoort, gebeurtenis, gebeurtenisId, rijen);
    return qint32(rijen.size());
}
