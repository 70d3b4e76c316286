// Building the summary lines of a person and the texts made of them.
#include "windows/nsSamenvatting.h"

#include "database/ClsDatabase.h"
#include "database/ClsPersoonKoppeling.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsStringTool.h"
#include "genealogy/nsPersoonOmschrijving.h"

namespace {

using Regels = std::vector<ClsSamenvattingsregel>;

QString v(const char *tekst) { return vertaalAlsString(QString::fromUtf8(tekst)); }

void voegToe(Regels &regels, eRegelsoort soort, qint32 geslacht, const QString &tekst, quint32 persoon,
             qint32 zekerheid = 0) {
    regels.push_back({geslacht, persoon, tekst, soort, zekerheid});
}

void voegKopToe(Regels &regels, const QString &tekst) { voegToe(regels, eRegelsoort::Kop, 0, tekst + ":", 0); }

void voegRegelToe(Regels &regels, eRegelsoort soort) { voegToe(regels, soort, 0, {}, 0); }

QString datumTekst(ClsDatum datum) { return datum.alsTekst(eDatumStijl::Numeriek, false, true); }

// "word:" with the date and the place when set; nothing when neither is.
void voegGebeurtenisToe(Regels &regels, ClsDatabase &db, const ClsPersoon &p, const QString &woord,
                        ClsDatum datum, quint32 plaats) {
    if (datum.isLeeg() && plaats == 0)
        return;
    QString tekst = woord + ":";
    if (!datum.isLeeg())
        tekst += " " + datumTekst(datum);
    if (plaats != 0)
        tekst += " " + db.plaatsen.geefTekst(plaats);
    voegToe(regels, eRegelsoort::Gegeven, 101, tekst, p.recordId());
}

void voegVerwantToe(Regels &regels, const ClsPersoonKoppeling &k, const QString &tekst) {
    voegToe(regels, eRegelsoort::Verwant, k.persoon.record.geslacht, tekst, k.persoon.recordId(),
            k.koppeling.zekerheid);
}

QString omschrijving(ClsDatabase &db, const ClsPersoonKoppeling &k) {
    return maakPersoonOmschrijving(db, k.persoon, false, false);
}

QString term(ClsDatabase &db, const ClsPersoonKoppeling &k, const ClsPersoon &p, qint32 rol) {
    return maakVerwantschapsterm(db, k.persoon, p, rol, QString(), false, false);
}

void voegPartnersToe(Regels &regels, ClsDatabase &db, const ClsPersoon &p) {
    const ClsPersoonKoppelingen partners =
        db.geefGekoppeldePersonen(p.recordId(), 1, p.record.heeftVlag(ePersoonVlag::PartnersHandmatig));
    if (partners.empty())
        return;
    voegRegelToe(regels, eRegelsoort::Scheiding);
    voegKopToe(regels, v(partners.size() == 1 ? "Relatie" : "Relaties"));
    for (const ClsPersoonKoppeling &k : partners) {
        QString tekst = k.relatievormTekst(false, false) + " ";
        if (!k.begindatum.isLeeg())
            tekst += datumTekst(k.begindatum) + " ";
        if (!k.einddatum.isLeeg())
            tekst += v("tot") + " " + datumTekst(k.einddatum) + " ";
        voegVerwantToe(regels, k, tekst + v("met") + " " + omschrijving(db, k));
    }
}

void voegKinderenToe(Regels &regels, ClsDatabase &db, const ClsPersoon &p) {
    const ClsPersoonKoppelingen kinderen =
        db.geefGekoppeldePersonen(p.recordId(), 3, p.record.heeftVlag(ePersoonVlag::KinderenHandmatig));
    if (kinderen.empty())
        return;
    voegRegelToe(regels, eRegelsoort::Scheiding);
    voegKopToe(regels, v(kinderen.size() == 1 ? "Kind" : "Kinderen"));
    for (const ClsPersoonKoppeling &k : kinderen)
        voegVerwantToe(regels, k, term(db, k, p, 3) + omschrijving(db, k));
}

void voegFamilieToe(Regels &regels, ClsDatabase &db, const ClsPersoon &p) {
    const ClsPersoonKoppelingen ouders = db.geefGekoppeldePersonen(p.recordId(), 2, 0);
    const ClsPersoonKoppelingen gezin = geefKinderenVanPersonen(db, ouders, 0);
    if (ouders.empty() && gezin.empty())
        return;
    voegRegelToe(regels, eRegelsoort::DubbeleScheiding);
    if (!ouders.empty()) {
        voegKopToe(regels, v("Ouders"));
        for (const ClsPersoonKoppeling &k : ouders)
            voegVerwantToe(regels, k, term(db, k, p, 2) + omschrijving(db, k));
    }
    if (!gezin.empty()) {
        if (!ouders.empty())
            voegRegelToe(regels, eRegelsoort::Scheiding);
        voegKopToe(regels, v("Gezin"));
        for (const ClsPersoonKoppeling &k : gezin)
            voegVerwantToe(regels, k, term(db, k, p, 6) + omschrijving(db, k));
    }
}

} // namespace

