/*
 * Turns one entry of a linked-persons list into the words shown for it, and finds the date of an
 * event that was witnessed. The link's role decides the path: 1 gives partner words, 3 child
 * words, 2, 4 and 5 parent words, while 13 to 16 matter only for the event date. The helpers pick
 * a Dutch phrase by sex, generation or relation form, and it is translated before it is returned.
 * Only the date lookup needs the database; the words come from the entry alone.
 */
#include "database/ClsPersoonKoppeling.h"

#include "database/ClsDatabase.h"
#include "database/GeneratieVoorvoegsel.h"
#include "foundation/ClsVertaaltabel.h"

namespace {
// The literals are read as Latin-1, so an accented letter saved as UTF-8 would come out garbled.
QString vertaald(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromLatin1(tekst), true);
}

// The word of the table by sex 0, 1 or 2; empty for another sex.
QString naarGeslacht(quint8 geslacht, const char *vrouw, const char *man, const char *onbekend) {
    const char *woorden[] = {vrouw, man, onbekend};
    return geslacht <= 2 ? vertaald(woorden[geslacht]) : QString();
}

QString partnerwoord(const ClsPersoonKoppeling &k) {
    const bool getrouwd = k.relatievorm == 0, beeindigd = !k.einddatum.isLeeg();
    const quint8 geslacht = k.persoon.record.geslacht;
    if (geslacht > 2)
        return {};
    // Only form 0 with sex 0 or 1 has a spouse word, which is why the third word can stay empty
    // here. Form 0, sex 1 and an end date give "ex-echtgenoot"; the same entry with sex 2 gives
    // "ex-partner".
    if (getrouwd && geslacht < 2)
        return beeindigd ? naarGeslacht(geslacht, "ex-echtgenote", "ex-echtgenoot", "")
                         : naarGeslacht(geslacht, "echtgenote", "echtgenoot", "");
    return vertaald(beeindigd ? "ex-partner" : "partner");
}

QString kindwoord(quint8 geslacht, quint32 generatie) {
    switch (generatie) {
    case 0:
    case 1:
        return naarGeslacht(geslacht, "dochter", "zoon", "kind");
    case 2:
        return naarGeslacht(geslacht, "kleindochter", "kleinzoon", "kleinkind");
    case 3:
        return naarGeslacht(geslacht, "achterkleindochter", "achterkleinzoon", "achterkleinkind");
    // Reached for generation 4 only, since verwantschapTerm answers "..." for higher ones.
    default:
        return naarGeslacht(geslacht, "achterachterkleindochter", "achterachterkleinzoon",
                            "achterachterkleinkind");
    }
}

// `gebeurtenis` counts only for forms 0 and 1, and forms 3 to 5 read the same in both tenses. The
// null pointer for an unknown form must be tested before translating.
const char *vormfrase(qint32 vorm, qint32 gebeurtenis, bool verleden) {
    switch (vorm) {
    case 0:
        if (gebeurtenis == 1)
            return verleden ? "voor de kerk getrouwd" : "kerkelijk huwelijk";
        if (gebeurtenis == 2)
            return verleden ? "in ondertrouw gegaan" : "ondertrouw";
        return verleden ? "getrouwd" : "huwelijk";
    case 1:
        if (gebeurtenis == 2)
            return verleden ? "voorgenomen partnerschapsregistratie gemeld"
                            : "melding voorgenomen partnerschapsregistratie";
        return verleden ? "partnerschap geregistreerd" : "geregistreerd partnerschap";
    case 2:
        return verleden ? "samen gaan leven" : "samenleven";
    case 3:
        return "relatie";
    case 4:
        return "geen relatie";
    case 5:
        return "onbekende relatievorm";
    default:
        return nullptr;
    }
}
} // namespace

ClsPersoonKoppeling::ClsPersoonKoppeling(const ClsKoppelingRecord &koppeling, const ClsPersoon &persoon)
    : koppeling(koppeling) {
    this->persoon = persoon;
}

