// The standard reports on paper, as the preview prints them: a chart's box is never cut by a page,
// a name in a box breaks only between its words, and every page of a text report carries its
// number and the report's title.
#include "platform/ui/web/ClsWebweergave.h"
#include "platform/ui/web/nsKopEnVoet.h"
#include "reports/ui/Rapportafdruk.h"

#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "reports/ClsThreadRapport.h"
#include "reports/Standaardsjablonen.h"
#include "storage/ClsRelatieRecord.h"
#include "support/ClsSjabloonProef.h"
#include "support/Koppelingrecord.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QWebEngineScript>
#include <QWebEnginePage>
#include <gtest/gtest.h>

#include <memory>

namespace {
// A child's link to a parent in their relation.
ClsKoppelingRecord kindkoppeling(quint32 ouder, quint32 kind, quint32 relatie) {
    return nsKoppelingrecord::link(ouder, kind, 3, 0, relatie);
}

// About two hundred persons (191): a progenitor's descendants over five generations, three
// children to each couple, their partners, and above the mother of the youngest of them her
// pedigree of five generations.
// Each person's first name is a token of its own ("K001" …), so a box is found by it, followed by
// long first names and surnames that a narrow box would have to break.
struct Boekboom {
    Boekboom() {
        stam = persoon(1, 1700);
        nageslacht(stam, 1700, 1);
        // The youngest of the last generation: his mother's pedigree goes up five generations.
        jongste = laatste;
        voorouders(moeder, 1800, 5);
        EXPECT_TRUE(boom.db.bewaar());
    }
    quint32 persoon(quint8 geslacht, int jaar) {
        static const char *const voornamen[] = {"Wilhelmina Frederika", "Bartholomeus", "Maximiliaan Theodorus",
                                                "Christoffel", "Johanna Cornelia"};
        static const char *const achternamen[] = {"Mountbatten", "Wittelsbach", "Schimmelpenninck", "Oldenbarnevelt",
                                                  "Bronckhorst"};
        const QString token = QStringLiteral("K%1").arg(++teller, 3, 10, QLatin1Char('0'));
        const QString voornaam = token + u' ' + QString::fromUtf8(voornamen[teller % 5]);
        const QString achternaam = QString::fromUtf8(achternamen[(teller / 5) % 5]);
        const quint32 id = boom.persoon({voornaam, achternaam}, [&](ClsPersoonRecord &r) {
            r.geslacht = geslacht;
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 1, jaar);
            r.overlijdensDatum = ClsDatum::vanDagMaandJaar(1, 1, jaar + 60);
            r.zetVlag(ePersoonVlag::Overleden, true);
        });
        woorden[token] = (voornaam + u' ' + achternaam).split(u' ');
        return id;
    }
    void kind(quint32 vader, quint32 moeder, quint32 k) {
        const quint32 relatie = boom.relatie(vader, moeder);
        boom.koppeling(kindkoppeling(vader, k, relatie));
        boom.koppeling(kindkoppeling(moeder, k, relatie));
    }
    // Three children of p and a partner, each with children of its own down to generation 5.
    void nageslacht(quint32 p, int jaar, int generatie) {
        if (generatie >= 5)
            return;
        const bool man = boom.db.geefPersoon(p).record.geslacht == 1;
        const quint32 partner = persoon(man ? 0 : 1, jaar + 2);
        for (int i = 0; i < 3; ++i) {
            const quint32 k = persoon(i % 2 ? 0 : 1, jaar + 25 + i);
            kind(man ? p : partner, man ? partner : p, k);
            laatste = k, moeder = man ? partner : p;
            nageslacht(k, jaar + 25 + i, generatie + 1);
        }
    }
    void voorouders(quint32 p, int jaar, int generaties) {
        if (generaties <= 1)
            return;
        const quint32 vader = persoon(1, jaar - 25), moeder = persoon(0, jaar - 24);
        kind(vader, moeder, p);
        voorouders(vader, jaar - 25, generaties - 1);
        voorouders(moeder, jaar - 24, generaties - 1);
    }
    ClsTestStamboom boom;
    std::map<QString, QStringList> woorden; // a token: the words of the person's name
    quint32 stam = 0, jongste = 0, laatste = 0, moeder = 0;
    int teller = 0;
};

