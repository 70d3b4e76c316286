// The report thread on a real worker with a scripted run window: closing texts and statuses, the
// log's line rule, progress steps, the file write and the worker's privacy mode.
#include "reports/ClsThreadRapport.h"

#include "database/ActieveDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/EKwendelFout.h"
#include "reports/IRapportvenster.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/ClsSjabloonProef.h"
#include "support/ClsSlothoudendKind.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

#include "templates/ClsSjabloonSetContainer.h"
#include "templates/ClsSjabloonSetEvents.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
// Records all that the report thread asks of its window, so a test can read the log and the
// progress back afterwards. The fields are plain values, so a test reads them once draai has
// joined the worker, or from the main thread while it handles events.
class Venster : public IRapportvenster {
public:
    qint32 aantalLogregels() const override { return regels.size(); }
    void voegLogregelToe(const QString &r) override {
        // The throw is scripted for one line and one time. gooiBij is cleared before the throw, so
        // the log lines that report the failure can still be added through this same method. The
        // isEmpty test keeps an empty log line from matching when nothing is scripted.
        if (!gooiBij.isEmpty() && gooiBij == r) {
            gooiBij.clear();
            throw EKwendelFout(QStringLiteral("kapot"));
        }
        regels << r;
    }
    // Needs a line to extend: last() may not be called on an empty list, so the caller has to add
    // a line first.
    void verlengLaatsteLogregel(const QString &t) override { regels.last() += t; }
    // A new maximum starts the bar again at 0. stappen is left alone, so regelsBijEersteStap stays
    // tied to the first step of the whole run.
    void zetVoortgangMaximum(qint32 n) override {
        maximum = n;
        stand = 0;
    }
    // Only the first call copies the log. Later calls move stand and raise the count, so the copy
    // shows exactly what the window held when progress first moved.
    void zetVoortgang(qint32 n) override {
        stand = n;
        if (stappen++ == 0)
            regelsBijEersteStap = regels;
    }
    qint32 voortgang() const override { return stand; }
    qint32 voortgangMaximum() const override { return maximum; }
    // Notes which thread the call came in on and then answers for the user. The 4 put into the
    // first item is the value that the dialog test finds back in the report as <4>, so the set
    // must hold at least one item.
    bool toonDialoog(ClsSjabloonSetDialoogitems &d) override {
        opHoofdthread = QThread::currentThread() == QCoreApplication::instance()->thread();
        d.element(0)->getal = 4;
        d.beantwoord = 1;
        return ok;
    }
    // Keeps the name and the folder for the test and marks the tabs as answered, but touches no
    // choice. What the template reads afterwards therefore comes from its own definitions.
    bool toonTabbladDialoog(ClsSjabloonSetDialoogTabbladen &tab, ClsSjabloonSetContainer &, const QString &naam,
                            const QString &map) override {
        tabblad = naam;
        sjabloonmap = map;
        tab.beantwoord = 1;
        return ok;
    }

    QStringList regels, regelsBijEersteStap;
    // ok is the answer both dialogs give. A test sets it to false to tell an answer of the window
    // from one the thread gives by itself.
    bool ok = true, opHoofdthread = false;
    QString tabblad, sjabloonmap;
    QString gooiBij;
    qint32 maximum = 0, stand = 0, stappen = 0;
};

