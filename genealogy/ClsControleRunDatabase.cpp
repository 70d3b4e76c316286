// The database consistency passes of the check run: relation codes, internal numbers and the manual
// order of children.
#include "genealogy/ClsControleRun.h"
#include "genealogy/nsControleBronnen.h"
#include "genealogy/nsControleDraden.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {
// Persons weighed on one thread at a time.
constexpr std::size_t kPersonenPerBlok = 128;
// Role numbers of the link lists. Role 2, the parents, is not needed here because parents are read
// through geefBiologischeOuders.
constexpr qint32 rolPartner = 1;
constexpr qint32 rolKind = 3;

// Writes the id as a signed 32-bit number, so 4294967295 appears as -1.
QString id(quint32 waarde) { return QString::number(qint32(waarde)); }
} // namespace

// Narrows down step by step: number of parents, then the code on both parent links, then the link
// between the parents. The first test that fails decides the outcome, so a person gets at most one
// finding. With no or one biological parent there is nothing to compare and the result is Geen.
eRelatiecodeFout ClsControleRun::controleerRelatiecodesOuders(ClsDatabase &db, quint32 persoonId) {
    const ClsPersoonKoppelingen ouders = db.geefBiologischeOuders(persoonId);
    if (ouders.size() < 2)
        return eRelatiecodeFout::Geen;
    // Must precede the comparisons below: past this point there are exactly two parents, so
    // indexes 0 and 1 are valid and cover them all.
    if (ouders.size() > 2)
        return eRelatiecodeFout::TeVeelBiologischeOuders;
    const quint32 r = ouders[0].koppeling.relatieId;
    if (ouders[1].koppeling.relatieId != r)
        return eRelatiecodeFout::OudersInconsistent;
    // Looks in the first parent's partner list for a link that has both the child's code and the
    // other parent. If a child hangs under 10 and 11 with code 5, but 10 is linked to 11 with code
    // 7, no entry matches and the result is TussenOudersInconsistent.
    const quint32 b = ouders[1].koppeling.anderePersoon;
    ClsPersoonKoppelingen partners;
    db.leesGekoppeldePersonen(ouders[0].koppeling.anderePersoon, rolPartner, 0, partners);
    const bool gevonden = std::any_of(partners.begin(), partners.end(), [&](const ClsPersoonKoppeling &k) {
        return k.koppeling.relatieId == r && k.persoon.recordId() == b;
    });
    return gevonden ? eRelatiecodeFout::Geen : eRelatiecodeFout::TussenOudersInconsistent;
}

// Also serves nietBiologischeKinderenPass, the source of NietBiologischKind;
// controleerRelatiecodesOuders never returns that value.
QString ClsControleRun::relatiecodeMelding(eRelatiecodeFout fout) {
    switch (fout) {
    case eRelatiecodeFout::Geen:
        return {};
    case eRelatiecodeFout::OudersInconsistent:
        return vertaalAlsString("Relatiecodes met ouders inconsistent");
    case eRelatiecodeFout::TussenOudersInconsistent:
        return vertaalAlsString("Relatiecode tussen de ouders inconsistent");
    case eRelatiecodeFout::TeVeelBiologischeOuders:
        return vertaalAlsString("Te veel biologische ouders");
    case eRelatiecodeFout::NietBiologischKind:
        return vertaalAlsString("Relatiecode ouder met niet-biologisch kind onjuist");
    }
    return {};
}

// A copy with record id 0 counts as no person. The text then shows the id that was asked for,
// since the copy has none to offer.
QString ClsControleRun::regelVan(quint32 persoon) {
    const ClsPersoon kopie = nsControleBronnen::neemPersoon(m_db, persoon);
    if (kopie.recordId() == 0)
        return vertaalAlsString("Persoon onbekend") + " " + QString::number(persoon);
    return nsControleBronnen::omschrijving(m_db, kopie);
}

