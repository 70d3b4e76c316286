// Texts stored in the tree on their way into a report, and the report's output folder.
#include "templates/ClsSjabloonParser.h"
#include "templates/IRapportThread.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/nsBestandssysteem.h"
#include "settings/nsVoorkeurenRapport.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/nsSjabloonParserHelper.h"

#include <QDir>

namespace {
using Tabel = ClsBestandMetTekstrecords ClsDatabase::*;

QString opgeslagen(Tabel tabel, quint32 id, bool sorteerAls = false) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || id == 0)
        return {};
    return (db->*tabel).geefTekst(id, nullptr, sorteerAls);
}

bool noemtMateriaal(const QString &tekst) {
    return tekst.contains(QStringLiteral("$MATERIAAL")) || tekst.contains(QStringLiteral("$KWENDEL"));
}
} // namespace

QString ClsSjabloonParser::tekstVoorUitvoer(const QString &tekst) {
    if (tekst.isEmpty())
        return {};
    // Most stored texts (names, places) hold no folder macro ("$") and no protected section ("[*",
    // "*]"): nothing to copy, expand or remove, and the text goes out as it is.
    if (!tekst.contains(u'$') && !tekst.contains(u'*'))
        return tekst;
    QString uit = tekst;
    if (noemtMateriaal(tekst)) {
        // Settled first: an empty folder would copy into the working folder.
        zorgVoorUitvoermap();
        // Through the run's copy step: two files of one name get names of their own.
        QHash<QString, QString> namen;
        nsSjabloonParserHelper::kopieerMateriaalUitTekst(
            tekst, uitvoerMap, [this](const QString &bron, const QString &naam) { return kopieerNaarUitvoer(bron, naam); },
            &namen, &weggelaten);
        // The files lie flat in the output folder, so a reference names the copy alone.
        uit = nsSjabloonParserHelper::verwijzingenNaarKopie(tekst, &namen);
    }
    const qint32 modus = nsInstellingen::PreferencesReportText::PublishSecretText ? 1 : 0;
    return vervangPadMacros(uit, modus, true, true);
}

QString ClsSjabloonParser::beveiligdeNotitie(quint32 notitieId) {
    const qint32 modus = nsInstellingen::PreferencesReportText::PublishSecretText ? 2 : 0;
    return vervangPadMacros(opgeslagen(&ClsDatabase::notities, notitieId), modus, false, true);
}

QString ClsSjabloonParser::feitTekst(const ClsSjabloonBlokContext &context, qint32 tokenId) {
    using namespace nsFeitsoort;
    const ClsFeitRecord &f = context.huidigFeit;
    if (f.id == 0)
        return {};
    // A field holds a text of one kind only: the kind's own text (`waarde`) lies in the kind's table,
    // place and country belong to an address, occupation and religion to their kinds. A fact of
    // another kind may still hold an id there (left by a change of kind), naming a text of another
    // table; so a keyword answers only for the kind its field serves. Source and note: every kind.
    constexpr qint32 elkeSoort = Geen - 1;
    Tabel tabel = nullptr;
    quint32 id = 0;
    qint32 soort = elkeSoort;
    bool sorteerAls = false;
    switch (tokenId) {
    case 143: tabel = &ClsDatabase::bronnen, id = f.bron; break;
    case 144:
    case 160: tabel = &ClsDatabase::notities, id = f.notitie; break;
    case 145: tabel = &ClsDatabase::straten, id = f.waarde, soort = Adres; break;
    case 147: tabel = &ClsDatabase::plaatsen, id = f.plaats, soort = Adres; break;
    case 148: tabel = &ClsDatabase::landen, id = f.land, soort = Adres; break;
    case 150: tabel = &ClsDatabase::beroepen, id = f.beroep, soort = Beroep; break;
    case 151: tabel = &ClsDatabase::religies, id = f.religie, soort = Religie; break;
    case 152: tabel = &ClsDatabase::titels, id = f.waarde, soort = Titel; break;
    case 153: tabel = &ClsDatabase::onderscheidingen, id = f.waarde, soort = Onderscheiding; break;
    case 154: tabel = &ClsDatabase::predikaten, id = f.waarde, soort = Predikaat; break;
    case 155: tabel = &ClsDatabase::vermeldingen, id = f.waarde, soort = Vermelding; break;
    case 156: tabel = &ClsDatabase::opleidingen, id = f.waarde, soort = Opleiding; break;
    case 157: tabel = &ClsDatabase::functies, id = f.waarde, soort = Functie; break;
    case 158: tabel = &ClsDatabase::heerlijkheden, id = f.waarde, soort = Heerlijkheid; break;
    case 159: tabel = &ClsDatabase::categorieen, id = f.waarde, soort = Categorie; break;
    case 597: tabel = &ClsDatabase::plaatsen, id = f.plaats, soort = Adres, sorteerAls = true; break;
    case 598: tabel = &ClsDatabase::straten, id = f.waarde, soort = Adres, sorteerAls = true; break;
    default: return {};
    }
    if (soort != elkeSoort && f.soort != soort)
        return {};
    return tekstVoorUitvoer(opgeslagen(tabel, id, sorteerAls));
}

