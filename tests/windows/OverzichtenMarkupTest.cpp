// Every internal overview over a tree whose names, places and texts hold markup: the markup is
// shown as text, never taken as tags.
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "database/PrivacyFixture.h"
#include "foundation/nsKwendel.h"
#include "reports/ClsRapportIntern.h"
#include "settings/nsProgrammaSettings.h"
#include "support/ClsTestStamboom.h"
#include "windows/ClsKalenderPersoon.h"
#include "windows/nsAantekeningen.h"
#include "windows/nsKalenderOverzicht.h"
#include "windows/nsMateriaalOverzicht.h"
#include "windows/nsPersonenlijstKolommen.h"
#include "windows/nsPersonenlijstOverzicht.h"
#include "windows/nsSamenvatting.h"
#include "windows/nsTekstOverzichten.h"
#include "windows/nsZoekresultaat.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {
namespace PL = nsProgrammaSettings::PersonsList;

// Fills a tree with tags in names, a place and a code, lets eight overview texts be made from it,
// and passes each through alsTekst. The overviews depend on global state: the active database, the
// description hook and the column settings of the person list. These are set first, all texts are
// then collected in one array, and the globals are put back before the first check.
const QString kScript = QStringLiteral("<script>alert('x')</script>");
const QString kPlaatje = QStringLiteral("<img src=x onerror=alert(1)>");

// True when the overview holds the markup only as text.
::testing::AssertionResult alsTekst(const QString &uit) {
    // The last pattern ends in a bare ">". Properly encoded text has "&gt;" there, so
    // "onerror=alert(1)&gt;" does not match, while a tag that was only half encoded does.
    for (const char *tag : {"<script", "<img", "onerror=alert(1)>"})
        if (uit.contains(QLatin1String(tag)))
            return ::testing::AssertionFailure() << "holds " << tag << ": " << uit.toStdString();
    // Without this an overview that drops the text altogether, or an empty one, would pass the
    // test.
    if (!uit.contains(QStringLiteral("&lt;script&gt;")) && !uit.contains(QStringLiteral("&lt;img")))
        return ::testing::AssertionFailure() << "markup lost: " << uit.toStdString();
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(OverzichtenMarkup, ElkOverzichtCodeertDeTekstenVanDeBoom) {
    PrivacyHulp::ClsPrivacyStandaard standaard;
    ClsTestStamboom boom;
    ClsDatabase &db = boom.db;
    const quint32 plaats = ClsTestStamboom::tekst(db.plaatsen, kPlaatje);
    const quint32 a = boom.persoon(kScript, kPlaatje, QStringLiteral("<b>"));
    const quint32 b = boom.persoon(kPlaatje, kScript);
    boom.wijzig(a, [&](ClsPersoonRecord &r) {
        r.geboortePlaats = plaats;
        r.code = ClsTestStamboom::tekst(db.codes, kScript);
    });
    boom.partners(a, b);
    boom.ouderEnKind(b, boom.persoon(kScript, QStringLiteral("Kind")));
    // As the program has them with a tree open.
    actieveDatabase.store(&db);
    // The hook refers to the local database, so it has to be cleared before boom goes out of
    // scope.
    nsGenealogieHaken::persoonOmschrijving = [&db](const ClsPersoon &p) {
        return maakPersoonOmschrijving(db, p, false, false);
    };
    // Copies of the user settings, put back further down so that later tests find them unchanged.
    const auto vorigeBreedtes = PL::ColumnVWidth;
    const auto vorigeVolgorde = PL::ColumnOrder;
    PL::ColumnVWidth.fill(50); // every column of the person list
    // The order becomes 0, 1, 2 and so on, so each column occurs exactly once.
    std::iota(PL::ColumnOrder.begin(), PL::ColumnOrder.end(), 0);

    ClsConditieRegel regel;
    regel.zetTekst(81, 3, -1991, kScript, false, false, 0);
    const ClsPersoon persoon = db.geefPersoon(a);
    nsMateriaalOverzicht::Opdracht media;
    media.titel = QStringLiteral("Materiaal");
    media.stamboomnaam = kScript;
    media.koppen = {QStringLiteral("Omschrijving")};
    // One row, which counts as selected and has one value to go with the one heading. doorgaan
    // answers true, so the run is not broken off.
    media.aantal = 1;
    media.geselecteerd = [](qint32) { return true; };
    media.waarden = [](qint32) { return QStringList{kPlaatje}; };
    media.doorgaan = [] { return true; };
    ClsRapportIntern teksten(QStringLiteral("Teksten"));
    quint32 laatste = 0;
    // Has to come before the array below, which copies teksten.tekst while it is being filled.
    nsTekstOverzichten::schrijfTotaaloverzicht(teksten, db, db.plaatsen, {0}, laatste, nullptr);

    // A person list that was broken off becomes an empty string here, which alsTekst then reports
    // as lost markup.
    const struct {
        const char *overzicht;
        QString uit;
    } overzichten[] = {
        {"personenlijst", nsPersonenlijstOverzicht::lichaam(db, [](qint32) { return true; }).value_or(QString())},
        {"zoekresultaat", nsZoekresultaat::overzicht(db, regel, {persoon})},
        {"kalender", nsKalenderOverzicht::persoonRij({0, a, 0, false}, nsKalenderPersoon::omschrijving(persoon))},
        {"samenvatting", nsSamenvatting::overzicht(nsSamenvatting::maak(db, a).regels)},
        {"materiaal", nsMateriaalOverzicht::schrijf(media)},
        {"aantekeningen", nsAantekeningen::afdrukTekst(kScript, kPlaatje, {kScript})},
        {"teksten", teksten.tekst},
        {"tekstkop", nsTekstOverzichten::kop(QStringLiteral("Teksten"), kScript, kPlaatje)},
    };
    PL::ColumnVWidth = vorigeBreedtes;
    PL::ColumnOrder = vorigeVolgorde;
    nsGenealogieHaken::persoonOmschrijving = nullptr;
    actieveDatabase.store(nullptr);
    // The checks are not fatal, so one run names every overview that fails.
    for (const auto &o : overzichten)
        EXPECT_TRUE(alsTekst(o.uit)) << o.overzicht;
}
