// The three overviews of the maintenance window: the texts with their sort-as texts, every text
// with the persons that use it, and the persons of the last person search.
#pragma once

#include "windows/ClsPersoonRegel.h"

#include <QString>
#include <vector>

class ClsBestandMetTekstrecords;
class ClsDatabase;
class ClsRapportIntern;
class IVoortgang;

namespace nsTekstOverzichten {
// The entries a selection from row `boven` to row `onder` stands for (row − vasteRijen): every one
// of `aantal` when a single row is selected, else those rows in order.
std::vector<quint32> bereik(qint32 boven, qint32 onder, qint32 vasteRijen, quint32 aantal);

// The heading: the window caption, the tree's name and, when not null, a second line (a text).
QString kop(const QString &titel, const QString &boomnaam, const QString &tweedeRegel = {});

// Each writes its table into the report's text after the heading; the bar (when given) moves per
// entry. The two that list persons leave out those the privacy filter empties.
void schrijfOverzicht(ClsRapportIntern &rapport, const ClsBestandMetTekstrecords &tabel,
                      const std::vector<quint32> &posities, bool sorteerkolom, IVoortgang *balk);
// Sets `laatsteId` to each reported text's id.
void schrijfTotaaloverzicht(ClsRapportIntern &rapport, ClsDatabase &db, const ClsBestandMetTekstrecords &tabel,
                            const std::vector<quint32> &posities, quint32 &laatsteId, IVoortgang *balk);
void schrijfGevonden(ClsRapportIntern &rapport, ClsDatabase &db, const ClsPersoonRegels &resultaten,
                     const std::vector<quint32> &rijen, IVoortgang *balk);

// Asks the privacy question (false on Annuleer: nothing written or shown), writes the report and
// shows it; the thread's privacy mode is 2 again afterwards, and on an error the page is shown
// with what was written before the error goes on.
bool metPrivacy(ClsRapportIntern &rapport, const std::function<void()> &schrijf);
// Shows the report; on an error the page is shown with what was written before it goes on.
void toon(ClsRapportIntern &rapport, const std::function<void()> &schrijf);
} // namespace nsTekstOverzichten