// What the chart's pages show of its full boxes (a token, the rest of the name, the years): the
// boxes whose border is not whole on their page, and the names with a word over two lines.
struct Kaartpapier {
    int vakken = 0;
    QStringList gesneden, gebroken;
};

// The chart is the part of the pages from the line that says where the page was made to the
// first generation heading, within each page's margins (where the head and foot stand); a box is
// found around its text in a picture of its page.
Kaartpapier kaartOpPapier(QPdfDocument &document, const std::map<QString, QStringList> &woorden) {
    static const QRegularExpression vak(QStringLiteral("(K\\d{3})([^()K]*?)\\(\\d{4}-?\\s*\\d{4}\\)"));
    constexpr qreal kSchaal = 3;
    Kaartpapier r;
    for (int pagina = 0; pagina < document.pageCount(); ++pagina) {
        const QString tekst = document.getAllText(pagina).text();
        const auto plaats = [&](qsizetype i, qsizetype n) {
            return document.getSelectionAtIndex(pagina, int(i), int(n));
        };
        const qsizetype b = pagina == 0 ? tekst.indexOf(QStringLiteral("Gemaakt met Kwendel")) : -1;
        const qsizetype o = tekst.indexOf(QStringLiteral("Generatie I"));
        const qreal marge = nsKopEnVoet::kMinimaleMarge / 25.4 * 72;
        const qreal van = b < 0 ? marge : plaats(b, 19).boundingRectangle().bottom();
        const qreal tot = o < 0 ? document.pagePointSize(pagina).height() - marge : plaats(o, 11).boundingRectangle().top();
        const QImage beeld = document.render(pagina, (document.pagePointSize(pagina) * kSchaal).toSize())
                                 .convertToFormat(QImage::Format_RGB32);
        const auto isRand = [&](QPoint p) {
            const QRgb c = beeld.pixel(p);
            return std::abs(qRed(c) - 0x88) < 40 && std::abs(qGreen(c) - 0x77) < 40 && std::abs(qBlue(c) - 0x55) < 40 &&
                   qRed(c) - qBlue(c) >= 30;
        };
        // From the text up or down to the box's border; false when the page ends first.
        const auto randGevonden = [&](QPoint p, int stap) {
            for (; p.y() >= 0 && p.y() < beeld.height(); p.ry() += stap)
                if (isRand(p))
                    return true;
            return false;
        };
        // A token without its years on the page: the box goes on over the page's edge.
        static const QRegularExpression los(QStringLiteral("K\\d{3}"));
        for (auto it = los.globalMatch(tekst); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QRectF t = plaats(m.capturedStart(), 4).boundingRectangle();
            if (t.top() < van || t.bottom() > tot)
                continue;
            const QRegularExpressionMatch heel =
                vak.match(tekst, m.capturedStart(), QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            const qsizetype volgende = los.match(tekst, m.capturedEnd()).capturedStart();
            const bool verwijzing = tekst.mid(m.capturedEnd(), volgende < 0 ? -1 : volgende - m.capturedEnd()).contains(QStringLiteral("zie"));
            if (!heel.hasMatch() && !verwijzing)
                r.gesneden << m.captured();
        }
        for (auto it = vak.globalMatch(tekst); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QRectF t = plaats(m.capturedStart(), m.capturedLength()).boundingRectangle();
            if (t.top() < van || t.bottom() > tot)
                continue;
            ++r.vakken;
            const QString token = m.captured(1);
            const int x = int(plaats(m.capturedStart(), 4).boundingRectangle().center().x() * kSchaal);
            if (!randGevonden(QPoint(x, int(t.top() * kSchaal) - 1), -1) ||
                !randGevonden(QPoint(x, int(t.bottom() * kSchaal) + 1), 1))
                r.gesneden << token;
            // Each word of the name on one line: its letters, whatever the text puts between them.
            const auto w = woorden.find(token);
            if (w == woorden.end())
                continue;
            for (const QString &woord : w->second) {
                QStringList letters;
                for (const QChar c : woord)
                    letters << QRegularExpression::escape(QString(c));
                const QString patroon = letters.join(QStringLiteral("\\s*"));
                const QRegularExpressionMatch in = QRegularExpression(patroon).match(tekst, m.capturedStart());
                if (!in.hasMatch() || in.capturedStart() > m.capturedEnd())
                    continue;
                const QRectF l = plaats(in.capturedStart(), in.capturedLength()).boundingRectangle();
                const QRectF eerste = plaats(in.capturedStart(), 1).boundingRectangle();
                if (l.height() > 1.5 * eerste.height())
                    r.gebroken << token + u' ' + woord;
            }
        }
        if (o >= 0)
            break;
    }
    return r;
}

class Boekopmaak : public ::testing::Test {
protected:
    Boekopmaak() {
        weergave.resize(900, 700);
        weergave.zetKopEnVoet(true);
        weergave.show();
    }
    Sjablonen sjablonen;
    Boekboom b;
    TijdelijkeMap map;
    ClsWebweergave weergave;
};
} // namespace