// One complete run: a family tree with one person, a template file in a temporary folder, the
// request, the recording window and the thread that ties them together.
struct Rapportrun {
    // The text becomes t.ksj and Anna the only person in the request. The privacy mode is set to 1
    // on the thread object before it starts, which is the value the privacy test expects the
    // worker to have.
    explicit Rapportrun(const QString &tekst) {
        a = boom.persoon(QStringLiteral("Anna"), QStringLiteral("Smit"));
        nsSjabloonProef::schrijf(map.pad("t.ksj"), tekst);
        verzoek.sjabloonpad = map.pad("t.ksj");
        verzoek.personen.push_back(boom.db.geefPersoon(a));
        thread.venster = &venster;
        thread.privacymodus = 1;
    }
    // The active database is a global, so it is exchanged for the one of this tree and put back
    // after the join. The function terwijl runs on the calling thread between start and join,
    // which lets a test act while the worker is busy.
    void draai(const std::function<void(Rapportrun &)> &terwijl = {}) {
        ClsDatabase *vorige = actieveDatabase.exchange(&boom.db);
        // Set before Start, so that even a very short run finds the handler in place. It looks the
        // mode up under the worker's own thread ID; if it did not run, privacyAanEinde would still
        // be -1.
        thread.setOnTerminate([this] { privacyAanEinde = nsKwendel::privacyModusPerThread.modus(thread.ThreadID()); });
        thread.Start();
        if (terwijl)
            terwijl(*this);
        // The join has to come before the old database is put back, because the worker uses the
        // tree until it ends. After it the tests can read the window and the request without a
        // race.
        thread.WaitFor();
        actieveDatabase.store(vorige);
    }
    // Runs into the output folder "uit" while another process holds the page `bezet` there (the
    // holder makes the file, empty).
    void draaiMetBezettePagina(const QString &bezet) {
        // The setting for the output folder and the folder of the request name the same place. The
        // setting is global and is cleared at the end, since the temporary folder it points to
        // does not outlive the test.
        nsKwendelFolder::instellingRapportuitvoer = map.pad("uit/");
        verzoek.uitvoermap = map.pad("uit/");
        ASSERT_TRUE(QDir().mkpath(map.pad("uit")));
        {
            // The inner block ties the life of the holder to the run: the page is held before the
            // thread starts, and the holder is gone by the time a test opens the page to read it.
            ClsSlothoudendKind kind(map.pad("uit/") + bezet);
            ASSERT_TRUE(kind.houdtSlot());
            draai();
        }
        nsKwendelFolder::instellingRapportuitvoer.clear();
    }
    ClsTestStamboom boom;
    quint32 a = 0;
    TijdelijkeMap map;
    ClsRapportOpdracht verzoek;
    Venster venster;
    // Declared after the tree, the folder, the request and the window. Members are destroyed in
    // reverse order, so the thread goes before everything it points to.
    ClsThreadRapport thread{nullptr, &verzoek};
    qint32 privacyAanEinde = -1;
};

// For a log with fewer than n lines the start position is negative and mid returns the whole list.
// The comparison then fails and prints what was there.
QStringList staart(const QStringList &l, int n) {
    return l.mid(l.size() - n);
}
} // namespace

// A lone _FUNCEND is enough to make the template faulty. The last two log lines are compared, so
// the closing text must be followed by exactly one empty line at the very end.
TEST(RapportThread, VoorverwerkingsfoutGeeftDrieEnDeSlottekst) {
    Rapportrun r(QStringLiteral("_FUNCEND\n"));
    r.draai();
    EXPECT_EQ(r.verzoek.status.load(), eRapportStatus::Sjabloonfout);
    EXPECT_EQ(staart(r.venster.regels, 2),
              (QStringList{QStringLiteral("Afgebroken wegens fouten in het sjabloon"), QString()}));
}

TEST(RapportThread, FoutenAlsWaarschuwingGeeftNul) {
    // This setting is shared by all runs in the process, so it is put back straight after the run
    // and before the results are looked at. The template is the same faulty one as in the test
    // above; only the setting differs.
    nsInstellingen::Mystery::TreatParserErrorAsWarning = true;
    Rapportrun r(QStringLiteral("_FUNCEND\n"));
    r.draai();
    nsInstellingen::Mystery::TreatParserErrorAsWarning = false;
    EXPECT_EQ(r.verzoek.status.load(), eRapportStatus::Klaar);
    // The window starts with a maximum of 0, so 1000 shows that the run went on to set up its
    // progress range despite the error.
    EXPECT_EQ(r.venster.maximum, 1000);
}

TEST(RapportThread, AfbrekenGeeftEenMetTweeLegeRegels) {
    QString tekst;
    // The length keeps the worker busy long enough for the main thread to see a first step and ask
    // for the stop before the text is finished.
    for (int i = 0; i < 200000; ++i)
        tekst += QStringLiteral("_FEMA[##]");
    Rapportrun r(tekst + QStringLiteral("einde"));
    r.draai([](Rapportrun &run) {
        // Waits for the first progress step, handling events so that work queued for the main
        // thread is carried out. The test on Finished ends the loop if the run is over without a
        // step; the test then fails on the status instead of hanging.
        while (run.venster.stand == 0 && !run.thread.Finished())
            QCoreApplication::processEvents();
        // Stopping is a request: the flag is set from this thread and the worker ends its own run
        // when it notices it.
        run.verzoek.afgebroken = true;
    });
    EXPECT_EQ(r.verzoek.status.load(), eRapportStatus::Afgebroken);
    // A stopped run closes with two empty lines, where a template error closes with one.
    EXPECT_EQ(staart(r.venster.regels, 3), (QStringList{QStringLiteral("Export afgebroken"), QString(), QString()}));
}