void ClsControleRun::relatiecodesOudersPass() {
    const std::vector<quint32> ids = lijstIds();
    // Weighed on a few threads, reported in the list's order.
    nsControleDraden::inVolgorde<QString>(
        ids.size(), kPersonenPerBlok,
        [&](std::size_t i) -> QString {
            const eRelatiecodeFout fout = controleerRelatiecodesOuders(m_db, ids[i]);
            // A withheld or missing person still gets a readable row under its own id.
            return fout == eRelatiecodeFout::Geen ? QString() : regelVan(ids[i]) + "\r\n" + relatiecodeMelding(fout);
        },
        [&](std::size_t i, QString &&tekst) {
            // The step comes before the test for text, so the bar also advances for persons
            // without a finding.
            if (!volgendeBerichtStap())
                return false;
            if (!tekst.isEmpty())
                voegToe("Controle persoon [" + id(ids[i]) + "] " + tekst, ids[i], 0, tekst);
            return true;
        },
        [this] { geefBeurt(); });
}

// A child link whose Koppelingsoort is not 0 may not carry the code of one of the parent's partner
// links. If the parent has a partner under code 5, such a child under code 5 is reported and one
// under code 8 is not.
void ClsControleRun::nietBiologischeKinderenPass() {
    const std::vector<quint32> ids = lijstIds();
    // Each child found and its text; weighed on a few threads, reported in the list's order.
    using Gevonden = std::vector<std::pair<quint32, QString>>;
    nsControleDraden::inVolgorde<Gevonden>(
        ids.size(), kPersonenPerBlok,
        [&](std::size_t i) {
            const quint32 p = ids[i];
            Gevonden uit;
            ClsPersoonKoppelingen kinderen;
            m_db.leesGekoppeldePersonen(p, rolKind, 0, kinderen);
            for (const ClsPersoonKoppeling &kind : kinderen) {
                if (kind.koppeling.Koppelingsoort == 0)
                    continue;
                // Read only once a child with a non-zero Koppelingsoort turns up, so parents
                // without one cost a single lookup.
                ClsPersoonKoppelingen partners;
                m_db.leesGekoppeldePersonen(p, rolPartner, 0, partners);
                if (std::none_of(partners.begin(), partners.end(), [&](const ClsPersoonKoppeling &k) {
                        return k.koppeling.relatieId == kind.koppeling.relatieId;
                    }))
                    continue;
                const ClsPersoon ouder = nsControleBronnen::neemPersoon(m_db, p);
                const ClsPersoon kopie = nsControleBronnen::neemPersoon(m_db, kind.koppeling.anderePersoon);
                // Both descriptions are needed for the text, so a pair with either copy empty
                // gives no finding.
                if (ouder.recordId() == 0 || kopie.recordId() == 0)
                    continue;
                uit.emplace_back(kopie.recordId(), nsControleBronnen::omschrijving(m_db, ouder) + "\r\n" +
                                                       nsControleBronnen::omschrijving(m_db, kopie) + "\r\n" +
                                                       relatiecodeMelding(eRelatiecodeFout::NietBiologischKind));
            }
            return uit;
        },
        [&](std::size_t i, Gevonden &&gevonden) {
            if (!volgendeBerichtStap())
                return false;
            // One person can yield several findings but takes one step. The finding carries only
            // the parent's id; the child is named in the text and the log line.
            for (const auto &[kind, tekst] : gevonden)
                voegToe("Controle persoon [" + id(ids[i]) + "] en [" + id(kind) + "]: " + tekst, ids[i], 0, tekst);
            return true;
        },
        [this] { geefBeurt(); });
}

void ClsControleRun::uniekeRelatiecodesPass() {
    // Copies the records out, so the loop below, which lets window messages through and reads
    // persons, runs over its own vector and not over the span.
    const std::vector<ClsKoppelingRecord> index =
        m_db.koppelingen.leesRecords([](std::span<const ClsKoppelingRecord> r) {
            return std::vector<ClsKoppelingRecord>(r.begin(), r.end());
        });
    // Per relation code, the first pair of partners seen with it.
    std::map<quint32, std::pair<quint32, quint32>> paren;
    const auto meld = [&](quint32 a, quint32 b, quint32 r) {
        QString tekst = regelVan(a) + "\r\n" + regelVan(b) + "\r\n" + vertaalAlsString("Relatiecode niet uniek");
        if (uitgebreidLoggen)
            tekst += " (" + QString::number(r) + ")";
        voegToe("Controle persoon [" + id(a) + "] en [" + id(b) + "]: relatiecode niet uniek", a, b, tekst);
    };
    for (const ClsKoppelingRecord &k : index) {
        if (!volgendeBerichtStap())
            break;
        if (k.KoppelingRol != rolPartner)
            continue;
        // try_emplace leaves an existing entry alone, so later records are compared with the first
        // pair, in either direction. With code 5 on 10-11, the mirrored 11-10 passes, while 10-12
        // reports both 10-11 and 10-12.
        const auto [plek, nieuw] = paren.try_emplace(k.relatieId, k.persoon, k.anderePersoon);
        const auto [a, b] = plek->second;
        if (nieuw || (a == k.persoon && b == k.anderePersoon) || (a == k.anderePersoon && b == k.persoon))
            continue;
        meld(a, b, k.relatieId);
        meld(k.persoon, k.anderePersoon, k.relatieId);
    }
}

