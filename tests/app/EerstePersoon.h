// The first person of a new tree on the real start, added as the relation dialog does on OK.
#pragma once

#include "database/ClsDatabase.h"
#include "genealogy/IRelatieDialoog.h"
#include "mainwindow/TFrmPersoon.h"

#include <QString>

class EerstePersoon : public IRelatieDialoog {
public:
    // An empty name is left out.
    explicit EerstePersoon(QString voornamen = {}, QString achternaam = QStringLiteral("Janssens"))
        : m_voornamen(std::move(voornamen)), m_achternaam(std::move(achternaam)), m_vorige(geinstalleerd()) {
        installeer(this);
    }
    ~EerstePersoon() override { installeer(m_vorige); }
    void zetHelpContext(qint32) override {}
    void stelIn(const ClsPersoonNieuw &) override {}
    qint32 toonModaal() override {
        ClsDatabase &db = *FrmPersoon->stamboom();
        ClsPersoon p;
        if (!m_voornamen.isEmpty())
            p.record.voornamen = db.voornamen.schrijfTekstrecord(m_voornamen, true);
        if (!m_achternaam.isEmpty())
            p.record.achternaam = db.achternamen.schrijfTekstrecord(m_achternaam, true);
        id = db.voegPersoonToe(p);
        return nsRelatieDialoog::OK;
    }
    bool leesInvoer(ClsPersoonNieuw &uit) override {
        uit.persoon = FrmPersoon->stamboom()->geefPersoon(id);
        return true;
    }
    quint32 id = 0;

private:
    QString m_voornamen;
    QString m_achternaam;
    IRelatieDialoog *m_vorige;
};
