// A report run end to end: a template beside its library, output files in their modes, errors in a
// library, a run on a worker thread and a cancel from another thread.
#include "templates/nsSjabloonRapport.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsHtmlZuivering.h"
#include "templates/nsSjabloonParserHelper.h"
#include "platform/TThread.h"
#include "support/ClsSjabloonProef.h"
#include "support/QStringAfdruk.h"
#include "support/StilleRapportThread.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

namespace {
QByteArray lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Boom {
    Boom() {
        a = boom.persoon(QStringLiteral("Anna"), QStringLiteral("Smit & <Zn>"));
        b = boom.persoon(QStringLiteral("Bert"), QStringLiteral("O'Neil"));
        c = boom.persoon(QStringLiteral("Cor"), QStringLiteral("Jansen"));
    }
    ClsTestStamboom boom;
    quint32 a, b, c;
};

// The report thread's calls carried to the main thread as the real report thread does; progress
// is only counted, so the main thread may watch it without serving a call.
class Doorgever : public ClsStilleRapportThread {
public:
    explicit Doorgever(ClsOpnameRapportThread &d) : doel(d) {}
    void voegLogtekstToe(const QString &t) override {
        TThread::Synchronize([&] {
            opHoofdthread = opHoofdthread && QThread::currentThread() == QCoreApplication::instance()->thread();
            doel.voegLogtekstToe(t);
        });
    }
    void stapVoortgang() override {
        ++stappen;
        while (houdVastTot && !houdVastTot->load())
            QThread::msleep(1);
    }

    ClsOpnameRapportThread &doel;
    std::atomic<int> stappen{0};
    const std::atomic<bool> *houdVastTot = nullptr;
    bool opHoofdthread = true;
};

class Rapportthread : public TThread {
public:
    Rapportthread(IRapportThread &t, ClsRapportOpdracht &v, ClsDatabase &db) : thread(t), verzoek(v), boom(db) {}
    ~Rapportthread() override {
        Terminate();
        WaitFor();
    }

protected:
    void Execute() override {
        actieveDatabase = &boom;
        verzoek.status = eRapportStatus::Bezig;
        nsSjabloonRapport::voerUit(&thread, verzoek, nullptr);
    }

private:
    IRapportThread &thread;
    ClsRapportOpdracht &verzoek;
    ClsDatabase &boom;
};
} // namespace

TEST(SjabloonRapport, SjabloonMetBibliotheekVoorDriePersonenInEenBestand) {
    Boom b;
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("t.ksj"), QStringLiteral("_FILEMODE(\"html\",\"append\")_USES(\"namen\")?_BEGI\n"
                                                           "_ELSE\nbibliotheek ontbreekt\n_END\nvolnaam"));
    nsSjabloonProef::schrijf(map.pad("namen.ksjl"),
                             QStringLiteral(":. de naam als regel\n_FUNCBEGI(\"volnaam\")\n_NAMEFIRS _SURN;\n_FUNCEND\n"));
    const QString uit = map.pad("uit/index.html");
    QDir().mkpath(map.pad("uit"));
    ClsOpnameRapportThread thread;
    for (quint32 id : {b.a, b.b, b.c}) {
        const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(map.pad("t.ksj"), b.boom, id);
        ASSERT_EQ(u.status, eRapportStatus::Klaar) << u.uitvoer.toStdString();
        EXPECT_EQ(u.bestand.modus, 3);
        nsSjabloonRapport::schrijfTekstbestand(&thread, ClsRapportOpdracht(), uit, u.uitvoer, u.bestand.modus);
    }
    EXPECT_EQ(lees(uit), "Anna Smit &amp; &lt;Zn&gt;;\nBert O&rsquo;Neil;\nCor Jansen;\n");
}

