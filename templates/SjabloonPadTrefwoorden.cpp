// The output folder and path keywords: the folder of the run, the pages _WRITBEGI writes, the
// link names of _LINK, the clean-up of sub-folders, the file copies and the program's folders.
#include "database/nsMateriaalPad.h"
#include "foundation/ClsMapHandvat.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsMapgrens.h"
#include "settings/nsEigenschappen.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonSetPersonen.h"
#include "templates/IRapportThread.h"
#include "templates/SjabloonTrefwoordHulp.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace nsSjabloonTrefwoordFamilies {
namespace {
QString metScheiding(const QString &map) {
    return map.isEmpty() || map.endsWith(u'/') ? map : map + u'/';
}

// A drive, or a first character "\" or "/" after trimming.
bool isAbsoluut(const QString &pad) {
    const QString t = pad.trimmed();
    return t.startsWith(u'/') || t.startsWith(u'\\') || (t.size() >= 2 && t[1] == u':' && t[0].isLetter());
}

void meldFout(ClsTokenAanroep &a, const QString &tekst) {
    a.parser.meld(tekst, 1, a.sjabloon, a.context, -1);
}

qint32 metapad(ClsTokenAanroep &a) {
    ClsSjabloonParser &p = a.parser;
    const QList<ClsSjabloonParameter> lijst = a.resultaat.parameters;
    a.resultaat.parameters.clear();
    p.uitvoerMap.clear();
    ClsSjabloonBlokContext kopie = a.context.kopieer();
    kopie.aanroepSoort = ClsSjabloonBlokContext::kAanroepMetapad;
    kopie.blokModus = ClsSjabloonBlokContext::kGewoon;
    QString pad = lijst.isEmpty() ? QString() : p.draaiTekst(lijst.front().tekstWaarde, a.persoon, kopie);
    bool maken = false;
    for (qsizetype i = 1; i < lijst.size(); ++i) {
        const QString optie = lijst[i].tekstWaarde.left(1).toLower();
        if (optie == u"g")
            maken = true;
        else
            p.meld(QStringLiteral("Parameter ") + optie + QStringLiteral(" bij _METAPATH wordt niet ondersteund"), 2,
                   a.sjabloon, a.context, -1);
    }
    const bool absoluut = isAbsoluut(pad);
    pad = nsBestand::naarBackslashes(pad.trimmed());
    if (!absoluut) {
        if (nsKwendel::testmodusActief.load()) {
            const QString basis = metScheiding(p.verzoek->uitvoermap);
            pad = basis.endsWith(metScheiding(pad)) ? basis : basis + pad;
        } else {
            pad = nsKwendelFolder::rapportuitvoermap() + pad;
        }
    } else if (!pad.startsWith(nsKwendelFolder::rapportuitvoermap()) && !pad.startsWith(nsKwendelFolder::gedcomExportmap())) {
        meldFout(a, QStringLiteral("Een absoluut pad in _METAPATH is niet toegestaan. Gebruik een relatief pad tov de "
                                   "uitvoermap"));
        p.verzoek->afgebroken = true;
        return -1;
    }
    if (pad.contains(QStringLiteral(".."))) {
        meldFout(a, QStringLiteral("Gebruik .. in het pad niet toegestaan"));
        return -1;
    }
    // A link already in the output folder must not lead the output elsewhere.
    QString grens;
    for (const QString &map : {nsKwendelFolder::rapportuitvoermap(), nsKwendelFolder::gedcomExportmap(),
                               nsKwendel::testmodusActief.load() ? p.verzoek->uitvoermap : QString()})
        if (!map.isEmpty() && nsMapgrens::ligtBinnen(pad, map, true)) {
            grens = map;
            break;
        }
    if (grens.isEmpty()) {
        meldFout(a, QStringLiteral("Een absoluut pad in _METAPATH is niet toegestaan. Gebruik een relatief pad tov de "
                                   "uitvoermap"));
        p.verzoek->afgebroken = true;
        return -1;
    }
    if (maken && !QDir().mkpath(pad)) {
        meldFout(a, QStringLiteral("Doelmap kan niet gemaakt worden"));
        return -1;
    }
    if (!QFileInfo(pad).isDir()) {
        meldFout(a, QStringLiteral("Doelmap bestaat niet"));
        return -1;
    }
    // Held from the check on, so that a link put in its place later leads no page elsewhere.
    auto map = std::make_shared<const ClsMapHandvat>(metScheiding(pad), grens);
    if (!map->descriptor().isOpen()) {
        meldFout(a, QStringLiteral("Doelmap bestaat niet"));
        return -1;
    }
    p.verzoek->uitvoermapHandvat = std::move(map);
    p.uitvoerMap = metScheiding(pad);
    return -1;
}

qint32 metavenster(ClsTokenAanroep &a) {
    a.parser.uitvoerMap.clear();
    return 0;
}

qint32 metalink(ClsTokenAanroep &a) {
    if (a.resultaat.parameters.size() == 1)
        a.parser.bestandsnaamPatroon = a.resultaat.parameters.front().tekstWaarde;
    a.resultaat.parameters.clear();
    return 0;
}

// Whether the person counts for the numbering set under the template's privacy mode.
bool inNummeringsset(ClsTokenAanroep &a) {
    if (!a.persoon || a.parser.huidigeNummeringsset->zoekIndex(*a.persoon) < 0)
        return false;
    const ClsPersoonRecord &r = a.persoon->persoon.record;
    const qint32 modus = a.parser.privacyModus;
    if ((modus & 1) && r.heeftVlag(ePersoonVlag::Prive))
        return false;
    return !(modus & 8) || r.isOverleden();
}

qint32 link(ClsTokenAanroep &a) {
    const ClsSjabloonBestandenRegelnummer &s = a.sjabloon;
    const bool vraag = s.positie < s.lengte() && s.inhoud()[qsizetype(s.positie)] == u'?';
    if (vraag && a.parser.huidigeNummeringsset)
        a.resultaat.getal = inNummeringsset(a);
    else
        a.resultaat.tekst = a.parser.voerTekstUit(a.parser.bestandsnaamPatroon, a.persoon);
    return 0;
}

// The first folder of the write: the configured one when the template named its own but none is
// set; never empty, so nothing lands in the working folder.
void zorgVoorSchrijfmap(ClsSjabloonParser &p) {
    if (p.uitvoerMap.isEmpty() && !p.verzoek->uitvoermap.isEmpty() && p.verzoek->tijdelijkeMapToestand == 0)
        p.uitvoerMap = nsKwendelFolder::rapportuitvoermap();
    // The next page of a site: the folder made and held for the one before still stands where it
    // is named, so it needs no look (nor making).
    const std::shared_ptr<const ClsMapHandvat> &vorige = p.verzoek->uitvoermapHandvat;
    if (vorige && !p.uitvoerMap.isEmpty() && p.uitvoerMap == p.gemaakteUitvoermap && p.uitvoerMap == vorige->map() &&
        p.verzoek->uitvoermap == p.uitvoerMap && vorige->staatOpZijnPlek())
        return;
    p.zorgVoorUitvoermap();
    p.uitvoerMap = metScheiding(p.uitvoerMap);
    p.verzoek->uitvoermap = p.uitvoerMap;
    // The pages are opened in the held folder. The program's own folder is held as it is; one
    // found replaced since (a link put there, or made again) is judged again against its bound.
    std::shared_ptr<const ClsMapHandvat> &map = p.verzoek->uitvoermapHandvat;
    if (!map || map->map() != p.uitvoerMap)
        map = std::make_shared<const ClsMapHandvat>(p.uitvoerMap, p.uitvoerMap);
    else if (!map->staatOpZijnPlek())
        map = std::make_shared<const ClsMapHandvat>(map->map(), map->binnen());
}

qint32 schrijf(ClsTokenAanroep &a) {
    ClsSjabloonParser &p = a.parser;
    ClsRapportOpdracht &v = *p.verzoek;
    zorgVoorSchrijfmap(p);
    if (!p.uitvoerBestand.isEmpty()) {
        v.uitvoernaam = p.uitvoerBestand;
        // Only a name of the length of "index.html" can be it: no case mapping for every page.
        if (p.uitvoerBestand.size() == 10 && p.uitvoerBestand.toLower() == u"index.html")
            p.meerdereBestanden = true;
    } else {
        p.uitvoerBestand = v.uitvoernaam;
    }
    v.bestandsmodus = p.uitvoerFormaat;
    ClsSjabloonBlokContext kind = a.context.kopieer();
    if (p.uitvoerBestand.isEmpty()) {
        QString weg = v.hoofdtekst;
        ClsSjabloonBestandenRegelnummer uit(p.rapportThread, &weg, ClsSjabloonBestandenRegelnummer::kString);
        uit.openBestand(0);
        p.verwerkBlok(a.sjabloon, uit, a.persoon, kind, false);
        return -1;
    }
    QString tekst;
    ClsSjabloonBestandenRegelnummer uit(p.rapportThread, &tekst, ClsSjabloonBestandenRegelnummer::kString);
    if (const int code = uit.openBestand(0); code != 1)
        p.meldNietGeopend(a.sjabloon, a.context, QString(), code);
    p.verwerkBlok(a.sjabloon, uit, a.persoon, kind, false);
    // A run stopped by the nesting bound or a memory bound has said why; its page is unfinished and
    // stays unwritten (its file name, made by the stopped run, would be empty too).
    if (p.nestingGestopt() || p.budgetGestopt()) {
        p.uitvoerBestand.clear();
        return -1;
    }
    QString naam = p.voerTekstUit(p.uitvoerBestand, a.persoon);
    p.uitvoerBestand.clear();
    // After the file-name rule only "." and ".." could still lead out of the folder.
    if (naam.isEmpty() || naam == u"." || naam == u"..") {
        meldFout(a, QStringLiteral("Ongeldige bestandsnaam in _WRITBEGI"));
        return -1;
    }
    if (!naam.contains(u'.'))
        naam += u'.' + p.uitvoerFormaat;
    v.uitvoernaam = naam;
    const QString pad = p.uitvoerMap + naam;
    bool nieuwGeschreven = false, gelukt = true;
    // A new page straight in the folder is made by its own write, which follows no link: it needs
    // no look at the path before, and no other open can hold it. Anything else goes the usual way.
    if (p.rapportThread && !p.paginasBestaan && nsMapgrens::isNaamInMap(pad, p.uitvoerMap)) {
        try {
            nieuwGeschreven = p.rapportThread->schrijfNieuwTekstbestand(pad, tekst, p.schrijfModus);
            p.paginasBestaan = !nieuwGeschreven && !tekst.isEmpty();
        } catch (const std::exception &) {
            gelukt = false; // the reason below says why the file could not be written
        }
    }
    if (gelukt && !nieuwGeschreven) {
        if (!nsMapgrens::ligtBinnen(pad, p.uitvoerMap)) {
            meldFout(a, QStringLiteral("_WRITBEGI: het bestand ligt buiten de uitvoermap"));
            v.afgebroken = true;
            return -1;
        }
        if (p.rapportThread) {
            try {
                gelukt = p.rapportThread->schrijfTekstbestand(pad, tekst, p.schrijfModus);
            } catch (const std::exception &) {
                gelukt = false;
            }
        }
    }
    if (!gelukt && p.rapportThread) {
        p.rapportThread->toonFoutmelding(nsBestand::redenNietTeOpenen(pad, naam, nsKwendelFolder::rapportuitvoermap()));
        v.afgebroken = true;
    }
    return -1;
}

// Whether the path names a file below the run's own folders: the template's, the output folders and
// the media folder (by the media rule), links followed. A relative path lies below the report output
// folder, as for _METAPATH.
bool isEigenBestand(const ClsSjabloonParser &p, const QString &tekst) {
    const QString pad = isAbsoluut(tekst) ? nsBestand::naarBackslashes(tekst)
                                          : nsKwendelFolder::rapportuitvoermap() + nsBestand::naarBackslashes(tekst);
    if (!QFileInfo(pad).isFile())
        return false;
    const QString sjabloonmap = p.verzoek ? QFileInfo(p.verzoek->sjabloonpad).absolutePath() : QString();
    for (const QString &map : {sjabloonmap, p.uitvoerMap, nsKwendelFolder::rapportuitvoermap()})
        if (!map.isEmpty() && nsMapgrens::ligtBinnen(pad, map))
            return true;
    return nsMateriaalPad::beoordeelBestand(pad).oordeel == nsMateriaalPad::eMateriaalOordeel::Binnen;
}

// Elsewhere the answer is that of a missing file: a template made by someone else learns nothing
// of the rest of the disk.
qint32 bestaatBestand(ClsTokenAanroep &a) {
    a.parser.wachtOpPaginas();
    const auto &lijst = a.resultaat.parameters;
    a.resultaat.getal = !lijst.isEmpty() && isEigenBestand(a.parser, lijst.front().tekstWaarde);
    a.resultaat.parameters.clear();
    return 0;
}

// _CLEAPATH and _DELEPATH: a folder below the report output folder, a relative one taken below it;
// compared by canonical path, and deleted as named (a link loses only the link).
template <bool Ookmap> qint32 ruimMapOp(ClsTokenAanroep &a) {
    const QString naam = a.parser.tokenNaam(a.tokenId);
    QString tekst = a.resultaat.parameters.isEmpty() ? QString() : a.resultaat.parameters.front().tekstWaarde;
    if (!a.resultaat.parameters.isEmpty())
        a.resultaat.parameters.removeFirst();
    const QString basisTekst = nsKwendelFolder::rapportuitvoermap();
    tekst = nsBestand::naarBackslashes(tekst.trimmed());
    const QString pad = QDir::cleanPath(isAbsoluut(tekst) ? tekst : basisTekst + tekst);
    const QString echteBasis = QFileInfo(basisTekst).canonicalFilePath();
    const QString basis = echteBasis.isEmpty() ? QDir::cleanPath(basisTekst) : echteBasis;
    // The parents resolved, the folder itself as named.
    const QFileInfo info(pad);
    const QString ouder = QFileInfo(info.path()).canonicalFilePath();
    const QString doel = ouder.isEmpty() ? pad : QDir::cleanPath(ouder + u'/' + info.fileName());
    if (doel == basis)
        meldFout(a, naam + QStringLiteral(" kan alleen op een submap in de uitvoermap uitgevoerd worden"));
    else if (!doel.startsWith(basis + u'/'))
        meldFout(a, QStringLiteral("Een absoluut pad in ") + naam +
                        QStringLiteral(" is niet toegestaan. Gebruik een relatief pad tov de uitvoermap"));
    else if (QFileInfo(doel).isDir() || nsBestand::isLink(doel)) {
        a.parser.wachtOpPaginas(); // else a page of the run could land in the folder after it went
        // The run's own output folder may be among what goes: the next write makes it again.
        a.parser.gemaakteUitvoermap.clear();
        a.parser.paginasBestaan = false;
        nsBestand::verwijderMapInhoud(doel, !Ookmap);
    }
    return 0;
}

qint32 bestandKopie(ClsTokenAanroep &a) {
    a.parser.kopieerSjabloonbestand(a);
    return 0;
}

template <QString (*Map)(), bool Escape> qint32 map(ClsTokenAanroep &a) {
    a.resultaat.tekst = Map();
    a.resultaat.escape = Escape;
    return 0;
}
QString materiaal() {
    return metScheiding(nsEigenschappen::alsPad(nsEigenschappen::materiaalmap));
}
template <int N> QString alias() {
    return metScheiding(nsEigenschappen::alsPad(nsEigenschappen::aliasmappen[N]));
}
} // namespace

