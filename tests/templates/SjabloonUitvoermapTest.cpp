// The output folder and path keywords on real folders: _METAPATH, the pages of _WRITBEGI, link
// names, _CLEAPATH/_DELEPATH, _FILEEXIS and the file copies between the template and the output.
#include "support/ClsSjabloonProef.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"

#include "foundation/nsKwendelFolder.h"
#include "settings/nsEigenschappen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<geen bestand>");
}

// The configured folders in a temporary folder: "rapport", "gedcom" and "plugins"; a tree with
// Van Dijk, Jan (id 12, behind eleven fillers) and the template folder "sjablonen".
struct Uitvoer {
    Uitvoer() {
        nsKwendelFolder::instellingRapportuitvoer = map.pad("rapport");
        nsKwendelFolder::instellingGedcomExport = map.pad("gedcom");
        nsKwendelFolder::instellingInvoegtoepassingen = map.pad("plugins");
        QDir().mkpath(map.pad("rapport"));
        for (int i = 0; i < 11; ++i)
            boom.persoon(QStringLiteral("Vulling"), QString::number(i));
        jan = boom.persoon(QStringLiteral("Jan"), QStringLiteral("Van Dijk"));
    }
    ~Uitvoer() {
        nsKwendelFolder::instellingRapportuitvoer.clear();
        nsKwendelFolder::instellingGedcomExport.clear();
        nsKwendelFolder::instellingInvoegtoepassingen.clear();
    }
    QString rapport(const QString &naam = {}) const { return map.pad("rapport/") + naam; }
    // Runs the template from the template folder; the thread records boxes and may refuse writes.
    ClsSjabloonUitkomst draai(const QString &tekst, ClsRapportOpdracht *verzoek = nullptr) {
        nsSjabloonProef::schrijf(map.pad("sjablonen/t.ksj"), tekst);
        thread = std::make_unique<ClsOpnameRapportThread>();
        thread->geweigerd = geweigerd;
        thread->voorSchrijven = voorSchrijven;
        thread->naSchrijven = naSchrijven;
        return nsSjabloonProef::draaiBestand(map.pad("sjablonen/t.ksj"), boom, jan, thread.get(), verzoek);
    }
    TijdelijkeMap map;
    ClsTestStamboom boom;
    quint32 jan = 0;
    std::unique_ptr<ClsOpnameRapportThread> thread;
    QStringList geweigerd;
    std::function<void(const QString &)> voorSchrijven, naSchrijven;
};

// The messages of a run, each from its kind on.
QStringList meldingen(const ClsSjabloonUitkomst &u) {
    QStringList r;
    if (qEnvironmentVariableIsSet("TOON"))
        qWarning("%s", qPrintable(u.uitvoer));
    for (const QString &regel : u.logregels)
        for (const char16_t *soort : {u"Fout - ", u"Waarschuwing - ", u"Informatie - "})
            if (const qsizetype i = regel.indexOf(QStringView(soort)); i >= 0) {
                r << regel.mid(i);
                break;
            }
    return r;
}
QString fout(const QString &tekst, int regel = 1) {
    return QStringLiteral("Fout - t.ksj [%1]: ").arg(regel) + tekst;
}
} // namespace

