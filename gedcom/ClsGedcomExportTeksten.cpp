// The GEDCOM writer's shared lines: texts through the protected-text mode, sort-as lines, source and
// note pointers, and the SOUR and NOTE records they lead to.
#include "ClsGedcomExport.h"
#include "nsGedcomNotitieregels.h"

#include "database/ClsDatabase.h"
#include "foundation/IVoortgang.h"
#include "foundation/Shellfuncties.h"
#include "settings/nsVoorkeurenScherm.h"

#include <algorithm>

namespace G = nsInstellingen::PreferencesGedcom;

QString ClsGedcomExport::tekst(const ClsBestandMetTekstrecords &tabel, quint32 id) const {
    if (id == 0)
        return {};
    return vervangPadMacros(tabel.geefTekst(id), beveiligdeTekstModus, false);
}

void ClsGedcomExport::schrijfSorteerAls(qint32 niveau, const QString &tag,
                                        const ClsBestandMetTekstrecords &tabel, quint32 id) {
    if (!m_priveTags || id == 0)
        return;
    const quint32 sorteerAls = tabel.geefSorteerAls(id);
    if (sorteerAls == 0)
        return;
    // Filtered like every text, so that protected sections stay out of the file.
    const QString waarde = tekst(tabel, sorteerAls);
    if (!waarde.isEmpty())
        schrijfWaarde(niveau, QString::number(niveau) + u' ' + tag + u"AS "_qs + waarde, true);
}

void ClsGedcomExport::schrijfPlaats(quint32 plaatsId) {
    const QString plaats = tekst(db().plaatsen, plaatsId);
    if (plaats.isEmpty())
        return;
    schrijfWaarde(2, u"2 PLAC "_qs + plaats, true);
    schrijfSorteerAls(3, u"_PLAC"_qs, db().plaatsen, plaatsId);
}

void ClsGedcomExport::schrijfDatumPlaatsBron(ClsDatum datum, quint32 plaatsId, quint32 bronId) {
    schrijfDatum(2, datum);
    schrijfPlaats(plaatsId);
    schrijfBronverwijzing(bronId);
}

void ClsGedcomExport::schrijfBronverwijzing(quint32 bronId) {
    if (!G::ExportSource || bronId == 0 || tekst(db().bronnen, bronId).isEmpty())
        return;
    bronnen.insert(bronId);
    schrijfRegel(2, u"2 SOUR @S"_qs + QString::number(bronId) + u'@');
}

const QString &ClsGedcomExport::notitietekst(quint32 notitieId) const {
    if (notitieId != m_bekendeNotitie || notitieId == 0) {
        m_bekendeNotitie = notitieId;
        m_bekendeTekst = tekst(db().notities, notitieId);
        m_bekendeBronnen.clear();
    }
    return m_bekendeTekst;
}

const std::vector<nsGedcomNotitieregels::Bronregel> &
ClsGedcomExport::verdereBronregels(quint32 notitieId, QStringView gebeurtenis, quint32 eigenBron) const {
    const QString &notitie = notitietekst(notitieId);
    for (const ClsVerdereBronnen &bekend : m_bekendeBronnen)
        if (bekend.gebeurtenis == gebeurtenis && bekend.eigenBron == eigenBron)
            return bekend.regels;
    ClsVerdereBronnen &nieuw = m_bekendeBronnen.emplace_back(ClsVerdereBronnen{gebeurtenis, eigenBron, {}});
    const ClsBestandMetTekstrecords &tabel = db().bronnen;
    if (!G::ExportSource || notitie.isEmpty() || tekst(tabel, eigenBron).isEmpty())
        return nieuw.regels;
    const auto bronId = [&tabel](const QString &bron) {
        const ClsBestandMetTekstrecords::Zoekresultaat gevonden = tabel.zoekTekst(bron);
        return gevonden.gevonden ? gevonden.id : 0u;
    };
    nieuw.regels = nsGedcomNotitieregels::bronregels(notitie, gebeurtenis, bronId);
    std::set<quint32> geschreven{eigenBron};
    std::erase_if(nieuw.regels,
                  [&](const nsGedcomNotitieregels::Bronregel &r) { return !geschreven.insert(r.id).second; });
    return nieuw.regels;
}

void ClsGedcomExport::schrijfVerdereBronnen(quint32 notitieId, QStringView gebeurtenis, quint32 eigenBron) {
    if (notitieId == 0 || eigenBron == 0 || !G::ExportSource)
        return;
    // A line written as a SOUR leaves the note that was just pointed to, so that a reader does
    // not get the citation twice.
    Regels *weglaten = notitieId == m_huidigeNotitie ? &m_weglatingen[notitieId].back() : nullptr;
    // Only what the written note shows: a line inside a protected section names nothing.
    // A copy: writing the sources may ask for another note.
    const std::vector<nsGedcomNotitieregels::Bronregel> regels = verdereBronregels(notitieId, gebeurtenis, eigenBron);
    for (const nsGedcomNotitieregels::Bronregel &regel : regels) {
        schrijfBronverwijzing(regel.id);
        if (weglaten)
            weglaten->emplace_back(regel.begin, regel.eind);
    }
}

