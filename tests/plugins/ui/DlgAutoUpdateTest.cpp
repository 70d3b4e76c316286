// The automatic-update dialog offscreen: its controls, the styled memo, Annuleer putting the offer
// off, and Installeren in bonus mode removing the old bonus reports.
#include "plugins/ui/TDlgAutoUpdate.h"

#include "plugins/ClsAutoUpdate.h"
#include "plugins/ClsThreadPlugin.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsKwendelFolder.h"
#include "settings/nsProgrammastatus.h"

#include "support/GetoondVenster.h"
#include "support/Pakketproef.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
// Each entry has version "1", and the third argument becomes the version on offer: "1" means
// nothing newer, while "3" for Kaart makes it the one entry the dialog test finds in the
// installation list. The last argument is the minimum program version, "1" unless a test sets it.
ClsPlugin entry(const char *naam, ePakketsoort soort, const char *nieuw, const char *minimum = "1") {
    ClsPlugin p(QString::fromUtf8(naam));
    p.pakketsoort = soort;
    p.version.leesTekst("1");
    p.currentversion.leesTekst(QString::fromLatin1(nieuw));
    p.kwendelversion.leesTekst(QString::fromLatin1(minimum));
    return p;
}

// The format of the first character of the memo's line that starts with the text.
QTextCharFormat opmaak(QTextEdit &memo, const QString &begin) {
    // The first matching line wins, so a text that opens several lines reports only the topmost.
    for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(begin)) {
            QTextCursor c(b);
            // charFormat describes the character just before the cursor, so one step from the
            // block's start makes that the line's first character.
            c.movePosition(QTextCursor::NextCharacter);
            return c.charFormat();
        }
    // An ASSERT cannot be used in a function that returns a value, so a missing line is recorded
    // as a failure with its text, and the caller goes on with a default format.
    ADD_FAILURE() << begin.toStdString();
    return {};
}
} // namespace

TEST(DlgAutoUpdate, BesturingenEnDeOpgemaakteMemo) {
    // Four kinds of entry, of which only Kaart may reach the installation list: Help and Rapporten
    // offer the version they have, and Kwendel, though 99 is newer than 1, is the program itself
    // and is announced rather than installed.
    std::vector<ClsPlugin> lijst = {entry("Kwendel", ePakketsoort::Programma, "99", "99"), entry("Help", ePakketsoort::Help, "1"),
                                    entry("Rapporten", ePakketsoort::Rapporten, "1"),
                                    entry("Kaart", ePakketsoort::Invoegtoepassing, "3")};
    ClsGescripteVraagDialoog vragen;
    // The dialog gets a pointer to the list, so the list is declared first and outlives it. The
    // last argument is the bonus mode, off here.
    TDlgAutoUpdate dialoog(nullptr, &lijst, false);
    EXPECT_EQ(dialoog.windowTitle(), "Automatische update");
    EXPECT_EQ(dialoog.ButBijwerken->text(), "Installeren");
    EXPECT_EQ(dialoog.ButAnnuleer->text(), "Annuleer");
    for (const char *naam : {"Bevel1", "Panel", "PanelTop", "Memo", "PanelBottom", "Label1", "ProgressDownload",
                             "Label2", "ProgressUnzip", "Label3", "ProgressTotal", "LabelPluginNaam"})
        EXPECT_NE(dialoog.findChild<QWidget *>(naam), nullptr) << naam;
    EXPECT_FALSE(dialoog.ProgressTotal->isTextVisible());
    // These checks are handed over before ShowModal, because that call returns only after the
    // dialog has closed. The click on ButAnnuleer must stay last, since it ends the dialog.
    bijTonen<TDlgAutoUpdate>(&dialoog, [](TDlgAutoUpdate &d) {
        const QTextCharFormat kop = opmaak(*d.Memo, "Nieuwe versie beschikbaar");
        EXPECT_EQ(kop.fontWeight(), QFont::Bold);
        const QTextCharFormat letOp = opmaak(*d.Memo, "LET OP!");
        EXPECT_EQ(letOp.fontWeight(), QFont::Bold);
        EXPECT_EQ(letOp.foreground().color(), QColor(Qt::red));
        EXPECT_TRUE(opmaak(*d.Memo, "Nieuwe versie invoegtoepassing:").fontUnderline());
        EXPECT_NE(opmaak(*d.Memo, "De installatie kan").foreground().color(), QColor(Qt::red));
        EXPECT_FALSE(d.PanelBottom->isVisible());
        EXPECT_EQ(d.focusWidget(), d.ButBijwerken); // also while the window is not active
        d.ButAnnuleer->click();
    });
    // Cleared first, so that the value checked after ShowModal can only come from this run. The
    // setting is static, hence the second reset at the end of the test.
    nsProgrammaSettings::Main::ShowAutoUpdate = 0;
    EXPECT_EQ(dialoog.ShowModal(), 2);
    EXPECT_EQ(nsProgrammaSettings::Main::ShowAutoUpdate, qint32(nsAutoUpdate::morgen().waarde()));
    // ASSERT rather than EXPECT, because the next line indexes the first element.
    ASSERT_EQ(dialoog.installatielijst().size(), 1u);
    EXPECT_EQ(dialoog.installatielijst()[0].pluginname, "Kaart");
    EXPECT_TRUE(vragen.getoond().isEmpty());
    nsProgrammaSettings::Main::ShowAutoUpdate = 0;
}

