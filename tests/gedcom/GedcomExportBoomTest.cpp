// The writer over the fixture tree: the golden file with the default settings, the lines each
// switch changes, a person that may not be published, and the checker over every export.
#include "GedcomExportBoom.h"
#include "GedcomControle.h"

#include "database/ActieveDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/IVoortgang.h"
#include "foundation/nsKwendel.h"
#include "gedcom/ClsGedcomExport.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/Bestandsinhoud.h"
#include "support/LogOpvanger.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
namespace G = nsInstellingen::PreferencesGedcom;

// With the variable set, the new bytes are stored and returned, so the comparison passes by
// definition; only a run without it tests anything. If the file cannot be written, the function
// falls through and compares as usual.
QByteArray gouden(const char *naam, const QByteArray &geschreven) {
    // The macro must expand to a string literal, as it is joined with the next one at compile
    // time.
    const QString pad = QStringLiteral(KWENDEL_GEDCOM_FIXTURES "/export/") + QString::fromUtf8(naam);
    QFile f(pad);
    // Set to write the files anew after a deliberate change of the dialect; review the difference.
    if (qEnvironmentVariableIsSet("KWENDEL_GOUDEN_BIJWERKEN") && f.open(QIODevice::WriteOnly)) {
        f.write(geschreven);
        return geschreven;
    }
    // The placeholder can never equal an export, so an absent golden file fails the test with a
    // readable cause.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen bestand>");
}

class GedcomExportBoom : public ::testing::Test {
protected:
    // The settings come first: they clear the reference person, which filling the tree then sets
    // to Jan.
    GedcomExportBoom() {
        nsGedcomExportBoom::standaardInstellingen();
        nsGedcomExportBoom::vul(boom);
    }
    // standaardInstellingen() switches the test mode on, so it is switched off after that call.
    // The body runs before the member boom is destroyed, so actieveDatabase does not outlive the
    // tree it points to.
    ~GedcomExportBoom() override {
        nsGedcomExportBoom::standaardInstellingen();
        nsKwendel::testmodusActief = false;
        actieveDatabase = nullptr;
    }
    // Passes each export through the checker as well, so a test that flips a switch also proves
    // that the result is still valid. EXPECT lets the bytes be returned in spite of errors.
    QByteArray exporteer() {
        const QByteArray bytes = nsGedcomExportBoom::exporteer(boom);
        EXPECT_EQ(nsGedcomControle::fouten(bytes), QStringList());
        return bytes;
    }
    ClsTestStamboom boom;
};
} // namespace

TEST_F(GedcomExportBoom, StandaardInstellingen) {
    const QByteArray bytes = exporteer();
    // Compared as std::string, so that a failure prints the text with the differing lines.
    EXPECT_EQ(bytes.toStdString(), gouden("standaard.ged", bytes).toStdString());
}

namespace {
// The lines of b that a lacks, each as often as it is missing, in b's order.
QStringList ontbrekend(const QStringList &a, QStringList b) {
    // A difference that counts repeats: with a = x, y and b = x, x, z the result is x, z. Position
    // does not matter, so lines that only moved are not reported.
    QStringList over;
    QStringList rest = a;
    for (const QString &r : b) {
        // Takes away one copy only; removing all equal lines would hide a second "2 SPFX van" that
        // has gone.
        if (const qsizetype i = rest.indexOf(r); i >= 0)
            rest.removeAt(i);
        else
            over << r;
    }
    return over;
}
QStringList regels(const QByteArray &bytes) {
    // The last line end leaves an empty string at the end of both lists, which cancels out.
    return QString::fromUtf8(bytes).split(u"\r\n"_qs);
}
} // namespace

