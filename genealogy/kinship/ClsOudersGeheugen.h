// The parent links of persons as the kinship walks read them, each person's read once: a walk
// with pedigree collapse, and the lines of descent of one computation, ask for the same persons
// again and again.
#pragma once

#include <QtGlobal>
#include <unordered_map>
#include <vector>

class ClsDatabase;

struct ClsOuderVermelding {
    quint32 ouder = 0;
    quint8 geslacht = 0;   // 0 woman, 1 man, 2 undetermined
    qint32 soort = 0;      // the link kind; 0 biological
    quint32 zekerheid = 0; // the link's certainty 0 .. 3
};

// Valid while the tree does not change: one computation keeps one.
class ClsOudersGeheugen {
public:
    explicit ClsOudersGeheugen(ClsDatabase &db) : m_db(db) {}
    // The person's parents in the standard order (role 2).
    const std::vector<ClsOuderVermelding> &ouders(quint32 persoon);

private:
    ClsDatabase &m_db;
    std::unordered_map<quint32, std::vector<ClsOuderVermelding>> m_ouders;
};
