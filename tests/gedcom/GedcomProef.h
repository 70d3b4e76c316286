// A reader under test with what its callbacks received, fed from a text, raw bytes or a fixture
// file, against a tree object held in memory mode.
#pragma once

#include "gedcom/ClsGedcom.h"

#include "../support/ClsTestStamboom.h"
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct ClsOntvangen {
    std::vector<std::pair<QString, qint32>> meldingen; // text, kind
    QStringList fases;
    std::vector<std::pair<qint32, qint32>> voortgang;
    // Everything in order: "M0 text", "M1 text", "F text", "V max pos".
    QStringList alles;

    QStringList fouten() const;
    QStringList gewoon() const;
    // The progress reports after the phase text.
    std::vector<std::pair<qint32, qint32>> voortgangNaFase(const QString &fase) const;
};

class ClsGedcomProef {
public:
    // Against its own new tree, or against the given one (a test of many files shares one).
    explicit ClsGedcomProef(ClsDatabase *gedeeld = nullptr);
    ~ClsGedcomProef();

    // The reader over a copy of the text, as if read with the given encoding code.
    void zetTekst(const QString &tekst, qint32 codering = 4);
    // Writes the bytes to a file and reads it the way the import dialog does.
    void zetBytes(const QByteArray &bytes);
    void zetBestand(const QString &pad);
    // The character-set pass and the structure check, without Execute.
    void controleer();
    // Execute on the calling thread.
    void voerUit() { gedcom->Execute(); }
    // The records between a UTF-8 header and the trailer, imported on the calling thread.
    void importeer(const QString &records);
    // The imported person (numbered from 1 in an empty tree) and the texts of its fields.
    ClsPersoon persoon(quint32 id) const { return boom.geefPersoon(id); }
    static QString tekst(const ClsBestandMetTekstrecords &tabel, quint32 id) { return tabel.geefTekst(id); }
    // The stored lines' values / file line numbers.
    QString waarde(size_t index) const;
    std::vector<quint32> regelnummers() const;

    std::unique_ptr<ClsGedcom> gedcom;
    ClsOntvangen ontvangen;
    // Called with every phase text as it arrives (a phase text is sent at once).
    std::function<void(const QString &)> bijFase;
    std::unique_ptr<ClsTestStamboom> eigenBoom;
    ClsDatabase &boom;
    TijdelijkeMap map;

private:
    char16_t *m_pool = nullptr;
    QString m_tekst;
};