void ClsControleRun::uniekeNummersPass() {
    // The list's positions in the order of their ids, worked out on the side: the person list keeps
    // its order, and equal ids stand next to each other.
    std::vector<std::pair<quint32, quint32>> opId; // id, position in the list
    {
        std::lock_guard slot(m_db.personenlijst.vergrendeling());
        const quint32 n = m_db.personenlijst.aantal();
        opId.reserve(n);
        for (quint32 i = 0; i < n; ++i)
            opId.emplace_back(m_db.personenlijst[i]->recordId(), i);
    }
    // Being stable, the sort keeps equal ids in list order. Ids 7, 3, 7 become (3,1), (7,0),
    // (7,2), and only the last two match as neighbours.
    std::stable_sort(opId.begin(), opId.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
    // Starting at 1 gives each entry a predecessor and skips lists of zero or one person. Three
    // persons sharing an id give two findings.
    for (std::size_t v = 1; v < opId.size() && m_doorgaan; ++v) {
        stap();
        if (m_venster)
            m_venster->verwerkBerichten();
        // The positions were taken before window messages ran, so they are tested against the
        // current count, and the ids are compared again on the fresh copies below.
        if (opId[v].first != opId[v - 1].first || opId[v].second >= m_db.personenlijst.aantal() ||
            opId[v - 1].second >= m_db.personenlijst.aantal())
            continue;
        const ClsPersoon a = *m_db.personenlijst[opId[v].second];
        const ClsPersoon b = *m_db.personenlijst[opId[v - 1].second];
        if (a.recordId() != b.recordId())
            continue;
        QString tekst = nsControleBronnen::omschrijving(m_db, a) + "\r\n" + nsControleBronnen::omschrijving(m_db, b) +
                        "\r\n" + vertaalAlsString("Intern nummer niet uniek") + ": " +
                        QString::number(a.recordId());
        // The two persons share their id, so the record numbers tell them apart.
        if (uitgebreidLoggen)
            tekst += ". Records# " + QString::number(a.record.recordnummer) + " en " + QString::number(b.record.recordnummer);
        voegToe("Controle persoon [" + id(a.recordId()) + "] en [" + id(b.recordId()) +
                    "]: intern nummer niet uniek",
                a.recordId(), b.recordId(), tekst);
    }
}

// Concerns only persons flagged KinderenHandmatig. Positions 1, 2, 2 among the children give one
// finding, and so would 1, 1, 2, 2, because the flag is reported once after the loop.
void ClsControleRun::volgnummersKinderenPass() {
    for (quint32 p : lijstIds()) {
        if (!m_doorgaan)
            break;
        stap();
        if (m_venster)
            m_venster->verwerkBerichten();
        const ClsPersoon persoon = m_db.geefPersoon(p);
        if (!persoon.record.heeftVlag(ePersoonVlag::KinderenHandmatig))
            continue;
        std::vector<qint32> gezien;
        bool dubbel = false;
        for (const ClsPersoonKoppeling &kind : m_db.geefGekoppeldePersonen(p, rolKind, 1)) {
            // The position comes from the link between this parent and this child, looked up
            // separately for each child.
            const qint32 positie = m_db.geefKoppeling(p, kind.koppeling.anderePersoon, rolKind).sorteerpositie;
            if (std::find(gezien.begin(), gezien.end(), positie) != gezien.end())
                dubbel = true;
            else
                gezien.push_back(positie);
        }
        if (dubbel)
            voegToe("Controle persoon [" + id(p) + "]: Volgnummers kinderen gelijk", p, 0,
                    nsControleBronnen::omschrijving(m_db, persoon) + "\r\n" +
                        vertaalAlsString("Volgnummers kinderen gelijk"));
    }
}
