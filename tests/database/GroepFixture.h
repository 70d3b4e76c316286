// A test tree with helpers that make groups, conditions and memberships.
#pragma once

#include "RecordopslagFixture.h"

#include "database/ClsDatabase.h"
#include "database/nsDatabaseHaken.h"

namespace nsGroeptest {
// A group of the kind with a name in the group-name table (none for an empty name), stored.
inline quint32 groep(ClsDatabase &db, qint32 soort, const QString &naam = {}) {
    ClsGroepRecord g;
    g.soortwoord = quint32(soort);
    g.naam = naam.isEmpty() ? 0 : ClsTestStamboom::tekst(db.groepnamen, naam);
    EXPECT_TRUE(db.voegGroepToe(g));
    return g.id;
}
// A rule condition on the field with the criterion text, stored for the group.
inline ClsConditieRecord regel(ClsDatabase &db, quint32 groepId, qint32 veld, const QString &tekst = {},
                               qint16 operatorCode = -1991) {
    ClsConditieRegel r;
    r.veld = veld;
    r.operatorCode = operatorCode;
    std::copy_n(reinterpret_cast<const char16_t *>(tekst.utf16()), tekst.size(), r.tekst.begin());
    ClsConditieRecord c(groepId, r);
    EXPECT_TRUE(db.voegConditieRecordToe(c));
    return c;
}
inline bool isLid(const ClsDatabase &db, quint32 persoon, quint32 groepId) {
    return db.groepkoppelingen.zoekPositie(ClsGroepJoinRecord(persoon, 1, groepId, 6)) >= 0 &&
           db.groepkoppelingen.zoekPositie(ClsGroepJoinRecord(groepId, 6, persoon, 1)) >= 0;
}
inline std::vector<quint32> idsVan(const std::vector<ClsGroepRecord> &groepen) {
    std::vector<quint32> ids;
    for (const auto &g : groepen)
        ids.push_back(g.id);
    return ids;
}
// A selection rule that holds for the persons with the surname.
class ClsAchternaamRegel final : public nsDatabaseHaken::IGroepSelectie {
public:
    explicit ClsAchternaamRegel(quint32 achternaam) : m_achternaam(achternaam) {}
    bool voldoet(const ClsPersoon &p) override { return p.record.achternaam == m_achternaam; }
    bool gebruiktRelatieveld() const override { return false; }

private:
    quint32 m_achternaam;
};
} // namespace nsGroeptest
