// A tree as packing sees it, over a working folder made by hand: sizes are the files' lengths on disk.
#pragma once

#include "database/IPakDatabase.h"

#include "foundation/nsStamboomBestand.h"

#include <QByteArray>
#include <QList>
#include <QString>

class NepPakDatabase : public IPakDatabase {
public:
    NepPakDatabase(const QString &werkmap, const QString &naam) : werkmap(werkmap), naam(naam) {}

    // Writes the properties file and the 48 member files; file i (0 the properties file) holds `inhoud(i)`.
    void vulWerkmap() const;
    static QByteArray inhoud(int rij);
    QString pad(int rij) const;

    QString containerpad() const override { return {}; }
    quint32 deelbestandsgrootte(int rij) const override;
    ClsDatabaseHeader &kopregel() override { return kop; }
    quint32 aantalPersonen() const override { return personen; }
    quint64 totaleBestandsgrootte() override;
    void wisGewijzigdVlag() override { gewijzigd = false; }
    QString naamVanStamboom() const override { return naam; }
    QString extensieVanStamboom() const override { return QStringLiteral(".kwst"); }

    QString werkmap;
    QString naam;
    ClsDatabaseHeader kop;
    quint32 personen = 0;
    bool gewijzigd = true;
    quint64 extraGrootte = 0;   // added to the total, to fail the size test
    bool werpBijTotaal = false; // the total raises, as when the properties file cannot be opened
};

namespace nsTestbestand {
QByteArray lees(const QString &pad);
void schrijf(const QString &pad, const QByteArray &bytes);
// The expected container length of a packed working folder.
qint64 containerlengte(const QString &naam);
} // namespace nsTestbestand