// The nine charts of the fixture printed on A4: on every page of the chart each box that shows a
// token stands whole within its border, and its name's words stand whole in it.
TEST_F(Boekopmaak, GeenVakDoorEenPaginaGesnedenEnGeenNaamMiddenInEenWoordGebroken) {
    const struct {
        const char *rapport;
        quint32 Boekboom::*start;
    } gevallen[] = {
        {"Parenteel (Grafisch)", &Boekboom::stam},
        {"Genealogie (Grafisch)", &Boekboom::stam},
        {"Nageslacht vrouwelijke lijn (Grafisch)", &Boekboom::stam},
        {"Naamgenealogie (Grafisch)", &Boekboom::stam},
        {"Kwartierstaat (Grafisch)", &Boekboom::jongste},
        {"Stamreeks (Grafisch)", &Boekboom::jongste},
        {"Matrilineaire reeks (Grafisch)", &Boekboom::jongste},
        {"Naamreeks (Grafisch)", &Boekboom::jongste},
        {"Afstammingsreeks (Grafisch)", &Boekboom::jongste},
    };
    // The line that says where the page was made, as tall as on a page without a chart: no box so
    // wide that the print shrinks the page.
    const auto onderregel = [&](const QString &rapport, quint32 start) {
        weergave.laadBestand(maakPagina(sjablonen, b.boom, rapport, start, map));
        EXPECT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
        const QString pdf = map.pad("regel.pdf");
        QFile::remove(pdf);
        drukAfOpA4(weergave, pdf);
        QPdfDocument document;
        EXPECT_EQ(document.load(pdf), QPdfDocument::Error::None);
        const QString tekst = document.getAllText(0).text();
        return document.getSelectionAtIndex(0, int(tekst.indexOf(QStringLiteral("Gemaakt met Kwendel"))), 19)
            .boundingRectangle()
            .height();
    };
    const double gewoon = onderregel(QStringLiteral("Persoonskaart"), b.stam);
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.rapport);
        const QString html = maakPagina(sjablonen, b.boom, QStringLiteral("Grafische rapporten/") + QString::fromUtf8(g.rapport),
                                        b.*g.start, map);
        weergave.laadBestand(html);
        ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
        const QString pdf = map.pad("boek.pdf");
        QFile::remove(pdf);
        drukAfOpA4(weergave, pdf);
        QPdfDocument document;
        ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
        const Kaartpapier papier = kaartOpPapier(document, b.woorden);
        for (const QString &t : papier.gesneden)
            ADD_FAILURE() << "cut by a page: " << t.toStdString();
        for (const QString &t : papier.gebroken)
            ADD_FAILURE() << "broken inside a word: " << t.toStdString();
        EXPECT_GT(papier.vakken, 0);
        EXPECT_NEAR(onderregel(QStringLiteral("Grafische rapporten/") + QString::fromUtf8(g.rapport), b.*g.start) / gewoon,
                    1.0, 0.02);
    }
}

