// One walk over the keys of a store that either reads every key into its variable or writes it.
#pragma once

#include "platform/ClsIniBestand.h"

#include <QString>
#include <array>

// Each store lists its keys once, in file order, as calls on this class; the same list then reads
// and writes, so that both always handle the same keys in the same order with the same types.
// Defaults only count when reading.
class ClsIniDoorloop {
public:
    enum class eRichting { Lezen, Schrijven };

    ClsIniDoorloop(ClsIniBestand &ini, eRichting richting) : m_ini(ini), m_richting(richting) {}

    bool leest() const { return m_richting == eRichting::Lezen; }
    ClsIniBestand &ini() { return m_ini; }
    const QString &sectie() const { return m_sectie; }

    // The section of the keys that follow.
    void sectie(const QString &naam) { m_sectie = naam; }

    void getal(const QString &sleutel, qint32 &waarde, qint32 standaard);
    void waarheid(const QString &sleutel, bool &waarde, bool standaard);
    void tekst(const QString &sleutel, QString &waarde, const QString &standaard = {});
    // A text that names a file or folder, read as nsBestand::alsOpgeslagenPad reads it.
    void pad(const QString &sleutel, QString &waarde, const QString &standaard = {});

    // The keys <naam>0 .. <naam>N-1.
    template <std::size_t N>
    void getallen(const QString &naam, std::array<qint32, N> &waarden,
                  const std::array<qint32, N> &standaard) {
        for (std::size_t n = 0; n < N; ++n)
            getal(naam + QString::number(n), waarden[n], standaard[n]);
    }
    template <std::size_t N> void paden(const QString &naam, std::array<QString, N> &waarden) {
        for (std::size_t n = 0; n < N; ++n)
            pad(naam + QString::number(n), waarden[n]);
    }

private:
    ClsIniBestand &m_ini;
    eRichting m_richting;
    QString m_sectie;
};
