// Thousands of family operations in a random order with random answers on a small tree in memory
// mode: after every step the family rules still hold. A failure names its seed and step; with the
// environment variable KWENDEL_FAMILIE_ZAAD set, an instance replays that seed.
#include "KoppelFixture.h"

#include "support/FamilieControle.h"

#include <optional>
#include <random>

namespace {
constexpr int aantalPersonen = 10;
constexpr int stappenPerZaad = 750;

// Answers every question with Ja, Nee or Annuleer, drawn from the run's generator.
class ClsWillekeurigeVragen : public IVraagDialoog {
public:
    explicit ClsWillekeurigeVragen(std::mt19937 &toeval) : m_toeval(toeval), m_vorige(geinstalleerd()) {
        installeer(this);
    }
    ~ClsWillekeurigeVragen() override { installeer(m_vorige); }
    ClsVraagantwoord toon(const ClsVraagopdracht &) override {
        static constexpr qint32 antwoorden[] = {6, 6, 7, 7, 2};
        return {antwoorden[m_toeval() % 5], false};
    }
    bool wordtGetoond() const override { return false; }

private:
    std::mt19937 &m_toeval;
    IVraagDialoog *m_vorige;
};

// Chooses one of the entries or cancels.
class ClsWillekeurigeKeuze : public IKeuzeDialoog {
public:
    explicit ClsWillekeurigeKeuze(std::mt19937 &toeval) : m_toeval(toeval), m_vorige(geinstalleerd()) {
        installeer(this);
    }
    ~ClsWillekeurigeKeuze() override { installeer(m_vorige); }
    qint32 kies(const QString &, const QStringList &beschrijvingen) override {
        return qint32(m_toeval() % quint32(beschrijvingen.size() + 1)) - 1;
    }

private:
    std::mt19937 &m_toeval;
    IKeuzeDialoog *m_vorige;
};

class ClsWillekeurigeFamilie : public KoppelStamboom {
public:
    explicit ClsWillekeurigeFamilie(quint32 zaad) : toeval(zaad) {
        for (int i = 0; i < aantalPersonen; ++i)
            nieuwePersoon();
    }

    // One random operation; returns what it did, for the failure message. Deleting is rare: it
    // saves every file of the tree.
    QString stap() {
        const quint32 worp = getal(50);
        if (worp < 10)
            return partner();
        if (worp < 25)
            return kindKoppelen();
        if (worp < 35)
            return ontkoppelen();
        if (worp < 49)
            return soortWijzigen();
        return verwijderen();
    }

private:
    quint32 getal(quint32 n) { return toeval() % n; }
    quint32 iemand() { return ids[getal(quint32(ids.size()))]; }
    qint32 voorkeuze() { return qint32(getal(3)); } // ask, Nee or Ja
    qint32 soort() { return getal(2) ? 0 : qint32(getal(5)); }

    void nieuwePersoon() {
        const quint8 geslacht = quint8(getal(5) % 3); // more men and women than unknown
        const QString naam = QStringLiteral("P%1").arg(ids.size());
        const quint32 vlag = getal(20);
        ids.push_back(vlag == 0   ? persoon(naam, geslacht, {ePersoonVlag::Kinderloos})
                      : vlag == 1 ? persoon(naam, geslacht, {ePersoonVlag::Ongehuwd})
                                  : persoon(naam, geslacht));
    }

    // As the main window does: never oneself, nobody flagged partnerless.
    QString partner() {
        const quint32 a = iemand(), b = iemand();
        ClsPersoonNieuw nieuw;
        nieuw.persoon = db.geefPersoon(b);
        nieuw.soort = qint32(getal(6));
        if (a == b || nieuw.persoon.record.heeftVlag(ePersoonVlag::Ongehuwd))
            return QStringLiteral("geen partner");
        const ClsPersoon huidig = db.geefPersoon(a);
        const qint32 aantal = qint32(db.geefGekoppeldePersonen(a, 1, 0).size());
        db.voegPartnerToe(nieuw, voorkeuze(), a, huidig.record.geslacht, aantal);
        return QStringLiteral("partner %1 van %2").arg(b).arg(a);
    }

