// Filling the main window's person grids from the current-person model: the frame, the family grids
// with their partner numbers, the groups and the facts.
#include "genealogy/ClsPersoonHoofdvenster.h"

#include "genealogy/IPersoonGrid.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsPersoonOmschrijving.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsLijstHelper.h"
#include "foundation/nsStringTool.h"

#include <functional>
#include <iterator>

namespace {

// The keyword ids that name the grids.
constexpr qint32 kOuders = 100, kBroersEnZussen = 80, kGeboortegetuigen = 265, kRelatiegetuigen = 287,
                 kOverlijdensgetuigen = 269, kGetuigeVan = 40, kFeiten = 164, kGroepen = 466;
// Role codes of the person cells.
constexpr quint16 kCelPartner = 1, kCelOuder = 2, kCelKind = 3, kCelBroerOfZus = 6;
constexpr qint32 kGroepLeden = 6; // the member kind in the group join file

// Keeps the user's selections from the window while a grid is filled.
class ClsStilleSelectie {
public:
    // Reports are switched off on construction and the earlier state is kept in m_was. With nested
    // guards the inner one therefore puts back "off" and only the outermost one turns the reports
    // on again.
    explicit ClsStilleSelectie(IPersoonGrid &grid) : m_grid(grid), m_was(grid.zetSelectieMeldingen(false)) {}
    ~ClsStilleSelectie() { m_grid.zetSelectieMeldingen(m_was); }
    // A copy would put the state back a second time, perhaps while the other guard still needs the
    // silence.
    ClsStilleSelectie(const ClsStilleSelectie &) = delete;
    ClsStilleSelectie &operator=(const ClsStilleSelectie &) = delete;

private:
    // Held by reference, so the grid must outlive the guard. It is declared before m_was because
    // members are initialised in this order.
    IPersoonGrid &m_grid;
    bool m_was;
};

// One place for the conversion options, so that group names, fact kinds and the word for an
// unknown partner are treated alike.
QString html(const QString &tekst) {
    return nsStringTool::alsHtml(tekst, 0, false, false);
}

// Gives the one-based number with an open bracket: index 0 becomes "(1". The caller closes it, so
// that the children grid can still put a word between number and bracket.
QString genummerd(std::size_t index) {
    return u'(' + QString::number(index + 1);
}

// The other parent's link kind, as a word after the partner number (translated with its blank).
QString soortwoord(qint32 soort) {
    // The link kind is the index in this array, so the order of the words must not change. The
    // leading blank is part of the key that is looked up for translation.
    static const char *const woorden[] = {" biologisch", " adoptie", " pleeg", " stief", " wettig"};
    // Five words, so the kinds 0 to 4 have one. Any other kind gives an empty text and the number
    // then stands alone.
    if (soort < 0 || soort >= qint32(std::size(woorden)))
        return {};
    return vertaalAlsString(QString::fromUtf8(woorden[soort]));
}

// One run of facts of one kind (and, for a user's category, of one category) shows its kind once.
bool zelfdeGroep(const ClsFeitRecord &a, const ClsFeitRecord &b) {
    // The value counts for a user's category only; two facts of another kind belong together
    // whatever their values are.
    return a.soort == b.soort && (a.soort != nsFeitsoort::Categorie || a.waarde == b.waarde);
}

QString font(const QString &tekst) {
    return QStringLiteral("<FONT>") + tekst + QStringLiteral("</FONT>");
}

// The hook may be unset, and then the row heights stay as they are.
void pasFeitenRijhoogtesAan() {
    if (nsGenealogieHaken::pasFeitenRijhoogtesAan)
        nsGenealogieHaken::pasFeitenRijhoogtesAan();
}

} // namespace

