// The named whole numbers of one template run, shared by the template, its libraries, its functions
// and every sub-run. Names are case-sensitive.
#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <unordered_map>

class ClsSjabloonVariabelen {
public:
    ClsSjabloonVariabelen() = default;
    // The remembered places point into this object's own table: a copy starts without them.
    ClsSjabloonVariabelen(const ClsSjabloonVariabelen &ander) : waarden(ander.waarden) {}
    ClsSjabloonVariabelen &operator=(const ClsSjabloonVariabelen &ander) {
        waarden = ander.waarden;
        vergeetPlaatsen();
        return *this;
    }

    static constexpr qint32 kGemaakt = 1, kBestondAl = -1, kAfwezig = 3, kVerwijderd = 4, kGevonden = 5, kGezet = 6;

    qint32 definieer(const QString &naam);
    qint32 verwijder(const QString &naam);
    qint32 geef(const QString &naam, qint32 &getal) const;
    qint32 zet(const QString &naam, qint32 getal);
    bool bestaat(const QString &naam) const { return waarden.count(naam) != 0; }
    // Every variable stays defined with the number 0.
    void zetAllesOpNul();

private:
    // A template reads its switches for every element: looked up by hash, not by comparing names.
    struct Hash {
        size_t operator()(const QString &s) const noexcept { return qHash(s); }
    };
    std::unordered_map<QString, qint32, Hash> waarden;

    // The number of the name, or null. A template reads the same few switches for every element:
    // the names met last are remembered with the place of their number, which the table keeps
    // while the name stays defined, and found again without hashing the name.
    qint32 *plaatsVan(const QString &naam) const;
    void vergeetPlaatsen() const { bekend.fill({}); }
    struct Bekend {
        QString naam;
        qint32 *getal = nullptr;
    };
    mutable std::array<Bekend, 128> bekend;
};
