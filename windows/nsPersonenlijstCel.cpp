// The cells of the person list: style tags and colour around each column's content.
#include "windows/nsPersonenlijstCel.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/KleineFuncties.h"
#include "foundation/nsLijstHelper.h"
#include "foundation/nsStringTool.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "settings/nsLijstkolommen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "windows/nsPersonenlijstKolommen.h"

namespace {

using namespace nsPersonenlijstKolommen;
namespace Scherm = nsInstellingen::PreferencesScreen;

// Builds the markup of one cell at a time. celTekst wraps the person's style tags and list colour
// around what inhoud returns for the column, and inhoud passes the larger columns on to a helper
// of their own. Partners and parents come through the row's cache, so drawing several cells and
// asking for the row height reads each list once. The number of lines from aantalRegels and the
// entry from regelOnderPunt rely on the order and the filter with which relaties and ouderTekst
// write their lines.
constexpr qint32 kGeenRelatie = 4;
constexpr qint32 kRolPartner = 1;
constexpr qint64 kGrootsteNummer = 1073741822;

// The enumerator is a bit number, not a mask, so it has to stay below 32.
bool bit(quint32 vlaggen, ePersoonVlag vlag) {
    return (vlaggen >> quint8(vlag)) & 1U;
}

// Takes the bare text before any tag is added, so the tags built in this file do not go through
// the conversion.
QString html(const QString &tekst) {
    return nsStringTool::alsHtml(tekst, 0, false, false);
}

// Width 0 means hidden. The id is used as an index without a check, so pass only known column ids.
bool getoond(qint32 kolom) {
    return nsProgrammaSettings::PersonsList::ColumnVWidth[size_t(kolom)] > 0;
}

QString icoon(int index) {
    return QStringLiteral("<IMG src=\"idx:") + QString::number(index) + QStringLiteral("\">");
}

QString kleurTag(quint32 kleur) {
    return QStringLiteral("<FONT color=\"") + kleurAlsHtml(kleur) + QStringLiteral("\">");
}

// Id 0 stands for no text and gives an empty string without asking the table.
QString tekstVan(const ClsBestandMetTekstrecords &tabel, quint32 id) {
    return id == 0 ? QString() : tabel.geefTekst(id);
}

// "*" date, then "/~" date; or "+" and "/[]" for death and burial.
QString paar(const QString &teken1, const QString &eerste, const QString &teken2, const QString &tweede) {
    QString uit;
    if (!eerste.isEmpty())
        uit = teken1 + eerste;
    // The slash appears only between two filled parts: a baptism date alone gives "~" and the
    // date. Both empty gives an empty cell, which is why the callers pass an empty string, not a
    // placeholder, for a missing value.
    if (!tweede.isEmpty())
        uit += (uit.isEmpty() ? QString() : QStringLiteral("/")) + teken2 + tweede;
    return uit;
}

QString datum(ClsDatum d) {
    return d.isLeeg() ? QString() : d.alsHtml();
}

QString plaats(const ClsDatabase &db, quint32 id) {
    return html(tekstVan(db.plaatsen, id));
}

QString achternaam(const ClsDatabase &db, const ClsPersoon &p) {
    const QString tussenvoegsel = tekstVan(db.tussenvoegsels, p.record.tussenvoegsel);
    QString naam = tekstVan(db.achternamen, p.record.achternaam);
    // With its own column hidden, the prefix moves in front of the surname. One that ends in an
    // apostrophe is joined directly: "d'" and "Arc" give "d'Arc", while "van" and "Dijk" give "van
    // Dijk".
    if (!getoond(Tussenvoegsel) && !tussenvoegsel.isEmpty())
        naam = tussenvoegsel + (tussenvoegsel.endsWith(QLatin1Char('\'')) ? QString() : QStringLiteral(" ")) + naam;
    QString uit = html(naam);
    // Only a negative number is shown, without its sign: -12 gives " [12]". Above the limit the
    // digits give way to dots.
    if (p.nummer < 0)
        uit += -p.nummer <= kGrootsteNummer ? QStringLiteral(" [") + QString::number(-p.nummer) + QStringLiteral("]")
                                            : QStringLiteral(" [...]");
    return uit;
}

QString uitzoeken(quint32 vlaggen) {
    using V = ePersoonVlag;
    QString uit;
    // The two arrays run in parallel: each letter takes its colour from the flag at the same
    // index. All four letters are always written, grey when the flag is off, so they keep their
    // place in the column.
    static const char *letters[] = {"G", "R", "K", "O"};
    static const V onderzoek[] = {V::UitzoekenGeboorte, V::UitzoekenRelatie, V::UitzoekenKinderen,
                                  V::UitzoekenOverlijden};
    for (int i = 0; i < 4; ++i)
        uit += kleurTag(bit(vlaggen, onderzoek[i]) ? 0 : 0x808080) +
               ClsVertaaltabel::vertaal(QString::fromLatin1(letters[i]), true) + QStringLiteral("</FONT>");
    for (const V b : {V::Uitzoeken1, V::Uitzoeken2, V::Uitzoeken3})
        if (bit(vlaggen, b))
            uit += kleurTag(0) + QStringLiteral("!</FONT>");
    return uit;
}

QString symbolen(const ClsPersoon &p) {
    const quint32 v = p.record.vlaggen;
    const nsLijstHelper::Persoon lp = alsLijstPersoon(p);
    const nsLijstHelper::IBron &bron = nsLijstHelper::bron();
    // Icon 4 fills the place of a symbol that does not apply. The number of icons therefore
    // depends on the settings alone, and a given symbol has the same position in each row.
    QString uit = icoon(Scherm::ShowListTodo && bit(v, ePersoonVlag::Prive) ? 7 : 4);
    uit += icoon(Scherm::ShowListTodo && bit(v, ePersoonVlag::Toestemming) ? 8 : 4);
    if (Scherm::ShowListTodo)
        uit += icoon(v & 0x7F0U ? 0 : 4);
    // 0x7F0 covers bits 4 to 10, so one icon stands for seven flags. Renumbering the flags means
    // changing this mask too.
    if (Scherm::ShowListNote)
        uit += icoon(bron.heeftBronvermelding(lp) ? 1 : 4);
    if (Scherm::ShowListFact)
        uit += icoon(bron.heeftFeiten(lp) ? 3 : 4);
    if (Scherm::ShowListFile)
        uit += icoon(bron.heeftMateriaal(lp) ? 2 : 4);
    return uit;
}

QString gewijzigd(const ClsPersoonRecord &r) {
    // A change date takes precedence over the creation date. The input kind marks are added to a
    // creation date only, so they disappear once the record has a change date.
    if (!r.wijzigDatum.isLeeg())
        return datum(r.wijzigDatum) + QStringLiteral(" ") + r.wijzigTijd.alsTekst(2);
    if (r.aanmaakDatum.isLeeg())
        return {};
    QString uit = datum(r.aanmaakDatum) + QStringLiteral(" ") + r.aanmaakTijd.alsTekst(2);
    if (r.invoersoort == 2)
        uit += ClsVertaaltabel::vertaal(QStringLiteral("[NG]"), true);
    else if (r.invoersoort == 1)
        uit += ClsVertaaltabel::vertaal(QStringLiteral("[NA]"), true);
    return uit;
}

QString relaties(ClsDatabase &db, ClsPersonenlijstRij &rij) {
    // Tested first, so for such a person this cell reads no partners. The FONT tag opened here is
    // closed by celTekst.
    if (rij.persoon.record.heeftVlag(ePersoonVlag::Ongehuwd))
        return kleurTag(quint32(Scherm::ColorStandard)) + ClsVertaaltabel::vertaal(QStringLiteral("Ongehuwd"), true);
    const ClsPersoonKoppelingen lijst = nsPersonenlijstCel::getoondePartners(db, rij);
    QString uit;
    for (size_t i = 0; i < lijst.size(); ++i) {
        const ClsPersoonKoppeling &k = lijst[i];
        uit += nsLijstHelper::fontKleurPersoon(alsLijstPersoon(k.persoon));
        if (!k.begindatum.isLeeg())
            uit += k.begindatum.alsHtml() + QStringLiteral(" ");
        uit += html(maakPersoonOmschrijving(db, k.persoon, false, false));
        if (i + 1 < lijst.size())
            uit += QStringLiteral("<br>");
    }
    return uit;
}

QString ouderTekst(ClsDatabase &db, ClsPersonenlijstRij &rij) {
    const ClsPersoonKoppelingen &lijst = nsPersonenlijstCel::ouders(db, rij);
    QString uit;
    for (size_t i = 0; i < lijst.size(); ++i) {
        const ClsPersoonKoppeling &k = lijst[i];
        uit += nsLijstHelper::fontKleurPersoon(alsLijstPersoon(k.persoon));
        // A link kind other than 0 is shown as the first letter of its translated name in
        // brackets.
        if (k.koppeling.Koppelingsoort != 0)
            uit += QStringLiteral("[") +
                   ClsVertaaltabel::vertaal(koppelingsoortTekst(k.koppeling.Koppelingsoort), true).left(1) +
                   QStringLiteral("] ");
        uit += html(maakPersoonOmschrijving(db, k.persoon, false, false));
        if (i + 1 < lijst.size())
            uit += QStringLiteral("<br>");
    }
    return uit;
}

QString matchbox(ClsDatabase &db, const ClsPersoon &p) {
    if (nsLijstHelper::bron().matchingstatus() == 3)
        return {};
    const QString c = db.kleurLijstregel(p);
    const QString opener = QStringLiteral("&nbsp;<FONT bgcolor=\"") + c;
    // The queue is tested before the search flag, so a person who was searched earlier and is
    // waiting again shows "?" instead of the old count.
    if (db.positieInMatchWachtrij(p.recordId()) != 0)
        return opener + QStringLiteral("\" color=\"#000000\">&nbsp;?&nbsp;</blink></FONT>");
    if (!p.record.heeftVlag(ePersoonVlag::MatchGezocht))
        return {};
    if (p.record.aantalMatches == 0)
        return opener + QStringLiteral("\" color=\"#999999\">&nbsp;0&nbsp;</FONT>");
    // The link target is the bare record id: record 57 with 3 matches shows a 3 that links to
    // "57".
    return opener + QStringLiteral("\" color=\"#000000\">&nbsp;<a href=\"") + QString::number(p.recordId()) +
           QStringLiteral("\">") + QString::number(p.record.aantalMatches) + QStringLiteral("</a>&nbsp;</FONT>");
}

QString inhoud(ClsDatabase &db, ClsPersonenlijstRij &rij, qint32 kolom) {
    const ClsPersoon &p = rij.persoon;
    const ClsPersoonRecord &r = p.record;
    switch (kolom) {
    case Tussenvoegsel:
        return html(tekstVan(db.tussenvoegsels, r.tussenvoegsel));
    case Achternaam:
        return achternaam(db, p);
    case Voornaam:
        return html(tekstVan(db.voornamen, r.voornamen));
    case Roepnaam:
        return html(tekstVan(db.voornamen, r.roepnaam));
    case Geboren:
        return paar(QStringLiteral("*"), datum(r.geboorteDatum), QStringLiteral("~"), datum(r.doopDatum));
    case PlaatsGeboren:
        return paar(QStringLiteral("*"), plaats(db, r.geboortePlaats), QStringLiteral("~"), plaats(db, r.doopPlaats));
    case Overleden:
        return paar(QStringLiteral("+"), datum(r.overlijdensDatum), QStringLiteral("[]"), datum(r.begrafenisDatum));
    case PlaatsOverleden:
        return paar(QStringLiteral("+"), plaats(db, r.overlijdensPlaats), QStringLiteral("[]"),
                    plaats(db, r.begrafenisPlaats));
    case Uitzoeken:
        return uitzoeken(r.vlaggen);
    case Geslacht:
        // Any value other than 1 and 2, including 0, gets icon 6.
        return r.geslacht == 1 ? icoon(5) : r.geslacht == 2 ? QStringLiteral("?") : icoon(6);
    case Code:
        return html(tekstVan(db.codes, r.code));
    case Symbolen:
        return symbolen(p);
    case Gewijzigd:
        return gewijzigd(r);
    case Intern:
        return QString::number(r.id);
    case Relatie:
        return relaties(db, rij);
    case Generatie:
        return db.generatiesAlsTekst(p, false);
    case Match:
        return matchbox(db, p);
    case Ouders:
        return ouderTekst(db, rij);
    case Voorletters: {
        // Without first names the initials come from the call name.
        const QString voornamen = tekstVan(db.voornamen, r.voornamen);
        return html(nsStringTool::maakInitialen(voornamen.isEmpty() ? tekstVan(db.voornamen, r.roepnaam) : voornamen));
    }
    default:
        return {};
    }
}

} // namespace