TEST_F(GedcomExportBoom, ElkeSchakelaarVeranderdAlleenZijnRegels) {
    const QStringList standaard = regels(exporteer());
    // The switches here are on by default, since the loop turns them off and then on again. A line
    // is listed as often as it goes: "2 SPFX van" twice, for Jan and for Kees. The note numbers
    // show that the other notes keep theirs; if they moved up, their lines would be listed as
    // well.
    const struct {
        const char *naam;
        bool *schakelaar;
        QStringList weg, erbij;
    } gevallen[] = {
        {"ExportCode", &G::ExportCode, {u"1 REFN A-1"_qs}, {}},
        {"UseSpfx", &G::UseSpfx, {u"2 SPFX van"_qs, u"2 SURN Dam"_qs, u"2 SPFX van"_qs, u"2 SURN Dam"_qs, u"2 SPFX d'"_qs}, {}},
        {"ExportNotePerson",
         &G::ExportNotePerson,
         {u"1 NOTE @N1@"_qs, u"0 @N1@ NOTE"_qs, u"1 CONC Notitie van Jan met a@@b"_qs,
          u"1 CONT tweede regel"_qs},
         {}},
        {"ExportNoteRelation",
         &G::ExportNoteRelation,
         {u"2 NOTE @N6@"_qs, u"2 NOTE @N10@"_qs, u"2 NOTE @N11@"_qs, u"0 @N6@ NOTE"_qs,
          u"1 CONC Een mooi feest"_qs, u"0 @N10@ NOTE"_qs, u"1 CONC Kort getrouwd"_qs, u"0 @N11@ NOTE"_qs,
          u"1 CONC Samen"_qs},
         {}},
        {"ExportFactTitle", &G::ExportFactTitle, {u"1 TITL Mr."_qs, u"2 DATE FROM 1 JAN 1920"_qs}, {}},
    };
    for (const auto &g : gevallen) {
        *g.schakelaar = false;
        const QStringList anders = regels(exporteer());
        *g.schakelaar = true;
        // ontbrekend() returns what its first argument lacks, so this order gives the lines that
        // went and the reverse order those that came.
        EXPECT_EQ(ontbrekend(anders, standaard), g.weg) << g.naam;
        EXPECT_EQ(ontbrekend(standaard, anders), g.erbij) << g.naam;
    }
}

