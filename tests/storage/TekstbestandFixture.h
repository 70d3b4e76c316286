// Shared helpers of the text-table tests: record bytes, a table in a fresh folder, reloading.
#pragma once

#include "RecordbestandFixture.h"

#include "storage/ClsBestandMetTekstrecords.h"
#include "storage/ClsTekstrecord.h"

#include <memory>

// One record as the file holds it: header, UTF-16LE text, terminator.
inline QByteArray tekstrecord(quint32 magic, quint32 id, const QString &tekst, quint32 sorteerAls = 0) {
    QByteArray tekstdeel(reinterpret_cast<const char *>(tekst.utf16()), tekst.size() * 2);
    tekstdeel += QByteArray(2, '\0');
    return woord(magic) + woord(id) + woord(sorteerAls) + woord(quint32(tekstdeel.size())) + tekstdeel;
}
inline QByteArray volgend(quint32 id, const QString &tekst, quint32 sorteerAls = 0) {
    return tekstrecord(ClsTekstrecord::magicVolgend, id, tekst, sorteerAls);
}

constexpr quint32 zonder = ClsTekstrecord::magicZonderHoofdletters;
constexpr quint32 met = ClsTekstrecord::magicMetHoofdletters;

// A place table (file number 38) in a fresh folder; `open` builds and initialises it.
class TekstbestandTest : public ::testing::Test {
protected:
    TijdelijkeMap map;
    QString naam = map.pad("boom_pl.kwl");
    std::unique_ptr<ClsBestandMetTekstrecords> tabel;

    ClsBestandMetTekstrecords &open(qint32 nummer = 38, qint32 modus = directeModus,
                                    const QString &alias = "Plaats") {
        tabel.reset();
        tabel = std::make_unique<ClsBestandMetTekstrecords>(alias, nummer, modus);
        tabel->initialiseer(naam);
        return *tabel;
    }
    ClsBestandMetTekstrecords &open(const QByteArray &inhoud, qint32 nummer = 38) {
        schrijfBytes(naam, inhoud);
        return open(nummer);
    }
    // Closes the table and loads the file afresh, as the next opening of the tree would.
    ClsBestandMetTekstrecords &herlaad() {
        const qint32 nummer = tabel->bestandsnummer, modus = tabel->modus;
        const QString alias = tabel->alias;
        tabel->sluit();
        return open(nummer, modus, alias);
    }
};