TEST(RapportThread, UitzonderingGeeftDrieMetMelding) {
    Rapportrun r(QStringLiteral("tekst\nmeer\n"));
    // The exception starts in the window, not in the template. It has to end up as a log message
    // and a status, and may not escape from the worker.
    r.venster.gooiBij = QStringLiteral("tekst");
    r.draai();
    EXPECT_EQ(r.verzoek.status.load(), eRapportStatus::Sjabloonfout);
    ASSERT_FALSE(r.venster.regels.isEmpty());
    EXPECT_TRUE(r.venster.regels.join(u'|').contains(u"Afgebroken met fout: kapot")) << r.venster.regels.join(u'|').toStdString();
}

TEST(RapportThread, WerkthreadLooptInDePrivacymodusVanDeAanroeper) {
    Rapportrun r(QStringLiteral("x"));
    r.draai();
    EXPECT_EQ(r.privacyAanEinde, 1);
    // Modes are kept per thread ID, and the system can hand out an ID again. Removing the entry
    // keeps a later thread from finding the mode of this one.
    nsKwendel::privacyModusPerThread.verwijder(r.thread.ThreadID());
}

TEST(RapportThread, DialogenOpDeHoofdthreadEnBeantwoordZonderVenster) {
    // Both dialogs print their result between angle brackets, so <4><1> can be told apart from
    // other text in the log. The 4 comes from toonDialoog in Venster.
    Rapportrun r(QStringLiteral("_DIALDEF(\"d\",_DIALNEDI)_DIALADD(\"d\",\"a\",1)<_DIALEXP(\"d\",1)>"
                                "_FORMDEF(\"f\")_FORMTAB(\"f\")_FORMBOX(\"f\",1,1,1,_DIALRADIO)"
                                "_FORMITEM(\"f\",1,1,1,\"x\",1)<_FORMEXP(\"f\",1,1,1,1)>"));
    r.draai();
    EXPECT_TRUE(r.venster.opHoofdthread);
    EXPECT_EQ(r.venster.tabblad, u"f");
    // The window gets the folder without a closing slash, while map.pad() ends in one.
    EXPECT_EQ(r.venster.sjabloonmap + u'/', r.map.pad());
    EXPECT_TRUE(r.venster.regels.join(u'|').contains(u"<4><1>")) << r.venster.regels.join(u'|').toStdString();

    // Answered dialogs answer true without reaching the window.
    ClsRapportOpdracht verzoek;
    Venster venster;
    // From here the window would answer false, so a true can only come from the thread itself.
    // This thread is never started; its methods are called directly on the test's thread.
    venster.ok = false;
    ClsThreadRapport thread(nullptr, &verzoek);
    thread.venster = &venster;
    ClsSjabloonSetDialoogitems d(QString(), 224, QString(), 170);
    d.beantwoord = 1;
    EXPECT_TRUE(thread.toonDialoog(d));
    ClsSjabloonSetContainer tabbladen, dialogen;
    ClsSjabloonSetPositie p;
    tabbladen.maakTabbladset(QStringLiteral("t"), p, QString(), 500);
    ClsSjabloonSetIdentifier entry;
    tabbladen.zoek(QStringLiteral("t"), entry);
    // zoek hands back the set through a general pointer. The cast holds because "t" was made as a
    // tab set a few lines up.
    static_cast<ClsSjabloonSetDialoogTabbladen *>(entry.set)->beantwoord = 1;
    EXPECT_TRUE(thread.toonTabbladDialoog(tabbladen, dialogen, QStringLiteral("t")));
    // Only toonTabbladDialoog of the window fills tabblad, so an empty name proves that it was not
    // called.
    EXPECT_TRUE(venster.tabblad.isEmpty());
}

