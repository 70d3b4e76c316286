#include "settings/nsIniOpslag.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsGeheugen.h"
#include "foundation/nsTekstbestand.h"

#include <QFileInfo>
#include <QSet>

namespace {
// The settings files are read like every text file of the program, in any encoding it accepts.
bool leesMetTekstlezer(const QString &pad, QString &tekst, int &codering) {
    if (!QFileInfo(pad).isFile())
        return false;
    quint32 aantal = 0;
    eCodering gevonden = eCodering::Utf8;
    char16_t *blok = nsBestand::leesTekstbestand(pad, aantal, gevonden);
    tekst = blok ? QString::fromUtf16(blok, aantal) : QString();
    nsGeheugen::geefVrij(blok);
    codering = static_cast<int>(gevonden);
    return true;
}

// Settings that cannot be read are lost to this run, but not on disk: the user is told once a
// run per file where they are kept.
void meldOnleesbaar(const ClsIniBestand &ini) {
    static QSet<QString> gemeld;
    if (!ini.isOnleesbaar() || gemeld.contains(ini.pad()))
        return;
    gemeld.insert(ini.pad());
    const QString tekst = nsBestand::redenNietTeOpenen(ini.pad(), QString(), QString()) + QStringLiteral("\r\n") +
                          ClsVertaaltabel::vertaal(QStringLiteral("Het bestand wordt niet overschreven, maar bewaard als"), true) +
                          u' ' + ClsIniBestand::bewaarpad(ini.pad());
    TFrmLog::Log(tekst);
    toonFout(tekst);
}
} // namespace

ClsIniBestand nsIniOpslag::open(const QString &pad) {
    static const bool aangemeld = [] {
        ClsIniBestand::zetLezer(leesMetTekstlezer);
        return true;
    }();
    (void)aangemeld;
    ClsIniBestand ini(pad);
    meldOnleesbaar(ini);
    return ini;
}
