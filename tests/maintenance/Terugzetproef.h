// What the restore tests work with: a tree file as far as a restore looks, hand-made archives, the
// files a restore left, and a fixture with an archive and the user's choices.
#pragma once

#include "database/ClsDatabaseHeader.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "maintenance/nsVeiligheidskopieTerugzetten.h"
#include "support/LogOpvanger.h"
#include "support/TijdelijkeMap.h"
#include "support/VerplichtSchrijven.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zip.h>

namespace nsTerugzetproef {
using nsBestandsinhoud::lees;
using nsBestandsinhoud::verplicht::schrijf;
// The bytes of a tree file as far as a restore looks: a whole header with a tree's mark, then one
// member ("file_sp.kwl") that holds `tekst`.
inline QByteArray boom(const QByteArray &tekst = "boom") {
    QByteArray bytes(ClsDatabaseHeader::grootte, '\0');
    qToLittleEndian(ClsDatabaseHeader::magieHuidig, bytes.data());
    const QString naam = QStringLiteral("file_sp.kwl");
    QByteArray ingang(4 + 2 * naam.size() + 4, '\0');
    qToLittleEndian(quint32(naam.size()), ingang.data());
    qToLittleEndian<quint16>(naam.utf16(), naam.size(), ingang.data() + 4);
    qToLittleEndian(quint32(tekst.size()), ingang.data() + 4 + 2 * naam.size());
    return bytes + ingang + tekst;
}
// An entry of a hand-made archive: its name and bytes, and what a Unix writer would store as its
// file type (0: none), so that links and devices can be made too.
struct Item {
    QByteArray naam;
    QByteArray inhoud;
    quint32 unixModus = 0;
    bool dosMap = false;      // a folder by its attributes only
    bool opgeslagen = false;  // stored without compression, so that its sizes can be patched
};
inline void maakArchief(const QString &pad, const QList<Item> &items) {
    int fout = 0;
    zip_t *z = zip_open(QFile::encodeName(pad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fout);
    ASSERT_NE(z, nullptr);
    for (const Item &item : items) {
        // The items' own bytes stay alive until the archive is closed: a bomb is not copied.
        zip_source_t *b = zip_source_buffer(z, item.inhoud.constData(), zip_uint64_t(item.inhoud.size()), 0);
        const zip_int64_t i = zip_file_add(z, item.naam.constData(), b, ZIP_FL_ENC_RAW);
        ASSERT_GE(i, 0);
        zip_set_file_compression(z, zip_uint64_t(i), item.opgeslagen ? ZIP_CM_STORE : ZIP_CM_DEFLATE, item.opgeslagen ? 0 : 9);
        if (item.unixModus)
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, item.unixModus << 16);
        if (item.dosMap)
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_DOS, 0x10);
    }
    ASSERT_EQ(zip_close(z), 0);
}
inline QStringList bestanden(const QString &map) {
    QStringList lijst;
    QDir d(map);
    for (const QFileInfo &i : d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name))
        lijst.append(i.isDir() && !i.isSymLink() ? i.fileName() + "/" + bestanden(i.filePath()).join(",") : i.fileName());
    return lijst;
}
// Every file below `map` with its path, links marked: what a restore may and may not have made.
inline QStringList alles(const QString &map, const QString &voor = {}) {
    QStringList lijst;
    for (const QFileInfo &i : QDir(map).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden))
        if (i.isDir() && !i.isSymLink())
            lijst += alles(i.filePath(), voor + i.fileName() + "/");
        else
            lijst.append(voor + i.fileName() + (i.isSymLink() ? "@" : ""));
    lijst.sort();
    return lijst;
}

class Terugzetten : public ::testing::Test {
protected:
    void SetUp() override {
        maakArchief(map.pad("k.kwx"), {{"foto\\a.jpg", "A"}, {"b.jpg", "B"}, {"familie.kwst", boom()}, {"familie.log", "log"}});
        keuze.archiefpad = map.pad("k.kwx");
        keuze.stamboompad = map.pad("doel/gekozen.kwst");
        keuze.materiaalmap = map.pad("media/");
        keuze.stamboom = keuze.materiaal = true;
    }
    TijdelijkeMap map;
    nsVeiligheidskopie::ClsTerugzetKeuze keuze;
    ClsGescripteVraagDialoog dialoog;
    LogOpvanger log;
};
}  // namespace nsTerugzetproef
