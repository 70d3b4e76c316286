// The version-7 conversion: its steps from the log to the packed tree, its one failure handler and
// its clean-up.
#include "database/ClsConversieNaar8.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"

#include "dates/ClsDatumEnTijd.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/ClsZipArchief.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "settings/nsEigenschappen.h"

#include <QtEndian>

namespace {
QString v(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

[[noreturn]] void faal(const QString &tekst) {
    throw EKwendelFout(tekst, eFoutsoort::InvoerUitvoer);
}

// Fills the "%s" places of a format in order; a "%s" inside a value stays as it is.
QString vulIn(const QString &formaat, std::initializer_list<QString> waarden) {
    const QStringList delen = formaat.split(QStringLiteral("%s"));
    QString uit = delen.front();
    auto waarde = waarden.begin();
    for (qsizetype i = 1; i < delen.size(); ++i) {
        uit += waarde != waarden.end() ? *waarde++ : QStringLiteral("%s");
        uit += delen[i];
    }
    return uit;
}

void verwijder(const QString &pad) {
    if (!nsBestandssysteem::bestaat(pad))
        return;
    nsBestand::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
    nsBestand::verwijderBestand(pad);
}

const QString tag = QStringLiteral(" - voor conversie vs 8");

// The member files that are copied unchanged after the media conversion, and those then closed.
constexpr const char *overigeBestanden[] = {"_at",  "_ci",  "_gr",  "_mm",  "_mv",  "_sf",   "_sh",
                                            "_so",  "_sp",  "_sr",  "_cii", "_gri", "_kp",   "_mmi",
                                            "_mvi", "_xhi", "_xoi", "_xpi", "_grkp", "_sfkp"};
constexpr const char *teSluiten[] = {"_sp", "_kp",  "_sr",  "_xpi", "_sh", "_xhi", "_so",
                                     "_xoi", "_sf", "_sfkp", "_ma",  "_makp", "_gr", "_grkp",
                                     "_gri", "_ci", "_cii", "_mm",  "_mmi", "_mv",  "_mvi"};
constexpr const char *tekstbestanden[] = {"_aa", "_an", "_bp", "_br", "_cd", "_ct", "_fu", "_gt", "_hh",
                                          "_ld", "_mt", "_mu", "_nt", "_ol", "_op", "_os", "_oz", "_pk",
                                          "_pl", "_rd", "_rl", "_st", "_ti", "_uz", "_vn", "_vv"};
const QString kwl = QStringLiteral(".kwl");

ClsConversieNaar8::FnVenster &vensterfabriek() {
    static ClsConversieNaar8::FnVenster fabriek;
    return fabriek;
}
} // namespace

struct ClsConversieNaar8::Paden {
    explicit Paden(const QString &p)
        : pad(p), stam(nsBestand::zonderExtensie(p)), log(stam + QStringLiteral(" conversie.log")),
          archief(stam + tag + QStringLiteral(".kwx")), nieuw(stam + QStringLiteral(" - conversie vs8.kwst")),
          nieuwLog(stam + QStringLiteral(" - conversie vs8.log")), geparkeerd(p + QStringLiteral(" $rename $ ")) {
    }
    QString pad, stam, log, archief, nieuw, nieuwLog, geparkeerd;
};

void ClsConversieNaar8::zetVensterfabriek(FnVenster fabriek) {
    vensterfabriek() = std::move(fabriek);
}

std::unique_ptr<IConversieVenster> ClsConversieNaar8::maakVenster() {
    return vensterfabriek() ? vensterfabriek()() : nullptr;
}

bool ClsConversieNaar8::voerUit(const QString &pad) {
    std::unique_ptr<IConversieVenster> venster = maakVenster();
    struct Sluiter {
        IConversieVenster *venster;
        ~Sluiter() {
            if (venster)
                venster->sluit();
        }
    } sluiter{venster.get()};
    if (venster)
        venster->toon();
    ClsConversieNaar8 conversie(venster.get());
    return conversie.converteer(pad);
}

ClsConversieNaar8::ClsConversieNaar8(IConversieVenster *venster) : m_venster(venster) {
}

ClsConversieNaar8::~ClsConversieNaar8() = default;

bool ClsConversieNaar8::converteer(const QString &pad) {
    const Paden p(pad);
    vorigeDatabase = actieveDatabase.load();
    // The program-wide tree comes back on every way out, an exception included.
    struct Terugzetten {
        ClsDatabase *vorige;
        ~Terugzetten() { actieveDatabase.store(vorige); }
    } terugzetten{vorigeDatabase};
    bool resultaat = false;
    try {
        stappen(p);
        resultaat = true;
    } catch (const EKwendelFout &fout) {
        melding = vulIn(v("Kan het bestand %s niet converteren naar versie 8 (%s)"), {pad, fout.bericht()});
        schrijfLog(melding);
        toonFout(melding);
    } catch (...) {
        eindOpruiming(p, false);
        throw;
    }
    eindOpruiming(p, resultaat);
    return resultaat;
}

void ClsConversieNaar8::stappen(const Paden &p) {
    // 1. The log, appended to; others may read it but not write.
    const bool bestaat = nsBestandssysteem::bestaatBestand(p.log);
    logstroom = nsBestandssysteem::probeerOpen(p.log, eToegang::Schrijven, eDelen::Lezers,
                                               bestaat ? eAanmaak::Bestaand : eAanmaak::Nieuw);
    if (!logstroom || logstroom->zoek(0, eZoekVanaf::Eind) < 0) {
        logstroom.reset();
        faal(v("Kan het logbestand niet openen"));
    }
    // 2.
    melding = vulIn(QStringLiteral("Start conversie %s"), {p.pad});
    schrijfLog(melding);
    schrijfLog(QString());
    balk(IConversieVenster::eBalk::Totaal, 0, 1);
    schrijfLog(QString());

    // 3. The old tree, unpacked into its own working folder.
    staplabel("Open huidige bestand");
    schrijfLog(QString());
    oudeDatabase = std::make_unique<ClsDatabase>(p.pad, directeModus);
    actieveDatabase.store(oudeDatabase.get());
    nsBestandssysteem::maakMap(oudeDatabase->werkmap);
    if (!nsBestand::pakStamboomUit(oudeDatabase.get(), oudeDatabase->werkmap, oudeDatabase->stamboomnaam,
                                   p.pad))
        faal(v("Kan het bestand niet uitpakken"));
    schrijfLog(QString());

    // 4. The old header, for the two fields the new tree takes over.
    staplabel("Lees eigenschappen van stamboom");
    schrijfLog(QString());
    ClsDatabaseHeader oudeKop;
    {
        std::unique_ptr<ClsStroom> stroom = nsBestandssysteem::probeerOpen(p.pad, eToegang::Lezen, eDelen::Lezers);
        if (!stroom)
            faal(v("Kan de eigenschappen van de stamboom niet lezen"));
        std::array<quint8, ClsDatabaseHeader::grootte> bytes = oudeKop.bytes();
        // The classification required the whole header already; a short read leaves the rest empty.
        qint64 gelezen = 0;
        while (gelezen < ClsDatabaseHeader::grootte) {
            const qint64 n = stroom->lees(bytes.data() + gelezen, ClsDatabaseHeader::grootte - gelezen);
            if (n <= 0)
                break;
            gelezen += n;
        }
        oudeKop.leesVan(bytes);
    }
    schrijfLog(QString());

    // 5.
    stapBackup(p);

    // 6. The empty current tree beside it, in memory mode; from here on the program-wide tree.
    staplabel("Maak nieuw stamboombestand");
    schrijfLog(QString());
    nieuweDatabase = std::make_unique<ClsDatabase>(p.nieuw, geheugenModus);
    actieveDatabase.store(nieuweDatabase.get());
    if (!nieuweDatabase->maakNieuweStamboom(QString()))
        faal(v("Fout tijdens initiëren nieuwe stamboom"));
    if (!nieuweDatabase->openStamboom(false))
        faal(v("Fout tijdens initiëren bestaande stamboom"));
    schrijfLog(QString());

    // 7. The new tree keeps its own GUID.
    staplabel("Bewaar eigenschappen in nieuwe stamboom");
    nieuweDatabase->kopregel().zetAantalPersonen(oudeKop.aantalPersonen());
    nieuweDatabase->kopregel().zetHuidigePersoon(oudeKop.huidigePersoon());
    schrijfLog(QString());

    // 8, 9.
    staplabel("Converteer bestanden");
    schrijfLog(QString());
    staplabel("Kopieer bestanden");
    stapKopieer();
    schrijfLog(QString());

    // 10.
    stapAfsluiten(p);
    schrijfLog(QString());

    // 11. What the conversion made is gone; the parked old tree last.
    ruimOp();
    verwijder(p.nieuw);
    TFrmLog::SluitLog();
    verwijder(p.nieuwLog);
    m_geparkeerd = false;
    verwijder(p.geparkeerd);

    // 12.
    staplabel(" Gereed ");
}

void ClsConversieNaar8::stapBackup(const Paden &p) {
    staplabel("Maak veiligheidskopie");
    schrijfLog(QString());
    m_basis = oudeDatabase->stamboommap + oudeDatabase->stamboomnaam;
    const QString kopie = m_basis + tag + QStringLiteral(".kwst");
    const QString logkopie = m_basis + tag + QStringLiteral(".log");
    if (!nsBestand::kopieerBestand(m_basis + QStringLiteral(".kwst"), kopie, false))
        faal(v("Kan geen kopie maken van ") + m_basis + QStringLiteral(".kwst"));
    const bool metLog = nsBestandssysteem::bestaatBestand(m_basis + QStringLiteral(".log"));
    if (metLog && !nsBestand::kopieerBestand(m_basis + QStringLiteral(".log"), logkopie, false))
        faal(v("Kan geen kopie maken van ") + m_basis + QStringLiteral(".log"));
    verwijder(p.archief);
    // Written at once, not at the end: the old tree is parked and packed over only when its backup
    // is really on disk.
    ClsZipArchief archief(p.archief);
    archief.voegBestandToe(kopie, nsBestand::bestandsnaamUitPad(kopie));
    if (metLog)
        archief.voegBestandToe(logkopie, nsBestand::bestandsnaamUitPad(logkopie));
    archief.sluit();
    schrijfLog(QString());
}

void ClsConversieNaar8::stapKopieer() {
    ClsDatabase &oud = *oudeDatabase;
    ClsDatabase &nieuw = *nieuweDatabase;
    nsBestand::zetAttributenRecursief(oud.werkmap, FILE_ATTRIBUTE_NORMAL);
    nsBestand::zetAttributenRecursief(nieuw.werkmap, FILE_ATTRIBUTE_NORMAL);
    const QString ini = QStringLiteral(".ini");
    if (nsBestandssysteem::bestaatBestand(oud.basispad + ini))
        kopieerBestaand(oud.basispad + ini, nieuw.basispad + ini);
    nsEigenschappen::lees(nieuw.basispad + ini);
    for (const char *achtervoegsel : tekstbestanden)
        kopieerDeelbestand(*nieuw.bestandMetAchtervoegsel(QString::fromLatin1(achtervoegsel)),
                           QLatin1String(achtervoegsel) + kwl);
    balk(IConversieVenster::eBalk::Bestand, 0, m_bestandMaximum);
    converteerMateriaal();
    converteerMateriaalkoppelingen();
    nieuw.zetModus(directeModus, true);
    // A file the old tree lacks leaves the new tree's empty one in place.
    for (const char *achtervoegsel : overigeBestanden) {
        const QString naam = QLatin1String(achtervoegsel) + kwl;
        if (nsBestandssysteem::bestaatBestand(oud.basispad + naam))
            kopieerBestaand(oud.basispad + naam, nieuw.basispad + naam);
    }
    for (const char *achtervoegsel : teSluiten)
        nieuw.bestandMetAchtervoegsel(QString::fromLatin1(achtervoegsel))->sluit();
}

void ClsConversieNaar8::stapAfsluiten(const Paden &p) {
    staplabel(" Afsluiten ");
    nsBestand::zetAttributen(p.pad, FILE_ATTRIBUTE_NORMAL);
    nsBestand::verwijderMapInhoud(oudeDatabase->werkmap, false);
    nsBestand::zetAttributen(p.pad, FILE_ATTRIBUTE_NORMAL);
    if (!nsBestand::hernoemBestand(p.pad, p.geparkeerd))
        faal(v("Kan het bestand niet hernoemen"));
    m_geparkeerd = true;
    // The container stores the member names without the tree name: it opens under the path's name.
    if (!nieuweDatabase->pakInNaar(p.pad))
        faal(v("Kan het stamboombestand niet onder een andere naam bewaren"));
}

void ClsConversieNaar8::eindOpruiming(const Paden &p, bool resultaat) {
    if (!resultaat && m_geparkeerd)
        zetGeparkeerdTerug(p);
    if (!m_basis.isEmpty()) {
        verwijder(m_basis + tag + QStringLiteral(".kwst"));
        verwijder(m_basis + tag + QStringLiteral(".log"));
    }
    if (!resultaat)
        ruimOp();
    logstroom.reset();
}

// A failure after the old tree was parked: the tree goes back to its path, as it was.
void ClsConversieNaar8::zetGeparkeerdTerug(const Paden &p) {
    m_geparkeerd = false;
    verwijder(p.pad);
    verwijder(nsBestand::tijdelijkeKopie(p.pad));
    if (nsBestand::hernoemBestand(p.geparkeerd, p.pad))
        schrijfLog(QStringLiteral("Oorspronkelijk bestand teruggezet: ") + p.pad);
    else
        schrijfLog(QStringLiteral("Kan het oorspronkelijke bestand niet terugzetten: ") + p.geparkeerd);
}

void ClsConversieNaar8::ruimOp() {
    // Back first, so that the program-wide tree never names a tree being destroyed.
    actieveDatabase.store(vorigeDatabase);
    nieuweDatabase.reset();
    oudeDatabase.reset();
}

void ClsConversieNaar8::schrijfLog(const QString &tekst, bool metTijd) {
    if (!logstroom)
        return;
    QString regels;
    if (metTijd && !tekst.isEmpty())
        regels = ClsDatumEnTijd().alsTekst() + QStringLiteral("\r\n");
    regels += tekst + QStringLiteral("\r\n");
    QByteArray bytes(regels.size() * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(regels.utf16(), regels.size(), bytes.data());
    logstroom->schrijf(bytes.constData(), bytes.size());
}

void ClsConversieNaar8::kopieerDeelbestand(ClsBestandbasis &bestand, const QString &achtervoegsel) {
    bestand.sluit();
    kopieerBestaand(oudeDatabase->basispad + achtervoegsel, nieuweDatabase->basispad + achtervoegsel);
    bestand.initialiseer(bestand.bestandsnaam);
}

void ClsConversieNaar8::kopieerBestaand(const QString &bron, const QString &doel) {
    if (!nsBestand::kopieerBestand(bron, doel, false))
        faal(v("Bestand") + u' ' + bron + u' ' + v("niet gekopieerd"));
}

void ClsConversieNaar8::staplabel(const char *tekst) {
    const QString vertaald = v(tekst);
    if (m_venster)
        m_venster->zetStaplabel(vertaald);
    schrijfLog(vertaald);
}

void ClsConversieNaar8::balk(IConversieVenster::eBalk welke, qint32 positie, qint32 maximum) {
    if (welke == IConversieVenster::eBalk::Bestand)
        m_bestandMaximum = maximum;
    if (m_venster)
        m_venster->zetBalk(welke, positie, maximum);
}
