// The settings dialog's menu and its pages of general, report and screen preferences.
#include "settings/ui/TDlgInstellingen.h"

#include "foundation/ui/ClsKwendelHelp.h"
#include "settings/ui/ClsPaginabouwer.h"

#include <QComboBox>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {
// Builds the settings dialog's menu, its stack of pages and the controls on pages 0 to 7. One
// number ties them together: a position in kPaginas is also the position in m_paginas, the value
// stored in a menu entry and the argument a page's builder passes to pagina(). bouwPaginas creates
// the empty pages first, and the separate builders then fill them. The controls get names,
// captions and ranges here, not the user's values.
struct Paginadef {
    const char *naam;
    const char *titel;
    qint32 helpContext;
};
// The order is fixed by numbers used elsewhere: Kalender is entry 7, reached by knoop("Kalender",
// 7) and by pagina(7), so an entry inserted in the middle shifts the later pages. Help contexts
// cannot be computed from the index, since they skip values: 11610600 is followed by 11610800.
constexpr Paginadef kPaginas[TDlgInstellingen::kAantalPaginas] = {
    {"TabKwendelAlgemeen", "KwendelAlgemeen", 11610100},
    {"TabOverzichtAlgemeen", "OverzichtAlgemeen", 11610200},
    {"TabOverzichtBestanden", "OverzichtBestanden", 11610300},
    {"TabOverzichtGrafisch", "OverzichtGrafisch", 11610400},
    {"TabOverzichtTekst", "OverzichtTekst", 11610500},
    {"TabSchermAlgemeen", "SchermAlgemeen", 11610600},
    {"TabSchermHoofdscherm", "SchermHoofdscherm", 11610800},
    {"TabSchermKalender", "SchermKalender", 11610900},
    {"tabPrivacy", "Privacy", 11611100},
    {"TabUitvoer", "Uitvoer", 11611200},
    {"TabVeiligheidskopie", "Veiligheidskopie", 11611300},
    {"TabGebruiker", "Gebruiker", 11611400},
    {"TabOnline", "Online", 11611500},
    {"TabQuelp", "Quelp", 11611600},
    {"TabSchermBronnen", "Bronnen", 0},
    {"TabTest", "Test", 0},
};

// The item has no parent yet; it is owned only once addChild, addChildren or addTopLevelItems
// takes it in.
QTreeWidgetItem *knoop(const QString &tekst, int pagina) {
    auto *item = new QTreeWidgetItem(QStringList{tekst});
    item->setData(0, Qt::UserRole, pagina); // the entry's image index: the page it shows
    return item;
}

// A colour button ("kleur", or the caption given) with the label that opens the same choice.
void kleurrij(ClsPaginabouwer &b, const QString &labelnaam, const QString &labeltekst,
              const QString &knopnaam, const QString &knoptekst = QStringLiteral("kleur")) {
    auto *knop = new QPushButton(knoptekst, b.pagina());
    // In a QDialog a push button is auto-default unless told otherwise and can then answer the
    // Enter key.
    knop->setAutoDefault(false);
    knop->setFlat(true);
    // Without a label the button's own caption has to name the colour, as "Man" does; labeltekst
    // is then ignored.
    if (labelnaam.isEmpty()) {
        b.plaats(knop, knopnaam);
        return;
    }
    auto *label = new QLabel(labeltekst, b.pagina());
    label->setObjectName(labelnaam);
    b.plaats(knop, knopnaam);
    // The label sits before its button, on the row plaats just filled.
    auto *rooster = static_cast<QGridLayout *>(b.pagina()->layout());
    // The grid is asked for the position because plaats chose the row. The button must already be
    // in the layout: for an unknown widget indexOf gives -1 and the four numbers stay 0.
    const int index = rooster->indexOf(knop);
    int rij = 0, kolom = 0, rijen = 0, kolommen = 0;
    rooster->getItemPosition(index, &rij, &kolom, &rijen, &kolommen);
    // A button at row 3, column 1 gets its label at row 3, column 0. The button must therefore be
    // in column 1 or higher, with the cell to its left free.
    rooster->addWidget(label, rij, kolom - 1);
}
} // namespace

