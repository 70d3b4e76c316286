// Storing, respelling, deleting and re-pointing the texts of a text table, and its case rule.
#include "storage/ClsBestandMetTekstrecords.h"

#include "storage/AlleenLezenModus.h"
#include "storage/ClsTekstrecord.h"
#include "storage/nsIdBereik.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsStringTool.h"
#include "platform/EKwendelFout.h"

#include <QVarLengthArray>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>

namespace {
quint32 tekstlengteVan(QStringView tekst) {
    return static_cast<quint32>(tekst.size()) * 2 + 2;
}

bool zelfdeOpHoofdlettersNa(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].toLower() != b[i].toLower())
            return false;
    return true;
}
} // namespace

// --- the writes and what follows a failed one ----------------------------------------------------

void ClsBestandMetTekstrecords::zorgGeladen() {
    // A closed table has an empty image: a change made now would be appended as if the file were
    // empty, with an id the file may hold already. It is loaded first.
    if (!m_geladen)
        initialiseer(bestandsnaam);
}

void ClsBestandMetTekstrecords::herlaadNaFout() {
    try {
        if (modus == geheugenModus && m_stroom && m_stroomInGeheugen) {
            laadBeeld(); // the memory stream holds the unsaved changes: it is the truth
        } else {
            m_stroom.reset();
            initialiseer(bestandsnaam);
        }
    } catch (const EKwendelFout &fout) {
        // Left unloaded: the next change loads it again before it writes, through a new file
        // stream (a memory stream stays: it holds the unsaved changes).
        leegBeeld();
        if (!m_stroomInGeheugen)
            m_stroom.reset();
        TFrmLog::Log(fout.bericht());
    }
}

bool ClsBestandMetTekstrecords::schrijfOp(qint64 positie, const void *bytes, qint64 aantal) {
    return m_stroom->zoek(positie) == positie && m_stroom->schrijf(bytes, aantal) == aantal;
}

void ClsBestandMetTekstrecords::faalSchrijven(qint64 oudeGrootte) {
    const QString tekst = QStringLiteral("Kan recordinformatie niet schrijven naar ") + alias;
    TFrmLog::Log(tekst);
    // A part of a record at the end could later pass for a record with a reused id.
    if (oudeGrootte >= 0 && m_stroom)
        m_stroom->zetGrootte(oudeGrootte);
    herlaadNaFout();
    throw EKwendelFout(tekst, eFoutsoort::InvoerUitvoer);
}

void ClsBestandMetTekstrecords::snijGescheurdeStaartAf() {
    // An append after the torn rest of an earlier one would lie where no load looks for it: the
    // reload would step over its bytes as damage, and the new text would be gone.
    const qint64 bytes = m_beeld.size() - qint64(m_eindeRecords);
    if (!m_stroom->zetGrootte(m_eindeRecords))
        faalSchrijven(-1);
    m_beeld.truncate(m_eindeRecords);
    TFrmLog::Log(QStringLiteral("Bestand ") + alias + QStringLiteral(": onvolledig laatste record van ") +
                 QString::number(bytes) + QStringLiteral(" bytes verwijderd"));
}

void ClsBestandMetTekstrecords::openVoorLezenNaWijziging() {
    try {
        openStroom(0);
    } catch (const EKwendelFout &) {
        herlaadNaFout();
        throw;
    }
}