namespace {
// The ranges in ascending order, as nsGedcomNotitieregels::zonderRegels takes them.
std::vector<std::pair<qsizetype, qsizetype>> gesorteerd(std::vector<std::pair<qsizetype, qsizetype>> regels) {
    std::sort(regels.begin(), regels.end());
    return regels;
}
} // namespace

QString ClsGedcomExport::blijvendeNotitie(quint32 notitieId, std::span<const Latere> latere,
                                          const Regels &eigen) const {
    if (notitieId == 0)
        return {};
    Regels weg = eigen;
    for (const Latere &l : latere) {
        for (const nsGedcomNotitieregels::Bronregel &r : verdereBronregels(notitieId, l.gebeurtenis, l.eigenBron))
            weg.emplace_back(r.begin, r.eind);
        if (const auto plaats = nsGedcomNotitieregels::plaatsUitNotitie(notitietekst(notitieId), l.gebeurtenis);
            l.plaats && plaats.eind != 0)
            weg.emplace_back(plaats.begin, plaats.eind);
    }
    const QString &waarde = notitietekst(notitieId);
    if (weg.empty() || !nsGedcomNotitieregels::zonderRegels(waarde, gesorteerd(std::move(weg))).isEmpty())
        return waarde;
    return {};
}

void ClsGedcomExport::schrijfNotitieverwijzing(qint32 niveau, quint32 notitieId, std::span<const Latere> latere,
                                               const Regels &eigen) {
    m_huidigeNotitie = 0;
    // A note that keeps nothing once its lines went out as SOUR (or as the fact's value) gets no
    // pointer here; another owner of the same text may still point to it.
    const QString waarde = blijvendeNotitie(notitieId, latere, eigen);
    if (waarde.isEmpty())
        return;
    notities[notitieId] = waarde;
    m_weglatingen[notitieId].push_back(eigen);
    m_huidigeNotitie = notitieId;
    schrijfRegel(niveau, QString::number(niveau) + u" NOTE @N"_qs + QString::number(notitieId) + u'@');
}

QString ClsGedcomExport::geschrevenNotitie(quint32 id, const QString &waarde) const {
    const auto gebruik = m_weglatingen.find(id);
    if (gebruik == m_weglatingen.end() || gebruik->second.empty())
        return waarde;
    // A text that several owners share loses its lines only when each of them wrote them as SOUR.
    const auto &eerste = gebruik->second.front();
    for (const auto &ander : gebruik->second)
        if (ander != eerste)
            return waarde;
    // Every line that went out as a line of its own (a further source as SOUR, a value, a kind)
    // leaves the note wherever it stands, which a peer shows as the user's note; the note's own
    // lines keep their order. A reader puts the further sources after the note's own lines again.
    const QString zonder = nsGedcomNotitieregels::zonderRegels(waarde, gesorteerd(eerste));
    // A pointer stands only where the note keeps text; should the lines written elsewhere take it
    // all, the record keeps the whole note rather than none.
    return zonder.isEmpty() ? waarde : zonder;
}

void ClsGedcomExport::schrijfBronnen() {
    for (const quint32 id : bronnen) {
        const QString waarde = tekst(db().bronnen, id);
        if (G::ExportSource && !waarde.isEmpty()) {
            schrijfRegel(0, u"0 @S"_qs + QString::number(id) + u"@ SOUR"_qs);
            // The first line is the source's title, as peers show it; the reader joins the lines
            // after it back on with a line break.
            QString titel = waarde, rest;
            if (const qsizetype regeleinde = waarde.indexOf(u"\r\n"); regeleinde > 0) {
                titel = waarde.left(regeleinde);
                rest = waarde.mid(regeleinde + 2);
            } else if (regeleinde == 0) {
                titel.clear();
                rest = waarde;
            }
            if (!titel.isEmpty())
                schrijfWaarde(1, u"1 TITL "_qs + titel, true);
            if (!rest.isEmpty()) {
                schrijfRegel(1, u"1 TEXT");
                schrijfWaarde(1, u"2 CONC "_qs + rest, true);
            }
        }
        stapVoortgang();
    }
    bronnen.clear();
}

void ClsGedcomExport::schrijfNotities() {
    for (const auto &[id, waarde] : notities) {
        schrijfRegel(0, u"0 @N"_qs + QString::number(id) + u"@ NOTE"_qs);
        if (const QString geschreven = geschrevenNotitie(id, waarde); !geschreven.isEmpty())
            schrijfWaarde(0, u"1 CONC "_qs + geschreven, true);
        stapVoortgang();
    }
    notities.clear();
    m_weglatingen.clear();
    m_huidigeNotitie = 0;
}

void ClsGedcomExport::stapVoortgang() {
    ++m_positie;
    if (voortgang)
        voortgang->zetPositie(m_positie);
}