// Entries may stand in any order, because a page is found by its number and not by its place in
// the tree: Gebruiker carries 11 yet comes after Online diensten with 12.
void TDlgInstellingen::bouwMenu() {
    TreeViewMenu->setHeaderHidden(true);
    TreeViewMenu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeViewMenu->setIndentation(19);
    TreeViewMenu->setBackgroundRole(QPalette::Button);
    TreeViewMenu->setAutoFillBackground(true);
    QTreeWidgetItem *rapporten = knoop("Rapporten", 1);
    rapporten->addChildren({knoop("Bestanden", 2), knoop("Grafisch", 3), knoop("Tekst", 4)});
    QTreeWidgetItem *vensters = knoop("Vensters", 5);
    vensters->addChildren({knoop("Hoofdvenster", 6), knoop("Kalender", 7)});
    QTreeWidgetItem *online = knoop("Online diensten", 12);
    online->addChild(knoop("MyHeritage", 13));
    TreeViewMenu->addTopLevelItems({knoop("Algemeen", 0), rapporten, vensters, knoop("Privacy", 8),
                                    knoop("GEDCOM-Export", 9), knoop("Veiligheidskopie", 10), online,
                                    knoop("Gebruiker", 11), knoop("Test", 15)});
}

// There is no range check: index must lie from 0 to kAantalPaginas - 1, and the loop in
// bouwPaginas must have filled the array. The spare page m_geenPagina cannot be reached this way.
QWidget *TDlgInstellingen::pagina(int index) {
    return m_paginas[index];
}

// Works in two passes. The loop creates, names and stacks the empty pages; then each builder
// fetches its page by number and fills it. A builder called before the loop would have no page to
// work on, while the order among the builders does not decide where a page stands.
void TDlgInstellingen::bouwPaginas() {
    for (int i = 0; i < kAantalPaginas; ++i) {
        auto *p = new QWidget(PageMain);
        p->setObjectName(QString::fromLatin1(kPaginas[i].naam));
        // A page inside the stack has no title bar, so this text is not drawn but can be read back
        // from the widget.
        p->setWindowTitle(QString::fromLatin1(kPaginas[i].titel)); // the page's caption, its name
        ClsKwendelHelp::zetHelpContext(p, kPaginas[i].helpContext);
        PageMain->addWidget(p);
        m_paginas[i] = p;
    }
    // Added after the loop so that it comes behind the real pages; placed first, it would shift
    // their stack positions by one.
    m_geenPagina = new QWidget(PageMain); // shown for a page index outside the pages
    PageMain->addWidget(m_geenPagina);
    bouwAlgemeen();
    bouwRapporten();
    bouwBestanden();
    bouwGrafisch();
    bouwTekst();
    bouwVensters();
    bouwHoofdvenster();
    bouwKalender();
    bouwPrivacy();
    bouwGedcom();
    bouwVeiligheidskopie();
    bouwGebruiker();
    bouwOnline();
    bouwMyHeritage();
    bouwBronnen();
    bouwTest();
}

void TDlgInstellingen::bouwAlgemeen() {
    ClsPaginabouwer b(pagina(0));
    b.kop("Updates Kwendel en invoegtoepassingen");
    b.vink("ChkUpdate", "Automatisch controleren op updates");
    b.kop("Dialogen");
    b.knop("butToonDialogen", "Toon alle dialogen");
    b.kop("Lettergrootte");
    auto *grootte = b.plaats(new QSpinBox(b.pagina()), "UpDownLettergrootte", "Lettergrootte programma");
    grootte->setRange(8, 15);
    // A QSpinBox keeps its line edit as a child widget; the name makes that inner field findable
    // apart from the box.
    grootte->findChild<QLineEdit *>()->setObjectName("editLettergrootte");
    b.kop("Overige");
    b.vink("ChkHint", "Hints zichtbaar");
    b.vink("ChkUrl", "Internetadressen markeren");
}

