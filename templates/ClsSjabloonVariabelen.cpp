// The variable store.
#include "templates/ClsSjabloonVariabelen.h"

#include "templates/ClsSjabloonRunbudget.h"

namespace {
// What a variable holds in the run's budget: its name and its entry in the table.
qint64 gewicht(const QString &naam) {
    return 64 + 2 * qint64(naam.size());
}
} // namespace

qint32 *ClsSjabloonVariabelen::plaatsVan(const QString &naam) const {
    // A short sum of the units picks the entry; the name itself is compared, so that two names
    // with one sum only take turns there.
    size_t som = size_t(naam.size());
    for (const QChar c : naam)
        som = som * 31 + c.unicode();
    Bekend &b = bekend[som % bekend.size()];
    if (b.getal && b.naam == naam)
        return b.getal;
    const auto it = waarden.find(naam);
    if (it == waarden.end())
        return nullptr;
    qint32 *getal = const_cast<qint32 *>(&it->second);
    // A copy of its own: the name asked may be a view on a text that changes.
    b = {QString(naam.constData(), naam.size()), getal};
    return getal;
}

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
    vergeetPlaatsen(); // the entry's place goes with it
    if (!waarden.erase(naam))
        return kAfwezig;
    if (const auto &budget = ClsSjabloonRunbudget::huidig())
        budget->geefGeheugenTerug(gewicht(naam));
    return kVerwijderd;
}

qint32 ClsSjabloonVariabelen::geef(const QString &naam, qint32 &getal) const {
    const qint32 *plaats = plaatsVan(naam);
    if (!plaats)
        return kAfwezig;
    getal = *plaats;
    return kGevonden;
}

qint32 ClsSjabloonVariabelen::zet(const QString &naam, qint32 getal) {
    qint32 *plaats = plaatsVan(naam);
    if (!plaats)
        return kAfwezig;
    *plaats = getal;
    return kGezet;
}

void ClsSjabloonVariabelen::zetAllesOpNul() {
    for (auto &[naam, getal] : waarden)
        getal = 0;
}
