// Closing a tree: the header stamp, closed member files, emptied lists, the released lock and the
// removed working folder; and the two questions that tell whether anything is unsaved.
#include "database/ClsDatabase.h"
#include "database/nsWerkmap.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/ClsVoortgangsstappen.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "settings/nsEigenschappen.h"

namespace {
bool isDeelbestandsoort(const QString &naam) {
    static const QStringList extensies = {".kwl", ".vt", ".ft", ".id", ".it"};
    const qsizetype punt = naam.lastIndexOf(u'.');
    return punt >= 0 && extensies.contains(naam.mid(punt));
}

// A folder that is not our own temporary one may hold the user's files: only member-kind files go,
// and the folder only when nothing else was in it.
void ruimVreemdeMapOp(const QString &map, ClsVoortgangsstappen &voortgang) {
    qint32 overig = 0;
    for (const ClsMapItem &item : nsBestandssysteem::lijstMap(map)) {
        const QString pad = map + u'/' + item.naam;
        if (!item.info.isMap && isDeelbestandsoort(item.naam)) {
            if (!item.info.isLink)  // a link's target lies elsewhere: only the link goes
                nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
            nsBestand::verwijderBestand(pad);
        } else {
            ++overig;
        }
    }
    voortgang.stap();
    if (overig == 0)
        nsBestandssysteem::huidig().verwijderMap(map);
    voortgang.stap();
}
} // namespace

void ClsDatabase::sluit() {
    if (!isOpen)
        return;
    if (stamboombestandOntbreekt()) {
        // The container is gone: the working folder is the only copy of the tree and stays.
        slot.reset();
        return;
    }
    TFrmLog::Log(QStringLiteral("Sluit stamboom ") + stamboomnaam);
    std::exception_ptr kopregelfout;
    try {
        schrijfKopregel();
    } catch (...) {
        kopregelfout = std::current_exception();
    }
    {
        ClsVoortgangsstappen voortgang(QString(), ClsVertaaltabel::vertaal(QStringLiteral("Sluit"), true) + u' ' + stamboomnaam, 0);
        TFrmLog::Log(QStringLiteral("Sluit bestanden"));
        for (const auto &[sleutel, lid] : m_bestanden)
            lid->sluit();
        voortgang.stap();
        TFrmLog::Log(QStringLiteral("Verwijder indexen uit geheugen"));
        personenlijst.maakLeeg(true);
        materiaallijst.maakLeeg(true);
        feitenlijst.maakLeeg(true);
        koppelingRelatieIds.wis();
        m_verwezenIds.wis();
        m_verdwenenIngangen.wis();
        dataHistorie.reset();
        isOpen = false;
        voortgang.stap();
        // A failed header write may mean that the container is not as it should be: the working
        // folder stays, so that the next open decides about it. The lock is held until the folder's
        // files are gone, so that no other instance takes over a folder that is being emptied.
        if (!kopregelfout) {
            if (werkmap.contains(nsBestand::werkmapMerkteken)) {
                voortgang.stap();
                if (nsWerkmap::isInGebruikBehalveSlot(werkmap)) {
                    TFrmLog::Log(QStringLiteral(
                        "Kan tijdelijke map niet verwijderen: er zijn nog bestanden in gebruik"));
                } else {
                    TFrmLog::Log(QStringLiteral("Verwijder tijdelijke datamap"));
                    nsWerkmap::verwijder(*this);
                }
                voortgang.stap();
            } else {
                ruimVreemdeMapOp(werkmap, voortgang);
            }
        }
        slot.reset();
    }
    TFrmLog::Log(QStringLiteral("=== ClsDatabaseHeader ") + stamboomnaam +
                 QStringLiteral(" IS GESLOTEN ==="));
    TFrmLog::Log(QString());
    TFrmLog::SluitLog();
    if (kopregelfout)
        std::rethrow_exception(kopregelfout);
}
