// A tree for the family and witness commands: a scripted relation dialog, a recording person
// window over a real current-person model, and scripted questions.
#pragma once

#include "support/ClsTestStamboom.h"

#include "database/ActieveDatabase.h"
#include "database/PrivacyFixture.h"
#include "foundation/ClsGescripteKeuzeDialoog.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/IKoppelVenster.h"
#include "genealogy/IRelatieDialoog.h"
#include "genealogy/nsKoppelOpdrachten.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// Answers each showing from a queue: the result and, for OK and next, the person read back
// (an existing id) with the kind. Records every request.
class ClsGescripteRelatieDialoog : public IRelatieDialoog {
public:
    // Defaults describe a cancelled showing: no person, and the kind of the request left alone.
    struct Antwoord {
        qint32 resultaat = nsRelatieDialoog::Annuleer;
        quint32 persoon = 0;
        qint32 soort = -1; // -1: the request's kind
    };
    // The dialog registers itself on construction and withdraws by passing nullptr on destruction.
    // It keeps only a reference to the database, so the database must outlive it.
    explicit ClsGescripteRelatieDialoog(ClsDatabase &db) : m_db(db) { installeer(this); }
    ~ClsGescripteRelatieDialoog() override { installeer(nullptr); }

    void antwoord(qint32 resultaat, quint32 persoon = 0, qint32 soort = -1) {
        m_antwoorden.push_back({resultaat, persoon, soort});
    }
    void zetHelpContext(qint32 context) override { helpContexten.push_back(context); }
    void stelIn(const ClsPersoonNieuw &verzoek) override {
        verzoeken.push_back(verzoek);
        m_huidig = verzoek;
    }
    // An empty queue means cancel, and m_laatste then keeps the answer of the previous showing.
    // Otherwise the front answer is copied out before it is erased, because leesInvoer still needs
    // it after this call returns.
    qint32 toonModaal() override {
        if (m_antwoorden.empty())
            return nsRelatieDialoog::Annuleer;
        m_laatste = m_antwoorden.front();
        m_antwoorden.erase(m_antwoorden.begin());
        return m_laatste.resultaat;
    }
    // Relies on stelIn and toonModaal having run first: the result starts as the last request, so
    // fields other than the person and the kind come back unchanged. The person is read from the
    // database now, not when the answer was queued.
    bool leesInvoer(ClsPersoonNieuw &uit) override {
        uit = m_huidig;
        uit.persoon = m_db.geefPersoon(m_laatste.persoon);
        // Zero is a real kind here, so only a negative value keeps the kind of the request.
        if (m_laatste.soort >= 0)
            uit.soort = m_laatste.soort;
        return true;
    }

    std::vector<ClsPersoonNieuw> verzoeken;
    std::vector<qint32> helpContexten;

private:
    ClsDatabase &m_db;
    std::vector<Antwoord> m_antwoorden;
    Antwoord m_laatste;
    ClsPersoonNieuw m_huidig;
};

// The person window as the commands see it: the model reloads on every refresh; calls recorded.
class ClsOpnameKoppelVenster : public IKoppelVenster {
public:
    explicit ClsOpnameKoppelVenster(quint32 persoon) { gaNaarPersoon(persoon); }
    // The global is cleared only if it still points to this window's model. In KoppelFixture::toon
    // the new window is built before the old one is destroyed, so by then the global already
    // belongs to the new model and must survive.
    ~ClsOpnameKoppelVenster() override {
        if (huidigPersoonModel == model.get())
            huidigPersoonModel = nullptr;
    }

    // Reloads the same model object, so references to it stay valid, unlike after gaNaarPersoon.
    void ververs() override {
        aanroepen << "ververs";
        model->laad(false);
    }
    void herberekenReferentiepersoon() override {
        aanroepen << "herbereken";
        model->laad(false);
    }
    void herstelIdle() override { aanroepen << "idle"; }
    void gaNaarPersoon(quint32 id) override {
        // Replacing the model destroys the previous one. The global must be set straight after,
        // and references taken earlier through model() are dead.
        model = std::make_unique<ClsPersoonHoofdvenster>(id, true);
        huidigPersoonModel = model.get();
    }
    qint32 actievePagina() const override { return pagina; }
    void activeerPagina(qint32 p) override { pagina = p; }
    void selecteerRij(const QString &grid, qint32 rij) override { rijen[grid] = rij; }
    // A grid without a recorded selection reports row 0.
    qint32 huidigeRij(const QString &grid) const override {
        const auto it = rijen.find(grid);
        return it == rijen.end() ? 0 : it->second;
    }
    void vulTabbladen() override { aanroepen << "tabbladen"; }
    void vulRelatietab() override { aanroepen << "relatietab"; }

    std::unique_ptr<ClsPersoonHoofdvenster> model;
    QStringList aanroepen;
    qint32 pagina = 0;
    std::map<QString, qint32> rijen;
};

class KoppelFixture : public ::testing::Test {
protected:
    KoppelFixture() { actieveDatabase.store(&boom.db); }
    ~KoppelFixture() override {
        // The window goes first, so that its model is destroyed while the database is still the
        // active one.
        venster.reset();
        actieveDatabase.store(nullptr);
    }
    quint32 persoon(const QString &voornaam, quint8 geslacht, const QString &achternaam = QStringLiteral("Jansen")) {
        return boom.persoon(ClsTestStamboom::Naam{voornaam, achternaam, {}, {}},
                            [&](ClsPersoonRecord &r) { r.geslacht = geslacht; });
    }
    void toon(quint32 id) { venster = std::make_unique<ClsOpnameKoppelVenster>(id); }
    ClsPersoonHoofdvenster &model() { return *huidigPersoonModel; }
    // The links of the person in the role, as the index holds them.
    std::vector<ClsKoppelingRecord> links(quint32 id, qint16 rol) {
        // The key names only the person, so the role is filtered in the loop.
        std::vector<ClsKoppelingRecord> uit;
        for (const ClsKoppelingRecord &k : boom.db.koppelingen.geefReeks(PrivacyHulp::link(id, 0, 0)))
            if (k.persoon == id && k.KoppelingRol == rol)
                uit.push_back(k);
        return uit;
    }

    ClsTestStamboom boom;
    // Must stay declared after boom, whose database it refers to.
    ClsGescripteRelatieDialoog dialoog{boom.db};
    ClsGescripteVraagDialoog vragen;
    ClsGescripteKeuzeDialoog keuzes;
    std::unique_ptr<ClsOpnameKoppelVenster> venster;
};
