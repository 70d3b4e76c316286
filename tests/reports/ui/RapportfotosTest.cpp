// The pictures of the standard reports, as the report preferences ask for them: none while
// "Materiaal" is off; with it on each person's pictures that may be published, one or all, the
// partner's beside them when asked, in the page, beside it in the report's folder and on paper.
#include "platform/ui/web/ClsWebweergave.h"
#include "reports/ui/Rapportafdruk.h"

#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "reports/Standaardsjablonen.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenRapport.h"
#include "settings/nsVoorkeurenScherm.h"
#include "storage/ClsMateriaalRecord.h"
#include "storage/ClsRelatieRecord.h"
#include "support/ClsSjabloonProef.h"
#include "support/Koppelingrecord.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>


namespace {
namespace Pr = nsInstellingen::PreferencesPrivacy;
namespace Rt = nsInstellingen::PreferencesReportText;

// The preferences of one case, set for its run and put back after it.
struct Fotovoorkeuren {
    Fotovoorkeuren(bool aan, bool een, bool partner)
        : oud{Rt::PublishImage, Rt::PublishSingleImage, Rt::PublishImagePartner}, actief(Pr::Active),
          jaren(Pr::YearsAfterBirth), tekst(Pr::PublishText), niets(Pr::PublishNothing) {
        Rt::PublishImage = aan, Rt::PublishSingleImage = een, Rt::PublishImagePartner = partner;
        // A person born less than a hundred years ago is withheld, his pictures too.
        Pr::Active = true, Pr::YearsAfterBirth = 100, Pr::PublishText = true, Pr::PublishNothing = false;
    }
    ~Fotovoorkeuren() {
        Rt::PublishImage = oud[0], Rt::PublishSingleImage = oud[1], Rt::PublishImagePartner = oud[2];
        Pr::Active = actief, Pr::YearsAfterBirth = jaren, Pr::PublishText = tekst, Pr::PublishNothing = niets;
    }
    bool oud[3], actief;
    qint32 jaren;
    bool tekst, niets;
};

// Jan Foto and Maria Foto with their son Piet, born 1850, and their grandson Kees, born 2010 and
// living. Jan has two pictures that may be published and one that may not; Maria and Kees one each.
struct Fotoboom {
    Fotoboom() : oudeMap(nsEigenschappen::materiaalmap) {
        nsEigenschappen::materiaalmap = materiaal.pad("");
        const auto persoon = [&](const char *naam, quint8 geslacht, int jaar, bool overleden) {
            return boom.persoon({QString::fromUtf8(naam), QStringLiteral("Foto")}, [&](ClsPersoonRecord &r) {
                r.geslacht = geslacht;
                r.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 3, jaar);
                r.zetVlag(ePersoonVlag::Overleden, overleden);
            });
        };
        jan = persoon("Jan", 1, 1820, true);
        const quint32 maria = persoon("Maria", 0, 1822, true);
        const quint32 piet = persoon("Piet", 1, 1850, true);
        const quint32 kees = persoon("Kees", 1, 2010, false);
        const quint32 relatie = boom.relatie(jan, maria);
        for (quint32 ouder : {jan, maria})
            boom.koppeling(nsKoppelingrecord::link(ouder, piet, 3, 0, relatie));
        boom.koppeling(nsKoppelingrecord::link(piet, kees, 3, 0, 0));
        foto(jan, "jan-een.png", QColor(200, 30, 30), true, 1);
        foto(jan, "jan-twee.png", QColor(30, 200, 30), true, 2);
        foto(jan, "jan-geheim.png", QColor(30, 30, 200), false, 3);
        foto(maria, "maria.png", QColor(200, 200, 30), true, 1);
        foto(kees, "kees.png", QColor(30, 200, 200), true, 1);
        EXPECT_TRUE(boom.db.bewaar());
    }
    ~Fotoboom() { nsEigenschappen::materiaalmap = oudeMap; }
    // A picture of its own colour in the media folder, linked to the person.
    void foto(quint32 eigenaar, const char *naam, QColor kleur, bool publiek, qint16 volgorde) {
        QImage beeld(120, 90, QImage::Format_RGB32);
        beeld.fill(kleur);
        ASSERT_TRUE(beeld.save(materiaal.pad(naam)));
        ClsMateriaalRecord m;
        m.id = m.pad = ClsTestStamboom::tekst(boom.db.materiaalteksten, QString::fromUtf8(naam));
        m.soort = 0;
        m.publiceren = publiek;
        ClsMateriaalJoinRecord k;
        k.volgorde = volgorde;
        k.publiceren = publiek;
        k.gebeurteniscode = 81;
        k.gebeurtenisId = qint32(eigenaar);
        EXPECT_TRUE(boom.db.voegMateriaalToe(eigenaar, 1, m, k, false));
    }
    TijdelijkeMap materiaal;
    const QString oudeMap;
    ClsTestStamboom boom;
    quint32 jan = 0;
};

