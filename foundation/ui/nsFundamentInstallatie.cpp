// The wiring of the foundation hooks at program start.
#include "foundation/ui/nsFundamentInstallatie.h"

#include "dates/ClsDatum.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsFundamentHaken.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsWebadressen.h"
#include "platform/ClsIniBestand.h"
#include "platform/ui/nsBureaublad.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsVoorkeurenRapport.h"
#include "settings/nsVoorkeurenScherm.h"

namespace {

using nsFundamentHaken::eInstelling;
using nsFundamentHaken::eTekstInstelling;

// Gives the lower foundation code callbacks for preferences, dates and desktop services, so that
// it can use the layers above without including them. installeer hands over the three groups and
// then runs leesWebadressen, which overwrites the shared addresses of nsWebadressen. The settings
// callbacks look up the value at the moment of the call, so a later change is seen. The web
// addresses are copied out of the settings file, and a change there shows only after
// leesWebadressen runs again.
qint32 leesInstelling(eInstelling instelling) {
    namespace S = nsInstellingen::PreferencesScreen;
    namespace M = nsInstellingen::PreferencesScreenMain;
    namespace T = nsInstellingen::PreferencesTest;
    switch (instelling) {
    case eInstelling::MarkUrl:
        return M::MarkUrl;
    case eInstelling::ShowReliability:
        return M::ShowReliability;
    case eInstelling::ShowGender:
        return M::ShowGender;
    case eInstelling::SimulateXP:
        return T::SimulateXP;
    case eInstelling::ShowRelationId:
        return T::ShowRelationId;
    case eInstelling::ColorStandard:
        return S::ColorStandard;
    case eInstelling::ColorAncestors:
        return S::ColorAncestors;
    case eInstelling::ColorTreeRoot:
        return S::ColorTreeRoot;
    case eInstelling::ColorDescendants:
        return S::ColorDescendants;
    case eInstelling::ShowPersonNote:
        return S::ShowPersonNote;
    case eInstelling::ShowPersonFile:
        return S::ShowPersonFile;
    case eInstelling::ShowPersonFact:
        return S::ShowPersonFact;
    case eInstelling::ShowPersonTodo:
        return S::ShowPersonTodo;
    case eInstelling::FontSize:
        return nsInstellingen::PreferencesMain::FontSize;
    case eInstelling::DateCheckWarning:
        return nsProgrammaSettings::Main::DateCheckWarning;
    }
    // Reached only by a setting without a case above; it then gets the foundation's own default.
    return nsFundamentHaken::standaard(instelling);
}

// Only DateCheckWarning can be written through this hook; a call for another setting changes
// nothing.
void schrijfInstelling(eInstelling instelling, qint32 waarde) {
    if (instelling == eInstelling::DateCheckWarning)
        nsProgrammaSettings::Main::DateCheckWarning = waarde;
}

QString leesTekstInstelling(eTekstInstelling instelling) {
    if (instelling == eTekstInstelling::Materiaalmap)
        return nsEigenschappen::alsPad(nsEigenschappen::materiaalmap);
    // Everything but Materiaalmap is taken for an alias, and its distance from Alias1 is the
    // index: Alias1 gives 0, the value two places further gives 2. The alias values must therefore
    // be consecutive and stand in the order of aliasmappen.
    return nsEigenschappen::alsPad(nsEigenschappen::aliasmappen[size_t(int(instelling) - int(eTekstInstelling::Alias1))]);
}

} // namespace

void nsFundamentInstallatie::installeer() {
    nsFundamentHaken::zetInstellingen({leesInstelling, schrijfInstelling, leesTekstInstelling});
    // The foundation handles a date as a bare quint32, and these wrap it in a ClsDatum for each
    // call: today, a date one day on, and the comparison of two dates as an int.
    nsFundamentHaken::zetDatums(
        {[] { return ClsDatum::vandaag().waarde(); },
         [](quint32 woord) { return ClsDatum::vanWaarde(woord).telDagenOp(1); },
         [](quint32 a, quint32 b) { return int(ClsDatum::vanWaarde(a).vergelijk(ClsDatum::vanWaarde(b))); }});
    nsShell::Diensten diensten;
    diensten.open = nsBureaublad::open;
    diensten.start = nsBureaublad::start;
    diensten.isShiftIngedrukt = nsBureaublad::isShiftIngedrukt;
    diensten.toonSysteemmelding = nsBureaublad::toonMelding;
    nsShell::zetDiensten(diensten);
    leesWebadressen();
}

// The present value serves as the default for each key, so a second call falls back on what the
// first one read, not on the built-in address.
void nsFundamentInstallatie::leesWebadressen() {
    const ClsIniBestand ini(nsKwendel::programmaIniPad());
    const auto lees = [&ini](const char *sleutel, QString &adres) {
        // Trimmed before the loop, as a blank behind the last slash would hide it: "host/pad// "
        // becomes "host/pad". A value of slashes alone ends up empty.
        QString waarde = ini.leesTekst(QStringLiteral("Web"), QString::fromLatin1(sleutel), adres).trimmed();
        while (waarde.endsWith(u'/'))
            waarde.chop(1); // the functions append paths that start with "/"
        adres = waarde;
    };
    lees("Site", nsWebadressen::site);
    lees("Map", nsWebadressen::kaart);
    lees("Surnames", nsWebadressen::achternamen);
    lees("FirstNames", nsWebadressen::voornamen);
    lees("Archives", nsWebadressen::archieven);
    lees("Forum", nsWebadressen::forum);
    lees("Donate", nsWebadressen::donatie);
    lees("DonateTest", nsWebadressen::donatieTest);
    lees("MyHeritageSite", nsWebadressen::myHeritageSite);
    // Read without lees, because this is no address: blanks and a final "/" stay as they were
    // read.
    nsWebadressen::myHeritagePartner = ini.leesTekst(
        QStringLiteral("Web"), QStringLiteral("MyHeritagePartner"), nsWebadressen::myHeritagePartner);
    lees("QuelpServer", nsWebadressen::quelpServer);
    lees("QuelpServerLocal", nsWebadressen::quelpServerLokaal);
    lees("MyHeritageApi", nsWebadressen::myHeritageApi);
    // Must follow the reading of QuelpServer, whose new value it uses. As lees took off the final
    // slash, "host/" gives "host/Quelpserver.ashx" with a single slash.
    nsKwendel::quelpServerAdres = nsWebadressen::quelpServer + QStringLiteral("/Quelpserver.ashx");
    lees("KinshipNotation", nsWebadressen::verwantschapsnotatie);
    lees("Utf8Decoder", nsWebadressen::utf8Decoder);
    lees("Libraries", nsWebadressen::bibliotheken);
    // The certificates and the key also bypass lees, so that a value ending in "/" is kept whole.
    nsWebadressen::siteCertificaten = ini.leesTekst(QStringLiteral("Web"), QStringLiteral("SiteCertificates"),
                                                    nsWebadressen::siteCertificaten);
    nsWebadressen::matchingCertificaten = ini.leesTekst(
        QStringLiteral("Web"), QStringLiteral("MatchingCertificates"), nsWebadressen::matchingCertificaten);
    nsWebadressen::updateSleutel =
        ini.leesTekst(QStringLiteral("Web"), QStringLiteral("UpdateKey"), nsWebadressen::updateSleutel);
}