TEST(SjabloonUitvoermap, MetapadNaarDePersoonGenoemdEnGemaakt) {
    Uitvoer u;
    QDir().mkpath(u.rapport("bestaat"));
    const ClsSjabloonUitkomst a = u.draai(QStringLiteral("_METAPATH(\"_SURN\",\"g\")_FILEMODE(\"txt\")_FILENAME(\"p\")\n"
                                                         "_WRITBEGI\ninhoud\n_WRITEND\n"));
    EXPECT_EQ(meldingen(a), QStringList());
    EXPECT_EQ(lees(u.rapport("Van Dijk/p.txt")), QStringLiteral("inhoud\n"));
    // An existing folder needs no option; "c" is no option and a missing folder is no folder.
    EXPECT_EQ(meldingen(u.draai(QStringLiteral("_METAPATH(\"bestaat\")"))), QStringList());
    EXPECT_EQ(meldingen(u.draai(QStringLiteral("_METAPATH(\"nieuw\",\"c\")"))),
              (QStringList{QStringLiteral("Informatie - t.ksj [1]: Parameter c bij _METAPATH wordt niet ondersteund"),
                           fout(QStringLiteral("Doelmap bestaat niet"))}));
    EXPECT_FALSE(QFileInfo::exists(u.rapport("nieuw")));
    // ".." is refused and nothing is made; the page then goes to the configured folder, not elsewhere.
    const ClsSjabloonUitkomst b = u.draai(QStringLiteral("_METAPATH(\"a/../b\",\"g\")_FILEMODE(\"txt\")_FILENAME(\"q\")"
                                                         "_WRITBEGI x _WRITEND "));
    EXPECT_EQ(meldingen(b), QStringList{fout(QStringLiteral("Gebruik .. in het pad niet toegestaan"))});
    EXPECT_FALSE(QFileInfo::exists(u.rapport("b")));
    EXPECT_EQ(lees(u.rapport("q.txt")), QStringLiteral(" x "));
    // Inside the GEDCOM export folder an absolute folder is allowed.
    QDir().mkpath(u.map.pad("gedcom/web"));
    EXPECT_EQ(meldingen(u.draai(QStringLiteral("_METAPATH(\"") + u.map.pad("gedcom/web") + QStringLiteral("\")"))),
              QStringList());
}

