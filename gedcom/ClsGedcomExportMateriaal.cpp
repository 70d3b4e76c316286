// The GEDCOM writer's media: a person's OBJE structures, the _OBJE lines of an event, and the copy of
// the files beside the export.
#include "ClsGedcomExport.h"

#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"
#include "foundation/nsBestand.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace G = nsInstellingen::PreferencesGedcom;

namespace {
// With ImagePublic on, a row whose publiceren is 0 stays out; with it off, each row passes.
bool magRij(const ClsMateriaalHoofdvenster &rij) {
    return !G::ImagePublic || rij.publiceren != 0;
}

// The FORM of a media file: the extension of its stored path.
QString vormVan(const QString &pad) {
    // Outside Windows a backslash is no separator to QFileInfo: "map.v2\foto" would give "v2\foto"
    // as its extension instead of none. Only the part after the last dot counts, and a name
    // without a dot gives an empty text, for which the callers write no FORM.
    return QFileInfo(QString(pad).replace(u'\\', u'/')).suffix();
}
} // namespace

// Takes the first permitted row of soort 0, so the order of rijen decides. On false materiaalId
// keeps its old value, and the caller must not use it.
bool ClsGedcomExport::kiesEnkelMateriaal(const std::vector<ClsMateriaalHoofdvenster> &rijen,
                                         quint32 &materiaalId) const {
    for (const ClsMateriaalHoofdvenster &rij : rijen)
        if (rij.soort == 0 && magRij(rij)) {
            materiaalId = rij.id;
            return true;
        }
    return false;
}

// With ImageOne on, the loop stops at the first permitted row of soort 0. That is the same choice
// as kiesEnkelMateriaal makes from the same list; change both together, or the events will show
// another item than the person.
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
    const QString vorm = vormVan(pad);
    schrijfRegel(1, u"1 OBJE");
    schrijfRegel(2, u"2 FILE "_qs + pad);
    // In 5.5.1 FORM belongs to the FILE above it, hence level 3; in 5.5 it stands beside FILE at
    // level 2.
    if (!vorm.isEmpty())
        schrijfRegel(G::ExportAs551 ? 3 : 2, (G::ExportAs551 ? u"3 FORM "_qs : u"2 FORM "_qs) + vorm);
    const QString titel = tekst(d.materiaalteksten, rij.omschrijving);
    if (!titel.isEmpty()) {
        schrijfWaarde(2, u"2 TITL "_qs + titel, true);
        schrijfSorteerAls(3, u"_TITL"_qs, d.materiaalteksten, rij.omschrijving);
    }
    if (m_priveTags) {
        schrijfWaarde(2, u"2 _ORDER "_qs + QString::number(rij.positie), true);
        // Such a row gets here only with ImagePublic off, since magRij has dropped it otherwise.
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
    // A path judged to lie outside the media folder is noted in m_weggelaten; its OBJE lines have
    // been written by then and stay in the export.
    if (bestand.oordeel == nsMateriaalPad::eMateriaalOordeel::Buiten)
        m_weggelaten.laatWeg(opgeslagen);
    if (bestand.oordeel != nsMateriaalPad::eMateriaalOordeel::Binnen)
        return;
    // The relative path keeps its subfolders: "a/b.jpg" lands in folder "a" below materiaalmap, so
    // that folder is made before the copy.
    const QString doel = QDir(materiaalmap).filePath(bestand.relatief);
    QDir().mkpath(QFileInfo(doel).absolutePath());
    nsBestand::kopieerBestand(bestand.echt, doel, true);
}

void ClsGedcomExport::schrijfEigenGebeurtenisMateriaal(quint32 persoonId, qint32 gebeurtenis,
                                                       quint32 gebeurtenisId) {
    schrijfGebeurtenisMateriaal(persoonId, eigenaarPersoon, gebeurtenis, gebeurtenisId);
}

// Gathers the rows of one event that may be written, in the order the database gives them. The
// result is empty when media export is off.
std::vector<ClsMateriaalHoofdvenster> ClsGedcomExport::gebeurtenisMateriaal(quint32 eigenaarId, qint32 eigenaarSoort,
                                                                           qint32 gebeurtenis, quint32 gebeurtenisId) {
    std::vector<ClsMateriaalHoofdvenster> uit;
    if (!G::ExportImage)
        return uit;
    ClsDatabase &d = db();
    std::vector<ClsMateriaalHoofdvenster> rijen;
    d.leesMateriaalBijGebeurtenis(eigenaarId, eigenaarSoort, gebeurtenis, gebeurtenisId, rijen);
    if (rijen.empty())
        return uit;
    quint32 gekozen = 0;
    bool heeftGekozen = false;
    // The single item is chosen from all media of the owner, not from those of this event. If the
    // owner has 5 and then 8, both permitted and of soort 0, an event with 5 shows it and an event
    // with only 8 shows nothing.
    if (G::ImageOne) {
        std::vector<ClsMateriaalHoofdvenster> alle;
        d.leesMateriaalVanEigenaar(eigenaarId, eigenaarSoort, alle);
        heeftGekozen = kiesEnkelMateriaal(alle, gekozen);
    }
    // Rows without a path are dropped here, because schrijfGebeurtenisObje writes its FILE line or
    // its pointer without testing for one. heeftGekozen keeps the initial 0 of gekozen from
    // counting as a choice.
    for (const ClsMateriaalHoofdvenster &rij : rijen)
        if (magRij(rij) && (!G::ImageOne || (heeftGekozen && gekozen == rij.id)) &&
            !d.materiaalteksten.geefTekst(rij.pad).isEmpty())
            uit.push_back(rij);
    return uit;
}

