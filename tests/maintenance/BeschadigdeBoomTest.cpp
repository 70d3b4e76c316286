// The check and repair, then the clean-up, on a small tree with one kind of damage each: what was
// intact stays with its data, what the damage left is mended, and a person added afterwards is
// stored whole. And a tree that lacks a member is refused by all three runs.
#include "maintenance/ClsThreadBestandherstel.h"
#include "maintenance/ClsThreadBestandreparatie.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/TFrmLog.h"
#include "settings/nsProgrammastatus.h"
#include "storage/AlleenLezenModus.h"
#include "support/Bestandsinhoud.h"
#include "support/ClsTestStamboom.h"
#include "support/Logbestand.h"
#include "support/QStringAfdruk.h"
#include "support/Samenhang.h"

#include "database/ClsDatabaseHeader.h"
#include "database/nsJoinleden.h"
#include "storage/ClsBestandMetAantekeningNoderecords.h"
#include "storage/ClsTekstrecord.h"
#include "storage/nsIdBereik.h"

#include "settings/nsEigenschappen.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include <gtest/gtest.h>

namespace {

template <typename Thread> void draai(Thread &thread) {
    alleenLezenModus = true;
    thread.Start();
    thread.WaitFor();
    alleenLezenModus = false;
    toegestaneThreadId = 0;
}

QString tekstVan(ClsBestandMetTekstrecords &tabel, quint32 id) { return id == 0 ? QString() : tabel.geefTekst(id); }

// The notes window's tree, as far as the file needs it.
class Notitieboom final : public IAantekeningenboom {
public:
    QList<ClsAantekeningKnoop> lijst;
    QList<ClsAantekeningKnoop> knopen() const override { return lijst; }
    void vul(const QList<ClsAantekeningKnoop> &k) override { lijst = k; }
};

void schrijfNotities(ClsDatabase &db, const QList<quint32> &tekstIds) {
    Notitieboom boom;
    for (quint32 id : tekstIds)
        boom.lijst.append({QStringLiteral("Notitie"), id, 0, false});
    db.aantekeningNodes.boomweergave = &boom;
    db.aantekeningNodes.bewaarBoom();
    db.aantekeningNodes.boomweergave = nullptr;
}

// The birth and death entries of the person name live records of that person; the birth's weight.
std::optional<qint32> eigenGeboorteEnOverlijden(ClsDatabase &db, quint32 id) {
    const qint32 g = db.geboorteIndex.zoekPositie(ClsIndexRecord(id, 0));
    const qint32 o = db.overlijdenIndex.zoekPositie(ClsIndexRecord(id, 0));
    if (g < 0 || o < 0)
        return std::nullopt;
    ClsGeboorteRecord geboorte;
    ClsOverlijdenRecord overlijden;
    if (db.geboortes.leesRecord(geboorte, db.geboorteIndex.geefRecord(quint32(g))->recordnummer) !=
            eLeesresultaat::Gelezen ||
        geboorte.persoonId != id ||
        db.overlijdens.leesRecord(overlijden, db.overlijdenIndex.geefRecord(quint32(o))->recordnummer) !=
            eLeesresultaat::Gelezen ||
        overlijden.persoonId != id)
        return std::nullopt;
    return geboorte.gewicht;
}

// Everything the tree holds, one line per person, birth, relation, link, fact, group, medium and note,
// each with its data and texts.
std::set<QString> inhoud(ClsDatabase &db) {
    std::set<QString> regels;
    const auto n = [](quint64 x) { return QString::number(x); };
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i) {
        const ClsPersoonRecord &p = db.personenlijst[i]->record;
        regels.insert(QStringLiteral("persoon %1 %2 %3 %4")
                          .arg(n(p.id), tekstVan(db.voornamen, p.voornamen), tekstVan(db.achternamen, p.achternaam),
                               n(p.geslacht)));
        const auto gewicht = eigenGeboorteEnOverlijden(db, p.id);
        ClsOverlijdenRecord overlijden;
        db.leesOverlijden(db.geefPersoon(p.id), overlijden);
        regels.insert(QStringLiteral("geboorte en overlijden %1 %2 %3")
                          .arg(n(p.id), gewicht ? n(*gewicht) : "geen", n(overlijden.aangifteDatum)));
        const ClsMyHeritageMatchRecord match = db.geefMyHeritageMatch(p.id, 1);
        if (match.persoonId == p.id)
            regels.insert(QStringLiteral("match %1 %2").arg(n(p.id), n(quint64(match.aantal))));
        for (const ClsMyHeritageValueAddRecord &v : db.geefMyHeritageValueAdds(match, 0))
            regels.insert(QStringLiteral("value-add %1 van %2 veld %3").arg(n(p.id), n(v.persoonId), n(quint64(v.veldsoort))));
    }
    for (quint32 i = 0; i < db.relatieIndex.aantal(); ++i) {
        ClsRelatieRecord r;
        if (db.relaties.leesRecord(r, db.relatieIndex.geefRecord(i)->recordnummer) == eLeesresultaat::Gelezen)
            regels.insert(QStringLiteral("relatie %1 %2+%3 %4 %5")
                              .arg(n(r.relatieId), n(r.persoon1), n(r.persoon2), n(r.relatieDatum.waarde()),
                                   tekstVan(db.plaatsen, r.relatiePlaats)));
    }
    // A partner link names its relation; a child link may be given a family id of its own.
    db.koppelingen.leesRecords([&](std::span<const ClsKoppelingRecord> alle) {
        for (const ClsKoppelingRecord &k : alle)
            regels.insert(QStringLiteral("koppeling %1 -> %2 rol %3 relatie %4")
                              .arg(n(k.persoon), n(k.anderePersoon), n(k.KoppelingRol),
                                   n(k.KoppelingRol == 1 ? k.relatieId : 0)));
    });
    for (quint32 i = 0; i < db.feitenlijst.aantal(); ++i) {
        const ClsFeitRecord &f = *db.feitenlijst[i];
        std::vector<ClsFeitJoinRecord> bij;
        db.feitenkoppelingen.zoekJoinrecords(f.id, 4, bij);
        for (const ClsFeitJoinRecord &j : bij)
            regels.insert(QStringLiteral("feit %1 soort %2 %3 bij %4")
                              .arg(n(f.id), n(f.soort), tekstVan(db.plaatsen, f.plaats), n(j.id2)));
    }
    for (quint32 i = 0; i < db.groepIndex.aantal(); ++i) {
        ClsGroepRecord g;
        if (db.groepen.leesRecord(g, db.groepIndex.geefRecord(i)->recordnummer) != eLeesresultaat::Gelezen)
            continue;
        std::vector<ClsGroepJoinRecord> leden;
        db.groepkoppelingen.zoekJoinrecords(g.id, 6, leden);
        for (const ClsGroepJoinRecord &j : leden)
            regels.insert(QStringLiteral("groep %1 %2 lid %3").arg(n(g.id), tekstVan(db.groepnamen, g.naam), n(j.id2)));
    }
    for (quint32 i = 0; i < db.materiaallijst.aantal(); ++i) {
        const ClsMateriaalRecord &m = *db.materiaallijst[i];
        std::vector<ClsMateriaalJoinRecord> bij;
        db.materiaalkoppelingen.zoekJoinrecords(m.id, 5, bij);
        for (const ClsMateriaalJoinRecord &j : bij)
            regels.insert(QStringLiteral("materiaal %1 %2 %3 bij %4: %5")
                              .arg(n(m.id), tekstVan(db.materiaalteksten, m.pad),
                                   tekstVan(db.materiaalteksten, m.omschrijving), n(j.id2),
                                   tekstVan(db.materiaalteksten, quint32(j.beschrijvingTekstId))));
    }
    std::set<quint32> notities;
    db.aantekeningNodes.verzamelTekstIds(notities);
    for (quint32 id : notities)
        regels.insert(QStringLiteral("notitie ") + tekstVan(db.aantekeningen, id));
    return regels;
}

// Five persons with births and deaths: a couple with a marriage and their child, a man whose
// relation names only him and who lives with the child, and Eva, last in every file, with a fact, a
// group and a medium of her own; a fact, groups of the couple and of the man, a medium of Anna and
// a note.
struct Boom {
    ClsTestStamboom t;
    quint32 a = 0, b = 0, c = 0, d = 0, e = 0, paar = 0, eenzijdig = 0, groep = 0;
    quint32 feitVanAnna = 0, feitVanEva = 0, groepVanDirk = 0, materiaalVanEva = 0;
    qsizetype koppelingen = 0;

    static qint32 gewicht(quint32 persoon) { return qint32(3200 + persoon); }
    static quint32 aangifte(quint32 persoon) { return ClsDatum::vanDagMaandJaar(1 + persoon, 4, 1990).waarde(); }

    Boom() {
        a = t.persoon(QStringLiteral("Anna"), QStringLiteral("Smit"));
        b = t.persoon(QStringLiteral("Bert"), QStringLiteral("Bos"));
        c = t.persoon(QStringLiteral("Cor"), QStringLiteral("Bos"));
        d = t.persoon(QStringLiteral("Dirk"), QStringLiteral("Maas"));
        e = t.persoon(QStringLiteral("Eva"), QStringLiteral("Vos"));
        const quint32 delft = ClsTestStamboom::tekst(t.db.plaatsen, QStringLiteral("Delft"));
        // Each birth and death with data of its own, so that one shown on another person shows.
        for (quint32 id : {a, b, c, d, e}) {
            t.geboorte(id, [&](ClsGeboorteRecord &r) { r.gewicht = gewicht(id); });
            t.overlijden(id, [&](ClsOverlijdenRecord &r) { r.aangifteDatum = aangifte(id); });
        }
        paar = t.relatie(a, b, [&](ClsRelatieRecord &r) {
            r.relatieDatum = ClsDatum::vanDagMaandJaar(1, 5, 1900);
            r.relatiePlaats = delft;
        });
        t.ouderEnKind(a, c);
        t.ouderEnKind(b, c);
        // One partner, the other 0, as the import keeps a family with one parent: no partner link.
        ClsRelatieRecord r(t.db.nieuwRelatieId());
        r.persoon1 = d;
        r.relatieDatum = ClsDatum::vanDagMaandJaar(12, 1, 1497);
        r.relatiePlaats = ClsTestStamboom::tekst(t.db.plaatsen, QStringLiteral("Ferrara"));
        ClsRelatieIndexRecord ingang(r.relatieId);
        ingang.persoon1 = d;
        ingang.recordnummer = t.db.relaties.aantalRecords();
        EXPECT_TRUE(t.db.relaties.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true));
        EXPECT_GE(t.db.relatieIndex.voegToe(ingang), 0);
        eenzijdig = r.relatieId;
        t.relatie(c, d, [](ClsRelatieRecord &r) { r.relatieDatum = ClsDatum::vanDagMaandJaar(3, 3, 1930); });
        feitVanAnna = t.feit(a, 1, [&](ClsFeitRecord &f) {
            f.plaats = ClsTestStamboom::tekst(t.db.plaatsen, QStringLiteral("Leiden"));
        });
        feitVanEva = t.feit(e, 1, [&](ClsFeitRecord &f) {
            f.plaats = ClsTestStamboom::tekst(t.db.plaatsen, QStringLiteral("Gouda"));
        });
        groep = voegGroepToe(QStringLiteral("Familie Bos"), {a, b});
        voegGroepToe(QStringLiteral("Vos"), {e});
        groepVanDirk = voegGroepToe(QStringLiteral("Maas"), {d, c});
        voegMateriaalToe(a, QStringLiteral("\\foto.jpg"));
        materiaalVanEva = voegMateriaalToe(e, QStringLiteral("\\eva.jpg"));
        schrijfNotities(t.db, {ClsTestStamboom::tekst(t.db.aantekeningen, QStringLiteral("Over Anna"))});
        koppelingen = t.db.koppelingen.aantal();
    }

    // A group with the persons as members, joined both ways (in join order); its id.
    quint32 voegGroepToe(const QString &naam, std::initializer_list<quint32> leden) {
        ClsGroepRecord g;
        g.naam = ClsTestStamboom::tekst(t.db.groepnamen, naam);
        EXPECT_TRUE(t.db.voegGroepToe(g));
        for (quint32 p : leden) {
            ClsGroepJoinRecord j(p, 1, g.id, 6);
            ClsGroepJoinRecord terug = j;
            terug.draaiOm();
            EXPECT_GE(t.db.groepkoppelingen.voegToe(j), 0);
            EXPECT_GE(t.db.groepkoppelingen.voegToe(terug), 0);
        }
        return g.id;
    }

    // A medium of the person with the path, a description and a link text; its id, which is the id of
    // its path text, as when the program links a file.
    quint32 voegMateriaalToe(quint32 eigenaar, const QString &pad) {
        const quint32 padId = ClsTestStamboom::tekst(t.db.materiaalteksten, pad);
        ClsMateriaalRecord m(padId);
        m.pad = padId;
        m.omschrijving = ClsTestStamboom::tekst(t.db.materiaalteksten, QStringLiteral("Trouwfoto"));
        ClsMateriaalJoinRecord j;
        j.beschrijvingTekstId = qint32(ClsTestStamboom::tekst(t.db.materiaalteksten, QStringLiteral("Bij de kerk")));
        EXPECT_TRUE(t.db.voegMateriaalToe(eigenaar, 1, m, j, false));
        return m.id;
    }
};

