// The per-person check's rules on children, parents, facts and the person's links.
#include "genealogy/ClsPersoonControle.h"

#include "genealogy/ClsControlePersonen.h"
#include "genealogy/nsControleBronnen.h"
#include "genealogy/nsControleTeksten.h"

#include "foundation/ClsVertaaltabel.h"

#include <algorithm>

namespace T = nsControleTeksten;

namespace {
// The person's life dates and the other side's (a relative's life dates, or a fact's start and end),
// indexed by eVerwantDatum.
using Verwantdatums = std::array<ClsDatum, 4>;

// Holds the rules that set the person's life dates against those of children, parents and facts,
// and the rules on the links themselves. Children and parents go through vergelijkVerwanten, which
// puts four dates in an array for this function to test against a table; facts call it directly
// with their start and end in the relative's places. The parent list is read once and shared
// between the groups that need it.
template <std::size_t N>
void pasToe(ClsPersoonControle &c, const Verwantdatums &d, const std::array<T::VerwantRegel, N> &regels,
            const QString &achter) {
    for (const T::VerwantRegel &regel : regels)
        if (ClsControlePersonen::ligtNa(d[std::size_t(regel.eerste)], d[std::size_t(regel.tweede)]))
            c.meld(regel.tekst, achter);
}

// Each relative as the list took it (the person as the checks take every person); a missing one
// gets the untranslated not-found line and is skipped.
template <std::size_t N>
void vergelijkVerwanten(ClsPersoonControle &c, const ClsPersoonKoppelingen &lijst, const char *nietGevonden,
                        const std::array<T::VerwantRegel, N> &regels) {
    // The number is the place in the list, missing relatives included: if the second of three is
    // not found, the third is still reported as 3.
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        const QString n = QString::number(i + 1);
        const ClsPersoon &verwant = lijst[i].persoon;
        if (verwant.recordId() == 0) {
            c.voegToe(QString::fromUtf8(nietGevonden) + n + T::nietGevondenReparatie);
            continue;
        }
        // The order of the four dates must follow eVerwantDatum, by which the rules index them.
        pasToe(
            c,
            {c.geboren, c.overleden, geboorteOfDoop(verwant.record), overlijdenOfBegrafenis(verwant.record)},
            regels, " " + n);
    }
}
} // namespace

void ClsPersoonControle::kinderen() {
    const ClsPersoonRecord &r = persoon.record;
    vergelijkVerwanten(*this,
                       db.geefGekoppeldePersonen(r.id, 3, r.heeftVlag(ePersoonVlag::KinderenHandmatig)),
                       T::kindNietGevonden, T::kindRegels);
}

const ClsPersoonKoppelingen &ClsPersoonControle::ouderlijst() {
    // The optional tells "not read yet" from "no parents", so an empty list is not read again
    // either. The reference returned stays valid as long as this object does.
    if (!m_ouderlijst)
        m_ouderlijst = db.geefGekoppeldePersonen(persoon.recordId(), 2, 0);
    return *m_ouderlijst;
}

void ClsPersoonControle::ouders() {
    vergelijkVerwanten(*this, ouderlijst(), T::ouderNietGevonden, T::ouderRegels);
}

void ClsPersoonControle::feiten() {
    std::vector<ClsFeitRecord> lijst;
    db.leesFeiten(persoon.recordId(), 1, lijst, -1, true);
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        const QString n = QString::number(i + 1);
        const ClsDatum begin = ClsDatum::vanWaarde(lijst[i].begindatum),
                       eind = ClsDatum::vanWaarde(lijst[i].einddatum);
        // The table weighs the fact against the person's life; the fact's own start and end are
        // compared separately below.
        pasToe(*this, Verwantdatums{geboren, overleden, begin, eind}, T::feitRegels, " " + n);
        // The number stands in the middle of this sentence, so its two halves are translated apart
        // and voegToe is used instead of meld.
        if (ClsControlePersonen::ligtNa(begin, eind))
            voegToe(vertaalAlsString(T::feitBegin) + " " + n + " " + vertaalAlsString(T::feitNaEinde));
    }
}

void ClsPersoonControle::geenRelatie() {
    if (!db.heeftKoppelingen(persoon.record))
        meld(T::geenRelatie);
}

void ClsPersoonControle::biologischeOuders() {
    qint32 aantal = 0;
    quint32 eerste = 0, tweede = 0;
    for (const ClsPersoonKoppeling &ouder : ouderlijst()) {
        // Other kinds of parent link count neither as a double nor towards the maximum of two.
        if (ouder.koppeling.Koppelingsoort != 0)
            continue;
        const quint32 id = ouder.persoon.recordId();
        // A parent that was not found has id 0 and leaves the place open, but still adds to
        // aantal.
        if (eerste == 0)
            eerste = id;
        else if (tweede == 0)
            tweede = id;
        // After a match both places are emptied for a next pair. With the ids 5, 5, 5 the second
        // gives the message, the third starts anew, and the count of 3 gives the other message as
        // well.
        if (eerste != 0 && eerste == tweede) {
            meld(T::zelfdeBiologischeOuders);
            eerste = tweede = 0;
        }
        ++aantal;
    }
    if (aantal > 2)
        meld(T::meerDanTweeOuders);
}

void ClsPersoonControle::dubbelMateriaal() {
    const std::vector<quint32> paden = nsControleBronnen::materiaalpaden(db, persoon.recordId());
    std::vector<quint32> herhaald;
    // Every path is compared with those after it, and one already in herhaald is not added again:
    // 7, 7, 7 gives a single line.
    for (std::size_t i = 0; i < paden.size(); ++i)
        for (std::size_t j = i + 1; j < paden.size(); ++j)
            if (paden[i] == paden[j] &&
                std::find(herhaald.begin(), herhaald.end(), paden[i]) == herhaald.end())
                herhaald.push_back(paden[i]);
    // Path 0 has no text to look up, so its line holds only the message after the space.
    for (quint32 pad : herhaald)
        voegToe((pad ? db.materiaalteksten.geefTekst(pad) : QString()) + " " +
                vertaalAlsString(T::meerDanEenKeerGekoppeld));
}
