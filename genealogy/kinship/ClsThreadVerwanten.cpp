// The steps of the relatives thread.
#include "genealogy/kinship/ClsThreadVerwanten.h"

#include "genealogy/kinship/GetoetstePersoon.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"

#include <QThread>

#include <bit>

// Collects relatives by climbing to each ancestor of the proband and descending from there, with a
// worker thread that hands every step to the main thread through Synchronize. Execute has the
// ancestor list built first, then runs verwerkVoorouder per ancestor, which records the ancestor
// and lets voegNakomelingenToe recurse through the children. The map yields ancestor numbers in
// ascending order, so a relative keeps the code of the lowest-numbered ancestor that reached it,
// and a later one can add the second code.
ClsThreadVerwanten::ClsThreadVerwanten(const ClsPersoon &p, qint32 max, VerwantenVoortgang v,
                                       ClsVerwantenverzameling &collectie)
    : maxGeneraties(max), proband(p), voortgang(std::move(v)), verwanten(collectie) {
    huidigeVoorouder = voorouders.persoonPerNummer.end();
    setNaam(QStringLiteral("Verwantschap"));
}

ClsThreadVerwanten::~ClsThreadVerwanten() {
    // Execute uses this object's fields: it must have returned before they go.
    if (!Suspended() && !Finished()) {
        Terminate();
        WaitFor();
    }
}

void ClsThreadVerwanten::Execute() {
    Synchronize([this] { bouwVoorouderslijst(); });
    Synchronize([this] { meldStart(); });
    // The iterator is taken here and not earlier because bouwVoorouderslijst replaces the whole
    // list; the one set in the constructor belongs to the list before that.
    for (huidigeVoorouder = voorouders.persoonPerNummer.begin();
         huidigeVoorouder != voorouders.persoonPerNummer.end() && !Terminated(); ++huidigeVoorouder) {
        ++teller;
        Synchronize([this] { verwerkVoorouder(); });
        Synchronize([this] { meldVoortgang(); });
    }
    Synchronize([this] { meldEinde(); });
    // The end event once, on the main thread, read there so that a stop clearing it meanwhile holds.
    Synchronize([this] {
        const std::function<void()> eind = OnTerminate();
        setOnTerminate(nullptr);
        if (eind)
            eind();
    });
    if (!Terminated())
        QThread::msleep(100);
}

// A thread let go by a stop has a successor on the same collection: its steps leave it alone.
void ClsThreadVerwanten::bouwVoorouderslijst() {
    if (Terminated())
        return;
    voorouders = ClsVoorouderslijst(proband.recordId(), quint32(maxGeneraties + 1), false);
    verwanten.ids.clear();
    verwanten.personen.clear();
}

void ClsThreadVerwanten::meldStart() {
    if (!Terminated() && voortgang)
        voortgang(qint32(voorouders.persoonPerNummer.size()), 0);
}

void ClsThreadVerwanten::meldVoortgang() {
    if (!Terminated() && voortgang)
        voortgang(qint32(voorouders.persoonPerNummer.size()), teller);
}

void ClsThreadVerwanten::meldEinde() {
    if (!Terminated() && voortgang) {
        const qint32 maximum = qint32(voorouders.persoonPerNummer.size());
        voortgang(maximum, maximum);
    }
}

void ClsThreadVerwanten::verwerkVoorouder() {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || Terminated())
        return;
    const quint64 a = huidigeVoorouder->first;
    const ClsPersoon x = getoetstePersoon(*db, huidigeVoorouder->second);
    const bool vrouw = x.record.geslacht == 0;
    // The ancestor's number as its own children see it: 2 for a father, 3 for a mother.
    const quint64 c = vrouw ? 3 : 2;
    const quint32 zekerheid = voorouders.zekerheidPerNummer[a];
    quint32 k = 0;
    if (const auto it = verwanten.personen.find(x.recordId()); it == verwanten.personen.end()) {
        ClsPersoon &nieuw = voegVerwantToe(verwanten, x);
        // B is 1 because the ancestor is itself the common ancestor, with no generation below it
        // on that side.
        nieuw.kincode = {a, 1, zekerheid, 0, 0};
        k = zekerheid;
    } else if (a % 2 == 1 && vrouw && it->second.kincode.A == a - 1 && it->second.kincode.B == 2) {
        it->second.kincode2 = {a, 3, zekerheid, 0, 0};
        k = zekerheid;
    }
    // The generations climbed to reach a come off the depth left for going down.
    voegNakomelingenToe(x, maxGeneraties - qint32(ClsKincodeVerwantschap::generatie(a)), a, c, k);
}

void ClsThreadVerwanten::voegNakomelingenToe(const ClsPersoon &p, qint32 d, quint64 A, quint64 c, quint32 k) {
    if (d <= 0)
        return;
    ClsDatabase *db = actieveDatabase.load();
    const quint64 hoogste = std::bit_floor(c);
    for (const ClsPersoonKoppeling &kind : db->geefGekoppeldePersonen(p.recordId(), 3, 0)) {
        if (Terminated())
            return;
        if (kind.koppeling.Koppelingsoort != 0)
            continue;
        const quint32 y = kind.persoon.recordId();
        const quint32 k2 = std::max(k, quint32(kind.koppeling.zekerheid));
        const quint64 cijfer = kind.persoon.record.geslacht == 0 ? 1 : 0;
        // Renumbers the common ancestor as seen from this child's children, by putting the child's
        // own sex in as the first step up. A father's father is 4 and a mother's father 6: from c
        // = 2 a son gives 2 + 1 * 2 = 4 and a daughter 2 + 2 * 2 = 6.
        const quint64 c2 = c + (1 + cijfer) * hoogste;
        if (const auto it = verwanten.personen.find(y); it != verwanten.personen.end()) {
            ClsPersoon &bekend = it->second;
            // The mother has the odd number right after the father's, on both sides. A full
            // sibling first gets (2, 2) through the father, and here (3, 3) as second code through
            // the mother; the recursion then gives the sibling's descendants their second code
            // too.
            if (A % 2 == 1 && c % 2 == 1 && bekend.kincode.A == A - 1 && bekend.kincode.B == c - 1) {
                bekend.kincode2 = {A, c, k2, 0, 0}; // through both members of the couple
                voegNakomelingenToe(bekend, d - 1, A, c2, k2);
            } else if (A == 1 && c < bekend.kincode.B) {
                bekend.kincode.B = c; // reached along two lines: the nearer one
            }
            // Any other person already collected ends the branch, so the proband's own line is not
            // walked again from every ancestor.
            continue;
        }
        ClsPersoon &nieuw = voegVerwantToe(verwanten, getoetstePersoon(*db, y));
        nieuw.kincode = {A, c, k2, 0, 0};
        voegNakomelingenToe(nieuw, d - 1, A, c2, k2); // map entries stay where they are
    }
}
