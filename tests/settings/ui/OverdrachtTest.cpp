// Filling the settings dialog and taking its values over: the round trip of a whole profile, the
// conversions and bounds, and the failures that leave every setting as it was.
#include "InstellingenFixture.h"

#include "../IniTesthulp.h"
#include "dates/ClsDatum.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/EKwendelFout.h"
#include "settings/nsInstellingen.h"
#include "settings/nsInstellingenOverdracht.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <optional>

namespace ov = nsInstellingenOverdracht;
namespace ins = nsInstellingen;
using ov::eConversie;

namespace {
// Moves values between the static settings and the controls of the settings dialog, and checks
// what comes back. A test gives the settings a start value, fills the dialog with toon or
// toonInstellingen, types or clicks where needed, and calls neemOver; the settings, or ini files
// saved from them, then show the result. The table rows tie a control to a flag, number or text,
// with a conversion and bounds. Because the settings are shared by the whole process, looped cases
// first read an ini file that was not written, so that one case does not build on another.
class Overdracht : public InstellingenFixture {
protected:
    void neemOver() { dialoog->neemInstellingenOver(); }
    // Sets every setting of the table to a value that is not its default and that the dialog
    // passes unchanged; one choice per radio group.
    void zetAndereWaarden() {
        // The conversion decides which pointer of the row may be used: vlag, getal or tekst.
        // Numbers without a case of their own go up by three but stay within the row's bounds,
        // since the dialog would otherwise change them.
        for (const ov::Overdracht &rij : ov::tabel()) {
            const QString naam = QString::fromLatin1(rij.besturing);
            switch (rij.conversie) {
            case eConversie::Vlag:
                *rij.vlag = !*rij.vlag;
                break;
            case eConversie::Tekst:
            case eConversie::AnsiTekst:
                *rij.tekst = "Waarde van " + naam;
                break;
            case eConversie::Lettertype:
                *rij.tekst = "Tahoma";
                break;
            case eConversie::Map:
                // The folder carries the name of its control, so two folder rows cannot share a
                // path and a mix-up between them would show.
                QDir().mkpath(map.pad(naam));
                *rij.tekst = map.pad(naam);
                break;
            case eConversie::Sjabloon:
                // A filled-in template path is needed here: an empty one would be replaced by a
                // standard template and not come back as it was.
                nsIniTest::zet(map.pad(naam + ".ksj"), "sjabloon");
                *rij.tekst = map.pad(naam + ".ksj");
                break;
            case eConversie::Index:
                *rij.getal += 2;
                break;
            // The mask touches all three colour bytes and stays within 24 bits: 0x000000 becomes
            // 0x010203 and 0xFFFFFF becomes 0xFEFDFC.
            case eConversie::Kleur:
                *rij.getal ^= 0x010203;
                break;
            // GeboorteNa gets a different date from the other date rows, so exchanged date fields
            // do not go unnoticed.
            case eConversie::Datum:
                *rij.getal = qint32(
                    ClsDatum::leesTekst(naam == "GeboorteNa" ? u"03-05-1900" : u"01-02-2001", true).waarde());
                break;
            default:
                *rij.getal = std::clamp(*rij.getal + 3, rij.ondergrens, rij.bovengrens);
            }
        }
        namespace R = ins::PreferencesReport;
        namespace T = ins::PreferencesReportText;
        namespace P = ins::PreferencesPrivacy;
        // Flipping flags one by one can leave a radio group with two choices on, or with none. The
        // dialog returns a group unchanged only when it is consistent, so these are set outright
        // after the loop.
        R::NumberingConsecutive = R::NumberingSub = false;
        R::NumberingRomain = true;
        R::PresentToPast = false;
        R::PastToPresent = true;
        T::DescendentsGeneration = true;
        T::DescendentsBranch = false;
        P::PublishNothing = P::PublishText = false;
        P::PublishName = true;
    }
};

// Sets drop duplicates, so a setting or control listed twice makes its set smaller than the table.
// A row added to the table needs all three numbers raised.
TEST_F(Overdracht, TheTableHoldsEachSettingOnceAndTheRuntimeSwitch) {
    QSet<const void *> waarden;
    QSet<QString> besturingen;
    for (const ov::Overdracht &rij : ov::tabel()) {
        // Identity is the address of the setting, not its value: two flags that are both true
        // still count as two.
        waarden.insert(rij.vlag    ? static_cast<const void *>(rij.vlag)
                       : rij.getal ? static_cast<const void *>(rij.getal)
                                   : rij.tekst);
        besturingen.insert(rij.besturing);
    }
    EXPECT_EQ(ov::tabel().size(), 181);
    EXPECT_EQ(waarden.size(), 181);
    EXPECT_EQ(besturingen.size(), 181);
    EXPECT_TRUE(waarden.contains(&nsKwendel::herstelBijCorruptBestand));
}

// Saves, reads, fills, takes over and saves again, then compares the two files line by line; a
// setting lost at any of these steps gives an extra difference.
TEST_F(Overdracht, AWholeProfileComesBackAsItWasApartFromExplicitFolders) {
    zetAndereWaarden();
    const QString voor = map.pad("voor.ini");
    const QString na = map.pad("na.ini");
    ins::bewaar(voor);
    // Clears the values out of memory first. Without this, a setting that reading the file skips
    // would still hold its value from zetAndereWaarden and the loss would stay hidden.
    ins::leesIni(map.pad("ontbreekt.ini"));
    ins::lees(voor);
    toon();
    neemOver();
    ins::bewaar(na);

    const QStringList verschil = nsIniTest::verschillen(nsIniTest::inhoud(voor), nsIniTest::inhoud(na));
    // The folders were stored without a closing slash and the transfer adds one, so exactly these
    // three lines differ.
    ASSERT_EQ(verschil.size(), 3) << verschil.join('\n').toStdString();
    for (const char *sleutel : {"Report=", "ReportAndPlugin=", "BackupFolder="})
        EXPECT_TRUE(verschil.join('\n').contains(sleutel)) << sleutel;
    EXPECT_EQ(nsKwendelFolder::instellingRapportuitvoer, map.pad("EdtMapOverzichten") + "/");
    // The developer's page is hidden and its section not in the file, yet its values go through.
    namespace TE = ins::PreferencesTest;
    // Comparing the files says nothing about settings that are not written to them, so these are
    // checked in memory.
    EXPECT_TRUE(TE::SimulatieProduction && TE::SimulateXP && TE::MyHeritageMonitor && TE::ShowRelationId);
    EXPECT_TRUE(nsKwendel::herstelBijCorruptBestand);
}

// One conversion or bound: an optional stored value, an optional text typed, what the field
// shows after filling, and the setting after OK.
struct Omzetting {
    const char *naam;
    const char *besturing;
    // Runs before the dialog is filled; empty means that the value from the reset is kept.
    std::function<void()> opslaan;
    // No value means nothing is typed, while an empty string really clears the field; the two can
    // give different results.
    std::optional<QString> invoer;
    std::optional<QString> getoond;
    // Points to the static setting itself, so it is read only after the transfer and shows the new
    // value.
    qint32 *instelling;
    qint32 verwacht;
};

// Bounds work at two moments. A stored image width of 0 already shows as 10 on filling, whereas a
// death age of -5 is shown as it is and becomes 0 only when taken over.
TEST_F(Overdracht, ConversionsAndBounds) {
    namespace R = ins::PreferencesReport;
    namespace G = ins::PreferencesReportGraphic;
    namespace T = ins::PreferencesReportText;
    namespace MH = ins::PreferencesOnlineServicesMyHeritage;
    namespace SC = ins::PreferencesScreenCalendar;
    const qint32 datum = qint32(ClsDatum::leesTekst(u"03-05-1900", true).waarde());
    const std::vector<Omzetting> gevallen = {
        {"generations 0 becomes 1", "KGeslachten", {}, "0", {}, &R::GenerationAmount, 1},
        {"graphic ancestors 1 becomes 2",
         "EdtGrafischVoorgeslacht",
         {},
         "1",
         {},
         &G::AncestorsGenerations,
         2},
        {"graphic descendants 0 becomes 2",
         "EdtGrafischNageslacht",
         {},
         "0",
         {},
         &G::DescendantGenerations,
         2},
        {"backups 0 becomes 1", "EdtCopyMax", {}, "0", {}, &ins::PreferencesBackup::BackupMaximum, 1},
        {"image width 0 shows 10", "EdtFotoBreedte", [] { T::ImageWidth = 0; }, {}, "10", &T::ImageWidth, 10},
        {"image height typed 0 is 10", "EdtFotoHoogte", {}, "0", {}, &T::ImageHeight, 10},
        {"confidence 150 is 100",
         "TBMinimalmatchconfidence",
         [] { MH::MinimalConfidence = 150; },
         {},
         {},
         &MH::MinimalConfidence,
         100},
        {"program font 20 is 15",
         "UpDownLettergrootte",
         [] { ins::PreferencesMain::FontSize = 20; },
         {},
         "15",
         &ins::PreferencesMain::FontSize,
         15},
        {"negative death age is 0",
         "edtOvlLeeftijd",
         [] { T::CheckDeathAge = -5; },
         {},
         "-5",
         &T::CheckDeathAge,
         0},
        {"report font size 0 shows 12", "CmbFontSize", [] { R::FontSize = 0; }, {}, "12", &R::FontSize, 12},
        {"report font size not a number", "CmbFontSize", {}, "groot", {}, &R::FontSize, 10},
        {"report font size empty keeps", "CmbFontSize", [] { R::FontSize = 16; }, "", {}, &R::FontSize, 16},
        {"date shown and read back",
         "GeboorteNa",
         [datum] { SC::BornAfter = datum; },
         {},
         ClsDatum::vanWaarde(quint32(datum)).alsTekst(eDatumStijl::Numeriek, false, true),
         &SC::BornAfter,
         datum},
        {"empty date is 0", "OverlijdenNa", [] { SC::DiedAfter = 12345; }, "", {}, &SC::DiedAfter, 0},
    };
    for (const Omzetting &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        ins::leesIni(map.pad("ontbreekt.ini"));
        // Calling an empty std::function throws, hence the test.
        if (geval.opslaan)
            geval.opslaan();
        dialoog->toonInstellingen();
        const QString naam = QString::fromLatin1(geval.besturing);
        // findChild gives null when the name belongs to another kind of control, so these lookups
        // also tell which kind the case is about.
        auto *lijst = dialoog->findChild<QComboBox *>(naam);
        auto *schuif = dialoog->findChild<QSlider *>(naam);
        // An edit, or the edit inside a combo or spin box.
        auto *veld = dialoog->findChild<QLineEdit *>(naam);
        if (!veld)
            veld = vind<QWidget>(naam)->findChild<QLineEdit *>();
        // A slider has no edit field, so veld is null there; a slider case must leave both getoond
        // and invoer empty.
        if (geval.getoond)
            EXPECT_EQ(veld->text(), *geval.getoond);
        if (geval.invoer) {
            if (lijst)
                lijst->setEditText(*geval.invoer);
            else
                zetTekst(naam, *geval.invoer);
        }
        // The limit is fixed because the only slider case is the one that stores 150 and expects
        // 100.
        if (schuif)
            EXPECT_EQ(schuif->value(), 100);
        neemOver();
        EXPECT_EQ(*geval.instelling, geval.verwacht);
    }
}

// There is no neemOver here: filling the dialog itself replaces the stored 0, so leaving without
// OK does not bring it back.
TEST_F(Overdracht, AReportFontSizeOfZeroIsTwelveEvenAfterCancel) {
    ins::PreferencesReport::FontSize = 0;
    dialoog->toonInstellingen();
    EXPECT_EQ(ins::PreferencesReport::FontSize, 12);
}

// Radio buttons in one group exclude each other, so checking them in turn leaves the last one on:
// of Consecutive and Sub, Sub remains.
TEST_F(Overdracht, RadioGroupsKeepOnlyTheLastChoice) {
    namespace R = ins::PreferencesReport;
    R::NumberingConsecutive = R::NumberingSub = true;
    R::NumberingRomain = false;
    // A group without any choice must come back that way; no button is picked for the user.
    ins::PreferencesReportText::DescendentsGeneration = ins::PreferencesReportText::DescendentsBranch = false;
    toon();
    EXPECT_FALSE(vind<QRadioButton>("ChkGNumOp")->isChecked());
    EXPECT_TRUE(vind<QRadioButton>("ChkGNumSub")->isChecked());
    neemOver();
    EXPECT_FALSE(R::NumberingConsecutive);
    EXPECT_TRUE(R::NumberingSub);
    EXPECT_FALSE(R::NumberingRomain);
    EXPECT_FALSE(ins::PreferencesReportText::DescendentsGeneration);
    EXPECT_FALSE(ins::PreferencesReportText::DescendentsBranch);
}

TEST_F(Overdracht, EmptyTemplatesAndFoldersBecomeExplicit) {
    namespace RP = ins::PreferencesReportPath;
    toon();
    for (const char *naam : {"edtSjabloonVG", "edtSjabloonPersoon", "edtSjabloonNG", "edtSjabloonGrafischVG",
                             "edtSjabloonGrafischNG"})
        zetTekst(naam, "");
    // The output folder gets its standard path while the dialog is being filled; the emptied
    // templates get theirs only on taking over.
    EXPECT_EQ(tekst("EdtMapOverzichten"), nsKwendelFolder::basismap() + "Rapportuitvoer/");
    neemOver();
    EXPECT_EQ(RP::TextAncestor, nsKwendelFolder::standaardRapportenmap() + "Kwartierstaat.ksj");
    EXPECT_EQ(RP::TextTreeRoot, nsKwendelFolder::standaardRapportenmap() + "Persoonskaart.ksj");
    EXPECT_EQ(RP::TextDecendant, nsKwendelFolder::standaardRapportenmap() + "Parenteel.ksj");
    EXPECT_EQ(RP::GraphicAncestor, nsKwendelFolder::grafischeRapportenmap() + "Kwartierstaat (Grafisch).ksj");
    EXPECT_EQ(RP::GraphicDecendant, nsKwendelFolder::grafischeRapportenmap() + "Parenteel (Grafisch).ksj");
    // The path that was filled in is also put back in the field, so dialog and setting agree.
    EXPECT_EQ(tekst("edtSjabloonNG"), RP::TextDecendant);
    // Taking over must also create the folders, not just store their paths.
    for (const QString &m :
         {nsKwendelFolder::instellingRapportuitvoer, nsKwendelFolder::instellingInvoegtoepassingen,
          nsKwendelFolder::instellingVeiligheidskopieen}) {
        EXPECT_TRUE(m.startsWith(nsKwendelFolder::basismap())) << m.toStdString();
        EXPECT_TRUE(QDir(m).exists()) << m.toStdString();
    }
}

TEST_F(Overdracht, AFailureChangesNoSetting) {
    // A plain file occupies this name, so no folder can be made below it and "bestand/sub" is
    // bound to fail.
    nsIniTest::zet(map.pad("bestand"), "geen map");
    struct Fout {
        const char *besturing;
        QString tekst;
        QString melding;
    };
    const QString onmogelijk = map.pad("bestand/sub");
    // One case fails on making a folder, the other on a number: 99999999999 lies far above
    // 2147483647, the largest 32-bit integer.
    for (const Fout &fout :
         {Fout{"EdtMapVeiligheidskopie", onmogelijk, "Kan de volgende map niet maken: " + onmogelijk + "/"},
          Fout{"EdtGrafischBreed", "99999999999", "'99999999999' is geen geldige integerwaarde"}}) {
        SCOPED_TRACE(fout.besturing);
        ins::leesIni(map.pad("ontbreekt.ini"));
        toon();
        // Valid changes accompany the wrong one. If settings were stored row by row, some of these
        // would already have been taken over when the error comes.
        klik("ChkHint");
        zetTekst("EdtMapOverzichten", map.pad("nieuw"));
        zetTekst("edtNaam", "Jansen");
        zetTekst(fout.besturing, fout.tekst);
        const QString uitvoer = nsKwendelFolder::instellingRapportuitvoer;
        const QString kopieen = nsKwendelFolder::instellingVeiligheidskopieen;
        try {
            neemOver();
            // ADD_FAILURE does not stop the test, so the checks on the settings below still run.
            ADD_FAILURE() << "no error";
        } catch (const EKwendelFout &e) {
            EXPECT_EQ(e.bericht(), fout.melding);
        }
        EXPECT_TRUE(ins::PreferencesScreenMain::ShowHint);
        EXPECT_EQ(nsKwendelFolder::instellingRapportuitvoer, uitvoer);
        EXPECT_EQ(nsKwendelFolder::instellingVeiligheidskopieen, kopieen);
        EXPECT_TRUE(ins::PreferencesUser::Name.isEmpty());
    }
}

TEST_F(Overdracht, DisabledControlsStillGoBackUnchanged) {
    namespace O = ins::PreferencesOnlineServices;
    namespace MH = ins::PreferencesOnlineServicesMyHeritage;
    // Switching the services off disables the controls that depend on them. Their values must
    // still be written back, or the user would lose the choices made there.
    O::UseOnlineServices = false;
    O::UseMyHeritage = true;
    MH::MatchesConfirmed = true;
    MH::Type = 2;
    dialoog->toonInstellingen();
    EXPECT_FALSE(vind<QWidget>("ChkQuelp")->isEnabled());
    EXPECT_FALSE(vind<QWidget>("ChkMatchConfirmed")->isEnabled());
    neemOver();
    EXPECT_TRUE(O::UseMyHeritage);
    EXPECT_TRUE(MH::MatchesConfirmed);
    EXPECT_EQ(MH::Type, 2);
}

TEST_F(Overdracht, ReliabilityTextsLoseWhatWindows1252Lacks) {
    toon();
    // Windows-1252 has a euro sign but no infinity sign, so the first survives and the second
    // becomes a question mark.
    zetTekst("EdtZeker1", "Zeker € ∞");
    neemOver();
    EXPECT_EQ(ins::PreferencesReport::ReliabilityText1, "Zeker € ?");
}

// A font the system lacks stays the user's choice: listed after the installed ones, shown and
// saved as it is; once another font is chosen it leaves the list again.
TEST_F(Overdracht, TheReportFontFollowsTheFontRule) {
    ins::PreferencesReport::Font = "Onbekend";
    toon();
    auto *lijst = vind<QComboBox>("CmbFont");
    EXPECT_EQ(lijst->currentText(), "Onbekend");
    // Four fonts plus the unknown one; after the change to Tahoma the same list is back to four.
    EXPECT_EQ(lijst->count(), 5);
    neemOver();
    EXPECT_EQ(ins::PreferencesReport::Font, "Onbekend");
    ins::PreferencesReport::Font = "Tahoma";
    toon();
    EXPECT_EQ(lijst->currentText(), "Tahoma");
    EXPECT_EQ(lijst->count(), 4);
}
} // namespace
