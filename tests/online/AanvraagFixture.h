// A test tree open as the program's tree, with a known GUID and partner key, for match requests.
#pragma once

#include "OnlineFixture.h"

#include "online/ClsMyHeritageMatchApi.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsWebadressen.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "settings/nsVoorkeurenRapport.h"

namespace nsOnlinetest {
// zetGuid writes the same GUID in binary form, so the two have to be changed together.
inline const QString guid = QStringLiteral("12345678-1234-5678-9ABC-DEF012345678");
inline const QString sleutel = QStringLiteral("0123456789abcdef0123456789abcdef");

// The form in which a request names a person: id(7) is the GUID followed by "-7".
inline QString id(quint32 persoon) {
    return guid + u'-' + QString::number(persoon);
}

inline ClsDatum datum(int dag, int maand, int jaar, eDatumKwalificatie k = eDatumKwalificatie::Exact) {
    ClsDatum d = ClsDatum::vanDagMaandJaar(dag, maand, jaar);
    d.zetKwalificatie(k);
    return d;
}
// Changes only the sixteen bytes at posGuid and reads the header back from the result, so the GUID
// gets in the same way as from a stored header.
inline void zetGuid(ClsDatabase &db) {
    auto bytes = db.kopregel().bytes();
    const quint8 g[16] = {0x78, 0x56, 0x34, 0x12, 0x34, 0x12, 0x78, 0x56,
                          0x9A, 0xBC, 0xDE, 0xF0, 0x12, 0x34, 0x56, 0x78};
    std::copy(std::begin(g), std::end(g), bytes.begin() + ClsDatabaseHeader::posGuid);
    db.kopregel().leesVan(bytes);
}

// The sex is set before vul runs, so vul can add fields and can also overrule it. The test on vul
// is needed because calling an empty std::function throws.
inline quint32 man(ClsTestStamboom &t, const QString &voornaam, const QString &achternaam,
                   const QString &tussenvoegsel = {}, const std::function<void(ClsPersoonRecord &)> &vul = {}) {
    return t.persoon(ClsTestStamboom::Naam{voornaam, achternaam, tussenvoegsel, {}}, [&](ClsPersoonRecord &r) {
        r.geslacht = 1;
        if (vul)
            vul(r);
    });
}
inline quint32 vrouw(ClsTestStamboom &t, const QString &voornaam, const QString &achternaam,
                     const QString &tussenvoegsel = {}) {
    return t.persoon(ClsTestStamboom::Naam{voornaam, achternaam, tussenvoegsel, {}},
                     [](ClsPersoonRecord &r) { r.geslacht = 0; });
}
inline quint32 plaats(ClsTestStamboom &t, const QString &naam) {
    return ClsTestStamboom::tekst(t.db.plaatsen, naam);
}
// Builds a new API object and a new main person for every call, so these carry nothing over from
// an earlier request in the same test.
inline QString aanvraag(ClsDatabase &db, quint32 persoon) {
    return ClsMyHeritageMatchApi(db).maakMatchAanvraag(ClsPersoonHoofdvenster(persoon, false));
}
} // namespace nsOnlinetest

// Gives a test a tree that is the active database, with fixed identifiers and known privacy
// settings. The short member functions pass its own tree to the free functions of nsOnlinetest,
// which stay usable for a second tree.
class AanvraagTest : public OnlineTest {
protected:
    // m_partner takes the old key in the initialiser list, before the body overwrites the global
    // one; the destructor puts it back.
    AanvraagTest() : m_partner(nsWebadressen::myHeritagePartner) {
        nsOnlinetest::zetGuid(t.db);
        nsWebadressen::myHeritagePartner = nsOnlinetest::sleutel;
        // The settings are global, so they are set here and not assumed: the filter for online
        // services on, the general privacy mode off and secret text not published.
        nsInstellingen::PreferencesOnlineServices::PrivacyFilter = true;
        nsInstellingen::PreferencesPrivacy::Active = false;
        nsInstellingen::PreferencesReportText::PublishSecretText = false;
        actieveDatabase.store(&t.db);
    }
    ~AanvraagTest() override {
        // Done while t still exists, since members are destroyed only after this body; the global
        // pointer never refers to a destroyed tree.
        actieveDatabase.store(nullptr);
        nsWebadressen::myHeritagePartner = m_partner;
        // This goes to a fixed value, not to the one from before the test. The other two settings
        // keep the false given by the constructor.
        nsInstellingen::PreferencesOnlineServices::PrivacyFilter = false;
        // The privacy mode is kept per thread and would otherwise pass from this test to the next
        // one on the same thread.
        nsKwendel::privacyModusPerThread.zetModus(2);
    }
    quint32 man(const QString &voornaam, const QString &achternaam, const QString &tussenvoegsel = {},
                const std::function<void(ClsPersoonRecord &)> &vul = {}) {
        return nsOnlinetest::man(t, voornaam, achternaam, tussenvoegsel, vul);
    }
    quint32 vrouw(const QString &voornaam, const QString &achternaam) { return nsOnlinetest::vrouw(t, voornaam, achternaam); }
    QString aanvraag(quint32 persoon) { return nsOnlinetest::aanvraag(t.db, persoon); }
    quint32 plaats(const QString &naam) { return nsOnlinetest::plaats(t, naam); }

    ClsTestStamboom t;

private:
    QString m_partner;
};
