#include "settings/ClsGedeeldeIni.h"

#include "platform/ClsMapslot.h"
#include "settings/nsIniOpslag.h"

void ClsGedeeldeIni::lees(const QString &pad, const Doorloop &doorloop) {
    ClsIniBestand ini = nsIniOpslag::open(pad);
    ClsIniDoorloop d(ini, ClsIniDoorloop::eRichting::Lezen);
    doorloop(d);
    m_pad = pad;
    m_basis.emplace(std::move(ini));
}

void ClsGedeeldeIni::bewaar(const QString &pad, const Doorloop &doorloop, bool vanNiets) {
    const ClsMapslot slot(pad);
    ClsIniBestand ini = nsIniOpslag::open(pad);
    if (kent(pad)) {
        ClsIniBestand basis = *m_basis;
        ClsIniDoorloop samen(ini, basis);
        doorloop(samen);
        ini.bijwerken();
        // From now on this instance's values are what it wrote, also where it left another's in
        // the file: those it did not change stay another's at the next save.
        ClsIniDoorloop eigen(basis, ClsIniDoorloop::eRichting::Schrijven);
        doorloop(eigen);
        m_basis = std::move(basis);
        return;
    }
    if (vanNiets)
        ini.leegmaken();
    ClsIniDoorloop alles(ini, ClsIniDoorloop::eRichting::Schrijven);
    doorloop(alles);
    ini.bijwerken();
    m_pad = pad;
    m_basis.emplace(std::move(ini));
}

void ClsGedeeldeIni::wijzig(const QString &pad, const std::function<void(ClsIniBestand &)> &wijziging) {
    const ClsMapslot slot(pad);
    ClsIniBestand ini = nsIniOpslag::open(pad);
    wijziging(ini);
    ini.bijwerken();
    if (kent(pad))
        wijziging(*m_basis);
}