QString huwelijk(ClsDatabase &db, quint32 relatieId) {
    ClsRelatieRecord r;
    if (db.zoekRelatiePositie(relatieId) < 0)
        return QStringLiteral("weg");
    db.leesRelatie(relatieId, r, false);
    return QString::number(r.persoon1) + u'+' + QString::number(r.persoon2) + u' ' +
           QString::number(r.relatieDatum.waarde()) + u' ' + db.plaatsen.geefTekst(r.relatiePlaats);
}

// The container's header and its members by stored name, in their order.
struct Container {
    QByteArray kop;
    std::vector<std::pair<QString, QByteArray>> leden;
    QByteArray staart; // bytes after the last member

    static Container lees(const QByteArray &b) {
        Container c;
        c.kop = b.left(ClsDatabaseHeader::grootte);
        qsizetype pos = ClsDatabaseHeader::grootte;
        while (pos + 4 <= b.size()) {
            const quint32 lengte = qFromLittleEndian<quint32>(b.constData() + pos);
            const QString naam = QString::fromUtf16(reinterpret_cast<const char16_t *>(b.constData() + pos + 4), lengte);
            pos += 4 + 2 * qsizetype(lengte);
            const quint32 grootte = qFromLittleEndian<quint32>(b.constData() + pos);
            c.leden.emplace_back(naam, b.mid(pos + 4, grootte));
            pos += 4 + qsizetype(grootte);
        }
        return c;
    }
    QByteArray bytes() const {
        QByteArray uit = kop;
        for (const auto &[naam, inhoud] : leden) {
            char woord[4];
            qToLittleEndian<quint32>(quint32(naam.size()), woord);
            uit.append(woord, 4);
            uit.append(reinterpret_cast<const char *>(naam.utf16()), 2 * naam.size());
            qToLittleEndian<quint32>(quint32(inhoud.size()), woord);
            uit.append(woord, 4);
            uit.append(inhoud);
        }
        return uit + staart;
    }
    // The member's bytes; null when it is not there.
    QByteArray *lid(const QString &naam) {
        for (auto &[n, inhoud] : leden)
            if (n == naam)
                return &inhoud;
        return nullptr;
    }
    void verwijder(const QString &naam) { std::erase_if(leden, [&](const auto &l) { return l.first == naam; }); }
};

// The new person has no links, relations, facts, groups or media; its new fact is joined to it alone,
// its new group has no members and no conditions, and its new medium (the file `bestand`, linked
// through the media folder) is a record of its own with the file's path.
void toontNietsVanWeg(ClsDatabase &db, quint32 persoon, const QString &bestand) {
    std::vector<ClsFeitJoinRecord> feiten;
    std::vector<ClsGroepJoinRecord> groepen;
    std::vector<ClsMateriaalJoinRecord> media;
    db.feitenkoppelingen.zoekJoinrecords(persoon, 1, feiten);
    db.groepkoppelingen.zoekJoinrecords(persoon, 1, groepen);
    db.materiaalkoppelingen.zoekJoinrecords(persoon, 1, media);
    EXPECT_TRUE(feiten.empty() && groepen.empty() && media.empty())
        << feiten.size() << " feiten, " << groepen.size() << " groepen, " << media.size() << " media";
    EXPECT_TRUE(db.geefAlleKoppelingen(persoon).empty());
    db.relatieIndex.leesRecords([&](std::span<const ClsRelatieIndexRecord> r) {
        for (const ClsRelatieIndexRecord &ingang : r)
            EXPECT_TRUE(ingang.persoon1 != persoon && ingang.persoon2 != persoon) << ingang.relatieId;
    });

    ClsFeitRecord feit;
    const quint32 feitId = db.voegFeitToe(persoon, 1, feit, false);
    ASSERT_NE(feitId, 0u);
    std::vector<ClsFeitJoinRecord> eigenaars;
    db.feitenkoppelingen.zoekJoinrecords(feitId, 4, eigenaars);
    ASSERT_EQ(eigenaars.size(), 1u);
    EXPECT_EQ(eigenaars[0].id2, persoon);

    ClsGroepRecord groep;
    ASSERT_TRUE(db.voegGroepToe(groep));
    EXPECT_NE(groep.id, 0u);
    std::vector<ClsGroepJoinRecord> leden;
    db.groepkoppelingen.zoekJoinrecords(groep.id, 6, leden);
    EXPECT_TRUE(leden.empty()) << leden.size() << " leden";
    EXPECT_LT(db.conditieIndex.zoekPositie(ClsIndexRecord(groep.id, 0)), 0);
    EXPECT_EQ(db.groepIndex.geefReeks(ClsIndexRecord(groep.id, 0)).size(), 1u);
    // Its first condition is the only one it shows.
    db.voegConditiePersoonToe(groep.id, persoon, ClsConditiePersoon{});
    std::vector<ClsConditieRecord> condities;
    db.leesCondities(groep.id, condities);
    ASSERT_EQ(condities.size(), 1u);
    EXPECT_EQ(condities[0].groepId, groep.id);
    EXPECT_EQ(condities[0].tweedeSleutel, persoon);

    const QString map = nsEigenschappen::materiaalmap;
    nsEigenschappen::materiaalmap = QFileInfo(bestand).path();
    ASSERT_TRUE(nsBestandsinhoud::schrijf(bestand, QByteArray("jpg")));
    db.koppelBestand(bestand, 0, persoon, false);
    nsEigenschappen::materiaalmap = map;
    std::vector<ClsMateriaalHoofdvenster> rijen;
    db.leesMateriaalVanEigenaar(persoon, 1, rijen);
    ASSERT_EQ(rijen.size(), 1u);
    EXPECT_TRUE(db.materiaalteksten.geefTekst(rijen[0].pad).endsWith(QFileInfo(bestand).fileName()))
        << db.materiaalteksten.geefTekst(rijen[0].pad).toStdString();
    std::vector<ClsMateriaalJoinRecord> eigenaarsVanMedium;
    db.materiaalkoppelingen.zoekJoinrecords(rijen[0].id, 5, eigenaarsVanMedium);
    EXPECT_EQ(eigenaarsVanMedium.size(), 1u);
}

enum class Loop { Reparatie, Opschonen, Beide };
constexpr int door(Loop l) { return 1 << int(l); }
constexpr int metReparatie = door(Loop::Reparatie) | door(Loop::Beide);
constexpr int metOpschonen = door(Loop::Opschonen) | door(Loop::Beide);

struct Schade {
    const char *naam;
    // The damage to the open tree, before it is saved (may be empty).
    std::function<void(Boom &)> maak;
    // The damage to the saved container's members (may be empty).
    std::function<void(Container &)> maakInContainer = {};
    // What the damage left and the runs must have mended (may be empty).
    std::function<void(Boom &, ClsDatabase &)> hersteld = {};
    // A line of the intact tree that the damage itself takes (may be empty: none).
    std::function<bool(Boom &, const QString &)> magAnders = {};
    // The runs that mend it (bits of `door`); the others must only lose nothing. The repair does not
    // judge the fact and group joins, nor the clean-up records of gone persons, missing births and
    // person links.
    int gemendDoor = door(Loop::Reparatie) | door(Loop::Opschonen) | door(Loop::Beide);
    // Persons that the damage takes (the last ones of the file).
    quint32 personenWeg = 0;
    // The open refuses the container, which stays as it is; no run follows.
    bool openWeigert = false;
    // The start of the box the open shows (may be null: none).
    const char *openMeldt = nullptr;
    // A member is missing or empty: every run refuses the tree, and editing goes on.
    bool onvolledig = false;
    // Persons that the damage adds.
    quint32 personenErbij = 0;
    // The damage takes every relation: the couple's and the one-sided one are gone.
    bool relatiesWeg = false;
    // After every run, nothing shows that the intact tree did not hold (see nietsErbij).
    bool nietsErbij = false;
    // `maak` shapes the intact tree (no damage): what it makes must stay too.
    bool maakIsGaaf = false;
};

// Persons under the given ids (Frank, Gert, Hans), each with a birth and death, Eva as mother, a
// fact and a membership of the couple's group of his own; Frank bookmarked and the current person.
std::function<void(Boom &)> personenMetNummers(std::vector<quint32> ids) {
    return [ids](Boom &b) {
        const QString namen[] = {QStringLiteral("Frank"), QStringLiteral("Gert"), QStringLiteral("Hans")};
        for (size_t i = 0; i < ids.size(); ++i) {
            const quint32 id = ids[i];
            b.t.persoon(ClsTestStamboom::Naam{namen[i]}, [&](ClsPersoonRecord &r) { r.id = id; });
            b.t.geboorte(id, [](ClsGeboorteRecord &r) { r.gewicht = 4100; });
            b.t.overlijden(id);
            b.t.ouderEnKind(b.e, id);
            b.t.feit(id, 1);
            ClsGroepJoinRecord j(id, 1, b.groep, 6);
            ClsGroepJoinRecord terug = j;
            terug.draaiOm();
            ASSERT_GE(b.t.db.groepkoppelingen.voegToe(j), 0);
            ASSERT_GE(b.t.db.groepkoppelingen.voegToe(terug), 0);
        }
        ClsBladwijzer bladwijzer;
        bladwijzer.persoonId = qint32(ids[0]);
        bladwijzer.tekst = QStringLiteral("Frank");
        nsEigenschappen::bladwijzers = {bladwijzer};
        b.t.db.kopregel().zetHuidigePersoon(ids[0]);
        b.koppelingen = qsizetype(b.t.db.koppelingen.aantal());
    };
}
std::function<void(Boom &)> persoonMetNummer(quint32 id) { return personenMetNummers({id}); }

// The ids at the top of the range that leave no room for new persons.
bool bijDeTop(quint32 id) { return id >= nsIdBereik::top - 2; }

// Frank (and Gert and Hans) away from the top, and everything of theirs under their new ids: birth
// and death, both links with Eva, the fact, the group; the bookmark and the current person follow
// Frank. Nothing names the old ids any more.
void personenOnderDeTop(Boom &b, ClsDatabase &db) {
    std::map<QString, quint32> nieuw;
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i) {
        const QString naam = tekstVan(db.voornamen, db.personenlijst[i]->record.voornamen);
        if (naam == u"Frank" || naam == u"Gert" || naam == u"Hans")
            nieuw[naam] = db.personenlijst[i]->recordId();
    }
    ASSERT_FALSE(nieuw.empty());
    for (const auto &[naam, id] : nieuw) {
        SCOPED_TRACE(naam.toStdString());
        EXPECT_FALSE(bijDeTop(id)) << id;
        EXPECT_EQ(eigenGeboorteEnOverlijden(db, id), std::optional<qint32>(4100));
        std::vector<ClsFeitJoinRecord> feiten;
        db.feitenkoppelingen.zoekJoinrecords(id, 1, feiten);
        EXPECT_EQ(feiten.size(), 1u);
        std::vector<ClsGroepRecord> groepen;
        db.leesGroepenVanPersoon(id, groepen);
        ASSERT_EQ(groepen.size(), 1u);
        EXPECT_EQ(groepen[0].id, b.groep);
        qsizetype metEva = 0;
        db.koppelingen.leesRecords([&](std::span<const ClsKoppelingRecord> alle) {
            for (const ClsKoppelingRecord &k : alle) {
                EXPECT_FALSE(bijDeTop(k.persoon));
                EXPECT_FALSE(bijDeTop(k.anderePersoon));
                metEva += (k.persoon == id && k.anderePersoon == b.e) || (k.persoon == b.e && k.anderePersoon == id);
            }
        });
        EXPECT_EQ(metEva, 2);
    }
    ASSERT_EQ(nsEigenschappen::bladwijzers.size(), 1);
    EXPECT_EQ(quint32(nsEigenschappen::bladwijzers[0].persoonId), nieuw[QStringLiteral("Frank")]);
    EXPECT_EQ(db.kopregel().huidigePersoon(), nieuw[QStringLiteral("Frank")]);
    for (const quint32 oud : {nsIdBereik::top - 2, nsIdBereik::top - 1, nsIdBereik::top}) {
        EXPECT_EQ(db.geefPersoon(oud).recordId(), 0u);
        EXPECT_LT(db.geboorteIndex.zoekPositie(ClsIndexRecord(oud, 0)), 0);
        EXPECT_EQ(db.feitenkoppelingen.aantalJoinrecords(oud, 1), 0u);
        EXPECT_EQ(db.groepkoppelingen.aantalJoinrecords(oud, 1), 0u);
    }
}