quint32 ClsBestandMetTekstrecords::voegRecordToe(QStringView tekst, quint32 id, quint32 sorteerAls,
                                                 const QString &spoor, bool dirty) {
    openStroom(1);
    if (m_eindeRecords < quint32(m_beeld.size()))
        snijGescheurdeStaartAf();
    const auto oud = static_cast<quint32>(m_beeld.size());
    ClsTekstrecord kop;
    kop.magic = oud != 0                     ? ClsTekstrecord::magicVolgend
                : m_hoofdlettergevoelig == 1 ? ClsTekstrecord::magicMetHoofdletters
                                             : ClsTekstrecord::magicZonderHoofdletters;
    kop.id = id;
    kop.sorteerAls = sorteerAls;
    kop.tekstlengte = tekstlengteVan(tekst);
    if (qint64(oud) + ClsTekstrecord::grootte + kop.tekstlengte > qint64(0x7FFFFFFF))
        throw EKwendelFout(ClsVertaaltabel::vertaal(QStringLiteral("Te weinig geheugen"), true));
    if (uitgebreidLoggen)
        TFrmLog::Log(spoor);
    // Most records fit on the stack: a large table is filled with many of them in a row.
    QVarLengthArray<char, 512> record(qsizetype(ClsTekstrecord::grootte + kop.tekstlengte));
    kop.schrijfNaar(std::span<quint8, ClsTekstrecord::grootte>(reinterpret_cast<quint8 *>(record.data()),
                                                               ClsTekstrecord::grootte));
    // UTF-16LE: the host order (see the static_assert of the table), then the terminator.
    std::memcpy(record.data() + ClsTekstrecord::grootte, tekst.utf16(), size_t(tekst.size()) * 2);
    record[record.size() - 2] = record[record.size() - 1] = '\0';
    bool geschreven = false;
    try {
        geschreven = schrijfOp(oud, record.constData(), record.size());
    } catch (const std::exception &) {
        geschreven = false;
    }
    if (!geschreven)
        faalSchrijven(oud);
    zetDirty(dirty);
    openVoorLezenNaWijziging();
    try {
        m_beeld.append(record.constData(), record.size());
    } catch (const std::bad_alloc &) {
        TFrmLog::Log(QStringLiteral("Te weinig geheugen ") + alias);
        herlaadNaFout();
        throw EKwendelFout(ClsVertaaltabel::vertaal(QStringLiteral("Te weinig geheugen"), true));
    }
    ++m_aantalRecords;
    m_eindeRecords = static_cast<quint32>(m_beeld.size());
    return oud;
}

void ClsBestandMetTekstrecords::schrijfKop(quint32 positie, quint32 veld, quint32 waarde, bool dirty) {
    openStroom(1);
    quint8 woord[4];
    qToLittleEndian<quint32>(waarde, woord);
    if (!schrijfOp(qint64(positie) + veld, woord, 4))
        faalSchrijven(-1);
    zetDirty(dirty);
    openVoorLezenNaWijziging();
    qToLittleEndian<quint32>(waarde, m_beeld.data() + positie + veld);
}

// --- the operations ------------------------------------------------------------------------------

quint32 ClsBestandMetTekstrecords::bewaarTekstrecord(quint32 id, const QString &tekst, bool dirty) {
    std::lock_guard slot(m_slot);
    if (nsAlleenLezen::weigertHuidigeThread())
        return 0;
    if (id != 0 && tekst.isNull())
        return verwijderTekstrecord(id, dirty);
    if (!tekst.isEmpty())
        return schrijfTekstrecord(tekst, dirty);
    return 0;
}

quint32 ClsBestandMetTekstrecords::schrijfTekstrecord(const QString &tekst, bool dirty) {
    std::lock_guard slot(m_slot);
    if (nsAlleenLezen::weigertHuidigeThread())
        return 0;
    const QStringView t = alsOpgeslagen(tekst);
    if (t.isEmpty())
        return 0;
    zorgGeladen();
    zorgVolgorde();
    const quint32 hash = ClsExacteTekstindex::hash(t);
    // Without equivalent texts in the table, a text with exactly these code units is the one; with
    // them, the first of its equivalents is, found from its own entry while nothing waits.
    if (const auto *plaats = m_exact.zoek(t, hash, tekstVan())) {
        if (!m_volgorde.heeftGelijkeSleutels())
            return idOp(plaats->positie);
        if (m_volgorde.aantalWachtend() == 0) {
            bool gelijk;
            return idOp(m_volgorde.op(ondergrensTekst(t, gelijk)).positie);
        }
    }
    // Equivalent texts are one text (under case-sensitive rules too: equal with case counted is
    // equal with case ignored), so the first equivalent one is the stored text. The texts stored
    // since the order was last read are found without taking them into it: a run of new texts
    // joins the order in one go.
    QByteArray &sleutel = m_sleutel;
    sleutel.resize(0); // clear() would give its storage back
    nsStringTool::sorteersleutel(t, opties(), sleutel);
    const ClsTekstvolgorde::Plek plek = m_volgorde.zoekPlek(sleutel);
    if (plek.gelijk)
        return idOp(plek.positie);
    const quint32 id = nieuwId();
    // The trace is only built when it is written: a large table is filled with many new texts.
    const QString spoor = uitgebreidLoggen ? alias + QStringLiteral(": schrijfTekstrecord ") + t.toString() : QString();
    const quint32 positie = voegRecordToe(t, id, 0, spoor, dirty);
    try {
        // No hint yet: the entry finds its place when the order takes it in.
        m_volgorde.voegLaterIn(plek, m_volgorde.maakIngang(positie, sleutel));
        m_exact.voegToe(hash, {positie, ClsExacteTekstindex::Plaats{}.wenk});
        m_opId.insert(m_opId.begin() + (ondergrensId(id) - m_opId.cbegin()), positie);
    } catch (const std::bad_alloc &) {
        herlaadNaFout();
        throw EKwendelFout(ClsVertaaltabel::vertaal(QStringLiteral("Te weinig geheugen"), true));
    }
    return id;
}