// Text without a newline continues the last log line. Here "ab" opens a line, "cd" extends it to
// "abcd", the newline closes it and "ef" stands on a line of its own.
TEST(RapportThread, LogregelsVolgenDeRegelregel) {
    ClsRapportOpdracht verzoek;
    Venster venster;
    ClsThreadRapport thread(nullptr, &verzoek);
    thread.venster = &venster;
    for (const char *t : {"ab", "cd", "\n", "ef"})
        thread.voegLogtekstToe(QString::fromLatin1(t));
    EXPECT_EQ(venster.regels, (QStringList{QStringLiteral("abcd"), QStringLiteral("ef")}));
}

TEST(RapportThread, StapVoortgangBegintOpHetMaximumOpnieuw) {
    ClsRapportOpdracht verzoek;
    Venster venster;
    ClsThreadRapport thread(nullptr, &verzoek);
    thread.venster = &venster;
    thread.zetVoortgangMaximum(1000);
    // A step from 990 arrives at 1000 and does not pass it. The next step, taken from the maximum,
    // starts again at 0.
    thread.zetVoortgang(990);
    thread.stapVoortgang();
    EXPECT_EQ(venster.stand, 1000);
    thread.stapVoortgang();
    EXPECT_EQ(venster.stand, 0);
}

// What the run wrote to the log before a progress step is shown before the step, not after it.
TEST(RapportThread, VerzameldeLogregelsGaanVoorDeVoortgangsstap) {
    QString tekst = QStringLiteral("vooraf\n");
    for (int i = 0; i < 12000; ++i)
        tekst += QStringLiteral("_FEMA[##]");
    Rapportrun r(tekst);
    r.draai();
    EXPECT_EQ(r.verzoek.status.load(), eRapportStatus::Klaar);
    // Asks for two steps or more, so that the copy made at the first step comes from the middle of
    // the run and not from its end.
    ASSERT_GE(r.venster.stappen, 2);
    EXPECT_EQ(r.venster.regelsBijEersteStap, (QStringList{QStringLiteral("vooraf"), QString()}));
}

// The result tells whether the run may go on, not whether a file was written. Empty text and a
// stopped run both give true and leave no file; only the page held by another process gives false.
TEST(RapportThread, SchrijfTekstbestand) {
    TijdelijkeMap map;
    ClsRapportOpdracht verzoek;
    ClsThreadRapport thread(nullptr, &verzoek);
    EXPECT_TRUE(thread.schrijfTekstbestand(map.pad("leeg.html"), QString(), 0));
    EXPECT_FALSE(QFile::exists(map.pad("leeg.html")));
    EXPECT_TRUE(thread.schrijfTekstbestand(map.pad("a.html"), QStringLiteral("hallo"), 0));
    EXPECT_TRUE(QFile::exists(map.pad("a.html")));
    {
        ClsSlothoudendKind kind(map.pad("a.html"));
        ASSERT_TRUE(kind.houdtSlot());
        EXPECT_FALSE(thread.schrijfTekstbestand(map.pad("a.html"), QStringLiteral("anders"), 0));
    }
    // Set last, because the writes above it need a request that has not been stopped.
    verzoek.afgebroken = true;
    EXPECT_TRUE(thread.schrijfTekstbestand(map.pad("b.html"), QStringLiteral("hallo"), 0));
    EXPECT_FALSE(QFile::exists(map.pad("b.html")));
}

// A page that is not there yet is written at once; one that is there is still refused while another
// open holds it.
TEST(RapportThread, EenBezetteBestaandePaginaWordtNietOverschreven) {
    Rapportrun r(QStringLiteral("_FILEMODE(\"txt\")_FILENAME(\"nieuw\")_WRITBEGI nieuw _WRITEND "
                                "_FILENAME(\"bezet\")_WRITBEGI anders _WRITEND "));
    r.draaiMetBezettePagina(QStringLiteral("bezet.txt"));
    EXPECT_EQ(r.verzoek.status.load(), eRapportStatus::Afgebroken);
    QFile nieuw(r.map.pad("uit/nieuw.txt")), bezet(r.map.pad("uit/bezet.txt"));
    ASSERT_TRUE(nieuw.open(QIODevice::ReadOnly) && bezet.open(QIODevice::ReadOnly));
    // The spaces next to _WRITBEGI and _WRITEND belong to the page, so the text is " nieuw " and
    // not "nieuw".
    EXPECT_EQ(nieuw.readAll(), QByteArray(" nieuw "));
    // The holder made the page empty, so any byte in it would mean that part of " anders " got
    // through.
    EXPECT_EQ(bezet.readAll(), QByteArray());
}