// Every fill goes through here, since the guard and the cleared corner cell hold for all the
// grids. A code without a case clears that cell and does nothing more.
void ClsPersoonHoofdvenster::vulGrid(qint32 code, IPersoonGrid &grid) {
    // It has to be a named object: a temporary would end with this statement, and the current row
    // that the partner and children grids set would then be reported as a selection by the user.
    const ClsStilleSelectie stil(grid);
    // The groups grid relies on this: with no groups it keeps one row and writes nothing in it, so
    // an old group name would otherwise stay there.
    grid.zetCel(0, 0, QString());
    switch (code) {
    case kOuders:
        vulOudersGrid(grid);
        break;
    case kLijstPartners:
        vulPartnersGrid(grid);
        break;
    case kLijstKinderen:
        vulKinderenGrid(grid);
        break;
    case kBroersEnZussen:
        vulBroersEnZussenGrid(grid);
        break;
    case kGeboortegetuigen:
    case kOverlijdensgetuigen:
        // One method fills both witness grids; the flag is true for the birth witnesses and false
        // for the death witnesses.
        vulGeboorteOfOverlijdensgetuigenGrid(grid, code == kGeboortegetuigen);
        break;
    case kRelatiegetuigen:
        vulRelatiegetuigenGrid(grid);
        break;
    case kGetuigeVan:
        vulGetuigeVanGrid(grid);
        break;
    case kFeiten:
        vulFeitenGrid(grid);
        break;
    case kGroepen:
        vulGroepenGrid(grid);
        break;
    default:
        break;
    }
}

// Puts the icons of the link before the text of the person. The text is made from the current
// person and the linked one together, with the role code telling what the linked person is to the
// current one.
QString ClsPersoonHoofdvenster::persoonCel(const ClsPersoonKoppeling &e, quint16 rol,
                                           const QString &voorvoegsel) const {
    const nsLijstHelper::Persoon gekoppeld = alsLijstPersoon(e.persoon);
    const nsLijstHelper::Koppeling koppeling = alsLijstKoppeling(e.koppeling);
    return nsLijstHelper::koppelingIconen(gekoppeld, koppeling) +
           nsLijstHelper::persoonCelTekst(alsLijstPersoon(persoon), gekoppeld, koppeling, rol, voorvoegsel);
}

namespace {

// The common rows of a family grid: column 1 the person cell, column 2 the person's id; one empty
// row for an empty list.
template <typename Voorvoegsel>
void vulFamilie(IPersoonGrid &grid, const ClsPersoonKoppelingen &lijst, Voorvoegsel voorvoegsel,
                const std::function<QString(const ClsPersoonKoppeling &, const QString &)> &cel) {
    // Shrinks to one row and blanks it before growing to the new size. An empty list thus ends as
    // one row with no text and id 0, not with the first person of the previous list.
    grid.zetAantalRijen(1);
    grid.zetCel(1, 0, QString());
    grid.zetCelGetal(2, 0, 0);
    // Never fewer than one row: 0 and 1 persons both give one row, 4 persons give four.
    grid.zetAantalRijen(qMax(1, int(lijst.size())));
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        grid.zetCel(1, int(i), cel(lijst[i], voorvoegsel(i)));
        // The id stands beside the text so that a row can be traced back to its person. It is 0
        // for a relation without a second partner, as it is for the blank row.
        grid.zetCelGetal(2, int(i), int(lijst[i].persoon.recordId()));
    }
}

// For the lists without numbers; it takes the row index only to fit the call in vulFamilie.
QString geenVoorvoegsel(std::size_t) {
    return {};
}

} // namespace

void ClsPersoonHoofdvenster::vulOudersGrid(IPersoonGrid &grid) {
    vulFamilie(grid, ouders, geenVoorvoegsel,
               [this](const ClsPersoonKoppeling &e, const QString &v) { return persoonCel(e, kCelOuder, v); });
}

void ClsPersoonHoofdvenster::vulBroersEnZussenGrid(IPersoonGrid &grid) {
    vulFamilie(grid, broersEnZussen, geenVoorvoegsel,
               [this](const ClsPersoonKoppeling &e, const QString &v) { return persoonCel(e, kCelBroerOfZus, v); });
}

