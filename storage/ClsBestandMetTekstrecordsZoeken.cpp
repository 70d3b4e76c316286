// Finding the texts of a text table by id, by text and by completion.
#include "storage/ClsBestandMetTekstrecords.h"

#include "storage/ClsTekstrecord.h"

#include "foundation/nsStringTool.h"

#include <QtEndian>
#include <algorithm>
#include <mutex>

QStringView ClsBestandMetTekstrecords::alsOpgeslagen(const QString &tekst) {
    // A stored text is zero-terminated: whatever follows a zero in the given text is not part of it.
    const qsizetype nul = tekst.indexOf(QChar(u'\0'));
    return nul < 0 ? QStringView(tekst) : QStringView(tekst).left(nul);
}

std::vector<quint32>::const_iterator ClsBestandMetTekstrecords::ondergrensId(quint32 id) const {
    return std::lower_bound(m_opId.begin(), m_opId.end(), id,
                            [&](quint32 positie, quint32 waarde) { return idOp(positie) < waarde; });
}

std::vector<quint32>::const_iterator ClsBestandMetTekstrecords::ondergrensTekst(QStringView tekst,
                                                                                quint32 o) const {
    // A lower bound by hand: while one record is compared, the two that the next step may compare
    // are fetched, so that a large table does not wait for memory at every step.
    const quint32 *rij = m_opTekst.data();
    const char *beeld = m_beeld.constData();
    size_t laag = 0, n = m_opTekst.size();
    while (n > 0) {
        const size_t helft = n / 2, midden = laag + helft;
        const size_t rechts = n - helft - 1;
        if (helft > 0)
            __builtin_prefetch(beeld + rij[laag + helft / 2]);
        if (rechts > 0)
            __builtin_prefetch(beeld + rij[midden + 1 + rechts / 2]);
        if (vergelijkMet(tekst, rij[midden], o) > 0) {
            laag = midden + 1;
            n -= helft + 1;
        } else {
            n = helft;
        }
    }
    return m_opTekst.begin() + qsizetype(laag);
}

bool ClsBestandMetTekstrecords::zoekId(quint32 id, quint32 &positie) const {
    const auto plaats = ondergrensId(id);
    if (id == 0 || plaats == m_opId.end() || idOp(*plaats) != id)
        return false;
    positie = *plaats;
    return true;
}

std::vector<quint32>::iterator ClsBestandMetTekstrecords::plaatsOpId(quint32 positie) {
    const quint32 id = idOp(positie);
    auto plaats = m_opId.begin() + (ondergrensId(id) - m_opId.cbegin());
    while (plaats != m_opId.end() && *plaats != positie && idOp(*plaats) == id)
        ++plaats;
    return plaats != m_opId.end() && *plaats == positie ? plaats
                                                        : std::find(m_opId.begin(), m_opId.end(), positie);
}

std::vector<quint32>::iterator ClsBestandMetTekstrecords::plaatsOpTekst(quint32 positie) {
    QString opslag;
    const QString tekst = tekstOp(positie, opslag).toString();
    const quint32 o = opties();
    auto plaats = m_opTekst.begin() + (ondergrensTekst(tekst, o) - m_opTekst.cbegin());
    while (plaats != m_opTekst.end() && *plaats != positie && vergelijkMet(tekst, *plaats, o) == 0)
        ++plaats;
    return plaats != m_opTekst.end() && *plaats == positie
               ? plaats
               : std::find(m_opTekst.begin(), m_opTekst.end(), positie);
}

QString ClsBestandMetTekstrecords::geefTekst(quint32 id, quint32 *lengte, bool volgSorteerAls) const {
    std::lock_guard slot(m_slot);
    quint32 positie;
    if (!zoekId(id, positie))
        return {};
    if (lengte)
        *lengte = veldOp(positie, nsTekstrecordVeld::tekstlengte);
    quint32 doel = positie;
    if (volgSorteerAls && !zoekId(veldOp(positie, nsTekstrecordVeld::sorteerAls), doel))
        doel = positie;
    QString opslag;
    const QString tekst = tekstOp(doel, opslag).toString();
    return tekst.isNull() ? QStringLiteral("") : tekst;
}

ClsBestandMetTekstrecords::Zoekresultaat ClsBestandMetTekstrecords::zoekTekst(const QString &tekst) const {
    std::lock_guard slot(m_slot);
    const QStringView t = alsOpgeslagen(tekst);
    const quint32 o = opties();
    const auto plaats = ondergrensTekst(t, o);
    Zoekresultaat r;
    r.positie = static_cast<quint32>(plaats - m_opTekst.begin());
    r.gevonden = plaats != m_opTekst.end() && vergelijkMet(t, *plaats, o) == 0;
    if (r.gevonden)
        r.id = idOp(*plaats);
    return r;
}

quint32 ClsBestandMetTekstrecords::zoekAanvulling(const QString &getypt) const {
    std::lock_guard slot(m_slot);
    const QStringView t = alsOpgeslagen(getypt);
    if (m_opTekst.empty() || t.isEmpty())
        return 0;
    auto plaats = ondergrensTekst(t, opties());
    if (plaats == m_opTekst.end())
        --plaats;
    return idOp(*plaats);
}

quint32 ClsBestandMetTekstrecords::geefSorteerAls(quint32 id) const {
    std::lock_guard slot(m_slot);
    quint32 positie;
    return zoekId(id, positie) ? veldOp(positie, nsTekstrecordVeld::sorteerAls) : 0;
}

qint32 ClsBestandMetTekstrecords::hoofdlettergevoelig() const {
    std::lock_guard slot(m_slot);
    return m_hoofdlettergevoelig;
}

quint32 ClsBestandMetTekstrecords::aantalRecords() const {
    std::lock_guard slot(m_slot);
    return m_aantalRecords;
}

quint32 ClsBestandMetTekstrecords::aantalTeksten() const {
    std::lock_guard slot(m_slot);
    return static_cast<quint32>(m_opTekst.size());
}

quint32 ClsBestandMetTekstrecords::idOpTekstpositie(quint32 positie) const {
    std::lock_guard slot(m_slot);
    return positie < m_opTekst.size() ? idOp(m_opTekst[positie]) : 0;
}

QByteArray ClsBestandMetTekstrecords::gepakteInhoud() const {
    std::lock_guard slot(m_slot);
    std::vector<quint32> posities = m_opId;
    std::sort(posities.begin(), posities.end());
    QByteArray inhoud;
    for (quint32 positie : posities) {
        const qsizetype begin = inhoud.size();
        inhoud.append(m_beeld.constData() + positie,
                      ClsTekstrecord::grootte + veldOp(positie, nsTekstrecordVeld::tekstlengte));
        const quint32 magic = begin != 0                   ? ClsTekstrecord::magicVolgend
                              : m_hoofdlettergevoelig == 1 ? ClsTekstrecord::magicMetHoofdletters
                                                           : ClsTekstrecord::magicZonderHoofdletters;
        qToLittleEndian<quint32>(magic, inhoud.data() + begin);
    }
    return inhoud;
}
