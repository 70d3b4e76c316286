// The repair checks on media: files that moved inside the media folder, media kinds, and the order
// numbers of each person's media links.
#include "maintenance/ClsThreadBestandreparatie.h"

#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"
#include "foundation/KleineFuncties.h"
#include "foundation/nsBestand.h"

#include <QDir>
#include <algorithm>

namespace {
// The extension of the file name with its dot; empty without one.
QString extensieVan(const QString &pad) {
    // The stem's length marks the cut: for "foto.jpg" the stem has 4 characters, so mid(4) gives
    // ".jpg".
    const QString naam = nsBestand::bestandsnaamUitPad(pad);
    return naam.mid(nsBestand::zonderExtensie(naam).size());
}
} // namespace

// Depth-first search below basis + map. The result is relative to basis and spelled as on disk;
// empty means not found or terminated.
QString ClsThreadBestandreparatie::zoekBestandInMap(const QString &basis, const QString &map,
                                                   const QString &naam) const {
    // An empty map stays empty, so the listing is that of basis itself; "a" becomes "a/", which
    // lets names be appended directly.
    QString onder = map;
    if (!onder.isEmpty() && !onder.endsWith(u'/'))
        onder += u'/';
    // Name order stands for the listing order of the original; hidden entries are not listed.
    const QFileInfoList inhoud =
        QDir(basis + onder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QFileInfo &ingang : inhoud) {
        if (Terminated())
            return {};
        // A linked folder is not entered: a link back up would make the search endless.
        if (ingang.isDir() && !ingang.isSymLink()) {
            // A subfolder is searched as soon as it is met, so a match inside it wins over a file
            // of this folder that sorts later.
            const QString gevonden = zoekBestandInMap(basis, onder + ingang.fileName(), naam);
            if (!gevonden.isEmpty())
                return gevonden;
        }
        // Case is ignored: a stored "Foto.JPG" finds "foto.jpg". A hit directly in basis returns
        // "/foto.jpg", one in "a/" returns "a/foto.jpg".
        if (ingang.fileName().compare(naam, Qt::CaseInsensitive) == 0)
            return (onder.isEmpty() ? QStringLiteral("/") : onder) + ingang.fileName();
    }
    return {};
}

void ClsThreadBestandreparatie::controleerMateriaal() {
    auto &bestand = m_db.materialen;
    auto &teksten = m_db.materiaalteksten;
    begin("Materiaal", qint32(bestand.aantalRecords()));
    const QString basis = nsMateriaalPad::materiaalmap();
    const QString basisZonderScheiding = basis.endsWith(u'/') ? basis.chopped(1) : basis;
    // A found path is stored as linking a file stores it: below the media folder, '/' separated.
    const auto neem = [&](ClsMateriaalRecord &record, QString gevonden) {
        // The search may return "/foto.jpg"; the stored form is "foto.jpg".
        while (gevonden.startsWith(u'/'))
            gevonden.remove(0, 1);
        if (gevonden.endsWith(u'/'))
            gevonden.chop(1);
        record.pad = teksten.bewaarTekstrecord(0, gevonden, true);
    };
    ClsMateriaalRecord record;
    for (quint32 r = 0; r < bestand.aantalRecords() && !Terminated(); ++r) {
        if (bestand.leesRecord(record, r) != eLeesresultaat::Gelezen)
            continue;
        // The state as read, compared at the end so that only a changed record is written.
        const ClsMateriaalRecord gelezen = record;
        QString pad = record.pad != 0 ? teksten.geefTekst(record.pad) : QString();
        // Without a media folder nothing can be looked up, so both path and kind are left alone.
        if (!pad.isEmpty() && !basis.isEmpty()) {
            // Only the closing separator goes: "\a\" becomes "\a". It is stored at once, so it
            // holds even when no file is found.
            if (pad.startsWith(u'\\') && (pad.endsWith(u'\\') || pad.endsWith(u'/'))) {
                pad.chop(1);
                record.pad = teksten.bewaarTekstrecord(0, pad, true);
            }
            if (!nsMateriaalPad::bestaat(pad)) {
                QString rest = nsMateriaalPad::schoon(pad);
                // The empty test matters: a media folder "/" leaves an empty prefix, which every
                // string starts with, and the loop would never end.
                while (!basisZonderScheiding.isEmpty() && rest.startsWith(basisZonderScheiding))
                    rest.remove(0, basisZonderScheiding.size());
                // For "a/b/x.jpg" the cut is 3: folder "a/b/", name "x.jpg". With neither sign it
                // is -1, giving an empty folder and the whole name.
                const qsizetype grens = std::max(rest.lastIndexOf(u'/'), rest.lastIndexOf(u':'));
                const QString map = rest.left(grens + 1);
                const QString naam = rest.mid(grens + 1);
                QString gevonden = zoekBestandInMap(basis, map, naam);
                if (!gevonden.isEmpty() && nsMateriaalPad::bestaat(gevonden))
                    neem(record, gevonden);
                else if (!map.isEmpty() && map != QStringLiteral("/")) {
                    // The second search covers the whole media folder. It is skipped for an empty
                    // or "/" folder, because the first search began there already.
                    gevonden = zoekBestandInMap(basis, QStringLiteral("/"), naam);
                    if (!gevonden.isEmpty())
                        neem(record, gevonden);
                }
            }
            // The text is read again because record.pad may have changed above; the kind is set
            // for unmoved files too.
            record.soort = mediasoortVanExtensie(extensieVan(teksten.geefTekst(record.pad)));
            if (!(record == gelezen))
                m_db.wijzigMateriaal(record);
        }
        stap();
    }
}

void ClsThreadBestandreparatie::controleerMateriaalkoppelingen() {
    auto &lijst = m_db.personenlijst;
    begin("Materiaalkoppelingen", qint32(lijst.aantal()));
    log(QStringLiteral("Bestandsreparatie materiaalkoppeling: controleer op volgorde."));
    inGeheugenmodus([&] {
        std::vector<ClsMateriaalJoinRecord> rijen, gewijzigd;
        for (quint32 i = 0; i < lijst.aantal() && !Terminated(); ++i, stap()) {
            const quint32 persoon = lijst[i]->recordId();
            if (!m_db.materiaalkoppelingen.zoekJoinrecords(persoon, 1, rijen))
                continue;
            // Stable, so rows with equal numbers keep the order they were read in. Compared as
            // unsigned, -1 becomes 4294967295 and sorts last.
            std::stable_sort(rijen.begin(), rijen.end(), [](const auto &a, const auto &b) {
                return quint32(a.volgorde) < quint32(b.volgorde);
            });
            gewijzigd.clear();
            qint32 verwacht = 0;
            // Numbers must run 0, 1, 2 without gaps or repeats. Rows 0, 2, 2, 5 become 0, 1, 2, 3,
            // and only the second and fourth are collected for writing.
            for (ClsMateriaalJoinRecord rij : rijen) {
                if (rij.volgorde != verwacht) {
                    log(QStringLiteral("Bestandsreparatie Materiaalkoppeling: Persoon: ") + QString::number(persoon) +
                        QStringLiteral(" ; Materiaal: ") + QString::number(rij.id2) +
                        QStringLiteral(" ; Volgorde oud: ") + QString::number(rij.volgorde) +
                        QStringLiteral(" ; Volgorde nieuw: ") + QString::number(verwacht));
                    rij.volgorde = verwacht;
                    gewijzigd.push_back(rij);
                }
                ++verwacht;
            }
            m_db.materiaalkoppelingen.wijzigJoinrecords(gewijzigd);
        }
    });
}
