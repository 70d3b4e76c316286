// Media items of the media keywords and their lists.
#include "templates/ClsSjabloonMemo.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"
#include "templates/ClsSjabloonBlokContext.h"

#include <QFileInfo>
#include <algorithm>
#include <mutex>

namespace {
// The picture extensions that are neither bitmap, JPEG nor GIF.
constexpr const char16_t *kAndereAfbeeldingen[] = {
    u".bw",  u".cel", u".cut", u".dib", u".emf", u".fax", u".icb", u".pal", u".pbm", u".pcc", u".pcd",
    u".pcx", u".pdd", u".pic", u".pgm", u".png", u".ppm", u".psd", u".psp", u".rgb", u".rgba", u".rla",
    u".rle", u".rpf", u".scr", u".sgi", u".tga", u".tif", u".tiff", u".vda", u".vst", u".win", u".wmf"};

// The dot stays in the result because the extension tables carry it: "foto.oud.JPG" gives ".JPG".
// A name without a dot gives empty text, which ends as kind 5.
QString extensieVan(const QString &naam) {
    const qsizetype punt = naam.lastIndexOf(u'.');
    return punt < 0 ? QString() : naam.mid(punt);
}

constexpr qint32 kRelatiegebeurtenissen[] = {123, 130, 277, 278}; // _MARR, _MARL, _MARC, _DIV
constexpr qint32 kFeit = 164;                                      // _FACT
} // namespace

ClsSjabloonMemo::ClsSjabloonMemo(const QString &p, const QString &titel)
    : bestandsnaam(QFileInfo(p).fileName()), omschrijving(titel), pad(p) {}

qint32 ClsSjabloonMemo::soortVanExtensie(const QString &extensie) {
    const QString e = extensie.toLower();
    if (e == u".bmp")
        return 1;
    if (e == u".jpg" || e == u".jpeg")
        return 2;
    if (e == u".gif")
        return 3;
    for (const char16_t *a : kAndereAfbeeldingen)
        if (e == QStringView(a))
            return 4;
    return 5;
}

// Works in place: "Foto Jan (1).JPG" becomes "foto_jan__1_.jpg". Accented letters count as letters
// and stay.
void ClsSjabloonMemo::normaliseerNaam(QString &naam) {
    for (QChar &c : naam)
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-')
            c = u'_';
    naam = naam.toLower();
}

// Kind 0 means not determined yet; a kind that is already set stands.
void ClsSjabloonMemo::bepaalSoort() {
    if (soort == 0)
        soort = soortVanExtensie(extensieVan(bestandsnaam));
}

void ClsSjabloonMemo::laadAfbeelding() {
    // Only a successful read sets this flag, so a picture that could not be read is tried again on
    // the next call.
    if (geladen)
        return;
    bepaalSoort();
    if (soort > 4 || !QFileInfo(pad).isFile() || !leesAfmetingen)
        return;
    // Read into locals, so a failed read leaves the fields at -1 whatever the reader wrote.
    qint32 b = -1, h = -1;
    if (leesAfmetingen(pad, b, h)) {
        geladen = true;
        breedte = b;
        hoogte = h;
    }
}

// The three preparing methods share the flag voorbereid: the first one called settles the output
// name, and later calls to any of them do nothing.
void ClsSjabloonMemo::bereidVoor() {
    if (voorbereid)
        return;
    voorbereid = true;
    laadAfbeelding();
    uitvoernaam = bestandsnaam;
    normaliseerNaam(uitvoernaam);
}

void ClsSjabloonMemo::bereidVoorOngewijzigd() {
    if (voorbereid)
        return;
    voorbereid = true;
    bepaalSoort();
    uitvoernaam = bestandsnaam;
}

void ClsSjabloonMemo::kopieerNaar(bool ookAndere, const Kopieerstap &kopieer) {
    if (voorbereid)
        return;
    voorbereid = true;
    laadAfbeelding();
    // The item already counts as prepared here, so a later call with ookAndere true does not copy
    // it either.
    if (soort == 5 && !ookAndere)
        return;
    QString naam = bestandsnaam;
    normaliseerNaam(naam);
    // The step may answer another name than it was given, and that answer is kept. Without a step
    // the normalised name stands and nothing is copied.
    uitvoernaam = kopieer ? kopieer(pad, naam) : naam;
}

// Appends to what the list already holds; leeg() comes first for a fresh list. Without an open
// database nothing is added.
template <typename Filter> void ClsSjabloonMemoList::vul(quint32 eigenaar, Filter &&neem) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return;
    std::vector<ClsMateriaalHoofdvenster> rijen;
    db->leesMateriaalVanEigenaar(eigenaar, 1, rijen);
    for (const ClsMateriaalHoofdvenster &rij : rijen) {
        if (!neem(*db, rij))
            continue;
        // A text reference of 0 means no text and is not looked up.
        const QString opgeslagen = rij.pad ? db->materiaalteksten.geefTekst(rij.pad) : QString();
        const QString titel = rij.omschrijving ? db->materiaalteksten.geefTekst(rij.omschrijving) : QString();
        items.push_back(std::make_unique<ClsSjabloonMemo>(nsMateriaalPad::opSchijf(opgeslagen), titel));
    }
}

void ClsSjabloonMemoList::vulVoorEigenaar(const ClsSjabloonBlokContext &context, quint32 eigenaar,
                                          const QList<qint32> &gebeurtenissen, bool ookAndereSoorten,
                                          qint32 publicatie) {
    vul(eigenaar, [&](ClsDatabase &db, const ClsMateriaalHoofdvenster &rij) {
        if ((publicatie == 1 && rij.publiceren == 0) || (publicatie == 0 && rij.publiceren != 0))
            return false;
        // An empty event list skips the link checks too. Otherwise a relation event must belong to
        // the context's relation: with relatieId 12, a row of event 123 linked to 15 is dropped
        // even when 123 is asked for.
        if (!gebeurtenissen.isEmpty()) {
            const qint32 c = rij.gebeurtenis;
            if (std::find(std::begin(kRelatiegebeurtenissen), std::end(kRelatiegebeurtenissen), c) !=
                    std::end(kRelatiegebeurtenissen) &&
                rij.gebeurtenisId != quint32(context.relatieId))
                return false;
            if (c == kFeit) {
                // The lock is held for the look-up in the fact list and released at the end of
                // this block.
                std::lock_guard slot(db.feitenlijst.vergrendeling());
                if (rij.gebeurtenisId != context.huidigFeit.id || !db.feitenlijst.bevatId(rij.gebeurtenisId))
                    return false;
            }
            if (!gebeurtenissen.contains(c))
                return false;
        }
        // This is the kind stored in the media row, not the one ClsSjabloonMemo derives from the
        // extension.
        return ookAndereSoorten || rij.soort == 0;
    });
}

void ClsSjabloonMemoList::vulPubliek(quint32 eigenaar) {
    vul(eigenaar, [](ClsDatabase &, const ClsMateriaalHoofdvenster &rij) { return rij.publiceren != 0 && rij.soort != 4; });
}
