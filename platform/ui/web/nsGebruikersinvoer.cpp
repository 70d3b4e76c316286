// The view's own script of the user's input.
#include "platform/ui/web/nsGebruikersinvoer.h"

#include <QRandomGenerator>

namespace {
// Only trusted events count: a page's script can make events, but not trusted ones. Focus that
// comes from the user's Tab or from a press on the element itself is the user's choice; every
// other focus (autofocus, a label, an in-page link's target, a script's focus()) is not.
const char kScript[] = R"JS((function () {
    'use strict';
    const sleutel = '@SLEUTEL@';
    // The element the user chose; a Tab whose move is still to be seen; the element last pressed on.
    let gekozen = null, naTab = false, drukDoel = null, drukLink = null;
    function meld(soort, adres) { console.log(sleutel + ':' + soort + ':' + adres); }
    function actief() {
        const a = document.activeElement;
        return a && a !== document.body && a !== document.documentElement ? a : null;
    }
    // A page without the window's focus sends no focus events: what a Tab or a press focused is read
    // at the user's next key or release.
    function naEenTab() {
        if (naTab)
            gekozen = actief();
        naTab = false;
    }
    function link(doel) {
        for (let n = doel; n; n = n.parentNode)
            if (n.nodeType === 1 && (n.localName === 'a' || n.localName === 'area') && n.hasAttribute('href'))
                return n;
        return null;
    }
    // A link the user can see: not hidden, not (nearly) transparent, nor its text when it has no picture.
    function zichtbaar(l) {
        let dekking = 1;
        for (let n = l; n && n.nodeType === 1; n = n.parentNode)
            dekking *= parseFloat(getComputedStyle(n).opacity);
        const stijl = getComputedStyle(l);
        if (dekking < 0.5 || stijl.visibility !== 'visible')
            return false;
        if (l.querySelector('img, svg, video, canvas, picture'))
            return true;
        const kleur = /rgba\([^)]*,\s*([\d.]+)\)/.exec(stijl.color);
        return !kleur || parseFloat(kleur[1]) >= 0.5;
    }
    function toets(e) {
        if (!e.isTrusted)
            return;
        naEenTab();
        if (e.key === 'Tab') {
            naTab = e.type === 'keydown';
            return;
        }
        const a = actief();
        if ((e.key === 'Enter' || e.key === ' ') && a && a !== gekozen)
            e.preventDefault();
    }
    addEventListener('keydown', toets, true);
    addEventListener('keypress', toets, true);
    addEventListener('keyup', toets, true);
    addEventListener('mousedown', function (e) {
        if (!e.isTrusted)
            return;
        naEenTab();
        drukDoel = e.target;
        drukLink = link(e.target);
    }, true);
    addEventListener('mouseup', function (e) {
        if (!e.isTrusted)
            return;
        naEenTab();
        // The press focused the element it landed on, or one around it; a label's field or an
        // in-page link's target gets the focus only after the release.
        const a = actief();
        if (drukDoel && a && a.contains(drukDoel))
            gekozen = a;
        const l = link(e.target);
        meld('klik', e.button <= 1 && l && l === drukLink && zichtbaar(l) ? l.href : '');
        drukDoel = null;
        drukLink = null;
    }, true);
    if (window === window.top)
        meld('document', location.href);
})();
)JS";
} // namespace

QWebEngineScript nsGebruikersinvoer::script(const QString &sleutel) {
    QWebEngineScript s;
    s.setName(QStringLiteral("gebruikersinvoer"));
    s.setInjectionPoint(QWebEngineScript::DocumentCreation);
    s.setWorldId(QWebEngineScript::ApplicationWorld);
    s.setRunsOnSubFrames(true);
    s.setSourceCode(QString::fromLatin1(kScript).replace(QStringLiteral("@SLEUTEL@"), sleutel));
    return s;
}

nsGebruikersinvoer::Melding nsGebruikersinvoer::lees(const QString &sleutel, const QString &tekst) {
    const QString begin = sleutel + u':';
    if (sleutel.isEmpty() || !tekst.startsWith(begin))
        return {};
    const qsizetype dubbelepunt = tekst.indexOf(u':', begin.size());
    if (dubbelepunt < 0)
        return {};
    const QStringView soort = QStringView(tekst).sliced(begin.size(), dubbelepunt - begin.size());
    Melding m;
    m.soort = soort == u"klik" ? eSoort::Klik : soort == u"document" ? eSoort::Document : eSoort::Geen;
    m.adres = tekst.mid(dubbelepunt + 1);
    return m;
}

QString nsGebruikersinvoer::nieuweSleutel() {
    QRandomGenerator64 *bron = QRandomGenerator64::system();
    return QString::number(bron->generate(), 16) + QString::number(bron->generate(), 16);
}
