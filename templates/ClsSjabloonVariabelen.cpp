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
    // A text over raw data (a literal, a view) owns no block of its own: its place says nothing.
    const bool eigenBlok = const_cast<QString::DataPointer &>(naam.data_ptr()).d_ptr() != nullptr;
    const size_t plek = (quintptr(naam.constData()) >> 4) % bekend.size();
    if (eigenBlok) {
        const Bekend &b = bekend[plek];
        if (b.getal && b.naam.constData() == naam.constData() && b.naam.size() == naam.size())
            return b.getal;
    }
    const auto it = waarden.find(naam);
    if (it == waarden.end())
        return nullptr;
    qint32 *getal = const_cast<qint32 *>(&it->second);
    if (eigenBlok)
        bekend[plek] = {naam, getal};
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
