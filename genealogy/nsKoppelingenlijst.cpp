// The links listing: media rows, link lines and person blocks.
#include "genealogy/nsKoppelingenlijst.h"

#include "genealogy/ClsPersoonHoofdvenster.h"

#include "database/ClsDatabase.h"
#include "database/eKoppelingRol.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/nsStringTool.h"

namespace {
// Builds a plain-text report on one person: the media rows held in the model, a privacy verdict,
// and the person's links, first as a short block and then one by one. Small helpers turn single
// values into padded, ruled or worded pieces of a line. The listing function appends to one string
// list, and voegKoppelingenVanPersoonToe adds its block to that same list, so the order of calls
// is the order on the page. Links and linked persons are read from the database during the call,
// while the media rows are the model's own.
QString opLengte(const QString &tekst) { return nsStringTool::maakLengte(tekst, u' ', 21); }
QString lijn(QChar teken) { return nsStringTool::maakLengte(QString(teken), teken, 80); }
QString getal(qint64 n) { return nsStringTool::getalAlsTekst(qint32(n)); }

// The kind word of parent, child and marriage-witness links, with its ", "; nothing for others.
QString soortWoord(const ClsKoppelingRecord &k) {
    switch (k.KoppelingRol) {
    case 2:
    case 3:
        return QStringLiteral(", ") + koppelingsoortTekst(k.Koppelingsoort);
    case 7:
    case 13:
        return QStringLiteral(", ") + (k.Koppelingsoort == 0   ? QStringLiteral("Burgerlijk")
                                       : k.Koppelingsoort == 1 ? QStringLiteral("Kerkelijk")
                                                               : QString());
    default:
        return {};
    }
}

QString materiaaltekst(const ClsDatabase &db, quint32 id) {
    return QStringLiteral("[") + getal(id) + QStringLiteral("] ") + db.materiaalteksten.geefTekst(id);
}
} // namespace

QString nsKoppelingenlijst::koppelingRolTekst(qint32 rol) {
    // The range is tested before the cast, since qint16 would wrap: role 65537 would become 1 and
    // get that role's label. Here it gives a null pointer and so an empty string.
    const char *tekst = rol >= 0 && rol <= 18 ? nsKoppelingRol::labelTekst(qint16(rol)) : nullptr;
    return tekst ? QString::fromLatin1(tekst) : QString();
}

QString nsKoppelingenlijst::relatievormTekstKort(qint32 vorm) {
    static const char *woorden[] = {"Huwelijk", "Geregistreerd", "Samenwonen", "Overig", "Geen"};
    return vorm >= 0 && vorm < qint32(std::size(woorden)) ? QString::fromLatin1(woorden[vorm]) : QString();
}

void nsKoppelingenlijst::voegKoppelingenVanPersoonToe(ClsDatabase &db, quint32 persoonId, QStringList &regels) {
    regels << opLengte(QStringLiteral("Persoon")) + nsStringTool::longAlsTekst(qint32(persoonId));
    for (const ClsPersoonKoppeling &k : db.geefAlleKoppelingen(persoonId))
        regels << opLengte(koppelingRolTekst(k.rol())) + getal(k.koppeling.anderePersoon) +
                      QStringLiteral(", Relatie id ") + getal(k.koppeling.relatieId) + soortWoord(k.koppeling);
}

QStringList nsKoppelingenlijst::regels(ClsDatabase &db, const ClsPersoonHoofdvenster &model) {
    QStringList r;
    r << QStringLiteral("Materiaal") << QStringLiteral("---------")
      << QStringLiteral("Huidige: ") + getal(model.geselecteerdMateriaalIndex);
    for (const ClsMateriaalHoofdvenster &m : model.materiaal)
        r << QStringLiteral("Volgorde: ") + getal(m.positie) << QStringLiteral("Path: ") + materiaaltekst(db, m.pad)
          << QStringLiteral("Omschrijving: ") + materiaaltekst(db, m.omschrijving)
          << QStringLiteral("MateriaalGebeurtenis: ") + getal(m.gebeurtenis)
          << QStringLiteral("GebeurtenisId: ") + getal(m.gebeurtenisId);
    r << QString() << QString() << lijn(u'=');
    const ClsPersoon &persoon = model.persoon;
    r << opLengte(QStringLiteral("Koppelingen")) + getal(persoon.recordId()) + QStringLiteral(" (") +
             db.naamVanPersoon(persoon, 2, false) + QStringLiteral(")");
    r << opLengte(QStringLiteral("record")) + getal(persoon.recordnummer());
    bool publiek;
    {
        // Mode 0 holds only up to the closing brace, where modus goes out of scope; the
        // publication test further down runs in the caller's mode again.
        const ClsTijdelijkePrivacyModus modus(0);
        // The test gets a copy, so nothing it does to the person can reach the const model.
        ClsPersoon kopie = persoon;
        publiek = db.magPubliceren(kopie, true);
    }
    r << (publiek ? QStringLiteral("Niet privacygevoelig") : QStringLiteral("Privacygevoelig"));
    r << lijn(u'-');
    voegKoppelingenVanPersoonToe(db, persoon.recordId(), r);
    for (const ClsPersoonKoppeling &k : db.geefAlleKoppelingen(persoon.recordId())) {
        r << QString() << lijn(u'=');
        const quint32 ander = k.koppeling.anderePersoon;
        ClsPersoon gekoppeld = db.geefPersoon(ander);
        // The verdict is not used. The call stands before naamVanPersoon so that the name is made
        // from the person as the test leaves it.
        db.magPubliceren(gekoppeld, true);
        QString regel = opLengte(koppelingRolTekst(k.rol())) + getal(ander) + QStringLiteral(" (") +
                        (gekoppeld.recordId() != 0 ? db.naamVanPersoon(gekoppeld, 2, false) + u')'
                                                   : QStringLiteral("niet gevonden)")) +
                        QStringLiteral(", Relatie id ") + getal(k.koppeling.relatieId);
        // Only role 1 has its relation form looked up. soortWoord gives nothing for that role, so
        // a line never carries both a form and a kind word.
        if (k.rol() == 1) {
            ClsRelatieRecord relatie(k.koppeling.relatieId);
            db.leesRelatie(k.koppeling.relatieId, relatie, false);
            regel += QStringLiteral(", ") + relatievormTekstKort(relatie.relatievorm());
        }
        r << regel + soortWoord(k.koppeling);
        r << lijn(u'-');
        // Uses the id from the link, not the loaded person, so the block is there even when the
        // person was reported as not found.
        voegKoppelingenVanPersoonToe(db, ander, r);
    }
    return r;
}
