// The report wizard's identifiers, checks and description writer.
#include "reports/nsRapportWizard.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/nsGeheugen.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsTekstbestand.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace nsRapportWizard {
namespace {
QString vt(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

// Plain ASCII letters and the underscore only. Digits can continue a word but not begin one, so
// vervangWizardIdentifiers copies a digit outside a word as it is.
bool isWoordbegin(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}
bool isWoordteken(QChar c) {
    return isWoordbegin(c) || (c >= u'0' && c <= u'9');
}

QString kleur(quint32 rgb) {
    // Masked to 24 bits and padded with zeros to six digits, so 0x000099 gives "#000099" and not
    // "#99".
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

QString bereik(const ClsWizardKeuzes &k) {
    switch (k.bereik) {
    case eBereik::Volledig: return QStringLiteral("_FAMIFILE");
    case eBereik::Persoon: return QStringLiteral("_PERS");
    case eBereik::Geen: return {};
    case eBereik::Deel: break;
    }
    // Ancestors and descendants together give the whole tree, neither gives just the person. The
    // line restriction is added behind it: descendants with the male line become "_DESC,_MALE". It
    // applies only to eBereik::Deel, since the other ranges have returned by now.
    QString tekst = k.voorgeslacht && k.nageslacht ? QStringLiteral("_FAMITREE")
                    : k.voorgeslacht              ? QStringLiteral("_ASCE")
                    : k.nageslacht                ? QStringLiteral("_DESC")
                                                  : QStringLiteral("_PERS");
    if (k.lijn == eLijn::Mannen)
        tekst += QStringLiteral(",_MALE");
    else if (k.lijn == eLijn::Vrouwen)
        tekst += QStringLiteral(",_FEMA");
    return tekst;
}

// The font name goes between quotes in a style sheet of template text: only the characters of
// font names are kept, so that it cannot close the quotes, the style sheet or start a keyword.
QString alsLetternaam(const QString &naam) {
    QString uit;
    for (QChar c : naam)
        if (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'.' || c == u',' || c == u'\'')
            uit += c;
    return uit;
}

QString waarde(qint32 code, const ClsWizardKeuzes &k) {
    // The codes are the positions of the names in the constructor of
    // clsRapportageWizardIdentifierLijst. The two places must change together, or an identifier
    // gets the value of another choice.
    switch (code) {
    case 0: return bereik(k);
    case 4: return kleur(k.kleurTekst);
    case 5: return kleur(k.kleurLink);
    // Codes 6 and 8, the visited and the active link, share one colour, as the wizard has no
    // separate choice for the active link.
    case 6:
    case 8: return kleur(k.kleurBezocht);
    case 7: return kleur(k.kleurMuisOver);
    case 9: return kleur(k.kleurAchtergrond);
    case 10: return kleur(k.kleurBlad);
    case 11: return alsLetternaam(k.lettertype);
    case 12: return QStringLiteral("%1pt").arg(k.lettergrootte);
    case 13: return k.letterIndex ? k.letters : QStringLiteral("0");
    default: return {}; // the three sort identifiers disappear
    }
}

bool isScheiding(QChar c) {
    return c == u'/' || c == u'\\';
}

QString metScheiding(QString map) {
    // An empty text becomes "/" as well. Both kinds of slash count as a closing separator, so a
    // path ending in a backslash gets no second one.
    if (map.isEmpty() || !isScheiding(map.back()))
        map += u'/';
    return map;
}
} // namespace

clsRapportageWizardIdentifierLijst::clsRapportageWizardIdentifierLijst() {
    // The position in this array is the code that waarde switches on. A new name belongs at the
    // end; one put in the middle would shift the codes after it.
    const char *namen[] = {"_WIZBEREIK",      "_WIZSORT1",         "_WIZSORT2",   "_WIZSORT3",   "_WIZKLEUR",
                           "_WIZ_LINK_KLEUR", "_WIZ_VISIT_KLEUR",  "_WIZ_HOVER_KLEUR",
                           "_WIZ_ACTIVE_KLEUR", "_WIZBGKLEUR",     "_WIZTBKLEUR", "_WIZFONT",    "_WIZFONTSIZE",
                           "_WIZPAR1"};
    for (qint32 code = 0; code < qint32(std::size(namen)); ++code)
        voegToe(QString::fromLatin1(namen[code]), code);
}

qint32 clsRapportageWizardIdentifierLijst::voegToe(const QString &naam, qint32 code) {
    if (m_lijst.contains(naam))
        return -1;
    m_lijst.insert(naam, code);
    return 1;
}

qint32 clsRapportageWizardIdentifierLijst::zoek(const QString &naam) const {
    return m_lijst.value(naam, -1);
}

void vervangWizardIdentifiers(const QString &skelet, const ClsWizardKeuzes &keuzes, QString &beschrijving) {
    const clsRapportageWizardIdentifierLijst lijst;
    qsizetype i = 0;
    while (i < skelet.size()) {
        // The text is taken apart into whole words before anything is looked up. So "_WIZFONTSIZE"
        // is not mistaken for "_WIZFONT" followed by "SIZE", and a longer word that merely
        // contains an identifier is left alone. Inserted values are not scanned again.
        if (!isWoordbegin(skelet[i])) {
            beschrijving += skelet[i++];
            continue;
        }
        const qsizetype begin = i;
        while (i < skelet.size() && isWoordteken(skelet[i]))
            ++i;
        const QString woord = skelet.mid(begin, i - begin);
        const qint32 code = lijst.zoek(woord);
        beschrijving += code < 0 ? woord : waarde(code, keuzes);
    }
}

QString beschrijvingsbestand(const QString &naam) {
    // Everything from the last dot on is replaced: "stam.ksj" stays "stam.ksj", while "stam.v2"
    // becomes "stam.ksj" too. Names that differ only after the last dot therefore share one
    // description file.
    const qsizetype punt = naam.lastIndexOf(u'.');
    return metScheiding(nsKwendelFolder::invoegtoepassingenmap()) + (punt < 0 ? naam : naam.left(punt)) +
           QStringLiteral(".ksj");
}

QString naamFout(const QString &naam) {
    if (naam.contains(u'/') || naam.contains(u'\\') || naam.contains(QStringLiteral("..")))
        return vt("De naam mag geen map of \"..\" bevatten: ") + naam;
    return {};
}

bool isRelatieveMap(const QString &map) {
    // The second character is checked to recognise a drive such as "C:". A text of one character
    // does not count as relative, so mapToegestaan treats it as an absolute folder.
    return map.size() >= 2 && !isScheiding(map[0]) && map[1] != u':';
}

QString standaardMap() {
    return nsKwendelFolder::rapportuitvoermap() + QStringLiteral("Wizard/");
}

bool mapToegestaan(QString &map) {
    // The folder is written between the quotes of a template text: nothing may end them.
    if (std::any_of(map.begin(), map.end(), [](QChar c) { return c == u'"' || c.unicode() < 0x20; }))
        return false;
    // Only a whole path part ".." is refused here; a folder called "a..b" is allowed, unlike in
    // naamFout.
    if (isRelatieveMap(map))
        return !QDir::fromNativeSeparators(map).split(u'/').contains(QStringLiteral(".."));
    // Both sides get a closing separator before they are compared. This admits the output folder
    // itself, but not a neighbour whose name merely starts the same, such as "Uitvoer2" beside
    // "Uitvoer". The caller's text keeps the added separator, also when the answer is false.
    map = metScheiding(map);
    return map.startsWith(metScheiding(nsKwendelFolder::rapportuitvoermap())) &&
           !map.split(u'/').contains(QStringLiteral(".."));
}

bool voegSjabloondeelToe(QString &beschrijving, const QString &extensie, const QString &bestandsnaam,
                         const QString &modus, const QString &skelet, const ClsWizardKeuzes &keuzes) {
    // There are three forms. Without an extension only the expanded skeleton is added; with a file
    // name the part writes one fixed file; with an extension alone it is wrapped in a set, with
    // the file named by _METALINK. The tail at the end must close exactly what is opened here.
    const QString kop = QStringLiteral("[?\n_FILEMODE( \"") + extensie + QStringLiteral("\", \"") + modus +
                        QStringLiteral("\" )\n");
    if (!extensie.isEmpty() && !bestandsnaam.isEmpty())
        beschrijving += kop + QStringLiteral("_FILENAME( \"") + bestandsnaam + QStringLiteral("\" )\n?]_FILENAME\n[?");
    else if (!extensie.isEmpty())
        beschrijving += kop + QStringLiteral("?]_SETBEGI( MOEDERSET ).[?\n_FILENAME( _METALINK )\n_WRITBEGI");
    const QString pad = nsKwendelFolder::wizardSjablonenmap() + skelet;
    // By now the head may already be in beschrijving, so after false the text is incomplete and
    // the caller has to drop it.
    if (!QFileInfo(pad).isFile()) {
        toonFout(vt("Rapportagewizard-bestand ") + skelet + vt(" ontbreekt"));
        return false;
    }
    quint32 aantal = 0;
    eCodering codering{};
    char16_t *blok = nullptr;
    try {
        blok = nsBestand::leesTekstbestand(pad, aantal, codering);
    } catch (...) {
        toonFout(vt("Te weinig geheugen"));
        return false;
    }
    // The text is built from the block with its length in aantal, and only after the expansion is
    // the block given back; it belongs to this function from the moment the read succeeds.
    vervangWizardIdentifiers(QString::fromUtf16(blok, qsizetype(aantal)), keuzes, beschrijving);
    nsGeheugen::geefVrij(blok);
    if (!extensie.isEmpty())
        beschrijving += bestandsnaam.isEmpty() ? QStringLiteral("_WRITEND\n?]_SETEND\n\n[?\n?]") : QStringLiteral("?]");
    return true;
}

bool stelBeschrijvingSamen(ClsWizardKeuzes &keuzes, QString &beschrijving) {
    keuzes.map = metScheiding(keuzes.map);
    const QString uitvoer = metScheiding(nsKwendelFolder::rapportuitvoermap());
    // A folder below the output folder is written relative to it: with output "/uit/",
    // "/uit/Wizard/" becomes "Wizard/". The output folder itself leaves an empty text, and then no
    // _METAPATH is written at all.
    QString relatief = keuzes.map;
    if (keuzes.map.startsWith(uitvoer))
        relatief = keuzes.map.size() == uitvoer.size() ? QString() : keuzes.map.mid(uitvoer.size());
    if (!relatief.isEmpty())
        beschrijving += QStringLiteral("[?\n_METAPATH( \"") + relatief + u'"' +
                        (keuzes.maakMap ? QStringLiteral(", \"g\"") : QString()) + QStringLiteral(" )\n\n?]");
    // The prologue defines the set the pages walk: without it the rest cannot work.
    if (!voegSjabloondeelToe(beschrijving, {}, {}, QStringLiteral("ifNotExist"), QStringLiteral("sj7.dat"), keuzes))
        return false;
    struct Deel {
        const char *naam, *modus, *skelet;
    };
    // The letter index is a refinement of the name index: letterIndex on its own has no effect on
    // the choice of skeletons.
    const bool letters = keuzes.naamIndex && keuzes.letterIndex;
    // The parts are appended in this order. The empty name in the second row selects the set form
    // of voegSjabloondeelToe. The name index changes three of the four skeletons or modes:
    // start.html and index.html swap "ifNewer" and "ifNotExist" depending on it.
    const Deel delen[4] = {
        {"naam.html", "ifNewer", keuzes.naamIndex ? "sj2.dat" : "sj5.dat"},
        {"", "ifNewer", "sj1.dat"},
        {"start.html", keuzes.naamIndex ? "ifNotExist" : "ifNewer", "sj4.dat"},
        {"index.html", keuzes.naamIndex ? "ifNewer" : "ifNotExist", letters ? "sj3.dat" : keuzes.naamIndex ? "sj8.dat" : "sj6.dat"}};
    for (const Deel &d : delen)
        if (!voegSjabloondeelToe(beschrijving, QStringLiteral(".html"), QString::fromLatin1(d.naam),
                                 QString::fromLatin1(d.modus), QString::fromLatin1(d.skelet), keuzes))
            return false;
    return true;
}

bool schrijfRapportbeschrijving(ClsWizardKeuzes &keuzes) {
    const QString plug = nsKwendelFolder::invoegtoepassingenmap();
    // The folder comes first, because QSaveFile does not create missing folders and its open would
    // fail.
    if (!QDir().mkpath(plug)) {
        toonFout(vt("De map ") + plug + vt(" kan niet worden gecreeerd"));
        return false;
    }
    QString beschrijving;
    if (!stelBeschrijvingSamen(keuzes, beschrijving)) {
        toonFout(vt("Fouten tijdens genereren rapportbeschrijving"));
        return false;
    }
    // Written beside the old description and put in its place only when complete.
    QSaveFile bestand(beschrijvingsbestand(keuzes.naam));
    // Each step runs only when the one before succeeded. If commit is not reached, the temporary
    // file is discarded and the old description remains.
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(beschrijving.toUtf8()) < 0 || !bestand.commit()) {
        toonFout(vt("Fouten tijdens genereren rapportbeschrijving"));
        return false;
    }
    toonInformatie(vt("Rapportbeschrijving is klaar. Genereer dit rapport onder 'Overige rapporten'."));
    return true;
}
} // namespace nsRapportWizard
