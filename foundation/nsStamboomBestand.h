// The names derived from a tree's path (working folder, lock file, member files, siblings, log, backups),
// the member-file list in container order, the open-elsewhere tests and the pruning of old backups.
#pragma once

#include <QList>
#include <QString>
#include <array>

class ClsDatabase;

// What these functions ask of an open tree; the database, which lies above, implements it.
class IStamboomDatabase {
public:
    virtual ~IStamboomDatabase() = default;
    // The path of the open container (.kwst).
    virtual QString containerpad() const = 0;
    // The size that the member file of the table row (1..48) reports through its size operation.
    virtual quint32 deelbestandsgrootte(int rij) const = 0;
};

namespace nsBestand {
enum class eDeelbestandsoort { Eigenschappen, Tekstbestand, Aantekeningenboom, Recordbestand, Indexbestand, Joinbestand };

struct ClsDeelbestandsoort {
    const char *achtervoegsel;  // empty for the properties file
    const char *alias;          // Dutch, untranslated; empty for the properties file
    eDeelbestandsoort soort;
};
// The 49 rows in container order: the ".ini" file first, then the member files.
constexpr int aantalDeelbestanden = 49;
const std::array<ClsDeelbestandsoort, aantalDeelbestanden> &deelbestandstabel();

struct ClsDeelbestand {
    QString pad;
    quint32 grootte = 0;
};

// Names. Paths use '/'; a tree path is any path ending in ".kwst".
inline const QString werkmapMerkteken = QStringLiteral("_0xBE7C4E21_");
QString stamboommap(const QString &stamboompad);   // without trailing delimiter
QString stamboomnaam(const QString &stamboompad);  // the base name, without extension
QString werkmap(const QString &stamboompad);
QString slotbestand(const QString &werkmap);       // "HK" in the working folder
QString deelbestandsnaam(const QString &werkmap, const QString &basisnaam, const QString &achtervoegsel);
QString eigenschappenbestand(const QString &werkmap, const QString &basisnaam);
QString logbestand(const QString &stamboompad);    // beside the tree, ".log"
// The sibling copies of a member file or container: the full name with the suffix appended directly.
inline QString bakKopie(const QString &pad) { return pad + QStringLiteral("bak"); }
inline QString nieuweKopie(const QString &pad) { return pad + QStringLiteral("$$$"); }
inline QString oudeKopie(const QString &pad) { return pad + QStringLiteral("old"); }
inline QString tijdelijkeKopie(const QString &pad) { return pad + QStringLiteral("_tmp"); }

bool isPadKortGenoeg(const QString &stamboompad);
// Whether the tree's working folder exists and its lock file is in use (by anyone, this process too).
bool isStamboomGeopend(const QString &stamboompad);
// Open, but not by the given database (none given: open at all).
bool isStamboomEldersGeopend(const IStamboomDatabase *database, const QString &stamboompad);
// "Het bestand <pad> is al in een andere Kwendel-sessie geopend", translated.
QString eldersGeopendMelding(const QString &stamboompad);
void lijstDeelbestanden(const IStamboomDatabase *database, const QString &werkmap, const QString &basisnaam,
                        QList<ClsDeelbestand> &lijst);
bool zijnDeelbestandenAanwezig(const IStamboomDatabase *database, const QString &werkmap,
                               const QString &basisnaam);
QString deelVoorLaatsteUnderscore(const QString &tekst);
// Deletes the oldest backups "<tree name>_*.kwx" of this tree in the folder beyond the number to keep.
void ruimOudeKopieenOp(const QString &backupmap, const QString &stamboomnaam, quint32 aantalBewaren);

// Pack and unpack the open tree through the saving window of the database layer, which defines them.
bool pakStamboomIn(ClsDatabase *database, const QString &werkmap, const QString &stamboomnaam,
                   const QString &containerpad);
bool pakStamboomUit(ClsDatabase *database, const QString &werkmap, const QString &stamboomnaam,
                    const QString &containerpad);
}  // namespace nsBestand