quint32 ClsBestandMetTekstrecords::nieuwId() const {
    // The highest live id below the top lies just before the first entry of the top: a new id goes
    // there too, which is the end of the id order unless a damaged file holds the top.
    const auto top = ondergrensId(nsIdBereik::top);
    const quint32 hoogste = std::max(top == m_opId.cbegin() ? 0 : idOp(*(top - 1)), m_hoogsteVerwezen);
    const quint32 id = nsIdBereik::volgende(hoogste);
    if (id == 0)
        throw EKwendelFout(QStringLiteral("Geen vrij tekstnummer meer in ") + alias, eFoutsoort::Geweigerd);
    return id;
}

bool ClsBestandMetTekstrecords::teWijzigen(quint32 id, quint32 &positie) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return false;
    zorgGeladen();
    return zoekId(id, positie);
}

quint32 ClsBestandMetTekstrecords::hernummerTekstrecord(quint32 id, bool dirty) {
    std::lock_guard slot(m_slot);
    quint32 positie;
    if (!teWijzigen(id, positie))
        return 0;
    const quint32 nieuw = nieuwId();
    // Only the id in the header changes: both text orders name the record by its position. The id
    // order follows once the file holds the new id.
    const auto plaats = plaatsOpId(positie) - m_opId.begin();
    schrijfKop(positie, nsTekstrecordVeld::id, nieuw, dirty);
    m_opId.erase(m_opId.begin() + plaats);
    m_opId.insert(m_opId.begin() + (ondergrensId(nieuw) - m_opId.cbegin()), positie);
    return nieuw;
}

void ClsBestandMetTekstrecords::zetHoogsteVerwezenId(quint32 id) {
    std::lock_guard slot(m_slot);
    m_hoogsteVerwezen = id == 0xFFFFFFFF ? 0 : id;
}

quint32 ClsBestandMetTekstrecords::verwijderTekstrecord(quint32 id, bool dirty) {
    std::lock_guard slot(m_slot);
    quint32 positie;
    if (!teWijzigen(id, positie))
        return 0;
    if (uitgebreidLoggen)
        TFrmLog::Log(alias + QStringLiteral(": del text id") + QString::number(id));
    // The orders first: they find the record by its id and text, which the write leaves alone.
    const size_t opTekst = plaatsOpTekst(positie);
    const auto opId = plaatsOpId(positie);
    schrijfKop(positie, nsTekstrecordVeld::id, 0, dirty);
    m_volgorde.verwijder(opTekst);
    QString opslag;
    m_exact.verwijder(positie, tekstOp(positie, opslag), tekstVan());
    m_opId.erase(opId);
    return 0;
}

