// The GEDCOM export and import a test template drives, on a small real tree and real files.
#include "support/ClsSjabloonProef.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"

#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "gedcom/nsGedcomZelftest.h"
#include "genealogy/nsGenealogieHaken.h"
#include "settings/nsInstellingen.h"
#include "templates/nsSjabloonZelftest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

namespace {
// A file that cannot be opened gives the same empty result as an empty file, so a missing export
// shows up as a failed content check.
QByteArray bytes(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The report folder in a temporary folder, developer mode on, the GEDCOM actions installed and a
// tree of two persons; going to a person is recorded.
struct GedcomZelftest {
    // The folder and the settings are in place before any template runs. The navigation hook
    // captures this object's address, so the fixture has to stay where it was built for as long as
    // the hook is set.
    GedcomZelftest() {
        nsKwendelFolder::instellingRapportuitvoer = map.pad("rapport");
        QDir().mkpath(map.pad("rapport"));
        nsInstellingen::isOntwikkelaarsmodus = [] { return true; };
        nsGedcomZelftest::installeer();
        nsGenealogieHaken::gaNaarPersoon = [this](quint32 id, bool) { naar.push_back(id); };
        jan = boom.persoon(QStringLiteral("Jan"), QStringLiteral("Van Dijk"));
        boom.persoon(QStringLiteral("Marie"), QStringLiteral("Jansen"));
    }
    // These settings and hooks are global and would carry over into later tests. The navigation
    // hook also points into this object, so it must be emptied before the object is gone.
    ~GedcomZelftest() {
        nsKwendelFolder::instellingRapportuitvoer.clear();
        nsInstellingen::isOntwikkelaarsmodus = {};
        nsSjabloonZelftest::exporteerGedcom = {};
        nsSjabloonZelftest::importeerGedcom = {};
        nsGenealogieHaken::gaNaarPersoon = {};
        nsKwendel::testmodusActief = false;
    }
    QString rapport(const QString &naam) const { return map.pad("rapport/") + naam; }
    // Each call runs on the same tree and folders, so a later call sees the files and persons an
    // earlier one left behind.
    ClsSjabloonUitkomst draai(const QString &tekst) {
        return nsSjabloonProef::draai(QStringLiteral("_TESTBEGI ") + tekst + QStringLiteral(" _TESTEND"), boom, jan,
                                      map.pad("sjablonen/"));
    }
    // Declared first and therefore destroyed last: the folder outlives the tree.
    TijdelijkeMap map;
    ClsTestStamboom boom;
    quint32 jan = 0;
    std::vector<quint32> naar;
};

// Keeps just the message of each error line: "Fout - [a]: b" gives "b". The search for the bracket
// starts at the marker, so a bracket earlier in the line is not mistaken for it.
QStringList fouten(const ClsSjabloonUitkomst &u) {
    QStringList r;
    for (const QString &regel : u.logregels)
        if (const qsizetype f = regel.indexOf(u"Fout - "); f >= 0)
            r << regel.mid(regel.indexOf(u"]: ", f) + 3);
    return r;
}
} // namespace

TEST(GedcomZelftest, ExportNaarDeUitvoermap) {
    GedcomZelftest z;
    // The first name gets the extension added; the second already has it in capitals and keeps it.
    // The backslash separates folders, and the export has to create "sub" itself.
    EXPECT_EQ(fouten(z.draai(QStringLiteral("_TESTEXECGEDCEXPO(\"x\") _TESTEXECGEDCEXPO(\"sub\\y.GED\")"))), QStringList());
    const QByteArray eerste = bytes(z.rapport("x.ged"));
    // A fixed date, not that of the run, which the byte comparison further down depends on.
    EXPECT_TRUE(eerste.contains("1 DATE 11 DEC 1582")) << eerste.constData();
    EXPECT_TRUE(eerste.contains("Jan")) << eerste.constData();
    EXPECT_TRUE(QFileInfo::exists(z.rapport("sub/y.GED")));
    EXPECT_FALSE(QFileInfo::exists(z.rapport("sub/y.GED.ged")));
    // A second export replaces the first without a question, with the same bytes.
    z.draai(QStringLiteral("_TESTEXECGEDCEXPO(\"x\")"));
    EXPECT_EQ(bytes(z.rapport("x.ged")), eerste);
    const QString absoluut = z.map.pad("elders");
    EXPECT_EQ(fouten(z.draai(QStringLiteral("_TESTEXECGEDCEXPO(\"") + absoluut + QStringLiteral("\")"))),
              QStringList{QStringLiteral("_TESTEXECGEDCEXPO: alleen relatieve paden toegestaan")});
    EXPECT_FALSE(QFileInfo::exists(absoluut + QStringLiteral(".ged")));
}

TEST(GedcomZelftest, ImportInDeOpenStamboom) {
    GedcomZelftest z;
    const quint32 voor = z.boom.db.personenlijst.aantal();
    const QString weg = z.map.pad("weg.ged");
    // Unlike the export, the import takes an absolute path. A missing file is reported by name,
    // and neither the tree nor the current person changes.
    EXPECT_EQ(fouten(z.draai(QStringLiteral("_TESTEXECGEDCIMPO(\"") + weg + QStringLiteral("\")"))),
              QStringList{QStringLiteral("Bestand ") + weg + QStringLiteral(" bestaat niet.")});
    EXPECT_EQ(z.boom.db.personenlijst.aantal(), voor);
    EXPECT_TRUE(z.naar.empty());
    // The export imported again: two more persons, and the first of the list becomes current.
    z.draai(QStringLiteral("_TESTEXECGEDCEXPO(\"x\")"));
    const ClsSjabloonUitkomst u = z.draai(QStringLiteral("_TESTEXECGEDCIMPO(\"") + z.rapport("x.ged") + QStringLiteral("\")"));
    EXPECT_EQ(fouten(u), QStringList());
    EXPECT_EQ(z.boom.db.personenlijst.aantal(), voor + 2);
    // Stops here when nothing was recorded, since front() needs an element. The failed import and
    // the export added none.
    ASSERT_EQ(z.naar.size(), 1u);
    EXPECT_EQ(z.naar.front(), z.boom.db.personenlijst[0]->recordId());
}
