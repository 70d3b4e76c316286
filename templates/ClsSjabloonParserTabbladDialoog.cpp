// The _FORM keywords: a tab dialog of pages, each a grid of boxes that each hold items of one
// kind. The boxes are dialog sets named after their place; one shown flag covers every tab dialog.
#include "templates/ClsSjabloonParser.h"

#include "foundation/nsKwendel.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/IRapportThread.h"
#include "templates/nsSjabloonDialoogHulp.h"

using namespace nsSjabloonDialoogHulp;
using nsSjabloonSetHulp::fout;

namespace {
// The values count up from 564 to 570, so a new entry in the middle would shift the keywords after
// it.
enum : qint32 { kFormDef = 564, kFormTab, kFormBox, kFormItem, kFormExp, kFormClr, kFormDel };

// The most columns, and the most rows, of a page: the window makes a box for every place of the
// grid, so a template given by someone else could otherwise ask for billions of them.
constexpr qint32 kMaxRaster = 100;
// The most places (pages x columns x rows) of all tab dialogs of a run together: the largest page
// once. Each place is a box of controls in the window, and many pages of large grids would take
// gigabytes and hold the main thread for minutes when the window closes.
constexpr qint64 kMaxPlaatsen = qint64(kMaxRaster) * kMaxRaster;

// The places of every page of every tab dialog of the container.
qint64 plaatsenVan(ClsSjabloonSetContainer &dialogen) {
    // Counted in 64 bits, because the product of two 32-bit sizes may not fit in 32. A negative
    // size counts as 0, so it cannot lower the total.
    qint64 plaatsen = 0;
    for (const auto &[naam, entry] : dialogen.sets()) {
        if (!entry.set || entry.set->soort() != ClsSjabloonSetBasis::kTabbladen)
            continue;
        auto *tab = static_cast<ClsSjabloonSetDialoogTabbladen *>(entry.set);
        for (qint32 i = 0; i < qint32(tab->aantal()); ++i)
            if (const ClsSjabloonTabblad *p = tab->element(i))
                plaatsen += qint64(qMax(p->kolommen, 0)) * qMax(p->rijen, 0);
    }
    return plaatsen;
}

ClsSjabloonSetDialoogTabbladen *tabbladenVan(ClsTokenAanroep &a, const QString &naam) {
    return setVan<ClsSjabloonSetDialoogTabbladen>(a.context.tabDialogen, naam, ClsSjabloonSetBasis::kTabbladen);
}

// Takes the parameters from the front: the name, then an optional title, then an optional width.
// What is missing keeps its default, and an unreadable width is reported while the dialog is still
// made with 500.
void definieer(ClsTokenAanroep &a) {
    Lijst &l = a.resultaat.parameters;
    const QString naam = neemTekst(l);
    QString titel = QStringLiteral("Sjabloon tabbladdialoog");
    qint32 breedte = 500;
    if (isTekst(l))
        titel = neemTekst(l);
    if (!l.isEmpty()) {
        qint32 gelezen = breedte;
        if (a.parser.getalUitEersteParameter(l, gelezen).isEmpty())
            breedte = gelezen;
        else
            fout(a, QStringLiteral("Dialoogaanroep (FORMDEF) met onjuiste of geen parameters"));
        // Reading the number does not take it off the list, so this happens separately, for an
        // unreadable value too.
        l.removeFirst();
    }
    if (!a.context.tabDialogen)
        return;
    ClsSjabloonSetPositie positie = a.parser.bronpositie(a.sjabloon);
    const qint32 r = a.context.tabDialogen->maakTabbladset(naam, positie, titel, breedte);
    if (r != ClsSjabloonSetContainer::kGemaakt)
        a.parser.meldSetDefinitieFout(ClsSjabloonSetBasis::kTabbladen, naam, r, positie, a.sjabloon, a.context);
}

void voegPaginaToe(ClsTokenAanroep &a) {
    Lijst &l = a.resultaat.parameters;
    const QString naam = neemTekst(l);
    // A page without sizes is a single box of one column and one row.
    ClsSjabloonTabblad pagina{{}, 1, 1};
    const auto neemGetal = [&l](qint32 &doel) {
        if (!l.isEmpty() && l.front().parameterSoort == ClsSjabloonParameter::kSoortGetal)
            doel = l.takeFirst().getal;
    };
    if (isTekst(l))
        pagina.titel = neemTekst(l);
    // The order matters: one number alone sets the columns and leaves the rows at 1.
    neemGetal(pagina.kolommen);
    neemGetal(pagina.rijen);
    // Looked up before the limits, because the total below is taken over the container that holds
    // this dialog.
    ClsSjabloonSetDialoogTabbladen *tab = tabbladenVan(a, naam);
    if (!tab) {
        fout(a, nietGedefinieerd(naam));
        return;
    }
    if (pagina.kolommen > kMaxRaster || pagina.rijen > kMaxRaster) {
        fout(a, QStringLiteral("Het aantal kolommen of rijen in _FORMTAB '") + naam +
                    QStringLiteral("' is te groot (ten hoogste %1).").arg(kMaxRaster));
        return;
    }
    // The total includes the pages already there: one page of 100 by 100 uses up all 10000 places,
    // after which even a page of one box is refused.
    if (plaatsenVan(*a.context.tabDialogen) + qint64(qMax(pagina.kolommen, 0)) * qMax(pagina.rijen, 0) >
        kMaxPlaatsen) {
        fout(a, QStringLiteral("De pagina van _FORMTAB '") + naam +
                    QStringLiteral("' is niet toegevoegd: de tabbladdialogen van het sjabloon hebben samen ten "
                                   "hoogste %1 vakken (pagina's maal kolommen maal rijen).")
                        .arg(kMaxPlaatsen));
        return;
    }
    if (const eSetResultaat r = tab->voegToe(pagina); r != eSetResultaat::Toegevoegd)
        a.parser.meldSetFout(r, QString(), a.sjabloon, a.context);
}

// Makes the dialog set for one place of the grid, under the name that vaknaam builds from dialog,
// page, column and row. Items and questions find the box again through the same name.
void definieerVak(ClsTokenAanroep &a) {
    Lijst &l = a.resultaat.parameters;
    QString naam;
    qint32 p = 0, k = 0, r = 0;
    // Five values are needed, and the reading of the place takes four of them off the list. That
    // guarantees the kind is still there for takeFirst.
    if (l.size() < 5 || !a.parser.leesVakAanduiding(l, naam, p, k, r)) {
        fout(a, onjuisteAanroep());
        return;
    }
    const qint32 soort = l.takeFirst().tokenId;
    const QString kader = isTekst(l) ? neemTekst(l) : QString();
    if (!a.context.dialoogSets)
        return;
    const QString vak = vaknaam(naam, p, k, r);
    ClsSjabloonSetPositie positie = a.parser.bronpositie(a.sjabloon);
    const qint32 code = a.context.dialoogSets->maakDialoogset(vak, positie, soort, QString(), kader, 0);
    if (code != ClsSjabloonSetContainer::kGemaakt)
        a.parser.meldSetDefinitieFout(ClsSjabloonSetBasis::kDialoogitems, vak, code, positie, a.sjabloon, a.context);
}

// Reads the numbers the box's kind takes into the item; false at the first one that is no number.
bool leesWaarden(ClsTokenAanroep &a, qint32 soort, ClsSjabloonDialoogitem &item) {
    Lijst &l = a.resultaat.parameters;
    const auto lees = [&](qint32 &doel, bool laatStaan) {
        // A missing value is no error: the default stays and the reading counts as good.
        if (l.isEmpty())
            return true;
        qint32 n = doel;
        if (!a.parser.getalUitEersteParameter(l, n).isEmpty())
            return false;
        doel = n;
        // With laatStaan the value is read but stays in the list; it is used for the last number
        // of a kind.
        if (!laatStaan)
            l.removeFirst();
        return true;
    };
    qint32 actief = 1;
    bool goed = true;
    // There are two layouts: edit and color take a text and the active flag, the second group
    // takes a number, the active flag and an indent. Other kinds read nothing and succeed.
    if (soort == kEdit || soort == kColor) {
        if (isTekst(l))
            item.waarde = neemTekst(l);
        goed = lees(actief, true);
        item.actief = actief != 0;
    } else if (soort == kRadio || soort == kCheck || soort == kNedi || soort == kMemo || soort == kImg ||
               soort == kMultEdit) {
        // The reading stops at the first bad value, so the values after it keep their defaults.
        goed = lees(item.getal, false) && lees(actief, false);
        item.actief = actief != 0;
        goed = goed && lees(item.inspringing, true);
    }
    return goed;
}

// Adds an item to a box that must have been defined before. A bad value gives a message, yet the
// item is added with whatever was read up to there.
void voegItemToe(ClsTokenAanroep &a) {
    Lijst &l = a.resultaat.parameters;
    QString naam;
    qint32 p = 0, k = 0, r = 0;
    if (!a.parser.leesVakAanduiding(l, naam, p, k, r)) {
        fout(a, onjuisteAanroep());
        return;
    }
    ClsSjabloonDialoogitem item{1, ClsSjabloonDialoogitem::geenGetal, 0, {}, {}};
    if (isTekst(l))
        item.label = neemTekst(l);
    const QString vak = vaknaam(naam, p, k, r);
    ClsSjabloonSetDialoogitems *box = dialoogVan(a.context.dialoogSets, vak);
    if (!box) {
        fout(a, nietGedefinieerd(vak));
        return;
    }
    if (!leesWaarden(a, box->itemsoort, item))
        fout(a, QStringLiteral("Dialoogaanroep (FORMITEM) met onjuiste of geen parameters"));
    if (const eSetResultaat code = box->voegToe(item); code != eSetResultaat::Toegevoegd)
        a.parser.meldSetFout(code, QString(), a.sjabloon, a.context);
}

// Answers a question about one box. The first question opens the window, later ones use the
// answers already given. Returns -1 when the user does not confirm, otherwise 0, also after a
// wrong call.
qint32 vraag(ClsTokenAanroep &a) {
    Lijst &l = a.resultaat.parameters;
    QString naam;
    qint32 p = 0, k = 0, r = 0;
    const bool aanduiding = a.parser.leesVakAanduiding(l, naam, p, k, r);
    ClsSjabloonSetDialoogTabbladen *tab = aanduiding ? tabbladenVan(a, naam) : nullptr;
    // Pages count from 1 in the template and from 0 in the set. Column and row are held against
    // this page, so a box defined outside its grid is refused.
    const ClsSjabloonTabblad *pagina = tab ? tab->element(p - 1) : nullptr;
    ClsSjabloonSetDialoogitems *box =
        pagina && k <= pagina->kolommen && r <= pagina->rijen ? dialoogVan(a.context.dialoogSets, vaknaam(naam, p, k, r))
                                                              : nullptr;
    // A remaining parameter asks about an item, which an empty box cannot have; without one an
    // empty box is accepted.
    if (!box || (!l.isEmpty() && box->aantal() == 0)) {
        fout(a, onjuisteAanroep());
        l.clear(); // no result: a left-over index would print as one
        return 0;
    }
    ClsSjabloonParser &parser = a.parser;
    // The window appears only when none was shown yet, outside test mode and with a report thread
    // to show it. Both containers exist here, because the page and the box were found in them.
    if (!nsKwendel::testmodusActief.load() && !parser.tabbladDialoogGetoond && parser.rapportThread) {
        const bool ok = parser.rapportThread->toonTabbladDialoog(*a.context.tabDialogen, *a.context.dialoogSets, naam);
        parser.tabbladDialoogGetoond = true;
        if (!ok) {
            // This is the flag that the walks over sets and the tree test as well, so refusing the
            // dialog ends the whole report.
            parser.verzoek->afgebroken = true;
            return -1;
        }
    }
    // Also raised when no window was shown, as in test mode, so later questions are answered from
    // the boxes directly.
    parser.tabbladDialoogGetoond = true;
    nsSjabloonDialoogHulp::antwoord(a, *box, naam);
    return 0;
}

void wis(ClsTokenAanroep &a) {
    const QString naam = neemTekst(a.resultaat.parameters);
    if (ClsSjabloonSetDialoogTabbladen *tab = tabbladenVan(a, naam)) {
        // The shown flag is shared, so lowering it lets the next question about whichever tab
        // dialog open the window again.
        tab->beantwoord = 0;
        a.parser.tabbladDialoogGetoond = false;
    } else {
        fout(a, nietGedefinieerd(naam));
    }
}

// Removes the boxes first and the dialog last, because the names of the boxes are derived from its
// pages. A page of 2 columns and 3 rows gives six names to try, and places where no box was
// defined are passed over.
void verwijder(ClsTokenAanroep &a) {
    const QString naam = neemTekst(a.resultaat.parameters);
    ClsSjabloonSetContainer *dialogen = a.context.dialoogSets;
    if (ClsSjabloonSetDialoogTabbladen *tab = tabbladenVan(a, naam)) {
        for (qint32 p = 1; p <= qint32(tab->aantal()); ++p) {
            const ClsSjabloonTabblad &pagina = *tab->element(p - 1);
            for (qint32 k = 1; k <= pagina.kolommen; ++k)
                for (qint32 r = 1; r <= pagina.rijen; ++r)
                    if (const QString vak = vaknaam(naam, p, k, r); dialogen && dialogen->bestaat(vak) &&
                                                                    dialogen->verwijderSet(vak) !=
                                                                        ClsSjabloonSetContainer::kVerwijderd)
                        fout(a, nietGedefinieerd(vak));
        }
        a.parser.tabbladDialoogGetoond = false;
    }
    // An unknown dialog skips the block above and gets its message here.
    if (!a.context.tabDialogen || a.context.tabDialogen->verwijderSet(naam) != ClsSjabloonSetContainer::kVerwijderd)
        fout(a, nietGedefinieerd(naam));
}
} // namespace

