// The settings dialog's pages of privacy, GEDCOM export, backup, user, online services and tests.
#include "settings/ui/TDlgInstellingen.h"

#include "settings/ui/ClsPaginabouwer.h"

#include <QComboBox>
#include <QSlider>

// Fills pages 8 to 15 of the settings dialog, one method per page. Each method opens a
// ClsPaginabouwer on its numbered page and adds headings and controls in the order of its calls.
// The pages must exist beforehand, since pagina() just reads the stored array. Some controls are
// made and then hidden: the user does not see them, but they can still be found by object name and
// hold a value.
void TDlgInstellingen::bouwPrivacy() {
    ClsPaginabouwer b(pagina(8));
    b.kop("Privacyfilter");
    b.vink("chkPrivacy", "Actief");
    // An explicit hide stays in force when the page is shown later, while the checked state can
    // still be set and read.
    b.vink("chkPrivacyAll", "Aan alle voorwaarden")->setVisible(false);
    b.kop("Publiceer een persoon:");
    b.veld("edtPrivacyGeboorte", "Jaren na geboorte", 63);
    b.veld("edtPrivacyRelatie", "Jaren na relatie", 63);
    b.veld("edtPrivacyOverlijden", "Jaren na overlijden", 63);
    b.kop("Indien niet publiceren:");
    b.groep();
    b.radio("chkPrivacyNiets", "Persoon uitsluiten");
    b.radio("chkPrivacyNaam", "Alleen de naam");
    b.radio("chkPrivacyAanduiding", "Toon aanduiding");
    b.veld("edtAanduiding", {});
    b.knop("ButPFStandaard", "Standaardinstelling");
}

void TDlgInstellingen::bouwGedcom() {
    ClsPaginabouwer b(pagina(9));
    b.kop("Exporteer");
    const std::initializer_list<std::pair<const char *, const char *>> boxen = {
        {"ChkGedcomMateriaal", "Materiaal"},
        {"_PREFGEDCONEPHOT", "Maximaal één foto"},
        {"_PREFGEDCPHOTPRIV", "Alleen publiceerbaar materiaal"},
        {"_PREFGEDCPHOTCOPY", "Kopiëren naar aparte map"},
        {"ChkGedcomCode", "Code"},
        {"ChkGedcomKinderen", "Kinderen"},
        {"ChkGedcomBron", "Bron"},
        {"ChkGedcomGetuigen", "Getuigen"},
        {"ChkGedcomBeveiligdeTekst", "[*Beveiligde*] tekst"},
        {"ChkGedcomBeveiligdeTekstZonderMarkering", "Zonder markering"},
        {"ChkGedcomTussenvoegselApart", "Tussenvoegsel apart"},
        {"ChkGedcomUitbreidingen", "Uitbreidingen"},
        {"ChkGedcom551", "GEDCOM 5.5.1"},
        {"ChkGedcomNotitiePersoon", "Notitie persoon"},
        {"ChkGedcomNotitieGeboorte", "Notitie geboorte"},
        {"ChkGedcomNotitieRelatie", "Notitie relatie"},
        {"ChkGedcomNotitieOverlijden", "Notitie overlijden"},
        {"ChkGedcomNotitieDiversen", "Notitie diversen"},
        {"ChkGedcomFeitAdres", "Adres"},
        {"ChkGedcomFeitBeroep", "Beroep"},
        {"ChkGedcomFeitFunctie", "Functie"},
        {"ChkGedcomFeitHeerlijkheid", "Heerlijkheid"},
        {"ChkGedcomFeitOnderscheiding", "Onderscheiding"},
        {"ChkGedcomFeitOpleiding", "Opleiding"},
        {"ChkGedcomFeitPredikaat", "Predikaat"},
        {"ChkGedcomFeitReligie", "Religie"},
        {"ChkGedcomFeitTitel", "Titel"},
        {"ChkGedcomFeitVermelding", "Vermelding"},
        {"ChkGedcomFeitOverig", "Overige feiten"},
    };
    int n = 0;
    for (const auto &[naam, tekst] : boxen) {
        // Splits the list over two columns before box 13, counted from 0, is placed: the thirteen
        // boxes up to ChkGedcom551 stay in the first column and ChkGedcomNotitiePersoon opens the
        // second. Adding or removing a box before that point moves the split to another box unless
        // this number changes too.
        if (n == 13)
            b.kolom(1);
        b.vink(naam, tekst);
        ++n;
    }
    // Lands in the second column, below "Overige feiten", because the loop left the builder there.
    b.kop("Karakterset");
    auto *tekenset = b.plaats(new QComboBox(b.pagina()), "CmbKarakterset");
    // The entries carry no data, so a character set is known by its text or its position: UTF-8 is
    // 3 and UTF-8 without BOM is 4. A new entry in between moves the later ones.
    tekenset->addItems({"ASCII", "ANSEL", "ANSI", "UTF-8", "UTF-8 (zonder BOM)", "UTF-16 (Big Endian)",
                        "UTF-16 (Little Endian)"});
}

