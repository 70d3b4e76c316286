// The GEDCOM writer's media: a person's OBJE structures, the _OBJE lines of an event, and the copy of
// the files beside the export.
#include "ClsGedcomExport.h"

#include "database/ClsDatabase.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QDir>
#include <QFileInfo>

namespace G = nsInstellingen::PreferencesGedcom;

namespace {
bool magRij(const ClsMateriaalHoofdvenster &rij) {
    return !G::ImagePublic || rij.publiceren != 0;
}
} // namespace

QString ClsGedcomExport::veiligMateriaalpad(const QString &opgeslagen) {
    QString pad = opgeslagen;
    // A stored path that begins with a backslash is joined to the folder, as any other relative one.
    if (pad.startsWith(u'\\'))
        pad.remove(0, 1);
    pad.replace(u'\\', u'/');
    if (pad.isEmpty() || pad.startsWith(u'/') || (pad.size() >= 2 && pad[1] == u':'))
        return {};
    pad = QDir::cleanPath(pad);
    if (pad == u".." || pad.startsWith(u"../") || pad == u".")
        return {};
    return pad;
}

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
    if (!G::ImageCopy)
        return;
    // Only a path below both folders is copied: "..", an absolute path or a drive letter would
    // read or write outside them.
    const QString binnen = veiligMateriaalpad(pad);
    if (binnen.isEmpty()) {
        TFrmLog::Log(u"GEDCOM-export: materiaal buiten de materiaalmap niet gekopieerd: "_qs + pad);
        return;
    }
    const QString bron = QDir(nsEigenschappen::alsPad(nsEigenschappen::materiaalmap)).filePath(binnen);
    const QString doel = QDir(materiaalmap).filePath(binnen);
    QDir().mkpath(QFileInfo(doel).absolutePath());
    nsBestand::kopieerBestand(bron, doel, true);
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
