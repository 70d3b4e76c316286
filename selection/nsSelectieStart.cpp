// The selection rules' services for the database.
#include "selection/nsSelectieStart.h"

#include "selection/ClsSelectie.h"
#include "selection/ClsThreadPersonenInGroep.h"

#include "database/nsDatabaseHaken.h"

namespace {
// A group's selection as the group upkeep asks it, made and used on the thread of the change.
class ClsGroepSelectie final : public nsDatabaseHaken::IGroepSelectie {
public:
    ClsGroepSelectie(ClsDatabase &db, quint32 groepId) : m_selectie(db, groepId) {}
    bool voldoet(const ClsPersoon &persoon) override { return m_selectie.voldoet(persoon); }
    bool gebruiktRelatieveld() const override { return m_selectie.gebruiktRelatieveld(); }

private:
    ClsSelectie m_selectie;
};
} // namespace

void nsSelectieStart::installeer() {
    nsDatabaseHaken::zetVergelijkTekst(&ClsSelectie::vergelijkTekst);
    nsDatabaseHaken::zetGroepselectie([](ClsDatabase &db, quint32 groepId) -> std::unique_ptr<nsDatabaseHaken::IGroepSelectie> {
        return std::make_unique<ClsGroepSelectie>(db, groepId);
    });
    nsDatabaseHaken::zetStopGroepsleden(&nsGroepsleden::stopAlle);
}

void nsSelectieStart::verwijder() {
    nsDatabaseHaken::zetVergelijkTekst({});
    nsDatabaseHaken::zetGroepselectie({});
    nsDatabaseHaken::zetStopGroepsleden({});
}