    QString kindKoppelen() {
        const quint32 ouder = iemand(), kind = iemand();
        const qint32 s = soort();
        const ClsPersoonKoppelingen partners = db.geefGekoppeldePersonen(ouder, 1, 0);
        if (partners.empty() || getal(2)) {
            db.koppelKindAanOuder(ouder, kind, s, voorkeuze());
            return QStringLiteral("kind %1 aan ouder %2 soort %3").arg(kind).arg(ouder).arg(s);
        }
        const qint32 positie = qint32(getal(quint32(partners.size())));
        const ClsPersoonKoppeling &gekozen = partners[size_t(positie)];
        const quint32 partner =
            gekozen.persoon.record.heeftVlag(ePersoonVlag::Kinderloos) ? 0 : gekozen.koppeling.anderePersoon;
        db.koppelKindAanOuderMetPartner(ouder, partner, positie, kind, s, voorkeuze());
        return QStringLiteral("kind %1 aan ouder %2 met partner %3 soort %4")
            .arg(kind)
            .arg(ouder)
            .arg(partner)
            .arg(s);
    }

    // A parent-child link, from the child's parents list or the parent's children list.
    struct OuderKind {
        ClsPersoonKoppeling ingang;
        bool vanKind = false;
        quint32 ouder = 0, kind = 0;
    };
    std::optional<OuderKind> ouderKoppeling() {
        const quint32 p = iemand();
        const bool vanKind = getal(2);
        const ClsPersoonKoppelingen lijst = db.geefGekoppeldePersonen(p, vanKind ? 2 : 3, 0);
        if (lijst.empty())
            return std::nullopt;
        const ClsPersoonKoppeling &k = lijst[getal(quint32(lijst.size()))];
        const quint32 ander = k.koppeling.anderePersoon;
        return OuderKind{k, vanKind, vanKind ? ander : p, vanKind ? p : ander};
    }

    QString ontkoppelen() {
        const std::optional<OuderKind> k = ouderKoppeling();
        if (!k)
            return QStringLiteral("geen ontkoppeling");
        const qint32 kant = k->vanKind ? -1 : qint32(getal(2));
        db.ontkoppelOuderEnKind(k->ouder, kant, k->kind, k->ingang, voorkeuze(),
                                k->vanKind ? k->kind : k->ouder);
        return QStringLiteral("ontkoppel ouder %1 en kind %2").arg(k->ouder).arg(k->kind);
    }

    QString soortWijzigen() {
        std::optional<OuderKind> k = ouderKoppeling();
        if (!k)
            return QStringLiteral("geen soortwijziging");
        const qint32 s = soort();
        db.wijzigKoppelingsoortOuderKind(k->ingang.koppeling, k->ouder, k->kind, s);
        return QStringLiteral("soort van ouder %1 en kind %2 naar %3").arg(k->ouder).arg(k->kind).arg(s);
    }

    // The tree keeps its size: somebody new takes the place of the deleted person.
    QString verwijderen() {
        const size_t plek = getal(quint32(ids.size()));
        const quint32 id = ids[plek];
        db.verwijderPersoon(db.geefPersoon(id));
        ids.erase(ids.begin() + qint64(plek));
        nieuwePersoon();
        return QStringLiteral("verwijder %1").arg(id);
    }

    std::mt19937 toeval;
    ClsWillekeurigeVragen antwoorden{toeval};
    ClsWillekeurigeKeuze keuze{toeval};
    std::vector<quint32> ids;
};

// The seed of the instance, or the one the environment gives.
quint32 zaadVoor(quint32 standaard) {
    bool goed = false;
    const quint32 gegeven = qEnvironmentVariable("KWENDEL_FAMILIE_ZAAD").toUInt(&goed);
    return goed ? gegeven : standaard;
}
} // namespace

class FamilieWillekeurig : public ::testing::TestWithParam<quint32> {};

TEST_P(FamilieWillekeurig, DeRegelsHoudenNaElkeStap) {
    const quint32 zaad = zaadVoor(GetParam());
    ClsWillekeurigeFamilie familie(zaad);
    for (int i = 0; i < stappenPerZaad; ++i) {
        const QString gedaan = familie.stap();
        const QStringList fouten = familieFouten(familie.db);
        ASSERT_TRUE(fouten.isEmpty()) << "zaad " << zaad << ", stap " << i << " (" << gedaan.toStdString()
                                      << "): " << fouten.join(u"; "_qs).toStdString();
    }
}

// Four seeds, each in a process of its own under ctest.
INSTANTIATE_TEST_SUITE_P(Zaden, FamilieWillekeurig, ::testing::Values(1u, 2u, 3u, 4u));
