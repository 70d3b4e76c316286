// Deciding whether a record file needs packing, packing it through its sibling copies, and the
// check after an open.
#include "storage/ClsBestandherstel.h"

#include "storage/nsZusterbestanden.h"

#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "settings/nsProgrammastatus.h"

#include <QtEndian>
#include <mutex>

namespace {
[[noreturn]] void faal(const char *tekst, const QString &alias,
                       eFoutsoort soort = eFoutsoort::InvoerUitvoer) {
    throw EKwendelFout(QString::fromUtf8(tekst) + alias, soort);
}
} // namespace

ClsBestandherstel::ClsBestandherstel(bool alleenControleren, IHerstelVoortgang &voortgang, IHerstelLog &log,
                                     IHerstelStop &stop)
    : alleenControleren(alleenControleren), m_voortgang(voortgang), m_log(log), m_stop(stop),
      m_packMinimum(nsProgrammaSettings::Main::PackMinimum),
      m_packFactor(nsProgrammaSettings::Main::PackFactor) {
}

void ClsBestandherstel::schrijfLogtekst(const QString &tekst) {
    logtekst = tekst;
    m_log.schrijfLogtekst(logtekst);
}

void ClsBestandherstel::toonVoortgang() {
    m_voortgang.toonVoortgang(voortgangMaximum, voortgangPositie);
}

bool ClsBestandherstel::moetStoppen() const {
    return m_stop.isGestopt() || (alleenControleren && packGeadviseerd);
}

bool ClsBestandherstel::geenPackNodig(bool forceer, ClsRecordbestand &bestand) {
    const quint32 verwijderd = bestand.aantalVerwijderdeRecords();
    const quint32 aantal = bestand.aantalRecords();
    bool nodig = false;
    if (verwijderd != 0) {
        // In 64 bits, so that a large file cannot wrap the products into a wrong advice.
        nodig = forceer || !alleenControleren ||
                (aantal != 0 && qint64(verwijderd) > qint64(m_packMinimum) &&
                 qint64(verwijderd) * 100 >= qint64(m_packFactor) * qint64(aantal));
    }
    if (nodig) {
        packGeadviseerd = true;
        return false;
    }
    schrijfLogtekst(QStringLiteral("Bestandsherstel ") + bestand.alias +
                    QStringLiteral(": geen pack, want ") + QString::number(verwijderd) +
                    QStringLiteral(" verwijderde records van de ") + QString::number(aantal));
    return true;
}

QByteArray ClsBestandherstel::pakSlots(ClsRecordbestand &bestand, quint32 aantal) {
    ClsGeheugenStroom bron;
    bron.laadUitBestand(bestand.bestandsnaam);
    const QByteArray &in = bron.inhoud();
    const qint64 slot = bestand.recordlengte();
    QByteArray uit;
    uit.reserve(in.size());
    // A short header is no error: its missing bytes count as zero.
    QByteArray kop = in.left(ClsFileheader::grootte);
    kop.resize(ClsFileheader::grootte, '\0');
    uit.append(kop);
    for (quint32 i = 0; i < aantal; ++i) {
        if (m_stop.isGestopt())
            faal("Bestandsherstel is onderbroken: ", bestand.alias, eFoutsoort::Geweigerd);
        const qint64 positie = ClsFileheader::grootte + qint64(i) * slot;
        if (positie + slot > in.size())
            faal("Onverwachte eof tijdens herstel van ", bestand.alias, eFoutsoort::Beschadigd);
        const char *p = in.constData() + positie;
        if (qFromLittleEndian<quint32>(p) != ClsRecordbestand::statusLevend)
            continue;
        uit.append(p, slot);
        ++voortgangPositie;
        toonVoortgang();
    }
    if (m_stop.isGestopt())
        faal("Bestandsherstel is onderbroken: ", bestand.alias, eFoutsoort::Geweigerd);
    uit.squeeze();
    return uit;
}

