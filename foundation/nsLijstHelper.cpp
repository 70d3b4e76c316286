// Building the person cells of the list grids.
#include "foundation/nsLijstHelper.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/KleineFuncties.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsFundamentHaken.h"
#include "foundation/nsStringTool.h"

namespace {

using nsFundamentHaken::eInstelling;
using nsLijstHelper::Persoon;

// The answers without an open tree.
class GeenBron : public nsLijstHelper::IBron {
public:
    bool heeftBronvermelding(const Persoon &) const override { return false; }
    bool heeftFeiten(const Persoon &) const override { return false; }
    bool heeftMateriaal(const Persoon &) const override { return false; }
    qint32 positieInMatchWachtrij(quint32) const override { return 0; }
    QString kleurLijstregel(const Persoon &) const override { return QStringLiteral("FFFFFF"); }
    // Keeps the promise of the interface that a colour tag is left open, since persoonCelTekst
    // closes one in any case.
    QString maakVerwantschapsterm(const Persoon &gekoppeld, const Persoon &, quint16,
                                  const QString &) const override {
        return nsLijstHelper::fontKleurPersoon(gekoppeld);
    }
    QString maakPersoonOmschrijving(const Persoon &) const override { return {}; }
    // Makes persoonsIconen stop before it asks for a queue place or a row colour.
    qint32 matchingstatus() const override { return 3; }
};

const GeenBron g_geenBron;
// Never null, so the functions below use it without a test.
const nsLijstHelper::IBron *g_bron = &g_geenBron;

bool aan(eInstelling instelling) {
    return nsFundamentHaken::waarheid(instelling);
}
// The number must stay within 0 to 31, the width of the flags.
bool bit(quint32 vlaggen, int nummer) {
    return (vlaggen >> nummer) & 1U;
}

const QString kKleurOpener = QStringLiteral("<FONT color=\"");
const QString kTagEinde = QStringLiteral("\">");
const QString kIcoonOpener = QStringLiteral("<IMG src=\"idx:");
const QString kAchtergrond = QStringLiteral("\" bgcolor=\"");

} // namespace

// Only the pointer is kept: a source must be taken out with nullptr before it is destroyed.
void nsLijstHelper::zetBron(const IBron *bron) {
    g_bron = bron ? bron : &g_geenBron;
}

const nsLijstHelper::IBron &nsLijstHelper::bron() {
    return *g_bron;
}

// The pedigree status goes before the person's own colour. The tag stays open, and the caller has
// to add the closing one after the text.
QString nsLijstHelper::fontKleurPersoon(const Persoon &persoon) {
    qint32 kleur;
    switch (persoon.stamboomstatus) {
    case 1:
        kleur = nsFundamentHaken::getal(eInstelling::ColorTreeRoot);
        break;
    case 2:
        kleur = nsFundamentHaken::getal(eInstelling::ColorAncestors);
        break;
    case 3:
        kleur = nsFundamentHaken::getal(eInstelling::ColorDescendants);
        break;
    default:
        // The flag decides, not the value, because an own colour of 0 is a real one: black.
        kleur = bit(persoon.vlaggen, 24) ? persoon.eigenKleur
                                         : nsFundamentHaken::getal(eInstelling::ColorStandard);
        break;
    }
    return kKleurOpener + kleurAlsHtml(quint32(kleur)) + kTagEinde;
}