const ClsPersoonKoppelingen &nsPersonenlijstCel::partners(ClsDatabase &db, ClsPersonenlijstRij &rij) {
    // An empty result also fills the optional, so a person without partners is not read again.
    // Nothing here clears it: after a change to the relations the row needs a fresh cache.
    if (!rij.partners) {
        ClsPersoonKoppelingen lijst;
        db.leesGekoppeldePersonen(rij.persoon.recordId(), kRolPartner,
                                  rij.persoon.record.heeftVlag(ePersoonVlag::PartnersHandmatig) ? 1 : 0,
                                  lijst);
        rij.partners = std::move(lijst);
    }
    return *rij.partners;
}

const ClsPersoonKoppelingen &nsPersonenlijstCel::ouders(ClsDatabase &db, ClsPersonenlijstRij &rij) {
    if (!rij.ouders)
        rij.ouders = db.geefOuders(rij.persoon.recordId());
    return *rij.ouders;
}

ClsPersoonKoppelingen nsPersonenlijstCel::getoondePartners(ClsDatabase &db, ClsPersonenlijstRij &rij) {
    ClsPersoonKoppelingen uit;
    // Filters a copy and leaves the cache complete. aantalRegels applies the same condition;
    // change both together, or the row height no longer fits the lines.
    for (const ClsPersoonKoppeling &k : partners(db, rij))
        if (k.relatievorm != kGeenRelatie)
            uit.push_back(k);
    return uit;
}

