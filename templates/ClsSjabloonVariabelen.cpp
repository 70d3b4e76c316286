// The variable store.
#include "templates/ClsSjabloonVariabelen.h"

#include "templates/ClsSjabloonRunbudget.h"

namespace {
// What a variable holds in the run's budget: its name and its entry in the table.
qint64 gewicht(const QString &naam) {
    return 64 + 2 * qint64(naam.size());
}
} // namespace

qint32 ClsSjabloonVariabelen::definieer(const QString &naam) {
    if (waarden.count(naam) != 0)
        return kBestondAl;
    // A run that makes new names without end stops at its memory bound, as one that fills sets does.
    if (const auto &budget = ClsSjabloonRunbudget::huidig(); budget && !budget->neemGeheugen(gewicht(naam)))
        return kAfwezig;
    waarden.emplace(naam, 0);
    return kGemaakt;
}

qint32 ClsSjabloonVariabelen::verwijder(const QString &naam) {
    if (!waarden.erase(naam))
        return kAfwezig;
    if (const auto &budget = ClsSjabloonRunbudget::huidig())
        budget->geefGeheugenTerug(gewicht(naam));
    return kVerwijderd;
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