// Brings an index outside the list back to the first partner: with two partners 2 becomes 0 and 1
// stays. With no partners the index is left alone, so users of it must still test for an empty
// list.
void ClsPersoonHoofdvenster::herstelPartnerIndexVoorGrid() {
    if (!partners.empty() && (geselecteerdePartnerIndex < 0 || geselecteerdePartnerIndex >= qint32(partners.size())))
        geselecteerdePartnerIndex = 0;
}

void ClsPersoonHoofdvenster::vulPartnersGrid(IPersoonGrid &grid) {
    // Must come before the rows are filled and the current row is set, because the index goes to
    // the grid without another test.
    herstelPartnerIndexVoorGrid();
    // The numbers exist to be referred to from the children grid, so they are left out when that
    // grid shows none or there are no children.
    const bool nummers = !kinderenZonderRelatienummer() && !kinderen.empty();
    vulFamilie(
        grid, partners,
        [nummers](std::size_t i) { return nummers ? genummerd(i) + QStringLiteral(") ") : QString(); },
        [this](const ClsPersoonKoppeling &e, const QString &v) {
            // A relation without a second partner: the row holds the relation, not a person.
            if (e.persoon.recordId() == 0)
                return font(html(v + vertaalAlsString(QStringLiteral("Onbekend"))));
            return persoonCel(e, kCelPartner, v);
        });
    // Made current once the rows exist, so that the grid can show it.
    if (!partners.empty())
        grid.zetHuidigeRij(geselecteerdePartnerIndex);
}

// Each child gets the number of the partner it belongs to, as shown in the partners grid. After
// the fill, the first child of the selected relation becomes the current row.
void ClsPersoonHoofdvenster::vulKinderenGrid(IPersoonGrid &grid) {
    const bool nummers = !kinderenZonderRelatienummer();
    auto voorvoegsel = [&](std::size_t i) -> QString {
        if (!nummers)
            return {};
        const ClsPersoonKoppeling &kind = kinderen[i];
        // The relation id is tried first, because one person can stand in the list with two
        // relations and only this id tells them apart.
        for (std::size_t j = 0; j < partners.size(); ++j)
            if (partners[j].koppeling.relatieId == kind.koppeling.relatieId)
                return genummerd(j) + QStringLiteral(") ");
        // Without a shared relation the other parent decides. If that parent is unknown, id 0
        // matches the first relation that has no second partner.
        for (std::size_t k = 0; k < partners.size(); ++k)
            if (partners[k].persoon.recordId() == kind.andereOuder) {
                // Example: the other parent is the second partner and has link kind 1, while the
                // current person has kind 0. The number "(2" gets the word for adoption and then
                // the bracket, before translation "(2 adoptie) ".
                QString tekst = genummerd(k);
                // The kind is named only where the two parents differ; when they are equal the
                // word would add nothing.
                if (kind.koppelingsoortAndereOuder != kind.koppeling.Koppelingsoort)
                    tekst += soortwoord(kind.koppelingsoortAndereOuder);
                return tekst + QStringLiteral(") ");
            }
        // Partner numbers start at 1, so 0 can't be confused with a partner.
        return QStringLiteral("(0) ");
    };
    vulFamilie(grid, kinderen, voorvoegsel,
               [this](const ClsPersoonKoppeling &e, const QString &v) { return persoonCel(e, kCelKind, v); });
    // The index isn't repaired here as it is for the partners grid, so it is tested before it is
    // used on the list.
    const bool geselecteerd = geselecteerdePartnerIndex >= 0 && geselecteerdePartnerIndex < qint32(partners.size());
    if (!nummers || !geselecteerd)
        return;
    const quint32 relatieId = partners[std::size_t(geselecteerdePartnerIndex)].koppeling.relatieId;
    // Stops at the first child of the relation. If the relation has no children in the list, the
    // grid keeps the current row it has.
    for (std::size_t i = 0; i < kinderen.size(); ++i)
        if (kinderen[i].koppeling.relatieId == relatieId) {
            grid.zetHuidigeRij(int(i));
            break;
        }
}

