// The template debugger's rules that need no window.
#include "reports/nsSjabloonDebugger.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsLijstHelper.h"
#include "foundation/nsStringTool.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonBlokContext.h"
#include "templates/ClsSjabloonDebuggerInformatie.h"
#include "templates/ClsSjabloonParser.h"
#include "templates/ClsSjabloonSetContainer.h"
#include "templates/ClsSjabloonSetEvents.h"
#include "templates/ClsSjabloonSetPersonen.h"

#include <QDirIterator>
#include <QFileInfo>

namespace nsSjabloonDebugger {

// Removing before prepending means that reopening a known path only moves it and the list keeps
// its length; a new path on a list of ten makes eleven, and the loop drops the oldest. Paths are
// compared exactly, so two spellings of one file that differ in case stay two entries.
void werkGeschiedenisBij(QStringList &geschiedenis, const QString &pad) {
    geschiedenis.removeAll(pad);
    geschiedenis.prepend(pad);
    while (geschiedenis.size() > kMaxGeschiedenis)
        geschiedenis.removeLast();
}

// The number in each pair is the position in the history, not in the menu. With three entries of
// which the second no longer exists, the result carries 0 and 2, so a caller must look the path up
// by that number and not by the menu row.
std::vector<std::pair<int, QString>> geschiedenismenu(const QStringList &geschiedenis) {
    std::vector<std::pair<int, QString>> items;
    for (int i = 0; i < geschiedenis.size() && i < kMaxGeschiedenis; ++i) {
        const QString &pad = geschiedenis[i];
        if (pad.isEmpty())
            break;
        // A missing file is only left out of the menu; its entry stays in the history and shows
        // again once the file is back.
        if (!QFileInfo(pad).isFile())
            continue;
        QString titel = pad;
        // Only the caption is changed. It may differ from the real path, which is another reason
        // to go back through the index.
        titel.replace(QStringLiteral("\\n"), QStringLiteral("\\\nn"));
        items.emplace_back(i, titel);
    }
    return items;
}

// Stepping wins over breakpoints. Breakpoints count only when they exist and are switched on;
// otherwise the run skips positions and shows the messages, whatever chkBijMelding says. With
// active breakpoints and chkBijMelding off, positions are kept and the page stays as it was.
ClsRunmodus runmodus(bool stapmodus, bool chkGedetailleerd, bool breekpuntenAanwezig, bool chkBreekpuntActief,
                     bool chkBijMelding) {
    ClsRunmodus m;
    if (stapmodus) {
        m.gedetailleerdeStappen = chkGedetailleerd;
        m.tabblad = eTabblad::Stappen;
    } else if (breekpuntenAanwezig && chkBreekpuntActief) {
        m.geenPosities = chkBijMelding;
        if (chkBijMelding)
            m.tabblad = eTabblad::Meldingen;
    } else {
        m.geenPosities = true;
        m.tabblad = eTabblad::Meldingen;
    }
    return m;
}

ClsActies zetActies(const ClsActiestand &s) {
    ClsActies a;
    // Without an active page everything stays disabled, tijdensRun included, even if a run is
    // active.
    if (!s.memo)
        return a;
    // The extension is compared with its dot, and an empty page does not count as a template.
    const bool sjabloon = s.regels >= 1 && s.extensie.toLower() == QLatin1String(".ksj");
    a.bewaar = s.gewijzigd;
    a.bewaarAls = !s.actief;
    a.bewaarAlles = s.ietsGewijzigd;
    a.ongedaan = s.kanOngedaan;
    a.opnieuw = s.kanOpnieuw;
    a.knip = s.kanKnippen;
    a.plak = s.kanPlakken;
    a.perRegel = s.regels > 0;
    a.zoekVolgende = s.regels > 0 && s.zoektekst;
    // During a run this stays enabled on a page of any kind, while zonderDebugger needs a template
    // and no run.
    a.uitvoeren = sjabloon || s.actief;
    a.zonderDebugger = sjabloon && !s.actief;
    a.tijdensRun = s.actief;
    a.terug = s.kruimelpad;
    a.breekpunten = s.breekpunten;
    a.identifiers = s.identifiers;
    return a;
}

namespace {
// The three set maps of a context, in look-up order.
std::array<const ClsSjabloonSetContainer *, 3> setmappen(const ClsSjabloonBlokContext *c) {
    // Gives three null pointers, so callers can loop without testing the context but must test
    // each map.
    if (!c)
        return {};
    return {c->sets, c->dialoogSets, c->tabDialogen};
}
} // namespace

// The look-ups add up instead of stopping at the first hit: a name that is both a variable and a
// set gives two entries, in the order dictionary, variables, sets.
std::vector<ClsSjabloonDebuggerIdentifier> zoekIdentifier(const QString &naam, const ClsSjabloonParser *parser,
                                                          const ClsSjabloonBlokContext *context) {
    std::vector<ClsSjabloonDebuggerIdentifier> lijst;
    if (naam.isEmpty() || !parser)
        return lijst;
    const qint32 index = parser->tokens.zoek(naam);
    if (index >= 0) {
        const int soort = parser->tokens.geef(index).soort == ClsSjabloonIdentifier::kSoortFunctie ? 7 : 0;
        lijst.push_back({naam, soort, {}, 0});
    }
    if (parser->variabelen.bestaat(naam)) {
        qint32 getal = 0;
        parser->variabelen.geef(naam, getal);
        lijst.push_back({naam, 2, QString::number(getal), getal});
    }
    for (const ClsSjabloonSetContainer *map : setmappen(context)) {
        ClsSjabloonSetIdentifier entry;
        // A name found without a set behind it is skipped, because kind and element count are read
        // from the set.
        if (map && map->zoek(naam, entry) == ClsSjabloonSetContainer::kGevonden && entry.set)
            lijst.push_back({naam, entry.set->soort(), {}, qint64(entry.set->aantal())});
    }
    // Gives the caller a row to show for an unknown name: kind 0, which typelabel turns into "?".
    if (lijst.empty())
        lijst.push_back({});
    return lijst;
}

QString typelabel(int soort) {
    switch (soort) {
    case 2: return QStringLiteral("Var");
    case 3: return QStringLiteral("DSet");
    case 4: return QStringLiteral("TDSet");
    case 5: return QStringLiteral("ESet");
    case 6: return QStringLiteral("PSet");
    case 7: return QStringLiteral("Fun");
    default: return QStringLiteral("?");
    }
}

// For a variable, 0 and 1 show the entry's own text and other values show the number, so 5 gives
// "5" whatever the text holds. Sets show their element count; keywords and functions show nothing.
QString inhoudstekst(const ClsSjabloonDebuggerIdentifier &id) {
    if (id.soort == 2)
        return id.getal == 0 || id.getal == 1 ? id.tekst : QString::number(id.getal);
    if (id.soort >= 3 && id.soort <= 6)
        return QString::number(quint64(id.getal));
    return {};
}

namespace {
// The cast is unchecked: S must be the class that belongs to the set's kind, which setIn has
// compared beforehand. Null elements are skipped, so there can be fewer rows than aantal()
// reports.
template <class S, class F> QStringList rijenVan(ClsSjabloonSetBasis *set, F regel) {
    QStringList rijen;
    auto *s = static_cast<S *>(set);
    for (qint32 i = 0; i < qint32(s->aantal()); ++i)
        if (auto *e = s->element(i))
            rijen << regel(*e);
    return rijen;
}

ClsSjabloonSetBasis *setIn(const ClsSjabloonSetContainer *map, const QString &naam, int soort) {
    ClsSjabloonSetIdentifier entry;
    if (!map || map->zoek(naam, entry) != ClsSjabloonSetContainer::kGevonden || !entry.set)
        return nullptr;
    // Relations are persons too; other kinds must match the label.
    return entry.set->soort() == soort ? entry.set : nullptr;
}
} // namespace

// The label decides both the map searched and the kind demanded, so it must be one of typelabel's
// set labels; "Var" or "Fun" gives an empty result. An empty kop means that no set was found,
// while a filled kop without rows means an empty set.
ClsInhoud inhoud(const QString &label, const QString &naam, const ClsSjabloonBlokContext *context,
                 const std::function<QString(const ClsPersoon &)> &persoonHtml) {
    ClsInhoud uit;
    if (!context)
        return uit;
    const QString kop = label + QStringLiteral(": ") + naam;
    if (label == QLatin1String("ESet") || label == QLatin1String("PSet")) {
        const bool personen = label == QLatin1String("PSet");
        ClsSjabloonSetBasis *set = setIn(context->sets, naam, personen ? 6 : 5);
        if (!set)
            return uit;
        uit.kop = kop;
        if (personen)
            uit.rijen = rijenVan<ClsSjabloonSetPersonen>(
                set, [&](ClsSjabloonPersoonData &p) { return persoonHtml ? persoonHtml(p.persoon) : QString(); });
        else
            uit.rijen = rijenVan<ClsSjabloonSetEvents>(set, [](ClsSjabloonEvent &e) {
                // An event without a date shows its text alone, without a trailing blank.
                return e.datum.isLeeg() ? e.tekst : e.tekst + u' ' + e.datum.alsTekst(eDatumStijl::Numeriek, false, false);
            });
    } else if (label == QLatin1String("DSet")) {
        ClsSjabloonSetBasis *set = setIn(context->dialoogSets, naam, 3);
        if (!set)
            return uit;
        uit.kop = kop;
        uit.rijen = rijenVan<ClsSjabloonSetDialoogitems>(set, [](ClsSjabloonDialoogitem &d) {
            return QStringLiteral("Tekst: ") + d.waarde + QStringLiteral(" , Label: ") + d.label +
                   QStringLiteral(" , Getal: ") + QString::number(d.getal);
        });
    } else if (label == QLatin1String("TDSet")) {
        ClsSjabloonSetBasis *set = setIn(context->tabDialogen, naam, 4);
        if (!set)
            return uit;
        uit.kop = kop;
        uit.rijen = rijenVan<ClsSjabloonSetDialoogTabbladen>(set, [](ClsSjabloonTabblad &t) {
            return QStringLiteral("Titel: ") + t.titel + QStringLiteral(" , Rijen: ") + QString::number(t.rijen) +
                   QStringLiteral(" , Kolommen: ") + QString::number(t.kolommen);
        });
    }
    return uit;
}

QString persoonsregel(const ClsPersoon &persoon) {
    // The pointer is loaded once, so the null test and the use below see the same database.
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return {};
    const nsLijstHelper::Persoon lijstpersoon = alsLijstPersoon(persoon);
    return nsLijstHelper::fontKleurPersoon(lijstpersoon) +
           nsStringTool::alsHtml(maakPersoonOmschrijving(*db, persoon, true, false), 0, false, false) +
           nsLijstHelper::persoonsIconen(lijstpersoon, true) + QStringLiteral("</FONT>");
}

bool zoekSetdefinitie(const QString &naam, const ClsSjabloonBlokContext *context, ClsSjabloonPositie &positie) {
    for (const ClsSjabloonSetContainer *map : setmappen(context)) {
        ClsSjabloonSetIdentifier entry;
        // Unlike zoekIdentifier this accepts an entry without a set, since only file and line are
        // needed. The first map that knows the name wins; positie is left untouched when none
        // does.
        if (map && map->zoek(naam, entry) == ClsSjabloonSetContainer::kGevonden) {
            positie = {entry.bestand, entry.regel};
            return true;
        }
    }
    return false;
}

bool zoekFunctiedefinitie(const QString &naam, const ClsSjabloonParser *parser,
                          const ClsSjabloonBestandenRegelnummer *bron, ClsSjabloonPositie &positie) {
    if (!parser || !bron || naam.isEmpty())
        return false;
    const qint32 index = parser->tokens.zoek(naam);
    if (index < 0 || parser->tokens.geef(index).soort != ClsSjabloonIdentifier::kSoortFunctie)
        return false;
    // The token holds a single line number; bron translates it into the source file and the line
    // within that file, so both calls must get the same number.
    const int regel = parser->tokens.geef(index).regel;
    positie = {bron->bronbestandVanRegel(regel), bron->regelInBronbestand(regel)};
    return true;
}

QString meldingcel(const std::vector<ClsSjabloonDebuggerMelding> &meldingen, int rij, int kolom) {
    if (meldingen.empty() || rij < 1 || rij > int(meldingen.size()))
        return {};
    // Grid row 1 is element 0; the check above has already turned away the header row and rows
    // past the end.
    const ClsSjabloonDebuggerMelding &m = meldingen[size_t(rij - 1)];
    switch (kolom) {
    case 0: {
        // The image numbers do not follow the order of the kinds: 2 gives 27 and 3 gives 26.
        // Another kind leaves the cell empty.
        const int n = m.soort == 1 ? 25 : m.soort == 2 ? 27 : m.soort == 3 ? 26 : 0;
        return n ? QStringLiteral("<IMG src=\"idx:%1\">").arg(n) : QString();
    }
    case 1: return QFileInfo(m.bestand).fileName();
    case 2: return QString::number(m.regel);
    case 3: return m.tekst;
    default: return {};
    }
}

QString tabbladtitel(const QString &titel, int aantal) {
    // A count of zero leaves the bare title; "Breekpunten" with 3 becomes "Breekpunten (3)".
    return aantal > 0 ? titel + QStringLiteral(" (%1)").arg(aantal) : titel;
}

QStringList zoekSjablonen(const QString &map) {
    QStringList uit;
    QDirIterator it(map, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        // The iterator lists one level and the recursion does the rest. Linked folders are not
        // entered, since a link back to a parent would recurse without end.
        if (f.isDir() && !f.isSymLink())
            uit << zoekSjablonen(f.filePath());
        else if (f.isFile() && f.suffix().toLower() == QLatin1String("ksj"))
            uit << f.filePath();
    }
    return uit;
}
} // namespace nsSjabloonDebugger
