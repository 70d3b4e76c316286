// Loading the translation files and looking texts up by halving over the sorted pairs.
#include "foundation/ClsVertaaltabel.h"

#include "foundation/ClsVertaalWandeling.h"
#include "foundation/KleineFuncties.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsStringTool.h"
#include "foundation/nsTekstbestand.h"
#include "platform/EKwendelFout.h"
#include "platform/nsCollatie.h"
#include "platform/nsHoofdletterongevoeligPad.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <mutex>

namespace {
// One loaded table; never changed once in place.
struct Inhoud {
    QStringList regels;
    QList<ClsVertaaltabel::Paar> opBron;
    QList<ClsVertaaltabel::Paar> opVertaling;
    qint32 taalnummer = 0;
    // The text order the pairs were sorted in. Lookups keep to it even when the program's
    // natural-order switch changes later, or halving would miss texts that are there.
    bool natuurlijk = true;

    int vergelijk(QStringView a, QStringView b) const {
        return natuurlijk ? nsCollatie::vergelijkLinguistisch(a, b, false)
                          : nsCollatie::vergelijk8Bit(a, b, false);
    }
};

// Never destroyed: a tree closed by a static object after main still translates its captions.
struct Tabel {
    std::mutex slot;
    std::shared_ptr<const Inhoud> huidige = std::make_shared<const Inhoud>();
    int versie = 0;
};
Tabel &tabel() {
    static Tabel &t = *new Tabel;
    return t;
}

std::shared_ptr<const Inhoud> inhoud() {
    std::lock_guard lock(tabel().slot);
    return tabel().huidige;
}

void zetInhoud(std::shared_ptr<const Inhoud> nieuw) {
    std::lock_guard lock(tabel().slot);
    tabel().huidige = std::move(nieuw);
    ++tabel().versie;
}

std::shared_ptr<const Inhoud> legeInhoud(qint32 taalnummer) {
    auto leeg = std::make_shared<Inhoud>();
    leeg->taalnummer = taalnummer;
    return leeg;
}

QString zoek(const Inhoud &t, const QString &tekst, bool terug) {
    if (tekst.isEmpty())
        return tekst;
    const QList<ClsVertaaltabel::Paar> &paren = terug ? t.opVertaling : t.opBron;
    auto sleutel = [terug](const ClsVertaaltabel::Paar &p) -> const QString & {
        return terug ? p.vertaling : p.bron;
    };
    const auto plek =
        std::lower_bound(paren.cbegin(), paren.cend(), tekst,
                         [&](const auto &p, const QString &x) { return t.vergelijk(sleutel(p), x) < 0; });
    if (plek == paren.cend() || t.vergelijk(sleutel(*plek), tekst) != 0)
        return tekst;
    return terug ? plek->bron : plek->vertaling;
}

// Delphi's Trim: white space and control characters at both ends.
bool isLeeg(const QString &regel) {
    return std::all_of(regel.cbegin(), regel.cend(), [](QChar c) { return c.unicode() <= u' '; });
}

void sorteer(Inhoud &t) {
    // Pairs read later come first among equal keys, so that the lower bound finds the user's own
    // translation before the program's.
    std::reverse(t.opBron.begin(), t.opBron.end());
    t.opVertaling = t.opBron;
    std::stable_sort(t.opBron.begin(), t.opBron.end(),
                     [&t](const auto &a, const auto &b) { return t.vergelijk(a.bron, b.bron) < 0; });
    std::stable_sort(t.opVertaling.begin(), t.opVertaling.end(), [&t](const auto &a, const auto &b) {
        return t.vergelijk(a.vertaling, b.vertaling) < 0;
    });
}

void walk(QObject *component, bool terug) {
    ClsVertaalWandeling *wandeling = ClsVertaalWandeling::geinstalleerd();
    if (!component || !wandeling)
        return;
    const auto t = inhoud();
    wandeling->vertaalComponent(
        component, [t, terug](const QString &tekst) { return zoek(*t, tekst, terug); }, terug,
        ClsVertaaltabel::taalversie());
}
} // namespace

