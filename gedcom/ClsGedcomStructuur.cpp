// The second pass: every line parsed and stored, malformed lines reported and skipped, a summary.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedeeldeTekstdelen.h"
#include "gedcom/nsGedcomTekst.h"

#include "database/ClsDatabase.h"
#include "foundation/nsGeheugen.h"
#include "platform/EKwendelFout.h"

#include <algorithm>
#include <cstring>

#include <new>

using nsGedcomTekst::vertaal;

namespace {
constexpr quint32 voortgangsstap = 65536;

// An allocation that fails stops the import with the program's own message.
template <typename F> void zonderGeheugenfout(F &&f) {
    try {
        f();
    } catch (const std::bad_alloc &) {
        throw EKwendelFout(QStringLiteral("Onvoldoende geheugen"));
    }
}
// The number of lines the text can hold at most (CR, LF and CR LF each end one), so that the line
// store is allocated once at its final size.
size_t hoogstensRegels(const char16_t *tekst, quint32 vanaf, quint32 lengte) {
    size_t aantal = 1;
    for (quint32 i = vanaf; i < lengte; ++i)
        if (tekst[i] == u'\n' || (tekst[i] == u'\r' && (i + 1 == lengte || tekst[i + 1] != u'\n')))
            ++aantal;
    return aantal;
}
} // namespace

void ClsGedcom::controleerStructuur() {
    const QString fase = vertaal("GEDCOM-bestand controleren");
    meld(fase, 0);
    meldFase(fase);
    meldVoortgang(qint32(lengte + 1), qint32(leespositie));
    quint32 drempel = (leespositie / voortgangsstap + 1) * voortgangsstap;
    if (!eindeTekst && tekst)
        zonderGeheugenfout(
            [&] { regels.reserve(regels.size() + hoogstensRegels(tekst, leespositie, lengte)); });
    while (!eindeTekst) {
        if (Terminated())
            break;
        ClsGedcomLine regel;
        if (leesRegel(regel)) {
            zonderGeheugenfout([&] { bewaarRegel(regel); });
        } else if (!eindeTekst) {
            meld(vertaal("GEDCOM-structuur onjuist op regel ") + QString::number(m_leesRegelnummer), 1);
            // The rest of the line goes, up to its line break.
            while (leespositie < lengte && tekst[leespositie] != u'\r' && tekst[leespositie] != u'\n')
                ++leespositie;
            slaRegeleindenOver();
        }
        // Reported whenever the position has passed another step, wherever a line begins.
        if (leespositie >= drempel) {
            meldVoortgang(qint32(lengte + 1), qint32(leespositie));
            drempel = (leespositie / voortgangsstap + 1) * voortgangsstap;
        }
    }
    if (Terminated())
        return;
    // A file cut short ends without its TRLR, its last line perhaps broken: the user must know
    // that the tree may lack what came after it.
    voortijdigGeeindigd = !trlrGelezen && !regels.empty();
    if (voortijdigGeeindigd)
        meld(vertaal("Het GEDCOM-bestand eindigt voortijdig (zonder TRLR) na regel ") +
                 QString::number(regelnummer(regels.size() - 1)),
             1);
    sluitFamilietellers();
    ClsDatabase *db = database();
    volgendeKoppelingslot = db ? qint32(db->koppelingen.aantal()) : 0;
    // The family import collects its links here and the index takes them in one bulk add, so no
    // slot is reserved in the index itself: an unfilled slot would become a link of person 0.
    if (aantalKoppelingen > 0)
        zonderGeheugenfout([&] { nieuweKoppelingen.reserve(size_t(aantalKoppelingen)); });
    // Every person gets a person, birth and death record: their files are sized once.
    if (db && aantalPersonen > 0)
        zonderGeheugenfout([&] {
            for (ClsRecordbestand *bestand :
                 std::initializer_list<ClsRecordbestand *>{&db->personen, &db->geboortes, &db->overlijdens})
                bestand->reserveerSlots(quint32(aantalPersonen));
        });

    meld(vertaal("GEDCOM-bestand controleren gereed"), 0);
    meld(vertaal("Personen: ") + QString::number(aantalPersonen), 0);
    meld(vertaal("Families: ") + QString::number(aantalFamilies), 0);
    meld(vertaal("Notities: ") + QString::number(aantalNotities), 0);
    meld(vertaal("Bronnen: ") + QString::number(aantalBronnen), 0);
    meld(vertaal("Materiaal: ") + QString::number(aantalMateriaal), 0);
    meld(vertaal("Koppelingen: ") + QString::number(aantalKoppelingen / 2), 0);
}

