// The check of one person with its fixed switches.
#include "genealogy/nsControleerGegevens.h"

#include "genealogy/ClsControlePersonen.h"

#include "foundation/TFrmLog.h"
#include "settings/nsProgrammastatus.h"

namespace Check = nsProgrammaSettings::Check;

namespace nsControleerGegevens {

// Checks one person while the global check switches hold fixed values. The constructor saves and
// sets them, the destructor puts them back, and entry i of the saved values belongs to entry i of
// the table.
ClsVasteSchakelaars::ClsVasteSchakelaars() {
    for (std::size_t i = 0; i < schakelaars.size(); ++i) {
        m_bewaard[i] = *schakelaars[i].waarde;
        *schakelaars[i].waarde = schakelaars[i].aan;
    }
}

ClsVasteSchakelaars::~ClsVasteSchakelaars() {
    for (std::size_t i = 0; i < schakelaars.size(); ++i)
        *schakelaars[i].waarde = m_bewaard[i];
}

// The table and m_bewaard must keep the same length, as both loops run over the table and index
// the saved values with it.
const std::array<ClsVasteSchakelaars::Schakelaar, 14> ClsVasteSchakelaars::schakelaars{{
    {&Check::Gender, true},
    {&Check::Stillborn, true},
    {&Check::DateOrder, true},
    {&Check::Person, true},
    {&Check::Partner, true},
    {&Check::Child, true},
    {&Check::Parent, true},
    {&Check::Fact, true},
    {&Check::Excluded, true},
    {&Check::DoubleMaterial, true},
    {&Check::NoRelation, false},
    {&Check::Database, false},
    {&Check::Age, false},
    {&Check::Mark, false},
}};

std::vector<ClsControleMelding> controleer(quint32 persoonId) {
    // Declared before the check object, so the switches are set when that is built and, locals
    // being destroyed in reverse order, put back after it is gone.
    const ClsVasteSchakelaars schakelaars;
    ClsControlePersonen controle;
    const QString tekst = controle.controleerPersoon(persoonId);
    if (tekst.isEmpty())
        return {};
    TFrmLog::Log("Controle persoon [" + QString::number(qint32(persoonId)) + "]: " + tekst);
    return {{persoonId, 0, 0, tekst}};
}

} // namespace nsControleerGegevens