TEST(SjabloonUitvoermap, AbsoluutPadEldersStoptHetRapport) {
    Uitvoer u;
    const ClsSjabloonUitkomst a = u.draai(QStringLiteral("_METAPATH(\"/elders\")_SURN _BIRR _FILENAME(\"p\")_WRITBEGI x _WRITEND "));
    EXPECT_EQ(meldingen(a), QStringList{fout(QStringLiteral("Een absoluut pad in _METAPATH is niet toegestaan. Gebruik "
                                                            "een relatief pad tov de uitvoermap"))});
    EXPECT_EQ(a.status, eRapportStatus::Afgebroken);
    EXPECT_FALSE(a.uitvoer.contains(QStringLiteral("Van Dijk")));
    EXPECT_EQ(QDir(u.rapport()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST(SjabloonUitvoermap, SchrijfblokkenEnDeIndexpagina) {
    Uitvoer u;
    ClsRapportOpdracht v;
    meldingen(u.draai(QStringLiteral("_FILEMODE(\"html\")_FILENAME(\"index\")_WRITBEGI<p> _WRITEND "
                           "_FILENAME(\"b\")_WRITBEGI<b> _WRITEND "),
            &v));
    EXPECT_EQ(lees(u.rapport("index.html")), QStringLiteral("<p> "));
    EXPECT_EQ(v.uitvoernaam, QStringLiteral("b.html")); // "index" is no index page
    EXPECT_EQ(v.bestandsmodus, QStringLiteral("html"));
    ClsRapportOpdracht w;
    u.draai(QStringLiteral("_FILEMODE(\"html\")_FILENAME(\"Index.html\")_WRITBEGI<p> _WRITEND "
                           "_FILENAME(\"b\")_WRITBEGI<b> _WRITEND "),
            &w);
    EXPECT_EQ(w.uitvoernaam, QStringLiteral("index.html"));
    // Without a file name the request's own name is written: the page the run window shows.
    ClsRapportOpdracht x;
    x.uitvoermap = u.rapport("12345/");
    u.draai(QStringLiteral("_FILEMODE(\"html\")_WRITBEGI[:_SURN:]_WRITEND "), &x);
    EXPECT_EQ(x.uitvoernaam, QStringLiteral("kwendeltmp.html"));
    EXPECT_EQ(lees(u.rapport("12345/kwendeltmp.html")), QStringLiteral("Van Dijk"));
}

TEST(SjabloonUitvoermap, OngeldigeNaamEnGeweigerdBestand) {
    Uitvoer u;
    for (const QString &naam : {QStringLiteral(".."), QStringLiteral("."), QStringLiteral("_NAMENICK")}) {
        const ClsSjabloonUitkomst a = u.draai(QStringLiteral("_FILEMODE(\"txt\")_FILENAME(\"") + naam +
                                              QStringLiteral("\")_WRITBEGI x _WRITEND "));
        EXPECT_EQ(meldingen(a), QStringList{fout(QStringLiteral("Ongeldige bestandsnaam in _WRITBEGI"))}) << naam.toStdString();
    }
    EXPECT_EQ(QDir(u.rapport()).entryList(QDir::Files), QStringList());
    // A file held elsewhere: its reason in a box, and the run ends cancelled.
    u.geweigerd = QStringList{u.rapport("p.txt")};
    const ClsSjabloonUitkomst b = u.draai(QStringLiteral("_FILEMODE(\"txt\")_FILENAME(\"p\")_WRITBEGI x _WRITEND _SURN"));
    EXPECT_EQ(u.thread->foutmeldingen.size(), 1);
    EXPECT_EQ(b.status, eRapportStatus::Afgebroken);
    EXPECT_FALSE(b.uitvoer.contains(QStringLiteral("Van Dijk")));
}

// The output folder is made once per run and made again for the next page when it went during the
// run: deleted by the run itself or removed by something else.
TEST(SjabloonUitvoermap, DeUitvoermapVerdwijntTijdensDeRun) {
    const QString paginas = QStringLiteral("_FILEMODE(\"txt\")_FILENAME(\"a\")_WRITBEGI a _WRITEND %1"
                                           "_FILENAME(\"b\")_WRITBEGI b _WRITEND _SURN");
    Uitvoer u;
    const ClsSjabloonUitkomst zelf = u.draai(QStringLiteral("_METAPATH(\"site\",\"g\")") +
                                             paginas.arg(QStringLiteral("_DELEPATH(\"site\")")));
    EXPECT_EQ(meldingen(zelf), QStringList());
    EXPECT_EQ(zelf.status, eRapportStatus::Klaar);
    EXPECT_FALSE(QFileInfo::exists(u.rapport("site/a.txt")));
    EXPECT_EQ(lees(u.rapport("site/b.txt")), QStringLiteral(" b "));

    u.naSchrijven = [](const QString &pad) {
        if (pad.endsWith(u"/a.txt"))
            QDir(QFileInfo(pad).path()).removeRecursively();
    };
    const ClsSjabloonUitkomst ander = u.draai(QStringLiteral("_METAPATH(\"web\",\"g\")") + paginas.arg(QString()));
    EXPECT_EQ(meldingen(ander), QStringList());
    EXPECT_EQ(ander.status, eRapportStatus::Klaar);
    EXPECT_TRUE(u.thread->foutmeldingen.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(u.rapport("web/a.txt")));
    EXPECT_EQ(lees(u.rapport("web/b.txt")), QStringLiteral(" b "));
}

TEST(SjabloonUitvoermap, LinknamenUitHetPatroon) {
    Uitvoer u;
    const struct {
        QString sjabloon, uitvoer;
    } gevallen[] = {
        {QStringLiteral("_FILEMODE(\"html\")_LINK"), QStringLiteral("van_dijk_jan_12.html")},
        {QStringLiteral("_METALINK(\"_SURN[&_&]_NAMENICK[&_&]_CODEINTE\")_LINK"), QStringLiteral("van_dijk__12")},
        {QStringLiteral("_METALINK(\"[&Été&]_CODEINTE\")_LINK"), QStringLiteral("_t_12")},
        // Without a numbering set "?" tests the link text.
        {QStringLiteral("_LINK?_BEGI ja _ELSE nee _END"), QStringLiteral(" ja ")},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(u.draai(g.sjabloon).uitvoer, g.uitvoer) << g.sjabloon.toStdString();
    // _FILENAME(_METALINK) names the page after the person.
    u.draai(QStringLiteral("_FILEMODE(\"html\")_FILENAME(_METALINK)_WRITBEGI x _WRITEND "));
    EXPECT_TRUE(QFileInfo::exists(u.rapport("van_dijk_jan_12.html")));
    // After a persons fill "?" asks whether the person is in that set and not held back by the
    // privacy mode ("priv" 1: not private; "levend" 1: deceased only).
    const QString vraag = QStringLiteral("_LINK?_BEGI ja _ELSE nee _END");
    const QString jan = QStringLiteral("_SETDEF(\"s\")_SETFILL(\"s\",12)");
    const struct {
        QString sjabloon, uitvoer;
    } nummering[] = {
        {jan + vraag, QStringLiteral(" ja ")},
        {QStringLiteral("_SETDEF(\"s\")_SETFILL(\"s\",3)") + vraag, QStringLiteral(" nee ")},
        {QStringLiteral("_METAPRIVATE(\"levend\",\"1\")") + jan + vraag, QStringLiteral(" nee ")},
        {QStringLiteral("_METAPRIVATE(\"priv\",\"1\")") + jan + vraag, QStringLiteral(" ja ")},
        {jan + QStringLiteral("_SETDEL(\"s\")") + vraag, QStringLiteral(" ja ")}, // the link text again
    };
    for (const auto &g : nummering)
        EXPECT_EQ(u.draai(g.sjabloon).uitvoer, g.uitvoer) << g.sjabloon.toStdString();
    u.boom.wijzig(u.jan, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Prive, true); });
    EXPECT_EQ(u.draai(jan + vraag).uitvoer, QStringLiteral(" ja "));
    EXPECT_EQ(u.draai(QStringLiteral("_METAPRIVATE(\"priv\",\"1\")") + jan + vraag).uitvoer, QStringLiteral(" nee "));
}

TEST(SjabloonUitvoermap, MappenOpruimenAlleenOnderDeUitvoermap) {
    Uitvoer u;
    nsSjabloonProef::schrijf(u.rapport("sub/a.txt"), QStringLiteral("a"));
    nsSjabloonProef::schrijf(u.rapport("sub/diep/b.txt"), QStringLiteral("b"));
    nsSjabloonProef::schrijf(u.rapport("Sub/c.txt"), QStringLiteral("c"));
    nsSjabloonProef::schrijf(u.map.pad("buiten/blijft.txt"), QStringLiteral("blijft"));
    ASSERT_EQ(::symlink(QFile::encodeName(u.map.pad("buiten")).constData(),
                        QFile::encodeName(u.rapport("sub/koppeling")).constData()),
              0);
    ASSERT_EQ(::symlink(QFile::encodeName(u.map.pad("buiten")).constData(),
                        QFile::encodeName(u.rapport("link")).constData()),
              0);
    // _CLEAPATH empties the folder named (in its own case), keeping the folders.
    EXPECT_EQ(meldingen(u.draai(QStringLiteral("_CLEAPATH(\"sub\")"))), QStringList());
    EXPECT_FALSE(QFileInfo::exists(u.rapport("sub/a.txt")));
    EXPECT_FALSE(QFileInfo::exists(u.rapport("sub/diep/b.txt")));
    EXPECT_TRUE(QFileInfo(u.rapport("sub/diep")).isDir());
    EXPECT_TRUE(QFileInfo::exists(u.rapport("Sub/c.txt")));
    // _DELEPATH removes it, the link inside as a link; what the link points to survives.
    EXPECT_EQ(meldingen(u.draai(QStringLiteral("_DELEPATH(\"") + u.rapport("sub") + QStringLiteral("\")"))), QStringList());
    EXPECT_FALSE(QFileInfo::exists(u.rapport("sub")));
    EXPECT_TRUE(QFileInfo::exists(u.rapport("Sub/c.txt")));
    EXPECT_EQ(lees(u.map.pad("buiten/blijft.txt")), QStringLiteral("blijft"));
    // A link to elsewhere loses only the link; the output folder itself and folders outside it are refused.
    u.draai(QStringLiteral("_DELEPATH(\"link\")"));
    EXPECT_FALSE(QFileInfo(u.rapport("link")).isSymLink());
    EXPECT_EQ(lees(u.map.pad("buiten/blijft.txt")), QStringLiteral("blijft"));
    const QString absoluut = QStringLiteral("Een absoluut pad in _DELEPATH is niet toegestaan. Gebruik een relatief pad tov "
                                            "de uitvoermap");
    const QString submap = QStringLiteral("_DELEPATH kan alleen op een submap in de uitvoermap uitgevoerd worden");
    EXPECT_EQ(meldingen(u.draai(QStringLiteral("_DELEPATH(\"\")"))), QStringList{fout(submap)});
    EXPECT_EQ(meldingen(u.draai(QStringLiteral("_DELEPATH(\"") + u.rapport() + QStringLiteral("\")"))),
              QStringList{fout(submap)});
    EXPECT_EQ(meldingen(u.draai(QStringLiteral("_DELEPATH(\"../buiten\")"))), QStringList{fout(absoluut)});
    EXPECT_EQ(meldingen(u.draai(QStringLiteral("_DELEPATH(\"") + u.map.pad("buiten") + QStringLiteral("\")"))),
              QStringList{fout(absoluut)});
    EXPECT_TRUE(QFileInfo::exists(u.map.pad("buiten/blijft.txt")));
    EXPECT_TRUE(QFileInfo::exists(u.rapport("Sub/c.txt")));
}

// _FILEEXIS answers for the run's own folders (the template's, the report output, the media folder);
// a file elsewhere, also through a link from inside, counts as missing.
TEST(SjabloonUitvoermap, BestaatBestandEnDeMappen) {
    Uitvoer u;
    nsEigenschappen::materiaalmap = u.map.pad("media");
    for (const char *naam : {"sjablonen/s.txt", "rapport/r.txt", "rapport/sub/d.txt", "media/m.txt", "elders.txt"})
        nsSjabloonProef::schrijf(u.map.pad(naam), QStringLiteral("x "));
    ASSERT_TRUE(QFile::link(u.map.pad("elders.txt"), u.rapport("link.txt")));
    const struct {
        QString pad;
        const char *uit;
    } gevallen[] = {
        {u.map.pad("sjablonen/s.txt"), "1/"}, {u.rapport("r.txt"), "1/"},
        {QStringLiteral("sub/d.txt"), "1/"},  {u.map.pad("media/m.txt"), "1/"},
        {u.map.pad("elders.txt"), "/"},      {u.rapport("link.txt"), "/"},
        {u.rapport("niet.txt"), "/"},        {QStringLiteral("../elders.txt"), "/"},
    };
    for (const auto &g : gevallen)
        // A false answer prints nothing.
        EXPECT_EQ(u.draai(QStringLiteral("_FILEEXIS(\"") + g.pad + QStringLiteral("\")/")).uitvoer, g.uit)
            << g.pad.toStdString();
    nsEigenschappen::materiaalmap.clear();
    EXPECT_EQ(u.draai(QStringLiteral("_FILEPATH|_GEDCEXPPATH")).uitvoer, u.rapport());
    EXPECT_EQ(u.draai(QStringLiteral("_GEDCEXPPATH")).uitvoer, u.map.pad("gedcom/"));
    EXPECT_EQ(u.draai(QStringLiteral("_PLUGPATH")).uitvoer, u.map.pad("plugins/"));
}

TEST(SjabloonUitvoermap, BestandenKopierenVanSjabloonNaarUitvoer) {
    Uitvoer u;
    nsSjabloonProef::schrijf(u.map.pad("sjablonen/img/logo.png"), QStringLiteral("logo"));
    nsSjabloonProef::schrijf(u.map.pad("plugins/lib User/stijl.css"), QStringLiteral("stijl"));
    EXPECT_EQ(meldingen(u.draai(QStringLiteral("_FILECOPY(\"img/logo.png\",\"plaatjes/logo\")"))), QStringList());
    EXPECT_EQ(lees(u.rapport("plaatjes/logo.png")), QStringLiteral("logo"));
    // Found only in the user library, also without a plug-in library folder in the request.
    EXPECT_EQ(meldingen(u.draai(QStringLiteral("_FILECOPY(\"stijl\",\"stijl.css\")"))), QStringList());
    EXPECT_EQ(lees(u.rapport("stijl.css")), QStringLiteral("stijl"));
    const struct {
        QString sjabloon, melding;
    } fouten[] = {
        {QStringLiteral("_FILECOPY(\"img/logo.png\",\"logo.jpg\")"), QStringLiteral("_FILECOPY: bestandsextenties niet gelijk")},
        {QStringLiteral("_FILECOPY(\"../t.ksj\",\"t.ksj\")"), QStringLiteral("_FILECOPY: alleen relatieve paden toegestaan")},
        {QStringLiteral("_FILECOPY(\"geen.css\",\"geen.css\")"),
         QStringLiteral("_FILECOPY: bestand ") + u.map.pad("sjablonen/geen.css") + QStringLiteral(" bestaat niet")},
        {QStringLiteral("_FILECOPYBACK(\"/terug.css\",\"stijl.css\")"),
         QStringLiteral("_FILECOPYBACK: alleen relatieve paden toegestaan")},
    };
    for (const auto &f : fouten)
        EXPECT_EQ(meldingen(u.draai(f.sjabloon)), QStringList{fout(f.melding)}) << f.sjabloon.toStdString();
    // Back from the output folder into the template's folder.
    EXPECT_EQ(meldingen(u.draai(QStringLiteral("_FILECOPYBACK(\"terug.css\",\"stijl.css\")"))), QStringList());
    EXPECT_EQ(lees(u.map.pad("sjablonen/terug.css")), QStringLiteral("stijl"));
}

// A link that already lies in the output folder (or the template folder) never leads a write or a
// copy out of it: each keyword is refused and the file it would reach stays as it was.
TEST(SjabloonUitvoermap, EenKoppelingLeidtNietBuitenDeUitvoermap) {
    Uitvoer u;
    const QString kanarie = u.map.pad("buiten/kanarie.txt");
    nsSjabloonProef::schrijf(kanarie, QStringLiteral("kanarie"));
    nsSjabloonProef::schrijf(u.map.pad("sjablonen/stijl.txt"), QStringLiteral("stijl"));
    const auto koppel = [](const QString &doel, const QString &link) {
        QFile::remove(link);
        return ::symlink(QFile::encodeName(doel).constData(), QFile::encodeName(link).constData()) == 0;
    };
    ASSERT_TRUE(koppel(u.map.pad("buiten"), u.rapport("map")));
    ASSERT_TRUE(koppel(kanarie, u.rapport("p.txt")));
    ASSERT_TRUE(koppel(u.map.pad("buiten/nieuw.txt"), u.rapport("los.txt"))); // points at nothing yet
    const QString metapad = QStringLiteral("Een absoluut pad in _METAPATH is niet toegestaan. Gebruik een relatief pad "
                                           "tov de uitvoermap");
    const QString schrijf = QStringLiteral("_WRITBEGI: het bestand ligt buiten de uitvoermap");
    const struct {
        QString sjabloon, melding;
    } gevallen[] = {
        {QStringLiteral("_METAPATH(\"map\")_FILEMODE(\"txt\")_FILENAME(\"kanarie\")_WRITBEGI x _WRITEND"), metapad},
        {QStringLiteral("_METAPATH(\"map/sub\",\"g\")"), metapad},
        {QStringLiteral("_FILEMODE(\"txt\")_FILENAME(\"p\")_WRITBEGI x _WRITEND"), schrijf},
        {QStringLiteral("_FILEMODE(\"txt\",\"append\")_FILENAME(\"p\")_WRITBEGI x _WRITEND"), schrijf},
        {QStringLiteral("_FILEMODE(\"txt\")_FILENAME(\"los\")_WRITBEGI x _WRITEND"), schrijf},
        {QStringLiteral("_FILECOPY(\"stijl.txt\",\"p.txt\")"), QStringLiteral("_FILECOPY: het doel ligt buiten de uitvoermap")},
        {QStringLiteral("_FILECOPY(\"stijl.txt\",\"map/kanarie.txt\")"),
         QStringLiteral("_FILECOPY: het doel ligt buiten de uitvoermap")},
        {QStringLiteral("_FILECOPYBACK(\"terug.txt\",\"p.txt\")"),
         QStringLiteral("_FILECOPYBACK: het bestand ligt buiten de uitvoermap")},
    };
    for (const auto &g : gevallen) {
        EXPECT_EQ(meldingen(u.draai(g.sjabloon)), QStringList{fout(g.melding)}) << g.sjabloon.toStdString();
        EXPECT_EQ(lees(kanarie), QStringLiteral("kanarie")) << g.sjabloon.toStdString();
        EXPECT_EQ(QDir(u.map.pad("buiten")).entryList(QDir::Files), QStringList{"kanarie.txt"}) << g.sjabloon.toStdString();
        EXPECT_FALSE(QFileInfo::exists(u.map.pad("sjablonen/terug.txt"))) << g.sjabloon.toStdString();
    }
    // Back into the template folder through a link there.
    ASSERT_TRUE(koppel(kanarie, u.map.pad("sjablonen/terug.txt")));
    nsSjabloonProef::schrijf(u.rapport("echt.txt"), QStringLiteral("echt"));
    EXPECT_EQ(meldingen(u.draai(QStringLiteral("_FILECOPYBACK(\"terug.txt\",\"echt.txt\")"))),
              QStringList{fout(QStringLiteral("_FILECOPYBACK: het doel ligt buiten de sjabloonmap"))});
    EXPECT_EQ(lees(kanarie), QStringLiteral("kanarie"));
    // Plain folders and files still work.
    EXPECT_EQ(meldingen(u.draai(QStringLiteral("_METAPATH(\"echt/sub\",\"g\")_FILEMODE(\"txt\")_FILENAME(\"q\")_WRITBEGI y _WRITEND"))),
              QStringList());
    EXPECT_EQ(lees(u.rapport("echt/sub/q.txt")), QStringLiteral(" y "));
}

// A FIFO named like a page, in each open mode: the run neither blocks on it nor writes into it,
// but ends at once with the message that the file cannot be written.
TEST(SjabloonUitvoermap, EenFifoAlsPaginaHoudtDeRunNietOp) {
    Uitvoer u;
    ASSERT_EQ(::mkfifo(QFile::encodeName(u.rapport("p.txt")).constData(), 0644), 0);
    for (const char *modus : {"overwrite", "ifNewer", "append"}) {
        SCOPED_TRACE(modus);
        const ClsSjabloonUitkomst uitkomst =
            u.draai(QStringLiteral("_FILEMODE(\"txt\",\"%1\")_FILENAME(\"p\")_WRITBEGI x _WRITEND na").arg(modus));
        const QString alles = uitkomst.logregels.join(u'\n') + uitkomst.uitvoer + u.thread->foutmeldingen.join(u'\n');
        EXPECT_TRUE(alles.contains(QStringLiteral("Het bestand p.txt (%1) kan om een onbekende reden niet geopend worden.")
                                       .arg(u.rapport("p.txt"))))
            << alles.toStdString();
        EXPECT_TRUE(alles.contains(u"Export afgebroken")) << alles.toStdString();
        EXPECT_TRUE(QFileInfo(u.rapport("p.txt")).isFile() == false);
    }
    // "ifNotExist" leaves whatever stands there.
    EXPECT_EQ(meldingen(u.draai(QStringLiteral("_FILEMODE(\"txt\",\"ifNotExist\")_FILENAME(\"p\")_WRITBEGI x _WRITEND"))),
              QStringList());
}

// The checked output folder swapped for a link to an outside folder by another process, between
// the check and the write of a page, or between two pages: nothing lands outside. A folder that
// went is refused with the page's open failure; the pages of one renamed go into it, where the
// check found them, until the next page finds the folder replaced: judged again, it is refused.
TEST(SjabloonUitvoermap, EenVerwisseldeMapLeidtDePaginaNietNaarBuiten) {
    const QString tweePaginas = QStringLiteral("_METAPATH(\"map\",\"g\")_FILEMODE(\"txt\")_FILENAME(\"p\")_WRITBEGI x "
                                               "_WRITEND\n_FILENAME(\"q\")_WRITBEGI y _WRITEND\n");
    enum eWissel { Weg, Hernoemd };
    const struct {
        const char *naam;
        eWissel wissel;
        bool naEerstePagina;
        const char *pagina;      // the page that cannot be written, or none
        QStringList inHernoemd;  // what the renamed folder holds afterwards
    } gevallen[] = {
        {"weg voor de eerste", Weg, false, "p.txt", {}},
        {"hernoemd voor de eerste", Hernoemd, false, "q.txt", {"p.txt"}},
        {"hernoemd na de eerste", Hernoemd, true, "q.txt", {"p.txt"}},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        Uitvoer u;
        QDir().mkpath(u.map.pad("buiten"));
        bool gewisseld = false;
        const auto wissel = [&](const QString &) {
            if (gewisseld)
                return;
            gewisseld = true;
            const QByteArray map = QFile::encodeName(u.rapport("map"));
            if (g.wissel == Weg)
                ASSERT_EQ(::rmdir(map.constData()), 0);
            else
                ASSERT_EQ(::rename(map.constData(), QFile::encodeName(u.rapport("weg")).constData()), 0);
            ASSERT_EQ(::symlink(QFile::encodeName(u.map.pad("buiten")).constData(), map.constData()), 0);
        };
        (g.naEerstePagina ? u.naSchrijven : u.voorSchrijven) = wissel;
        const ClsSjabloonUitkomst uitkomst = u.draai(tweePaginas);
        EXPECT_TRUE(gewisseld);
        EXPECT_EQ(QDir(u.map.pad("buiten")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                  QStringList());
        EXPECT_EQ(QDir(u.rapport("weg")).entryList(QDir::Files), g.inHernoemd);
        const QString alles = uitkomst.logregels.join(u'\n') + u.thread->foutmeldingen.join(u'\n');
        if (g.pagina) {
            const QString pad = u.rapport(QStringLiteral("map/") + QLatin1String(g.pagina));
            EXPECT_TRUE(alles.contains(QStringLiteral("Het bestand %1 (%2) ").arg(QLatin1String(g.pagina), pad)))
                << alles.toStdString();
            EXPECT_TRUE(alles.contains(u"Export afgebroken")) << alles.toStdString();
        } else {
            EXPECT_EQ(meldingen(uitkomst), QStringList());
            EXPECT_EQ(u.thread->foutmeldingen, QStringList());
        }
    }
}