// Reads dialog name, page, column and row from the front of the list. The four are taken off only
// when all are good, so on false the list and the outputs are as they were.
bool ClsSjabloonParser::leesVakAanduiding(QList<ClsSjabloonParameter> &lijst, QString &naam, qint32 &pagina,
                                          qint32 &kolom, qint32 &rij) const {
    if (lijst.size() < 4)
        return false;
    qint32 getallen[3] = {0, 0, 0};
    for (qint32 i = 0; i < 3; ++i) {
        getalUitEersteParameter(lijst.mid(i + 1, 1), getallen[i]); // a message of the reading is dropped
        // A value that cannot be read stays 0, so this one test refuses both unreadable and too
        // low numbers.
        if (getallen[i] < 1)
            return false;
    }
    // The name is read before the erase, which destroys the parameter it comes from.
    naam = nsSjabloonSetHulp::tekstVan(lijst.front());
    lijst.erase(lijst.begin(), lijst.begin() + 4);
    pagina = getallen[0], kolom = getallen[1], rij = getallen[2];
    return true;
}

// Passes a _FORM keyword on to its handler. Only the question has a result of its own, which may
// be -1; the others report their errors as messages and return 0.
qint32 ClsSjabloonParser::verwerkTabbladDialoogToken(ClsTokenAanroep &a) {
    switch (a.tokenId) {
    case kFormDef:
        definieer(a);
        break;
    case kFormTab:
        voegPaginaToe(a);
        break;
    case kFormBox:
        definieerVak(a);
        break;
    case kFormItem:
        voegItemToe(a);
        break;
    case kFormExp:
        return vraag(a);
    case kFormClr:
        wis(a);
        break;
    case kFormDel:
        verwijder(a);
        break;
    default:
        break;
    }
    return 0;
}