// The member left without its contents, or taken out of the container.
std::function<void(Container &)> leeg(const char *lid) {
    return [=](Container &c) {
        QByteArray *b = c.lid(QString::fromLatin1(lid));
        ASSERT_NE(b, nullptr) << lid;
        b->clear();
    };
}
std::function<void(Container &)> zonderLid(const char *lid) {
    return [=](Container &c) {
        ASSERT_NE(c.lid(QString::fromLatin1(lid)), nullptr) << lid;
        c.verwijder(QString::fromLatin1(lid));
    };
}

// A condition of the couple's group, and a match of Anna with a value-add: what a damaged member
// may take.
void metConditie(Boom &b) { b.t.db.voegConditiePersoonToe(b.groep, b.a, ClsConditiePersoon{}); }
void metMatch(Boom &b) {
    ClsMyHeritageMatchRecord m;
    m.persoonId = b.a;
    m.provider = 1;
    m.aantal = 7;
    b.t.db.voegMyHeritageMatchToe(m, true);
    ClsMyHeritageValueAddRecord v;
    v.persoonId = b.a;
    v.provider = 1;
    v.matchsoort = 1;
    v.veldsoort = 17;
    b.t.db.voegMyHeritageValueAddsToe(std::span(&v, 1), true);
}

// The index entries in the order their look-ups need.
template <typename I, typename C> bool opVolgorde(const ClsBestandMetIndexrecords<I, C> &index) {
    return index.leesRecords([](std::span<const I> r) { return std::is_sorted(r.begin(), r.end(), C{}); });
}
void indexenOpVolgorde(Boom &, ClsDatabase &db) {
    EXPECT_TRUE(opVolgorde(db.geboorteIndex));
    EXPECT_TRUE(opVolgorde(db.relatieIndex));
    EXPECT_TRUE(opVolgorde(db.groepIndex));
}

// No key stands twice in an index whose records each have their own: a look-up finds one record.
template <typename I, typename C, typename Sleutel>
void elkeSleutelEenKeer(const ClsBestandMetIndexrecords<I, C> &index, const char *naam, Sleutel sleutel) {
    std::map<quint32, int> keren;
    index.leesRecords([&](std::span<const I> r) {
        for (const I &ingang : r)
            ++keren[sleutel(ingang)];
    });
    qsizetype dubbel = 0;
    for (const auto &[k, n] : keren)
        dubbel += n > 1;
    EXPECT_EQ(dubbel, 0) << naam;
}
void geenDubbeleSleutels(ClsDatabase &db) {
    const auto sleutel = [](const ClsIndexRecord &i) { return i.sleutel; };
    elkeSleutelEenKeer(db.geboorteIndex, "geboorte", sleutel);
    elkeSleutelEenKeer(db.overlijdenIndex, "overlijden", sleutel);
    elkeSleutelEenKeer(db.groepIndex, "groep", sleutel);
    elkeSleutelEenKeer(db.relatieIndex, "relatie", [](const ClsRelatieIndexRecord &i) { return i.relatieId; });
}

// Reverses the index, or swaps its first two entries, in the open tree and writes it.
template <typename I, typename C> void schud(ClsBestandMetIndexrecords<I, C> &index, bool omkeren) {
    index.wijzigRecords([&](std::vector<I> &records) {
        if (omkeren)
            std::reverse(records.begin(), records.end());
        else
            std::swap(records[0], records[1]);
    });
    index.schrijfIndex(true);
}

// Every group, birth, death, relation and match a person shows is its own, and every condition a
// group shows: never the record that took the slot of a gone one.
void toontAlleenEigenGegevens(ClsDatabase &db) {
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i) {
        const quint32 p = db.personenlijst[i]->recordId();
        std::vector<ClsGroepJoinRecord> joins;
        db.groepkoppelingen.zoekJoinrecords(p, 1, joins);
        std::set<quint32> eigen;
        for (const ClsGroepJoinRecord &j : joins)
            eigen.insert(j.id2);
        std::vector<ClsGroepRecord> getoond;
        db.leesGroepenVanPersoon(p, getoond);
        for (const ClsGroepRecord &g : getoond)
            EXPECT_TRUE(eigen.count(g.id)) << "persoon " << p << " toont groep " << g.id;
        const ClsPersoon persoon = db.geefPersoon(p);
        ClsGeboorteRecord geboorte;
        db.leesGeboorte(persoon, geboorte);
        EXPECT_TRUE(geboorte.persoonId == p || geboorte.persoonId == 0) << "persoon " << p << " toont de geboorte van "
                                                                        << geboorte.persoonId;
        ClsOverlijdenRecord overlijden;
        db.leesOverlijden(persoon, overlijden);
        EXPECT_TRUE(overlijden.persoonId == p || overlijden.persoonId == 0)
            << "persoon " << p << " toont het overlijden van " << overlijden.persoonId;
        const quint32 match = db.geefMyHeritageMatch(p, 1).persoonId;
        EXPECT_TRUE(match == p || match == 0) << "persoon " << p << " toont de match van " << match;
        for (const ClsPersoonKoppeling &pk : db.geefAlleKoppelingen(p)) {
            const ClsKoppelingRecord &k = pk.koppeling;
            if (k.KoppelingRol != 1)
                continue;
            ClsRelatieRecord r;
            db.leesRelatie(k.relatieId, r, false);
            EXPECT_TRUE(r.relatieId == 0 || (r.relatieId == k.relatieId && (r.persoon1 == p || r.persoon2 == p)))
                << "persoon " << p << " toont onder relatie " << k.relatieId << " relatie " << r.relatieId << " van "
                << r.persoon1 << "+" << r.persoon2;
        }
    }
    for (quint32 i = 0; i < db.groepIndex.aantal(); ++i) {
        const quint32 groep = db.groepIndex.geefRecord(i)->sleutel;
        std::vector<ClsConditieRecord> condities;
        db.leesCondities(groep, condities);
        for (const ClsConditieRecord &c : condities)
            EXPECT_EQ(c.groepId, groep) << "groep " << groep << " toont een conditie van groep " << c.groepId;
    }
}

// The birth and death, the match and its value-add that schrijfEigenGegevens gave the `n`-th person.
ClsGeboorteRecord eigenGeboorte(quint32 persoon, int n) {
    ClsGeboorteRecord g(persoon);
    g.gewicht = 1000 + n;
    g.aangifteDatum = ClsDatum::vanDagMaandJaar(1 + n, 2, 1950).waarde();
    return g;
}
ClsOverlijdenRecord eigenOverlijden(quint32 persoon, int n) {
    ClsOverlijdenRecord o(persoon);
    o.aangifteDatum = ClsDatum::vanDagMaandJaar(1 + n, 3, 2010).waarde();
    return o;
}
ClsMyHeritageMatchRecord eigenMatch(quint32 persoon, int n) {
    ClsMyHeritageMatchRecord m;
    m.persoonId = persoon;
    m.provider = 1;
    m.aantal = 100 + n;
    return m;
}
ClsMyHeritageValueAddRecord eigenValueAdd(quint32 persoon, int n) {
    ClsMyHeritageValueAddRecord v;
    v.persoonId = persoon;
    v.provider = 1;
    v.matchsoort = 1;
    v.veldsoort = 1 + n;
    return v;
}

// Each person in turn gets a birth and a death with their dates, and a match with a value-add, as
// the person window and the matching service store them: over what it shows, or new.
void schrijfEigenGegevens(ClsDatabase &db, const std::vector<quint32> &personen) {
    for (int n = 0; n < int(personen.size()); ++n) {
        const quint32 p = personen[size_t(n)];
        EXPECT_TRUE(db.schrijfGeboorte(eigenGeboorte(p, n))) << p;
        EXPECT_TRUE(db.schrijfOverlijden(eigenOverlijden(p, n))) << p;
        const ClsMyHeritageMatchRecord match = eigenMatch(p, n);
        if (db.geefMyHeritageMatch(p, 1).persoonId != 0)
            db.schrijfMyHeritageMatch(match, true);
        else
            db.voegMyHeritageMatchToe(match, true);
        const ClsMyHeritageValueAddRecord valueAdd = eigenValueAdd(p, n);
        db.vervangMyHeritageValueAdds(match, std::span(&valueAdd, 1), true);
    }
}

// What schrijfEigenGegevens gave each person, each on its own person.
void toontEigenGegevens(ClsDatabase &db, const std::vector<quint32> &personen) {
    for (int n = 0; n < int(personen.size()); ++n) {
        const quint32 p = personen[size_t(n)];
        SCOPED_TRACE(p);
        const ClsPersoon persoon = db.geefPersoon(p);
        ClsGeboorteRecord geboorte;
        db.leesGeboorte(persoon, geboorte);
        EXPECT_EQ(geboorte, eigenGeboorte(p, n));
        ClsOverlijdenRecord overlijden;
        db.leesOverlijden(persoon, overlijden);
        EXPECT_EQ(overlijden, eigenOverlijden(p, n));
        const ClsMyHeritageMatchRecord match = db.geefMyHeritageMatch(p, 1);
        EXPECT_EQ(match.persoonId, p);
        EXPECT_EQ(match.aantal, 100 + n);
        const auto valueAdds = db.geefMyHeritageValueAdds(eigenMatch(p, n), 0);
        EXPECT_EQ(valueAdds, std::vector<ClsMyHeritageValueAddRecord>{eigenValueAdd(p, n)});
    }
}

// Appends a text record with the id to the text member, as a damaged file may hold it.
std::function<void(Container &)> metTekst(const char *lid, quint32 id, const QString &tekst) {
    return [=](Container &c) {
        QByteArray *b = c.lid(QString::fromLatin1(lid));
        ASSERT_NE(b, nullptr) << lid;
        char kop[ClsTekstrecord::grootte];
        qToLittleEndian<quint32>(ClsTekstrecord::magicVolgend, kop);
        qToLittleEndian<quint32>(id, kop + nsTekstrecordVeld::id);
        qToLittleEndian<quint32>(0, kop + nsTekstrecordVeld::sorteerAls);
        qToLittleEndian<quint32>(quint32(2 * tekst.size() + 2), kop + nsTekstrecordVeld::tekstlengte);
        b->append(kop, sizeof kop);
        b->append(reinterpret_cast<const char *>(tekst.utf16()), 2 * tekst.size());
        b->append(2, '\0');
    };
}

// The contents of two members exchanged.
std::function<void(Container &)> verwissel(const char *a, const char *b) {
    return [=](Container &c) {
        QByteArray *x = c.lid(QString::fromLatin1(a));
        QByteArray *y = c.lid(QString::fromLatin1(b));
        ASSERT_TRUE(x && y) << a << " " << b;
        std::swap(*x, *y);
    };
}

// The member `naar` holding the bytes of the member `van` (whose records may be longer).
std::function<void(Container &)> kopieer(const char *van, const char *naar) {
    return [=](Container &c) {
        const QByteArray *x = c.lid(QString::fromLatin1(van));
        QByteArray *y = c.lid(QString::fromLatin1(naar));
        ASSERT_TRUE(x && y) << van << " " << naar;
        *y = *x;
    };
}

