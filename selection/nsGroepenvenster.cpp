// The groups window's lists, set operations and command states.
#include "selection/nsGroepenvenster.h"

#include "database/ClsDatabase.h"
#include "database/ClsGroepVergelijkRecord.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsStringTool.h"

#include <algorithm>
#include <iterator>

namespace nsGroepenvenster {

// Supplies the groups window with its data and decides which commands are available, without
// touching a widget. Groups are read and sorted, each group's links become an ascending list of
// unique person ids, and bepaal combines those lists by the chosen set operation. The operations
// rely on that order and uniqueness, so lists should come from leden or be prepared the same way.
// The button states are derived separately, from counts and flags alone.
std::vector<ClsGroepRecord> leesGroepen(ClsDatabase &db) {
    std::vector<ClsGroepRecord> uit;
    const quint32 aantal = db.groepen.aantalRecords();
    uit.reserve(aantal);
    for (quint32 nr = 0; nr < aantal; ++nr) {
        ClsGroepRecord g;
        if (db.groepen.leesRecord(g, nr) == eLeesresultaat::Gelezen && g.id != 0)
            uit.push_back(g);
    }
    // Ties (same name and size) by id, so that the order does not depend on the file.
    const ClsGroepVergelijkRecord volgorde{db};
    std::stable_sort(uit.begin(), uit.end(),
                     [&](const ClsGroepRecord &a, const ClsGroepRecord &b) { return volgorde(a, b) < 0; });
    return uit;
}

QString naam(ClsDatabase &db, const ClsGroepRecord &groep) {
    return groep.naam == 0 ? QString() : db.groepnamen.geefTekst(groep.naam);
}

quint32 aantalLeden(ClsDatabase &db, const ClsGroepRecord &groep) {
    return db.groepkoppelingen.aantalJoinrecords(groep.id, 6);
}

QString groepCel(ClsDatabase &db, const ClsGroepRecord &groep) {
    // Image 0 marks an outdated group and image 1 a current one. Only the name is encoded; the
    // rest is markup made here or a number.
    return QStringLiteral("<FONT><IMG src=\"idx:%1\">").arg(groep.isVerouderd() ? 0 : 1) +
           nsStringTool::alsHtml(naam(db, groep), 0, false, false) + QStringLiteral(" (") +
           QString::number(aantalLeden(db, groep)) + QStringLiteral(")</FONT>");
}

std::vector<quint32> leden(ClsDatabase &db, quint32 groepId) {
    std::vector<quint32> uit;
    for (const ClsGroepJoinRecord &j : db.groepkoppelingen.geefJoinsVan(groepId, 6))
        uit.push_back(j.id2);
    std::sort(uit.begin(), uit.end());
    // unique removes only neighbours, so the sort must come first. A person linked twice would
    // otherwise count as being in two groups in preciesEen.
    uit.erase(std::unique(uit.begin(), uit.end()), uit.end());
    return uit;
}

namespace {
using Ids = std::vector<quint32>;

// Merges one list at a time: {1, 3} and {2, 3} give {1, 2, 3}. No lists give an empty result.
Ids vereniging(const std::vector<Ids> &groepen) {
    Ids uit;
    for (const Ids &g : groepen) {
        Ids samen;
        std::set_union(uit.begin(), uit.end(), g.begin(), g.end(), std::back_inserter(samen));
        uit.swap(samen);
    }
    return uit;
}

Ids doorsnede(const std::vector<Ids> &groepen) {
    Ids uit;
    // Tells "no list taken yet" from "nothing left in common", as uit is empty in both cases.
    bool gebruikt = false;
    for (const Ids &g : groepen) {
        if (g.empty())
            return {};
        if (uit.empty() && gebruikt)
            return {};
        if (!gebruikt) {
            uit = g;
            gebruikt = true;
            continue;
        }
        Ids beide;
        std::set_intersection(uit.begin(), uit.end(), g.begin(), g.end(), std::back_inserter(beide));
        uit.swap(beide);
    }
    return uit;
}

// Persons in exactly one group: count how often each id occurs over the merged lists.
Ids preciesEen(const std::vector<Ids> &groepen) {
    Ids alle;
    for (const Ids &g : groepen)
        alle.insert(alle.end(), g.begin(), g.end());
    std::sort(alle.begin(), alle.end());
    Ids uit;
    // Equal ids are neighbours after the sort, so each run from i to j is one person. {1, 2} and
    // {2, 3} merge to 1, 2, 2, 3 with runs of 1, 2 and 1, giving {1, 3}. Repeated symmetric
    // differences would differ: they keep a person who is in three groups.
    for (size_t i = 0; i < alle.size();) {
        size_t j = i;
        while (j < alle.size() && alle[j] == alle[i])
            ++j;
        if (j - i == 1)
            uit.push_back(alle[i]);
        i = j;
    }
    return uit;
}

// Starts from alle, so an id that occurs only in a group cannot appear. Without groups the result
// is everyone.
Ids complement(const std::vector<Ids> &groepen, const Ids &alle) {
    const Ids in = vereniging(groepen);
    Ids uit;
    std::set_difference(alle.begin(), alle.end(), in.begin(), in.end(), std::back_inserter(uit));
    return uit;
}
} // namespace

std::vector<quint32> bepaal(eBewerking bewerking, const std::vector<std::vector<quint32>> &groepen,
                            const std::vector<quint32> &alle) {
    switch (bewerking) {
    case eBewerking::Doorsnede:
        return doorsnede(groepen);
    case eBewerking::SymmetrischVerschil:
        return preciesEen(groepen);
    case eBewerking::Complement:
        return complement(groepen, alle);
    case eBewerking::Vereniging:
        break;
    }
    return vereniging(groepen);
}

QString koptekst(std::optional<eBewerking> neer) {
    if (!neer)
        return {};
    switch (*neer) {
    case eBewerking::Vereniging:
        return vertaalAlsString(QStringLiteral("Personen in minstens ÉÉN van de geselecteerde groepen"));
    case eBewerking::Doorsnede:
        return vertaalAlsString(QStringLiteral("Personen in ELK van de geselecteerde groepen"));
    case eBewerking::SymmetrischVerschil:
        return vertaalAlsString(QStringLiteral("Personen in precies ÉÉN van de geselecteerde groepen"));
    case eBewerking::Complement:
        return vertaalAlsString(QStringLiteral("Personen in GEEN van de geselecteerde groepen"));
    }
    return {};
}

// Works only on its input and returns a fresh state, in which everything not set below stays off.
KnopStaat werkKnoppenBij(const KnopInvoer &in) {
    KnopStaat s;
    const bool g = in.groepen > 0, r = in.alleenLezen;
    s.nieuw = !r;
    s.lijstGroep = g;
    s.mitEigenschappen = g && in.geselecteerd == 1 && in.aangevinkt <= 1;
    s.wijzig = s.mitEigenschappen && !r;
    s.verwijder = g && !r;
    s.kopieer = g && in.geselecteerd > 0 && !r;
    // One group is enough for a union or complement; the other two operations need something to
    // compare with.
    s.vereniging = s.complement = g && in.aangevinkt >= 1;
    s.symmetrischVerschil = s.doorsnede = g && in.aangevinkt >= 2;
    s.refresh = in.verouderdDoetMee;
    s.mitRefresh = !r && s.refresh;
    s.ledenlijst = in.personen;
    s.neer = in.neer;
    // With one box checked, intersection and "exactly one" yield the same persons as the union, so
    // the button moves to union and only the header changes. Unchecking one of two groups under
    // Doorsnede does this; Complement stays down, because its result does differ.
    if (!g || in.aangevinkt == 0) {
        s.neer.reset();
    } else if (in.aangevinkt == 1 && (!in.neer || *in.neer == eBewerking::SymmetrischVerschil ||
                                      *in.neer == eBewerking::Doorsnede)) {
        s.neer = eBewerking::Vereniging;
        s.kopVeranderd = true;
    }
    return s;
}
} // namespace nsGroepenvenster