// The pictures the page shows, by file name, in their order.
QStringList fotos(const QString &html) {
    QStringList r;
    static const QRegularExpression img(QStringLiteral("<img src=\"([^\"]+)\""));
    for (auto it = img.globalMatch(html); it.hasNext();)
        r << it.next().captured(1);
    return r;
}

// The number of pictures in the PDF, as poppler's pdfimages lists them; -1 without the tool.
int beeldenInPdf(const QString &pdf) {
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (programma.isEmpty())
        return -1;
    QProcess p;
    p.start(programma, {QStringLiteral("-list"), pdf});
    p.waitForFinished(nsWachten::kRuimMs);
    // Two lines of heading, then a line per picture.
    return int(QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size()) - 2;
}
} // namespace

// Parenteel (plain and graphic), Persoonskaart and Gezinsblad of Jan under each choice of the
// preferences: the pictures in the page, their copies beside it, and as many pictures on paper.
// Kees's picture never shows, nor Jan's picture that may not be published.
TEST(Rapportfotos, DeVoorkeurenKiezenDeFotosVanElkRapport) {
    const Sjablonen sjablonen;
    Fotoboom f;
    ClsWebweergave weergave;
    weergave.resize(900, 700);
    weergave.show();
    const struct {
        bool aan, een, partner;
        QStringList verwacht;
    } gevallen[] = {
        {false, false, true, {}},
        {true, false, true, {"jan-een.png", "jan-twee.png", "maria.png"}},
        {true, true, true, {"jan-een.png", "maria.png"}},
        {true, false, false, {"jan-een.png", "jan-twee.png"}},
    };
    for (const auto &g : gevallen) {
        for (const char *rapport : {"Parenteel", "Persoonskaart", "ZAV-rapporten/Gezinsblad (ZAV)",
                                    "Grafische rapporten/Parenteel (Grafisch)"}) {
            SCOPED_TRACE(QStringLiteral("%1, aan %2, een %3, partner %4")
                             .arg(QString::fromUtf8(rapport))
                             .arg(g.aan)
                             .arg(g.een)
                             .arg(g.partner)
                             .toStdString());
            const Fotovoorkeuren voorkeuren(g.aan, g.een, g.partner);
            TijdelijkeMap uit;
            ClsOpnameRapportThread thread;
            ClsRapportOpdracht verzoek;
            verzoek.uitvoermap = uit.pad("");
            verzoek.uitvoernaam = QStringLiteral("KwendelTmp");
            verzoek.personen.push_back(f.boom.db.geefPersoon(f.jan));
            const ClsTijdelijkePrivacyModus filter(0);
            const ClsSjabloonUitkomst u =
                nsSjabloonProef::draaiBestand(sjablonen.rapport(QString::fromUtf8(rapport)), f.boom, f.jan, &thread, &verzoek);
            ASSERT_EQ(u.status, eRapportStatus::Klaar) << thread.logregels.join(u'\n').toStdString();
            QFile bestand(uit.pad("kwendeltmp.html"));
            ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(bestand.readAll());
            // Jan's at the head of his paragraph, his wife's beside them (on the family sheet at the head
            // of her own); no one else has one to show.
            const QStringList opPagina = fotos(html);
            EXPECT_EQ(opPagina, g.verwacht);
            for (const QString &naam : g.verwacht)
                EXPECT_TRUE(QImage(uit.pad(naam)).size() == QSize(120, 90)) << "copied: " << naam.toStdString();
            EXPECT_FALSE(QFile::exists(uit.pad("kees.png")));
            EXPECT_FALSE(QFile::exists(uit.pad("jan-geheim.png")));

            weergave.laadBestand(uit.pad("kwendeltmp.html"));
            ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
            drukAfOpA4(weergave, uit.pad("fotos.pdf"));
            const int beelden = beeldenInPdf(uit.pad("fotos.pdf"));
            if (beelden >= 0) {
                EXPECT_EQ(beelden, g.verwacht.size());
            }
        }
    }
}