void ClsGedcom::verdichtTekst() {
    if (!tekst)
        return;
    // Each line's pieces move forward in file order, so a piece is never overwritten before it moved.
    quint32 schrijf = 0;
    const auto verplaats = [&](quint32 begin, quint32 aantal) {
        std::memmove(tekst + schrijf, tekst + begin, aantal * sizeof(char16_t));
        const quint32 nieuw = schrijf;
        schrijf += aantal;
        return nieuw;
    };
    // A piece of a known tag's line that recurs is kept once: a large file repeats its tag words,
    // places and pointers on every record. The kept pieces lie before `schrijf`, so nothing moved
    // later overwrites them.
    ClsGedeeldeTekstdelen gedeeld(tekst);
    const auto deel = [&](quint32 begin, quint32 aantal) {
        if (aantal == 0)
            return schrijf;
        if (const qint64 plek = gedeeld.zoek(tekst + begin, aantal); plek >= 0)
            return quint32(plek);
        const quint32 nieuw = verplaats(begin, aantal);
        gedeeld.bewaar(tekst + nieuw, nieuw, aantal);
        return nieuw;
    };
    // A known tag is nearly always written the same way: its last kept word is tried first.
    std::vector<ClsGedcomTekstdeel> laatsteTagwoord(32768);
    const auto tagwoord = [&](qint16 code, ClsGedcomTekstdeel woord) {
        ClsGedcomTekstdeel &laatste = laatsteTagwoord[size_t(code)];
        if (woord.lengte > 0 && laatste.lengte == woord.lengte &&
            std::memcmp(tekst + laatste.begin, tekst + woord.begin, woord.lengte * sizeof(char16_t)) == 0)
            return laatste.begin;
        const quint32 plek = deel(woord.begin, woord.lengte);
        laatste = {plek, woord.lengte};
        return plek;
    };
    for (size_t i = 0; i < regels.size(); ++i) {
        ClsGedcomLine &regel = regels[i];
        const ClsGedcomTekstdeel woord = regel.tagwoord();
        const ClsGedcomTekstdeel pointer = regel.pointer();
        const ClsGedcomTekstdeel inhoud = pointer.leeg() ? regel.waarde() : pointer;
        const quint32 woordBegin = schrijf;
        const auto zetDeel = [&](quint32 begin) {
            if (pointer.leeg())
                regel.zetWaarde(begin, inhoud.lengte);
            else
                regel.zetPointer(begin, inhoud.lengte);
        };
        if (regel.tagcode == 0 && woord.lengte > 0 && tekst[woord.begin] == u'@') {
            // The report of an unread record reads its kind word behind the cross-reference: the
            // line stays whole up to and with its line end.
            const quint32 grens = i + 1 < regels.size() ? regels[i + 1].tagwoord().begin : lengte;
            quint32 eind = std::max(woord.begin + woord.lengte, inhoud.begin + inhoud.lengte);
            while (eind < grens && tekst[eind] != u'\r' && tekst[eind] != u'\n')
                ++eind;
            if (eind < grens)
                ++eind;
            verplaats(woord.begin, eind - woord.begin);
            regel.zetTagwoord(woordBegin, woord.lengte);
            zetDeel(inhoud.leeg() ? woordBegin : woordBegin + (inhoud.begin - woord.begin));
            continue;
        }
        if (regel.tagcode > 0) {
            regel.zetTagwoord(tagwoord(regel.tagcode, woord), woord.lengte);
            zetDeel(deel(inhoud.begin, inhoud.lengte));
            continue;
        }
        regel.zetTagwoord(verplaats(woord.begin, woord.lengte), woord.lengte);
        zetDeel(verplaats(inhoud.begin, inhoud.lengte));
    }
    lengte = schrijf;
    if (eigenaarTekst != 1 || lengte == 0)
        return;
    // Held for the whole processing pass beside the growing tree: only what is used stays.
    auto *klein = static_cast<char16_t *>(nsGeheugen::reserveer(qint32(lengte * sizeof(char16_t))));
    std::copy(tekst, tekst + lengte, klein);
    nsGeheugen::geefVrij(tekst);
    tekst = klein;
}