TEST(SjabloonRapport, AlsNieuwerSchrijftEenGelijkeUitvoerNietOpnieuw) {
    Boom b;
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("t.ksj"), QStringLiteral("_FILEMODE(\"html\",\"ifNewer\")_SURN"));
    const QString uit = map.pad("uit.html");
    ClsOpnameRapportThread thread;
    for (int keer = 0; keer < 2; ++keer) {
        const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(map.pad("t.ksj"), b.boom, b.c);
        nsSjabloonRapport::schrijfTekstbestand(&thread, ClsRapportOpdracht(), uit, u.uitvoer, u.bestand.modus);
        if (keer == 0) {
            QFile f(uit);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.setFileTime(QDateTime::currentDateTime().addSecs(-7200), QFileDevice::FileModificationTime);
        }
    }
    EXPECT_EQ(lees(uit), "Jansen");
    EXPECT_LT(QFileInfo(uit).lastModified(), QDateTime::currentDateTime().addSecs(-3600));
}

TEST(SjabloonRapport, FoutInDeBibliotheekNoemtHaarEnRegel) {
    Boom b;
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("t.ksj"), QStringLiteral("_USES(\"namen\")tekst _SURN\n"));
    nsSjabloonProef::schrijf(map.pad("namen.ksjl"), QStringLiteral("_FUNCBEGI(\"f\")\n_CHILBEGI _SURN\n_FUNCEND\n"));
    const ClsSjabloonUitkomst u = nsSjabloonProef::draaiBestand(map.pad("t.ksj"), b.boom, b.a);
    EXPECT_EQ(u.logregels.first(), QStringLiteral("_FUNCEND matched niet met begintoken _CHILBEGI op regel 3 van namen.ksjl"));
    EXPECT_FALSE(u.uitvoer.contains(u"tekst"));
    EXPECT_EQ(u.status, eRapportStatus::Sjabloonfout);
}

// A template run for person c on a worker thread; `terwijl` runs on the main thread meanwhile.
// Held at its first progress step until aborted, the run cannot end before `terwijl` aborts it.
struct Werkrun {
    Werkrun(Boom &b, const QString &tekst, const std::function<void(Werkrun &, TThread &)> &terwijl = {},
            bool houdVastTotAfbreken = false) {
        if (houdVastTotAfbreken)
            doorgever.houdVastTot = &verzoek.afgebroken;
        nsSjabloonProef::schrijf(map.pad("t.ksj"), tekst);
        verzoek.sjabloonpad = map.pad("t.ksj");
        verzoek.personen.push_back(b.boom.db.geefPersoon(b.c));
        {
            Rapportthread t(doorgever, verzoek, b.boom.db);
            t.Start();
            if (terwijl)
                terwijl(*this, t);
            t.WaitFor();
        }
        actieveDatabase = nullptr;
    }
    TijdelijkeMap map;
    ClsOpnameRapportThread opname;
    Doorgever doorgever{opname};
    ClsRapportOpdracht verzoek;
};

TEST(SjabloonRapport, LooptOpEenWerkthread) {
    Boom b;
    Werkrun w(b, QStringLiteral("Naam: _NAMEFIRS _SURN\n"));
    EXPECT_EQ(w.verzoek.status.load(), eRapportStatus::Klaar);
    EXPECT_EQ(w.opname.logregels.first(), QStringLiteral("Naam: Cor Jansen"));
    EXPECT_TRUE(w.doorgever.opHoofdthread);
}

TEST(SjabloonRapport, AfbrekenVanuitEenAndereThreadStoptDeRun) {
    Boom b;
    QString tekst;
    for (int i = 0; i < 200000; ++i)
        tekst += QStringLiteral("_FEMA[##]");
    Werkrun w(
        b, tekst + QStringLiteral("einde"),
        [](Werkrun &r, TThread &t) {
            while (r.doorgever.stappen.load() == 0 && !t.Finished())
                QThread::msleep(1);
            r.verzoek.afgebroken = true;
        },
        true);
    EXPECT_EQ(w.verzoek.status.load(), eRapportStatus::Afgebroken);
    ASSERT_GE(w.opname.logregels.size(), 3);
    EXPECT_EQ(w.opname.logregels.mid(w.opname.logregels.size() - 3),
              (QStringList{QStringLiteral("Export afgebroken"), QString(), QString()}));
    EXPECT_FALSE(w.opname.logtekst.contains(u"einde"));
}