void TDlgInstellingen::bouwVeiligheidskopie() {
    ClsPaginabouwer b(pagina(10));
    b.kop("Handmatige veiligheidskopie");
    b.veldMetKnop("EdtMapVeiligheidskopie", "Standaardmap voor veiligheidskopie", "ButMapVeiligheidskopie");
    b.vink("ChkInclusiefMateriaal", "Inclusief materiaal");
    b.vink("ChkBestandscontrole", "Bestandscontrole vooraf");
    b.kop("Automatische veiligheidskopie");
    b.vink("ChkCopyAfsluiten", "Bij afsluiten");
    b.veld("EdtCopyMax", "Maximum aantal veiligheidskopieën");
}

void TDlgInstellingen::bouwGebruiker() {
    ClsPaginabouwer b(pagina(11));
    // Name and caption come from the same list line, so an extra detail needs one more line, at
    // the place where it has to appear.
    for (const auto &[naam, tekst] :
         std::initializer_list<std::pair<const char *, const char *>>{{"edtNaam", "Naam"},
                                                                      {"edtStraat", "Straat"},
                                                                      {"edtPostcode", "Postcode"},
                                                                      {"edtPlaats", "Plaats"},
                                                                      {"edtProvincie", "Provincie"},
                                                                      {"edtLand", "Land"},
                                                                      {"edtTelefoon", "Telefoon"},
                                                                      {"edtFax", "Fax"},
                                                                      {"edtEmail", "E-mail"},
                                                                      {"edtWeb", "Website"}})
        b.veld(naam, tekst, 63);
}

void TDlgInstellingen::bouwOnline() {
    ClsPaginabouwer b(pagina(12));
    b.kop("Privacyfilter");
    // A box of its own beside chkPrivacy on the privacy page; ticking one does not by itself tick
    // the other.
    b.vink("chkPrivacyOnline", "Privacyfilter toepassen");
    b.kop("Online diensten");
    b.vink("ChkTabOnlineInformatie", "Gebruik online diensten");
    b.vink("ChkStamboomNederland", "StamboomNederland")->setVisible(false);
    // Name and caption differ: code finds this box as ChkQuelp, while the user reads MyHeritage.
    // That service's own page is likewise named TabQuelp.
    b.vink("ChkQuelp", "MyHeritage");
}

void TDlgInstellingen::bouwMyHeritage() {
    ClsPaginabouwer b(pagina(13));
    b.kop("MyHeritage Matches");
    // Its entries are made again, translated, whenever the dialog is shown.
    b.plaats(new QComboBox(b.pagina()), "CmbMatchtype")
        ->addItems(
            {"Alle Matches", "Record Matches (historische gegevens)", "Smart Matches (stamboomgegevens)"});
    b.vink("ChkMatchPending", "Onbevestigd");
    b.vink("ChkMatchConfirmed", "Bevestigd");
    b.vink("ChkMatchRejected", "Afgewezen");
    auto *schuif = b.plaats(new QSlider(Qt::Horizontal, b.pagina()), "TBMinimalmatchconfidence",
                            "Minimale betrouwbaarheid");
    schuif->setRange(0, 100);
    // The tick marks stand 5 apart for the eye only and do not round the value, so 37 can be
    // chosen as well as 35.
    schuif->setTickInterval(5);
    schuif->setTickPosition(QSlider::TicksBelow);
    b.label("LblMinimalmatchconfidence", "10%");
    b.knop("ButQuelpDefault", "Standaardinstelling");
    QLabel *link = b.label("LblLearnAboutMH", "Informatie over MyHeritage Matches en privacy");
    link->setCursor(Qt::PointingHandCursor);
    // The label holds plain text, so Qt emits no linkActivated for it; only this style and the
    // hand cursor make it look like a link. palette(link) takes its colour from the current
    // palette.
    link->setStyleSheet(QStringLiteral("color: palette(link); text-decoration: underline"));
    b.groep();
    b.radio("RadStandaardBrowser", "Standaardbrowser")->setVisible(false);
    b.radio("RadInterneBrowser", "Kwendel browser")->setVisible(false);
    b.label("LblResultaat", "Resultaat")->setVisible(false);
    // Kept for the values they carry; never shown.
    b.plaats(new QFrame(b.pagina()), "BvlMatchNotVisibleFinal");
    b.label("LblNietZichtbaar", "Niet zichtbaar in definitieve versie");
    b.vink("ChkOffline", "Offline");
    b.veld("MHErrorcode", {});
    b.label("LblHttpStatus", "HTTP Status");
    b.vink("ChkCallMMAPIFromKWendel", "Call MyHeritage from Kwendel");
}

// bouwMenu makes no entry for page 14, but the page is in the stack like the others and has its
// own number.
void TDlgInstellingen::bouwBronnen() {
    ClsPaginabouwer b(pagina(14));
    b.vink("ChkVisBronnenlijst", "Bronnenlijst zichtbaar");
}

// Page 15 is reached through the last top entry of the menu; like page 14 it has help context 0.
void TDlgInstellingen::bouwTest() {
    ClsPaginabouwer b(pagina(15));
    b.vink("ChkMyHeritageMonitor", "MyHeritage-monitor");
    b.vink("ChkSimuleerProductieversie", "Simuleer productieversie");
    b.vink("ChkSimuleerXP", "Simuleer XP");
    b.vink("ChkToonRelatieId", "Toon relatie-id");
    b.vink("ChkBestandOCR", "Bestand opschonen en Bestandscontrole en -reparatie bij corrupt bestand");
}