// The switches whose lines are many: what goes and what comes, joined by " | ", against the
// default export. Each switch is flipped from its default.
TEST_F(GedcomExportBoom, GroteSchakelaars) {
    const QStringList standaard = regels(exporteer());
    const struct {
        const char *naam;
        bool *schakelaar;
        // An empty string stands for no lines, which is what joining an empty list gives. The
        // order is that of the last unmatched copies: for ImagePublic "1 OBJE" follows geheim.jpg,
        // because the first four OBJE lines are matched with the default export and the fifth is
        // left over.
        const char *weg, *erbij;
    } gevallen[] = {
        {"ExportAs551", &G::ExportAs551,
         // In 5.5 an event's picture is the inline link (5.5 records hold no file), in 5.5.1 a
         // pointer to its record.
         "2 VERS 5.5 | 2 OBJE | 3 FILE geboorte.jpg | 2 OBJE | 3 FILE adres.jpg | 1 EVEN Wethouder | "
         "1 EVEN Lintje | 1 EVEN Jonkheer | 1 EVEN Krant | 1 EVEN | 2 FORM JPG | 1 DEAT | 1 DEAT | 2 TYPE INDI | "
         "1 ASSO @F101@ | 2 OBJE | 3 FILE bruiloft.jpg",
         "2 VERS 5.5.1 | 2 OBJE @O3@ | 2 OBJE @O4@ | 1 FACT Wethouder | 1 FACT Lintje | 1 FACT Jonkheer | "
         "1 FACT Krant | 1 FACT Lid schutterij | 3 FORM JPG | 1 DEAT Y | 1 DEAT Y | 1 _ASSO @F101@ | "
         "2 OBJE @O6@ | 0 @O3@ OBJE | 1 FILE geboorte.jpg | 0 @O4@ OBJE | 1 FILE adres.jpg | 0 @O6@ OBJE | "
         "1 FILE bruiloft.jpg"},
        {"ExportNonStandardTags", &G::ExportNonStandardTags,
         "2 _SURNAS Dam, Van | 3 _PLACAS Hertogenbosch | 2 _WEIGHT 3500 | 2 _LENGTH 51 | "
         "2 _KWENDEL_TIME 08:05 | 2 _DATE 15 UNKNOWN 1970 | "
         "2 _KWENDEL_TIME 23:59 | 2 _ORDER 1 | 2 _ORDER 2 | "
         "2 _ORDER 3 | 2 _ORDER 5 | 1 _NOCHILD | 1 _NOPARTNER | 1 _REFERENCE | 1 _INQUVAR1 | "
         "1 _INQUVAR1CAT Doopboek nakijken | 1 _BOLD | 1 _ITALIC | 1 _UNDERLINE | 1 _COLOR 255 | "
         "1 _INQUBIRT | 1 _INQURELA | 1 _INQUCHIL | 1 _INQUDEAT | 1 _NOCHECK | 1 _PRIVACY | "
         "2 _PUBLISH | 2 NOTE @N4@ | 1 _NEW | 2 TYPE 1 | 2 DATE 1 FEB 2003 | 3 TIME 10:11:12 | "
         "1 _NEW | 2 TYPE 3 | 2 _SURNAS Dam, Van | 1 _NEW | 2 TYPE 3 | 1 _NEW | 2 TYPE 3 | 1 _NEW | "
         "2 TYPE 3 | 1 _KWENDEL_VRM | 2 _QUAY 2 | 1 _NEW | 2 TYPE 3 | 1 _NEW | 2 TYPE 3 | 1 _NEW | "
         "2 TYPE 3 | 1 _NEW | 2 TYPE 3 | 3 _PARTNER @I1@ | "
         "2 _QUAYHUSB 1 | 2 _QUAYWIFE 2 | 0 @N4@ NOTE | 1 CONC Toestemming gegeven",
         "1 EVEN | 2 TYPE vermist"},
        {"ExportSource", &G::ExportSource,
         "2 SOUR @S1@ | 2 SOUR @S2@ | 2 SOUR @S3@ | 2 SOUR @S4@ | 2 SOUR @S2@ | 2 SOUR @S5@ | "
         "2 SOUR @S6@ | 2 SOUR @S7@ | 0 @S1@ SOUR | 1 TITL Geboorteakte 12 | 1 TEXT | "
         "2 CONC Amsterdam, blad 3 | 0 @S2@ SOUR | 1 TITL Register | 0 @S3@ SOUR | "
         "1 TITL Doopboek | 0 @S4@ SOUR | 1 TITL Overlijdensakte | 0 @S5@ SOUR | "
         "1 TITL Grafregister | 0 @S6@ SOUR | 1 TITL Bevolkingsregister | "
         "0 @S7@ SOUR | 1 TITL Huwelijksakte",
         ""},
        {"ExportImage", &G::ExportImage,
         "2 OBJE | 3 FILE geboorte.jpg | 3 FORM jpg | 2 OBJE | 3 FILE adres.jpg | 3 FORM jpg | 1 OBJE | "
         "2 FILE foto.JPG | 2 FORM JPG | 2 TITL Jan als kind | 2 _ORDER 1 | 1 OBJE | 2 FILE geboorte.jpg | "
         "2 FORM jpg | 2 _ORDER 2 | 1 OBJE | 2 FILE adres.jpg | 2 FORM jpg | 2 _ORDER 3 | 1 OBJE | "
         "2 FILE bruiloft.jpg | 2 FORM jpg | 2 _ORDER 5 | 2 OBJE | 3 FILE bruiloft.jpg | 3 FORM jpg | "
         "3 _PARTNER @I1@",
         ""},
        {"ImageOne", &G::ImageOne,
         "2 OBJE | 3 FILE geboorte.jpg | 3 FORM jpg | 2 OBJE | 3 FILE adres.jpg | 3 FORM jpg | 1 OBJE | "
         "2 FILE geboorte.jpg | 2 FORM jpg | 2 _ORDER 2 | 1 OBJE | 2 FILE adres.jpg | 2 FORM jpg | "
         "2 _ORDER 3 | 1 OBJE | 2 FILE bruiloft.jpg | 2 FORM jpg | 2 _ORDER 5 | 2 OBJE | "
         "3 FILE bruiloft.jpg | 3 FORM jpg | 3 _PARTNER @I1@",
         ""},
        {"ImagePublic", &G::ImagePublic, "",
         "2 FILE geheim.jpg | 2 _ORDER 4 | 2 _PRIVATE | 1 OBJE | 2 FORM jpg"},
        {"ExportSecretText", &G::ExportSecretText,
         "2 _SURNAS Dam, Van | 2 _SURNAS Dam, Van | 1 CONT tweede regel",
         "2 _SURNAS Dam, Van[* geheim*] | 2 _SURNAS Dam, Van[* geheim*] | 1 CONT [*geheim*]tweede regel"},
        {"ExportNoteBirth", &G::ExportNoteBirth,
         "2 NOTE @N2@ | 1 BIRT | 2 NOTE @N8@ | 0 @N2@ NOTE | 1 CONC Over de geboorte | "
         "0 @N8@ NOTE | 1 CONC Alleen een notitie",
         ""},
        {"ExportNoteDeath", &G::ExportNoteDeath,
         "2 NOTE @N3@ | 2 NOTE @N7@ | 0 @N3@ NOTE | 1 CONC Over het overlijden | 0 @N7@ NOTE | "
         "1 CONC Onbekende doodsoorzaak",
         ""},
        {"ExportNotePublish", &G::ExportNotePublish, "2 NOTE @N4@ | 0 @N4@ NOTE | 1 CONC Toestemming gegeven",
         ""},
    };
    // A switch may be on or off by default, so it is inverted, and inverted again before the
    // checks; the next case starts from the defaults.
    for (const auto &g : gevallen) {
        *g.schakelaar = !*g.schakelaar;
        const QStringList anders = regels(exporteer());
        *g.schakelaar = !*g.schakelaar;
        EXPECT_EQ(ontbrekend(anders, standaard).join(u" | "_qs).toStdString(), g.weg) << g.naam;
        EXPECT_EQ(ontbrekend(standaard, anders).join(u" | "_qs).toStdString(), g.erbij) << g.naam;
    }
}