QString ClsSjabloonParser::geboorteTekst(const ClsPersoon &persoon, qint32 tokenId) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return {};
    ClsGeboorteRecord g;
    db->leesGeboorte(persoon, g);
    const quint32 id = tokenId == 1 ? g.aangifteBron : tokenId == 16 ? g.doopBron : tokenId == 34 ? g.geboorteBron : 0;
    return tekstVoorUitvoer(opgeslagen(&ClsDatabase::bronnen, id));
}

QString ClsSjabloonParser::overlijdenTekst(const ClsPersoon &persoon, qint32 tokenId) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return {};
    ClsOverlijdenRecord o;
    db->leesOverlijden(persoon, o);
    switch (tokenId) {
    case 74: return tekstVoorUitvoer(opgeslagen(&ClsDatabase::bronnen, o.overlijdensBron));
    case 76: return tekstVoorUitvoer(opgeslagen(&ClsDatabase::oorzakenOverlijden, o.oorzaak));
    case 8:
    case 11: return tekstVoorUitvoer(opgeslagen(&ClsDatabase::bronnen, o.begrafenisBron));
    case 115: return tekstVoorUitvoer(opgeslagen(&ClsDatabase::bronnen, o.aangifteBron));
    default: return {};
    }
}

QString ClsSjabloonParser::relatieTekst(const ClsSjabloonBlokContext &context, qint32 tokenId) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || context.relatieId == 0)
        return {};
    ClsRelatieRecord r;
    db->leesRelatie(quint32(context.relatieId), r, true);
    Tabel tabel = &ClsDatabase::bronnen;
    quint32 id = 0;
    switch (tokenId) {
    case 71: tabel = &ClsDatabase::notities, id = r.notitie; break;
    case 93: tabel = &ClsDatabase::plaatsen, id = r.relatiePlaats; break;
    case 273: id = r.relatieBron; break;
    case 275:
    case 290: tabel = &ClsDatabase::plaatsen, id = r.ondertrouwPlaats; break;
    case 276:
    case 292: id = r.ondertrouwBron; break;
    case 132:
    case 297: tabel = &ClsDatabase::plaatsen, id = r.kerkelijkPlaats; break;
    case 133:
    case 298: id = r.kerkelijkBron; break;
    case 284:
    case 296:
    case 303:
    case 307: tabel = &ClsDatabase::plaatsen, id = r.scheidingPlaats; break;
    case 279:
    case 295:
    case 301:
    case 305: tabel = &ClsDatabase::redenenScheiding, id = r.scheidingReden; break;
    case 280:
    case 294:
    case 302:
    case 306: id = r.scheidingBron; break;
    default: return {};
    }
    return tekstVoorUitvoer(opgeslagen(tabel, id));
}

void ClsSjabloonParser::wachtOpPaginas() {
    if (rapportThread)
        rapportThread->wachtOpPaginas();
}

void ClsSjabloonParser::zorgVoorUitvoermap() {
    if (uitvoerMap.isEmpty()) {
        if (verzoek->uitvoermap.isEmpty())
            verzoek->uitvoermap = nsKwendelFolder::rapportuitvoermap();
        uitvoerMap = verzoek->uitvoermap;
    }
    verzoek->uitvoermap = uitvoerMap;
    // A site writes one page per person: making the folder for each page cost more than writing
    // the page's text. So a folder made before is only looked at, and made again when it went.
    if (uitvoerMap == gemaakteUitvoermap && nsBestandssysteem::bestaatMap(uitvoerMap))
        return;
    gemaakteUitvoermap = QDir().mkpath(uitvoerMap) ? uitvoerMap : QString();
}