// A link already at the page's name that leads out of the folder is not written through, even
// when it leads nowhere yet.
TEST(RapportThread, EenLinkOpDeNaamVanEenPaginaLeidtNietNaarBuiten) {
    Rapportrun r(QStringLiteral("_FILEMODE(\"txt\")_FILENAME(\"weg\")_WRITBEGI buiten _WRITEND "));
    nsKwendelFolder::instellingRapportuitvoer = r.map.pad("uit/");
    r.verzoek.uitvoermap = r.map.pad("uit/");
    // The outside folder must exist. Without it a write through the link would fail for lack of a
    // folder, and the test would pass without proving anything.
    ASSERT_TRUE(QDir().mkpath(r.map.pad("uit")) && QDir().mkpath(r.map.pad("buiten")));
    ASSERT_TRUE(QFile::link(r.map.pad("buiten/weg.txt"), r.map.pad("uit/weg.txt")));
    r.draai();
    nsKwendelFolder::instellingRapportuitvoer.clear();
    EXPECT_EQ(r.verzoek.status.load(), eRapportStatus::Afgebroken);
    EXPECT_FALSE(QFileInfo::exists(r.map.pad("buiten/weg.txt")));
}

// A second run over the site of the first writes every page again.
TEST(RapportThread, EenTweedeRunSchrijftDePaginasOpnieuw) {
    // This folder lives outside the loop, while each run has its own temporary folder for the
    // template. That is how the second run meets the pages of the first.
    TijdelijkeMap uit;
    nsKwendelFolder::instellingRapportuitvoer = uit.pad("site/");
    for (const QString &woord : {QStringLiteral("eerst"), QStringLiteral("daarna")}) {
        Rapportrun r(QStringLiteral("_FILEMODE(\"txt\")_FILENAME(\"a\")_WRITBEGI %1 _WRITEND "
                                    "_FILENAME(\"b\")_WRITBEGI %1 _WRITEND ")
                         .arg(woord));
        r.verzoek.uitvoermap = uit.pad("site/");
        r.draai();
        EXPECT_EQ(r.verzoek.status.load(), eRapportStatus::Klaar);
    }
    nsKwendelFolder::instellingRapportuitvoer.clear();
    for (const char *naam : {"site/a.txt", "site/b.txt"}) {
        QFile pagina(uit.pad(naam));
        ASSERT_TRUE(pagina.open(QIODevice::ReadOnly)) << naam;
        EXPECT_EQ(pagina.readAll(), QByteArray(" daarna ")) << naam;
    }
}

// A page the run wrote is there for the keywords after it, though the worker does not wait for
// its write.
TEST(RapportThread, EenGeschrevenPaginaBestaatVoorDeTrefwoordenErna) {
    TijdelijkeMap uit;
    nsKwendelFolder::instellingRapportuitvoer = uit.pad("site/");
    // Page b asks for page a by its full path and writes the answer between its own spaces, which
    // gives " 1 " when the page is found.
    Rapportrun r(QStringLiteral("_FILEMODE(\"txt\")_FILENAME(\"a\")_WRITBEGI eerst _WRITEND "
                                "_FILENAME(\"b\")_WRITBEGI _FILEEXIS(\"%1\") _WRITEND ")
                     .arg(uit.pad("site/a.txt")));
    r.verzoek.uitvoermap = uit.pad("site/");
    r.draai();
    nsKwendelFolder::instellingRapportuitvoer.clear();
    EXPECT_EQ(r.verzoek.status.load(), eRapportStatus::Klaar);
    QFile b(uit.pad("site/b.txt"));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), QByteArray(" 1 "));
}

