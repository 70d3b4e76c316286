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
    // Ids are mostly given one after another from 1, so a report's many look-ups try the id's own
    // place first: it is the bound when it holds the id and the entry before it a lower one.
    if (id > 0 && id <= m_opId.size()) {
        const auto plek = m_opId.begin() + (id - 1);
        if (idOp(*plek) == id && (plek == m_opId.begin() || idOp(*(plek - 1)) < id))
            return plek;
    }
    return std::lower_bound(m_opId.begin(), m_opId.end(), id,
                            [&](quint32 positie, quint32 waarde) { return idOp(positie) < waarde; });
}

size_t ClsBestandMetTekstrecords::ondergrensTekst(QStringView tekst, bool &gelijk) const {
    zorgVolgorde();
    // A stored text with the same code units: its own entry, found by its hint, is the bound,
    // unless equivalent texts share its key and the first of them is.
    if (auto *plaats = m_exact.zoek(tekst, tekstVan())) {
        gelijk = true;
        const size_t rang = rangVanRecord(plaats->positie, tekst, plaats);
        return m_volgorde.heeftGelijkeSleutels() ? m_volgorde.ondergrensVanSleutel(m_volgorde.op(rang).sleutel) : rang;
    }
    const QByteArray k = sleutelVan(tekst);
    const size_t rang = m_volgorde.ondergrens(k);
    gelijk = rang < m_volgorde.grootte() && m_volgorde.vergelijk(k, m_volgorde.op(rang)) == 0;
    return rang;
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

size_t ClsBestandMetTekstrecords::plaatsOpTekst(quint32 positie) const {
    QString opslag;
    const QStringView tekst = tekstOp(positie, opslag);
    zorgVolgorde();
    auto *exact = m_exact.zoek(tekst, tekstVan());
    return rangVanRecord(positie, tekst, exact && exact->positie == positie ? exact : nullptr);
}

size_t ClsBestandMetTekstrecords::rangVanRecord(quint32 positie, QStringView tekst,
                                                ClsExacteTekstindex::Plaats *exact) const {
    size_t rang;
    if (exact && m_volgorde.rangVanWenk(exact->wenk, positie, rang))
        return rang;
    // An insert or delete moved the entry away from its hint: found by its key among the equal
    // ones, and the hint mended for the next time.
    const QByteArray sleutel = sleutelVan(tekst);
    rang = m_volgorde.ondergrens(sleutel);
    const size_t n = m_volgorde.grootte();
    while (rang < n && m_volgorde.op(rang).positie != positie && m_volgorde.vergelijk(sleutel, m_volgorde.op(rang)) == 0)
        ++rang;
    if (rang >= n || m_volgorde.op(rang).positie != positie)
        for (rang = 0; rang < n && m_volgorde.op(rang).positie != positie; ++rang) {
        }
    if (exact && rang < n)
        exact->wenk = m_volgorde.wenkVan(rang);
    return rang;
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

void ClsBestandMetTekstrecords::sorteerrangen(std::vector<std::pair<quint32, quint64>> &idsEnRangen,
                                              bool volgSorteerAls) const {
    std::lock_guard slot(m_slot);
    QString opslag;
    for (auto &[id, rang] : idsEnRangen) {
        QStringView tekst;
        quint32 positie;
        if (zoekId(id, positie)) {
            quint32 doel = positie;
            if (!volgSorteerAls || !zoekId(veldOp(positie, nsTekstrecordVeld::sorteerAls), doel))
                doel = positie;
            tekst = tekstOp(doel, opslag);
        }
        // The first place of an equal text, or where an absent one would go: twice the place, plus
        // one for a text that is there, so that an absent text sorts between its neighbours.
        bool gelijk = false;
        const size_t plaats = ondergrensTekst(tekst, gelijk);
        rang = 2 * quint64(plaats) + (gelijk ? 1 : 0);
    }
}

ClsBestandMetTekstrecords::Zoekresultaat ClsBestandMetTekstrecords::zoekTekst(const QString &tekst) const {
    std::lock_guard slot(m_slot);
    Zoekresultaat r;
    const size_t rang = ondergrensTekst(alsOpgeslagen(tekst), r.gevonden);
    r.positie = static_cast<quint32>(rang);
    if (r.gevonden)
        r.id = idOp(m_volgorde.op(rang).positie);
    return r;
}

quint32 ClsBestandMetTekstrecords::zoekAanvulling(const QString &getypt) const {
    std::lock_guard slot(m_slot);
    const QStringView t = alsOpgeslagen(getypt);
    if (m_opId.empty() || t.isEmpty())
        return 0;
    bool gelijk;
    // The bound first: it makes the order, whose size is read after it.
    const size_t grens = ondergrensTekst(t, gelijk);
    return idOp(m_volgorde.op(std::min(grens, m_volgorde.grootte() - 1)).positie);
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

quint32 ClsBestandMetTekstrecords::beschadigdeBytes() const {
    std::lock_guard slot(m_slot);
    return m_beschadigd;
}

quint32 ClsBestandMetTekstrecords::aantalTeksten() const {
    std::lock_guard slot(m_slot);
    return static_cast<quint32>(m_opId.size());
}

quint32 ClsBestandMetTekstrecords::idOpTekstpositie(quint32 positie) const {
    std::lock_guard slot(m_slot);
    zorgVolgorde();
    return positie < m_volgorde.grootte() ? idOp(m_volgorde.op(positie).positie) : 0;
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
