// Closing and reopening the member files of an open tree, with its lists filled again.
#include "database/ClsDatabase.h"
#include "database/nsJoinleden.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "platform/EKwendelFout.h"

// Closes the member files and builds the open tree up again from them: files first, then indexes,
// then the lists in memory. A failure on the way is shown to the user and gives false, without
// closing what was already opened.
void ClsDatabase::sluitDeelbestanden() {
    for (const auto &[sleutel, lid] : m_bestanden)
        lid->sluit();
}

bool ClsDatabase::heropenDeelbestanden() {
    const auto v = [](const char *tekst) { return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true); };
    try {
        initialiseerBestanden();
        // Reads the indexes from left to right; an EKwendelFout from one skips the rest.
        const auto lees = [](auto &...indexen) { (indexen.leesIndex(), ...); };
        lees(materiaalkoppelingen, feitenkoppelingen, groepkoppelingen, koppelingen, geboorteIndex, relatieIndex,
             overlijdenIndex, groepIndex, conditieIndex, myHeritageMatchIndex, myHeritageValueAddIndex);
    } catch (const EKwendelFout &fout) {
        toonFout(v("Bij het openen van de stamboom is de volgende fout opgetreden:") + QStringLiteral("\r\n") + fout.bericht());
        return false;
    }
    nsJoinleden::onthoudInhoud(*this, nsJoinleden::vreemd(*this));
    // Clears what was remembered from before the reopening, since voegGroepToe bases new ids on
    // m_verwezenIds.
    m_verwezenIds.wis();
    m_verdwenenIngangen.wis();
    QString fout;
    if (!vulMateriaallijst(materialen, materiaallijst))
        fout = v("Fout in vullen materiaallijst");
    else if (sorteerMateriaallijst(); const char *mislukt = vulFeitenEnPersonen())
        fout = v(mislukt);
    if (fout.isEmpty()) {
        begrensNieuweTekstIds();
        return true;
    }
    toonFout(v("Bij het openen van de stamboom is de volgende fout opgetreden:") + QStringLiteral("\r\n") + fout);
    return false;
}