// The text forms of the fixture printed on A4: every page has the report's title and its number
// with the count.
TEST_F(Boekopmaak, ElkePaginaVanEenTekstrapportHeeftTitelEnNummer) {
    for (const char *rapport : {"Kwendel-rapporten/Parenteel", "ZAV-rapporten/Parenteel (ZAV)", "Kwendel-rapporten/Persoonskaart"}) {
        SCOPED_TRACE(rapport);
        const QString naam = QString::fromUtf8(rapport).section(u'/', -1);
        weergave.laadBestand(maakPagina(sjablonen, b.boom, QString::fromUtf8(rapport), b.stam, map));
        ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
        const QString pdf = map.pad("tekst.pdf");
        QFile::remove(pdf);
        drukAfOpA4(weergave, pdf);
        QPdfDocument document;
        ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
        const int aantal = document.pageCount();
        EXPECT_GE(aantal, naam == u"Persoonskaart" ? 1 : 10);
        for (int pagina = 0; pagina < aantal; ++pagina) {
            SCOPED_TRACE(pagina);
            const QString tekst = document.getAllText(pagina).text();
            EXPECT_TRUE(tekst.contains(naam + QStringLiteral(" van K001 "))) << "the title";
            EXPECT_TRUE(tekst.contains(nsKopEnVoet::voet(pagina + 1, aantal)));
        }
    }
}

// The ZAV Parenteel printed on pages of twelve heights, so that the breaks fall everywhere: no
// page ends with a generation heading, which stays with the generation's first paragraph.
TEST_F(Boekopmaak, EenGeneratiekopBlijftBijZijnEersteAlinea) {
    weergave.laadBestand(maakPagina(sjablonen, b.boom, QStringLiteral("ZAV-rapporten/Parenteel (ZAV)"), b.stam, map));
    ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));
    int koppen = 0;
    for (int hoogte = 150; hoogte < 270; hoogte += 10) {
        SCOPED_TRACE(hoogte);
        const QString pdf = map.pad("koppen.pdf");
        QFile::remove(pdf);
        drukAfOpA4(weergave, pdf, QPageSize(QSizeF(210, hoogte), QPageSize::Millimeter));
        QPdfDocument document;
        ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
        for (int pagina = 0; pagina < document.pageCount(); ++pagina) {
            // The last line of the page's own text, without the head and the foot.
            QStringList regels = document.getAllText(pagina).text().split(u'\n', Qt::SkipEmptyParts);
            regels.removeAll(nsKopEnVoet::voet(pagina + 1, document.pageCount()));
            regels.removeIf([](const QString &r) { return r.startsWith(QStringLiteral("Parenteel (ZAV) van")); });
            const QString laatste = regels.isEmpty() ? QString() : regels.last().trimmed();
            koppen += document.getAllText(pagina).text().count(QStringLiteral("Generatie "));
            EXPECT_FALSE(laatste.startsWith(QStringLiteral("Generatie "))) << "page " << pagina << ": " << laatste.toStdString();
        }
    }
    EXPECT_GE(koppen, 12 * 5) << "every print holds the five headings";
}

namespace {
// The references to Abel's box as the view lays them out on screen, each with what it says, and
// Abel's full box.
const char *const kLusScript = R"(JSON.stringify((() => {
    const vak = [...document.querySelectorAll('div.kaart a.vak')].find(a => a.textContent.startsWith('Abel Lus'));
    const r = vak.getBoundingClientRect();
    return {vak: [r.top, r.bottom], verwijzingen: [...document.querySelectorAll('div.kaart span.verwijzing')]
        .map(v => { const q = v.getBoundingClientRect(); return [v.innerText, q.top, q.bottom]; })};
})()))";
} // namespace

