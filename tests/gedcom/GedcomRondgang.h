// A round trip through the export for the tests that read a file into a tree: the tree written, and
// what was written read back into a tree of its own.
#pragma once

#include "GedcomDump.h"
#include "GedcomExportBoom.h"
#include "GedcomProef.h"

#include "foundation/nsKwendel.h"
#include "settings/nsEigenschappen.h"

#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace nsGedcomRondgang {
// The records imported into a fresh tree, with the export's usual settings and no reference person;
// with `onbekendNaarNotitie` what the import cannot place is kept in notes.
inline std::unique_ptr<ClsGedcomProef> lees(const QString &records, bool onbekendNaarNotitie = false) {
    nsGedcomExportBoom::standaardInstellingen();
    nsEigenschappen::referentiepersoon = 0;
    auto proef = std::make_unique<ClsGedcomProef>();
    proef->gedcom->onbekendNaarNotitie = onbekendNaarNotitie;
    proef->importeer(records);
    return proef;
}

// The export of the proef's tree, as text; afterwards the proef's own tree is the active one again
// and the template test mode is off, as the export leaves them in the program.
inline QString exporteer(ClsGedcomProef &proef) {
    const QByteArray bytes = nsGedcomExportBoom::exporteer(*proef.eigenBoom);
    actieveDatabase = &proef.boom;
    nsKwendel::testmodusActief = false;
    return QString::fromUtf8(bytes);
}

// The written text imported into a fresh tree.
inline std::unique_ptr<ClsGedcomProef> leesTerug(const QString &geschreven) {
    auto proef = std::make_unique<ClsGedcomProef>();
    proef->zetBytes(geschreven.toUtf8());
    proef->voerUit();
    return proef;
}

struct ClsRondgang {
    QString geschreven;
    std::unique_ptr<ClsGedcomProef> terug;
};

// The proef's tree exported, with every part of `wel` in it and none of `niet`, and read back: the
// reader gets the tree that was written, without a complaint.
inline ClsRondgang rondgang(ClsGedcomProef &proef, const QStringList &wel, const QStringList &niet) {
    ClsRondgang r{exporteer(proef), nullptr};
    for (const QString &deel : wel)
        EXPECT_TRUE(r.geschreven.contains(deel)) << deel.toStdString() << "\n" << r.geschreven.toStdString();
    for (const QString &deel : niet)
        EXPECT_FALSE(r.geschreven.contains(deel)) << deel.toStdString() << "\n" << r.geschreven.toStdString();
    r.terug = leesTerug(r.geschreven);
    EXPECT_EQ(r.terug->ontvangen.fouten(), QStringList());
    EXPECT_EQ(ClsGedcomDump(r.terug->boom).maak(), ClsGedcomDump(proef.boom).maak());
    return r;
}

// The texts the clean-up would delete as unused, by its own collection of the used ids (a text
// that a used text sorts as is used too), as "table: text".
inline QStringList ongebruikteTeksten(ClsDatabase &db) {
    QStringList ongebruikt;
    for (ClsBestandMetTekstrecords *tabel : db.tekstbestanden()) {
        std::set<quint32> gebruikt;
        db.verzamelGebruikteTekstIds(quint32(tabel->bestandsnummer), gebruikt);
        std::set<quint32> doelen;
        for (const quint32 id : gebruikt)
            doelen.insert(tabel->geefSorteerAls(id));
        for (quint32 p = 0; p < tabel->aantalTeksten(); ++p)
            if (const quint32 id = tabel->idOpTekstpositie(p); !gebruikt.count(id) && !doelen.count(id))
                ongebruikt << tabel->alias + u": "_qs + tabel->geefTekst(id);
    }
    return ongebruikt;
}

// The written text with its family ids numbered by first appearance: the import draws new ones.
inline QString metGezinsvolgorde(const QString &geschreven) {
    static const QRegularExpression id(u"@F[0-9]+@"_qs);
    QMap<QString, QString> nummers;
    QString uit;
    qsizetype vanaf = 0;
    for (const QRegularExpressionMatch &m : id.globalMatch(geschreven)) {
        const QString nummer =
            nummers.value(m.captured(), u"@F"_qs + QString::number(nummers.size() + 1) + u'@');
        nummers.insert(m.captured(), nummer);
        uit += QStringView(geschreven).sliced(vanaf, m.capturedStart() - vanaf);
        uit += nummer;
        vanaf = m.capturedEnd();
    }
    uit += QStringView(geschreven).sliced(vanaf);
    return uit;
}
} // namespace nsGedcomRondgang
