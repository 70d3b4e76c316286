// A standard report's page as the program makes it, and its print through the view's own print
// path (the preview's), for the tests that look at reports on paper.
#pragma once

#include "platform/ui/web/ClsWebweergave.h"

#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "reports/ClsThreadRapport.h"
#include "reports/Standaardsjablonen.h"
#include "support/ClsSjabloonProef.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

#include <QPageSize>
#include <QPrinter>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

// The page of the standard report for the person, in the folder; run as the program runs a report,
// on a thread with the report thread's stack. `generaties` answers the number of generations
// (0 = all); below 0 the dialog keeps its default.
inline QString maakPagina(const Sjablonen &s, ClsTestStamboom &boom, const QString &rapport, quint32 start,
                          const TijdelijkeMap &map, qint32 generaties = -1) {
    ClsOpnameRapportThread thread;
    if (generaties >= 0)
        thread.bijDialoog = [generaties](ClsSjabloonSetDialoogitems &d) {
            constexpr qint32 kNummerveld = 224; // _DIALNEDI
            if (d.itemsoort == kNummerveld)
                d.element(0)->getal = generaties;
            return true;
        };
    ClsRapportOpdracht verzoek;
    verzoek.uitvoermap = map.pad("");
    verzoek.uitvoernaam = QStringLiteral("KwendelTmp");
    verzoek.personen.push_back(boom.db.geefPersoon(start));
    ClsSjabloonUitkomst u;
    std::unique_ptr<QThread> draad(QThread::create([&] {
        const ClsTijdelijkePrivacyModus filter(0);
        u = nsSjabloonProef::draaiBestand(s.rapport(rapport), boom, start, &thread, &verzoek);
    }));
    draad->setStackSize(ClsThreadRapport::kStapelgrootte);
    draad->start();
    draad->wait();
    EXPECT_EQ(u.status, eRapportStatus::Klaar) << thread.logregels.join(u'\n').toStdString();
    return map.pad("kwendeltmp.html");
}

// Prints the page shown to a PDF on A4 (or the page size given) through the view's own print path.
inline void drukAfOpA4(ClsWebweergave &weergave, const QString &pdf, const QPageSize &maat = QPageSize(QPageSize::A4)) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(maat);
    printer.setOutputFileName(pdf);
    bool klaar = false, gelukt = false;
    weergave.drukAf(&printer, [&](bool g) { klaar = true, gelukt = g; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return klaar; }, nsWachten::kRuimMs));
    ASSERT_TRUE(gelukt);
}
