// The version-7 conversion: the window it drives, its steps from the log to the packed tree, its one
// failure handler, its log and the program-wide tree.
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/nsConversieNaar8.h"
#include "database/nsWerkmap.h"

#include "dates/ClsDatumEnTijd.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"

#include <QtEndian>

using namespace nsConversieNaar8;

namespace {
ClsConversieNaar8::FnVenster &vensterfabriek() {
    static ClsConversieNaar8::FnVenster fabriek;
    return fabriek;
}
} // namespace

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
    // The tree file itself, read again as it stands (the classification required its whole header).
    try {
        nsWerkmap::leesKopregelUitContainer(*oudeDatabase);
    } catch (const EKwendelFout &) {
        faal(v("Kan de eigenschappen van de stamboom niet lezen"));
    }
    const ClsDatabaseHeader oudeKop = oudeDatabase->kopregel();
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
