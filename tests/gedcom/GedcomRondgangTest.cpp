// The round trip: the fixture tree written by the GEDCOM writer and read back by the GEDCOM import
// into a new tree gives the same canonical dump of persons, events, facts, links, relations, notes,
// sources and media links.
#include "GedcomDump.h"
#include "GedcomExportBoom.h"
#include "GedcomProef.h"
#include "GedcomRondgang.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsKwendel.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <set>

TEST(GedcomRondgang, ExportEnImportGevenDezelfdeStamboom) {
    nsGedcomExportBoom::standaardInstellingen();
    // Every media file goes into the file, and the hidden name reads back as written.
    nsInstellingen::PreferencesGedcom::ImagePublic = false;
    nsInstellingen::PreferencesPrivacy::TextToPublish = u"Verborgen"_qs;
    QStringList voor;
    QByteArray bytes;
    {
        ClsTestStamboom boom;
        nsGedcomExportBoom::vul(boom);
        // Not read back by the import yet: the media of facts (RESI::_OBJE). They are left out
        // of this tree until the import reads them.
        boom.db.ontkoppelMateriaal(1, 1, boom.db.materiaalteksten.zoekTekst(u"adres.jpg"_qs).id);
        bytes = nsGedcomExportBoom::exporteer(boom);
        voor = ClsGedcomDump(boom.db).maak();
        actieveDatabase = nullptr;
    }
    nsEigenschappen::referentiepersoon = 0;
    ClsGedcomProef proef;
    proef.zetBytes(bytes);
    proef.voerUit();
    EXPECT_TRUE(proef.ontvangen.fouten().isEmpty()) << proef.ontvangen.fouten().join(u"\n"_qs).toStdString();
    const QStringList na = ClsGedcomDump(proef.boom).maak();
    EXPECT_EQ(na.join(u'\n').toStdString(), voor.join(u'\n').toStdString());
    EXPECT_EQ(nsEigenschappen::referentiepersoon, 1);
    nsGedcomExportBoom::standaardInstellingen();
    nsKwendel::testmodusActief = false;
}

namespace {
// The relations that a partner or a link reaches. The import keeps a record for every FAM, also for
// one whose links its FAMC lines gave ids of their own; nothing reaches such a record.
size_t bereikbareRelaties(ClsDatabase &db) {
    std::set<quint32> ids;
    for (quint32 i = 0; i < db.koppelingen.aantal(); ++i)
        ids.insert(db.koppelingen.geefRecord(i)->relatieId);
    size_t aantal = 0;
    for (quint32 i = 0; i < db.relatieIndex.aantal(); ++i) {
        const ClsRelatieIndexRecord &r = *db.relatieIndex.geefRecord(i);
        aantal += r.persoon1 != 0 || r.persoon2 != 0 || ids.count(r.relatieId) != 0;
    }
    return aantal;
}
} // namespace

// Files of other programs, one per encoding, with every family shape, names with particles inside and
// outside the slashes, and notes and sources on persons, families and events: read, written and read
// again, they give the same tree.
TEST(GedcomRondgang, BestandGelezenGeschrevenEnHerlezen) {
    const struct {
        const char *bestand;
        const char16_t *inhoud; // a part of the dump that shows the file was read whole
        qint32 karakterset = -1; // of the written file; -1: as the standard settings choose
    } gevallen[] = {
        {"gezinnen-utf8.ged", u"I6: alleen relatie"},
        {"namen-ansi.ged", u"I2: Ercole|d'|Este|"},
        {"notities-utf16le.ged", u"Huwelijk met veel gasten"},
        {"ansel.ged", u"I1: Łukasz||Wałęsa|"},
        {"utf16be.ged", u"I2: Þóra||Jónsdóttir|"},
        // A family of one parent whose only child is adopted keeps its note.
        {"een-ouder-adoptie-utf8.ged", u"als pleegkind en werd later geadopteerd"},
        // Written in ANSEL: its own letters (Ł, ł, ß, Ø) and letters made with combining marks.
        {"ansel-export-utf8.ged", u"Nguyễn Văn Ánh", 1},
        {"ansel.ged", u"I1: Łukasz||Wałęsa|", 1},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.bestand);
        nsGedcomExportBoom::standaardInstellingen();
        nsEigenschappen::referentiepersoon = 0;
        ClsGedcomProef eerste;
        eerste.zetBestand(QStringLiteral(KWENDEL_GEDCOM_FIXTURES "/rondgang/") +
                          QString::fromUtf8(g.bestand));
        eerste.voerUit();
        EXPECT_TRUE(eerste.ontvangen.fouten().isEmpty())
            << eerste.ontvangen.fouten().join(u"\n"_qs).toStdString();
        // What the file says is kept where a record uses it: the clean-up finds nothing to delete.
        EXPECT_EQ(nsGedcomRondgang::ongebruikteTeksten(eerste.boom), QStringList());
        if (g.karakterset >= 0)
            nsInstellingen::PreferencesGedcom::CharacterSet = g.karakterset;
        const QByteArray bytes = nsGedcomExportBoom::exporteer(*eerste.eigenBoom);
        if (g.karakterset == 1) {
            EXPECT_TRUE(bytes.contains("1 CHAR ANSEL")) << bytes.left(300).toStdString();
        }
        const QStringList voor = ClsGedcomDump(eerste.boom).maak();
        const size_t relaties = bereikbareRelaties(eerste.boom);
        EXPECT_TRUE(voor.join(u'\n').contains(QString::fromUtf16(g.inhoud)))
            << voor.join(u'\n').toStdString();

        ClsGedcomProef tweede;
        tweede.zetBytes(bytes);
        tweede.voerUit();
        EXPECT_TRUE(tweede.ontvangen.fouten().isEmpty())
            << tweede.ontvangen.fouten().join(u"\n"_qs).toStdString();
        EXPECT_EQ(ClsGedcomDump(tweede.boom).maak().join(u'\n').toStdString(),
                  voor.join(u'\n').toStdString());
        EXPECT_EQ(bereikbareRelaties(tweede.boom), relaties);
        EXPECT_EQ(nsGedcomRondgang::ongebruikteTeksten(tweede.boom), QStringList());
    }
    nsGedcomExportBoom::standaardInstellingen();
    nsKwendel::testmodusActief = false;
}