// The program folder's own template folder, so that nothing is written beside the executable.
static void eigenSjablonenmap() {
    // mkpath also succeeds when the folder exists, so both bonus tests can call this in either
    // order.
    QDir().mkpath(nsKwendelFolder::programmamap() + "Kwendel-sjablonen");
}

TEST(DlgAutoUpdate, InstallerenInBonusmodusVerwijdertDeOudeBonusrapporten) {
    eigenSjablonenmap();
    TijdelijkeMap map;
    ClsThreadPlugin::zetMappen(map.pad("programma/"), {});
    const QString oud = nsAutoUpdate::oudeBonusmap();
    // Opening a QFile for writing creates the file but not its folders, so the path has to be made
    // first.
    QDir().mkpath(oud + "/Lib Bonus");
    QFile(oud + "/Lib Bonus/x.ksj").open(QIODevice::WriteOnly);
    ClsPlugin bonus = nsAutoUpdate::bonuspakket();
    // The package's own address is replaced by a local zip, so the installation takes its files
    // from the temporary folder.
    bonus.download = map.pad("bonus.zip");
    {
        // The inner block closes the file, which flushes the zip to disk before the dialog reads
        // it.
        QFile f(bonus.download);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The zip brings y.ksj where the old folder held x.ksj, so the checks below can tell newly
        // installed reports from left-over ones.
        f.write(nsTestPakket::maakZip({{"bonus.kplg", "pluginname=Bonus rapporten\r\n"}, {"Lib Bonus/y.ksj", "y"}}));
    }
    std::vector<ClsPlugin> lijst = {bonus};
    ClsGescripteVraagDialoog vragen;
    TDlgAutoUpdate dialoog(nullptr, &lijst, true);
    bijTonen<TDlgAutoUpdate>(&dialoog, [](TDlgAutoUpdate &d) {
        EXPECT_TRUE(d.Memo->toPlainText().startsWith("LET OP!\n\nDe geïnstalleerde bonusrapporten zijn verouderd"));
        d.ButBijwerken->click();
    });
    EXPECT_EQ(dialoog.ShowModal(), 1);
    EXPECT_FALSE(QFileInfo::exists(oud));
    EXPECT_TRUE(QFileInfo::exists(nsKwendelFolder::bonusRapportenmap() + "Lib Bonus/y.ksj"));
    EXPECT_TRUE(vragen.getoond().isEmpty());
    // The folders are static state and would otherwise still point into this test's temporary
    // folder in later tests.
    ClsThreadPlugin::zetMappen({}, {});
    QDir(nsKwendelFolder::bonusRapportenmap()).removeRecursively();
}

TEST(AutoUpdateBonus, OudeBonusrapportenOpzijEnDeNieuweAangeboden) {
    eigenSjablonenmap();
    TijdelijkeMap map;
    const QString programma = map.pad("programma/");
    const QString bonus = nsKwendelFolder::sjablonenmap() + "Bonus rapporten";
    const QString oud = nsAutoUpdate::oudeBonusmap();
    QDir().mkpath(programma + "Kwendel bestanden/Language Kwendel");
    QFile(programma + "Kwendel bestanden/Language Kwendel/Engels.ktr").open(QIODevice::WriteOnly);
    // The result speaks of old bonus reports only: the same call returns false and yet moves the
    // language folder, as the next two checks show.
    EXPECT_FALSE(nsAutoUpdate::verplaatsBonusrapporten(programma)); // no old bonus reports
    EXPECT_TRUE(QFileInfo::exists(nsKwendelFolder::taalmap() + "Engels.ktr"));
    EXPECT_FALSE(QFileInfo::exists(programma + "Kwendel bestanden/Language Kwendel"));
    QDir().mkpath(bonus + "/Lib Bonus");
    // This descriptor is what marks the folder as new. With it the folder stays in place; once it
    // is removed, the same folder counts as old and is moved to the old bonus folder.
    QFile(bonus + "/bonus.kplg").open(QIODevice::WriteOnly);
    EXPECT_FALSE(nsAutoUpdate::verplaatsBonusrapporten(programma)); // new ones: left alone
    QFile::remove(bonus + "/bonus.kplg");
    EXPECT_TRUE(nsAutoUpdate::verplaatsBonusrapporten(programma));
    EXPECT_TRUE(QFileInfo::exists(oud + "/Lib Bonus"));
    EXPECT_FALSE(QFileInfo::exists(bonus));
    // Nothing is left to move by now, so the true comes from the old folder that still exists.
    EXPECT_TRUE(nsAutoUpdate::verplaatsBonusrapporten(programma)); // offered again until installed
    QDir(oud).removeRecursively();
    QDir(nsKwendelFolder::taalmap()).removeRecursively();
    const ClsPlugin pakket = nsAutoUpdate::bonuspakket();
    EXPECT_EQ(pakket.pluginname, "Bonus rapporten");
    EXPECT_EQ(pakket.doelmap, nsKwendelFolder::bonusRapportenmap());
    // Only the tail of the address is compared, which leaves the host open.
    EXPECT_TRUE(pakket.download.endsWith("/site/files/downloads/bonus.zip"));
}