void ClsBestandherstel::wisselIn(ClsRecordbestand &bestand, const QByteArray &bytes) {
    const QString naam = bestand.bestandsnaam;
    const QString tijdelijk = nsZusterbestanden::tijdelijkeKopie(naam);
    const QString bak = nsZusterbestanden::bakKopie(naam);
    // The new file is whole and durable before the old one moves.
    nsBestand::zetAttributen(tijdelijk, FILE_ATTRIBUTE_NORMAL);
    try {
        auto stroom =
            nsBestandssysteem::openStroom(tijdelijk, eToegang::Schrijven, eDelen::Niemand, eAanmaak::Altijd);
        stroom->schrijfPrecies(bytes);
        if (!stroom->synchroniseer())
            throw EKwendelFout(QStringLiteral("Kan ") + tijdelijk +
                                   QStringLiteral(" niet vastleggen op schijf"),
                               eFoutsoort::InvoerUitvoer);
    } catch (const EKwendelFout &) {
        nsBestand::verwijderBestand(tijdelijk);
        throw;
    }
    bestand.sluit();
    nsBestand::zetAttributen(naam, FILE_ATTRIBUTE_ARCHIVE);
    // A bak copy left from an earlier run would block the swap; the file itself is whole.
    if (nsBestandssysteem::bestaat(bak)) {
        nsBestand::zetAttributen(bak, FILE_ATTRIBUTE_NORMAL);
        if (!nsBestand::verwijderBestand(bak))
            faal("Kan .bak bestand niet verwijderen: ", bestand.alias);
    }
    try {
        nsZusterbestanden::wisselIn(naam, bestand.alias);
    } catch (const EKwendelFout &) {
        faal("Kan bestand niet hernoemen: ", bestand.alias);
    }
    // Judged by the file itself: the packed file must stand under the name, its copy gone.
    if (!nsBestandssysteem::bestaatBestand(naam) || nsBestandssysteem::bestaat(tijdelijk))
        faal("Kan bestand niet hernoemen: ", bestand.alias);
    // The packed file is in place and the caller must rebuild from it; a bak copy that could not be
    // deleted goes at the next initialisation.
    if (nsBestandssysteem::bestaat(bak))
        TFrmLog::Log(QStringLiteral("Kan .bak bestand niet verwijderen: ") + bestand.alias);
}

std::unique_ptr<ClsPackResultaat> ClsBestandherstel::pack(ClsRecordbestand &bestand) {
    const quint32 aantal = bestand.aantalRecords();
    // Packing reads the file from disk: an image held in memory mode is written there first.
    bestand.bewaar();
    const bool hadArchief =
        nsBestandssysteem::leesAttributen(bestand.bestandsnaam) != INVALID_FILE_ATTRIBUTES &&
        (nsBestandssysteem::leesAttributen(bestand.bestandsnaam) & FILE_ATTRIBUTE_ARCHIVE);
    if (uitgebreidLoggen)
        TFrmLog::Log(bestand.alias + QStringLiteral(": start packing #") + QString::number(aantal));
    QByteArray bytes = pakSlots(bestand, aantal);
    auto resultaat = std::make_unique<ClsPackResultaat>();
    resultaat->aantal = quint32((bytes.size() - ClsFileheader::grootte) / bestand.recordlengte());
    wisselIn(bestand, bytes);
    bestand.herlaadAantalRecords();
    {
        std::lock_guard slot(bestand.vergrendeling());
        bestand.openStroom(0);
    }
    // Archive marks a file changed since the tree was last saved: a pack that dropped nothing keeps
    // the mark the file had, so that no unsaved change loses it.
    const bool verkort = bestand.aantalRecords() != aantal;
    nsBestand::zetAttributen(bestand.bestandsnaam,
                             FILE_ATTRIBUTE_READONLY | (verkort || hadArchief ? FILE_ATTRIBUTE_ARCHIVE : 0));
    resultaat->stroom = std::make_unique<ClsGeheugenStroom>(std::move(bytes));
    resultaat->stroom->zoek(ClsFileheader::grootte);
    if (uitgebreidLoggen)
        TFrmLog::Log(bestand.alias + QStringLiteral(": end packing. Deleted ") +
                     QString::number(aantal - resultaat->aantal));
    return resultaat;
}

bool ClsBestandherstel::controleerRecordbestanden(std::span<ClsRecordbestand *const> bestanden) {
    for (ClsRecordbestand *bestand : bestanden) {
        voortgangMaximum = qint32(bestand->aantalRecords());
        voortgangPositie = 0;
        toonVoortgang();
        geenPackNodig(false, *bestand);
        if (moetStoppen())
            break;
    }
    return packGeadviseerd;
}
