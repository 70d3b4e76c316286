// The sets of persons, and of persons reached through a relation (identified by the relation).
#pragma once

#include "templates/ClsSjabloonPersoonData.h"
#include "templates/ClsSjabloonSetBasis.h"

class ClsSjabloonSetPersonen : public ClsSjabloonSetVan<ClsSjabloonPersoonData> {
public:
    explicit ClsSjabloonSetPersonen(bool uniek) : ClsSjabloonSetVan(kPersonen, uniek) {}
    std::unique_ptr<ClsSjabloonSetBasis> kopie() const override;

    // The descendant number as it sorts: a number text right-aligned in 40 (a longer one as it
    // stands), else "%03d" and ".%02d".
    static QString sorteerbaarAfstammingsnummer(const ClsSjabloonPersoonData &p);

protected:
    Waarde waarde(const ClsSjabloonPersoonData &p, qint32 sleutel) const override;
    int vergelijkWaarden(const Waarde &a, const Waarde &b, qint32 sleutel, qint32 nummer) const override;
    int eindbeslissing(const ClsSjabloonPersoonData &a, const ClsSjabloonPersoonData &b) const override;
    // No key table knows key 0: the ids decide.
    int vergelijkIdentiteit(const ClsSjabloonPersoonData &a, const ClsSjabloonPersoonData &b) const override {
        return eindbeslissing(a, b);
    }
    void rangschik(std::vector<Waarde> &waarden, qint32 sleutel) const override;
    qint64 tekstgewicht(const ClsSjabloonPersoonData &p) const override {
        return 2 * qint64(p.nummerTekst.size() + p.nummerTekstVrouw.size() + p.nummerTekstMan.size());
    }
    bool identiteitEerst() const override { return true; }
    bool identiteitIsSleutel() const override { return true; }
    virtual quint32 identiteit(const ClsSjabloonPersoonData &p) const { return p.persoon.recordId(); }
    quint32 identiteitssleutel(const ClsSjabloonPersoonData &p) const override { return identiteit(p); }
};

class ClsSjabloonSetRelaties : public ClsSjabloonSetPersonen {
public:
    ClsSjabloonSetRelaties() : ClsSjabloonSetPersonen(true) {}
    std::unique_ptr<ClsSjabloonSetBasis> kopie() const override;

protected:
    quint32 identiteit(const ClsSjabloonPersoonData &p) const override { return p.koppeling.relatieId; }
};
