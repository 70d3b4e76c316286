// The two member files whose layout changed since version 7: media records and media links.
#include "database/ClsDatabase.h"
#include "database/nsConversieNaar8.h"

#include <QCoreApplication>

using namespace nsConversieNaar8;

namespace {

void laatGebeurtenissenLopen() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// The event of a person as a whole (`_PERS`): every converted link gets it.
constexpr qint32 gebeurtenisPersoon = 81;
constexpr qint32 soortPersoon = 1;

// A refused append or insertion would leave the converted tree without that media: it stops.
[[noreturn]] void meldNietToegevoegd(const QString &bestandsnaam) {
    throw EKwendelFout(v("Kan record niet toevoegen aan ") + bestandsnaam, eFoutsoort::Geweigerd);
}
} // namespace

void ClsConversieNaar8::bestandlabel(const char *woord) {
    if (m_venster)
        m_venster->zetBestandlabel(v("Bestand") + QStringLiteral(": ") + v(woord));
    laatGebeurtenissenLopen();
}

void ClsConversieNaar8::converteerMateriaal() {
    schrijfLog(QString());
    schrijfLog(QStringLiteral("Materiaal: begin conversie"));
    bestandlabel("materiaal");
    ClsDatabase &nieuw = *nieuweDatabase;
    {
        // Closed on every way out, an exception included, by its destructor.
        ClsBestandMetDatarecords<ClsMateriaalRecordVersie72> oud(v("Materiaal"), 28, directeModus);
        oud.initialiseer(oudeDatabase->basispad + QStringLiteral("_ma.kwl"));
        const quint32 aantal = oud.aantalRecords();
        balk(IConversieVenster::eBalk::Bestand, 0, qint32(aantal));
        for (quint32 n = 0; n < aantal; ++n) {
            laatGebeurtenissenLopen();
            ClsMateriaalRecordVersie72 r;
            const eLeesresultaat gelezen = oud.leesRecord(r, n);
            // A slot that cannot be read would lose a record without a word.
            if (gelezen == eLeesresultaat::Leesfout)
                throw EKwendelFout(v("Kan record niet lezen uit ") + oud.alias, eFoutsoort::InvoerUitvoer);
            if (gelezen == eLeesresultaat::Gelezen && !nieuw.materiaalteksten.geefTekst(r.pad).isEmpty()) {
                ClsMateriaalRecord m(r.id);
                m.pad = r.pad;
                m.omschrijving = r.omschrijving;
                m.publiceren = r.publiceren & 1;
                m.soort = r.soort;
                m.recordnummer = quint32(r.recordnummer);
                if (!nieuw.materialen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(m, true))
                    meldNietToegevoegd(nieuw.materialen.bestandsnaam);
            }
            balk(IConversieVenster::eBalk::Bestand, qint32(n + 1), qint32(aantal));
        }
        oud.sluit();
    }
    schrijfLog(QStringLiteral("Materiaal: einde conversie"));
    balk(IConversieVenster::eBalk::Totaal, ++m_totaal, 1);
}

void ClsConversieNaar8::converteerMateriaalkoppelingen() {
    schrijfLog(QString());
    schrijfLog(QStringLiteral("Materiaalkoppeling: begin conversie"));
    bestandlabel("materiaalkoppeling");
    ClsMateriaalJoinbestand &koppelingen = nieuweDatabase->materiaalkoppelingen;
    {
        ClsMateriaalJoinbestandVersie72 oud(v("Materiaalkoppelingen"), 29, directeModus);
        oud.initialiseer(oudeDatabase->basispad + QStringLiteral("_makp.kwl"));
        oud.leesIndex();
        const quint32 aantal = oud.aantal();
        balk(IConversieVenster::eBalk::Bestand, 0, qint32(aantal));
        const auto voegToe = [&](const ClsMateriaalJoinRecord &k) {
            if (koppelingen.voegToe(k) < 0)
                meldNietToegevoegd(koppelingen.bestandsnaam);
        };
        for (quint32 n = 0; n < aantal; ++n) {
            laatGebeurtenissenLopen();
            const ClsMateriaalJoinRecordVersie72 r = *oud.geefRecord(n);
            // Each link is stored from both ends; the copy with the smaller kind first is taken, and
            // both directions are inserted from it.
            if (r.soort1 < r.soort2 && r.id1 != 0 && r.soort1 != 0 && r.id2 != 0 && r.soort2 != 0) {
                ClsMateriaalJoinRecord k(r.id1, r.soort1, r.id2, r.soort2);
                k.volgorde = r.volgorde;
                k.beschrijvingTekstId = r.beschrijvingTekstId;
                k.publiceren = r.publiceren & 1;
                k.gebeurteniscode = gebeurtenisPersoon;
                k.gebeurtenisId = r.soort2 == soortPersoon   ? qint32(r.id2)
                                  : r.soort1 == soortPersoon ? qint32(r.id1)
                                                             : 0;
                voegToe(k);
                k.draaiOm();
                voegToe(k);
            }
            balk(IConversieVenster::eBalk::Bestand, qint32(n + 1), qint32(aantal));
        }
        oud.sluit();
    }
    schrijfLog(QStringLiteral("Materiaal: einde conversie"));
    balk(IConversieVenster::eBalk::Totaal, ++m_totaal, 1);
}