qint32 nsPersonenlijstCel::aantalRegels(ClsDatabase &db, ClsPersonenlijstRij &rij) {
    return aantalRegels(db, rij, getoond(Relatie), getoond(Ouders));
}

qint32 nsPersonenlijstCel::aantalRegels(ClsDatabase &db, ClsPersonenlijstRij &rij, bool relatieTelt,
                                        bool oudersTelt) {
    qint32 regels = 1;
    // A column that does not count is not read from the tree either.
    if (relatieTelt) {
        qint32 k = 0;
        // The comparison adds 1 or 0. Three partners of which one has form 4 give k = 2 and two
        // lines; with three parents counted as well, the row gets three.
        for (const ClsPersoonKoppeling &p : partners(db, rij))
            k += p.relatievorm != kGeenRelatie;
        if (k >= 2)
            regels = k;
    }
    if (oudersTelt)
        regels = std::max(regels, qint32(ouders(db, rij).size()));
    return regels;
}

QString nsPersonenlijstCel::celTekst(ClsDatabase &db, ClsPersonenlijstRij &rij, qint32 kolom) {
    const quint32 v = rij.persoon.record.vlaggen;
    QString uit;
    if (bit(v, ePersoonVlag::Vet))
        uit += QStringLiteral("<b>");
    if (bit(v, ePersoonVlag::Schuin))
        uit += QStringLiteral("<i>");
    if (bit(v, ePersoonVlag::Onderstreept))
        uit += QStringLiteral("<u>");
    // The relation column opens a colour per partner itself, so the row person's colour is left
    // out there.
    if (kolom != Relatie)
        uit += nsLijstHelper::fontKleurPersoon(alsLijstPersoon(rij.persoon));
    uit += inhoud(db, rij, kolom);
    uit += QStringLiteral("</FONT>");
    // Closed in the reverse order of opening, so the tags stay properly nested.
    if (bit(v, ePersoonVlag::Onderstreept))
        uit += QStringLiteral("</u>");
    if (bit(v, ePersoonVlag::Schuin))
        uit += QStringLiteral("</i>");
    if (bit(v, ePersoonVlag::Vet))
        uit += QStringLiteral("</b>");
    return uit;
}

qint32 nsPersonenlijstCel::regelOnderPunt(qint32 y, qint32 regelhoogte, qint32 aantal) {
    if (aantal <= 0)
        return -1;
    // The number is 1-based, with 0 for a point above the row or a height of 0, which also avoids
    // dividing by zero. With height 20 and 3 lines, y = 25 gives number 2 and entry 1; y = 70
    // gives number 4, past the end, and so entry 2.
    const qint32 nummer = regelhoogte > 0 && y >= 0 ? y / regelhoogte + 1 : 0;
    return nummer <= 0 || nummer > aantal ? aantal - 1 : nummer - 1;
}
