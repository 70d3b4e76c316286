// The quick search of the person list: probe and lower bound.
#include "windows/nsPersonenlijstZoeken.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "windows/nsPersonenlijstKolommen.h"

namespace {

using namespace nsPersonenlijstKolommen;

quint32 aanvulling(const ClsBestandMetTekstrecords &tabel, const QString &tekst) {
    return tekst.isEmpty() ? 0 : tabel.zoekAanvulling(tekst);
}

ClsDatum alsDatum(const QString &tekst) {
    return tekst.isEmpty() ? ClsDatum() : ClsDatum::leesTekst(tekst, true);
}

// A whole number, or false.
bool alsGetal(const QString &tekst, qint64 &getal) {
    bool goed = false;
    getal = tekst.trimmed().toLongLong(&goed);
    return goed;
}

} // namespace

const ClsBestandMetTekstrecords *nsPersonenlijstZoeken::aanvulTabel(const ClsDatabase &db, qint32 kolom) {
    switch (kolom) {
    case Tussenvoegsel:
        return &db.tussenvoegsels;
    case Achternaam:
        return &db.achternamen;
    case Voornaam:
    case Roepnaam:
        return &db.voornamen;
    case PlaatsGeboren:
    case PlaatsOverleden:
        return &db.plaatsen;
    case Code:
        return &db.codes;
    default:
        return nullptr;
    }
}

ClsPersoon nsPersonenlijstZoeken::maakProbe(const ClsDatabase &db, const std::vector<Invoer> &invoer,
                                            int *cijferfouten) {
    ClsPersoon probe;
    ClsPersoonRecord &r = probe.record;
    const auto overleden = [&r] { r.zetVlag(ePersoonVlag::Overleden, true); };
    for (const Invoer &i : invoer) {
        const QString &t = i.tekst;
        qint64 getal = 0;
        switch (i.kolom) {
        case Tussenvoegsel:
            r.tussenvoegsel = aanvulling(db.tussenvoegsels, t);
            break;
        case Achternaam:
            r.achternaam = aanvulling(db.achternamen, t);
            break;
        case Voornaam:
            r.voornamen = aanvulling(db.voornamen, t);
            break;
        case Roepnaam:
            r.roepnaam = aanvulling(db.voornamen, t);
            break;
        case Geboren:
            r.geboorteDatum = alsDatum(t);
            break;
        case PlaatsGeboren:
            r.geboortePlaats = aanvulling(db.plaatsen, t);
            break;
        case Leeg6:
            r.doopDatum = alsDatum(t);
            break;
        case Overleden:
            r.overlijdensDatum = alsDatum(t);
            overleden();
            break;
        case PlaatsOverleden:
            r.overlijdensPlaats = aanvulling(db.plaatsen, t);
            overleden();
            break;
        case Leeg9:
            r.begrafenisDatum = alsDatum(t);
            overleden();
            break;
        case Code:
            r.code = aanvulling(db.codes, t);
            break;
        case Gewijzigd:
            r.wijzigDatum = alsDatum(t);
            break;
        case Intern:
        case Match:
            if (t.isEmpty())
                break;
            if (!alsGetal(t, getal)) {
                if (cijferfouten)
                    ++*cijferfouten;
                break;
            }
            if (i.kolom == Intern)
                r.id = quint32(getal);
            else
                r.aantalMatches = qint32(getal + 1);
            break;
        default:
            break;
        }
    }
    return probe;
}

qint32 nsPersonenlijstZoeken::zoekRij(const ClsDatabase &db, const std::vector<Invoer> &invoer) {
    int fouten = 0;
    const ClsPersoon probe = maakProbe(db, invoer, &fouten);
    for (int i = 0; i < fouten; ++i)
        toonFout(ClsVertaaltabel::vertaal(QStringLiteral("Alleen cijfers zijn toegestaan."), true), 0);
    return db.positieInPersonenlijst(probe);
}