void TDlgInstellingen::bouwRapporten() {
    ClsPaginabouwer b(pagina(1));
    b.kop("Presentatie");
    b.vink("ChkKCode", "Code");
    b.vink("ChkKIndex", "Index");
    b.kop("Nummering (nageslacht)");
    // Qt lets radio buttons with the same parent exclude each other. This page has two independent
    // sets, so each starts with groep(); otherwise choosing Romeins could clear the choice of
    // order below.
    b.groep();
    b.radio("ChkGNumOp", "Doorlopend");
    b.radio("ChkGNumSub", "Subnummering");
    b.radio("ChkGNumRom", "Romeins");
    b.kop("Volgorde (reeks)");
    b.groep();
    b.radio("RadHedenVerleden", "Van heden naar verleden");
    b.radio("RadVerledenHeden", "Van verleden naar heden");
    b.kop("Lettertype en -grootte");
    b.plaats(new QComboBox(b.pagina()), "CmbFont", "Lettertype");
    auto *grootte = b.plaats(new QComboBox(b.pagina()), "CmbFontSize", "Grootte");
    // The list holds suggestions only: 13 is not in it but can be typed. The size is therefore
    // known from the text, not from the index.
    grootte->setEditable(true);
    grootte->addItems(
        {"7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"});
    b.kolom(1);
    b.kop("Lijnen (overige rapporten)");
    b.vink("ChkKLijnMan", "Mannelijke lijn");
    b.vink("ChkKLijnVrouw", "Vrouwelijke lijn");
    b.kop("Zekerheid");
    b.vink("ChkRapportZekerheid", "Zekerheid publiceren");
    for (int i = 0; i < 4; ++i)
        b.veld(QStringLiteral("EdtZeker%1").arg(i), QStringLiteral("Zekerheid %1").arg(i), 31);
    b.kop("Begrenzing");
    b.vink("ChkKAantal", "Aantal generaties:");
    b.veld("KGeslachten", {}, 2);
    b.kop("Extra");
    b.vink("ChkGendex", "Gendex");
    b.kop("IE Compatibiliteit-modus");
    auto *ie = b.plaats(new QComboBox(b.pagina()), "CmbIECompatibilityMode");
    ie->addItems({"IE7-modus (standaard)", "IE8-modus (standaard DOCTYPE)", "IE8-modus (elk DOCTYPE)",
                  "IE9-modus (standaard DOCTYPE)", "IE9-modus (elk DOCTYPE)",
                  "IE10-modus (standaard DOCTYPE)", "IE10-modus (elk DOCTYPE)",
                  "IE11-modus (standaard DOCTYPE)", "IE11-modus (elk DOCTYPE)", "", "", ""});
}

void TDlgInstellingen::bouwBestanden() {
    ClsPaginabouwer b(pagina(2));
    // Voorgeslacht and Nageslacht each occur twice as a caption, for text and for graphical
    // reports, so only the object names tell the rows apart. Names are matched by case, which
    // makes the small s in ButsjabloonVG count.
    const auto rij = [&b](const char *veld, const char *label, const char *knop) {
        b.veldMetKnop(veld, label, knop);
    };
    b.kop("Standaard mappen");
    rij("EdtMapOverzichten", "Rapportuitvoer", "ButMapOverzichten");
    rij("EdtMapSjablonen", "Eigen sjablonen en invoegtoepassingen", "ButMapSjablonen");
    b.kop("Standaard tekstrapporten");
    rij("edtSjabloonVG", "Voorgeslacht", "ButsjabloonVG");
    rij("edtSjabloonPersoon", "Persoonskaart", "ButSjabloonPersoon");
    rij("edtSjabloonNG", "Nageslacht", "ButSjabloonNG");
    b.kop("Standaard grafische rapporten");
    rij("edtSjabloonGrafischVG", "Voorgeslacht", "ButSjabloonGrafischVG");
    rij("edtSjabloonGrafischNG", "Nageslacht", "ButSjabloonGrafischNG");
}