// The facts, groups and media each person shows through the joins filed under it: a join whose
// reverse is missing shows all the same.
std::set<QString> getoond(ClsDatabase &db) {
    std::set<QString> regels;
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i) {
        const quint32 p = db.personenlijst[i]->recordId();
        std::vector<ClsFeitJoinRecord> feiten;
        db.feitenkoppelingen.zoekJoinrecords(p, 1, feiten);
        for (const ClsFeitJoinRecord &j : feiten)
            if (const ClsFeitRecord *f = j.soort2 == 4 ? db.feitenlijst.zoekOpId(j.id2) : nullptr)
                regels.insert(QStringLiteral("persoon %1 toont feit %2 %3").arg(p).arg(f->id).arg(tekstVan(db.plaatsen, f->plaats)));
        std::vector<ClsGroepRecord> groepen;
        db.leesGroepenVanPersoon(p, groepen);
        for (const ClsGroepRecord &g : groepen)
            regels.insert(QStringLiteral("persoon %1 toont groep %2 %3").arg(p).arg(g.id).arg(tekstVan(db.groepnamen, g.naam)));
        std::vector<ClsMateriaalHoofdvenster> media;
        db.leesMateriaalVanEigenaar(p, 1, media);
        for (const ClsMateriaalHoofdvenster &m : media)
            regels.insert(QStringLiteral("persoon %1 toont materiaal %2 %3").arg(p).arg(m.id).arg(tekstVan(db.materiaalteksten, m.pad)));
    }
    return regels;
}

// Cuts `n` bytes off the member's end.
std::function<void(Container &)> kap(const char *lid, qsizetype n) {
    return [=](Container &c) {
        QByteArray *b = c.lid(QString::fromLatin1(lid));
        ASSERT_NE(b, nullptr) << lid;
        b->chop(n);
    };
}
// Flips every bit of the byte `n` places before the member's end.
std::function<void(Container &)> draaiOm(const char *lid, qsizetype n) {
    return [=](Container &c) {
        QByteArray *b = c.lid(QString::fromLatin1(lid));
        ASSERT_NE(b, nullptr) << lid;
        (*b)[b->size() - n] = char(~(*b)[b->size() - n]);
    };
}

// Keeps the first `procent` of the member's records after its header: the cut of a member halfway.
std::function<void(Container &)> kapTot(const char *lid, int procent) {
    return [=](Container &c) {
        QByteArray *b = c.lid(QString::fromLatin1(lid));
        ASSERT_NE(b, nullptr) << lid;
        constexpr qsizetype kop = 20;
        b->truncate(kop + (b->size() - kop) * procent / 100);
    };
}

// Anna's medium link (both ways) carries attributes that, read as fact joins from its 17th byte on,
// join Bert to Anna's fact: its order Bert's id, description text 1, the publish byte Anna's fact id
// and event code 4.
void materiaalkoppelingAlsFeitkoppeling(Boom &b) {
    ASSERT_LT(b.feitVanAnna, 256u);
    b.t.db.materiaalkoppelingen.wijzigRecords([&](std::vector<ClsMateriaalJoinRecord> &records) {
        for (ClsMateriaalJoinRecord &j : records)
            if ((j.id1 == b.a && j.soort1 == 1) || (j.id2 == b.a && j.soort2 == 1)) {
                j.volgorde = qint32(b.b);
                j.beschrijvingTekstId = 1;
                j.publiceren = quint8(b.feitVanAnna);
                j.gebeurteniscode = 4;
            }
    });
    b.t.db.materiaalkoppelingen.schrijfIndex(true);
}

// The media joins in the fact member, cut to `procent` of their records (100: whole).
std::function<void(Container &)> materiaalInFeitkoppelingen(int procent) {
    return [=](Container &c) {
        kopieer("file_makp.kwl", "file_sfkp.kwl")(c);
        kapTot("file_sfkp.kwl", procent)(c);
    };
}

// A data member's record field: the member, its record size and the field's place in a record.
struct Veld {
    const char *lid;
    qsizetype grootte;
    qsizetype offset = 0;
    // The field's bytes in slot n: after the header and n slots of a status word and a record.
    qsizetype plek(int n) const { return 20 + n * (4 + grootte) + 4 + offset; }
};
constexpr Veld persoonsnummer{"file_sp.kwl", 144}, geboortepersoon{"file_sr.kwl", 40}, matchpersoon{"file_mm.kwl", 124},
    valueaddpersoon{"file_mv.kwl", 28},
    overlijdenspersoon{"file_so.kwl", 40}, feitnummer{"file_sf.kwl", 64}, groepsnummer{"file_gr.kwl", 20},
    relatienummer{"file_sh.kwl", 72, 8};

// The field in the slots `doelen` carries what it carries in slot `bron`; all else stays whole.
std::function<void(Container &)> zoalsIn(Veld veld, int bron, std::vector<int> doelen) {
    return [=](Container &c) {
        QByteArray *b = c.lid(QString::fromLatin1(veld.lid));
        ASSERT_NE(b, nullptr) << veld.lid;
        for (int n : doelen) {
            ASSERT_GE(b->size(), veld.plek(std::max(n, bron)) + 4) << veld.lid;
            b->replace(veld.plek(n), 4, b->mid(veld.plek(bron), 4));
        }
    };
}
// The field in the slots `doelen` carries `waarde`, one more in each next slot.
std::function<void(Container &)> metWaarde(Veld veld, std::vector<int> doelen, quint32 waarde) {
    return [=](Container &c) {
        QByteArray *b = c.lid(QString::fromLatin1(veld.lid));
        ASSERT_NE(b, nullptr) << veld.lid;
        quint32 w = waarde;
        for (int n : doelen) {
            ASSERT_GE(b->size(), veld.plek(n) + 4) << veld.lid;
            qToLittleEndian<quint32>(w++, b->data() + veld.plek(n));
        }
    };
}

// The damages one after another.
std::function<void(Container &)> samen(std::vector<std::function<void(Container &)>> schades) {
    return [=](Container &c) {
        for (const auto &schade : schades)
            schade(c);
    };
}

// The group records in the slots after the first carry the first one's id; their names, index
// entries and joins stay whole.
std::function<void(Container &)> groepenMetHetNummerVanDeEerste(int aantal) {
    std::vector<int> doelen;
    for (int n = 1; n <= aantal; ++n)
        doelen.push_back(n);
    return zoalsIn(groepsnummer, 0, doelen);
}

// The group and media join members swapped, and with `kap` each cut into its last record.
std::function<void(Container &)> groepenEnMaterialenVerwisseld(bool kapAf) {
    return [=](Container &c) {
        verwissel("file_grkp.kwl", "file_makp.kwl")(c);
        if (kapAf) {
            kap("file_makp.kwl", 16)(c);
            kap("file_grkp.kwl", 20)(c);
        }
    };
}
constexpr const char *groepenEnMaterialenVreemd = "De stamboom is beschadigd. Deze koppelbestanden bevatten "
                                                  "koppelingen die er niet in horen: Groepkoppelingen, "
                                                  "Materiaalkoppelingen.";

// Nothing shows that the intact tree did not hold: no fact, group or medium on another person.
void nietsErbij(Boom &b, ClsDatabase &db) {
    for (const auto &lijst : {std::pair(inhoud(b.t.db), inhoud(db)), std::pair(getoond(b.t.db), getoond(db))})
        for (const QString &regel : lijst.second)
            if (!lijst.first.count(regel))
                ADD_FAILURE() << "erbij: " << regel.toStdString();
}

// The lines of the intact tree that name the record: what the damage took with it.
std::function<bool(Boom &, const QString &)> noemt(const std::function<QString(Boom &)> &begin) {
    return [=](Boom &b, const QString &regel) { return regel.startsWith(begin(b)); };
}

// The fact and group join members swapped, and the one that then holds the fact joins cut by `n`
// bytes; and what the open says of such a tree.
std::function<void(Container &)> verwisseldEnAfgekapt(qsizetype n) {
    return [=](Container &c) {
        verwissel("file_sfkp.kwl", "file_grkp.kwl")(c);
        kap("file_grkp.kwl", n)(c);
    };
}
constexpr const char *feitenEnGroepenVreemd = "De stamboom is beschadigd. Deze koppelbestanden bevatten koppelingen "
                                              "die er niet in horen: Feitenkoppelingen, Groepkoppelingen.";

// A member of the container left empty or taken out, as an incomplete tree has it.
struct OntbrekendLid {
    const char *lid; // the member's suffix, "_sp" for "file_sp.kwl"
    bool leeg;       // empty, else taken out
};
Container zonder(const Container &gaaf, const OntbrekendLid &g) {
    Container c = gaaf;
    const QString lid = QStringLiteral("file") + QString::fromLatin1(g.lid) + QStringLiteral(".kwl");
    if (g.leeg)
        *c.lid(lid) = QByteArray();
    else
        c.verwijder(lid);
    return c;
}

} // namespace

class BeschadigdeBoom : public ::testing::Test {
protected:
    BeschadigdeBoom() { TFrmLog::OpenLog(logmap.pad("/onderhoud.log")); }
    ~BeschadigdeBoom() override {
        TFrmLog::SluitLog();
        alleenLezenModus = false;
        toegestaneThreadId = 0;
    }
    // A run on its thread writes its lines to the log file only; a new tree moves the log elsewhere,
    // so each case opens it again and keeps what it held.
    void openLog() { TFrmLog::OpenLog(logmap.pad("/onderhoud.log")); }
    void bewaarLog() { m_log += nsLogbestand::inhoud(logmap.pad("/onderhoud.log")); }
    const QString &log() const { return m_log; }
    // Every damage of the table, each through the run (or both runs): what was intact stays.
    void doorloop(Loop loop);
    TijdelijkeMap logmap;
    QString m_log;
};