QString ClsVertaaltabel::vertaal(const QString &tekst, bool vertalen) {
    return vertalen ? zoek(*inhoud(), tekst, false) : tekst;
}

QString ClsVertaaltabel::vertaalTerug(const QString &tekst) {
    return zoek(*inhoud(), tekst, true);
}

QString vertaalAlsString(const QString &tekst) {
    return ClsVertaaltabel::vertaal(tekst, true);
}

void ClsVertaaltabel::vertaalComponent(QObject *component) {
    walk(component, false);
}
void ClsVertaaltabel::vertaalVensterTerug(QObject *component) {
    walk(component, true);
}

qint32 ClsVertaaltabel::taalnummer() {
    return inhoud()->taalnummer;
}

int ClsVertaaltabel::taalversie() {
    std::lock_guard lock(tabel().slot);
    return tabel().versie;
}

QStringList ClsVertaaltabel::regels() {
    return inhoud()->regels;
}

void ClsVertaaltabel::leeg() {
    zetInhoud(legeInhoud(taalnummer()));
}

void ClsVertaaltabel::zetNederlands() {
    zetInhoud(legeInhoud(0));
}

bool ClsVertaaltabel::leesKop(const QString &eersteRegel, qint32 &nummer) {
    const qsizetype haakje = eersteRegel.indexOf(')');
    if (!eersteRegel.startsWith(QStringLiteral("_LANG(")) || haakje < 0)
        return false;
    const QString tekst = eersteRegel.mid(6, haakje - 6);
    nummer = alsGeheelGetal(tekst, eFoutsoort::Beschadigd);
    return true;
}

bool ClsVertaaltabel::leesRegel(const QString &regel, QList<Paar> &paren) {
    if (regel.startsWith(QStringLiteral(":.")) || isLeeg(regel))
        return true;
    qsizetype quotes[5];
    int aantal = 0;
    for (qsizetype i = 0; i < regel.size() && aantal < 5; ++i) {
        if (regel[i] == u'"')
            quotes[aantal++] = i;
    }
    if (aantal != 4)
        return false;
    paren.append({regel.mid(quotes[0] + 1, quotes[1] - quotes[0] - 1),
                  regel.mid(quotes[2] + 1, quotes[3] - quotes[2] - 1)});
    return true;
}

bool ClsVertaaltabel::laad(const QString &programmabestand, const QString &gebruikersbestand) {
    leeg();
    const QString naam = QFileInfo(programmabestand).fileName();
    auto nieuw = std::make_shared<Inhoud>();
    nieuw->natuurlijk = nsStringTool::natuurlijkSorteren.load();
    // The language is stored as the user or an old settings file spelled it ("nederlands"); the
    // files on disk are named with capitals ("Nederlands.ktr").
    nsBestand::leesRegels(nsHoofdletterongevoeligPad::zoek(programmabestand), nieuw->regels);
    nsBestand::leesRegels(nsHoofdletterongevoeligPad::zoek(gebruikersbestand), nieuw->regels);
    if (nieuw->regels.isEmpty()) {
        toonFout("Fout tijdens openen vertaaltabel " + naam);
        return false;
    }
    try {
        if (leesKop(nieuw->regels.first(), nieuw->taalnummer))
            nieuw->regels.removeFirst();
    } catch (...) {
        zetInhoud(legeInhoud(0));
        throw;
    }
    for (qsizetype i = 0; i < nieuw->regels.size(); ++i) {
        if (!leesRegel(nieuw->regels[i], nieuw->opBron)) {
            // Half a table would mix languages: everything stays Dutch.
            zetInhoud(legeInhoud(nieuw->taalnummer));
            if (uitgebreidLoggen)
                toonFout("Fout in vertaaltabel " + naam + QString(" (regel %1)").arg(i + 2));
            return false;
        }
    }
    sorteer(*nieuw);
    zetInhoud(std::move(nieuw));
    return true;
}
