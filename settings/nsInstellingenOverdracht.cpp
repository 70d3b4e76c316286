// Filling the settings dialog from the preferences and writing its controls back.
#include "settings/nsInstellingenOverdracht.h"

#include "dates/ClsDatum.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/KleineFuncties.h"
#include "foundation/nsGetalconversie.h"
#include "platform/EKwendelFout.h"
#include "platform/nsAnsi.h"

#include <QDir>
#include <functional>

namespace ov = nsInstellingenOverdracht;
using ov::eConversie;
using ov::Overdracht;

namespace {

QString datumTekst(qint32 woord) {
    // The cast keeps the bit pattern of the signed setting; leesRij casts the other way when the
    // date comes back.
    return ClsDatum::vanWaarde(quint32(woord)).alsTekst(eDatumStijl::Numeriek, false, true);
}

// The position of the last font named exactly as the setting, else the second font.
qint32 lettertypePositie(const QStringList &lettertypen, const QString &naam) {
    // Position 1 is the fallback even when the list has fewer than two entries. Searching on after
    // a match makes the last of equal names win: {A, B, A} with A gives 2.
    qint32 positie = 1;
    for (qint32 i = 0; i < lettertypen.size(); ++i)
        if (lettertypen[i] == naam)
            positie = i;
    return positie;
}

void vulRij(const Overdracht &rij, IInstellingenBesturing &b, const QStringList &lettertypen) {
    const QString naam = QString::fromLatin1(rij.besturing);
    switch (rij.conversie) {
    case eConversie::Vlag:
        b.zetVinkje(naam, *rij.vlag);
        return;
    case eConversie::Tekst:
    case eConversie::AnsiTekst:
    case eConversie::Sjabloon:
        b.zetTekst(naam, *rij.tekst);
        return;
    case eConversie::Index:
        b.zetIndex(naam, *rij.getal);
        return;
    case eConversie::Getal:
    case eConversie::RuimGetal:
        b.zetTekst(naam, QString::number(*rij.getal));
        return;
    case eConversie::Positie:
        b.zetPositie(naam, *rij.getal);
        return;
    case eConversie::Kleur:
        // leesRij takes the colour from this place and not from the control, so vul has to run
        // before neemOver. Otherwise whatever werkkleuren holds, zeros at program start, would be
        // stored.
        ov::werkkleuren[size_t(rij.kleur)] = *rij.getal;
        b.zetKleur(naam, *rij.getal);
        return;
    case eConversie::Map:
        b.zetTekst(naam, rij.pad());
        return;
    case eConversie::Lettertype:
        // An empty font name leaves the selection in the list as it was.
        if (!rij.tekst->isEmpty())
            b.zetIndex(naam, lettertypePositie(lettertypen, *rij.tekst));
        return;
    case eConversie::Lettergrootte:
        if (*rij.getal == 0)
            *rij.getal = 12; // kept even when the dialog is cancelled
        b.zetTekst(naam, QString::number(*rij.getal));
        return;
    case eConversie::Afbeeldingsmaat:
        // Unlike the font size above, a 0 in the setting itself is left alone here; it becomes 10
        // only when the shown text is written back.
        b.zetTekst(naam, *rij.getal == 0 ? QStringLiteral("10") : QString::number(*rij.getal));
        return;
    case eConversie::Datum:
        b.zetTekst(naam, datumTekst(*rij.getal));
        return;
    }
}

// Needs ondergrens <= bovengrens, since std::clamp has no defined result otherwise.
qint32 begrens(const Overdracht &rij, qint32 waarde) {
    return std::clamp(waarde, rij.ondergrens, rij.bovengrens);
}

// The value that a row writes back, checked; the write itself waits until every row is checked.
std::function<void()> leesRij(const Overdracht &rij, IInstellingenBesturing &b) {
    const QString naam = QString::fromLatin1(rij.besturing);
    // Both helpers copy the target pointer and the value into the function they return, which
    // therefore needs neither the row nor the control when it runs later.
    const auto zetGetal = [&rij](qint32 waarde) { return [p = rij.getal, waarde] { *p = waarde; }; };
    const auto zetTekst = [&rij](const QString &waarde) { return [p = rij.tekst, waarde] { *p = waarde; }; };
    switch (rij.conversie) {
    case eConversie::Vlag:
        return [p = rij.vlag, aan = b.vinkje(naam)] { *p = aan; };
    case eConversie::Tekst:
    case eConversie::Map:
    case eConversie::Lettertype:
        return zetTekst(b.tekst(naam));
    case eConversie::AnsiTekst:
        return zetTekst(nsAnsi::vanAnsi(alsAnsi(b.tekst(naam))));
    case eConversie::Sjabloon: {
        QString pad = b.tekst(naam);
        // The control is changed while the fields are still being checked, so the template stays
        // visible even when a later row throws and nothing is stored.
        if (pad.isEmpty()) {
            pad = rij.pad();
            b.zetTekst(naam, pad);
        }
        return zetTekst(pad);
    }
    case eConversie::Index:
        return zetGetal(b.index(naam));
    case eConversie::Getal:
        return zetGetal(begrens(rij, nsGetalconversie::alsGeheelGetal(b.tekst(naam))));
    // A character that Windows-1252 lacks has become "?" before the lenient parse sees it.
    case eConversie::RuimGetal:
        return zetGetal(
            begrens(rij, nsGetalconversie::alsRuimGetal(nsAnsi::vanAnsi(alsAnsi(b.tekst(naam))))));
    case eConversie::Positie:
        return zetGetal(begrens(rij, b.positie(naam)));
    case eConversie::Kleur:
        return zetGetal(ov::werkkleuren[size_t(rij.kleur)]);
    case eConversie::Lettergrootte: {
        const QString tekst = b.tekst(naam);
        if (tekst.isEmpty())
            return [] {}; // an empty size keeps the previous one
        // 10 is what remains when the text is no number, so this field does not throw as Getal
        // does: "abc" stores 10, "14" stores 14.
        qint32 waarde = 10;
        nsGetalconversie::isGeldigGeheelGetal(tekst, waarde);
        return zetGetal(waarde);
    }
    case eConversie::Afbeeldingsmaat: {
        const qint32 waarde = nsGetalconversie::alsGeheelGetal(b.tekst(naam));
        // Both -3 and 0 become 10, while 25 stays 25.
        return zetGetal(waarde <= 0 ? 10 : waarde);
    }
    case eConversie::Datum:
        return zetGetal(qint32(ClsDatum::leesTekst(b.tekst(naam), true).waarde()));
    }
    return [] {};
}

// The folder in effect when the setting would hold `tekst`.
QString mapInGebruik(const Overdracht &rij, const QString &tekst) {
    // rij.pad() takes no argument and looks at the setting, so the candidate text stands there
    // just for the call. The old text must be back before anything else happens, because no
    // setting may change until all rows are checked.
    const QString oud = *rij.tekst;
    *rij.tekst = tekst;
    const QString map = rij.pad();
    *rij.tekst = oud;
    return map;
}

void maakMap(const QString &map) {
    // mkpath also succeeds when the folder already exists, so an unchanged folder passes at every
    // OK. An empty path is skipped.
    if (!map.isEmpty() && !QDir().mkpath(map))
        throw EKwendelFout(
            ClsVertaaltabel::vertaal(QStringLiteral("Kan de volgende map niet maken: "), true) + map,
            eFoutsoort::InvoerUitvoer);
}

} // namespace