QString nsLijstHelper::persoonsIconen(const Persoon &persoon, bool metMatchbox) {
    if (persoon.id == 0)
        return {};
    QString uit;
    if (aan(eInstelling::ShowPersonTodo)) {
        if (bit(persoon.vlaggen, 12))
            uit += QStringLiteral("<IMG src=\"idx:15\">");
        if (bit(persoon.vlaggen, 23))
            uit += QStringLiteral("<IMG src=\"idx:17\">");
        // Mask of bits 4 to 10: one to-do flag or all seven give a single icon.
        if (persoon.vlaggen & 0x7F0U)
            uit += QStringLiteral("<IMG src=\"idx:10\">");
    }
    // The setting is tested first, so the source is not asked about an icon that stays hidden; the
    // next two tests do the same.
    if (aan(eInstelling::ShowPersonNote) && g_bron->heeftBronvermelding(persoon))
        uit += QStringLiteral("<IMG src=\"idx:7\">");
    if (aan(eInstelling::ShowPersonFact) && g_bron->heeftFeiten(persoon))
        uit += QStringLiteral("<IMG src=\"idx:9\">");
    if (aan(eInstelling::ShowPersonFile) && g_bron->heeftMateriaal(persoon))
        uit += QStringLiteral("<IMG src=\"idx:8\">");
    if (!metMatchbox || g_bron->matchingstatus() == 3)
        return uit;

    const qint32 wachtrij = g_bron->positieInMatchWachtrij(persoon.id);
    const QString regelkleur = g_bron->kleurLijstregel(persoon);
    // Nine tenths of the list font in whole numbers, rounded down: 11 gives 99 / 10 = 9. Dividing
    // 9 by 10 first would give 0.
    const QString grootte = QString::number(nsFundamentHaken::getal(eInstelling::FontSize) * 9 / 10);
    // A place in the queue goes before any count, so a person waiting again shows no old number.
    // Not queued, bit 25 decides: with matches a link, without them a grey 0, and with the bit off
    // no box at all.
    if (wachtrij != 0) {
        uit += QStringLiteral(">&nbsp;<FONT size=\"") + grootte + kAchtergrond + regelkleur +
               QStringLiteral("\" color=\"#000000\"><BLINK>&nbsp;?&nbsp;<BLINK></FONT>");
    } else if (bit(persoon.vlaggen, 25) && persoon.aantalMatches != 0) {
        uit += QStringLiteral("&nbsp;<FONT size=\"") + grootte + kAchtergrond + regelkleur +
               QStringLiteral("\" color=\"#000000\">&nbsp;<a href=\"") + QString::number(persoon.id) +
               kTagEinde + QString::number(persoon.aantalMatches) + QStringLiteral("</a>&nbsp;</FONT>");
    } else if (bit(persoon.vlaggen, 25)) {
        uit += QStringLiteral("&nbsp;<FONT size=\"") + grootte + kAchtergrond + regelkleur +
               QStringLiteral("\" color=\"#999999\">&nbsp;0&nbsp;</FONT>");
    }
    return uit;
}

QString nsLijstHelper::koppelingIconen(const Persoon &persoon, const Koppeling &koppeling) {
    QString uit;
    // The reliability is itself the icon number, so it must stay within 0 to 3: 4 to 6 are the sex
    // icons below.
    if (aan(eInstelling::ShowReliability))
        uit += kIcoonOpener + QString::number(koppeling.zekerheid) + kTagEinde;
    QString geslacht;
    switch (persoon.geslacht) {
    case 0:
        geslacht = QStringLiteral("<IMG src=\"idx:4\"> ");
        break;
    case 1:
        geslacht = QStringLiteral("<IMG src=\"idx:5\"> ");
        break;
    case 2:
        geslacht = QStringLiteral("<IMG src=\"idx:6\"> ");
        break;
    default:
        break;
    }
    // The space after the icon is part of its text, so the two witness roles lose both.
    if (aan(eInstelling::ShowGender) && koppeling.rol != 13 && koppeling.rol != 14)
        uit += geslacht;
    return uit;
}

// Builds the cell in a fixed order: link id, colour tag with the kinship word, description,
// closing tags, icons. The branches differ in who opens the colour tag: fontKleurPersoon for a
// parent or child, the source's term for other roles. The role comes from the parameter, not from
// the link's own field.
QString nsLijstHelper::persoonCelTekst(const Persoon &referentie, const Persoon &gekoppeld,
                                       const Koppeling &koppeling, quint16 rol, const QString &tekst) {
    QString uit;
    if (uitgebreidLoggen && aan(eInstelling::ShowRelationId))
        uit += QStringLiteral("<b>") + QString::number(koppeling.relatieId) + // ids are unsigned
               QStringLiteral("</b> ");
    const bool ouderOfKind = rol == kRolOuder || rol == kRolKind;
    if (ouderOfKind) {
        uit += fontKleurPersoon(gekoppeld);
        static const char *const kSoorten[] = {"[adoptie]", "[pleeg]", "[stief]", "[wettig]"};
        // Kinds count from 1 and the table from 0, so 3 picks "[stief]"; 0 or an unknown kind adds
        // no word.
        if (koppeling.soort >= 1 && koppeling.soort <= 4)
            uit += vertaalAlsString(QString::fromLatin1(kSoorten[koppeling.soort - 1])) + u' ';
        uit += tekst;
    } else {
        const QString term = g_bron->maakVerwantschapsterm(gekoppeld, referentie, rol, tekst);
        uit += term;
        if (term.contains(u'['))
            uit += u' ';
    }
    // The description is plain text and is converted here, while the term and the parent or child
    // text go in as they stand and must already be markup.
    uit += nsStringTool::alsHtml(g_bron->maakPersoonOmschrijving(gekoppeld), 0, false, false);
    uit += !ouderOfKind && gekoppeld.id == referentie.id ? QStringLiteral("</i></font>")
                                                         : QStringLiteral("</font>");
    // Comes after the closing tag, so the person's colour does not run on into the match box.
    uit += persoonsIconen(gekoppeld, true);
    return uit;
}