// Abel Lus is his own grandfather through his father and through his mother: on screen the
// reference on his father's side stands higher than his box and says "zie onder", the one on his
// mother's side lower, saying "zie boven"; on paper, where a chart's first box stands at its top,
// both say "zie boven" and none stands higher than the box.
TEST(BoekopmaakLus, EenVerwijzingWijstNaarHetVakOpSchermEnOpPapier) {
    const Sjablonen sjablonen;
    ClsTestStamboom boom;
    const auto kind = [&](quint32 vader, quint32 moeder, quint32 k) {
        const quint32 relatie = boom.relatie(vader, moeder);
        boom.koppeling(kindkoppeling(vader, k, relatie));
        boom.koppeling(kindkoppeling(moeder, k, relatie));
    };
    const auto persoon = [&](const char *naam, quint8 geslacht, int jaar) {
        return boom.persoon({QString::fromUtf8(naam), QStringLiteral("Lus")}, [&](ClsPersoonRecord &r) {
            r.geslacht = geslacht;
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 3, jaar);
        });
    };
    const quint32 abel = persoon("Abel", 1, 1900), bram = persoon("Bram", 1, 1870), clara = persoon("Clara", 0, 1872);
    kind(bram, clara, abel);
    kind(abel, persoon("Dora", 0, 1850), bram);
    kind(abel, persoon("Eva", 0, 1852), clara);
    ASSERT_TRUE(boom.db.bewaar());
    TijdelijkeMap map;
    ClsWebweergave weergave;
    weergave.resize(900, 700);
    weergave.zetKopEnVoet(true);
    weergave.show();
    weergave.laadBestand(maakPagina(sjablonen, boom, QStringLiteral("Grafische rapporten/Kwartierstaat (Grafisch)"), abel, map));
    ASSERT_TRUE(weergave.wachtOpLaden(nsWachten::kRuimMs));

    QVariant uitkomst;
    bool klaar = false;
    weergave.page()->runJavaScript(QString::fromUtf8(kLusScript), QWebEngineScript::ApplicationWorld, [&](const QVariant &v) {
        uitkomst = v;
        klaar = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return klaar; }, nsWachten::kRuimMs));
    const QJsonObject scherm = QJsonDocument::fromJson(uitkomst.toString().toUtf8()).object();
    const QJsonArray vak = scherm[u"vak"].toArray();
    const double midden = (vak[0].toDouble() + vak[1].toDouble()) / 2;
    int boven = 0, onder = 0;
    for (const QJsonValue v : scherm[u"verwijzingen"].toArray()) {
        const QJsonArray w = v.toArray();
        const QString tekst = w[0].toString();
        if (tekst == u"Abel Lus, zie onder") {
            ++onder;
            EXPECT_LT((w[1].toDouble() + w[2].toDouble()) / 2, midden) << "higher than the box";
        } else if (tekst == u"Abel Lus, zie boven") {
            ++boven;
            EXPECT_GT((w[1].toDouble() + w[2].toDouble()) / 2, midden) << "lower than the box";
        } else {
            ADD_FAILURE() << tekst.toStdString();
        }
    }
    EXPECT_EQ(boven, 1);
    EXPECT_EQ(onder, 1);

    drukAfOpA4(weergave, map.pad("lus.pdf"));
    QPdfDocument document;
    ASSERT_EQ(document.load(map.pad("lus.pdf")), QPdfDocument::Error::None);
    const QString tekst = document.getAllText(0).text().simplified();
    EXPECT_EQ(tekst.count(QStringLiteral("Abel Lus, zie boven")), 2) << tekst.toStdString();
    EXPECT_EQ(tekst.count(QStringLiteral("zie onder")), 0);
    const QString pagina = document.getAllText(0).text();
    const auto top = [&](qsizetype i) { return document.getSelectionAtIndex(0, int(i), 3).boundingRectangle().top(); };
    const qsizetype volle = pagina.indexOf(QRegularExpression(QStringLiteral("Abel\\s+Lus\\s+\\(geb")));
    ASSERT_GE(volle, 0);
    for (qsizetype i = pagina.indexOf(QStringLiteral("zie")); i >= 0; i = pagina.indexOf(QStringLiteral("zie"), i + 1))
        EXPECT_GE(top(i) + 0.5, top(volle)) << "a reference above the box it names";
}