// Each kind of damage, made on a small tree. The table is run once for each run (or both runs): the
// damaged tree goes through the real open, the run(s), a save and the open again.
static std::vector<Schade> schades() {
    const auto groepenMetHunLeden = [](Boom &b, ClsDatabase &db) {
        for (const quint32 groep : {b.groep, b.groepVanDirk}) {
            std::vector<ClsGroepJoinRecord> leden;
            db.groepkoppelingen.zoekJoinrecords(groep, 6, leden);
            EXPECT_EQ(leden.size(), 2u) << groep;
        }
    };
    const auto feitenVanBertEnCor = [](Boom &b) {
        b.t.feit(b.b, 1, [&](ClsFeitRecord &f) { f.plaats = ClsTestStamboom::tekst(b.t.db.plaatsen, QStringLiteral("Utrecht")); });
        b.t.feit(b.c, 1, [&](ClsFeitRecord &f) { f.plaats = ClsTestStamboom::tekst(b.t.db.plaatsen, QStringLiteral("Zwolle")); });
    };
    const auto matchesVanAnnaEnBert = [](Boom &b) {
        for (const quint32 p : {b.a, b.b}) {
            ClsMyHeritageMatchRecord m;
            m.persoonId = p;
            m.provider = 1;
            m.aantal = qint32(10 + p);
            b.t.db.voegMyHeritageMatchToe(m, true);
            ClsMyHeritageValueAddRecord v;
            v.persoonId = p;
            v.provider = 1;
            v.matchsoort = 1;
            v.veldsoort = qint32(20 + p);
            b.t.db.voegMyHeritageValueAddsToe(std::span(&v, 1), true);
        }
    };
    const auto zelfdeGroepsleden = [](Boom &b, ClsDatabase &db) {
        std::vector<ClsGroepJoinRecord> leden;
        EXPECT_TRUE(db.groepkoppelingen.zoekJoinrecords(b.groep, 6, leden));
        EXPECT_EQ(leden.size(), 2u);
    };
    return {
        {"geen schade", [](Boom &) {}},
        // The records of a gone person whose id the next new person gets.
        {"verweesde geboorte en overlijden",
         [](Boom &b) {
             const quint32 weg = b.t.db.personenlijst.hoogsteId() + 1;
             b.t.geboorte(weg);
             b.t.overlijden(weg);
         },
         {},
         [](Boom &b, ClsDatabase &db) {
             const quint32 weg = b.e + 1;
             EXPECT_LT(db.geboorteIndex.zoekPositie(ClsIndexRecord(weg, 0)), 0);
             EXPECT_LT(db.overlijdenIndex.zoekPositie(ClsIndexRecord(weg, 0)), 0);
         },
         {},
         metReparatie},
        {"relatie-index leeg",
         [](Boom &b) { b.t.db.relatieIndex.wijzigRecords([](auto &records) { records.clear(); }); }},
        {"relatie-index met ingang voorbij het einde",
         [](Boom &b) {
             ClsRelatieIndexRecord ingang(9000);
             ingang.recordnummer = 99;
             ASSERT_GE(b.t.db.relatieIndex.voegToe(ingang), 0);
         },
         {},
         [](Boom &, ClsDatabase &db) { EXPECT_LT(db.zoekRelatiePositie(9000), 0); }},
        {"relatie-index met verwisselde slots",
         [](Boom &b) {
             b.t.db.relatieIndex.wijzigRecords(
                 [](auto &records) { std::swap(records[0].recordnummer, records[1].recordnummer); });
         }},
        {"relatie-index met dubbele ingang",
         [](Boom &b) {
             ClsRelatieIndexRecord kopie = *b.t.db.relatieIndex.geefRecord(0);
             ASSERT_GE(b.t.db.relatieIndex.voegToe(kopie), 0);
         }},
        {"relatie-index afgekapt", {}, kap("file_xhi.kwl", 5)},
        {"relatie-index met omgedraaide byte", {}, draaiOm("file_xhi.kwl", 9)},
        {"relatie-index ontbreekt", {}, [](Container &c) { c.verwijder(QStringLiteral("file_xhi.kwl")); }},
        {"geboorte-index afgekapt", {}, kap("file_xpi.kwl", 3)},
        {"groep-index met omgedraaide byte", {}, draaiOm("file_gri.kwl", 5)},
        // The last join lost: its reverse is still there.
        {"groepkoppelingen afgekapt", {}, kap("file_grkp.kwl", 16), {}, {}, metOpschonen},
        // The last birth record torn: the repair gives the person an empty one.
        {"geboortes afgekapt", {}, kap("file_sr.kwl", 5), {},
         [](Boom &b, const QString &regel) {
             return regel.startsWith(QStringLiteral("geboorte en overlijden %1 ").arg(b.e));
         },
         metReparatie},
        {"geboorte-index met verwisselde slots",
         [](Boom &b) {
             b.t.db.geboorteIndex.wijzigRecords(
                 [](auto &records) { std::swap(records[0].recordnummer, records[1].recordnummer); });
         }},
        {"geboorte-index met dubbele ingang",
         [](Boom &b) {
             const ClsIndexRecord kopie = *b.t.db.geboorteIndex.geefRecord(1);
             ASSERT_GE(b.t.db.geboorteIndex.voegToe(kopie), 0);
         }},
        {"groep-index leeg", [](Boom &b) { b.t.db.groepIndex.wijzigRecords([](auto &records) { records.clear(); }); },
         {}, zelfdeGroepsleden},
        {"groepkoppelingen ongesorteerd",
         [](Boom &b) {
             b.t.db.groepkoppelingen.wijzigRecords([](auto &records) { std::reverse(records.begin(), records.end()); });
         },
         {},
         zelfdeGroepsleden,
         {},
         metReparatie},
        {"verkeerd aantal verwijderde relaties", [](Boom &b) { b.t.db.relaties.zetAantalVerwijderdeRecords(7); }},
        {"feitkoppeling naar ontbrekend feit",
         [](Boom &b) {
             ASSERT_GE(b.t.db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(b.b, 1, 900, 4)), 0);
             ASSERT_GE(b.t.db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(900, 4, b.b, 1)), 0);
         },
         {},
         {},
         {},
         metOpschonen},
        {"groepkoppeling naar ontbrekende groep",
         [](Boom &b) {
             ClsGroepJoinRecord j(b.c, 1, 900, 6);
             ASSERT_GE(b.t.db.groepkoppelingen.voegToe(j), 0);
             j.draaiOm();
             ASSERT_GE(b.t.db.groepkoppelingen.voegToe(j), 0);
         },
         {},
         {},
         {},
         metOpschonen},
        {"koppeling naar ontbrekende persoon",
         [](Boom &b) {
             ClsKoppelingRecord k;
             k.persoon = b.c;
             k.anderePersoon = 900;
             k.KoppelingRol = 2;
             b.t.koppeling(k);
         },
         {},
         {},
         {},
         metReparatie},
        {"voornaam zonder tekst",
         [](Boom &b) { b.t.wijzig(b.c, [](ClsPersoonRecord &r) { r.voornamen = 9999; }); },
         {},
         [](Boom &b, ClsDatabase &db) {
             EXPECT_EQ(db.geefPersoon(b.c).record.voornamen, 0u);
             // A new text never shows as that person's name.
             ClsTestStamboom::tekst(db.voornamen, QStringLiteral("Nieuw"));
             EXPECT_EQ(tekstVan(db.voornamen, db.geefPersoon(b.c).record.voornamen), QString());
         },
         [](Boom &b, const QString &regel) { return regel.startsWith(QStringLiteral("persoon %1 ").arg(b.c)); }},
        {"voornamen leeg", {},
         [](Container &c) {
             QByteArray *b = c.lid(QStringLiteral("file_vn.kwl"));
             ASSERT_NE(b, nullptr);
             b->truncate(4);
         },
         [](Boom &b, ClsDatabase &db) {
             for (quint32 id : {b.a, b.b, b.c, b.d, b.e})
                 EXPECT_EQ(db.geefPersoon(id).record.voornamen, 0u) << id;
         },
         [](Boom &, const QString &regel) { return regel.startsWith(QStringLiteral("persoon ")); }},
        // The last text record torn: the first name it held is lost, the others stay.
        {"voornamen met gescheurd laatste record", {}, kap("file_vn.kwl", 3),
         [](Boom &b, ClsDatabase &db) {
             EXPECT_EQ(db.geefPersoon(b.e).record.voornamen, 0u);
             EXPECT_EQ(db.voornamen.beschadigdeBytes(), 0u);
         },
         [](Boom &b, const QString &regel) { return regel.startsWith(QStringLiteral("persoon %1 ").arg(b.e)); }},
        {"notitie zonder tekst", [](Boom &b) {
             schrijfNotities(b.t.db, {9999u, ClsTestStamboom::tekst(b.t.db.aantekeningen, QStringLiteral("Over Anna"))});
         },
         {},
         [](Boom &, ClsDatabase &db) {
             std::set<quint32> ids;
             db.aantekeningNodes.verzamelTekstIds(ids);
             EXPECT_EQ(ids.count(9999), 0u);
         }},
        {"materiaalpad en koppeltekst zonder tekst",
         [](Boom &b) {
             const quint32 id = b.voegMateriaalToe(b.b, QStringLiteral("\\brief.jpg"));
             ClsMateriaalRecord m = *b.t.db.materiaallijst.zoekOpId(id);
             m.pad = 9998;
             ASSERT_EQ(b.t.db.wijzigMateriaal(m), 2);
             // And its link's own description.
             b.t.db.materiaalkoppelingen.wijzigRecords([&](std::vector<ClsMateriaalJoinRecord> &records) {
                 for (ClsMateriaalJoinRecord &j : records)
                     if (j.id1 == id && j.soort1 == 5)
                         j.beschrijvingTekstId = 9997;
             });
             b.t.db.materiaalkoppelingen.schrijfIndex(true);
         },
         {},
         [](Boom &, ClsDatabase &db) {
             const quint32 id = db.materiaallijst.hoogsteId();
             const ClsMateriaalRecord *m = db.materiaallijst.zoekOpId(id);
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(m->pad, 0u);
             std::vector<ClsMateriaalJoinRecord> bij;
             ASSERT_TRUE(db.materiaalkoppelingen.zoekJoinrecords(id, 5, bij));
             EXPECT_EQ(bij.at(0).beschrijvingTekstId, 0);
         }},
        // The right entries in the wrong order: every look-up is a binary search.
        {"groep-index omgekeerd", [](Boom &b) { schud(b.t.db.groepIndex, true); }, {}, indexenOpVolgorde},
        {"groep-index met twee verwisselde ingangen", [](Boom &b) { schud(b.t.db.groepIndex, false); }, {},
         indexenOpVolgorde},
        {"geboorte-index omgekeerd", [](Boom &b) { schud(b.t.db.geboorteIndex, true); }, {}, indexenOpVolgorde},
        {"geboorte-index met twee verwisselde ingangen", [](Boom &b) { schud(b.t.db.geboorteIndex, false); }, {},
         indexenOpVolgorde},
        {"relatie-index omgekeerd", [](Boom &b) { schud(b.t.db.relatieIndex, true); }, {}, indexenOpVolgorde},
        {"relatie-index met twee verwisselde ingangen", [](Boom &b) { schud(b.t.db.relatieIndex, false); }, {},
         indexenOpVolgorde},
        // The last slot of a member cut off: what names its record stays behind until a run removes it,
        // and a new record must not take its id.
        {"personen afgekapt", {}, kap("file_sp.kwl", 148), {},
         [](Boom &b, const QString &regel) {
             const QString e = QString::number(b.e);
             return regel.startsWith(QStringLiteral("persoon ") + e + u' ') ||
                    regel.startsWith(QStringLiteral("geboorte en overlijden ") + e + u' ') ||
                    regel.endsWith(QStringLiteral(" bij ") + e) || regel.endsWith(QStringLiteral(" lid ") + e) ||
                    regel.contains(QStringLiteral(" bij ") + e + u':');
         },
         door(Loop::Beide), 1},
        {"feiten afgekapt", {}, kap("file_sf.kwl", 68), {},
         noemt([](Boom &b) { return QStringLiteral("feit %1 ").arg(b.feitVanEva); }), metOpschonen},
        {"groepen afgekapt", {}, kap("file_gr.kwl", 24), {},
         noemt([](Boom &b) { return QStringLiteral("groep %1 ").arg(b.groepVanDirk); }), metOpschonen},
        // The path text of Eva's medium, the last text of the table.
        {"materiaalteksten afgekapt", {}, kap("file_op.kwl", 16 + 2 * 9), {},
         noemt([](Boom &b) { return QStringLiteral("materiaal %1 ").arg(b.materiaalVanEva); })},
        {"materiaalteksten leeg", {},
         [](Container &c) {
             QByteArray *b = c.lid(QStringLiteral("file_op.kwl"));
             ASSERT_NE(b, nullptr);
             b->truncate(4);
         },
         {}, noemt([](Boom &) { return QStringLiteral("materiaal "); })},
        // A garbage copy after the real member, and a byte after the last member.
        {"personen twee keer", {},
         [](Container &c) { c.leden.emplace_back(QStringLiteral("file_sp.kwl"), QByteArray(300, 'x')); }, {}, {},
         0, 0, true},
        {"een byte te veel", {}, [](Container &c) { c.staart = QByteArray(1, '\0'); }, {}, {}, 0, 0, true},
        // Ids at the top of their range, where "highest + 1" gives 0: a person that holds it, and
        // entries that name it while nothing holds it. New ids pass below it.
        // Both runs move such a person below, with all that names it, so that new persons fit.
        {"persoon met het hoogste nummer", persoonMetNummer(nsIdBereik::top), {}, personenOnderDeTop, {},
         door(Loop::Reparatie) | door(Loop::Opschonen) | door(Loop::Beide), 0, false, nullptr, false, 1},
        {"persoon met het een na hoogste nummer", persoonMetNummer(nsIdBereik::top - 1), {}, personenOnderDeTop, {},
         door(Loop::Reparatie) | door(Loop::Opschonen) | door(Loop::Beide), 0, false, nullptr, false, 1},
        // One id left above him: the next new person would take it and the one after would find none.
        {"persoon met het derde nummer van boven", persoonMetNummer(nsIdBereik::top - 2), {}, personenOnderDeTop, {},
         door(Loop::Reparatie) | door(Loop::Opschonen) | door(Loop::Beide), 0, false, nullptr, false, 1},
        // No id after the highest: the moved persons take free ids below.
        {"personen met de drie hoogste nummers",
         personenMetNummers({nsIdBereik::top - 2, nsIdBereik::top - 1, nsIdBereik::top}), {}, personenOnderDeTop, {},
         door(Loop::Reparatie) | door(Loop::Opschonen) | door(Loop::Beide), 0, false, nullptr, false, 3},
        // Frank just below the top part: after him no moved person would stay below it, so Gert takes
        // the lowest id that nothing names.
        {"persoon vlak onder het bovenste deel en een bij de top",
         personenMetNummers({nsIdBereik::bovenaan - 1, nsIdBereik::top - 1}), {},
         [](Boom &b, ClsDatabase &db) {
             personenOnderDeTop(b, db);
             EXPECT_EQ(tekstVan(db.voornamen, db.geefPersoon(b.e + 1).record.voornamen), QStringLiteral("Gert"));
         },
         {}, door(Loop::Reparatie) | door(Loop::Opschonen) | door(Loop::Beide), 0, false, nullptr, false, 2},
        {"koppeling naar het hoogste persoonsnummer",
         [](Boom &b) {
             ClsKoppelingRecord k;
             k.persoon = b.c;
             k.anderePersoon = nsIdBereik::top;
             k.KoppelingRol = 2;
             b.t.koppeling(k);
         },
         {}, {}, {}, metReparatie},
        {"relatie met het hoogste persoonsnummer als partner",
         [](Boom &b) {
             ClsRelatieRecord r(b.t.db.nieuwRelatieId());
             r.persoon1 = b.b;
             r.persoon2 = nsIdBereik::top;
             ClsRelatieIndexRecord ingang(r.relatieId);
             ingang.persoon1 = r.persoon1;
             ingang.persoon2 = r.persoon2;
             ingang.recordnummer = b.t.db.relaties.aantalRecords();
             ASSERT_TRUE(b.t.db.relaties.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, true));
             ASSERT_GE(b.t.db.relatieIndex.voegToe(ingang), 0);
         },
         {}, {}, {}, metReparatie},
        {"groepkoppeling naar het hoogste groepsnummer",
         [](Boom &b) {
             ClsGroepJoinRecord j(b.c, 1, nsIdBereik::top, 6);
             ASSERT_GE(b.t.db.groepkoppelingen.voegToe(j), 0);
             j.draaiOm();
             ASSERT_GE(b.t.db.groepkoppelingen.voegToe(j), 0);
         },
         {}, {}, {}, metOpschonen},
        {"feitkoppeling naar het hoogste feitnummer",
         [](Boom &b) {
             ASSERT_GE(b.t.db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(b.b, 1, nsIdBereik::top, 4)), 0);
             ASSERT_GE(b.t.db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(nsIdBereik::top, 4, b.b, 1)), 0);
         },
         {}, {}, {}, metOpschonen},
        // A gone group and a gone fact at the id below the top, which no run gives a new record: the
        // repair leaves such joins to the clean-up, and new groups and facts pass below them.
        {"groepkoppeling en feitkoppeling naar een nummer bij de top",
         [](Boom &b) {
             ClsGroepJoinRecord j(b.c, 1, nsIdBereik::top - 1, 6);
             ASSERT_GE(b.t.db.groepkoppelingen.voegToe(j), 0);
             j.draaiOm();
             ASSERT_GE(b.t.db.groepkoppelingen.voegToe(j), 0);
             ASSERT_GE(b.t.db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(b.b, 1, nsIdBereik::top - 1, 4)), 0);
             ASSERT_GE(b.t.db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(nsIdBereik::top - 1, 4, b.b, 1)), 0);
         },
         {}, {}, {}, metOpschonen},
        // Cor's first name under the top text id: the repair moves it below, the name stays his.
        {"voornaam met het hoogste tekstnummer",
         [](Boom &b) { b.t.wijzig(b.c, [](ClsPersoonRecord &r) { r.voornamen = nsIdBereik::top; }); },
         metTekst("file_vn.kwl", nsIdBereik::top, QStringLiteral("Frits")),
         [](Boom &b, ClsDatabase &db) {
             const quint32 id = db.geefPersoon(b.c).record.voornamen;
             EXPECT_NE(id, nsIdBereik::top);
             EXPECT_EQ(tekstVan(db.voornamen, id), QStringLiteral("Frits"));
             EXPECT_TRUE(db.voornamen.geefTekst(nsIdBereik::top).isNull());
         },
         [](Boom &b, const QString &regel) { return regel.startsWith(QStringLiteral("persoon %1 ").arg(b.c)); },
         metReparatie},
        // The fact and group joins in each other's member: both runs put them back, none deletes.
        {"feit- en groepkoppelingen verwisseld", {}, verwissel("file_sfkp.kwl", "file_grkp.kwl"),
         [](Boom &, ClsDatabase &db) { EXPECT_EQ(nsJoinleden::vreemd(db), QStringList()); },
         {}, door(Loop::Reparatie) | door(Loop::Opschonen) | door(Loop::Beide), 0, false,
         feitenEnGroepenVreemd,
         false, 0, false, true},
        // Swapped, and the member that holds the fact joins cut by one entry: what read at open stays.
        {"feit- en groepkoppelingen verwisseld en afgekapt", {},
         verwisseldEnAfgekapt(16),
         {}, {}, door(Loop::Reparatie) | door(Loop::Opschonen) | door(Loop::Beide), 0, false,
         feitenEnGroepenVreemd,
         false, 0, false, true},
        // Cut by three entries: both of Eva's fact went with them, Anna's one way; hers comes back whole.
        {"feit- en groepkoppelingen verwisseld en ver afgekapt", {},
         verwisseldEnAfgekapt(40),
         {}, noemt([](Boom &b) { return QStringLiteral("feit %1 ").arg(b.feitVanEva); }), metOpschonen, 0, false,
         feitenEnGroepenVreemd,
         false, 0, false, true},
        // A join member holding another member's records, cut into pieces of its own size: no piece
        // moves into a member where it would join a record to what it never belonged to.
        {"materiaalkoppelingen in de groepkoppelingen", {}, kopieer("file_makp.kwl", "file_grkp.kwl"), {},
         noemt([](Boom &) { return QStringLiteral("groep "); }), metReparatie, 0, false, nullptr, false, 0, false, true},
        // A data member holding the records of another kind, longer than its own: none of its
        // pieces is taken as a group.
        {"feiten in de groepen", {}, kopieer("file_sf.kwl", "file_gr.kwl"), {},
         noemt([](Boom &) { return QStringLiteral("groep "); }), metOpschonen, 0, false, nullptr, false, 0, false, true},
        // The last group name lost: the group stays, with its members.
        {"groepnamen afgekapt", {}, kap("file_gt.kwl", 16 + 2 * 5),
         [](Boom &b, ClsDatabase &db) {
             EXPECT_TRUE(db.bestaatGroep(b.groepVanDirk));
             std::vector<ClsGroepJoinRecord> leden;
             db.groepkoppelingen.zoekJoinrecords(b.groepVanDirk, 6, leden);
             EXPECT_EQ(leden.size(), 2u);
         },
         noemt([](Boom &b) { return QStringLiteral("groep %1 ").arg(b.groepVanDirk); })},
        // The births member holding the facts: the births go, none stands twice for a person.
        {"feiten in de geboortes", {}, kopieer("file_sf.kwl", "file_sr.kwl"), {},
         noemt([](Boom &) { return QStringLiteral("geboorte en overlijden "); }), metReparatie},
        {"feitkoppelingen in de materiaalkoppelingen", {}, kopieer("file_sfkp.kwl", "file_makp.kwl"), {},
         noemt([](Boom &) { return QStringLiteral("materiaal "); }), metOpschonen, 0, false, nullptr, false, 0, false, true},
        // The fact member holding the media joins, whole or cut into a record: none of the 16-byte
        // windows that lie across their records is a fact join, and Bert shows no fact of Anna's.
        // The repair leaves the facts that lost their joins to the clean-up.
        {.naam = "materiaalkoppelingen in de feitkoppelingen", .maak = materiaalkoppelingAlsFeitkoppeling,
         .maakInContainer = materiaalInFeitkoppelingen(100), .magAnders = noemt([](Boom &) { return QStringLiteral("feit "); }),
         .gemendDoor = metOpschonen, .nietsErbij = true, .maakIsGaaf = true},
        {.naam = "materiaalkoppelingen in de feitkoppelingen, afgekapt op 55%", .maak = materiaalkoppelingAlsFeitkoppeling,
         .maakInContainer = materiaalInFeitkoppelingen(55), .magAnders = noemt([](Boom &) { return QStringLiteral("feit "); }),
         .gemendDoor = metOpschonen, .nietsErbij = true, .maakIsGaaf = true},
        {.naam = "materiaalkoppelingen in de feitkoppelingen, afgekapt op 30%", .maak = materiaalkoppelingAlsFeitkoppeling,
         .maakInContainer = materiaalInFeitkoppelingen(30), .magAnders = noemt([](Boom &) { return QStringLiteral("feit "); }),
         .gemendDoor = metOpschonen, .nietsErbij = true, .maakIsGaaf = true},
        {.naam = "materiaalkoppelingen in de feitkoppelingen, een record korter", .maak = materiaalkoppelingAlsFeitkoppeling,
         .maakInContainer =
             [](Container &c) {
                 materiaalInFeitkoppelingen(100)(c);
                 kap("file_sfkp.kwl", 36)(c);
             },
         .magAnders = noemt([](Boom &) { return QStringLiteral("feit "); }), .gemendDoor = metOpschonen,
         .nietsErbij = true, .maakIsGaaf = true},
        // The group and media joins in each other's member, whole or cut: every membership and
        // every media link comes back whole.
        {"groep- en materiaalkoppelingen verwisseld", {}, groepenEnMaterialenVerwisseld(false), {}, {},
         door(Loop::Reparatie) | door(Loop::Opschonen) | door(Loop::Beide), 0, false, groepenEnMaterialenVreemd, false, 0,
         false, true},
        {"groep- en materiaalkoppelingen verwisseld en afgekapt", {}, groepenEnMaterialenVerwisseld(true), {}, {},
         door(Loop::Reparatie) | door(Loop::Opschonen) | door(Loop::Beide), 0, false, groepenEnMaterialenVreemd, false, 0,
         false, true},
        // Two groups whose records carry the first group's id, all else whole: each gets its own id
        // back, with its members.
        {"groepen met het nummer van de eerste", {}, groepenMetHetNummerVanDeEerste(2), groepenMetHunLeden, {},
         door(Loop::Reparatie) | door(Loop::Opschonen) | door(Loop::Beide), 0, false, nullptr, false, 0, false, true},
        // The same with the fact and group joins in each other's member: the joins go back before the
        // ids are judged, by either run.
        {.naam = "groepen met het nummer van de eerste en feit- en groepkoppelingen verwisseld",
         .maakInContainer = samen({groepenMetHetNummerVanDeEerste(2), verwissel("file_sfkp.kwl", "file_grkp.kwl")}),
         .hersteld = groepenMetHunLeden, .openMeldt = feitenEnGroepenVreemd, .nietsErbij = true},
        // Birth and death records whose person field names another person (who has his own), or
        // nobody, their index entries whole: each is the record of the person its entry names.
        {.naam = "geboortes met de persoon van een ander",
         .maakInContainer = samen({zoalsIn(geboortepersoon, 3, {0}), zoalsIn(geboortepersoon, 4, {1})}),
         .nietsErbij = true},
        {.naam = "geboortes van niemand", .maakInContainer = metWaarde(geboortepersoon, {0, 1}, 900), .nietsErbij = true},
        {.naam = "overlijdens met de persoon van een ander",
         .maakInContainer = samen({zoalsIn(overlijdenspersoon, 3, {0}), zoalsIn(overlijdenspersoon, 4, {1})}),
         .nietsErbij = true},
        {.naam = "overlijdens van niemand", .maakInContainer = metWaarde(overlijdenspersoon, {0, 1}, 900),
         .nietsErbij = true},
        // The same of relation records: the couple's relation carries an id nobody holds, or that of
        // the one-sided relation.
        {.naam = "relatie met een nummer van niemand", .maakInContainer = metWaarde(relatienummer, {0}, 0x5EED0001u),
         .nietsErbij = true},
        {.naam = "relatie met het nummer van een andere", .maakInContainer = zoalsIn(relatienummer, 1, {0}),
         .nietsErbij = true},
        // Cor and Dirk carry Bert's id; their births, deaths and links name their own: each gets his
        // own back, nobody is deleted. Bert keeps his id, so the histories move nobody.
        {.naam = "personen met het nummer van hun voorganger", .maakInContainer = zoalsIn(persoonsnummer, 1, {2, 3}),
         .hersteld = [](Boom &, ClsDatabase &db) { EXPECT_TRUE(db.verplaatstePersonen.neem().empty()); },
         .nietsErbij = true},
        // The same of matches and value-adds: Anna's names Bert (who has his own), or nobody.
        {.naam = "matches met de persoon van een ander", .maak = matchesVanAnnaEnBert,
         .maakInContainer = zoalsIn(matchpersoon, 1, {0}), .nietsErbij = true, .maakIsGaaf = true},
        {.naam = "matches van niemand", .maak = matchesVanAnnaEnBert,
         .maakInContainer = metWaarde(matchpersoon, {0}, 900), .nietsErbij = true, .maakIsGaaf = true},
        {.naam = "value-adds met de persoon van een ander", .maak = matchesVanAnnaEnBert,
         .maakInContainer = zoalsIn(valueaddpersoon, 1, {0}), .nietsErbij = true, .maakIsGaaf = true},
        {.naam = "value-adds van niemand", .maak = matchesVanAnnaEnBert,
         .maakInContainer = metWaarde(valueaddpersoon, {0}, 900), .nietsErbij = true, .maakIsGaaf = true},
        // Bert's and Cor's facts carry the id of Eva's; their joins name their own.
        {.naam = "feiten met het nummer van het vorige", .maak = feitenVanBertEnCor,
         .maakInContainer = zoalsIn(feitnummer, 1, {2, 3}), .nietsErbij = true, .maakIsGaaf = true},
        // The groups member emptied or gone: the runs refuse the tree, and editing goes on without a
        // new group taking the slot that a gone group's entry names.
        {"groepen leeg", {}, [](Container &c) { *c.lid(QStringLiteral("file_gr.kwl")) = QByteArray(); }, {},
         noemt([](Boom &) { return QStringLiteral("groep "); }), 0, 0, false, "De stamboom is onvolledig.", true},
        {"groepen ontbreken", {}, [](Container &c) { c.verwijder(QStringLiteral("file_gr.kwl")); }, {},
         noemt([](Boom &) { return QStringLiteral("groep "); }), 0, 0, false, "De stamboom is onvolledig.", true},
        // The same for the relations, births, deaths, conditions, matches and value-adds: no new
        // record takes the slot that the entry of a gone one names.
        {"relaties leeg", {}, leeg("file_sh.kwl"), {}, noemt([](Boom &) { return QStringLiteral("relatie "); }), 0, 0,
         false, "De stamboom is onvolledig.", true, 0, true},
        {"relaties ontbreken", {}, zonderLid("file_sh.kwl"), {}, noemt([](Boom &) { return QStringLiteral("relatie "); }),
         0, 0, false, "De stamboom is onvolledig.", true, 0, true},
        {"geboortes leeg", {}, leeg("file_sr.kwl"), {}, noemt([](Boom &) { return QStringLiteral("geboorte en overlijden "); }),
         0, 0, false, "De stamboom is onvolledig.", true},
        {"geboortes ontbreken", {}, zonderLid("file_sr.kwl"), {},
         noemt([](Boom &) { return QStringLiteral("geboorte en overlijden "); }), 0, 0, false, "De stamboom is onvolledig.",
         true},
        {"overlijdens leeg", {}, leeg("file_so.kwl"), {},
         noemt([](Boom &) { return QStringLiteral("geboorte en overlijden "); }), 0, 0, false, "De stamboom is onvolledig.",
         true},
        {"overlijdens ontbreken", {}, zonderLid("file_so.kwl"), {},
         noemt([](Boom &) { return QStringLiteral("geboorte en overlijden "); }), 0, 0, false, "De stamboom is onvolledig.",
         true},
        {"condities leeg", metConditie, leeg("file_ci.kwl"), {}, {}, 0, 0, false, "De stamboom is onvolledig.", true},
        {"condities ontbreken", metConditie, zonderLid("file_ci.kwl"), {}, {}, 0, 0, false, "De stamboom is onvolledig.",
         true},
        {"matches leeg", metMatch, leeg("file_mm.kwl"), {}, {}, 0, 0, false, "De stamboom is onvolledig.", true},
        {"matches ontbreken", metMatch, zonderLid("file_mm.kwl"), {}, {}, 0, 0, false, "De stamboom is onvolledig.", true},
        {"value-adds leeg", metMatch, leeg("file_mv.kwl"), {}, {}, 0, 0, false, "De stamboom is onvolledig.", true},
        {"value-adds ontbreken", metMatch, zonderLid("file_mv.kwl"), {}, {}, 0, 0, false, "De stamboom is onvolledig.",
         true},
    };
}

