// The view's own script of the user's input.
#include "platform/ui/web/nsGebruikersinvoer.h"

#include <QRandomGenerator>

namespace {
// Only trusted events count: a page's script can make events, but not trusted ones. Focus that
// comes from the user's Tab or from a press on the element itself is the user's choice; every
// other focus (autofocus, a label, an in-page link's target, a script's focus()) is not. Whether a
// link can be seen is not asked: no look at styles can tell what the user saw.
const char kScript[] = R"JS((function () {
    'use strict';
    // Run once per document: the view also runs it when a load ends (see bron).
    if (window.kwGebruikersinvoer)
        return;
    window.kwGebruikersinvoer = true;
    const sleutel = '@SLEUTEL@';
    // The element the user chose; a Tab whose move is still to be seen; where the last press landed.
    let gekozen = null, naTab = false, drukDoel = null, drukZiel = null;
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
    function isVerzendknop(n) {
        return n && n.form && ((n.localName === 'button' && n.type === 'submit') ||
                               (n.localName === 'input' && (n.type === 'submit' || n.type === 'image')));
    }
    // What the user's action on the element would open: a link's address, or where a form's send
    // button (or Enter in one of its fields) sends it; nothing for anything else.
    function ziel(n, metEnter) {
        const l = link(n);
        if (l)
            return l;
        for (let m = n; m; m = m.parentNode)
            if (isVerzendknop(m))
                return m;
        return metEnter && n && n.form && n.localName === 'input' ? n : null;
    }
    function adresVan(z) {
        if (!z)
            return '';
        if (z.localName === 'a' || z.localName === 'area')
            return z.href;
        // Enter in a field sends the form as its first send button would; a button may name an
        // address of its own.
        const knop = isVerzendknop(z) ? z : Array.prototype.find.call(z.form.elements, isVerzendknop);
        return knop && knop.hasAttribute('formaction') ? knop.formAction : z.form.action;
    }
    // A key of the page's own (accesskey) would follow a link at a key press meant for the window.
    // The browser looks for one at the character that a key with Alt makes, after its keydown: the
    // keys go before that, and once the page is parsed.
    function zonderToetsen() {
        for (const n of document.querySelectorAll('[accesskey]'))
            n.removeAttribute('accesskey');
    }
    addEventListener('DOMContentLoaded', zonderToetsen, true);
    addEventListener('keydown', function (e) {
        if (e.isTrusted && (e.altKey || e.ctrlKey || e.metaKey))
            zonderToetsen();
    }, true);
    function toets(e) {
        if (!e.isTrusted)
            return;
        naEenTab();
        if (e.key === 'Tab') {
            naTab = e.type === 'keydown';
            return;
        }
        if (e.key !== 'Enter' && e.key !== ' ')
            return;
        const a = actief();
        if (a && a !== gekozen)
            e.preventDefault();
        else if (a)
            meld('actie', adresVan(ziel(a, e.key === 'Enter')));
    }
    addEventListener('keydown', toets, true);
    addEventListener('keypress', toets, true);
    addEventListener('keyup', toets, true);
    // The element itself, also inside a shadow tree of the page.
    function doelVan(e) {
        const pad = e.composedPath();
        return pad.length ? pad[0] : e.target;
    }
    addEventListener('mousedown', function (e) {
        if (!e.isTrusted)
            return;
        naEenTab();
        drukDoel = e.target;
        drukZiel = ziel(doelVan(e), false);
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
        const z = ziel(doelVan(e), false);
        meld('actie', e.button <= 1 && z && z === drukZiel ? adresVan(z) : '');
        drukDoel = null;
        drukZiel = null;
    }, true);
    if (document.readyState !== 'loading')
        zonderToetsen();
    if (window === window.top)
        meld('document', location.href);
})();
)JS";
} // namespace

// The key lands between single quotes in the script, so it may hold no quote, backslash or line
// break; the hexadecimal digits of nieuweSleutel() meet that. fromLatin1 turns each byte of the
// literal into one character, so the script's text has to stay plain ASCII: an accented letter
// stored as UTF-8 would come out as two characters.
QString nsGebruikersinvoer::bron(const QString &sleutel) {
    return QString::fromLatin1(kScript).replace(QStringLiteral("@SLEUTEL@"), sleutel);
}

// The listeners have to be on the window before the page can add its own: at a capturing listener
// on the same window the one added first runs first, and only then can preventDefault and the
// bookkeeping of the chosen element come before what the page does.
QWebEngineScript nsGebruikersinvoer::script(const QString &sleutel) {
    QWebEngineScript s;
    s.setName(QStringLiteral("gebruikersinvoer"));
    s.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // The page shares the document with this world but not its variables, so it sees neither the
    // key nor the flag kwGebruikersinvoer. A second run of bron() has to take place in this same
    // world: in another one the flag would be missing and each key and click would be reported
    // twice.
    s.setWorldId(QWebEngineScript::ApplicationWorld);
    // A key or a click is sent to the document of the frame it falls in, and listeners in the top
    // frame never hear of it. Each frame therefore keeps its own chosen element and pressed link;
    // the 'document' message still comes from the top frame alone.
    s.setRunsOnSubFrames(true);
    s.setSourceCode(bron(sleutel));
    return s;
}

// A message reads key, colon, kind, colon, address. With the key "ab12" the text "ab12:actie:x:y"
// has a prefix of 5 characters and its next colon at 10, which gives the kind "actie" and the
// address "x:y".
nsGebruikersinvoer::Melding nsGebruikersinvoer::lees(const QString &sleutel, const QString &tekst) {
    const QString begin = sleutel + u':';
    // With an empty key the prefix would be a bare colon, and every console line that starts with
    // one would pass for a message of the script.
    if (sleutel.isEmpty() || !tekst.startsWith(begin))
        return {};
    // Only the first colon after the prefix divides the text: the kinds hold none, while an
    // address has at least the one after its scheme.
    const qsizetype dubbelepunt = tekst.indexOf(u':', begin.size());
    if (dubbelepunt < 0)
        return {};
    const QStringView soort = QStringView(tekst).sliced(begin.size(), dubbelepunt - begin.size());
    Melding m;
    // A kind that is not known gives Geen, though the address is still filled in below; soort
    // decides whether adres means anything.
    m.soort = soort == u"actie" ? eSoort::Actie : soort == u"document" ? eSoort::Document : eSoort::Geen;
    m.adres = tekst.mid(dubbelepunt + 1);
    return m;
}

// The result is up to 32 lower-case hexadecimal digits. Leading zeros are not written, so the
// length varies: the numbers 0x0f and 0xa0 would give "fa0". It holds no colon or quote, which
// both bron() and lees() count on.
QString nsGebruikersinvoer::nieuweSleutel() {
    // The system's generator is used and not a seeded one, so that a page cannot work out the key
    // from other random numbers and write messages that lees() would accept.
    QRandomGenerator64 *bron = QRandomGenerator64::system();
    return QString::number(bron->generate(), 16) + QString::number(bron->generate(), 16);
}
