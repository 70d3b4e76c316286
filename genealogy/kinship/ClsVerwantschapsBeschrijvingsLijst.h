// The Dutch names of relationships by kin code: short ("oom"), the explanation of the path
// ("vaders moeder haar broer") or both; the degree of kinship where the table has no name.
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

struct VerwantschapsBeschrijving {
    quint64 A = 0;
    quint64 B = 0;
    qint32 geslacht = 0; // of person 2: 0 woman, 1 man, 2 undetermined
    bool volledig = false;
    QString naam;
    QString uitleg; // may be empty
};

class ClsVerwantschapsBeschrijvingsLijst {
public:
    // The one shared list, made on first use under a once-guard (any thread may ask first); read
    // only afterwards.
    static const ClsVerwantschapsBeschrijvingsLijst &instantie();

    // `vorm` 0 the name, 1 the explanation, other the name with " (explanation)"; with
    // `graadTerugval` a key without an entry may give the degree text ("4de gr.", "verwant in 4de
    // graad"). A and B are at least 1. Every text is translated at the call.
    QString beschrijf(quint64 a, quint64 b, qint32 geslacht, bool volledig, qint32 vorm, bool graadTerugval) const;
    QString beschrijfKort(quint64 a, quint64 b, qint32 geslacht, bool volledig, bool graadTerugval) const {
        return beschrijf(a, b, geslacht, volledig, 0, graadTerugval);
    }
    QString beschrijfUitleg(quint64 a, quint64 b, qint32 geslacht, bool volledig, bool graadTerugval) const {
        return beschrijf(a, b, geslacht, volledig, 1, graadTerugval);
    }
    QString beschrijfVolledig(quint64 a, quint64 b, qint32 geslacht, bool volledig, bool graadTerugval) const {
        return beschrijf(a, b, geslacht, volledig, 2, graadTerugval);
    }

    // The 1024 entries sorted by (A, B, sex, full), false before true.
    const std::vector<VerwantschapsBeschrijving> &ingangen() const { return m_ingangen; }

private:
    ClsVerwantschapsBeschrijvingsLijst();
    const VerwantschapsBeschrijving *zoek(quint64 a, quint64 b, qint32 geslacht, bool volledig) const;

    std::vector<VerwantschapsBeschrijving> m_ingangen;
};
