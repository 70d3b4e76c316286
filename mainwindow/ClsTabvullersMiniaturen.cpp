// The thumbnail strips of the birth, relation and death tabs: the pictures of the person's media
// linked to the tab's events, shown above the event's data.
#include "mainwindow/ClsTabvullers.h"

#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"
#include "foundation/nsBestand.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "platform/ui/TCmpThumbnailList.h"
#include "platform/ui/nsAfbeelding.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QBoxLayout>

namespace {
constexpr qint32 eigenaarPersoon = 1;
// Height in pixels of a strip that holds pictures; an empty one gets height 0.
constexpr int stripHoogte = 120;
constexpr qint32 mediaAfbeelding = 0;
} // namespace

TCmpThumbnailList *ClsTabvullers::maakStrip(const char *naam, const char *paneel) {
    QWidget *boven = besturing(paneel);
    auto *strip = new TCmpThumbnailList(boven);
    strip->setObjectName(QString::fromLatin1(naam));
    // Index 0 puts the strip above whatever the panel holds at that moment, and the panel must
    // have a box layout.
    static_cast<QBoxLayout *>(boven->layout())->insertWidget(0, strip);
    strip->hide();
    strip->setFixedHeight(0);
    connect(strip, &TCmpThumbnailList::enkelklik, &m_venster, &TFrmPersoon::ThumbnailListEnkelklik);
    connect(strip, &TCmpThumbnailList::dubbelklik, &m_venster, &TFrmPersoon::ThumbnailListDubbelklik);
    return strip;
}

void ClsTabvullers::toonMiniaturen(TCmpThumbnailList *strip, std::initializer_list<qint32> gebeurtenissen,
                                   quint32 eigenaar) {
    // Emptied and hidden first, so without a database, a person or the ShowThumbnail setting no
    // pictures of the previous person remain.
    strip->hide();
    strip->wis();
    ClsDatabase *db = m_venster.stamboom();
    if (db && huidigPersoonModel && nsInstellingen::PreferencesScreenMain::ShowThumbnail) {
        const quint32 persoon = huidigPersoonModel->persoon.recordId();
        qint32 aantal = 0;
        // Counting first saves reading the media when nothing is linked to these events. An empty
        // event list leaves the count at 0.
        for (const qint32 g : gebeurtenissen)
            aantal += db->aantalMateriaalBijGebeurtenis(persoon, eigenaarPersoon, g, eigenaar);
        std::vector<ClsMateriaalHoofdvenster> rijen;
        if (aantal != 0)
            db->leesMateriaalVanEigenaar(persoon, eigenaarPersoon, rijen);
        for (const ClsMateriaalHoofdvenster &rij : rijen) {
            // The rows read are those of the person as a whole, so each is tested again on event,
            // on the record the event belongs to, and on being a picture.
            if (std::find(gebeurtenissen.begin(), gebeurtenissen.end(), rij.gebeurtenis) == gebeurtenissen.end() ||
                rij.gebeurtenisId != eigenaar || rij.soort != mediaAfbeelding)
                continue;
            const QString opgeslagen = db->materiaalteksten.geefTekst(rij.pad);
            const QString pad = nsMateriaalPad::opSchijf(opgeslagen);
            // These tests come before the decoding, so missing files and unsuitable types are
            // skipped without loading them.
            if (opgeslagen.isEmpty() || !nsMateriaalPad::isGewoonBestand(pad) || !nsBestand::isLaadbareAfbeelding(pad))
                continue;
            // Read bounded in memory; a picture Qt cannot decode (an .emf or .wmf) gets no place.
            const QImage plaatje = nsAfbeelding::laad(pad, QSize(1024, 1024));
            if (plaatje.isNull())
                continue;
            // The text key of the path goes along with the picture as its number, beside the
            // description.
            strip->voegToe(plaatje, db->materiaalteksten.geefTekst(rij.omschrijving), qint32(rij.pad));
            strip->show();
        }
    }
    // `isVisibleTo` tells whether the strip itself was shown, even while its page is hidden;
    // `isVisible` would then be false and the height would become 0.
    strip->setFixedHeight(strip->isVisibleTo(strip->parentWidget()) ? stripHoogte : 0);
    // Leaves 10 pixels of the height around the pictures, so they are at most 110.
    strip->zetMiniatuurgrootte(stripHoogte - 10);
}
