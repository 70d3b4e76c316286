// The GEDCOM writer's media: a person's OBJE structures, the _OBJE lines of an event, and the copy of
// the files beside the export.
#include "ClsGedcomExport.h"

#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"
#include "foundation/nsBestand.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QDir>
#include <QFileInfo>

namespace G = nsInstellingen::PreferencesGedcom;

namespace {
bool magRij(const ClsMateriaalHoofdvenster &rij) {
    return !G::ImagePublic || rij.publiceren != 0;
}
} // namespace

bool ClsGedcomExport::kiesEnkelMateriaal(const std::vector<ClsMateriaalHoofdvenster> &rijen,
                                         quint32 &materiaalId) const {
    for (const ClsMateriaalHoofdvenster &rij : rijen)
        if (rij.soort == 0 && magRij(rij)) {
            materiaalId = rij.id;
            return true;
        }
    return false;
}

void ClsGedcomExport::schrijfPersoonMateriaal(const ClsPersoonRecord &r) {
    if (!G::ExportImage)
        return;
    std::vector<ClsMateriaalHoofdvenster> rijen;
    db().leesMateriaalVanEigenaar(r.id, eigenaarPersoon, rijen);
    for (const ClsMateriaalHoofdvenster &rij : rijen) {
        if (!magRij(rij) || (G::ImageOne && rij.soort != 0))
            continue;
        schrijfMateriaal(rij);
        if (G::ImageOne)
            break;
    }
}

void ClsGedcomExport::schrijfMateriaal(const ClsMateriaalHoofdvenster &rij) {
    ClsDatabase &d = db();
    const QString pad = d.materiaalteksten.geefTekst(rij.pad);
    if (pad.isEmpty())
        return;
    const QString vorm = QFileInfo(QString(pad).replace(u'\\', u'/')).suffix();
    schrijfRegel(1, u"1 OBJE");
    schrijfRegel(2, u"2 FILE "_qs + pad);
    if (!vorm.isEmpty())
        schrijfRegel(G::ExportAs551 ? 3 : 2, (G::ExportAs551 ? u"3 FORM "_qs : u"2 FORM "_qs) + vorm);
    const QString titel = tekst(d.materiaalteksten, rij.omschrijving);
    if (!titel.isEmpty()) {
        schrijfWaarde(2, u"2 TITL "_qs + titel, true);
        schrijfSorteerAls(3, u"_TITL"_qs, d.materiaalteksten, rij.omschrijving);
    }
    if (m_priveTags) {
        schrijfWaarde(2, u"2 _ORDER "_qs + QString::number(rij.positie), true);
        if (rij.publiceren == 0)
            schrijfRegel(2, u"2 _PRIVATE ");
    }
    if (G::ImageCopy)
        kopieerMateriaal(pad);
}

void ClsGedcomExport::kopieerMateriaal(const QString &opgeslagen) {
    // Only a file inside the media folder goes along, to its place below the copy folder; a missing
    // one is skipped without a word.
    const nsMateriaalPad::ClsMateriaalBestand bestand = nsMateriaalPad::beoordeel(opgeslagen);
    if (bestand.oordeel == nsMateriaalPad::eMateriaalOordeel::Buiten)
        m_weggelaten.laatWeg(opgeslagen);
    if (bestand.oordeel != nsMateriaalPad::eMateriaalOordeel::Binnen)
        return;
    const QString doel = QDir(materiaalmap).filePath(bestand.relatief);
    QDir().mkpath(QFileInfo(doel).absolutePath());
    nsBestand::kopieerBestand(bestand.echt, doel, true);
}

void ClsGedcomExport::schrijfEigenGebeurtenisMateriaal(quint32 persoonId, qint32 gebeurtenis,
                                                       quint32 gebeurtenisId) {
    if (m_priveTags)
        schrijfGebeurtenisMateriaal(persoonId, eigenaarPersoon, gebeurtenis, gebeurtenisId, false);
}

void ClsGedcomExport::schrijfGebeurtenisMateriaal(quint32 eigenaarId, qint32 eigenaarSoort,
                                                  qint32 gebeurtenis, quint32 gebeurtenisId,
                                                  bool partnerregel) {
    if (!G::ExportImage)
        return;
    ClsDatabase &d = db();
    std::vector<ClsMateriaalHoofdvenster> rijen;
    d.leesMateriaalBijGebeurtenis(eigenaarId, eigenaarSoort, gebeurtenis, gebeurtenisId, rijen);
    if (rijen.empty())
        return;
    quint32 gekozen = 0;
    bool heeftGekozen = false;
    if (G::ImageOne) {
        std::vector<ClsMateriaalHoofdvenster> alle;
        d.leesMateriaalVanEigenaar(eigenaarId, eigenaarSoort, alle);
        heeftGekozen = kiesEnkelMateriaal(alle, gekozen);
    }
    for (const ClsMateriaalHoofdvenster &rij : rijen) {
        if (!magRij(rij) || (G::ImageOne && (!heeftGekozen || gekozen != rij.id)))
            continue;
        const QString pad = d.materiaalteksten.geefTekst(rij.pad);
        if (pad.isEmpty())
            continue;
        schrijfRegel(2, u"2 _OBJE");
        schrijfRegel(3, u"3 FILE "_qs + pad);
        if (partnerregel)
            schrijfRegel(3, u"3 _PARTNER @I"_qs + QString::number(eigenaarId) + u'@');
    }
}
