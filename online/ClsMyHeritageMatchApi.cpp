// The settings block, the names of a person and the request of a person with its close family.
#include "online/ClsMyHeritageMatchApi.h"

#include "online/JsonTekst.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "foundation/nsKwendel.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "settings/nsVoorkeurenScherm.h"

namespace {
namespace MH = nsInstellingen::PreferencesOnlineServicesMyHeritage;

constexpr qint32 rolPartner = 1;

// The particle, a blank when there is one, and the surname.
QString naamMetTussenvoegsel(ClsDatabase &db, const ClsPersoon &p) {
    const QString tussenvoegsel = db.tussenvoegsels.geefTekst(p.record.tussenvoegsel);
    const QString achternaam = db.achternamen.geefTekst(p.record.achternaam);
    return tussenvoegsel.isEmpty() ? achternaam : tussenvoegsel + u' ' + achternaam;
}

// The person as the publication test with blanking leaves it.
ClsPersoon gepubliceerd(ClsDatabase &db, quint32 id) {
    ClsPersoon p = db.geefPersoon(id);
    // The answer of the test is not used here. What counts is what it leaves in p, so callers look
    // for a zero record id or a zero name id afterwards.
    db.magPubliceren(p, true);
    return p;
}

// Empty when there is no biological father, when the test leaves nothing of him, or when his
// surname adds nothing. The surnames are compared by text id, without the particle: a father "van
// Dijk" and a child "Dijk" share the id of "Dijk", so the result is empty.
QString vaderAchternaam(ClsDatabase &db, const ClsPersoon &persoon) {
    const quint32 vaderId = db.geefBiologischeVader(persoon.recordId());
    if (vaderId == 0)
        return {};
    const ClsPersoon vader = gepubliceerd(db, vaderId);
    if (vader.recordId() == 0 || vader.record.achternaam == 0 || vader.record.achternaam == persoon.record.achternaam)
        return {};
    return naamMetTussenvoegsel(db, vader);
}

// The names come in the order of geefGekoppeldePersonen and are not made unique: two partners
// named Jansen give "Jansen,Jansen", without a blank after the comma.
QString partnerAchternamen(ClsDatabase &db, const ClsPersoon &persoon) {
    const qint16 handmatig = persoon.record.heeftVlag(ePersoonVlag::PartnersHandmatig) ? 1 : 0;
    QString namen;
    for (const ClsPersoonKoppeling &k : db.geefGekoppeldePersonen(persoon.recordId(), rolPartner, handmatig)) {
        const ClsPersoon partner = gepubliceerd(db, k.persoon.recordId());
        // Skipped before the comma is added, so a hidden or nameless partner leaves no empty place
        // in the list.
        if (partner.recordId() == 0 || partner.record.achternaam == 0)
            continue;
        if (!namen.isEmpty())
            namen += u',';
        namen += naamMetTussenvoegsel(db, partner);
    }
    return namen;
}
} // namespace

// maakPersoonJson uses this to leave a person out of the request altogether. A nickname alone is
// enough to stay in, though heeftAchternaam is then false.
bool ClsMyHeritageMatchApiNamesRecord::isLeeg() const {
    return firstName.isEmpty() && nickName.isEmpty() && !heeftAchternaam();
}

bool ClsMyHeritageMatchApiNamesRecord::heeftAchternaam() const {
    return !lastName.isEmpty() || !marriedLastName.isEmpty() || !fatherLastName.isEmpty() ||
           !husbandLastName.isEmpty();
}

// The pairs hold pointers to the members, so no text is copied while looping. The first entry
// spells out std::pair and thereby fixes the type of the bare ones after it; whichever entry comes
// first has to do so. The comma after the last name is right because maakPersoonJson goes on with
// "is_alive".
QString ClsMyHeritageMatchApiNamesRecord::schrijfJson() const {
    QString uit;
    for (const auto &[sleutel, waarde] :
         {std::pair{"first_name", &firstName}, {"last_name", &lastName}, {"married_last_name", &marriedLastName},
          {"father_last_name", &fatherLastName}, {"husband_last_name", &husbandLastName}, {"nick_name", &nickName}})
        if (!waarde->isEmpty())
            uit += jsonSleutelWaarde(QLatin1String(sleutel), *waarde, true);
    return uit;
}

