// The self-test of templates: the gate of the test keywords, the test state, the approval of a
// template's output and of a file, and the nested run that produces the output to approve.
#include "templates/ClsSjabloonParser.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsAnsi.h"
#include "settings/nsInstellingen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ISjabloonDebugger.h"
#include "templates/nsPluginLibmap.h"
#include "templates/nsSjabloonZelftest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {
// Carries out the test keywords of a template and decides whether output is approved.
// voerTesttokenUit switches test mode on and off, refuses test keywords while it is off, and
// passes approval on to testSjabloonGoedgekeurd or testBestandGoedgekeurd. The former runs another
// template in a nested parser through draaiTestsjabloon; the latter takes an existing file. Both
// compare text with an approved file, which is made from the current output if it does not exist
// yet. Test mode and the privacy setting live outside the parser, so changes to them reach beyond
// one run.
constexpr qint32 kPlugPath = 524, kPlugKwstPath = 604;

// An index past the end gives an empty string, so an optional parameter needs no size check by the
// caller.
QString eersteTekst(const QList<ClsSjabloonParameter> &lijst, qsizetype i) {
    return i < lijst.size() ? lijst.at(i).tekstWaarde : QString();
}

// Whether the folder lies in the base folder or below it, both compared as canonical paths.
bool ligtIn(const QString &map, const QString &basis) {
    // canonicalFilePath is empty for a folder that does not exist, so the answer is false unless
    // both exist. The added slash keeps "/a/bc" from counting as below "/a/b".
    const QString m = QFileInfo(map).canonicalFilePath(), b = QFileInfo(basis).canonicalFilePath();
    return !m.isEmpty() && !b.isEmpty() && (m == b || m.startsWith(b + u'/'));
}

// Returns 0 so that a caller can refuse and leave in one statement. It empties the parameter list,
// into which the caller's string references may point, so those must not be read afterwards.
qint32 weigerPad(ClsTokenAanroep &a, const QString &naam) {
    a.parser.meld(naam + QStringLiteral(": alleen relatieve paden toegestaan"), 1, a.sjabloon, a.context, -1);
    a.resultaat.parameters.clear();
    return 0;
}

// A folder made with its parents; false after reporting it.
bool maakMap(ClsTokenAanroep &a, const QString &pad) {
    // pad names a file, and only its folder is made. mkpath also succeeds when the folder is
    // already there.
    const QString map = nsBestand::mapUitPad(pad);
    if (QDir().mkpath(map))
        return true;
    a.parser.meld(QStringLiteral("Map ") + map + QStringLiteral(" bestaat niet."), 1, a.sjabloon, a.context, -1);
    return false;
}
} // namespace

