// The unlinked files of the media folder.
#include "windows/ClsNietGekoppeldeBestanden.h"

#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/nsStringTool.h"
#include "platform/nsCollatie.h"
#include "windows/nsMateriaallijst.h"

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <numeric>
#include <optional>

namespace {
// Finds the files under the media folder that no material record refers to, and keeps them sorted
// and searchable for a grid. leesIn collects the linked paths, walks the folder tree and then
// sorts. Files and subfolders are held as paths relative to the media folder. The sort list
// m_sortering holds column numbers from 1, most important first, and ends at the first 0; sorting,
// header texts and search all read it. zoekRij halves its way through both lists, so each must be
// in its expected order before a search.
constexpr int kSorteerplekken = ClsNietGekoppeldeBestanden::aantalKolommen;

QString vertaal(const char *t) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(t), true);
}

// The keys one file compares by; only those of the sort list's columns are filled.
struct Sleutels {
    QByteArray map, naam, type;
    qint64 grootte = 0;
};

int vergelijk(const QByteArray &a, const QByteArray &b) {
    return nsCollatie::vergelijkSleutels(a.constData(), a.size(), b.constData(), b.size());
}
} // namespace

// Records without a path are skipped. The paths are stored in lower case and relative to the media
// folder, and doorzoekMap must look them up in the same form, or linked files would be listed as
// unlinked.
QSet<QString> ClsNietGekoppeldeBestanden::gekoppeldePaden(const ClsDatabase &db) {
    QSet<QString> paden;
    const quint32 n = db.materiaallijst.aantal();
    paden.reserve(qsizetype(n));
    for (quint32 i = 0; i < n; ++i) {
        const ClsMateriaalRecord &m = *db.materiaallijst[i];
        if (m.pad != 0)
            paden.insert(nsMateriaalPad::kleineLetters(nsMateriaalPad::onderMateriaalmap(nsMateriaallijst::tekst(db, m.pad))));
    }
    return paden;
}

void ClsNietGekoppeldeBestanden::leesIn(const ClsDatabase &db) {
    const QSet<QString> gekoppeld = gekoppeldePaden(db);
    bestanden.clear();
    submappen.clear();
    const QString wortel = nsMateriaalPad::materiaalmap();
    // With a shorter root nothing is walked and both lists stay empty.
    if (wortel.size() >= 3)
        doorzoekMap(wortel, wortel, gekoppeld);
    // zoekRij searches this list with the same plain string comparison, so a language-aware order
    // here would break it.
    std::sort(submappen.begin(), submappen.end()); // ordinal, by UTF-16 code units
    sorteer();
}

