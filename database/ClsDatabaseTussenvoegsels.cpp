// Splitting a particle off a name, and the tree-wide conversion of particles held in names.
#include "database/ClsDatabase.h"

#include "database/nsTussenvoegsels.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "platform/EKwendelFout.h"

#include <QCoreApplication>

namespace {
// Leading and trailing spaces and control characters off.
QString trim(QStringView tekst) {
    qsizetype van = 0, tot = tekst.size();
    while (van < tot && tekst[van].unicode() <= u' ')
        ++van;
    while (tot > van && tekst[tot - 1].unicode() <= u' ')
        --tot;
    return tekst.mid(van, tot - van).toString();
}

// At most k characters from the 1-based position a; empty for k <= 0 or a beyond the end.
QStringView deel(const QString &tekst, qsizetype a, qsizetype k) {
    if (k <= 0 || a < 1 || a > tekst.size())
        return {};
    return QStringView(tekst).mid(a - 1, k);
}

// Lower case character by character, so that positions stay those of the name.
QString kleineLetters(const QString &tekst) {
    QString uit = tekst;
    for (QChar &c : uit)
        c = c.toLower();
    return uit;
}

void verwerkBerichten() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}
} // namespace

void ClsDatabase::splitsTussenvoegsel(const QString &naam, QString &rest, QString &tussenvoegsel) {
    const qsizetype lengte = naam.size();
    if (const qsizetype p = naam.indexOf(QStringLiteral("Tussenvoegsel")) + 1; p > 0) {
        const qsizetype s = naam.indexOf(u' ') + 1;
        tussenvoegsel = trim(deel(naam, p, s));
        rest = trim(deel(naam, p + s, lengte - s));
        return;
    }
    const QString l = kleineLetters(naam);
    if (!l.contains(u' ') && !l.contains(u'\'')) {
        rest = trim(naam);
        return;
    }
    for (const std::u16string_view vorm : nsTussenvoegsels::tussenvoegselTabel) {
        const QStringView f(vorm.data(), qsizetype(vorm.size()));
        // Only a form at the start or at the end of the name can split it: the search for its first
        // place is made only for those. Their first or last letters are compared first, as most
        // forms differ there and a name is tried against the whole table.
        const bool begin = f.isEmpty() || l.front() == f.front();
        const bool eind = f.isEmpty() || l.back() == f.back();
        if (!(begin && l.startsWith(f)) && !(eind && l.endsWith(f)))
            continue;
        const qsizetype n = f.size(), e = l.indexOf(f) + 1;
        if (e == 0)
            continue;
        if (e == 1) {
            if (n == lengte || l[n] == u' ') {
                tussenvoegsel = trim(deel(naam, 1, n));
                rest = trim(deel(naam, n + 2, lengte - n - 1));
                return;
            }
            if (l[n - 1] == u'\'') {
                tussenvoegsel = trim(deel(naam, 1, n));
                rest = trim(deel(naam, n + 1, lengte - n));
                return;
            }
            continue;
        }
        // Only a form that ends the name after a space splits there.
        if (l[e - 2] == u' ' && e + n == lengte + 1) {
            tussenvoegsel = trim(deel(naam, e, n));
            rest = trim(deel(naam, 1, e - 1));
            return;
        }
    }
    rest = trim(naam);
}

void ClsDatabase::converteerTussenvoegsels() {
    const QString titel = QStringLiteral("Tussenvoegsels converteren");
    IVoortgang *venster = IVoortgang::geinstalleerd();
    if (venster) {
        venster->toon(titel, QString(), qint32(2 * personenlijst.aantal() + 1));
        venster->zetPositie(0);
    }
    verwerkBerichten();

    // One name field of a person without a particle: true when a particle came out and the person
    // was written. A failed write is logged by the file and not counted.
    auto splits = [this](ClsPersoon &p, ClsBestandMetTekstrecords &tabel, quint32 ClsPersoonRecord::*veld) {
        QString rest, tussenvoegsel;
        splitsTussenvoegsel(tabel.geefTekst(p.record.*veld), rest, tussenvoegsel);
        if (tussenvoegsel.isEmpty())
            return false;
        p.record.*veld = tabel.bewaarTekstrecord(0, rest, true);
        p.record.tussenvoegsel = tussenvoegsels.bewaarTekstrecord(0, tussenvoegsel, true);
        try {
            return personen.schrijfRecord(p.record, p.record.recordnummer, true);
        } catch (const EKwendelFout &) {
            return false;
        }
    };

    qint32 aantal = 0, stap = 0;
    for (quint32 i = 0; i < personenlijst.aantal(); ++i) {
        ClsPersoon &p = *personenlijst[i];
        if (p.record.tussenvoegsel == 0 && splits(p, achternamen, &ClsPersoonRecord::achternaam))
            ++aantal;
        if (p.record.tussenvoegsel == 0 && splits(p, voornamen, &ClsPersoonRecord::voornamen))
            ++aantal;
        if (venster)
            venster->zetPositie(++stap);
        verwerkBerichten();
    }

    // The list again from the file, so that it holds what was written.
    if (venster)
        venster->toon(titel, QString(), qint32(personen.aantalRecords()));
    vulPersonenlijst(venster);
    if (venster)
        venster->verberg();
    auto t = [](const char *woord) { return ClsVertaaltabel::vertaal(QString::fromUtf8(woord), true); };
    TFrmLog::Log(QString::number(aantal) + u' ' + t(aantal == 1 ? "tussenvoegsel" : "tussenvoegsels") + u' ' +
                 t("geconverteerd"));
}
