// One walk over the keys of a store that either reads every key into its variable or writes it.
#pragma once

#include "platform/ClsIniBestand.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

// Each store lists its keys once, in file order, as calls on this class; the same list then reads
// and writes, so that both always handle the same keys in the same order with the same types.
// Defaults only count when reading, and when a merging walk judges what this instance changed.
class ClsIniDoorloop {
public:
    enum class eRichting { Lezen, Schrijven };

    ClsIniDoorloop(ClsIniBestand &ini, eRichting richting) : m_ini(ini), m_richting(richting) {}
    // A writing walk into the file as it is now (`ini`) that leaves alone what another instance
    // wrote there since this one read or wrote `basis`: a key (or group) that this instance did not
    // change since `basis` and that the file now holds otherwise keeps the file's value. Every other
    // key is written, so that one instance alone writes what a full write would.
    ClsIniDoorloop(ClsIniBestand &ini, const ClsIniBestand &basis)
        : m_ini(ini), m_basis(&basis), m_richting(eRichting::Schrijven) {}

    bool leest() const { return m_richting == eRichting::Lezen; }
    ClsIniBestand &ini() { return m_ini; }
    // What this instance read or last wrote, while a merging walk writes; null otherwise.
    const ClsIniBestand *basis() const { return m_basis; }
    const QString &sectie() const { return m_sectie; }

    // The section of the keys that follow.
    void sectie(const QString &naam) { m_sectie = naam; }

    void getal(const QString &sleutel, qint32 &waarde, qint32 standaard);
    void waarheid(const QString &sleutel, bool &waarde, bool standaard);
    void tekst(const QString &sleutel, QString &waarde, const QString &standaard = {});
    // A text that names a file or folder: a stored "\" is read as "/".
    void pad(const QString &sleutel, QString &waarde, const QString &standaard = {});

    // The keys that `sleutels` reads or writes are one datum (a column layout, a list): a merging
    // walk writes all of them or none. Groups may nest; the outermost decides.
    void groep(const std::function<void()> &sleutels);
    // The section `naam` as one datum that a write replaces whole, so that keys it no longer writes
    // go: `gewijzigd` says whether this instance changed what it holds since `basis`.
    void heleSectie(const QString &naam, bool gewijzigd, const std::function<void()> &sleutels);

    // The keys <naam>0 .. <naam>N-1.
    template <std::size_t N>
    void getallen(const QString &naam, std::array<qint32, N> &waarden,
                  const std::array<qint32, N> &standaard) {
        groep([&] {
            for (std::size_t n = 0; n < N; ++n)
                getal(naam + QString::number(n), waarden[n], standaard[n]);
        });
    }
    template <std::size_t N> void paden(const QString &naam, std::array<QString, N> &waarden) {
        groep([&] {
            for (std::size_t n = 0; n < N; ++n)
                pad(naam + QString::number(n), waarden[n]);
        });
    }
    // A list of recent files, newest first, as the paths <naam>0 ..: `aantal` keys are read, at
    // least `aantal` written. A merging walk joins the files this instance opened since it read the
    // list with those the file lists now (nsRecenteLijst) and takes the joined list over.
    void recenteLijst(const QString &naam, QStringList &lijst, qsizetype aantal);
    template <std::size_t N> void recenteLijst(const QString &naam, std::array<QString, N> &lijst) {
        QStringList waarden(lijst.begin(), lijst.end());
        recenteLijst(naam, waarden, qsizetype(N));
        for (std::size_t n = 0; n < N; ++n)
            lijst[n] = waarden.value(qsizetype(n));
    }

private:
    struct Schrijfactie {
        QString sectie, sleutel, tekst;
    };
    // A key to write with its text; `eigen`: this instance changed it since `basis`.
    void zet(const QString &sleutel, const QString &tekst, bool eigen);
    // Whether the file now holds the key with another text than `basis`: another instance wrote it.
    bool isVreemd(const QString &sleutel) const;
    QStringList leesLijst(const ClsIniBestand &ini, const QString &naam, qsizetype aantal) const;

    ClsIniBestand &m_ini;
    const ClsIniBestand *m_basis = nullptr;
    eRichting m_richting;
    QString m_sectie;
    // The open group: its keys wait until its end, where they are written together or not at all.
    int m_groepen = 0;
    bool m_groepEigen = false, m_groepVreemd = false;
    std::vector<Schrijfactie> m_wachtend;
};
