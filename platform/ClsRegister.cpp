/*
 * Keeps typed values in an ini store, one section per key, with a prefix on the stored line
 * telling text from integer. openSleutel only remembers a normalised key; reads and writes then go
 * to that section through ruweWaarde and schrijf. Each of these builds its own ClsIniBestand, so
 * no file contents are kept between calls. Without an open key reads find nothing and writes
 * throw.
 */
#include "platform/ClsRegister.h"

#include "platform/ClsIniBestand.h"
#include "platform/ClsMapslot.h"
#include "platform/EKwendelFout.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kTekst = QStringLiteral("sz:");
const QString kGetal = QStringLiteral("dword:");

// Brings key spellings to one form, so that "/Software/Maker/" and "Software\Maker" name the same
// section. A key of separators only becomes empty, which openSleutel refuses.
QString normaliseer(QString sleutel) {
    sleutel.replace(u'/', u'\\');
    while (sleutel.startsWith(u'\\'))
        sleutel.remove(0, 1);
    while (sleutel.endsWith(u'\\'))
        sleutel.chop(1);
    return sleutel;
}
} // namespace

QString ClsRegister::opslagpad() {
    const QString home = qEnvironmentVariable("KWENDEL_HOME");
    const QString basis = !home.isEmpty()
                              ? QDir::cleanPath(home) + "/.config"
                              : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return basis + "/kwendel/register.ini";
}

bool ClsRegister::openSleutel(const QString &sleutel, bool aanmaken) {
    const QString naam = normaliseer(sleutel);
    if (naam.isEmpty())
        return false;
    // A refusal returns before the members change, so a key opened earlier stays open.
    if (!aanmaken && !ClsIniBestand(opslagpad()).bestaatSectie(naam))
        return false;
    m_sleutel = naam;
    m_open = true;
    return true;
}

void ClsRegister::sluitSleutel() {
    m_sleutel.clear();
    m_open = false;
}

QString ClsRegister::ruweWaarde(const QString &naam, bool &bestaat) const {
    bestaat = false;
    if (!m_open)
        return {};
    const ClsIniBestand ini(opslagpad());
    bestaat = ini.bestaatSleutel(m_sleutel, naam);
    return ini.leesTekst(m_sleutel, naam, {});
}

bool ClsRegister::bestaatWaarde(const QString &naam) const {
    bool bestaat = false;
    ruweWaarde(naam, bestaat);
    return bestaat;
}

QString ClsRegister::leesTekst(const QString &naam) const {
    bool bestaat = false;
    const QString waarde = ruweWaarde(naam, bestaat);
    if (!bestaat)
        return {};
    // Only the front of the line decides: a text "dword:5" is stored as "sz:dword:5" and so still
    // reads back as text.
    if (waarde.startsWith(kGetal, Qt::CaseInsensitive))
        throw EKwendelFout(QStringLiteral("Ongeldig gegevenstype voor '%1'").arg(naam));
    return waarde.startsWith(kTekst, Qt::CaseInsensitive) ? waarde.sliced(kTekst.size()) : waarde;
}

qint32 ClsRegister::leesGetal(const QString &naam) const {
    bool bestaat = false;
    const QString waarde = ruweWaarde(naam, bestaat);
    bool ok = false;
    // "dword:12" gives 12; a line without the prefix, or with no valid 32-bit decimal after it,
    // leaves ok false and throws below.
    const qint32 getal =
        waarde.startsWith(kGetal, Qt::CaseInsensitive) ? waarde.sliced(kGetal.size()).toInt(&ok) : 0;
    if (!bestaat || !ok)
        throw EKwendelFout(QStringLiteral("Ongeldig gegevenstype voor '%1'").arg(naam));
    return getal;
}

void ClsRegister::schrijfTekst(const QString &naam, const QString &waarde) {
    schrijf(naam, kTekst + waarde);
}

void ClsRegister::schrijfGetal(const QString &naam, qint32 waarde) {
    schrijf(naam, kGetal + QString::number(waarde));
}

void ClsRegister::schrijf(const QString &naam, const QString &waarde) {
    if (!m_open)
        throw EKwendelFout(QStringLiteral("Geen registersleutel geopend"), eFoutsoort::Geweigerd);
    const QString pad = opslagpad();
    QDir().mkpath(QFileInfo(pad).absolutePath());
    // Another instance may write a value of its own at the same moment.
    const ClsMapslot slot(pad);
    // Made after the lock and destroyed before it, so that the whole change falls within the
    // locked span.
    ClsIniBestand ini(pad);
    ini.schrijfTekst(m_sleutel, naam, waarde);
    ini.bijwerken();
}