// The comparison is exact, case included, as in lettertypePositie, so the chosen font is found
// there when this list is passed to vul. Appending leaves the installed positions unchanged: {A,
// B} with C gives {A, B, C} and position 2.
QStringList ov::lettertypenMet(const QStringList &geinstalleerd, const QString &gekozen) {
    if (gekozen.isEmpty() || geinstalleerd.contains(gekozen))
        return geinstalleerd;
    return geinstalleerd + QStringList{gekozen};
}

void ov::vul(IInstellingenBesturing &besturing, const QStringList &lettertypen) {
    for (const Overdracht &rij : tabel())
        vulRij(rij, besturing, lettertypen);
}

void ov::neemOver(IInstellingenBesturing &besturing) {
    // Folders first and every field checked before anything is written, so that a failure leaves
    // all settings as they were.
    for (const Overdracht &rij : tabel())
        if (rij.conversie == eConversie::Map)
            maakMap(mapInGebruik(rij, besturing.tekst(QString::fromLatin1(rij.besturing))));
    // Each function in this list already holds its checked value. A throw while the list is being
    // filled drops it unused; folders created above stay on disk.
    QList<std::function<void()>> schrijven;
    schrijven.reserve(tabel().size());
    for (const Overdracht &rij : tabel())
        schrijven.append(leesRij(rij, besturing));
    for (const auto &schrijf : schrijven)
        schrijf();
}
