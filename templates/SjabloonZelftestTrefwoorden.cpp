// The test keywords: the test block, the keywords behind its gate and the program actions.
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "genealogy/nsGenealogieHaken.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/IRapportThread.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"
#include "templates/nsSjabloonZelftest.h"

namespace nsSjabloonZelftest {
// uitvoerMap is read only after zorgVoorUitvoermap has run, so a change made by that call is
// picked up.
QString inUitvoermap(ClsTokenAanroep &a, const QString &naam) {
    a.parser.zorgVoorUitvoermap();
    const QString map = a.parser.uitvoerMap;
    // A "/" is added only where one is needed: "uit" and "uit/" both give "uit/a.ged" for the name
    // " a.ged ", and an empty folder gives "a.ged" rather than a path from the root.
    return map + (map.isEmpty() || map.endsWith(u'/') ? QString() : QStringLiteral("/")) +
           nsBestand::naarBackslashes(naam.trimmed());
}

// Without a report thread the work runs directly on the caller's thread, so callers need not tell
// the two situations apart.
void inHoofdthread(ClsTokenAanroep &a, const std::function<void()> &werk) {
    if (a.parser.rapportThread)
        a.parser.rapportThread->voerUitInHoofdthread(werk);
    else
        werk();
}
} // namespace nsSjabloonZelftest

namespace {
using nsSjabloonZelftest::inHoofdthread;

// _TESTBEGI: test mode for the body of the block; refused, the body is skipped.
qint32 testblok(ClsTokenAanroep &a) {
    if (a.parser.voerTesttokenUit(a) != 1) {
        QString weg;
        // The skipped body still has to be read to find its end. Whatever zoekBlokEinde writes on
        // the way lands in a local string that is dropped on return, so none of it reaches
        // a.uitvoer.
        ClsSjabloonBestandenRegelnummer afval(a.parser.rapportThread, &weg, ClsSjabloonBestandenRegelnummer::kString);
        afval.openBestand(0);
        a.parser.zoekBlokEinde(a.sjabloon, afval, a.context);
        return -1;
    }
    a.parser.verwerkBlok(a.sjabloon, a.uitvoer, a.persoon, a.context, false);
    return -1;
}

// The value goes into the number slot, which the block loop writes by the keyword's format.
qint32 testtoken(ClsTokenAanroep &a) {
    // The call comes before the clearing below, because it receives the parameters through a.
    a.resultaat.getal = a.parser.voerTesttokenUit(a);
    a.resultaat.parameters.clear(); // a list would make the block loop write a 0
    return 0;
}

qint32 testmodus(ClsTokenAanroep &a) {
    // Answers straight from the flag, without going through voerTesttokenUit as the keywords
    // sharing testtoken do.
    a.resultaat.getal = nsKwendel::testmodusActief.load() ? 1 : 0;
    return 0;
}

void gedcomImport(ClsTokenAanroep &a, const QString &pad) {
    // Waits for the pages before anything else, so even the message about a missing file comes
    // after them.
    a.parser.wachtOpPaginas();
    if (!nsBestand::isGewoonBestand(pad)) {
        a.parser.meld(QStringLiteral("Bestand ") + pad + QStringLiteral(" bestaat niet."), 1, a.sjabloon, a.context, -1);
        return;
    }
    ClsDatabase *db = actieveDatabase.load();
    if (!db || !nsSjabloonZelftest::importeerGedcom)
        return;
    nsSjabloonZelftest::importeerGedcom(pad);
    // An import that leaves the person list empty skips the jump, which also keeps index 0 from
    // being read in an empty list.
    if (db->personenlijst.aantal() > 0 && nsGenealogieHaken::gaNaarPersoon) {
        // The record id is fetched here and captured by value, so the work for the main thread
        // does not touch the list.
        const quint32 eerste = db->personenlijst[0]->recordId();
        inHoofdthread(a, [eerste] { nsGenealogieHaken::gaNaarPersoon(eerste, true); });
    }
}
} // namespace

