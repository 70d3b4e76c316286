// The start values of the foundations.
#include "foundation/nsFundamentStart.h"

#include "foundation/ClsVersie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Systeemfuncties.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsStringTool.h"

void nsFundamentStart::installeer() {
    ClsVersie::zetEditievlaggen(ClsVersie::vanProgramma());
    // Before the settings are read; the test preferences may change it afterwards.
    nsStringTool::natuurlijkSorteren = isWindows7OfNieuwer();
    nsKwendel::meldInstantieAan();
    nsKwendel::zetVersieTekst(versieTekstVanProgramma());
}

QString nsFundamentStart::versieTekstVanProgramma() {
    const ClsVersie programma = ClsVersie::vanProgramma();
    return ClsVertaaltabel::vertaal(QStringLiteral("versie"), true) + u' ' +
           programma.alsWeergave(programma.alsTekst());
}
