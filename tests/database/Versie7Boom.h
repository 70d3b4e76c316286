// A version-7 tree for tests and the benchmark: a tree made by the program, packed with the
// version-7 magic, its media data file in 32-byte slots and its media link file in 28-byte entries,
// both written byte by byte.
#pragma once

#include "database/ClsDatabase.h"

#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"
#include "settings/nsEigenschappen.h"
#include "tests/support/Bestandsinhoud.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtEndian>

namespace nsVersie7Boom {
inline void voegToe(QByteArray &bytes, quint32 waarde) {
    char b[4];
    qToLittleEndian<quint32>(waarde, b);
    bytes.append(b, 4);
}

// One 32-byte slot of the old media data file: status word, then the 28 stored bytes.
inline QByteArray materiaalslot(quint32 status, quint32 id, quint32 pad, quint32 omschrijving, quint8 vlag,
                                qint32 soort, qint32 vervallen, qint32 nummer) {
    QByteArray b;
    voegToe(b, status);
    voegToe(b, id);
    voegToe(b, pad);
    voegToe(b, omschrijving);
    b.append(char(vlag)).append(3, '\0');
    voegToe(b, quint32(soort));
    voegToe(b, quint32(vervallen));
    voegToe(b, quint32(nummer));
    return b;
}

// One 28-byte entry of the old media link file.
inline QByteArray koppeling(quint32 id1, qint32 soort1, quint32 id2, qint32 soort2, qint32 volgorde,
                            qint32 tekstId, quint8 vlag) {
    QByteArray b;
    voegToe(b, id1);
    voegToe(b, quint32(soort1));
    voegToe(b, id2);
    voegToe(b, quint32(soort2));
    voegToe(b, quint32(volgorde));
    voegToe(b, quint32(tekstId));
    b.append(char(vlag)).append(3, '\0');
    return b;
}

// What the old tree holds beyond an empty tree.
struct ClsInhoud {
    quint32 personen = 0;         // person records with ids 1..n
    QStringList materiaalteksten; // stored in order: text ids 1, 2, ...
    QByteArray materiaal;         // the slots of "_ma", after its 20-byte header
    QByteArray koppelingen;       // the entries of "_makp", after its 20-byte header
    quint32 huidigePersoon = 0;
    QString materiaalmap; // a property of the tree, to recognise its properties file
};

inline bool schrijf(const QString &pad, const QByteArray &bytes) {
    nsBestandssysteem::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
    return nsBestandsinhoud::schrijf(pad, bytes);
}

// Makes the tree at `pad` (a ".kwst" path); false when the program could not make or pack it. The
// old tree's GUID goes to `guid`.
inline bool maak(const QString &pad, const ClsInhoud &inhoud, QString *guid = nullptr) {
    {
        ClsDatabase nieuw(pad, directeModus);
        if (!nieuw.maakNieuweStamboom(QString()))
            return false;
    }
    ClsDatabase db(pad, directeModus);
    QDir().mkpath(db.werkmap);
    if (!nsBestand::pakStamboomUit(&db, db.werkmap, db.stamboomnaam, db.stamboompad))
        return false;
    db.initialiseerBestanden();
    db.isOpen = true;
    std::vector<ClsPersoonRecord> personen(inhoud.personen);
    for (quint32 i = 0; i < inhoud.personen; ++i) {
        personen[i].id = i + 1;
        if (!db.personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(personen[i], true))
            return false;
    }
    for (const QString &tekst : inhoud.materiaalteksten)
        db.materiaalteksten.schrijfTekstrecord(tekst, true);
    db.kopregel().zetHuidigePersoon(inhoud.huidigePersoon);
    nsEigenschappen::zetStandaard();
    nsEigenschappen::materiaalmap = inhoud.materiaalmap;
    nsEigenschappen::bewaar(db.basispad + ".ini");
    db.materialen.sluit();
    db.materiaalkoppelingen.sluit();
    const QByteArray kop(20, '\0');
    if (!schrijf(db.basispad + "_ma.kwl", kop + inhoud.materiaal) ||
        !schrijf(db.basispad + "_makp.kwl", kop + inhoud.koppelingen))
        return false;
    if (!db.pakInNaar(pad))
        return false;
    if (guid)
        *guid = db.kopregel().guidTekst();
    db.sluit();
    // The version-7 magic over the current one.
    QFile f(pad);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray magie;
    voegToe(magie, ClsDatabaseHeader::magieVersie7);
    return f.write(magie) == 4;
}
} // namespace nsVersie7Boom