TEST_F(GedcomExportBoom, NietGepubliceerdePersoonLaatGeenSpoor) {
    namespace P = nsInstellingen::PreferencesPrivacy;
    // Puts the privacy mode under the test's control for as long as this object lives.
    const ClsTijdelijkePrivacyModus modus(0);
    // These are globals of another section than the ones the fixture resets by name, so the test
    // saves them and puts them back itself.
    const bool actief = P::Active;
    const qint32 jaren = P::YearsAfterBirth;
    const bool niets = P::PublishNothing;
    P::Active = true;
    P::YearsAfterBirth = 0; // everyone else may be published
    P::PublishNothing = true;
    // vul() gave Jan the consent flag, so it is taken away along with setting the private flag.
    boom.wijzig(1, [](ClsPersoonRecord &r) {
        r.zetVlag(ePersoonVlag::Prive, true);
        r.zetVlag(ePersoonVlag::Toestemming, false);
    });
    // The export is made before the settings are restored; no ASSERT stands in between that could
    // leave the test with the changed values.
    const QByteArray bytes = exporteer();
    P::Active = actief;
    P::YearsAfterBirth = jaren;
    P::PublishNothing = niets;
    // The id must be gone as a pointer too, not only as a record, hence the search for @I1@
    // without a level or tag.
    EXPECT_FALSE(bytes.contains("@I1@")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("Jantje"));
    // Marie and Kees still form their family, which is written; Piet's witness lines are gone.
    EXPECT_TRUE(bytes.contains("0 @F101@ FAM\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n"));
    // Both of Piet's witness links concern Jan, so no ASSO line may remain.
    EXPECT_FALSE(bytes.contains("ASSO"));
}

