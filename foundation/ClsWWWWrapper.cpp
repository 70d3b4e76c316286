// Fetching a page as text.
#include "foundation/ClsWWWWrapper.h"

#include "foundation/nsWebadressen.h"
#include "platform/nsAnsi.h"

namespace {
// Empty until zetVerbindingstest fills it; while it is empty, isVerbonden asks nsHttp instead.
// Installing an empty function therefore brings the real test back.
std::function<bool()> &verbindingstest() {
    static std::function<bool()> test;
    return test;
}
constexpr qsizetype kBlok = 1023;
} // namespace

nsHttp::Opties ClsWWWWrapper::veiligeOpties(qint64 maxBytes) {
    nsHttp::Opties opties;
    opties.alleenHttps = true;
    opties.maxBytes = maxBytes;
    opties.caBestand = nsWebadressen::siteCertificaten;
    return opties;
}

bool ClsWWWWrapper::isVerbonden() {
    return verbindingstest() ? verbindingstest()() : nsHttp::isVerbonden();
}

void ClsWWWWrapper::zetVerbindingstest(std::function<bool()> test) {
    verbindingstest() = std::move(test);
}

QString ClsWWWWrapper::haalUrl(const QString &adres) const {
    const nsHttp::Antwoord antwoord = nsHttp::haal(adres, m_opties);
    if (!antwoord.isOk())
        return {};
    QString tekst;
    const QByteArray &inhoud = antwoord.inhoud;
    // The code page has one byte per character, so a block border never splits one. A zero byte
    // ends only its own block: in a body of 2,000 bytes whose only zero is at 100, bytes 0 to 99
    // and 1,023 to 1,999 remain.
    for (qsizetype begin = 0; begin < inhoud.size(); begin += kBlok) {
        const qsizetype lengte = qMin(kBlok, inhoud.size() - begin);
        const char *blok = inhoud.constData() + begin;
        const qsizetype nul = qsizetype(std::find(blok, blok + lengte, '\0') - blok);
        tekst += nsAnsi::vanAnsi(blok, nul);
    }
    return tekst;
}
