// The kinship word of a linked child, parent or sibling, from the parent links of both persons.
#include "genealogy/nsPersoonOmschrijving.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"

namespace {

// Works out what a linked person is to another and returns it as a word with an optional bracketed
// prefix. maakVerwantschapsterm lets bepaal compare the parents of both persons, biological links
// first and then the other kinds; the first match wins, so the order of the tests is their
// ranking. woordTekst then picks the word by sex, and no state is kept between calls.
enum class eWoord { Geen, Kind, Ouder, BroerZus, HalfBroerZus };

struct Ouders {
    quint32 vader = 0;
    quint32 moeder = 0;
};

Ouders ouders(ClsDatabase &db, quint32 persoon, qint32 soort, quint32 beperking) {
    return {db.zoekVader(persoon, soort, beperking), db.zoekMoeder(persoon, soort, beperking)};
}

// A missing parent is 0, so id 0 is refused; it would otherwise match it.
bool isOuder(quint32 id, const Ouders &o) {
    return id != 0 && (id == o.vader || id == o.moeder);
}

// The row is the enum value minus 1 and the column the sex: Ouder (2) with sex 1 gives row 1,
// column 1, "vader". A new enum value needs its row in the same place.
QString woordTekst(eWoord woord, quint8 geslacht) {
    static const char *const woorden[4][3] = {{"dochter", "zoon", "kind"},
                                              {"moeder", "vader", "ouder"},
                                              {"zus", "broer", "broer of zus"},
                                              {"zus", "broer", "broer of - zus"}};
    if (woord == eWoord::Geen || geslacht > 2)
        return {};
    return QString::fromUtf8(woorden[int(woord) - 1][geslacht]);
}

struct Uitkomst {
    QString voorvoegsel;
    eWoord woord = eWoord::Geen;
};

Uitkomst bepaal(ClsDatabase &db, quint32 a, quint32 b, qint32 rol) {
    const quint32 bioA = rol == 2 ? b : 0;
    const quint32 bioB = rol == 2 ? a : 0;
    const Ouders oa = ouders(db, a, 0, bioA);
    const Ouders ob = ouders(db, b, 0, bioB);
    if (isOuder(b, oa))
        return {{}, eWoord::Kind};
    if (isOuder(a, ob))
        return {{}, eWoord::Ouder};
    // A parent missing on both sides still counts as equal: father 5 and no mother for both gives
    // full siblings, while father 5 for both with mother 7 against none falls through to half.
    if (oa.moeder == ob.moeder && oa.vader == ob.vader && (oa.vader || oa.moeder))
        return {{}, eWoord::BroerZus};
    if ((oa.vader && oa.vader == ob.vader && oa.moeder != ob.moeder) ||
        (oa.moeder && oa.moeder == ob.moeder && oa.vader != ob.vader))
        return {QStringLiteral("half"), eWoord::HalfBroerZus};
    static const char *const soorten[] = {"adoptie", "pleeg", "stief", "wettig"};
    const bool beperkt = rol == 2 || rol == 3;
    for (qint32 f = 1; f <= 4; ++f) {
        const QString soort = QString::fromUtf8(soorten[f - 1]);
        const Ouders fa = ouders(db, a, f, beperkt ? b : 0);
        if (isOuder(b, fa))
            return {soort, eWoord::Kind};
        const Ouders fb = ouders(db, b, f, beperkt ? a : 0);
        if (isOuder(a, fb))
            return {soort, eWoord::Ouder};
        // Here a parent of kind f of one person is matched with a biological parent of the other.
        if ((fa.vader && fa.vader == ob.vader) || (fb.vader && fb.vader == oa.vader) ||
            (fa.moeder && fa.moeder == ob.moeder) || (fb.moeder && fb.moeder == oa.moeder))
            return {soort, eWoord::BroerZus};
    }
    // The lookups above give one father and one mother per person; this compares the whole lists
    // of biological parents and yields a prefix without a word.
    if (delenBiologischeOuder(db, a, b))
        return {QStringLiteral("..."), eWoord::Geen};
    return {};
}

QString vertaald(const QString &tekst) {
    return ClsVertaaltabel::vertaal(tekst, true);
}

} // namespace

bool delenBiologischeOuder(ClsDatabase &db, quint32 a, quint32 b) {
    const ClsPersoonKoppelingen oudersA = db.geefBiologischeOuders(a);
    if (oudersA.empty())
        return false;
    const ClsPersoonKoppelingen oudersB = db.geefBiologischeOuders(b);
    for (const ClsPersoonKoppeling &x : oudersA)
        for (const ClsPersoonKoppeling &y : oudersB)
            if (x.persoon.recordId() == y.persoon.recordId())
                return true;
    return false;
}

// Plain text leaves out naamTekst. With markup the name stands between prefix and word, and the
// result ends with the last colour tag still open.
QString maakVerwantschapsterm(ClsDatabase &db, const ClsPersoon &gekoppeldePersoon, const ClsPersoon &persoon,
                              qint32 rol, const QString &naamTekst, bool htmlOpmaak, bool metWoord) {
    const quint32 a = gekoppeldePersoon.recordId();
    const QString kleur = htmlOpmaak ? nsLijstHelper::fontKleurPersoon(alsLijstPersoon(gekoppeldePersoon)) : QString();
    if (a == persoon.recordId())
        return htmlOpmaak ? kleur + QStringLiteral("<i>") : QString();
    const Uitkomst u = bepaal(db, a, persoon.recordId(), rol);
    const QString voorvoegsel = u.voorvoegsel.isEmpty() ? QString() : vertaald(u'[' + u.voorvoegsel + u']');
    const QString woord = woordTekst(u.woord, gekoppeldePersoon.record.geslacht);
    const QString woordDeel = metWoord && !woord.isEmpty() ? vertaald(woord) : QString();
    if (!htmlOpmaak)
        return voorvoegsel.isEmpty() ? woordDeel : voorvoegsel + u' ' + woordDeel;
    return kleur + voorvoegsel + QStringLiteral("</font>") + naamTekst + kleur + woordDeel;
}