TEST_F(GedcomExportBoom, ToestandBlijftBijEenFout) {
    const QString pad = boom.map.pad(u"export.ged"_qs);
    // A value that the failing export has to leave as it was; it is checked at the end.
    boom.db.modus = 1;
    {
        // The inner block closes the file, so "oud" is on disk before the export starts.
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("oud");
    }
    ClsGescripteVraagDialoog dialoog;
    {
        // The failing file system holds for this block only, so the check below reads the file
        // through the normal one. It is set up before the export, and writing breaks off partway.
        ClsFoutBestandssysteem fs;
        fs.faalSchrijvenNa(u"export"_qs, 10);
        actieveDatabase = &boom.db;
        ClsGedcomExport uit;
        uit.personen.push_back(boom.db.geefPersoon(1));
        uit.exporteer(pad, 2);
    }
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The old content is intact, so a broken export does not replace or shorten an existing file.
    EXPECT_EQ(f.readAll(), QByteArray("oud"));
    EXPECT_EQ(boom.db.modus, 1);
    // Exactly one message: the failure is reported, and not once more for a later step.
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_TRUE(dialoog.getoond()[0].tekst.startsWith(u"Kan GEDCOM-bestand niet schrijven: "_qs));
}

// Which paths the copy takes is the media rule's (MateriaalPad, MateriaalpadPerOpdracht); here the
// copy itself.
TEST_F(GedcomExportBoom, MateriaalKopieBlijftBinnenDeMappen) {
    // The tree's media folder with two files, one of them already in the target folder, and a
    // link whose path leads out of both folders.
    const QString bronmap = boom.map.pad(u"media"_qs);
    // The target folder is the export's path with " (Materiaal)" behind it. Making it also makes
    // "uit", which the export file itself needs.
    const QString doel = boom.map.pad(u"uit/export.ged (Materiaal)/"_qs);
    QDir().mkpath(bronmap);
    QDir().mkpath(doel);
    // An ASSERT in a lambda only leaves the lambda; the test goes on after a failed write.
    const auto schrijf = [](const QString &pad, const char *inhoud) {
        ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, inhoud));
    };
    schrijf(bronmap + u"/foto.JPG"_qs, "nieuw");
    schrijf(bronmap + u"/adres.jpg"_qs, "nieuw");
    // Lies next to the media folder, so ../x.jpg leads to an existing file. Were it copied with
    // that path, it would land in uit/x.jpg, which the last check rules out.
    schrijf(boom.map.pad(u"x.jpg"_qs), "buiten");
    schrijf(doel + u"adres.jpg"_qs, "al daar");
    // Linked to person 2 rather than to Jan, who has the other media.
    const quint32 padId = ClsTestStamboom::tekst(boom.db.materiaalteksten, u"../x.jpg"_qs);
    ClsMateriaalRecord m(padId);
    m.pad = padId;
    m.publiceren = 1;
    ClsMateriaalJoinRecord j;
    j.publiceren = 1;
    ASSERT_TRUE(boom.db.voegMateriaalToe(2, 1, m, j, false));
    // Set after the fixture made its defaults, and cleared below together with ImageCopy, before
    // the checks, so a failing ASSERT cannot pass them on to the next test.
    nsEigenschappen::materiaalmap = bronmap;
    G::ImageCopy = true;
    LogOpvanger log;
    ClsGescripteVraagDialoog dialoog;
    const QByteArray bytes = nsGedcomExportBoom::exporteer(boom, u"uit/export.ged"_qs);
    G::ImageCopy = false;
    nsEigenschappen::materiaalmap.clear();
    // The link itself is still written; only the copy of the file is refused.
    EXPECT_TRUE(bytes.contains("2 FILE ../x.jpg"));
    EXPECT_TRUE(log.regels().contains(u"GEDCOM-export: [FOUT] Materiaal buiten de materiaalmap overgeslagen: ../x.jpg"_qs));
    // One message in total: the listed pictures that do not exist in the media folder add none.
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_TRUE(dialoog.getoond()[0].tekst.startsWith(u"1 bestand buiten de materiaalmap is niet meegenomen"_qs));
    QFile foto(doel + u"foto.JPG"_qs), adres(doel + u"adres.jpg"_qs);
    ASSERT_TRUE(foto.open(QIODevice::ReadOnly));
    EXPECT_EQ(foto.readAll(), QByteArray("nieuw"));
    ASSERT_TRUE(adres.open(QIODevice::ReadOnly));
    // The contents differ, "nieuw" in the source and "al daar" in the target, so an overwritten
    // file would show.
    EXPECT_EQ(adres.readAll(), QByteArray("al daar")) << "an existing file is not replaced";
    EXPECT_FALSE(QFile::exists(boom.map.pad(u"uit/x.jpg"_qs)));
}

