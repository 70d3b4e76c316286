// A small tree, saved and opened again, and helpers that make rules and ask a selection about a person.
#pragma once

#include "Regels.h"

#include "selection/ClsSelectie.h"

#include "database/PrivacyFixture.h"
#include "support/ClsTestStamboom.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

class SelectieOpBoom : public ::testing::Test {
protected:
    // Anna Jansen: born 3-5-1850 in Amsterdam, died in Amsterdam, with birth and death records,
    // research texts, flags and notes. Bert: no names, no records, sex not specified. Cees, born
    // ten years ago and living, with empty birth and death records: the privacy filter hides him.
    SelectieOpBoom() {
        ClsDatabase &b = bouw.db;
        using T = ClsTestStamboom;
        anna = bouw.persoon({"Anna", "Jansen", {}, "An"}, [&](ClsPersoonRecord &r) {
            r.geslacht = 0;
            r.code = T::tekst(b.codes, "A1");
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(3, 5, 1850);
            r.overlijdensDatum = ClsDatum::vanDagMaandJaar(1, 2, 1920);
            r.begrafenisDatum = ClsDatum::vanDagMaandJaar(5, 2, 1920);
            r.geboortePlaats = T::tekst(b.plaatsen, "Amsterdam");
            r.overlijdensPlaats = T::tekst(b.plaatsen, "Amsterdam");
            r.begrafenisPlaats = T::tekst(b.plaatsen, "Haarlem");
            r.uitzoeken1 = T::tekst(b.uitzoeken, "kerkboek");
            r.uitzoeken2 = T::tekst(b.uitzoeken, "notaris");
            r.uitzoeken3 = T::tekst(b.uitzoeken, "archief Leiden");
            r.notitie = T::tekst(b.notities, "Weduwe van Piet");
            r.lijkbezorging = 0;
            r.zetVlag(ePersoonVlag::Overleden, true);
            r.zetVlag(ePersoonVlag::UitzoekenOverlijden, true);
            r.zetVlag(ePersoonVlag::Kleur, true);
        });
        bouw.geboorte(anna, [&](ClsGeboorteRecord &g) {
            g.gewicht = 3200;
            g.lengte = 50;
            g.geboorteTijd = tijd(u"12:00:01");
            g.geboorteBron = T::tekst(b.bronnen, "Doopboek Amsterdam");
            g.doopBron = 9999; // not in the table
            g.aangifteDatum = ClsDatum::vanDagMaandJaar(4, 5, 1850).waarde();
        });
        bouw.overlijden(anna, [&](ClsOverlijdenRecord &o) {
            o.oorzaak = T::tekst(b.oorzakenOverlijden, "Tyfus");
            o.overlijdensTijd = tijd(u"23:15");
            o.overlijdensBron = T::tekst(b.bronnen, "Akte 12");
        });
        bert = bouw.persoon(ClsTestStamboom::Naam{});
        cees = bouw.persoon({"Cees", "Vos"}, [](ClsPersoonRecord &r) {
            r.geslacht = 1;
            r.geboorteDatum = PrivacyHulp::geleden(10);
        });
        bouw.geboorte(cees);
        bouw.overlijden(cees);
        EXPECT_TRUE(b.bewaar());
        QFile::copy(b.stamboompad, map.pad("Kopie.kwst"));
        db = std::make_unique<ClsDatabase>(map.pad("Kopie.kwst"), geheugenModus);
        EXPECT_TRUE(db->openStamboom(false));
    }
    ~SelectieOpBoom() override { db->sluit(); }

    static quint32 tijd(const char16_t *tekst) {
        ClsTijd t;
        t.leesTekst(QStringView(tekst));
        return t.waarde();
    }
    static ClsConditieRegel tekstregel(qint32 onderwerp, qint32 veld, qint32 op, const QString &tekst, quint32 opties = 0) {
        return nsRegels::tekstregel(onderwerp, veld, op, tekst, opties);
    }
    static ClsConditieRegel getalregel(qint32 onderwerp, qint32 veld, qint16 op, qint32 getal, quint32 opties = 0) {
        return nsRegels::getalregel(onderwerp, veld, op, getal, opties);
    }
    ClsPersoon persoon(quint32 id) const { return db->geefPersoon(id); }
    // Whether the person satisfies the one rule, asked as the search command asks.
    bool voldoet(quint32 id, const ClsConditieRegel &regel) {
        ClsSelectie selectie(*db);
        selectie.voegRegelToe(regel);
        return selectie.voldoet(persoon(id));
    }

    PrivacyHulp::ClsPrivacyStandaard privacy;
    TijdelijkeMap map;
    ClsTestStamboom bouw;
    std::unique_ptr<ClsDatabase> db;
    quint32 anna = 0, bert = 0, cees = 0;
};
