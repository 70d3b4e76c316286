// The pieces the dialog and the tab-dialog keywords share: taking parameters, finding a dialog,
// the messages, and answering from the items.
#pragma once

#include "templates/ClsSjabloonParser.h"
#include "templates/ClsSjabloonSetContainer.h"
#include "templates/ClsSjabloonSetEvents.h"
#include "templates/nsSjabloonSetHulp.h"

namespace nsSjabloonDialoogHulp {
using Lijst = QList<ClsSjabloonParameter>;

// Item kinds.
enum : qint32 {
    kRadio = 221, kCheck = 222, kEdit = 223, kNedi = 224, kMemo = 573, kImg = 574, kColor = 575, kMultEdit = 576,
};

inline bool isTekst(const Lijst &l) {
    return !l.isEmpty() && l.front().parameterSoort == ClsSjabloonParameter::kSoortTekst;
}
// The front parameter's text (a number as its digits), removed; empty for an empty list.
inline QString neemTekst(Lijst &l) {
    return l.isEmpty() ? QString() : nsSjabloonSetHulp::tekstVan(l.takeFirst());
}
inline QString nietGedefinieerd(const QString &naam) {
    return QStringLiteral("Dialoog ") + naam + QStringLiteral(" niet gedefinieerd");
}
inline QString geenIndex(const QString &naam) {
    return QStringLiteral("Dialoog ") + naam + QStringLiteral(": Geen index opgegeven");
}
inline QString onjuisteAanroep() {
    return QStringLiteral("Dialoog aanroep met onjuiste of geen parameters");
}

template <class S> S *setVan(ClsSjabloonSetContainer *container, const QString &naam, qint32 soort) {
    ClsSjabloonSetIdentifier entry;
    if (!container || container->zoek(naam, entry) != ClsSjabloonSetContainer::kGevonden || !entry.set ||
        entry.set->soort() != soort)
        return nullptr;
    return static_cast<S *>(entry.set);
}
inline ClsSjabloonSetDialoogitems *dialoogVan(ClsSjabloonSetContainer *container, const QString &naam) {
    return setVan<ClsSjabloonSetDialoogitems>(container, naam, ClsSjabloonSetBasis::kDialoogitems);
}

// The name of the box at page, column and row of a tab dialog: "Vragen_1_2_3".
inline QString vaknaam(const QString &naam, qint32 pagina, qint32 kolom, qint32 rij) {
    return naam + u'_' + QString::number(pagina) + u'_' + QString::number(kolom) + u'_' + QString::number(rij);
}

// A radio button or check box starts selected when its number is neither 0 nor missing.
inline bool isGekozen(const ClsSjabloonDialoogitem &item) {
    return item.getal != 0 && item.getal != ClsSjabloonDialoogitem::geenGetal;
}

// Text and number fields have no single answer without an index.
inline bool vraagtIndex(qint32 soort) { return soort == kEdit || soort == kNedi; }
inline bool antwoordtTekst(qint32 soort) { return soort == kEdit || soort == kColor || soort == kMultEdit; }

// 1..n stays; 0 and the negatives above -n count back from the last item; anything else is 1.
constexpr qint32 normaliseerIndex(qint32 i, qint32 n) {
    if (i >= 1 && i <= n)
        return i;
    if (i < 1 && i > -n)
        return i + n;
    return 1;
}

// The number (from 1) of the first item whose number is not 0; none leaves the slot alone.
inline void geefEersteGekozen(ClsTokenResultaat &r, ClsSjabloonSetDialoogitems &d) {
    for (qint32 i = 0; i < qint32(d.aantal()); ++i)
        if (d.element(i)->getal != 0) {
            r.getal = i + 1;
            r.uitvoerformaat = ClsSjabloonTokens::kFormaatGetal;
            return;
        }
}

// Item `index` (normalised against the items): its text for the text kinds, else its number.
inline void geefItem(ClsTokenResultaat &r, ClsSjabloonSetDialoogitems &d, qint32 index) {
    const ClsSjabloonDialoogitem *item = d.element(normaliseerIndex(index, qint32(d.aantal())) - 1);
    if (!item)
        return;
    if (antwoordtTekst(d.itemsoort)) {
        r.tekst = item->waarde;
        r.uitvoerformaat = ClsSjabloonTokens::kFormaatTekst;
    } else {
        r.getal = item->getal;
        r.uitvoerformaat = ClsSjabloonTokens::kFormaatGetal;
    }
}
// The answer once the dialog has been asked: without an index the first chosen item (text and
// number fields need one), with one that item's value.
inline void antwoord(ClsTokenAanroep &a, ClsSjabloonSetDialoogitems &d, const QString &naam) {
    Lijst &l = a.resultaat.parameters;
    if (l.isEmpty()) {
        if (vraagtIndex(d.itemsoort))
            nsSjabloonSetHulp::fout(a, geenIndex(naam));
        else
            geefEersteGekozen(a.resultaat, d);
        return;
    }
    qint32 index = 0;
    if (const QString probleem = a.parser.getalUitEersteParameter(l, index); !probleem.isEmpty()) {
        nsSjabloonSetHulp::fout(a, probleem);
        l.clear();
        return;
    }
    l.removeFirst();
    geefItem(a.resultaat, d, index);
}
} // namespace nsSjabloonDialoogHulp
