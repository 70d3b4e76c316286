// Fetching the version warning and its once-a-day rule.
#include "foundation/nsVersieWaarschuwing.h"

#include "foundation/ClsWWWWrapper.h"
#include "foundation/nsFundamentHaken.h"
#include "foundation/nsWebadressen.h"

#include <future>
#include <optional>
#include <system_error>
#include <utility>

namespace {
constexpr qint64 kMaxWaarschuwing = 64 * 1024;

QString haal(const QString &adres) {
    return ClsWWWWrapper(ClsWWWWrapper::veiligeOpties(kMaxWaarschuwing)).haalUrl(adres);
}

// The fetch started ahead; its future waits for the thread when it goes.
struct ClsVooruit {
    QString adres;
    std::future<QString> tekst;
};
std::optional<ClsVooruit> &vooruit() {
    static std::optional<ClsVooruit> v;
    return v;
}

// The answer fetched ahead for `adres`, once; otherwise a fetch now.
QString neemOfHaal(const QString &adres) {
    std::optional<ClsVooruit> v = std::exchange(vooruit(), std::nullopt);
    if (v && v->adres == adres)
        return v->tekst.get();
    return haal(adres);
}

// The text as a plain-text box shows it: line breaks and tabs stay, other control characters go.
QString alsPlatteTekst(const QString &tekst) {
    QString uit;
    uit.reserve(tekst.size());
    for (QChar c : tekst)
        if (c == u'\n' || c == u'\r' || c == u'\t' ||
            (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format))
            uit += c;
    return uit.trimmed().isEmpty() ? QString() : uit;
}
} // namespace

QString nsBestand::versieWaarschuwingAdres(const ClsVersie &versie) {
    return nsWebadressen::site +
           QStringLiteral("/site/files/downloads/Waarschuwing_%1.%2.txt").arg(versie.major).arg(versie.minor);
}

void nsBestand::haalVersieWaarschuwing(QString &tekst) {
    using nsFundamentHaken::eInstelling;
    tekst.clear();
    if (ClsWWWWrapper::isVerbonden())
        tekst = alsPlatteTekst(neemOfHaal(versieWaarschuwingAdres(ClsVersie::vanProgramma())));
    vergeetVersieWaarschuwing();
    if (tekst.isEmpty()) {
        nsFundamentHaken::zetGetal(eInstelling::DateCheckWarning, 0);
        return;
    }
    const nsFundamentHaken::Datums &datums = nsFundamentHaken::datums();
    if (!datums.isCompleet())
        return; // without dates there is no once-a-day rule: the warning is shown
    const quint32 vandaag = datums.vandaag();
    const auto volgende = quint32(nsFundamentHaken::getal(eInstelling::DateCheckWarning));
    if (volgende != 0 && datums.vergelijk(vandaag, volgende) < 0)
        tekst.clear();
    nsFundamentHaken::zetGetal(eInstelling::DateCheckWarning, qint32(datums.volgendeDag(vandaag)));
}

void nsBestand::haalVersieWaarschuwingVooruit() {
    vergeetVersieWaarschuwing();
    if (!ClsWWWWrapper::isVerbonden())
        return;
    const QString adres = versieWaarschuwingAdres(ClsVersie::vanProgramma());
    try {
        vooruit() = ClsVooruit{adres, std::async(std::launch::async, haal, adres)};
    } catch (const std::system_error &) {
        // Without a thread to spare, the warning is fetched when it is shown.
    }
}

void nsBestand::vergeetVersieWaarschuwing() {
    vooruit().reset();
}
