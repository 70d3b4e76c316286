// The thread body: no tree, progress of the processing pass, person numbering, aborts in each pass,
// failures kept as failures, the privacy mode and the order of notifications across threads.
#include "GedcomProef.h"

#include "foundation/nsKwendel.h"
#include "support/QStringAfdruk.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <new>

namespace {
const QString kop = u"0 HEAD\n1 CHAR UTF-8\n"_qs;
const QString stopregel = u"Het importeren van de GEDCOM is gestopt op regel "_qs;

// Each person takes two lines and each family four. Every family points at @I1@, @I2@ and @I3@
// whatever the number of persons, so with fewer than three persons some of those pointers have no
// record to lead to.
QString bestandMet(int personen, int families) {
    QString t = kop;
    for (int i = 1; i <= personen; ++i)
        t += u"0 @I%1@ INDI\n1 NAME Jan /Jansen/\n"_qs.arg(i);
    for (int f = 1; f <= families; ++f)
        t += u"0 @F%1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"_qs.arg(f);
    return t + u"0 TRLR\n"_qs;
}

// Adds only to personenlijst and stores no record in boom.personen. The raw pointer is handed to
// the list and not deleted here.
void voegPersoonToe(ClsDatabase &boom, quint32 id) {
    auto *p = new ClsPersoon();
    p->record.id = id;
    boom.personenlijst.voegToe(p);
}
} // namespace

// The pointer is cleared after the fixture is built and before the run. Having no tree counts as
// nothing to do rather than as a failure: no notification is sent and afgebroken stays false.
TEST(GedcomImport, ZonderBoomGebeurtNiets) {
    ClsGedcomProef proef;
    actieveDatabase = nullptr;
    proef.zetTekst(bestandMet(1, 0));
    proef.voerUit();
    EXPECT_TRUE(proef.ontvangen.alles.isEmpty());
    EXPECT_FALSE(proef.gedcom->afgebroken);
}

TEST(GedcomImport, VoortgangPerHonderdRecords) {
    ClsGedcomProef proef;
    proef.zetTekst(bestandMet(320, 150));
    proef.voerUit();
    using P = std::pair<qint32, qint32>;
    // The total is 320 + 150 = 470 records. The families come first, giving 0 and 100; the persons
    // then start at 150 and count their own hundreds, giving 150, 250, 350 and 450. The closing
    // pair of zeros resets the progress.
    EXPECT_EQ(proef.ontvangen.voortgangNaFase(u"GEDCOM-bestand verwerken"_qs),
              (std::vector<P>{{470, 0}, {470, 100}, {470, 150}, {470, 250}, {470, 350}, {470, 450}, {0, 0}}));
    EXPECT_TRUE(proef.ontvangen.fouten().isEmpty());
    EXPECT_EQ(proef.ontvangen.gewoon().first(), u"Initialiseer GEDCOM-import"_qs);
    EXPECT_EQ(proef.ontvangen.gewoon().last(), u"GEDCOM-bestand verwerken gereed"_qs);
    EXPECT_FALSE(proef.gedcom->afgebroken);
    // The working data is released; the text stays the owner's.
    EXPECT_TRUE(proef.gedcom->regels.empty());
    EXPECT_TRUE(proef.gedcom->verwijzingen.empty());
    EXPECT_NE(proef.gedcom->tekst, nullptr);
}

TEST(GedcomImport, PersonenNummersNaHetHoogsteVanDeBoom) {
    // A person at the top of the id range (only a damaged file holds one) is passed below.
    const struct {
        std::vector<quint32> inDeBoom;
        std::vector<quint32> nummers;
    } gevallen[] = {{{}, {1, 2, 3}}, {{57, 3}, {58, 59, 60}}, {{0xFFFFFFFF, 3}, {4, 5, 6}}};
    // With 57 and 3 in the tree the numbering continues at 58, so the highest id counts and not
    // the last one added. With 0xFFFFFFFF and 3 the top value is ignored and the numbering
    // continues at 4, where adding one to it would have wrapped to 0.
    for (const auto &g : gevallen) {
        ClsGedcomProef proef;
        for (quint32 id : g.inDeBoom)
            voegPersoonToe(proef.boom, id);
        std::vector<quint32> nummers;
        // The numbers are read at the start of the processing phase because verwijzingen is
        // emptied by the end of the run; reading it after voerUit would find nothing.
        proef.bijFase = [&](const QString &fase) {
            if (fase == u"GEDCOM-bestand verwerken"_qs)
                for (const char16_t *x : {u"@I1@", u"@I2@", u"@I3@"})
                    nummers.push_back(proef.gedcom->verwijzingen[QString::fromUtf16(x)].nummer);
        };
        proef.zetTekst(bestandMet(3, 0));
        proef.voerUit();
        EXPECT_EQ(nummers, g.nummers);
        EXPECT_FALSE(proef.gedcom->afgebroken);
    }
}