// Each round of the loop doubles 2000 backslashes sixteen times and writes the length: nearly all
// of the run's time goes in the filters, where the cancel comes. The run stops with its message.
TEST(SjabloonRapport, EenLangeFilterketenStoptBijAfbreken) {
    Boom b;
    Werkrun w(b,
              QStringLiteral("_LOOPBEGI [&") + QString(2000, u'\\') + QStringLiteral("&]") +
                  QStringLiteral("._QUOT").repeated(16) + QStringLiteral("._LEN\n_LOOPEND einde"),
              [](Werkrun &r, TThread &t) {
                  // The first round's length is in the log: the next round is under way.
                  nsWachten::tot([&] { return t.Finished() || r.opname.logtekst.contains(u"131072000"); });
                  r.verzoek.afgebroken = true;
              });
    EXPECT_EQ(w.verzoek.status.load(), eRapportStatus::Afgebroken);
    ASSERT_GE(w.opname.logregels.size(), 3);
    EXPECT_EQ(w.opname.logregels.mid(w.opname.logregels.size() - 3),
              (QStringList{QStringLiteral("Export afgebroken"), QString(), QString()}));
    EXPECT_TRUE(w.opname.logtekst.contains(u"131072000"));
    EXPECT_FALSE(w.opname.logtekst.contains(u"einde"));
}

// A value that a template puts into an href never reads as a script link, however the tree wrote
// it; other output kinds and ordinary values are left as they are.
TEST(SjabloonRapport, EenWaardeInEenHrefWordtGeenScriptlink) {
    const char16_t *namen[] = {u"javascript:alert(1)", u" JavaScript:alert(1)", u"vbscript:msgbox(1)",
                               u"data:text/html,<b>x</b>", u"<NT>&#106;avascript:alert(1)</NT>", u"java\tscript:x"};
    TijdelijkeMap map;
    nsSjabloonProef::schrijf(map.pad("h.ksj"), QStringLiteral("_FILEMODE(\"html\")<a href=\"_NAMEFIRS\">x</a>"));
    nsSjabloonProef::schrijf(map.pad("t.ksj"), QStringLiteral("_FILEMODE(\"txt\")_NAMEFIRS"));
    for (const char16_t *naam : namen) {
        ClsTestStamboom boom;
        const quint32 id = boom.persoon(QString::fromUtf16(naam), QStringLiteral("Jansen"));
        const QString uit = nsSjabloonProef::draaiBestand(map.pad("h.ksj"), boom, id).uitvoer;
        const qsizetype begin = uit.indexOf(u"href=\"") + 6;
        const QString href = uit.mid(begin, uit.indexOf(u'"', begin) - begin);
        EXPECT_FALSE(nsHtmlZuivering::heeftScriptschema(href)) << uit.toStdString();
        EXPECT_EQ(nsSjabloonProef::draaiBestand(map.pad("t.ksj"), boom, id).uitvoer, QString::fromUtf16(naam));
    }
    ClsTestStamboom boom;
    EXPECT_EQ(nsSjabloonProef::draaiBestand(map.pad("h.ksj"), boom, boom.persoon(QStringLiteral("Data"), QStringLiteral("J")))
                  .uitvoer,
              QStringLiteral("<a href=\"Data\">x</a>"));
}

// Links made from a note's text are web links only, whatever scheme stands before the address.
TEST(SjabloonRapport, LinksUitTekstZijnAlleenWeblinks) {
    for (const char *tekst : {"javascript:alert(1)//www.example.com", "data:text/html,http://example.com/x",
                              "vbscript:x http://www.example.org"}) {
        QString t = QString::fromLatin1(tekst);
        nsSjabloonParserHelper::maakLinksVoorHtml(69, t, QStringLiteral("html")); // _NOTE
        const qsizetype begin = t.indexOf(u"href=\"");
        ASSERT_GE(begin, 0) << tekst;
        EXPECT_TRUE(t.mid(begin + 6).startsWith(u"http")) << t.toStdString();
        EXPECT_FALSE(nsHtmlZuivering::heeftScriptschema(t.mid(begin + 6))) << t.toStdString();
    }
}
