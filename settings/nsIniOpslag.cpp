#include "settings/nsIniOpslag.h"

#include "foundation/nsGeheugen.h"
#include "foundation/nsTekstbestand.h"

#include <QFileInfo>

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
} // namespace

ClsIniBestand nsIniOpslag::open(const QString &pad) {
    static const bool aangemeld = [] {
        ClsIniBestand::zetLezer(leesMetTekstlezer);
        return true;
    }();
    (void)aangemeld;
    return ClsIniBestand(pad);
}