// The folder passed in must end with a separator, because file names are put directly behind it;
// the recursive call adds one. With root /m/ the file /m/a/b.jpg becomes a/b.jpg. The case is kept
// in the result and lowered just for the lookup.
void ClsNietGekoppeldeBestanden::doorzoekMap(const QString &map, const QString &wortel,
                                              const QSet<QString> &gekoppeld) {
    QDirIterator items(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (items.hasNext()) {
        items.next();
        const QFileInfo info = items.fileInfo();
        const QString pad = map + info.fileName();
        const QString relatief = pad.mid(wortel.size());
        if (info.isDir()) {
            if (info.isSymLink())
                continue; // a linked folder can lead back up: it is not walked
            submappen.append(relatief);
            doorzoekMap(pad + u'/', wortel, gekoppeld);
        } else if (info.isFile() && !gekoppeld.contains(nsMateriaalPad::kleineLetters(relatief))) {
            bestanden.append(relatief);
        }
    }
}

// --- Order

namespace {
// Fills only the keys that the sort list asks for, so the size is not looked up unless it is
// sorted on. The list 4, 2, 0 gives size and name and leaves folder and type empty.
Sleutels sleutelsVan(const QString &bestand, const qint32 *sortering) {
    Sleutels s;
    const nsMateriaallijst::Padonderdelen d = nsMateriaallijst::onderdelen(bestand);
    for (int i = 0; i < kSorteerplekken && sortering[i] != 0; ++i) {
        switch (sortering[i]) {
        case 1: s.map = nsStringTool::sorteersleutel(d.map, nsStringTool::kNegeerHoofdletters); break;
        case 2: s.naam = nsStringTool::sorteersleutel(d.naam, nsStringTool::kNegeerHoofdletters); break;
        case 3: s.type = nsStringTool::sorteersleutel(d.type, nsStringTool::kNegeerHoofdletters); break;
        case 4: s.grootte = ClsNietGekoppeldeBestanden::grootteInKB(bestand); break;
        default: break;
        }
    }
    return s;
}

// The first column that differs decides. Files equal in all sorted columns, or any two files with
// an empty sort list, give false both ways, as std::sort needs for equal elements.
bool kleiner(const Sleutels &a, const Sleutels &b, const qint32 *sortering) {
    for (int i = 0; i < kSorteerplekken && sortering[i] != 0; ++i) {
        int r = 0;
        switch (sortering[i]) {
        case 1: r = vergelijk(a.map, b.map); break;
        case 2: r = vergelijk(a.naam, b.naam); break;
        case 3: r = vergelijk(a.type, b.type); break;
        case 4: r = a.grootte == b.grootte ? 0 : (a.grootte < b.grootte ? -1 : 1); break;
        default: break;
        }
        if (r != 0)
            return r < 0;
    }
    return false;
}
} // namespace

bool ClsNietGekoppeldeBestanden::komtEerder(const QString &a, const QString &b) const {
    return kleiner(sleutelsVan(a, m_sortering), sleutelsVan(b, m_sortering), m_sortering);
}

// Computes the keys once per file and sorts positions instead of the paths, so that keys and files
// stay paired. For files c, a, b sorted by name the positions become 1, 2, 0 and the result a, b,
// c. Files with equal keys come in no particular order.
void ClsNietGekoppeldeBestanden::sorteer() {
    std::vector<Sleutels> s;
    s.reserve(size_t(bestanden.size()));
    for (const QString &b : std::as_const(bestanden))
        s.push_back(sleutelsVan(b, m_sortering));
    std::vector<qsizetype> volgorde(s.size());
    std::iota(volgorde.begin(), volgorde.end(), qsizetype(0));
    std::sort(volgorde.begin(), volgorde.end(),
              [&](qsizetype x, qsizetype y) { return kleiner(s[size_t(x)], s[size_t(y)], m_sortering); });
    QStringList gesorteerd;
    gesorteerd.reserve(bestanden.size());
    for (const qsizetype i : volgorde)
        gesorteerd.append(bestanden[i]);
    bestanden.swap(gesorteerd);
}

// --- Cells and header

qint64 ClsNietGekoppeldeBestanden::grootteInKB(const QString &bestand) {
    return nsMateriaalPad::grootteInKB(bestand);
}

QString ClsNietGekoppeldeBestanden::celTekst(const QString &bestand, qint32 kolom) {
    const nsMateriaallijst::Padonderdelen d = nsMateriaallijst::onderdelen(bestand);
    switch (kolom) {
    case Pad: return d.map;
    case Naam: return d.naam;
    case Type: return d.type;
    case Grootte: return QString::number(grootteInKB(bestand));
    default: return {};
    }
}

QString ClsNietGekoppeldeBestanden::titel(qint32 kolom, bool metEenheid) {
    switch (kolom) {
    case Pad: return vertaal("Pad");
    case Naam: return vertaal("Naam");
    case Type: return vertaal("Type");
    case Grootte: return vertaal("Grootte") + (metEenheid ? QStringLiteral(" (kB)") : QString());
    default: return {};
    }
}

// Columns count from 0 here but from 1 in the sort list, hence the + 1. With the list 4, 2, 0,
// column 1 matches at the second place and gets (2) behind its title.
QString ClsNietGekoppeldeBestanden::kopTekst(qint32 kolom) const {
    const QString t = titel(kolom, true);
    for (int i = 0; i < kSorteerplekken && m_sortering[i] != 0; ++i)
        if (m_sortering[i] == kolom + 1)
            return QStringLiteral("<b>") + t + QStringLiteral(" (") + QString::number(i + 1) + QStringLiteral(")</b>");
    return t;
}

// --- Search

qint32 ClsNietGekoppeldeBestanden::zoekRij(const QList<Invoer> &invoer) const {
    QString map, naam, type;
    for (const Invoer &veld : invoer) {
        switch (veld.kolom) {
        case Pad: map = veld.tekst; break;
        case Naam: naam = veld.tekst; break;
        case Type: type = veld.tekst; break;
        case Grootte: {
            if (veld.tekst.isEmpty())
                break;
            // Text that is no whole number, or one too large for 32 bits, gives the message, after
            // which the search goes on with the other fields.
            bool goed = false;
            const qint32 v = veld.tekst.toInt(&goed);
            if (!goed) {
                toonFout(vertaal("Alleen cijfers zijn toegestaan."));
                break;
            }
            // A size takes precedence over the other fields: the first row in the current order
            // that is at least this large is returned at once. If no file is that large, the
            // search by path below decides.
            for (qsizetype i = 0; i < bestanden.size(); ++i)
                if (grootteInKB(bestanden[i]) >= v)
                    return qint32(i);
            break;
        }
        default:
            break;
        }
    }
    if (!map.isEmpty()) {
        // A typed beginning completes to the first subfolder at or after it.
        const auto plek = std::lower_bound(submappen.begin(), submappen.end(), map);
        if (plek != submappen.end())
            map = *plek;
    }
    // Without a folder the probe has none either, as the files directly in the media folder.
    const QString zoekpad = (map.isEmpty() ? QString() : map + u'/') + naam + type;
    // Built by the same function as the keys the list was sorted by, so the two can be compared.
    const Sleutels probe = sleutelsVan(zoekpad, m_sortering);
    // Rows before laag sort before the probe, rows from hoog on do not. For names a, c, e and
    // probe d: midden 1 moves laag to 2, midden 2 moves hoog to 2, and row 2 is the answer.
    qsizetype laag = 0, hoog = bestanden.size();
    while (laag < hoog) {
        const qsizetype midden = laag + (hoog - laag) / 2;
        if (kleiner(sleutelsVan(bestanden[midden], m_sortering), probe, m_sortering))
            laag = midden + 1;
        else
            hoog = midden;
    }
    // A probe behind all files gives the last row. An empty list gives 0 as well, so the caller
    // cannot take the result as proof that the row exists.
    return qint32(std::min(laag, std::max<qsizetype>(bestanden.size() - 1, 0)));
}
