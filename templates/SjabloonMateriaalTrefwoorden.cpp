// The media keywords (_PHOT…, _MAT… with their loops), _DBASAMOU, the picture fit of
// _PREFPHOTHEIG/_PREFPHOTWIDT, and the annotation keywords over the notes tree.
#include "database/nsMateriaalPad.h"
#include "foundation/KleineFuncties.h"
#include "settings/nsVoorkeurenRapport.h"
#include "templates/ClsSjabloonAantekeningboom.h"
#include "templates/ClsSjabloonMemo.h"
#include "templates/SjabloonTrefwoordHulp.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

#include <QFileInfo>
#include <algorithm>

namespace nsSjabloonTrefwoordFamilies {
namespace {
// Token ids that leesFilter compares with or puts in the filter; they must stay equal to the ids
// under which the parser knows these keywords.
constexpr qint32 kFeitBegi = 139, kFeit = 164, kFotoNietPubliek = 534, kMateriaalNietPubliek = 542;

// The copy step for a media file: only a file inside the tree's media folder goes into a report.
ClsSjabloonMemo::Kopieerstap kopieerstap(ClsSjabloonParser &p) {
    // Holds the parser by reference, so the step may not outlive it; kopie uses it within a single
    // call. What gets copied is bestand.echt, the path that came out of the check, and not the
    // path as it was passed in.
    return [&p](const QString &bron, const QString &naam) {
        const nsMateriaalPad::ClsMateriaalBestand bestand = nsMateriaalPad::beoordeelBestand(bron);
        if (bestand.oordeel == nsMateriaalPad::eMateriaalOordeel::Binnen)
            return p.kopieerNaarUitvoer(bestand.echt, naam);
        // A file outside the folder is noted as left out. With this verdict, as with every other
        // than Binnen, nothing is copied and the name goes back unchanged.
        if (bestand.oordeel == nsMateriaalPad::eMateriaalOordeel::Buiten)
            p.weggelaten.laatWeg(bron);
        return naam;
    };
}

// The loop's item, or else the person's first published media item, kept in `eigen` for this
// keyword alone.
ClsSjabloonMemo *mediaItem(ClsTokenAanroep &a, ClsSjabloonMemoList &eigen) {
    // Inside a media loop the item comes from the loop and `eigen` stays empty. Otherwise the
    // pointer comes from `eigen`, so the caller must keep that list alive for as long as it uses
    // the item.
    if (a.context.mediaItem)
        return static_cast<ClsSjabloonMemo *>(a.context.mediaItem);
    if (a.persoon)
        eigen.vulPubliek(a.persoon->persoon.recordId());
    // Null when there is no person or no published item; the callers then leave their result
    // untouched.
    return eigen.aantal() > 0 ? eigen.item(0) : nullptr;
}

template <bool Materiaal> qint32 kopie(ClsTokenAanroep &a) {
    ClsSjabloonMemoList eigen;
    if (ClsSjabloonMemo *m = mediaItem(a, eigen)) {
        // The output folder has to be there before the copy step runs, and the output name is read
        // only after the copy.
        a.parser.zorgVoorUitvoermap();
        m->kopieerNaar(Materiaal, kopieerstap(a.parser));
        a.resultaat.tekst = m->uitvoernaam;
    }
    return 0;
}

template <bool Ongewijzigd> qint32 naamZonderKopie(ClsTokenAanroep &a) {
    ClsSjabloonMemoList eigen;
    if (ClsSjabloonMemo *m = mediaItem(a, eigen)) {
        // Both calls prepare the item without being given a copy step, so the output folder is not
        // asked for here either.
        Ongewijzigd ? m->bereidVoorOngewijzigd() : m->bereidVoor();
        a.resultaat.tekst = m->uitvoernaam;
    }
    return 0;
}

qint32 titel(ClsTokenAanroep &a) {
    ClsSjabloonMemoList eigen;
    if (ClsSjabloonMemo *m = mediaItem(a, eigen))
        a.resultaat.tekst = a.parser.tekstVoorUitvoer(m->omschrijving);
    return 0;
}

qint32 map(ClsTokenAanroep &a) {
    ClsSjabloonMemoList eigen;
    // The folder is that of the item's own path, not of the output. QFileInfo::path() leaves off
    // the last slash, so it is added: "media/foto.jpg" gives "media/", and a bare "foto.jpg" gives
    // "./".
    if (ClsSjabloonMemo *m = mediaItem(a, eigen))
        a.resultaat.tekst = QFileInfo(m->pad).path() + u'/';
    return 0;
}

template <bool Hoogte> qint32 afmeting(ClsTokenAanroep &a) {
    ClsSjabloonMemoList eigen;
    if (ClsSjabloonMemo *m = mediaItem(a, eigen)) {
        // The image is loaded before its size is asked for; keep this order.
        m->laadAfbeelding();
        a.resultaat.getal = Hoogte ? m->geefHoogte() : m->geefBreedte();
    }
    return 0;
}

// The picture fitted into the preferences' box; the box itself without a media item.
template <bool Hoogte> qint32 passend(ClsTokenAanroep &a) {
    namespace Rt = nsInstellingen::PreferencesReportText;
    // Only the loop's item counts here. Unlike afmeting, there is no step back to the person's
    // first published item, so outside a loop the answer is the size of the box.
    if (auto *m = static_cast<ClsSjabloonMemo *>(a.context.mediaItem)) {
        m->laadAfbeelding();
        qint32 b = 0, h = 0;
        // The fit depends on both sides of picture and box, so both keywords work out width and
        // height and each returns one of them.
        schaalBinnenKader(m->geefBreedte(), m->geefHoogte(), Rt::ImageWidth, Rt::ImageHeight, b, h);
        a.resultaat.getal = Hoogte ? h : b;
    } else {
        a.resultaat.getal = Hoogte ? Rt::ImageHeight : Rt::ImageWidth;
    }
    return 0;
}

// The events are token ids, and an empty list means that no event was named. The value of
// publicatie is 1 unless the parameters open with one of the two non-public keywords.
struct Filter {
    QList<qint32> gebeurtenissen;
    qint32 publicatie = 1;
};

// The filter parameters of the count and loop keywords; what the count leaves stays for its formatting.
Filter leesFilter(ClsTokenAanroep &a, bool lus) {
    Filter f;
    QList<ClsSjabloonParameter> &p = a.resultaat.parameters;
    // A count with a single parameter that is not a keyword has only formatting, which must stay
    // in the list.
    if (!lus && p.size() == 1 && p[0].parameterSoort != ClsSjabloonParameter::kSoortToken)
        return f;
    if (p.isEmpty()) {
        const auto &stapel = a.parser.blokStapel;
        // Without parameters, a fact loop that is open at any depth of the stack, with a value
        // other than 0, limits the media to those of facts.
        if (std::any_of(stapel.begin(), stapel.end(),
                        [](const ClsSjabloonOpenBlok &b) { return b.tokenId == kFeitBegi && b.waarde != 0; }))
            f.gebeurtenissen << kFeit;
        return f;
    }
    // Recognised only in first place and then taken out, so that it is not read as an event below.
    // The parameters 534, 164 give publicatie 0 and the single event 164.
    if (p[0].parameterSoort == ClsSjabloonParameter::kSoortToken &&
        (p[0].tokenId == kFotoNietPubliek || p[0].tokenId == kMateriaalNietPubliek)) {
        f.publicatie = 0;
        p.removeFirst();
    }
    // A loop has no formatting, so it takes all that is left as events. A count takes the leading
    // keywords and stops at the first other parameter: 164 followed by a text gives event 164 and
    // leaves the text in the list.
    if (lus) {
        for (const ClsSjabloonParameter &q : p)
            f.gebeurtenissen << q.tokenId;
        p.clear();
    } else {
        while (!p.isEmpty() && p[0].parameterSoort == ClsSjabloonParameter::kSoortToken)
            f.gebeurtenissen << p.takeFirst().tokenId;
    }
    return f;
}

void vulGefilterd(ClsTokenAanroep &a, ClsSjabloonMemoList &lijst, bool materiaal, bool lus) {
    // Read before the test on the person, because it also takes the filter parameters out of the
    // list; without a person they would otherwise remain for the formatting.
    const Filter f = leesFilter(a, lus);
    if (a.persoon)
        lijst.vulVoorEigenaar(a.context, a.persoon->persoon.recordId(), f.gebeurtenissen, materiaal, f.publicatie);
}

template <bool Materiaal> qint32 aantal(ClsTokenAanroep &a) {
    ClsSjabloonMemoList lijst;
    vulGefilterd(a, lijst, Materiaal, false);
    a.resultaat.getal = lijst.aantal();
    return 0;
}

// The list belongs to this call and outlives the whole walk. The contexts of the body hold bare
// pointers into it, so an item must not be kept after the loop.
template <bool Materiaal> qint32 lus(ClsTokenAanroep &a) {
    ClsSjabloonMemoList lijst;
    vulGefilterd(a, lijst, Materiaal, true);
    a.parser.doorloop(a, lijst.aantal(), [&](qint32 i, ClsSjabloonBlokContext &kind, ClsSjabloonPersoonData *&) {
        kind.mediaItem = lijst.item(i);
        return true;
    });
    return -1;
}

qint32 aantalPersonen(ClsTokenAanroep &a) {
    if (ClsDatabase *db = actieveDatabase.load())
        a.resultaat.getal = qint32(db->aantalPersonen());
    return 0;
}

// The context's annotation node, the root of the tree when it has none (kept by the context);
// -1 without a tree.
qint32 annotatieKnoop(ClsTokenAanroep &a, const ClsSjabloonAantekeningboom *&boom) {
    boom = a.parser.leesAantekeningboom();
    if (!boom)
        return -1;
    // The root is stored in the context on first use, so later annotation keywords in that context
    // start from the same node. This relies on the tree having its root at index 0.
    if (!a.context.annotatieNode)
        a.context.annotatieNode = const_cast<aantekeningKnoop *>(&boom->knopen[0]);
    // The index is the distance from the start of the node array: a pointer to knopen[3] gives 3.
    // This holds only while annotatieNode points into the array of this same tree.
    return qint32(static_cast<const aantekeningKnoop *>(a.context.annotatieNode) - boom->knopen.data());
}

template <bool Aantal> qint32 annotatiekinderen(ClsTokenAanroep &a) {
    const ClsSjabloonAantekeningboom *boom = nullptr;
    const qint32 slot = annotatieKnoop(a, boom);
    // Without a tree the slot is -1 and must not be used, hence the test on the tree first. The
    // count is 0 then, and _ANNO gives 0 as well.
    const qint32 n = boom ? qint32(boom->kinderen(slot).size()) : 0;
    a.resultaat.getal = Aantal ? n : n > 0;
    return 0;
}

qint32 annotatielus(ClsTokenAanroep &a) {
    const ClsSjabloonAantekeningboom *boom = nullptr;
    const qint32 slot = annotatieKnoop(a, boom);
    // A list of its own, so the number of rounds is fixed before the first body runs.
    const std::vector<qint32> kinderen = boom ? boom->kinderen(slot) : std::vector<qint32>();
    a.parser.doorloop(a, qint32(kinderen.size()), [&](qint32 i, ClsSjabloonBlokContext &kind, ClsSjabloonPersoonData *&) {
        // The child becomes the current node for the body only. A nested _ANNOBEGI therefore walks
        // the children of that child, one level deeper for each loop.
        kind.annotatieNode = const_cast<aantekeningKnoop *>(&boom->knopen[size_t(kinderen[size_t(i)])]);
        return true;
    });
    return -1;
}

template <bool Notitie> qint32 annotatietekst(ClsTokenAanroep &a) {
    const ClsSjabloonAantekeningboom *boom = nullptr;
    const qint32 slot = annotatieKnoop(a, boom);
    if (!boom)
        return 0;
    const aantekeningKnoop &k = boom->knopen[size_t(slot)];
    // The caption is kept in the node itself and goes out as it is; the note is only a number
    // there and is looked up through uitvoertekst.
    a.resultaat.tekst = Notitie ? uitvoertekst(a, &ClsDatabase::aantekeningen, quint32(k.notitieId)) : k.bijschrift;
    return 0;
}
} // namespace

// Where a _PHOT and a _MAT keyword share one function, the kind of media makes no difference. The
// copy, the count and the loop do need it, and get it as their template argument.
void registreerMateriaal(Tabel &t) {
    t[trefwoordId(u"_PHOT")] = kopie<false>;
    t[trefwoordId(u"_MAT")] = kopie<true>;
    t[trefwoordId(u"_PHOTNOCY")] = t[trefwoordId(u"_MATNOCY")] = naamZonderKopie<false>;
    t[trefwoordId(u"_PHOTASISNOCY")] = t[trefwoordId(u"_MATASISNOCY")] = naamZonderKopie<true>;
    t[trefwoordId(u"_PHOTTITL")] = t[trefwoordId(u"_MATTITL")] = titel;
    t[trefwoordId(u"_PHOTFOLDER")] = t[trefwoordId(u"_MATFOLDER")] = map;
    t[trefwoordId(u"_PHOTHEIG")] = afmeting<true>;
    t[trefwoordId(u"_PHOTWIDT")] = afmeting<false>;
    t[trefwoordId(u"_PHOTAMOU")] = aantal<false>;
    t[trefwoordId(u"_MATAMOU")] = aantal<true>;
    t[trefwoordId(u"_PHOTBEGI")] = lus<false>;
    t[trefwoordId(u"_MATBEGI")] = lus<true>;
    t[trefwoordId(u"_DBASAMOU")] = aantalPersonen;
    t[trefwoordId(u"_PREFPHOTHEIG")] = passend<true>;
    t[trefwoordId(u"_PREFPHOTWIDT")] = passend<false>;
    t[trefwoordId(u"_ANNO")] = annotatiekinderen<false>;
    t[trefwoordId(u"_ANNOAMOU")] = annotatiekinderen<true>;
    t[trefwoordId(u"_ANNOBEGI")] = annotatielus;
    t[trefwoordId(u"_ANNONAME")] = annotatietekst<false>;
    t[trefwoordId(u"_ANNONOTE")] = annotatietekst<true>;
}
} // namespace nsSjabloonTrefwoordFamilies
