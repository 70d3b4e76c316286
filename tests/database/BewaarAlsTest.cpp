// Saving the open tree under another name: the target's name, its refusals, the space rule, and
// what a whole-tree save leaves behind.
#include "database/nsBewaarAls.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "support/ClsSlothoudendKind.h"
#include "support/ClsTestStamboom.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Saves an open tree under another name with nsBewaarAls::bewaarAls and checks the returned path,
// the boxes shown, the files at the target and the state of the open tree. The fixture saves a
// tree of one person and keeps the bytes of that file, so that a test can prove the original was
// not written to. A whole-tree save returns the new path on success and an empty string when it is
// refused or fails.
constexpr qint64 MiB = 1024 * 1024;

class BewaarAls : public ::testing::Test {
protected:
    BewaarAls() {
        boom.persoon("Anna", "Jansen");
        EXPECT_TRUE(boom.db.bewaar());
        origineel = inhoud(boom.db.stamboompad);
    }
    // A file that cannot be opened reads as empty instead of failing the test.
    static QByteArray inhoud(const QString &pad) {
        QFile f(pad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList teksten() const {
        QStringList t;
        for (const ClsVraagopdracht &o : dialoog.getoond())
            t << o.tekst;
        return t;
    }
    void zetGrootte(qint64 grootte) {
        // Resizing needs write permission, so that is set first.
        QFile::setPermissions(boom.db.stamboompad, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(QFile::resize(boom.db.stamboompad, grootte));
    }

    // Declared before the tree, so the scripted dialog is in place before the tree is made and
    // saved, and goes only after it.
    ClsGescripteVraagDialoog dialoog;
    ClsTestStamboom boom{directeModus};
    TijdelijkeMap doelmap;
    // Built from doelmap, which therefore has to be declared above it.
    QString doel = doelmap.pad("Kopie.kwst");
    QByteArray origineel;
};

TEST(BewaarAlsDoel, AlleenEenExactKwstBlijftZoals) {
    EXPECT_EQ(nsBewaarAls::doelpad("/a/stamboom.kwst"), "/a/stamboom.kwst");
    EXPECT_EQ(nsBewaarAls::doelpad("/a/stamboom.KWST"), "/a/stamboom.KWST.kwst");
    EXPECT_EQ(nsBewaarAls::doelpad("/a/stamboom.txt"), "/a/stamboom.txt.kwst");
}

TEST_F(BewaarAls, DeHeleStamboomOnderEenAndereNaamRuimtOudeRestenOpEnOudBestandBlijft) {
    QDir().mkpath(nsBestand::werkmap(doel));
    // Leftovers of an earlier session at the target: a work folder with a file in it and an old
    // .kwo file. Neither may survive the save.
    QFile(nsBestand::werkmap(doel) + "/rest.kwl").open(QIODevice::WriteOnly);
    QFile(doelmap.pad("Kopie.kwo")).open(QIODevice::WriteOnly);
    // Set by hand, so that the check below shows that the successful save cleared it.
    boom.db.gewijzigd = true;
    EXPECT_EQ(nsBewaarAls::bewaarAls(boom.db, doelmap.pad("Kopie"), {}, {}, false), doel);
    EXPECT_TRUE(dialoog.getoond().isEmpty()) << teksten().join('|').toStdString();
    EXPECT_FALSE(QDir(nsBestand::werkmap(doel)).exists());
    EXPECT_FALSE(QFile::exists(doelmap.pad("Kopie.kwo")));
    EXPECT_FALSE(boom.db.isGewijzigd());
    EXPECT_EQ(inhoud(boom.db.stamboompad), origineel);
    // Opened as a database of its own, to prove that the copy is a readable tree and not just a
    // file.
    ClsDatabase kopie(doel, directeModus);
    ASSERT_TRUE(kopie.openStamboom(false));
    EXPECT_EQ(kopie.personenlijst.aantal(), 1u);
}

TEST_F(BewaarAls, SqliteDoetNiets) {
    EXPECT_EQ(nsBewaarAls::bewaarAls(boom.db, doelmap.pad("Kopie.sqlite3"), {}, {}, false), "");
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    EXPECT_TRUE(QDir(doelmap.pad()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(BewaarAls, EenMislukteInpakBlijftInDeGewijzigdeOudeStamboom) {
    ClsFoutBestandssysteem fouten;
    fouten.faalOpenen("Kopie.kwst");
    boom.db.gewijzigd = true;
    EXPECT_EQ(nsBewaarAls::bewaarAls(boom.db, doel, {}, {}, false), "");
    EXPECT_TRUE(teksten().last().startsWith("Bestand is niet onder een andere naam bewaard.")) << teksten().join('|').toStdString();
    // The changes are still only in the open tree; with the flag cleared they would pass for
    // saved.
    EXPECT_TRUE(boom.db.isGewijzigd());
}

TEST_F(BewaarAls, EenDoelDatEenAndereSessieOpenHeeftOfTeLangIsWordtGeweigerd) {
    QDir().mkpath(nsBestand::werkmap(doel));
    {
        // A separate process holds the lock, as another session would; it lives only within this
        // block.
        ClsSlothoudendKind kind(nsBestand::slotbestand(nsBestand::werkmap(doel)));
        ASSERT_TRUE(kind.houdtSlot());
        EXPECT_EQ(nsBewaarAls::bewaarAls(boom.db, doel, {}, {}, false), "");
    }
    EXPECT_EQ(teksten(), QStringList{"Het bestand " + doel + " is al in een andere Kwendel-sessie geopend"});
    // The work folder belongs to the session holding the lock, so the refusal must leave it, where
    // a successful save removes it.
    EXPECT_TRUE(QDir(nsBestand::werkmap(doel)).exists());
    EXPECT_FALSE(QFile::exists(doel));
    EXPECT_EQ(nsBewaarAls::bewaarAls(boom.db, boom.db.stamboompad, {}, {}, false), "");
    EXPECT_EQ(teksten().last(), boom.db.stamboompad + " is momenteel geopend en kan niet overschreven worden.");
    EXPECT_EQ(inhoud(boom.db.stamboompad), origineel);
    const QString lang = doelmap.pad(QString(120, 'x') + ".kwst");
    EXPECT_EQ(nsBewaarAls::bewaarAls(boom.db, lang, {}, {}, false), "");
    EXPECT_EQ(teksten().last(), "Padnaam is te lang: " + lang);
    EXPECT_FALSE(QFile::exists(lang));
}

TEST_F(BewaarAls, DeRuimteregelNoemtDeMegabytesEnVraagtBijOnbekendeRuimte) {
    ClsFoutBestandssysteem fouten;
    const struct {
        qint64 grootte, vrij;
        const char *getal; // in the message
        // For 4 MiB the message names 8 Mb: with 2 MiB free the save is refused outright, with 6
        // MiB the user may decide. Unknown space, given as -1, also leads to the question.
        bool vraag;
    } gevallen[] = {{1 * MiB, MiB / 2, "5", false}, {4 * MiB, 2 * MiB, "8", false},
                    {1 * MiB, -1, "5", true},        {4 * MiB, 6 * MiB, "8", true}};
    for (const auto &g : gevallen) {
        // Only the size on disk changes, so the number in the message has to follow from the file
        // and not from the records in memory.
        zetGrootte(g.grootte);
        fouten.zetVrijeRuimte(g.vrij);
        // A new dialog for each case, so that the count of one box covers this case alone.
        ClsGescripteVraagDialoog vragen;
        if (g.vraag)
            vragen.voegAntwoordToe(7); // Nee
        EXPECT_EQ(nsBewaarAls::bewaarAls(boom.db, doel, {}, {}, false), "");
        ASSERT_EQ(vragen.getoond().size(), 1);
        const QString tekst = vragen.getoond()[0].tekst;
        EXPECT_EQ(tekst.startsWith("Er is voldoende ruimte"), g.vraag) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QStringLiteral("minimaal ") + g.getal + " Mb")) << tekst.toStdString();
        EXPECT_FALSE(QFile::exists(doel));
    }
}

TEST_F(BewaarAls, EenSelectieVerwijdertEenOudKwoBestandEnLaatDeOpenStamboomOngemoeid) {
    QFile(doelmap.pad("Kopie.kwo")).open(QIODevice::WriteOnly);
    std::vector<ClsPersoon> selectie{*boom.db.personenlijst[0]};
    // Saving a selection returns an empty string even though the file is written, since the open
    // tree does not move to it; the next check tells this from a failure.
    EXPECT_EQ(nsBewaarAls::bewaarAls(boom.db, doel, {}, selectie, true), "");
    EXPECT_TRUE(QFile::exists(doel));
    EXPECT_FALSE(QFile::exists(doelmap.pad("Kopie.kwo")));
    EXPECT_FALSE(boom.db.isGewijzigd());
    EXPECT_EQ(inhoud(boom.db.stamboompad), origineel);
}
} // namespace
