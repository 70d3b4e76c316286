/*
 * Carries settings between variables and an ini file, one call per key, in the direction the walk
 * was built with. When writing, a value is compared with the basis and handed to zet, which writes
 * it at once or, inside groep, keeps it until the outermost group ends. The keys go to the current
 * section, so sectie has to be called before them. heleSectie and recenteLijst decide for a
 * section or a list as one.
 */
#include "settings/ClsIniDoorloop.h"

#include "settings/nsRecenteLijst.h"

namespace {
QString alsPad(QString tekst) {
    return tekst.replace(u'\\', u'/');
}
} // namespace

void ClsIniDoorloop::getal(const QString &sleutel, qint32 &waarde, qint32 standaard) {
    if (leest())
        waarde = m_ini.leesGetal(m_sectie, sleutel, standaard);
    else
        zet(sleutel, QString::number(waarde), !m_basis || m_basis->leesGetal(m_sectie, sleutel, standaard) != waarde);
}

void ClsIniDoorloop::waarheid(const QString &sleutel, bool &waarde, bool standaard) {
    if (leest())
        waarde = m_ini.leesWaarheid(m_sectie, sleutel, standaard);
    else
        zet(sleutel, waarde ? QStringLiteral("1") : QStringLiteral("0"),
            !m_basis || m_basis->leesWaarheid(m_sectie, sleutel, standaard) != waarde);
}

void ClsIniDoorloop::tekst(const QString &sleutel, QString &waarde, const QString &standaard) {
    if (leest())
        waarde = m_ini.leesTekst(m_sectie, sleutel, standaard);
    else
        zet(sleutel, waarde, !m_basis || m_basis->leesTekst(m_sectie, sleutel, standaard) != waarde);
}

void ClsIniDoorloop::pad(const QString &sleutel, QString &waarde, const QString &standaard) {
    if (leest())
        waarde = alsPad(m_ini.leesTekst(m_sectie, sleutel, standaard));
    else
        zet(sleutel, waarde, !m_basis || alsPad(m_basis->leesTekst(m_sectie, sleutel, standaard)) != waarde);
}

bool ClsIniDoorloop::isVreemd(const QString &sleutel) const {
    // A key that has gone from the file does not count as foreign, so it is written again.
    return m_basis && m_ini.bestaatSleutel(m_sectie, sleutel) &&
           m_ini.ruweWaarde(m_sectie, sleutel) != m_basis->ruweWaarde(m_sectie, sleutel);
}

void ClsIniDoorloop::zet(const QString &sleutel, const QString &tekst, bool eigen) {
    const bool vreemd = isVreemd(sleutel);
    if (m_groepen > 0) {
        m_groepEigen = m_groepEigen || eigen;
        m_groepVreemd = m_groepVreemd || vreemd;
        m_wachtend.push_back({m_sectie, sleutel, tekst});
    } else if (eigen || !vreemd) {
        m_ini.schrijfTekst(m_sectie, sleutel, tekst);
    }
}

void ClsIniDoorloop::groep(const std::function<void()> &sleutels) {
    const bool buiten = m_groepen == 0;
    if (buiten)
        m_groepEigen = m_groepVreemd = false;
    ++m_groepen;
    sleutels();
    --m_groepen;
    if (!buiten || leest())
        return;
    // One own change among five keys writes all five; with only foreign changes none is written,
    // and with no changes at all they are written again.
    if (!m_basis || m_groepEigen || !m_groepVreemd)
        for (const Schrijfactie &s : m_wachtend)
            m_ini.schrijfTekst(s.sectie, s.sleutel, s.tekst);
    m_wachtend.clear();
}

void ClsIniDoorloop::heleSectie(const QString &naam, bool gewijzigd, const std::function<void()> &sleutels) {
    sectie(naam);
    if (leest()) {
        sleutels();
        return;
    }
    if (m_basis && !gewijzigd) {
        // Another instance's section stays as it wrote it.
        const QStringList sleutelsNu = m_ini.sleutels(naam);
        bool vreemd = sleutelsNu != m_basis->sleutels(naam);
        for (qsizetype i = 0; i < sleutelsNu.size() && !vreemd; ++i)
            vreemd = m_ini.ruweWaarde(naam, sleutelsNu[i]) != m_basis->ruweWaarde(naam, sleutelsNu[i]);
        if (vreemd)
            return;
    }
    // Erased first, since keys that the walk no longer writes would otherwise stay behind.
    if (m_ini.bestaatSectie(naam))
        m_ini.wisSectie(naam);
    const ClsIniBestand *basis = m_basis;
    // Without a basis zet finds nothing foreign and writes each key.
    m_basis = nullptr; // written whole
    sleutels();
    m_basis = basis;
}

QStringList ClsIniDoorloop::leesLijst(const ClsIniBestand &ini, const QString &naam, qsizetype aantal) const {
    QStringList lijst;
    for (qsizetype n = 0; n < aantal; ++n)
        lijst.append(alsPad(ini.leesTekst(m_sectie, naam + QString::number(n), {})));
    return lijst;
}

void ClsIniDoorloop::recenteLijst(const QString &naam, QStringList &lijst, qsizetype aantal) {
    if (leest()) {
        lijst = leesLijst(m_ini, naam, aantal);
        return;
    }
    const qsizetype lengte = qMax(lijst.size(), aantal);
    if (m_basis) {
        if (const auto samen = nsRecenteLijst::voegSamen(lijst, leesLijst(*m_basis, naam, lengte),
                                                         leesLijst(m_ini, naam, lengte), lengte)) {
            lijst = *samen;
            while (lijst.size() < aantal)
                lijst.append(QString());
        }
    }
    // The joined list is written whole: no entry of it may stand twice or be lost.
    groep([&] {
        // With three entries and `aantal` 5, keys 3 and 4 are written empty, which clears older
        // paths there.
        for (qsizetype n = 0; n < qMax(lijst.size(), aantal); ++n)
            zet(naam + QString::number(n), lijst.value(n), true);
    });
}