// The error box of a page that cannot be written comes after the log written before the page and
// before the log written after it, as when the main thread wrote every page itself.
TEST(RapportThread, DeFoutVanEenPaginaStaatTussenZijnLogregels) {
    // Copies the window's log at the moment the error box comes up and leaves the answering to the
    // scripted base class. Questions of another soort pass through without replacing the copy.
    struct Dialoog : ClsGescripteVraagDialoog {
        ClsVraagantwoord toon(const ClsVraagopdracht &opdracht) override {
            if (opdracht.soort == 2)
                regelsBijFout = venster->regels;
            return ClsGescripteVraagDialoog::toon(opdracht);
        }
        const Venster *venster = nullptr;
        QStringList regelsBijFout;
    } dialoog;
    Rapportrun r(QStringLiteral("_FILEMODE(\"txt\")voor\n_FILENAME(\"a\")_WRITBEGI a _WRITEND tussen\n"
                                "_FILENAME(\"bezet\")_WRITBEGI b _WRITEND na\n_FILENAME(\"c\")_WRITBEGI c _WRITEND "));
    // Has to be set before the run starts, because toon reads the log through this pointer.
    dialoog.venster = &r.venster;
    r.draaiMetBezettePagina(QStringLiteral("bezet.txt"));
    EXPECT_EQ(r.verzoek.status.load(), eRapportStatus::Afgebroken);
    // One box for the whole run: after the refused page the run stops, and page c does not bring
    // up a second one.
    ASSERT_EQ(dialoog.getoond().size(), 1);
    const QString bijFout = dialoog.regelsBijFout.join(u'|');
    EXPECT_TRUE(bijFout.contains(u"tussen")) << bijFout.toStdString();
    EXPECT_FALSE(bijFout.contains(u"na")) << bijFout.toStdString();
    QFile a(r.map.pad("uit/a.txt"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray(" a "));
}

// The site's folder below the output folder renamed while the site is written, and a link to an
// outside folder put in its place: no page lands outside; those written went whole into the folder
// that was held.
TEST(RapportThread, EenVerwisseldeMapTijdensDeSiteLeidtGeenPaginaNaarBuiten) {
    QString tekst = QStringLiteral("_METAPATH(\"site\",\"g\")_FILEMODE(\"txt\")");
    // Each page holds its own number, so that a page can be checked against its name later. The
    // large count leaves time to swap the folder while pages are still being written.
    for (int i = 0; i < 3000; ++i)
        tekst += QStringLiteral("_FILENAME(\"p%1\")_WRITBEGI pagina %1 _WRITEND\n").arg(i);
    ClsGescripteVraagDialoog dialoog;
    Rapportrun r(tekst);
    nsKwendelFolder::instellingRapportuitvoer = r.map.pad("uit/");
    r.verzoek.uitvoermap = r.map.pad("uit/");
    ASSERT_TRUE(QDir().mkpath(r.map.pad("uit")) && QDir().mkpath(r.map.pad("buiten")));
    r.draai([](Rapportrun &run) {
        // Twenty pages on disk show that the run is using the folder, so the swap falls in the
        // middle of the writing.
        nsWachten::tot([&] { return QDir(run.map.pad("uit/site")).entryList(QDir::Files).size() >= 20; });
        // Swapped in one step: the run makes the folder again the moment it finds it gone, so a
        // rename followed by the link would race it for the name.
        const QByteArray site = QFile::encodeName(run.map.pad("uit/site")), weg = QFile::encodeName(run.map.pad("uit/weg"));
        ASSERT_EQ(::symlink(QFile::encodeName(run.map.pad("buiten")).constData(), weg.constData()), 0);
        // The exchange leaves no moment at which the name is absent. Afterwards uit/site is the
        // link to the outside folder, and uit/weg is the real folder with the pages, which is why
        // the checks below read uit/weg.
        ASSERT_EQ(::renameat2(AT_FDCWD, weg.constData(), AT_FDCWD, site.constData(), RENAME_EXCHANGE), 0);
    });
    nsKwendelFolder::instellingRapportuitvoer.clear();
    // QDir::System also lists broken links and special files, so nothing but a hidden entry can be
    // left out of this listing.
    EXPECT_EQ(QDir(r.map.pad("buiten")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());
    const QStringList geschreven = QDir(r.map.pad("uit/weg")).entryList(QDir::Files);
    EXPECT_GE(geschreven.size(), 20);
    for (const QString &naam : geschreven) {
        QFile f(r.map.pad("uit/weg/") + naam);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << naam.toStdString();
        // The number is cut from the file name: p17.txt loses its first letter and its last four
        // characters, leaves 17, and must hold " pagina 17 ". A page written by halves fails here.
        EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral(" pagina %1 ").arg(naam.mid(1).chopped(4)));
    }
    // The run either finished into the held folder or stopped at the first page it found replaced.
    if (geschreven.size() < 3000)
        EXPECT_EQ(r.verzoek.status.load(), eRapportStatus::Afgebroken);
}