void TDlgInstellingen::bouwGrafisch() {
    ClsPaginabouwer b(pagina(3));
    b.kop("Achtergrondkleur");
    kleurrij(b, {}, {}, "ButGrafischMan", "Man");
    kleurrij(b, {}, {}, "ButGrafischVrouw", "Vrouw");
    kleurrij(b, {}, {}, "ButGrafischMV", "M/V");
    b.kop("Kwartierstaat");
    b.veld("EdtGrafischVoorgeslacht", "Aantal generaties");
    b.vink("ChkGeregistreerdeVoorouders", "Alleen geregistreerde voorouders");
    b.vink("ChkKwartiernummer", "Kwartiernummer");
    b.vink("ChkKwartierherhaling", "Kwartierherhaling");
    b.kop("Nageslacht");
    b.veld("EdtGrafischNageslacht", "Aantal generaties");
    b.vink("_PREFDATA", "Datum en plaats");
    b.vink("_PREFDESCCOLL", "Inklappen");
    b.kolom(1);
    b.kop("Formaat grafisch veld");
    b.veld("EdtGrafischBreed", "Breedte");
    b.kop("Kwartierstaat en nageslacht");
    b.vink("ChkGeslachtsaanduiding", "Geslachtsaanduiding");
    b.kop("Overig");
}

void TDlgInstellingen::bouwTekst() {
    ClsPaginabouwer b(pagina(4));
    b.kop("Presentatie");
    // The list type is written out because the compiler cannot deduce it from nested braces in a
    // range-based for. The boxes are placed in list order.
    for (const auto &[naam, tekst] : std::initializer_list<std::pair<const char *, const char *>>{
             {"ChkKNotPersoon", "Notitie persoon"},
             {"ChkKNotGeboorte", "Notitie geboorte"},
             {"ChkKNotHuwelijk", "Notitie relatie"},
             {"ChkKNotOverlijden", "Notitie overlijden"},
             {"ChkNotDiversen", "Notitie diversen"},
             {"chkSecret", "[*Beveiligde*] tekst"},
             {"ChkKBron", "Bron"},
             {"ChkKGetuigen", "Getuigen"},
             {"ChkKKinderen", "Kinderen"},
             {"ChkLeeftijdsoverzicht", "Leeftijdsoverzicht"},
             {"ChkKFoto", "Materiaal"},
             {"ChkFotoSingle", "Maximaal één foto"},
             {"ChkPREFPHOTPART", "Foto partner naast persoon"}})
        b.vink(naam, tekst);
    b.kolom(1);
    b.kop("Feiten");
    for (const auto &[naam, tekst] :
         std::initializer_list<std::pair<const char *, const char *>>{{"ChkKAdres", "Adres"},
                                                                      {"ChkKBeroep", "Beroep"},
                                                                      {"ChkFunctie", "Functie"},
                                                                      {"ChkHeerlijkheid", "Heerlijkheid"},
                                                                      {"ChkOnderscheiding", "Onderscheiding"},
                                                                      {"ChkOpleiding", "Opleiding"},
                                                                      {"ChkPredikaat", "Predikaat"},
                                                                      {"ChkReligie", "Religie"},
                                                                      {"ChkTitel", "Titel"},
                                                                      {"ChkVermelding", "Vermelding"},
                                                                      {"ChkKOverig", "Overige feiten"}})
        b.vink(naam, tekst);
    b.vink("chkOvl", "Ovl-afhandeling");
    // The labels and fields from here form one sentence in the order they are placed: "Tot", an
    // age, "jaar geleden", "de volgende tekst gebruiken", a text. A control added in between would
    // break it.
    b.label("lblOvl1", "Tot");
    b.veld("edtOvlLeeftijd", {});
    b.label("lblOvl2", "jaar geleden");
    b.label("lblOvl3", "de volgende tekst gebruiken");
    b.veld("edtOvlTekst", {});
    b.kolom(2);
    b.kop("Uitwerken (nageslacht)");
    b.groep();
    b.radio("RadGeneratie", "Per generatie");
    b.radio("RadTak", "Per tak");
    b.kop("Datum");
    b.vink("ChkDateDayName", "Naam van de dag");
    b.vink("ChkDateMonthName", "Naam van de maand");
    b.kop("Formaat afbeelding");
    b.veld("EdtFotoBreedte", "Breedte");
    b.veld("EdtFotoHoogte", "Hoogte");
    b.kop("Kwartierstaat");
    // The graphics page has a box with the same caption, named ChkKwartierherhaling; the longer
    // name here keeps the two apart.
    b.vink("ChkTekstKwartierherhaling", "Kwartierherhaling");
}