TEST(GedcomImport, ZonderVrijeNummersWordtNietsIngelezen) {
    // The last id below the top is taken by the second of the file's persons: refused before any is stored.
    ClsGedcomProef proef;
    // Above 0xFFFFFFFD only 0xFFFFFFFE and 0xFFFFFFFF remain, and the two persons of the file
    // would need both.
    voegPersoonToe(proef.boom, 0xFFFFFFFD);
    proef.zetTekst(bestandMet(2, 0));
    proef.voerUit();
    EXPECT_TRUE(proef.gedcom->afgebroken);
    ASSERT_FALSE(proef.ontvangen.fouten().isEmpty());
    EXPECT_EQ(proef.ontvangen.fouten().first(), u"Geen vrij intern nummer meer voor de personen van dit bestand"_qs);
    // The one person left is the one added above, and the record store stays empty because
    // voegPersoonToe does not write to it.
    EXPECT_EQ(proef.boom.personenlijst.aantal(), 1u);
    EXPECT_EQ(proef.boom.personen.aantalRecords(), 0u);
}

TEST(GedcomImport, AfbrekenTijdensDeStructuurcontrole) {
    ClsGedcomProef proef;
    int getrokken = 0;
    // The relation id is drawn during the structure check, which makes this hook a way to stop in
    // the middle of that pass. Five families are on offer and the stop comes at the second draw,
    // so a final count of 2 shows that no third one followed.
    proef.gedcom->trekRelatieId = [&] {
        if (++getrokken == 2)
            proef.gedcom->Terminate();
        return quint32(100 + getrokken);
    };
    proef.zetTekst(bestandMet(2, 5));
    proef.voerUit();
    const QStringList gewoon = proef.ontvangen.gewoon();
    EXPECT_FALSE(gewoon.contains(u"GEDCOM-bestand controleren gereed"_qs));
    // A stop in the check still lets the processing phase be announced, but neither pass reports
    // that it is done. A requested stop is no error either, so the error list stays empty while
    // afgebroken is set.
    EXPECT_TRUE(proef.ontvangen.fases.contains(u"GEDCOM-bestand verwerken"_qs));
    EXPECT_FALSE(gewoon.contains(u"GEDCOM-bestand verwerken gereed"_qs));
    EXPECT_TRUE(proef.ontvangen.fouten().isEmpty());
    EXPECT_EQ(getrokken, 2);
    EXPECT_TRUE(proef.gedcom->afgebroken);
    EXPECT_EQ(proef.ontvangen.voortgang.back(), std::make_pair(0, 0));
}

TEST(GedcomImport, AfbrekenTijdensDeVerwerking) {
    ClsGedcomProef proef;
    proef.bijFase = [&](const QString &fase) {
        if (fase == u"GEDCOM-bestand verwerken"_qs)
            proef.gedcom->Terminate();
    };
    proef.zetTekst(bestandMet(250, 250));
    proef.voerUit();
    EXPECT_TRUE(proef.ontvangen.gewoon().contains(u"GEDCOM-bestand controleren gereed"_qs));
    EXPECT_FALSE(proef.ontvangen.gewoon().contains(u"GEDCOM-bestand verwerken gereed"_qs));
    // The stop request comes with the phase notification itself, before the first progress report.
    // Not even the opening pair of 500 and 0 appears, only the reset, and no links reach the tree.
    EXPECT_EQ(proef.ontvangen.voortgangNaFase(u"GEDCOM-bestand verwerken"_qs),
              (std::vector<std::pair<qint32, qint32>>{{0, 0}}));
    EXPECT_TRUE(proef.gedcom->afgebroken);
    EXPECT_EQ(proef.boom.koppelingen.aantal(), 0u);
}

TEST(GedcomImport, AfbrekenVanEenLopendeOfWachtendeThread) {
    // afbreken has to leave a finished thread in both cases, also when Start was never called. The
    // text runs to 60003 lines (2 + 40000 + 20000 + 1), so that a started thread still has work
    // left when the stop arrives.
    for (const bool starten : {true, false}) {
        ClsGedcomProef proef;
        proef.zetTekst(bestandMet(20000, 5000));
        if (starten)
            proef.gedcom->Start();
        proef.gedcom->afbreken();
        EXPECT_TRUE(proef.gedcom->Finished());
        EXPECT_TRUE(proef.gedcom->afgebroken);
        // An assertion rather than an expectation, because calling back() on an empty vector is
        // undefined.
        ASSERT_FALSE(proef.ontvangen.voortgang.empty());
        EXPECT_EQ(proef.ontvangen.voortgang.back(), std::make_pair(0, 0));
        EXPECT_FALSE(proef.ontvangen.gewoon().contains(u"GEDCOM-bestand verwerken gereed"_qs));
    }
}

