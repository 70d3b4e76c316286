// The main window's relatives and life course written to a file for a test template.
#include "templates/nsSjabloonZelftest.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStringTool.h"
#include "genealogy/ClsLevensloop.h"
#include "genealogy/ClsVerwantenverzameling.h"
#include "genealogy/kinship/ClsThreadOndersteuningVerwanten.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "platform/EKwendelFout.h"
#include "settings/nsVoorkeurenScherm.h"
#include "templates/ClsSjabloonParser.h"

#include <QFile>

namespace {
namespace sm = nsInstellingen::PreferencesScreenMain;

QString afbeelding(qint64 nummer) {
    return QStringLiteral("<IMG src=\"idx:") + QString::number(nummer) + QStringLiteral("\">");
}
QString html(const QString &tekst) {
    return nsStringTool::alsHtml(tekst, 0, false, false);
}
} // namespace

namespace nsSjabloonZelftest {

// One line for each relative, in the order of the collection: the optional reliability image, both
// kinship codes, the relationship and the description of the person.
QString verwantenregels(ClsDatabase &db, const ClsVerwantenverzameling &verwanten) {
    QString uit;
    for (const auto &[id, verwant] : verwanten.personen) {
        (void)id;
        if (sm::ShowReliability)
            uit += afbeelding(qint64(verwant.verwantschapsGetal())) + u' ';
        uit += verwant.kincode.alsTekst(false) + QStringLiteral("  ") + verwant.kincode2.alsTekst(false) + u' ';
        const QString verwantschap = verwant.verwantschapAlsTekst(false, !sm::ShowRelationshipWithoutDescription, 0);
        // A blank relationship is left out together with its space, so that the line gets no extra
        // gap.
        if (!verwantschap.trimmed().isEmpty())
            uit += verwantschap + u' ';
        uit += html(maakPersoonOmschrijving(db, verwant, false, false)) + QStringLiteral("\r\n");
    }
    return uit;
}

// Only the age goes through html(); the three texts are added as the row holds them.
QString levensloopregels(const std::vector<ClsLevensloop> &rijen) {
    QString uit;
    for (const ClsLevensloop &r : rijen) {
        uit += html(r.leeftijd) + QStringLiteral("  ");
        if (sm::ShowReliability)
            uit += afbeelding(r.pictogram);
        uit += r.tekst1 + (r.tekst1.isEmpty() ? QString() : QStringLiteral(" ")) + r.tekst2 + u' ' + r.tekst3 +
               QStringLiteral("\r\n");
    }
    return uit;
}

// Collects the relatives afresh, has the main window show them and then writes one of the two
// lists. Without a file name, or with a path that is not allowed, it returns before any file is
// touched.
void schrijfVensterbeeld(ClsTokenAanroep &a, bool levensloop) {
    const auto &lijst = a.resultaat.parameters;
    if (lijst.isEmpty())
        return;
    const QString naam = lijst.front().tekstWaarde;
    if (!nsBestand::isVeiligRelatiefPad(naam)) {
        a.parser.meld(a.parser.tokenNaam(a.tokenId) + QStringLiteral(": alleen relatieve paden toegestaan"), 1, a.sjabloon,
                      a.context, -1);
        return;
    }
    const QString pad = inUitvoermap(a, naam);
    // The old file goes before the collecting starts, so that a run that breaks off halfway does
    // not leave an earlier result that looks like a new one.
    if (QFile::exists(pad))
        nsBestand::verwijderBestand(pad);
    ClsPersoon persoon;
    qint32 generaties = 0;
    bool klaar = false;
    // The lambda fills local variables by reference and `klaar` is read right after it, so this
    // relies on inHoofdthread returning only when the call is done. Without a registered function
    // `klaar` stays false and the file is written empty.
    if (bereidVerwantenVoor)
        inHoofdthread(a, [&] { klaar = bereidVerwantenVoor(persoon, generaties); });
    ClsVerwantenverzameling verwanten;
    std::vector<ClsLevensloop> rijen;
    if (klaar) {
        // A holder of its own: the main window's thread was stopped and cannot write this collection.
        ClsThreadOndersteuningVerwanten houder;
        houder.start(persoon, verwanten, generaties, {}, {});
        // The holder's thread fills `verwanten`, so nothing may read the collection before this
        // wait has ended.
        houder.wachtOpEinde();
        // The life course rows can only come from this call; without it `rijen` stays empty.
        if (toonVerwanten)
            inHoofdthread(a, [&] { toonVerwanten(verwanten, rijen); });
    }
    ClsDatabase *db = actieveDatabase.load();
    const QString tekst = levensloop ? levensloopregels(rijen) : db ? verwantenregels(*db, verwanten) : QString();
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EKwendelFout(QStringLiteral("Kan bestand niet aanmaken: ") + pad, eFoutsoort::InvoerUitvoer);
    // Each UTF-16 unit is written low byte first, whatever the machine's own order, and without a
    // byte order mark: "é" (U+00E9) becomes E9 00.
    QByteArray bytes;
    for (const QChar c : tekst) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    f.write(bytes);
}

} // namespace nsSjabloonZelftest