void BeschadigdeBoom::doorloop(Loop loop) {
    int nummer = 0;
    for (const Schade &g : schades()) {
        SCOPED_TRACE(g.naam);
        nsEigenschappen::bladwijzers.clear();
        Boom b;
        openLog();
        if (g.maak && g.maakIsGaaf)
            g.maak(b);
        const std::set<QString> voor = inhoud(b.t.db);
        const QStringList gaaf = nsSamenhang::controleer(b.t.db) + nsSamenhang::controleerVerwijzingen(b.t.db);
        ASSERT_EQ(gaaf, QStringList());
        if (g.maak && !g.maakIsGaaf)
            g.maak(b);
        ASSERT_TRUE(b.t.db.bewaar());
        Container beschadigd = Container::lees(nsBestandsinhoud::lees(b.t.db.stamboompad));
        if (g.maakInContainer)
            g.maakInContainer(beschadigd);
        {
            const QString pad = logmap.pad(QStringLiteral("/boom%1.kwst").arg(++nummer));
            ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, beschadigd.bytes()));
            ClsGescripteVraagDialoog dialoog;
            std::unique_ptr<ClsDatabase> db = std::make_unique<ClsDatabase>(pad, geheugenModus);
            if (g.openWeigert) {
                // Refused like any malformed container, with the causes; the file stays as it was.
                EXPECT_FALSE(db->openStamboom(false));
                ASSERT_EQ(dialoog.getoond().size(), 1);
                EXPECT_TRUE(dialoog.getoond()[0].tekst.startsWith(
                    QStringLiteral("De stamboom kan niet worden geopend. Dit kan één van de volgende oorzaken hebben:")))
                    << dialoog.getoond()[0].tekst.toStdString();
                EXPECT_EQ(nsBestandsinhoud::lees(pad), beschadigd.bytes());
                continue;
            }
            ASSERT_TRUE(db->openStamboom(false));
            const qsizetype getoondBijOpenen = dialoog.getoond().size();
            if (g.openMeldt) {
                EXPECT_EQ(getoondBijOpenen, 1);
                EXPECT_TRUE(getoondBijOpenen != 0 &&
                            dialoog.getoond()[0].tekst.startsWith(QString::fromUtf8(g.openMeldt)));
            }
            openLog();
            // An incomplete tree is refused by every run, and nothing changes.
            const auto loopt = [&](ClsOnderhoudsthread &thread) {
                draai(thread);
                if (g.onvolledig)
                    EXPECT_TRUE(thread.fout && thread.foutmelding.contains(QStringLiteral("de stamboom is onvolledig")))
                        << thread.foutmelding.toStdString();
                else
                    EXPECT_FALSE(thread.fout) << thread.foutmelding.toStdString();
            };
            if (loop != Loop::Opschonen) {
                ClsThreadBestandreparatie reparatie(*db, nullptr);
                loopt(reparatie);
            }
            const bool gemend = (g.gemendDoor & door(loop)) != 0;
            if (loop == Loop::Reparatie && gemend && g.hersteld)
                g.hersteld(b, *db);
            if (loop != Loop::Reparatie) {
                ClsThreadBestandherstel opschonen(*db, false, nullptr);
                loopt(opschonen);
            }
            if (loop != Loop::Reparatie && gemend && g.hersteld)
                g.hersteld(b, *db);
            // The member files agree with each other.
            if (gemend) {
                EXPECT_EQ(nsSamenhang::controleer(*db) + nsSamenhang::controleerVerwijzingen(*db), QStringList());
            }
            // Whatever member held what, a key names one record.
            geenDubbeleSleutels(*db);
            if (g.nietsErbij)
                nietsErbij(b, *db);
            // Everything that was intact is still there with its data.
            const std::set<QString> na = inhoud(*db);
            for (const QString &regel : voor)
                if (!na.count(regel) && !(g.magAnders && g.magAnders(b, regel)))
                    ADD_FAILURE() << "weg: " << regel.toStdString();
            if (!g.relatiesWeg) {
                EXPECT_EQ(huwelijk(*db, b.eenzijdig),
                          QStringLiteral("%1+0 %2 Ferrara").arg(b.d).arg(ClsDatum::vanDagMaandJaar(12, 1, 1497).waarde()));
            }
            if (gemend) {
                EXPECT_EQ(qsizetype(db->koppelingen.aantal()), b.koppelingen);
            }
            // A person added afterwards is stored whole.
            ClsPersoon nieuw;
            nieuw.record.voornamen = db->voornamen.schrijfTekstrecord(QStringLiteral("Nieuwe"), true);
            const quint32 id = db->voegPersoonToe(nieuw);
            ASSERT_NE(id, 0u);
            EXPECT_EQ(eigenGeboorteEnOverlijden(*db, id), std::optional<qint32>(0));
            EXPECT_EQ(tekstVan(db->voornamen, db->geefPersoon(id).record.voornamen), QStringLiteral("Nieuwe"));
            // Nothing of a gone record shows on it, nor on a new fact, group and medium of it.
            toontNietsVanWeg(*db, id, logmap.pad(QStringLiteral("/nieuw%1.jpg").arg(nummer)));
            // And a whole edit of new persons, partners, a child, a fact, a group and a medium.
            nsSamenhang::voerBatchUit(*db, 1);
            EXPECT_EQ(nsSamenhang::ontbrekendeBatches(*db, {1}), QStringList());
            // Dates, a match and its value-add of the new person and of one that was there.
            schrijfEigenGegevens(*db, {id, b.a});
            toontEigenGegevens(*db, {id, b.a});
            toontAlleenEigenGegevens(*db);
            if (gemend) {
                EXPECT_EQ(nsSamenhang::controleer(*db) + nsSamenhang::controleerVerwijzingen(*db), QStringList());
            }
            // Saved, the tree opens again without a word and holds the same.
            bewaarLog();
            ASSERT_TRUE(db->bewaar());
            db->sluit();
            db.reset();
            ClsDatabase terug(pad, directeModus);
            ASSERT_TRUE(terug.openStamboom(false));
            EXPECT_EQ(dialoog.getoond().size(), getoondBijOpenen);
            EXPECT_EQ(terug.personenlijst.aantal(), 9u - g.personenWeg + g.personenErbij);
            toontAlleenEigenGegevens(terug);
            toontEigenGegevens(terug, {id, b.a});
            EXPECT_EQ(nsSamenhang::ontbrekendeBatches(terug, {1}), QStringList());
            if (!g.relatiesWeg) {
                EXPECT_GE(terug.zoekRelatiePositie(b.eenzijdig), 0);
                EXPECT_GE(terug.zoekRelatiePositie(b.paar), 0);
                EXPECT_EQ(huwelijk(terug, b.paar), QStringLiteral("%1+%2 %3 Delft")
                                                       .arg(b.a)
                                                       .arg(b.b)
                                                       .arg(ClsDatum::vanDagMaandJaar(1, 5, 1900).waarde()));
            }
            EXPECT_EQ(tekstVan(terug.voornamen, terug.geefPersoon(id).record.voornamen), QStringLiteral("Nieuwe"));
            if (gemend) {
                EXPECT_EQ(nsSamenhang::controleer(terug), QStringList());
            }
            terug.sluit();
        }
    }
}