TEST(GedcomImport, ElkeFoutStoptAlsMisluktMetDeRegel) {
    // One case for a standard exception, one for the program's own exception with its text, and
    // one for a thrown value that is no exception class at all. The last can only be caught by a
    // catch-all, and without that it would escape from the thread body.
    const struct {
        std::function<quint32()> trek;
        QString melding;
    } gevallen[] = {
        {[]() -> quint32 { throw std::bad_alloc(); }, u"Onvoldoende geheugen"_qs},
        {[]() -> quint32 { throw EKwendelFout(u"Kapot"_qs); }, u"Kapot"_qs},
        {[]() -> quint32 { throw 3; }, u"Onverwachte fout bij het importeren"_qs},
    };
    for (const auto &g : gevallen) {
        ClsGedcomProef proef;
        proef.gedcom->trekRelatieId = g.trek;
        proef.zetTekst(kop + u"0 @I1@ INDI\n\n0 @F1@ FAM\n0 TRLR\n"_qs);
        proef.voerUit();
        EXPECT_EQ(proef.ontvangen.fouten(), QStringList({g.melding, stopregel + u"5"_qs}));
        EXPECT_TRUE(proef.gedcom->afgebroken);
        EXPECT_FALSE(proef.ontvangen.fases.contains(u"GEDCOM-bestand verwerken"_qs));
        EXPECT_EQ(proef.ontvangen.voortgang.back(), std::make_pair(0, 0));
    }
}

TEST(GedcomImport, ZonderRegelsOfZonderHead) {
    ClsGedcomProef leeg;
    // The line does not begin with a level number, so no usable line remains and the import stops.
    // The text does contain a CHAR value, and the errors expected are those of the structure check
    // alone.
    leeg.zetTekst(u"x 1 CHAR UTF-8\n"_qs);
    leeg.voerUit();
    EXPECT_EQ(leeg.ontvangen.fouten(), QStringList({u"GEDCOM-structuur onjuist op regel 1"_qs,
                                                    u"Kan GEDCOM-bestand niet verwerken"_qs}));
    EXPECT_TRUE(leeg.gedcom->afgebroken);

    ClsGedcomProef zonderHead;
    // A missing HEAD is reported as an error but does not stop the import: processing is completed
    // and afgebroken stays false. So an entry in the error list does not by itself mean that the
    // import was broken off.
    zonderHead.zetTekst(u"1 CHAR UTF-8\n0 @F1@ FAM\n0 @I1@ INDI\n0 TRLR\n"_qs);
    zonderHead.voerUit();
    EXPECT_EQ(zonderHead.ontvangen.fouten(), QStringList({u"GEDCOM-bestand heeft geen HEADER record"_qs}));
    EXPECT_EQ(zonderHead.ontvangen.gewoon().last(), u"GEDCOM-bestand verwerken gereed"_qs);
    EXPECT_FALSE(zonderHead.gedcom->afgebroken);
}

TEST(GedcomImport, PrivacymodusTweeTijdensDeImportEnDaarnaHersteld) {
    ClsGedcomProef proef;
    nsKwendel::privacyModusPerThread.zetModus(0);
    // Starts at a value that is neither of the expected modes, so the check also fails when no
    // phase notification arrives.
    qint32 tijdens = -1;
    proef.bijFase = [&](const QString &) { tijdens = nsKwendel::privacyModusPerThread.modus(); };
    proef.zetTekst(bestandMet(1, 0));
    proef.voerUit();
    EXPECT_EQ(tijdens, 2);
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 0);
}

TEST(GedcomImport, MeldingenVanDeThreadInVolgorde) {
    ClsGedcomProef proef;
    QString t = kop;
    for (int i = 0; i < 3000; ++i)
        t += u"1 _X%1\n"_qs.arg(i);
    proef.zetTekst(t + u"0 TRLR\n"_qs);
    proef.gedcom->Start();
    // The collected notifications are read only after the thread has ended, so nothing is being
    // added to them during the checks.
    proef.gedcom->WaitFor();
    const QStringList &a = proef.ontvangen.alles;
    ASSERT_EQ(proef.ontvangen.fouten().size(), 3000);
    EXPECT_EQ(proef.ontvangen.fouten().last(), u"Onbekende tag _X2999 op regel 3002"_qs);
    // Gives the position of the first match in the combined list, where M0 marks ordinary
    // messages, M1 errors, F phases and V progress. Comparing positions shows that messages of
    // different kinds keep their mutual order.
    const auto plek = [&](const QString &s) { return a.indexOf(s); };
    EXPECT_EQ(plek(u"M0 Initialiseer GEDCOM-import"_qs), 0);
    EXPECT_LT(plek(u"F GEDCOM-bestand controleren"_qs), plek(u"M1 Onbekende tag _X0 op regel 3"_qs));
    EXPECT_LT(plek(u"M1 Onbekende tag _X2999 op regel 3002"_qs),
              plek(u"M0 GEDCOM-bestand controleren gereed"_qs));
    EXPECT_LT(plek(u"M0 GEDCOM-bestand controleren gereed"_qs), plek(u"F GEDCOM-bestand verwerken"_qs));
    EXPECT_EQ(a.last(), u"V 0 0"_qs);
}