ClsPersoonKoppeling::ClsPersoonKoppeling(const ClsKoppelingRecord &koppeling, ClsPersoon &&persoon)
    : koppeling(koppeling) {
    // The move takes the two texts out of the caller's person; the other fields are copied.
    this->persoon = std::move(persoon);
}

QString ClsPersoonKoppeling::adoptieMarkering() const {
    static const char *const labels[] = {"[adoptie]", "[pleeg]", "[stief]", "[wettig]"};
    const qint32 soort = koppeling.Koppelingsoort;
    // Kinds 1 to 4 map to indexes 0 to 3, so kind 3 gives "[stief] ". Any other kind gives an
    // empty string, which callers can prepend untested.
    return soort >= 1 && soort <= 4 ? vertaald(labels[soort - 1]) + u' ' : QString();
}

QString ClsPersoonKoppeling::verwantschapTerm(quint32 generatie, bool metMarkering) const {
    const quint8 geslacht = persoon.record.geslacht;
    switch (rol()) {
    case 1:
        return partnerwoord(*this);
    case 3:
        // This returns before the marking is added, so "..." stands without a label.
        if (generatie > 4)
            return QStringLiteral("...");
        return (metMarkering ? adoptieMarkering() : QString()) + kindwoord(geslacht, generatie);
    case 2:
    case 4:
    case 5: {
        QString term = metMarkering ? adoptieMarkering() : QString();
        // Index g + 1: generations 0 and 1 have no prefix; beyond 64 the noun stands alone.
        if (generatie < 65)
            term += generatieVoorvoegsel(generatie + 1);
        return term + naarGeslacht(geslacht, "moeder", "vader", "ouder");
    }
    default:
        return {};
    }
}

QString ClsPersoonKoppeling::relatievormTekst(bool verleden, bool hoofdletter) const {
    const char *frase = vormfrase(relatievorm, koppeling.Koppelingsoort, verleden);
    if (!frase)
        return {};
    // Translation comes before the capital, so that the first letter of the translated text is
    // raised.
    QString tekst = vertaald(frase);
    if (hoofdletter && !tekst.isEmpty())
        tekst[0] = tekst[0].toUpper();
    return tekst;
}

ClsDatum ClsPersoonKoppeling::gebeurtenisdatum(ClsDatabase &db) const {
    const quint32 getuigde = koppeling.anderePersoon;
    switch (rol()) {
    case 13:
    case 14: {
        const bool handmatig = persoon.record.heeftVlag(ePersoonVlag::PartnersHandmatig);
        // The link names the witnessed person, not the couple's relation dates, so that person's
        // partner entries are searched for the one with the same relation id.
        for (const ClsPersoonKoppeling &partner : db.geefGekoppeldePersonen(getuigde, 1, handmatig)) {
            if (partner.koppeling.relatieId != koppeling.relatieId)
                continue;
            ClsPersoon getoetst = db.geefPersoon(partner.koppeling.anderePersoon);
            db.magPubliceren(getoetst, true);
            // A partner whose record id is 0 after the publication check contributes no date.
            if (getoetst.recordId() == 0)
                continue;
            ClsRelatieRecord relatie;
            db.leesRelatie(partner.koppeling.relatieId, relatie, true);
            // `begindatum` belongs to whichever event began the relation, so a church wedding
            // (kind 1) takes its own date from the relation record. An empty date does not end the
            // search.
            const ClsDatum kandidaat =
                koppeling.Koppelingsoort == 1 ? relatie.kerkelijkDatum : partner.begindatum;
            if (!kandidaat.isLeeg())
                return kandidaat;
        }
        return {};
    }
    case 15:
    case 16:
        return db.datumVanGebeurtenis(persoon, rol(), koppeling.Koppelingsoort, koppeling.relatieId);
    default:
        return {};
    }
}