void TDlgInstellingen::bouwVensters() {
    ClsPaginabouwer b(pagina(5));
    b.kop("Personen");
    kleurrij(b, "LblColActief", "Standaard", "ButActief");
    kleurrij(b, "LblColVoorouders", "Voorouders referentie", "ButVoorouders");
    kleurrij(b, "LblColReferentie", "Referentie", "ButReferentie");
    kleurrij(b, "LblColNageslacht", "Nageslacht referentie", "ButNageslacht");
    b.kop("Overig");
    kleurrij(b, "LblSelBack", "Selectie", "ButSelBack");
    kleurrij(b, "LblSelFront", "Kaders", "ButSelFront");
    kleurrij(b, "LblColEdit", "Invoer primair", "ButColEdit");
    kleurrij(b, "LblColInput", "Invoer secundair", "ButColInput");
    b.vink("chkLijst", "inclusief lijsten");
    b.knop("ButStandaard", "Standaardkleuren");
    b.kolom(1);
    b.kop("Symbolen");
    // The symbol grid: a row per kind of mark, a column per place it shows.
    auto *rooster = new QWidget(b.pagina());
    auto *indeling = new QGridLayout(rooster);
    // These texts serve twice, as column headings and as the last part of the check box names.
    // Changing one for the screen also renames the four boxes in its column.
    const char *kolommen[] = {"Tab", "Lijst", "Persoon"};
    const char *rijen[] = {"Notitie", "Bestand", "Feiten", "Todo"};
    // Kept apart from rijen because the shown text may differ from the name. Both arrays need the
    // same order and length, and the loops below count 4 rows and 3 columns by hand.
    const char *rijteksten[] = {"Notitie", "Bestand", "Feiten", "Privacy\nen Uitzoeken"};
    for (int k = 0; k < 3; ++k)
        indeling->addWidget(new QLabel(kolommen[k], rooster), 0, k + 1);
    for (int r = 0; r < 4; ++r) {
        indeling->addWidget(new QLabel(rijteksten[r], rooster), r + 1, 0);
        for (int k = 0; k < 3; ++k) {
            auto *box = new QCheckBox(rooster);
            // For r = 3 and k = 1 the name is ChkAanduidingTodoLijst and the box goes to row 4,
            // column 2, since row 0 and column 0 hold the headings.
            box->setObjectName(QStringLiteral("ChkAanduiding%1%2").arg(rijen[r], kolommen[k]));
            indeling->addWidget(box, r + 1, k + 1);
        }
    }
    b.blok(rooster, "GrdSymbolen", 8);
}

// One column without headings. A name need not resemble its caption: ChkVisLeeftijd is shown as
// "Levensloop zichtbaar".
void TDlgInstellingen::bouwHoofdvenster() {
    ClsPaginabouwer b(pagina(6));
    for (const auto &[naam, tekst] : std::initializer_list<std::pair<const char *, const char *>>{
             {"ChkDtbVast", "Doop- en begraafdata altijd tonen"},
             {"ChkZekerheid", "Zekerheid tonen"},
             {"ChkGeslacht", "Geslacht tonen"},
             {"ChkVisLeeftijd", "Levensloop zichtbaar"},
             {"ChkAutoTab", "Automatisch naar het volgende tabblad"},
             {"ChkVerwantGraad", "Verwantschap zonder omschrijving tonen"},
             {"ChkVisMateriaal", "Materiaal zichtbaar"},
             {"ChkVisNotitie", "Notitie zichtbaar"},
             {"ChkVisPersonenlijst", "Personenlijst zichtbaar"},
             {"ChkVisThumbnail", "Miniaturen zichtbaar"},
             {"ChkTabKopteksten", "Tabbladkoppen op één regel"}})
        b.vink(naam, tekst);
}

void TDlgInstellingen::bouwKalender() {
    ClsPaginabouwer b(pagina(7));
    b.veld("GeboorteNa", "Geboren na");
    b.veld("OverlijdenNa", "Overleden na");
}