void registreerUitvoerpaden(Tabel &t) {
    t[trefwoordId(u"_METAPATH")] = metapad;
    t[trefwoordId(u"_METAWINDOW")] = metavenster;
    t[trefwoordId(u"_METALINK")] = metalink;
    t[trefwoordId(u"_WRITBEGI")] = schrijf;
    t[trefwoordId(u"_CLEAPATH")] = ruimMapOp<false>;
    t[trefwoordId(u"_DELEPATH")] = ruimMapOp<true>;
    t[trefwoordId(u"_FILEEXIS")] = bestaatBestand;
    t[trefwoordId(u"_LINK")] = link;
    t[trefwoordId(u"_FILECOPY")] = t[trefwoordId(u"_FILECOPYBACK")] = bestandKopie;
    t[trefwoordId(u"_FILEPATH")] = map<nsKwendelFolder::rapportuitvoermap, false>;
    t[trefwoordId(u"_MATPATH")] = map<materiaal, true>;
    t[trefwoordId(u"_KWENDEL1PATH")] = map<alias<0>, true>;
    t[trefwoordId(u"_KWENDEL2PATH")] = map<alias<1>, true>;
    t[trefwoordId(u"_KWENDEL3PATH")] = map<alias<2>, true>;
    t[trefwoordId(u"_KWENDEL4PATH")] = map<alias<3>, true>;
    t[trefwoordId(u"_PLUGPATH")] = map<nsKwendelFolder::invoegtoepassingenmap, true>;
    t[trefwoordId(u"_PLUGKWSTPATH")] = map<nsKwendelFolder::sjablonenmap, true>;
    t[trefwoordId(u"_GEDCEXPPATH")] = map<nsKwendelFolder::gedcomExportmap, false>;
    t[trefwoordId(u"_GEDCIMPPATH")] = map<nsKwendelFolder::gedcomImportmap, false>;
}
} // namespace nsSjabloonTrefwoordFamilies
