// The last sequence number issued per generation, for reports that number persons by generation.
#pragma once

#include <QtGlobal>
#include <vector>

class ClsSjabloonLaatstUitgegevenVolgnummerVanGeneratie {
public:
    ClsSjabloonLaatstUitgegevenVolgnummerVanGeneratie() : tellers(10, 0) {}

    // The next number of the generation (1 first); the table doubles until it holds g.
    qint32 volgende(qint32 generatie);
    // Whether exactly one number has been issued for the generation since the last reset.
    bool isEerste(qint32 generatie) const;
    void wisAlles();
    qint32 capaciteit() const { return qint32(tellers.size()); }

private:
    std::vector<qint32> tellers;
};
