// Writing the selected rows of the person list into the internal report.
#include "windows/nsPersonenlijstOverzicht.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ClsVoortgangsstappen.h"
#include "foundation/nsLijstHelper.h"
#include "foundation/nsStringTool.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "reports/ClsRapportIntern.h"
#include "settings/nsLijstkolommen.h"
#include "windows/nsPersonenlijstKolommen.h"
#include "windows/nsPrivacyvraag.h"

#include <QCoreApplication>

namespace nsPersonenlijstOverzicht {
namespace {

using namespace nsPersonenlijstKolommen;
namespace PL = nsProgrammaSettings::PersonsList;

constexpr qint32 kRapportsoort = 22;
constexpr qint32 kRolPartner = 1;

QString vertaal(const QString &tekst) {
    return ClsVertaaltabel::vertaal(tekst, true);
}

QString html(const QString &tekst) {
    return nsStringTool::alsHtml(tekst, 0, false, false);
}

QString tekstVan(const ClsBestandMetTekstrecords &tabel, quint32 id) {
    return id == 0 ? QString() : tabel.geefTekst(id);
}

bool bit(quint32 vlaggen, ePersoonVlag vlag) {
    return (vlaggen >> quint8(vlag)) & 1U;
}

// The first text that is there, after its sign: birth before baptism, death before burial.
QString eerste(const QString &teken1, const QString &tekst1, const QString &teken2, const QString &tekst2) {
    if (!tekst1.isEmpty())
        return teken1 + tekst1;
    if (!tekst2.isEmpty())
        return teken2 + tekst2;
    return {};
}

QString datum(const ClsDatum &d) {
    return d.isLeeg() ? QString() : d.alsHtml();
}

QString nobr(const QString &tekst) {
    return QStringLiteral("<nobr>") + tekst + QStringLiteral("</nobr>");
}

QString achternaam(const ClsDatabase &db, const ClsPersoonRecord &r) {
    const QString naam = tekstVan(db.achternamen, r.achternaam);
    const QString tussenvoegsel = tekstVan(db.tussenvoegsels, r.tussenvoegsel);
    if (PL::ColumnVWidth[Tussenvoegsel] != 0 || tussenvoegsel.isEmpty())
        return html(naam);
    const QString spatie = tussenvoegsel.endsWith(QLatin1Char('\'')) ? QString() : QStringLiteral(" ");
    return html(tussenvoegsel + spatie + naam);
}

QString uitzoeken(quint32 vlaggen) {
    using V = ePersoonVlag;
    static const char *const letters[] = {"G", "R", "K", "O"};
    static const V onderzoek[] = {V::UitzoekenGeboorte, V::UitzoekenRelatie, V::UitzoekenKinderen,
                                  V::UitzoekenOverlijden};
    QString uit;
    for (int i = 0; i < 4; ++i)
        if (bit(vlaggen, onderzoek[i]))
            uit += vertaal(QString::fromLatin1(letters[i]));
    if (vlaggen & 0x700U)
        uit += QLatin1Char('!');
    return uit;
}

QString geslacht(quint8 waarde) {
    if (waarde == 1)
        return vertaal(QStringLiteral("Man"));
    return waarde == 2 ? QStringLiteral("?") : vertaal(QStringLiteral("Vrouw"));
}

// The entry kind's mark follows the list cell: "[NA]" for 1, "[NG]" for 2, none for the others.
QString gewijzigd(const ClsPersoonRecord &r) {
    if (!r.wijzigDatum.isLeeg())
        return nobr(datum(r.wijzigDatum) + QStringLiteral(" ") + r.wijzigTijd.alsTekst(2));
    QString uit = datum(r.aanmaakDatum) + QStringLiteral(" ") + r.aanmaakTijd.alsTekst(2);
    if (r.invoersoort == 1)
        uit += vertaal(QStringLiteral("[NA]"));
    else if (r.invoersoort == 2)
        uit += vertaal(QStringLiteral("[NG]"));
    return nobr(uit);
}

QString partners(ClsDatabase &db, const ClsPersoon &p) {
    ClsPersoonKoppelingen lijst;
    db.leesGekoppeldePersonen(p.recordId(), kRolPartner,
                              p.record.heeftVlag(ePersoonVlag::PartnersHandmatig) ? 1 : 0, lijst);
    QString uit;
    for (const ClsPersoonKoppeling &k : lijst)
        uit += datum(k.begindatum) + QStringLiteral(" ") + html(maakPersoonOmschrijving(db, k.persoon, false, false)) +
               QStringLiteral("<br />");
    return uit;
}

QString ouders(ClsDatabase &db, const ClsPersoon &p) {
    QStringList regels;
    for (const ClsPersoonKoppeling &k : db.geefOuders(p.recordId())) {
        QString regel;
        if (k.koppeling.Koppelingsoort != 0)
            regel = QStringLiteral("[") + vertaal(koppelingsoortTekst(k.koppeling.Koppelingsoort)).left(1) +
                    QStringLiteral("] ");
        regels << regel + html(maakPersoonOmschrijving(db, k.persoon, false, true));
    }
    return regels.join(QStringLiteral("<br>"));
}

QString match(const ClsPersoonRecord &r) {
    if (nsLijstHelper::bron().matchingstatus() == 3 || !r.heeftVlag(ePersoonVlag::MatchGezocht) ||
        r.aantalMatches == 0)
        return {};
    return QString::number(r.aantalMatches);
}

} // namespace

QString kop(qint32 kolom) {
    static const char *const koppen[aantal] = {
        "tv",        "Achternaam", "Voornaam", "Roepnaam", "*Geboren/~gedoopt", "*Plaats geboren/~gedoopt", "",
        "+Overleden/[]begraven", "+Plaats overleden/[]begraven", "", "Uitzoeken", "M/V", "Code", "", "Gewijzigd",
        "Intern#",   "Relatie",    "Generatie", "Match",   "Ouders",            "Voorletters"};
    return kolom >= 0 && kolom < aantal ? QString::fromUtf8(koppen[kolom]) : QString();
}

QList<qint32> kolommen() {
    QList<qint32> uit;
    for (int p = 0; p < aantal; ++p) {
        const qint32 c = PL::ColumnOrder[size_t(p)];
        if (c >= 0 && c < aantal && c != Symbolen && PL::ColumnVWidth[size_t(c)] != 0)
            uit << c;
    }
    return uit;
}

QString cel(ClsDatabase &db, const ClsPersoon &p, qint32 kolom) {
    const ClsPersoonRecord &r = p.record;
    switch (kolom) {
    case Tussenvoegsel:
        return html(tekstVan(db.tussenvoegsels, r.tussenvoegsel));
    case Achternaam:
        return achternaam(db, r);
    case Voornaam:
        return html(tekstVan(db.voornamen, r.voornamen));
    case Roepnaam:
        return html(tekstVan(db.voornamen, r.roepnaam));
    case Code:
        return html(tekstVan(db.codes, r.code));
    case Geboren:
        return nobr(eerste(QStringLiteral("*"), datum(r.geboorteDatum), QStringLiteral("&tilde;"), datum(r.doopDatum)));
    case PlaatsGeboren:
        return eerste(QStringLiteral("*"), html(tekstVan(db.plaatsen, r.geboortePlaats)), QStringLiteral("&tilde;"),
                      html(tekstVan(db.plaatsen, r.doopPlaats)));
    case Overleden:
        return nobr(eerste(QStringLiteral("+"), datum(r.overlijdensDatum), QStringLiteral("[]"),
                           datum(r.begrafenisDatum)));
    case PlaatsOverleden:
        return eerste(QStringLiteral("+"), html(tekstVan(db.plaatsen, r.overlijdensPlaats)), QStringLiteral("[]"),
                      html(tekstVan(db.plaatsen, r.begrafenisPlaats)));
    case Uitzoeken:
        return uitzoeken(r.vlaggen);
    case Geslacht:
        return geslacht(r.geslacht);
    case Gewijzigd:
        return gewijzigd(r);
    case Intern:
        return nsStringTool::getalAlsTekst(r.id);
    case Relatie:
        return partners(db, p);
    case Generatie:
        return db.generatiesAlsTekst(p, false);
    case Match:
        return match(r);
    case Ouders:
        return ouders(db, p);
    case Voorletters: {
        // The initials are taken from the plain names and encoded after: an entity must not be cut.
        const QString voornamen = tekstVan(db.voornamen, r.voornamen);
        return html(nsStringTool::maakInitialen(voornamen.isEmpty() ? tekstVan(db.voornamen, r.roepnaam) : voornamen));
    }
    default:
        return {};
    }
}

std::optional<QString> lichaam(ClsDatabase &db, const IsGeselecteerd &geselecteerd, const std::function<void()> &stap) {
    const QList<qint32> deel = kolommen();
    QString uit = QStringLiteral("<p><b>") + vertaal(QStringLiteral("Personenlijst")) + QStringLiteral(" ") +
                  html(db.stamboomnaam) + QStringLiteral("</b></p><table><tr>");
    for (const qint32 c : deel)
        uit += QStringLiteral("<td><i>") + (kop(c).isEmpty() ? QString() : vertaal(kop(c))) + QStringLiteral("</i></td>");
    uit += QStringLiteral("</tr>");
    const qint32 n = qint32(db.personenlijst.aantal());
    for (qint32 i = 0; i < n; ++i) {
        if (stap)
            stap();
        // The progress window is modal and input is held back, but a timer may still close the tree.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (actieveDatabase.load() != &db || qint32(db.personenlijst.aantal()) != n)
            return std::nullopt;
        if (!geselecteerd(i))
            continue;
        ClsPersoon p = db.geefPersoon(db.personenlijst[quint32(i)]->recordId());
        db.magPubliceren(p, true);
        if (p.recordId() == 0)
            continue;
        uit += QStringLiteral("<tr>");
        for (const qint32 c : deel)
            uit += QStringLiteral("<td>") + cel(db, p, c) + QStringLiteral("</td>");
        uit += QStringLiteral("</tr>");
    }
    return uit + QStringLiteral("</table>");
}

bool toon(const IsGeselecteerd &geselecteerd) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return false;
    if (nsPrivacyvraag::vraagPrivacyfilter(nsPrivacyvraag::tekstRapport, 1))
        return false;
    const auto bewaker = ClsTijdelijkePrivacyModus::totAfloop(2);
    const QString titel = vertaal(QStringLiteral("Personenlijst"));
    std::optional<QString> tekst;
    {
        ClsVoortgangsstappen voortgang(titel, QString(), qint32(db->personenlijst.aantal()));
        tekst = lichaam(*db, geselecteerd, [&voortgang] { voortgang.stap(); });
    }
    if (!tekst)
        return false;
    ClsRapportIntern rapport(titel, kRapportsoort);
    rapport.tekst += *tekst;
    rapport.toon();
    return true;
}

} // namespace nsPersonenlijstOverzicht