QString ClsMyHeritageMatchApi::maakQuelpSettings() {
    QString t = QStringLiteral("<QuelpSettings><Offline>");
    t += MH::MyHeritageOffline ? QStringLiteral("true") : QStringLiteral("false");
    t += QStringLiteral("</Offline><Error>%1</Error>").arg(MH::MyHeritageError);
    t += QStringLiteral("<MinimalMatchConfidence>%1</MinimalMatchConfidence>").arg(MH::MinimalConfidence);
    static const char *const soorten[] = {"all", "record_matches", "smart_matches"};
    // The test also guards the index into soorten: 1 gives "record_matches", while a value outside
    // 0 to 2 leaves the element out.
    if (MH::Type >= 0 && MH::Type <= 2)
        t += QStringLiteral("<MatchType>%1</MatchType>").arg(QLatin1String(soorten[MH::Type]));
    return t + QStringLiteral("</QuelpSettings>");
}

// Assigns to the record without clearing it first: marriedLastName is not touched, and
// husbandLastName only for a woman, so callers hand in a fresh record.
void ClsMyHeritageMatchApi::vulNamenRecord(quint32 persoonId, ClsMyHeritageMatchApiNamesRecord &namen) {
    // What the person window's model would hold as its working copy, without building one.
    const ClsPersoon persoon = gepubliceerd(m_db, persoonId);
    namen.lastName = naamMetTussenvoegsel(m_db, persoon);
    namen.firstName = m_db.voornamen.geefTekst(persoon.record.voornamen).trimmed();
    namen.nickName = m_db.voornamen.geefTekst(persoon.record.roepnaam).trimmed();
    namen.fatherLastName = vaderAchternaam(m_db, persoon);
    if (persoon.record.geslacht == 0)
        namen.husbandLastName = partnerAchternamen(m_db, persoon);
    // A text that ends in "van der" does not end in "van", so the first call leaves "Jan van der"
    // alone and the second one moves it.
    verplaatsTussenvoegsel(namen, QStringLiteral("van"));
    verplaatsTussenvoegsel(namen, QStringLiteral("van der"));
}

// The particle must be given in lower case, as it is compared with the lowered first names. "Jan
// Van" with last name "Dijk" and particle "van": n is 3, the character at 7 - 3 - 1 = 3 is a
// blank, and the result is "Jan" and "Van Dijk".
void ClsMyHeritageMatchApi::verplaatsTussenvoegsel(ClsMyHeritageMatchApiNamesRecord &namen,
                                                   const QString &tussenvoegsel) {
    const qsizetype n = tussenvoegsel.size();
    const qsizetype lengte = namen.firstName.size();
    if (lengte < n || !namen.firstName.toLower().endsWith(tussenvoegsel))
        return;
    // "Ivan" is a first name, not a particle after "I".
    if (lengte > n && namen.firstName[lengte - n - 1] != u' ')
        return;
    // Must come before the next line, which cuts the particle off the text it is read from here.
    namen.lastName = namen.firstName.right(n) + u' ' + namen.lastName;
    namen.firstName = namen.firstName.left(lengte - n).trimmed();
}

