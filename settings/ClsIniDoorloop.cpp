#include "settings/ClsIniDoorloop.h"

#include "foundation/nsBestand.h"

void ClsIniDoorloop::getal(const QString &sleutel, qint32 &waarde, qint32 standaard) {
    if (leest())
        waarde = m_ini.leesGetal(m_sectie, sleutel, standaard);
    else
        m_ini.schrijfGetal(m_sectie, sleutel, waarde);
}

void ClsIniDoorloop::waarheid(const QString &sleutel, bool &waarde, bool standaard) {
    if (leest())
        waarde = m_ini.leesWaarheid(m_sectie, sleutel, standaard);
    else
        m_ini.schrijfWaarheid(m_sectie, sleutel, waarde);
}

void ClsIniDoorloop::tekst(const QString &sleutel, QString &waarde, const QString &standaard) {
    if (leest())
        waarde = m_ini.leesTekst(m_sectie, sleutel, standaard);
    else
        m_ini.schrijfTekst(m_sectie, sleutel, waarde);
}

void ClsIniDoorloop::pad(const QString &sleutel, QString &waarde, const QString &standaard) {
    tekst(sleutel, waarde, standaard);
    if (leest())
        waarde = nsBestand::alsOpgeslagenPad(waarde);
}
