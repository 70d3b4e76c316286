// The installed readers of settings and dates, with the settings' defaults behind them.
#include "foundation/nsFundamentHaken.h"

namespace {
// Installed once at start on the main thread, before any worker runs; read from any thread after.
nsFundamentHaken::Instellingen g_instellingen;
nsFundamentHaken::Datums g_datums;
} // namespace

qint32 nsFundamentHaken::standaard(eInstelling instelling) {
    switch (instelling) {
    case eInstelling::MarkUrl:
    case eInstelling::ShowReliability:
    case eInstelling::ShowGender:
    case eInstelling::ShowPersonNote:
    case eInstelling::ShowPersonFile:
    case eInstelling::ShowPersonFact:
    case eInstelling::ShowPersonTodo:
        return 1;
    case eInstelling::ColorAncestors:
        return 0x77003C;
    case eInstelling::ColorTreeRoot:
        return 0x0000FF;
    case eInstelling::FontSize:
        return 12;
    default:
        return 0;
    }
}

qint32 nsFundamentHaken::getal(eInstelling instelling) {
    return g_instellingen.lees ? g_instellingen.lees(instelling) : standaard(instelling);
}

QString nsFundamentHaken::tekst(eTekstInstelling instelling) {
    return g_instellingen.leesTekst ? g_instellingen.leesTekst(instelling) : QString();
}

void nsFundamentHaken::zetGetal(eInstelling instelling, qint32 waarde) {
    if (g_instellingen.schrijf)
        g_instellingen.schrijf(instelling, waarde);
}

void nsFundamentHaken::zetInstellingen(Instellingen instellingen) {
    g_instellingen = std::move(instellingen);
}

void nsFundamentHaken::zetDatums(Datums datums) {
    g_datums = std::move(datums);
}

const nsFundamentHaken::Datums &nsFundamentHaken::datums() {
    return g_datums;
}