namespace nsSjabloonZelftest {
qint32 voerActieUit(ClsTokenAanroep &a) {
    const auto &lijst = a.resultaat.parameters;
    // An empty list and an empty first parameter both give an empty text here, which is why the
    // cases below test the list itself.
    const QString eerste = lijst.isEmpty() ? QString() : lijst.front().tekstWaarde;
    ClsDatabase *db = actieveDatabase.load();
    switch (a.tokenId) {
    case 609: // _TESTEXECFILECLEA
        // The hook is tested as well as the database: with either one unset the keyword does
        // nothing and still returns 0.
        if (db && herstelBestand)
            herstelBestand();
        break;
    case 610: // _TESTEXECFILEREPA
        if (db && repareerBestand)
            repareerBestand();
        break;
    case 611: // _TESTEXECFILESAVE
        if (db)
            db->bewaar();
        break;
    case 612: // _TESTEXECFILESAVEAS
        if (db && !lijst.isEmpty() && nsGenealogieHaken::bewaarAls)
            inHoofdthread(a, [eerste] { nsGenealogieHaken::bewaarAls(eerste, QString(), {}, false); });
        break;
    case 613: // _TESTEXECGEDCEXPO
        if (lijst.isEmpty())
            break;
        // The path is tested before the database, so a refused path is reported even when no
        // database is active.
        if (!nsBestand::isVeiligRelatiefPad(eerste)) {
            a.parser.meld(QStringLiteral("_TESTEXECGEDCEXPO: alleen relatieve paden toegestaan"), 1, a.sjabloon,
                          a.context, -1);
            break;
        }
        if (db && exporteerGedcom) {
            // The full path is made on the calling thread; the closure carries only a copy of it
            // and no reference to a.
            const QString pad = inUitvoermap(a, eerste);
            inHoofdthread(a, [pad] { exporteerGedcom(pad); });
        }
        break;
    case 614: // _TESTEXECGEDCIMPO
        if (!lijst.isEmpty())
            gedcomImport(a, eerste);
        break;
    case 626: // _TESTSHOWCHRO
    case 630: // _TESTSHOWKINS
        // Both keywords share this call and differ only in the flag: true for 626, false for 630.
        schrijfVensterbeeld(a, a.tokenId == 626);
        break;
    default: // the keywords without action
        break;
    }
    return 0;
}
} // namespace nsSjabloonZelftest

namespace nsSjabloonTrefwoordFamilies {
void registreerZelftest(Tabel &t) {
    t[ClsSjabloonParser::kTestBegi] = testblok;
    // These names share one handler, so what sets them apart further on is a.tokenId, as in the
    // switch of voerActieUit.
    for (qint32 id : {trefwoordId(u"_TESTAPPR"), trefwoordId(u"_TESTCHK"), trefwoordId(u"_TESTEXECFILECLEA"),
                      trefwoordId(u"_TESTEXECFILEREPA"), trefwoordId(u"_TESTEXECFILESAVE"),
                      trefwoordId(u"_TESTEXECFILESAVEAS"), trefwoordId(u"_TESTEXECGEDCEXPO"),
                      trefwoordId(u"_TESTEXECGEDCIMPO"), trefwoordId(u"_TESTFILEAPPR"),
                      trefwoordId(u"_TESTGOTOPERS"), trefwoordId(u"_TESTPRIVFILTOFF"),
                      trefwoordId(u"_TESTPRIVFILTON"), trefwoordId(u"_TESTCURRTIME"),
                      trefwoordId(u"_TESTSHOWCALE"), trefwoordId(u"_TESTSHOWCHRO"),
                      trefwoordId(u"_TESTSHOWFILESTRU"), trefwoordId(u"_TESTSHOWGROU"),
                      trefwoordId(u"_TESTSHOWGROUPERS"), trefwoordId(u"_TESTSHOWKINS"),
                      trefwoordId(u"_TESTSHOWMAT"), trefwoordId(u"_TESTSHOWMATUNCH"),
                      trefwoordId(u"_TESTSHOWPERSLIST"), trefwoordId(u"_TESTSHOWSCRNSTRU")})
        t[size_t(id)] = testtoken;
    t[trefwoordId(u"_TESTMODE")] = testmodus;
}
} // namespace nsSjabloonTrefwoordFamilies