namespace nsSamenvatting {

QString lijkbezorgingWoord(quint8 soort) {
    static const char *const woorden[] = {"crematie", "begrafenis", "tbs", "vermist", "onbekend", "resomatie"};
    return v(soort < std::size(woorden) ? woorden[soort] : "onbekend");
}

ClsInhoud maak(ClsDatabase &db, quint32 persoonId) {
    ClsInhoud inhoud;
    const ClsPersoon p = db.geefPersoon(persoonId);
    if (persoonId == 0 || p.recordId() == 0)
        return inhoud;
    Regels &regels = inhoud.regels;
    const ClsPersoonRecord &r = p.record;
    voegKopToe(regels, v("Persoon"));
    inhoud.naam = db.naamVanPersoon(p, 3, false);
    if (r.code != 0)
        inhoud.naam += " [" + db.codes.geefTekst(r.code) + "]";
    voegToe(regels, eRegelsoort::Gegeven, r.geslacht, inhoud.naam, p.recordId());
    voegGebeurtenisToe(regels, db, p, v("geboorte"), r.geboorteDatum, r.geboortePlaats);
    voegGebeurtenisToe(regels, db, p, v("doop"), r.doopDatum, r.doopPlaats);
    voegGebeurtenisToe(regels, db, p, v("overlijden"), r.overlijdensDatum, r.overlijdensPlaats);
    voegGebeurtenisToe(regels, db, p, lijkbezorgingWoord(r.lijkbezorging), r.begrafenisDatum, r.begrafenisPlaats);
    voegPartnersToe(regels, db, p);
    voegKinderenToe(regels, db, p);
    voegFamilieToe(regels, db, p);
    return inhoud;
}

QString kopie(const Regels &regels) {
    QStringList uit;
    for (const ClsSamenvattingsregel &r : regels)
        uit.append(r.soort == eRegelsoort::Scheiding || r.soort == eRegelsoort::DubbeleScheiding ? QString() : r.tekst);
    return uit.join("\r\n");
}

QString overzicht(const Regels &regels) {
    QString body = "<p><b>" + v("Samenvatting") + " " + "</b></p>";
    for (const ClsSamenvattingsregel &r : regels) {
        const QString tekst = nsStringTool::alsHtml(r.tekst, 0, false, false);
        switch (r.soort) {
        case eRegelsoort::Kop:
            body += "<b>" + tekst + "</b><br />";
            break;
        case eRegelsoort::Scheiding:
        case eRegelsoort::DubbeleScheiding:
            body += "<br />";
            break;
        default:
            body += tekst + "<br />";
        }
    }
    return body;
}

} // namespace nsSamenvatting