TEST_F(BeschadigdeBoom, ReparatieHoudtWatGaafWas) {
    doorloop(Loop::Reparatie);
    EXPECT_TRUE(log().contains(QStringLiteral("Bestandsreparatie relatie: index opnieuw opgebouwd")));
    EXPECT_TRUE(log().contains(QStringLiteral("Bestandsreparatie groepkoppeling: index opnieuw gesorteerd")));
    EXPECT_TRUE(log().contains(QStringLiteral(
        "Bestandsreparatie teksten: Voornaam: 1 records verwezen naar ontbrekende teksten; verwijzingen gewist")));
    EXPECT_TRUE(log().contains(QStringLiteral("Bestandsreparatie teksten: Voornaam: tekstnummer 4294967295 vervangen door ")));
    EXPECT_TRUE(log().contains(QStringLiteral("Bestandsreparatie groep: 2 records zonder geldige groep verwijderd")));
    EXPECT_TRUE(log().contains(QStringLiteral("Bestandsreparatie groep: 2 records hun eigen groepsnummer teruggegeven")));
    EXPECT_TRUE(log().contains(QRegularExpression(
        QStringLiteral("Bestandsreparatie koppelingen: \\d+ stukken van records van een andere grootte verwijderd"))));
    EXPECT_TRUE(log().contains(QStringLiteral("Bestandsreparatie persoon: intern nummer 4294967293 vervangen door ")));
    for (const char *regel : {"persoon: 2 records hun eigen persoonsnummer teruggegeven",
                              "feiten: 2 records hun eigen feitnummer teruggegeven",
                              "geboorte: 2 records het nummer van hun indexingang teruggegeven",
                              "overlijden: 2 records het nummer van hun indexingang teruggegeven",
                              "relatie: 1 records het nummer van hun indexingang teruggegeven",
                              "match: 1 records het nummer van hun indexingang teruggegeven",
                              "value add: 1 records het nummer van hun indexingang teruggegeven"})
        EXPECT_TRUE(log().contains(QStringLiteral("Bestandsreparatie ") + QString::fromUtf8(regel))) << regel;
}