QString ClsMyHeritageMatchApi::maakMatchAanvraag(const ClsPersoonHoofdvenster &model) {
    const auto naAfloop = ClsTijdelijkePrivacyModus::totAfloop(2);
    // Has to be set before the first maakPersoonJson, because parentIds and magPubliceren test
    // under this member and not under the thread's mode.
    m_privacymodus = nsInstellingen::PreferencesOnlineServices::PrivacyFilter ? 0 : 1;
    // The proband's names too: a hidden father or partner lends it no surname.
    nsKwendel::privacyModusPerThread.zetModus(m_privacymodus);
    // With komma true the text ends in a comma when the proband has events and without one when it
    // has none; the closing steps below deal with both.
    QString tekst = maakPersoonJson(QStringLiteral("proband"), model.persoon, &model.feiten, nullptr, true);

    std::vector<QString> verwanten;
    // A relative without any name gives an empty object and is dropped here, so the list holds no
    // blanks.
    auto voegToe = [&](const QString &relatie, const ClsPersoon &p, const ClsRelatieRecord *r) {
        const QString object = maakPersoonJson(relatie, p, nullptr, r, false);
        if (!object.isEmpty())
            verwanten.push_back(object);
    };
    // A parent whose sex is not 1 goes out as "mother", including one of unknown sex.
    for (const ClsPersoonKoppeling &k : model.ouders)
        if (k.koppeling.Koppelingsoort == 0 && magPubliceren(k.persoon))
            voegToe(k.persoon.record.geslacht == 1 ? QStringLiteral("father") : QStringLiteral("mother"), k.persoon,
                    nullptr);
    for (const ClsPersoonKoppeling &k : model.partners) {
        if (!magPubliceren(k.persoon))
            continue;
        ClsRelatieRecord relatie;
        relatie.persoon1 = k.koppeling.persoon;
        relatie.persoon2 = k.koppeling.anderePersoon;
        m_db.leesRelatie(k.koppeling.relatieId, relatie, true);
        // A relation of unknown form is withheld, so the partner is still sent but without family
        // events.
        voegToe(QStringLiteral("spouse"), k.persoon,
                relatie.relatievorm() == quint16(eRelatievorm::Onbekend) ? nullptr : &relatie);
    }
    for (const ClsPersoonKoppeling &k : model.kinderen)
        if (k.koppeling.Koppelingsoort == 0 && magPubliceren(k.persoon))
            voegToe(QStringLiteral("child"), k.persoon, nullptr);
    // The proband is passed over when the list of siblings contains it.
    for (const ClsPersoonKoppeling &k : model.broersEnZussen)
        if (k.persoon.recordId() != model.persoon.recordId() && k.koppeling.Koppelingsoort == 0 &&
            magPubliceren(k.persoon))
            voegToe(QStringLiteral("sibling"), k.persoon, nullptr);

    if (!verwanten.empty()) {
        if (!tekst.endsWith(u','))
            tekst += u',';
        tekst += jsonArrayBegin(QStringLiteral("close_family"));
        // maakPersoonJson leaves each object open, so its brace is added here. Two relatives A and
        // B give "A},B},"; the chop takes the last comma, and "]}" then closes the array and the
        // proband's object.
        for (const QString &object : verwanten)
            tekst += object + QStringLiteral("},");
        tekst.chop(1);
        tekst += QStringLiteral("]}");
    } else if (tekst.endsWith(u',')) {
        // The comma left behind by the events array becomes the closing brace.
        tekst.back() = u'}';
    } else {
        tekst += u'}';
    }
    return verwijderRegeleinden(tekst);
}

// Tests a copy without blanking, so the caller's person stays as it was. Until maakMatchAanvraag
// has set the member, the mode is 2.
bool ClsMyHeritageMatchApi::magPubliceren(const ClsPersoon &persoon) {
    ClsTijdelijkePrivacyModus modus(m_privacymodus);
    ClsPersoon kopie = persoon;
    return m_db.magPubliceren(kopie, false);
}

// Brings its own leading comma and none at the end, as the gender pair before it is written
// without one. Names are not looked at: a parent without any name can be listed here while
// close_family has no object for it.
QString ClsMyHeritageMatchApi::parentIds(quint32 persoonId) {
    QStringList ids;
    for (const ClsPersoonKoppeling &k : m_db.geefBiologischeOuders(persoonId))
        if (magPubliceren(k.persoon))
            ids << u'"' + individueelId(k.persoon.recordId()) + u'"';
    return ids.isEmpty() ? QString() : u',' + jsonArrayBegin(QStringLiteral("parent_ids")) + ids.join(QStringLiteral(", ")) + u']';
}

QString ClsMyHeritageMatchApi::individueelId(quint32 persoonId) const {
    // Position 0 of the GUID text is the opening brace; the 36 characters after it are the GUID
    // with its hyphens, so the closing brace falls off too.
    return m_db.kopregel().guidTekst().mid(1, 36) + u'-' + QString::number(persoonId);
}