quint32 ClsBestandMetTekstrecords::wijzigTekstrecord(const QString &tekst, bool dirty) {
    std::lock_guard slot(m_slot);
    if (nsAlleenLezen::weigertHuidigeThread())
        return 0;
    const QStringView t = alsOpgeslagen(tekst);
    if (t.isEmpty())
        return 0;
    zorgGeladen();
    bool gelijk;
    const size_t index = ondergrensTekst(t, gelijk);
    if (!gelijk)
        return 0;
    // An equivalent spelling has the same sort key: the entry keeps its key and its place.
    const ClsTekstvolgorde::Ingang oud = m_volgorde.op(index);
    const quint32 positie = oud.positie;
    QString opslag;
    const QString oudeTekst = tekstOp(positie, opslag).toString();
    const quint32 id = idOp(positie);
    const QString spoor = alias + QStringLiteral(": change ") + t.toString();
    if (tekstlengteVan(t) == veldOp(positie, nsTekstrecordVeld::tekstlengte)) {
        openStroom(1);
        if (uitgebreidLoggen)
            TFrmLog::Log(spoor);
        QByteArray bytes(qsizetype(tekstlengteVan(t)), '\0');
        std::memcpy(bytes.data(), t.utf16(), size_t(t.size()) * 2);
        if (!schrijfOp(qint64(positie) + ClsTekstrecord::grootte, bytes.constData(), bytes.size()))
            faalSchrijven(-1);
        zetDirty(dirty);
        openVoorLezenNaWijziging();
        // The hash finds a record by its spelling: out under the old one, in under the new one.
        m_exact.verwijder(positie, oudeTekst, tekstVan());
        std::memcpy(m_beeld.data() + positie + ClsTekstrecord::grootte, bytes.constData(),
                    size_t(bytes.size()));
        m_exact.voegToe(t, {positie, m_volgorde.wenkVan(index)}, tekstVan());
        return id;
    }
    // Another length does not fit in place: the new spelling is appended under the same id and
    // sort-as reference, then the old record is deleted. A stop between the two leaves two equal
    // texts under one id, never none.
    const quint32 nieuw = voegRecordToe(t, id, veldOp(positie, nsTekstrecordVeld::sorteerAls), spoor, dirty);
    const auto opId = plaatsOpId(positie) - m_opId.begin();
    schrijfKop(positie, nsTekstrecordVeld::id, 0, dirty);
    m_volgorde.zetPositie(index, nieuw);
    m_exact.verwijder(positie, oudeTekst, tekstVan());
    m_exact.voegToe(t, {nieuw, m_volgorde.wenkVan(index)}, tekstVan());
    m_opId[size_t(opId)] = nieuw;
    return id;
}

bool ClsBestandMetTekstrecords::zetSorteerAls(quint32 id, quint32 sorteerAlsId, bool dirty) {
    std::lock_guard slot(m_slot);
    if (id == sorteerAlsId)
        return true;
    quint32 positie;
    if (!teWijzigen(id, positie))
        return false;
    schrijfKop(positie, nsTekstrecordVeld::sorteerAls, sorteerAlsId, dirty);
    return true;
}

void ClsBestandMetTekstrecords::zetHoofdlettergevoelig(qint32 gevoeligheid) {
    std::lock_guard slot(m_slot);
    // Refused as a whole: in memory mode its closing step would drop the unsaved memory stream.
    if (nsAlleenLezen::weigertHuidigeThread())
        return;
    zorgGeladen();
    openStroom(1);
    if (m_beeld.isEmpty()) {
        // Nothing carries the rule yet; the first text stored keeps the current one.
        sluit();
        return;
    }
    quint8 woord[4];
    qToLittleEndian<quint32>(gevoeligheid == 1 ? ClsTekstrecord::magicMetHoofdletters
                                               : ClsTekstrecord::magicZonderHoofdletters,
                             woord);
    if (!schrijfOp(0, woord, 4))
        faalSchrijven(-1);
    dirty.store(1);
    if (uitgebreidLoggen)
        TFrmLog::Log(alias + QStringLiteral(": dirty true"));
    openVoorLezenNaWijziging();
    try {
        bewaar();
    } catch (const EKwendelFout &) {
        herlaadNaFout();
        throw;
    }
    sluit();
    initialiseer(bestandsnaam);
}

bool ClsBestandMetTekstrecords::zoekHoofdletterdubbel(QString &paar) {
    std::lock_guard slot(m_slot);
    if (nsAlleenLezen::weigertHuidigeThread())
        return false;
    zetHoofdlettergevoelig(0);
    QString a, b;
    zorgVolgorde();
    for (size_t i = 0; i + 1 < m_volgorde.grootte(); ++i) {
        const QStringView eerste = tekstOp(m_volgorde.op(i).positie, a),
                          tweede = tekstOp(m_volgorde.op(i + 1).positie, b);
        if (zelfdeOpHoofdlettersNa(eerste, tweede)) {
            paar = eerste.toString() + QStringLiteral(" en ") + tweede.toString();
            return true;
        }
    }
    return false;
}
