// Reading the legacy settings file, the language from the registry and the values the import fixes.
#include "settings/nsCfgImport.h"

#include "foundation/nsKwendelFolder.h"
#include "platform/ClsRegister.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammaSettings.h"

#include <QtEndian>

namespace ps = nsProgrammaSettings;
namespace ins = nsInstellingen;

namespace {
// A short read counts as a failure, so callers get exactly `aantal` bytes or an exception.
QByteArray leesDeel(ClsStroom &stroom, qint64 aantal) {
    QByteArray bytes(aantal, Qt::Uninitialized);
    if (stroom.lees(bytes.data(), aantal) != aantal)
        throw EKwendelFout(QStringLiteral("Kan Kwendel.cfg niet lezen"), eFoutsoort::InvoerUitvoer);
    return bytes;
}

// The language the registry holds, lower-cased; "nederlands" when it cannot be read. A key that
// cannot be opened leaves the language as it was.
void neemTaalOver() {
    // Set before the key is opened, so the early return below leaves this value.
    ps::Main::Language = QStringLiteral("nederlands");
    ClsRegister reg;
    if (!reg.openSleutel(ps::kCfgRegistersleutel, true))
        return;
    try {
        // The error is caught here, so the key is still closed afterwards and the import goes on.
        ps::Main::Language = reg.leesTekst(QStringLiteral("Language")).toLower();
    } catch (const EKwendelFout &) {
        ps::Main::Language = QStringLiteral("nederlands");
    }
    reg.sluitSleutel();
}

void zetVasteWaarden() {
    using namespace ps::MainScreen;
    PanelLeftWidth = 185;
    PanelLeftHeight = 900;
    // Taken from the search bar's position at this moment: 200 gives 224.
    ToolBarHelpLeft = ToolBarSearchLeft + 24;
    ToolBarHelpTop = 2;
    ins::PreferencesOnlineServices::UseOnlineServices = false;
    ins::PreferencesOnlineServices::UseMyHeritage = false;
    ins::PreferencesReport::IECompatibilityMode = 7;
    ins::PreferencesMain::FontSize = 12;
    ins::PreferencesGedcom::ExportSecretTextWithoutMarks = false;
    // Each of the nine columns, 0 to 8, has to stand here exactly once.
    ps::MaterialList::ColumnOrder = {3, 4, 2, 1, 5, 6, 0, 7, 8};
    ps::MaterialList::ColumnSort[0] = 4;
    ps::MaterialList::ColumnSort[1] = 0;
    ps::System::Dk = 0;
    ps::Profile::Ini = QStringLiteral("Kwendel.ini");
}
} // namespace

QString ps::cfgPad() {
    return nsKwendelFolder::programmamap() + "kwendel.cfg";
}

void ps::importeerCfg() {
    // Declared outside the block so that it outlives the stream, which is closed before the values
    // are taken over.
    QByteArray blok;
    {
        const auto stroom = nsBestandssysteem::openStroom(cfgPad(), eToegang::Lezen, eDelen::Lezers);
        if (stroom->zoek(nsCfg::kKopgrootte) != nsCfg::kKopgrootte)
            throw EKwendelFout(QStringLiteral("Kan Kwendel.cfg niet lezen"), eFoutsoort::InvoerUitvoer);
        // The parts are read in file order without further seeking, so these reads cannot change
        // places. If the last one fails, Recent and Sort have already been set, but the language
        // and the block are untouched.
        const QByteArray recent = leesDeel(*stroom, nsCfg::kPadgrootte);
        Main::Recent = nsCfg::ansiTekst(recent.constData(), recent.size()).replace(u'\\', u'/');
        PersonsList::Sort = qFromLittleEndian<qint32>(leesDeel(*stroom, 4).constData());
        blok = leesDeel(*stroom, nsCfg::kBlokgrootte);
    }
    neemTaalOver();
    nsCfg::neemBlokOver(blok);
    // Comes last, so that these values win over what the block brought in.
    zetVasteWaarden();
}