void ClsGedcomExport::schrijfGebeurtenisMateriaal(quint32 eigenaarId, qint32 eigenaarSoort, qint32 gebeurtenis,
                                                  quint32 gebeurtenisId) {
    // Partner 0 means no _PARTNER line: the event stands under its owner already.
    for (const ClsMateriaalHoofdvenster &rij : gebeurtenisMateriaal(eigenaarId, eigenaarSoort, gebeurtenis, gebeurtenisId))
        schrijfGebeurtenisObje(rij, 0);
}

// Merges the media that both partners have bound to the same event of their relation, so that a
// shared item is written once. With 4 and 7 for manId and 7 and 9 for vrouwId, the file gets 4
// with manId as partner, 7 without a partner line, and 9 with vrouwId.
void ClsGedcomExport::schrijfGezinsmateriaal(quint32 manId, quint32 vrouwId, qint32 gebeurtenis, quint32 relatieId) {
    const auto rijen = [&](quint32 partner) {
        // An absent partner, id 0, counts as having no media and is not looked up.
        return partner ? gebeurtenisMateriaal(partner, eigenaarPersoon, gebeurtenis, relatieId)
                       : std::vector<ClsMateriaalHoofdvenster>();
    };
    const std::vector<ClsMateriaalHoofdvenster> vanMan = rijen(manId), vanVrouw = rijen(vrouwId);
    const auto heeft = [](const std::vector<ClsMateriaalHoofdvenster> &l, quint32 id) {
        return std::any_of(l.begin(), l.end(), [id](const ClsMateriaalHoofdvenster &r) { return r.id == id; });
    };
    // Without a partner line a reader links both partners of the family.
    const bool beide = manId != 0 && vrouwId != 0;
    for (const ClsMateriaalHoofdvenster &rij : vanMan)
        schrijfGebeurtenisObje(rij, beide && heeft(vanVrouw, rij.id) ? 0 : manId);
    // What both have was written in the loop above.
    for (const ClsMateriaalHoofdvenster &rij : vanVrouw)
        if (!heeft(vanMan, rij.id))
            schrijfGebeurtenisObje(rij, vrouwId);
}

// Under 5.5.1 the event holds just a pointer and the details go to a record of their own; under
// 5.5 they stand inline below the event.
void ClsGedcomExport::schrijfGebeurtenisObje(const ClsMateriaalHoofdvenster &rij, quint32 partner) {
    ClsDatabase &d = db();
    if (G::ExportAs551) {
        schrijfRegel(2, u"2 OBJE @O"_qs + QString::number(rij.id) + u'@');
        // Kept for schrijfMateriaalrecords, which must run after the last event is written, or
        // this pointer has no record to lead to.
        materiaalrecords.emplace(rij.id, std::pair{rij.pad, rij.omschrijving});
    } else {
        const QString pad = d.materiaalteksten.geefTekst(rij.pad);
        const QString vorm = vormVan(pad);
        const QString titel = tekst(d.materiaalteksten, rij.omschrijving);
        schrijfRegel(2, u"2 OBJE");
        schrijfRegel(3, u"3 FILE "_qs + pad);
        if (!vorm.isEmpty())
            schrijfRegel(3, u"3 FORM "_qs + vorm);
        if (!titel.isEmpty())
            schrijfWaarde(3, u"3 TITL "_qs + titel, true);
    }
    // Level 3 fits both forms, as each opens with an OBJE at level 2.
    if (partner != 0 && m_priveTags)
        schrijfRegel(3, u"3 _PARTNER @I"_qs + QString::number(partner) + u'@');
}

// Writes the records that the 5.5.1 event pointers refer to. The map holds text ids, path first
// and description second, which are looked up only now. No test of the version is needed, since
// the map is filled only under ExportAs551; otherwise the loop writes nothing.
void ClsGedcomExport::schrijfMateriaalrecords() {
    ClsDatabase &d = db();
    for (const auto &[id, teksten] : materiaalrecords) {
        const QString pad = d.materiaalteksten.geefTekst(teksten.first);
        const QString vorm = vormVan(pad);
        const QString titel = tekst(d.materiaalteksten, teksten.second);
        schrijfRegel(0, u"0 @O"_qs + QString::number(id) + u"@ OBJE"_qs);
        schrijfRegel(1, u"1 FILE "_qs + pad);
        if (!vorm.isEmpty())
            schrijfRegel(2, u"2 FORM "_qs + vorm);
        if (!titel.isEmpty())
            schrijfWaarde(2, u"2 TITL "_qs + titel, true);
    }
    // Emptied so that a next run does not write these records again.
    materiaalrecords.clear();
}