namespace nsSjabloonZelftest {

// The byte order mark selects the decoding and is dropped: the bytes FF FE 41 00 give "A". Without
// a mark the bytes are read as ANSI, so UTF-8 is recognised only by its mark. Throws when pad is
// not an ordinary file or cannot be opened.
QString leesVergelijktekst(const QString &pad) {
    QFile f(pad);
    if (!nsBestand::isGewoonBestand(pad) || !f.open(QIODevice::ReadOnly))
        throw EKwendelFout(QStringLiteral("Bestand ") + pad + QStringLiteral(" kan niet gelezen worden."),
                           eFoutsoort::InvoerUitvoer);
    const QByteArray b = f.readAll();
    if (b.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(b.mid(3));
    if (b.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(b.mid(2));
    if (b.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(b.mid(2));
    return nsAnsi::vanAnsi(b);
}

// Compares decoded text, not bytes, so the same text in marked UTF-8 and in UTF-16 is equal. Case,
// spaces and line ends must match exactly. An unreadable file throws instead of giving false.
bool zelfdeTekst(const QString &pad, const QString &goedgekeurd) {
    return leesVergelijktekst(pad) == leesVergelijktekst(goedgekeurd);
}

} // namespace nsSjabloonZelftest

// Puts back what _TESTBEGI changed, and relies on bewaardPrivacyfilter having been saved there.
// testmodusActief is shared with other parsers, while testmodusGestart belongs to this one.
void ClsSjabloonParser::beeindigTestmodus() {
    nsKwendel::testmodusActief = false;
    nsInstellingen::PreferencesPrivacy::Active = bewaardPrivacyfilter;
    testmodusGestart = false;
}

// _TESTBEGI is handled before the check on test mode, since it is what turns the mode on. Outside
// developer mode it falls through to that check and is refused like the other keywords, unless the
// mode is already on.
qint32 ClsSjabloonParser::voerTesttokenUit(ClsTokenAanroep &a) {
    const qint32 id = a.tokenId;
    auto &lijst = a.resultaat.parameters;
    if (id == kTestBegi && nsInstellingen::isOntwikkelaarsmodus && nsInstellingen::isOntwikkelaarsmodus()) {
        nsKwendel::testmodusActief = true;
        testmodusGestart = true;
        bewaardPrivacyfilter = nsInstellingen::PreferencesPrivacy::Active;
        // Becomes 0 when the order has no persons; _TESTGOTOPERS can choose another person later.
        testpersoonId = verzoek->personen.empty() ? 0 : verzoek->personen.front().recordId();
        return 1;
    }
    if (!nsKwendel::testmodusActief.load()) {
        meld(tokenNaam(id) + QStringLiteral(" kan alleen binnen _TESTBEGI en _TESTEND gebruikt worden."), 1,
             a.sjabloon, a.context, -1);
        return 0;
    }
    switch (id) {
    case kTestEnd:
        beeindigTestmodus();
        return 0;
    case 607: { // _TESTAPPR
        const qsizetype n = lijst.size();
        if (n != 2 && n != 4)
            meld(QStringLiteral("_TESTAPPR heeft twee of vier parameters nodig."), 1, a.sjabloon, a.context, -1);
        qint32 waarde = 0;
        if (n >= 2) {
            // A first parameter that is not a token becomes -1, which testSjabloonGoedgekeurd
            // refuses because it matches neither folder keyword. The names of the output and the
            // approved file are passed on only with four parameters; otherwise they stay empty,
            // which selects the default names.
            const qint32 basis = lijst.front().parameterSoort == ClsSjabloonParameter::kSoortToken ? lijst.front().tokenId : -1;
            waarde = testSjabloonGoedgekeurd(a, basis, lijst.at(1).tekstWaarde, n == 4 ? eersteTekst(lijst, 2) : QString(),
                                             n == 4 ? eersteTekst(lijst, 3) : QString());
        }
        // Cleared only after the call, because the template name is passed as a reference into
        // this list.
        lijst.clear();
        return waarde;
    }
    case 615: { // _TESTFILEAPPR
        if (lijst.isEmpty())
            return 0;
        const qint32 waarde = testBestandGoedgekeurd(a, lijst.front().tekstWaarde, lijst.size() == 2 ? lijst.at(1).tekstWaarde : QString());
        lijst.clear();
        return waarde;
    }
    case 616: // _TESTGOTOPERS
        if (!lijst.isEmpty()) {
            bool ok = false;
            // The text is used when it is a whole number other than 0: " 12 " gives 12, while
            // "abc" and "0" fall back on getal.
            const quint32 getal = lijst.front().tekstWaarde.trimmed().toUInt(&ok);
            testpersoonId = ok && getal != 0 ? getal : quint32(lijst.front().getal);
        }
        return 0;
    case 618: // _TESTPRIVFILTOFF
    case 619: // _TESTPRIVFILTON
        // The thread's mode and the shared Active setting change together: 619 sets 0 and true,
        // 618 sets 2 and false.
        nsKwendel::privacyModusPerThread.zetModus(id == 619 ? 0 : 2);
        nsInstellingen::PreferencesPrivacy::Active = id == 619;
        return 0;
    case 621: // _TESTCURRTIME
        a.resultaat.tijd = ClsTijd::nu().waarde();
        return 0;
    default:
        return nsSjabloonZelftest::voerActieUit(a);
    }
}

// Gives 1 when the output equals the approved text and 0 otherwise, also after a reported error.
// The checks on names and folders come before the first file is deleted.
qint32 ClsSjabloonParser::testSjabloonGoedgekeurd(ClsTokenAanroep &a, qint32 basisToken, const QString &sjabloonTekst,
                                                  const QString &testnaam, const QString &goedgekeurdNaam) {
    if (basisToken != kPlugPath && basisToken != kPlugKwstPath) {
        meld(QStringLiteral("Eerste parameter in _TESTAPPR moet _PLUGPATH of _PLUGKWSTPATH zijn."), 1, a.sjabloon,
             a.context, -1);
        return 0;
    }
    const QString basis = basisToken == kPlugPath ? nsKwendelFolder::invoegtoepassingenmap() : nsKwendelFolder::sjablonenmap();
    if (!nsBestand::bestaatMap(basis)) {
        meld(tokenNaam(basisToken) + u' ' + basis + QStringLiteral(" bestaat niet."), 1, a.sjabloon, a.context, -1);
        return 0;
    }
    // Every name is taken below a folder of the program: none may lead out of it.
    for (const QString &naam : {sjabloonTekst, testnaam, goedgekeurdNaam})
        if (!naam.isEmpty() && !nsBestand::isVeiligRelatiefPad(naam))
            return weigerPad(a, QStringLiteral("_TESTAPPR"));
    const QString relatief = nsBestand::naarBackslashes(sjabloonTekst.trimmed());
    const QString sjabloonpad = basis + relatief;
    if (!nsBestand::isGewoonBestand(sjabloonpad)) {
        meld(QStringLiteral("Sjabloon ") + sjabloonpad + QStringLiteral(" bestaat niet."), 1, a.sjabloon, a.context, -1);
        return 0;
    }
    // The default names apply only when both names are empty. The template a\b.ksjl then gives
    // a\b.test and a\b.approved below the output folder.
    const bool standaard = testnaam.isEmpty() && goedgekeurdNaam.isEmpty();
    const QString stam = nsBestand::zonderExtensie(relatief);
    const QString map = nsSjabloonZelftest::inUitvoermap(a, QString());
    const QString testpad = nsSjabloonZelftest::inUitvoermap(a, standaard ? stam + QStringLiteral(".test") : testnaam);
    const QString goedpad = nsSjabloonZelftest::inUitvoermap(a, standaard ? stam + QStringLiteral(".approved") : goedgekeurdNaam);
    // Both folders must exist before ligtIn is asked below, since it answers false for a missing
    // one.
    if (!maakMap(a, testpad) || !maakMap(a, goedpad))
        return 0;
    try {
        if (!standaard) {
            if (QFileInfo::exists(testpad))
                nsBestand::verwijderBestand(testpad);
        } else if (const QString goedmap = nsBestand::mapUitPad(goedpad); ligtIn(goedmap, map)) {
            // Runs only for a folder inside the output folder, because its contents are deleted
            // next. The attributes are reset first, as Windows refuses to delete read-only files.
            // The .approved exception keeps the texts approved earlier.
            nsBestand::zetAttributenRecursief(goedmap, FILE_ATTRIBUTE_NORMAL);
            nsBestand::verwijderMapInhoud(goedmap, true, {QStringLiteral(".approved")});
        }
        draaiTestsjabloon(sjabloonpad, testpad);
        // On a first run the output itself becomes the approved text, so the result is 1. To
        // accept a changed output later, remove the approved file and this step makes it again.
        if (!QFileInfo::exists(goedpad) && !nsBestand::kopieerBestand(testpad, goedpad, false))
            throw EKwendelFout(QStringLiteral("Bestand ") + testpad + QStringLiteral(" kan niet gekopieerd worden."),
                               eFoutsoort::InvoerUitvoer);
        return nsSjabloonZelftest::zelfdeTekst(testpad, goedpad) ? 1 : 0;
    } catch (const EKwendelFout &fout) {
        meld(fout.bericht(), 1, a.sjabloon, a.context, -1);
    } catch (const std::exception &fout) {
        meld(QString::fromUtf8(fout.what()), 1, a.sjabloon, a.context, -1);
    }
    return 0;
}

// A relative name is taken below the report output folder. Any other path needs doel: the file is
// then copied to that name, and the approved text is kept beside the copy instead of the source.
qint32 ClsSjabloonParser::testBestandGoedgekeurd(ClsTokenAanroep &a, const QString &bestand, const QString &doel) {
    QString bron;
    if (nsBestand::isVeiligRelatiefPad(bestand.trimmed())) {
        bron = nsKwendelFolder::rapportuitvoermap() + nsBestand::naarBackslashes(bestand.trimmed());
    } else if (doel.isEmpty()) {
        meld(QStringLiteral("_TESTFILEAPPR: als de eerste parameter geen relatief pad is, moet in de tweede parameter "
                            "een bestandsnaam worden opgegeven."),
             1, a.sjabloon, a.context, -1);
        return 0;
    } else {
        bron = bestand;
    }
    // The file asked for may still be in the making, so the wait comes before the test whether it
    // exists.
    wachtOpPaginas();
    if (!QFileInfo(bron).isFile()) {
        meld(QStringLiteral("Bestand ") + bron + QStringLiteral(" bestaat niet."), 1, a.sjabloon, a.context, -1);
        return 0;
    }
    QString vergeleken = bron;
    if (!doel.isEmpty()) {
        if (!nsBestand::isVeiligRelatiefPad(doel)) {
            meld(QStringLiteral("_TESTFILEAPPR: alleen relatieve paden toegestaan (2e parameter)"), 1, a.sjabloon,
                 a.context, -1);
            return 0;
        }
        vergeleken = nsSjabloonZelftest::inUitvoermap(a, doel);
        if (!maakMap(a, vergeleken))
            return 0;
        if (!nsBestand::kopieerBestand(bron, vergeleken, false)) {
            meld(QStringLiteral("_TESTFILEAPPR: kan bestand niet kopiëren"), 1, a.sjabloon, a.context, -1);
            return 0;
        }
    }
    // The extension is replaced, so r.txt and r.csv in one folder would share r.approved. A
    // missing approved file is copied from the current one, which makes the first comparison
    // equal.
    const QString goedpad = nsBestand::zonderExtensie(vergeleken) + QStringLiteral(".approved");
    if (!QFileInfo::exists(goedpad))
        nsBestand::kopieerBestand(vergeleken, goedpad, false);
    return nsSjabloonZelftest::zelfdeTekst(vergeleken, goedpad) ? 1 : 0;
}

// Uses a parser and an order of its own, so the outer run's order stays as it is, and leaves the
// output at testpad. Exceptions from the nested pre-pass and run are written to the .venster file
// and not passed on, so the caller has to judge by the output.
void ClsSjabloonParser::draaiTestsjabloon(const QString &sjabloonpad, const QString &testpad) {
    ClsDatabase *db = actieveDatabase.load();
    ClsPersoon persoon;
    // Without an active database the person carries only this id.
    persoon.record.id = testpersoonId;
    if (db) {
        persoon = db->geefPersoon(testpersoonId);
        db->magPubliceren(persoon, true); // the decision is recorded in the person; the test goes on
    }

    ClsRapportOpdracht genest;
    // Added after magPubliceren, so that the decision recorded in persoon goes along into the
    // order.
    genest.personen.push_back(persoon);
    genest.status = eRapportStatus::Bezig;
    const QString naam = QFileInfo(testpad).fileName();
    genest.uitvoernaam = naam;
    genest.uitvoermap = nsBestand::mapUitPad(testpad);
    genest.sjabloonpad = sjabloonpad;
    genest.pluginBibliotheekmap = nsRapportHelper::pluginLibmap(sjabloonpad);

    // The stream receives the address of this string, as sjabloon does of pad, so both strings are
    // declared before the streams and outlive them.
    QString vensterpad = nsBestand::zonderExtensie(testpad) + QStringLiteral(".venster");
    ClsSjabloonBestandenRegelnummer meldingen(rapportThread, &vensterpad, ClsSjabloonBestandenRegelnummer::kOverschrijven);
    meldingen.openBestand(0);
    QString pad = sjabloonpad;
    {
        ClsSjabloonBestandenRegelnummer sjabloon(nullptr, &pad, ClsSjabloonBestandenRegelnummer::kAlsNieuwer);
        // Declared after sjabloon and so destroyed before it, which keeps hoofdSjabloon valid for
        // the whole life of the interpreter. Both are gone at the closing brace, before the
        // debugger is handed back.
        ClsSjabloonParser interpreter(rapportThread, &genest, debugger);
        try {
            sjabloon.openBestand(1);
            interpreter.hoofdSjabloon = &sjabloon;
            ClsSjabloonBlokContext context;
            if (interpreter.voorverwerk(sjabloon, meldingen, context))
                interpreter.voerUit(sjabloon, meldingen, genest.personen.front());
        } catch (const EKwendelFout &fout) {
            meldingen.schrijf(QStringLiteral("Afgebroken met fout: ") + fout.bericht());
        } catch (const std::exception &fout) {
            meldingen.schrijf(QStringLiteral("Afgebroken met fout: ") + QString::fromUtf8(fout.what()));
        }
    }
    wachtOpPaginas(); // the nested run's pages are read below
    // The nested interpreter let go of the debugger: it is this run's again.
    if (debugger)
        debugger->zetInterpreter(this);
    meldingen.sluitStream();
    // The nested run can change uitvoernaam. Its file is then moved to testpad, where the caller
    // looks: with uitvoermap "uit" and the name "x.txt" it comes from "uit/x.txt". If that file
    // does not exist, testpad is left alone.
    if (genest.uitvoernaam != naam) {
        const QString gekozen = genest.uitvoermap + (genest.uitvoermap.endsWith(u'/') ? QString() : QStringLiteral("/")) +
                                genest.uitvoernaam;
        if (QFileInfo::exists(gekozen)) {
            nsBestand::verwijderBestand(testpad);
            nsBestand::hernoemBestand(gekozen, testpad);
        }
    }
}