TEST_F(BeschadigdeBoom, OpschonenHoudtWatGaafWas) {
    doorloop(Loop::Opschonen);
    // The entries of what an emptied or missing member took went before a new record took a slot.
    for (const char *soort : {"Groep toevoegen: \\d+ indexingangen van verdwenen groepen",
                              "Relatie toevoegen: \\d+ indexingangen van verdwenen relaties",
                              "Geboorte toevoegen: \\d+ indexingangen van verdwenen geboortes",
                              "Overlijden toevoegen: \\d+ indexingangen van verdwenen overlijdens",
                              "Conditie toevoegen: 1 indexingangen van verdwenen condities",
                              "Match toevoegen: 1 indexingangen van verdwenen matches",
                              "Value-add toevoegen: 1 indexingangen van verdwenen value-adds"})
        EXPECT_TRUE(log().contains(QRegularExpression(QString::fromLatin1(soort) + QStringLiteral(" verwijderd\\r?\\n"))))
            << soort;
    EXPECT_TRUE(log().contains(QStringLiteral("Bestandsherstel groep: 2 records zonder geldige groep verwijderd")));
    EXPECT_TRUE(log().contains(QStringLiteral("Bestandsherstel groep: 2 records hun eigen groepsnummer teruggegeven")));
    EXPECT_TRUE(log().contains(QRegularExpression(
        QStringLiteral("Bestandsherstel koppelingen: \\d+ stukken van records van een andere grootte verwijderd"))));
    EXPECT_TRUE(log().contains(QStringLiteral("Bestandsherstel persoon: intern nummer 4294967293 vervangen door ")));
    for (const char *regel : {"persoon: 2 records hun eigen persoonsnummer teruggegeven",
                              "feiten: 2 records hun eigen feitnummer teruggegeven",
                              "geboorte: 2 records het nummer van hun indexingang teruggegeven",
                              "overlijden: 2 records het nummer van hun indexingang teruggegeven",
                              "huwelijk: 1 records het nummer van hun indexingang teruggegeven",
                              "match: 1 records het nummer van hun indexingang teruggegeven",
                              "value add: 1 records het nummer van hun indexingang teruggegeven"})
        EXPECT_TRUE(log().contains(QStringLiteral("Bestandsherstel ") + QString::fromUtf8(regel))) << regel;
}

TEST_F(BeschadigdeBoom, ReparatieEnOpschonenHoudenWatGaafWas) { doorloop(Loop::Beide); }

TEST_F(BeschadigdeBoom, EenNieuwePersoonKrijgtGeenIdDatEenIngangNogNoemt) {
    // Without a repair: the entries of a gone person stay, and the new person passes above them.
    Boom b;
    const quint32 weg = b.t.db.personenlijst.hoogsteId() + 1;
    b.t.geboorte(weg, [](ClsGeboorteRecord &r) { r.gewicht = 4100; });
    b.t.overlijden(weg);
    {
        ClsThreadBestandherstel opschonen(b.t.db, false, nullptr);
        draai(opschonen);
        ASSERT_FALSE(opschonen.fout) << opschonen.foutmelding.toStdString();
    }
    const quint32 id = b.t.db.voegPersoonToe(ClsPersoon());
    EXPECT_EQ(id, weg + 1);
    EXPECT_TRUE(eigenGeboorteEnOverlijden(b.t.db, id).has_value());
    ClsGeboorteRecord geboorte;
    b.t.db.geboortes.leesRecord(geboorte,
                                b.t.db.geboorteIndex.geefRecord(quint32(b.t.db.geboorteIndex.zoekPositie(ClsIndexRecord(id, 0))))->recordnummer);
    EXPECT_EQ(geboorte.gewicht, 0);
}

TEST_F(BeschadigdeBoom, OntbrekendOfLeegDeelbestandWordtGeweigerd) {
    const struct {
        const char *achtervoegsel;
        bool leeg;
    } gevallen[] = {{"_sp", true}, {"_sp", false}, {"_sh", false}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(std::string(g.achtervoegsel) + (g.leeg ? " leeg" : " weg"));
        Boom b;
        const QString pad = b.t.db.basispad + QString::fromLatin1(g.achtervoegsel) + QStringLiteral(".kwl");
        ASSERT_TRUE(QFile::exists(pad));
        if (g.leeg)
            ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, QByteArray()));
        else
            ASSERT_TRUE(QFile::remove(pad));
        b.t.db.bepaalOntbrekendeDeelbestanden();
        const QString naam = b.t.db.stamboomnaam + QString::fromLatin1(g.achtervoegsel) + QStringLiteral(".kwl");
        ASSERT_EQ(b.t.db.ontbrekendeDeelbestanden(), QStringList{naam});
        EXPECT_TRUE(b.t.db.ontbrekendeDeelbestandenTekst().contains(naam));
        const quint32 relaties = b.t.db.relaties.aantalVerwijderdeRecords();
        const auto weigert = [&](ClsOnderhoudsthread &thread) {
            draai(thread);
            EXPECT_TRUE(thread.fout);
            EXPECT_TRUE(thread.foutmelding.contains(QStringLiteral("de stamboom is onvolledig"))) <<
                thread.foutmelding.toStdString();
            EXPECT_TRUE(thread.foutmelding.contains(naam));
            EXPECT_FALSE(thread.foutmelding.contains(QStringLiteral("fileheader")));
        };
        ClsThreadBestandreparatie reparatie(b.t.db, nullptr);
        weigert(reparatie);
        ClsThreadBestandherstel advies(b.t.db, true, nullptr);
        weigert(advies);
        ClsThreadBestandherstel opschonen(b.t.db, false, nullptr);
        weigert(opschonen);
        // Nothing that names the missing records went.
        EXPECT_EQ(qsizetype(b.t.db.koppelingen.aantal()), b.koppelingen);
        EXPECT_EQ(b.t.db.relaties.aantalVerwijderdeRecords(), relaties);
    }
}

TEST_F(BeschadigdeBoom, OnvolledigeContainerWordtBijHetOpenenGemeldEnGeweigerd) {
    const OntbrekendLid gevallen[] = {{"_sp", true}, {"_sp", false}, {"_sh", false}};
    Boom b;
    ASSERT_TRUE(b.t.db.bewaar());
    const Container gaaf = Container::lees(nsBestandsinhoud::lees(b.t.db.stamboompad));
    int nummer = 0;
    for (const auto &g : gevallen) {
        SCOPED_TRACE(std::string(g.lid) + (g.leeg ? " leeg" : " weg"));
        const Container c = zonder(gaaf, g);
        const QString naam = QStringLiteral("onvolledig%1").arg(++nummer);
        const QString pad = logmap.pad(QStringLiteral("/") + naam + QStringLiteral(".kwst"));
        ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, c.bytes()));
        ClsGescripteVraagDialoog dialoog;
        ClsDatabase db(pad, directeModus);
        ASSERT_TRUE(db.openStamboom(false));
        const QString deelbestand = naam + QString::fromLatin1(g.lid) + QStringLiteral(".kwl");
        ASSERT_EQ(dialoog.getoond().size(), 1);
        EXPECT_EQ(dialoog.getoond()[0].tekst, QStringLiteral("De stamboom is onvolledig. Deze deelbestanden ontbreken of "
                                                             "zijn leeg: %1. Zet een recente veiligheidskopie terug.")
                                                  .arg(deelbestand));
        const quint32 koppelingen = db.koppelingen.aantal();
        ClsThreadBestandreparatie reparatie(db, nullptr);
        ClsThreadBestandherstel advies(db, true, nullptr);
        ClsThreadBestandherstel opschonen(db, false, nullptr);
        for (ClsOnderhoudsthread *thread : std::initializer_list<ClsOnderhoudsthread *>{&reparatie, &advies, &opschonen}) {
            draai(*thread);
            EXPECT_TRUE(thread->fout);
            EXPECT_TRUE(thread->foutmelding.contains(QStringLiteral("de stamboom is onvolledig")));
            EXPECT_TRUE(thread->foutmelding.contains(deelbestand));
        }
        // Nothing that names the missing records went.
        EXPECT_EQ(db.koppelingen.aantal(), koppelingen);
        EXPECT_EQ(koppelingen, quint32(b.koppelingen));
        db.sluit();
    }
}

TEST_F(BeschadigdeBoom, InEenOnvolledigeBoomNoemtNieuwNietsVanWatWegIs) {
    // The open warns and editing goes on; the runs refuse such a tree, so nothing clears what the
    // records still name: new ids pass above it.
    const OntbrekendLid gevallen[] = {{"_sf", true}, {"_gr", true}, {"_vn", false}};
    Boom b;
    ASSERT_TRUE(b.t.db.bewaar());
    const Container gaaf = Container::lees(nsBestandsinhoud::lees(b.t.db.stamboompad));
    int nummer = 0;
    for (const auto &g : gevallen) {
        SCOPED_TRACE(std::string(g.lid) + (g.leeg ? " leeg" : " weg"));
        const Container c = zonder(gaaf, g);
        const QString pad = logmap.pad(QStringLiteral("/rest%1.kwst").arg(++nummer));
        ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, c.bytes()));
        ClsGescripteVraagDialoog dialoog;
        ClsDatabase db(pad, geheugenModus);
        ASSERT_TRUE(db.openStamboom(false));
        ASSERT_EQ(dialoog.getoond().size(), 1);
        EXPECT_TRUE(dialoog.getoond()[0].tekst.startsWith(QStringLiteral("De stamboom is onvolledig.")));
        ClsPersoon nieuw;
        nieuw.record.voornamen = db.voornamen.schrijfTekstrecord(QStringLiteral("Nieuwe"), true);
        const quint32 id = db.voegPersoonToe(nieuw);
        ASSERT_NE(id, 0u);
        toontNietsVanWeg(db, id, logmap.pad(QStringLiteral("/rest%1.jpg").arg(nummer)));
        // The persons keep their own names (or none): none is renamed to the new one.
        for (quint32 p : {b.a, b.b, b.c, b.d, b.e})
            EXPECT_NE(tekstVan(db.voornamen, db.geefPersoon(p).record.voornamen), QStringLiteral("Nieuwe")) << p;
        db.sluit();
    }
}

TEST_F(BeschadigdeBoom, NaEenOnderbrekingBlijvenDeFeitenBijVerwisseldeKoppelbestanden) {
    // What a crash left is mended at the reopen by the join members: not while they hold each
    // other's contents.
    Boom b;
    ClsDatabase &db = b.t.db;
    const auto alle = [](const auto &bestand) {
        return bestand.leesRecords([](auto r) { return std::vector<ClsJoinRecord>(r.begin(), r.end()); });
    };
    const std::vector<ClsJoinRecord> feiten = alle(db.feitenkoppelingen), groepen = alle(db.groepkoppelingen);
    const auto vul = [](auto &bestand, const std::vector<ClsJoinRecord> &joins) {
        bestand.wijzigRecords([&](auto &records) {
            records.clear();
            for (const ClsJoinRecord &j : joins)
                records.emplace_back(j.id1, j.soort1, j.id2, j.soort2);
        });
        bestand.schrijfIndex(true);
    };
    vul(db.feitenkoppelingen, groepen);
    vul(db.groepkoppelingen, feiten);
    ASSERT_EQ(nsJoinleden::vreemd(db), QStringList({QStringLiteral("Feitenkoppelingen"), QStringLiteral("Groepkoppelingen")}));
    db.herstelHalveBewerkingen();
    EXPECT_EQ(db.feitenlijst.aantal(), 2u);
    EXPECT_EQ(db.feiten.aantalVerwijderdeRecords(), 0u);
    EXPECT_EQ(nsJoinleden::herplaats(db).verplaatst, 14u);
    EXPECT_EQ(alle(db.feitenkoppelingen).size(), feiten.size());
    EXPECT_EQ(alle(db.groepkoppelingen).size(), groepen.size());
    EXPECT_EQ(nsJoinleden::vreemd(db), QStringList());
}
