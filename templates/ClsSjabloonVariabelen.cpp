// The variable store.
#include "templates/ClsSjabloonVariabelen.h"

qint32 ClsSjabloonVariabelen::definieer(const QString &naam) {
    return waarden.emplace(naam, 0).second ? kGemaakt : kBestondAl;
}

qint32 ClsSjabloonVariabelen::verwijder(const QString &naam) {
    return waarden.erase(naam) ? kVerwijderd : kAfwezig;
}

qint32 ClsSjabloonVariabelen::geef(const QString &naam, qint32 &getal) const {
    const auto it = waarden.find(naam);
    if (it == waarden.end())
        return kAfwezig;
    getal = it->second;
    return kGevonden;
}

qint32 ClsSjabloonVariabelen::zet(const QString &naam, qint32 getal) {
    const auto it = waarden.find(naam);
    if (it == waarden.end())
        return kAfwezig;
    it->second = getal;
    return kGezet;
}

void ClsSjabloonVariabelen::zetAllesOpNul() {
    for (auto &[naam, getal] : waarden)
        getal = 0;
}