TEST_F(GedcomExportBoom, VoortgangPerPersoonBronEnNotitie) {
    // Records each call, so that both the number of steps and their values can be checked. It has
    // to outlive the export, which holds a pointer to it.
    struct Opname : IVoortgang {
        void toon(const QString &, const QString &, qint32) override {}
        void zetPositie(qint32 p) override { posities.push_back(p); }
        void zetMaximum(qint32 m) override { maxima.push_back(m); }
        void verberg() override {}
        std::vector<qint32> posities, maxima;
    } opname;
    actieveDatabase = &boom.db;
    ClsGedcomExport uit;
    uit.voortgang = &opname;
    for (quint32 i = 0; i < boom.db.personenlijst.aantal(); ++i)
        uit.personen.push_back(*boom.db.personenlijst[i]);
    // Offered from 9 down to 1, so the comparison at the end proves that the export sorts the
    // persons by itself.
    std::reverse(uit.personen.begin(), uit.personen.end());
    uit.exporteer(boom.map.pad(u"v.ged"_qs), 2);
    // 9 persons, 7 sources and 11 notes move the bar; the 4 families only count in the maximum.
    ASSERT_EQ(opname.maxima.size(), 2u);
    // The first maximum is set before sources and notes are counted and need only exceed the
    // persons; the second is exact, 9 + 7 + 11 + 4 = 31.
    EXPECT_GT(opname.maxima[0], 9);
    EXPECT_EQ(opname.maxima[1], 9 + 7 + 11 + 4);
    // 27 steps and one closing call make 28 positions. Index 26 is the last step, with value 27;
    // the closing call then jumps over the four families to 31.
    ASSERT_EQ(opname.posities.size(), 9u + 7 + 11 + 1);
    EXPECT_EQ(opname.posities[26], 27);
    EXPECT_EQ(opname.posities.back(), 31);
    // The work lists are emptied after the export, so nothing of this tree stays behind in the
    // object.
    EXPECT_TRUE(uit.bronnen.empty() && uit.notities.empty() && uit.families.empty());
    QFile f(boom.map.pad(u"v.ged"_qs));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), nsGedcomExportBoom::exporteer(boom)) << "the persons are written in id order";
}

// Piet's links point to Jan, who is left out of the export here, while the switch for witnesses is
// off as well. Neither may lead to an ASSO line to a person that is not in the file.
TEST_F(GedcomExportBoom, GetuigeBuitenDeExportOokZonderExportWitness) {
    G::ExportWitness = false;
    actieveDatabase = &boom.db;
    ClsGedcomExport uit;
    for (quint32 i = 0; i < boom.db.personenlijst.aantal(); ++i)
        if (boom.db.personenlijst[i]->recordId() != 1)
            uit.personen.push_back(*boom.db.personenlijst[i]);
    const QString pad = boom.map.pad(u"zonder1.ged"_qs);
    uit.exporteer(pad, 2);
    // Put back before the first ASSERT, so a failure to open the file cannot leave the switch off.
    G::ExportWitness = true;
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(nsGedcomControle::fouten(bytes), QStringList());
    EXPECT_FALSE(bytes.contains("ASSO"));
    // Piet himself must still be there; otherwise the absence of ASSO would prove nothing.
    EXPECT_TRUE(bytes.contains("0 @I6@ INDI"));
}