void ClsPersoonHoofdvenster::vulGroepenGrid(IPersoonGrid &grid) {
    // With no groups one row remains, whose first cell was blanked by vulGrid.
    grid.zetAantalRijen(qMax(1, int(groepen.size())));
    // Without an open database the rows are still made, with an empty name and a count of 0.
    ClsDatabase *db = actieveDatabase.load();
    for (std::size_t i = 0; i < groepen.size(); ++i) {
        const ClsGroepRecord &groep = groepen[i];
        QString tekst = QStringLiteral("<FONT>");
        if (groep.isVerouderd())
            tekst += QStringLiteral("<IMG src=\"idx:18\">");
        const QString naam = db ? db->groepnamen.geefTekst(groep.naam) : QString();
        // Counts the join records of the member kind only, so other links of the group don't raise
        // the number behind its name.
        const quint32 leden = db ? db->groepkoppelingen.aantalJoinrecords(groep.id, kGroepLeden) : 0;
        tekst += html(naam) + QStringLiteral(" (") + QString::number(leden) + QStringLiteral(")</FONT>");
        grid.zetCel(0, int(i), tekst);
    }
}

void ClsPersoonHoofdvenster::vulFeitenGrid(IPersoonGrid &grid) {
    constexpr int kolommen = 5;
    static const char *const koppen[kolommen] = {"Feit", "Periode", "Bron", "Inhoud", "Notitie"};
    // The size first, so that a grid that held no data row keeps the cells of row 1.
    grid.zetAantalRijen(int(feiten.size()) + 1 > 2 ? int(feiten.size()) + 1 : 2);
    // The headings are translated at each fill, so they follow the language in use at that moment.
    for (int k = 0; k < kolommen; ++k)
        grid.zetCel(k, 0, font(vertaalAlsString(QString::fromUtf8(koppen[k]))));
    // Blanks the first data row. With no facts it is the only one, as the grid never has fewer
    // than two rows; with facts the loop writes it again.
    for (int k = 0; k < kolommen; ++k)
        grid.zetCel(k, 1, QString());
    // A user's category has no content, only a note: it spans both columns unless one is hidden.
    const bool beideGelijk = (grid.kolombreedte(3) > 0) == (grid.kolombreedte(4) > 0);
    for (std::size_t i = 0; i < feiten.size(); ++i) {
        const ClsFeitRecord &feit = feiten[i];
        // Row 0 holds the headings, so fact 0 stands in row 1.
        const int r = int(i) + 1;
        // Compares with the fact just before it only. A kind that comes back after another kind
        // gets its heading again, so the order of the list decides how the facts are grouped.
        const bool kop = i == 0 || !zelfdeGroep(feit, feiten[i - 1]);
        grid.zetCel(0, r, kop ? QStringLiteral("<FONT><b>") + html(feit.soortAlsTekst()) + QStringLiteral("</b></FONT>")
                              : QString());
        grid.zetCel(1, r, feit.periodeAlsTekst());
        grid.zetCel(2, r, font(feit.bronAlsTekst()));
        // Scrollbars of an earlier fill go first, in both columns: the row may now hold another
        // kind of fact, with its note in the other column.
        for (int k : {3, 4})
            if (grid.heeftCelSchuifbalk(k, r))
                grid.verwijderCelSchuifbalk(k, r);
        int notitiekolom = 4;
        if (feit.soort == nsFeitsoort::Categorie && beideGelijk) {
            // Joins two columns over one row, starting at column 3, which is then where the note
            // must be written.
            grid.voegCellenSamen(3, r, 2, 1);
            notitiekolom = 3;
        } else {
            // An earlier fill may have joined these cells for a category in the same row, so they
            // are split before the content and the note get their own texts.
            grid.splitsCel(3, r);
            grid.zetCel(3, r, font(feit.omschrijving()));
        }
        grid.zetCel(notitiekolom, r, font(feit.notitieAlsTekst()));
        if (!grid.heeftCelSchuifbalk(notitiekolom, r))
            grid.voegCelSchuifbalkToe(notitiekolom, r, true);
    }
    // Comes last, when all the texts and joined cells are in place.
    pasFeitenRijhoogtesAan();
}
