// The lifecycle of a record file: creation, size, closing, saving, mode switch, crash-safe initialisation.
#include "storage/ClsRecordbestand.h"

#include "storage/AlleenLezenModus.h"
#include "storage/nsZusterbestanden.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/ClsGeheugenStroom.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"

#include <mutex>
#include <utility>

ClsRecordbestand::~ClsRecordbestand() {
    // Teardown writes nothing: an image that bewaar has not written goes with the object.
    if (m_stroom) {
        m_stroom.reset();
        nsBestand::zetAttributen(bestandsnaam, sluitattributen());
    }
}

bool ClsRecordbestand::maakBestandAan() {
    if (!nsBestand::maakLeegBestand(bestandsnaam))
        return false;
    try {
        auto stroom = nsBestandssysteem::openStroom(bestandsnaam, eToegang::Schrijven, eDelen::Lezers,
                                                    eAanmaak::Bestaand);
        std::array<quint8, ClsFileheader::grootte> bytes{};
        ClsFileheader().schrijfNaar(bytes);
        if (stroom->schrijf(bytes.data(), bytes.size()) != ClsFileheader::grootte)
            throw EKwendelFout(QStringLiteral("Kan geen header maken voor ") + bestandsnaam,
                               eFoutsoort::InvoerUitvoer);
    } catch (const EKwendelFout &) {
        nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_READONLY);
        throw;
    }
    nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_READONLY);
    return true;
}

quint32 ClsRecordbestand::bestandsgrootte() {
    // A size query only reads, like the count: the read-only mode does not stop it.
    std::lock_guard slot(m_vergrendeling);
    return static_cast<quint32>(nsBestand::bestandsgrootte(bestandsnaam));
}

void ClsRecordbestand::sluit() {
    std::lock_guard slot(m_vergrendeling);
    m_cache.leeg();
    if (!m_stroom)
        return;
    m_stroom.reset();
    nsBestand::zetAttributen(bestandsnaam, sluitattributen());
}

quint32 ClsRecordbestand::sluitattributen() const {
    // A file changed since the last save keeps its archive mark, which crash recovery looks for.
    return dirty == 1 ? FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_READONLY;
}

void ClsRecordbestand::bewaar() {
    std::lock_guard slot(m_vergrendeling);
    if (nsAlleenLezen::weigertHuidigeThread() || !m_stroom || modus == directeModus || !m_stroomInGeheugen)
        return;
    // An image that nothing changed is the file still: it is not written again, so that leaving
    // memory mode after reading alone (an export) cannot fail on a full disk nor mark the file changed.
    auto &beeld = static_cast<ClsGeheugenStroom &>(*m_stroom);
    if (beeld.isOngewijzigd())
        return;
    // Through the $$$ copy, so that a crash halfway never leaves a half-written file.
    nsZusterbestanden::schrijfVeilig(bestandsnaam, std::as_const(beeld).inhoud(), alias);
    beeld.markeerBewaard();
    nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
}

void ClsRecordbestand::zetModus(qint32 nieuweModus) {
    std::lock_guard slot(m_vergrendeling);
    // Refused as a whole: closing without the save would drop an unsaved image.
    if (nsAlleenLezen::weigertHuidigeThread())
        return;
    bewaar();
    modus = nieuweModus;
    sluit();
}

void ClsRecordbestand::zetModusNaBewaren(qint32 nieuweModus) {
    std::lock_guard slot(m_vergrendeling);
    if (nsAlleenLezen::weigertHuidigeThread())
        return;
    modus = nieuweModus;
    sluit();
}

void ClsRecordbestand::faalInitialisatie(const QString &tekst) {
    TFrmLog::Log(tekst);
    throw EKwendelFout(tekst, eFoutsoort::InvoerUitvoer);
}

void ClsRecordbestand::herstelZusterbestanden() {
    nsZusterbestanden::herstel(bestandsnaam, alias);
}

void ClsRecordbestand::snijOnvolledigRecordAf() {
    // A failed append can leave part of a slot at the end; it is no record and is cut off.
    const auto rest = [&](qint64 grootte) {
        return grootte > ClsFileheader::grootte ? (grootte - ClsFileheader::grootte) % m_slotgrootte : 0;
    };
    const auto meld = [&](qint64 bytes) {
        TFrmLog::Log(QStringLiteral("Bestand ") + alias + QStringLiteral(": onvolledig laatste record van ") +
                     QString::number(bytes) + QStringLiteral(" bytes verwijderd"));
    };
    if (m_stroom && m_stroomInGeheugen) {
        const qint64 grootte = m_stroom->grootte(), bytes = rest(grootte);
        if (bytes > 0 && m_stroom->zetGrootte(grootte - bytes))
            meld(bytes);
        return;
    }
    const qint64 grootte = nsBestand::bestandsgrootte(bestandsnaam), bytes = rest(grootte);
    if (bytes == 0)
        return;
    m_stroom.reset();
    nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_NORMAL);
    auto stroom = nsBestandssysteem::probeerOpen(bestandsnaam, eToegang::Schrijven, eDelen::Lezers);
    // When it cannot be cut, the fragment stays harmless: counts ignore it and appends overwrite it.
    if (stroom && stroom->zetGrootte(grootte - bytes))
        meld(bytes);
}

void ClsRecordbestand::initialiseer(const QString &naam) {
    std::lock_guard slot(m_vergrendeling);
    m_cache.leeg();
    ClsBestandbasis::initialiseer(naam);
    herstelZusterbestanden();
    maakBestandAan();
    if (!nsBestandssysteem::bestaatBestand(bestandsnaam))
        throw EKwendelFout(ClsVertaaltabel::vertaal(QStringLiteral("Bestand"), true) + u' ' + bestandsnaam +
                               u' ' + ClsVertaaltabel::vertaal(QStringLiteral("is niet aanwezig"), true),
                           eFoutsoort::InvoerUitvoer);
    snijOnvolledigRecordAf();
    m_aantal.store(telRecords());
    nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_READONLY);
    if (uitgebreidLoggen)
        TFrmLog::Log(bestandsnaam + QStringLiteral(" alias '") + alias + QStringLiteral("': initialized"));
}
