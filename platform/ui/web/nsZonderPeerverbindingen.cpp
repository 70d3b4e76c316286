// The script without peer connections.
#include "platform/ui/web/nsZonderPeerverbindingen.h"

namespace {
// Descriptors and options are made without a prototype: a page that adds "get" or "value" to
// Object.prototype would otherwise change what they say.
const char kScript[] = R"JS((function () {
    'use strict';
    const merk = '__kwendelZonderPeerverbindingen';
    const apply = Reflect.apply, namen = Object.getOwnPropertyNames, beschrijf = Object.getOwnPropertyDescriptor,
          definieer = Object.defineProperty, heeftEigen = Object.prototype.hasOwnProperty,
          begintMet = String.prototype.startsWith, zoekAlle = Document.prototype.querySelectorAll,
          haalWeg = Element.prototype.remove, luister = EventTarget.prototype.addEventListener;
    if (beschrijf(window, merk))
        return; // made safe already, by the window above it
    const lengte = beschrijf(window, 'length').get, ouder = beschrijf(window, 'parent').get,
          vensterVanDocument = beschrijf(Document.prototype, 'defaultView').get;
    const kWegen = [
        ['Node', ['appendChild', 'insertBefore', 'replaceChild']],
        ['Element', ['append', 'prepend', 'before', 'after', 'replaceWith', 'replaceChildren',
                     'insertAdjacentElement', 'insertAdjacentHTML', 'innerHTML', 'outerHTML']],
        ['CharacterData', ['before', 'after', 'replaceWith']],
        ['DocumentType', ['before', 'after', 'replaceWith']],
        ['Document', ['append', 'prepend', 'replaceChildren', 'write', 'writeln', 'execCommand', 'body', 'open']],
        ['DocumentFragment', ['append', 'prepend', 'replaceChildren']],
        ['ShadowRoot', ['innerHTML']],
        ['Range', ['insertNode', 'surroundContents']],
        ['HTMLIFrameElement', ['contentWindow', 'contentDocument', 'getSVGDocument']],
        ['HTMLFrameElement', ['contentWindow', 'contentDocument']],
        ['HTMLObjectElement', ['contentWindow', 'contentDocument', 'getSVGDocument']],
        ['HTMLEmbedElement', ['getSVGDocument']],
    ];
    const kDelen = ['value', 'get', 'set'];
    const kNamen = ['RTC', 'webkitRTC', 'WebTransport'];

    // A window of this origin: its RTC interfaces go and its ways to other windows are guarded.
    function schoon(w) {
        try {
            if (beschrijf(w, merk))
                return;
            definieer(w, merk, {__proto__: null, value: true});
        } catch (e) {
            return; // another origin: its documents run this script before their own
        }
        const n = namen(w);
        for (let i = 0; i < n.length; i++)
            for (let j = 0; j < kNamen.length; j++)
                if (apply(begintMet, n[i], [kNamen[j]]))
                    delete w[n[i]];
        for (let i = 0; i < kWegen.length; i++) {
            const soort = w[kWegen[i][0]], proto = soort && soort.prototype;
            for (let j = 0; proto && j < kWegen[i][1].length; j++)
                bewaak(proto, kWegen[i][1][j]);
        }
        bewaak(w, 'open');
        try { // what the parser adds, before the page's next script
            new w.MutationObserver(schoonAlles).observe(w.document, {__proto__: null, childList: true, subtree: true});
        } catch (e) {
        }
        try { // a frame that went to a new document (about:blank runs no script of the view); a load of
              // an element never reaches the window, its document catches it before the page's own
            apply(luister, w.document, ['load', schoonAlles, true]);
        } catch (e) {
        }
        zonderIngebed(w);
    }
    // An object or embed makes its window only when the page is laid out, which a script can ask
    // for at any moment after no call of the above: a package page has neither.
    function zonderIngebed(w) {
        try {
            const lijst = apply(zoekAlle, w.document, ['object,embed']);
            for (let i = 0; i < lijst.length; i++)
                apply(haalWeg, lijst[i], []);
        } catch (e) {
        }
    }
    // The window itself, then every frame below it.
    function schoonBoom(w) {
        schoon(w);
        zonderIngebed(w);
        let aantal = 0;
        try {
            aantal = apply(lengte, w, []);
        } catch (e) {
            return;
        }
        for (let i = 0; i < aantal; i++) {
            let kind = null;
            try {
                kind = w[i];
            } catch (e) {
            }
            if (kind)
                schoonBoom(kind);
        }
    }
    // Every window of this origin from the highest one above this window down.
    function schoonAlles() {
        let w = window;
        for (;;) {
            const p = apply(ouder, w, []);
            if (!p || p === w)
                break;
            try {
                beschrijf(p, merk);
            } catch (e) {
                break;
            }
            w = p;
        }
        schoonBoom(w);
    }
    // The window a call gave (itself, or a document's), or null for anything else.
    function vensterVan(x) {
        try {
            return apply(vensterVanDocument, x, []);
        } catch (e) {
        }
        try {
            apply(lengte, x, []);
            return x;
        } catch (e) {
            return null;
        }
    }
    function naElkeAanroep(functie) {
        return function () {
            let uit;
            try {
                uit = apply(functie, this, arguments);
            } finally {
                schoonAlles();
            }
            const venster = uit && typeof uit === 'object' ? vensterVan(uit) : null;
            if (venster)
                schoonBoom(venster);
            return uit;
        };
    }
    function bewaak(doel, naam) {
        const b = beschrijf(doel, naam);
        if (!b)
            return;
        const nieuw = {__proto__: null};
        for (let i = 0; i < kDelen.length; i++)
            if (apply(heeftEigen, b, [kDelen[i]]))
                nieuw[kDelen[i]] = typeof b[kDelen[i]] === 'function' ? naElkeAanroep(b[kDelen[i]]) : b[kDelen[i]];
        nieuw.configurable = b.configurable;
        nieuw.enumerable = b.enumerable;
        if (apply(heeftEigen, b, ['writable']))
            nieuw.writable = b.writable;
        definieer(doel, naam, nieuw);
    }
    schoon(window);
})();
)JS";
} // namespace

// The script first marks a window, then deletes every own name that begins with one of three
// prefixes: RTCPeerConnection goes, Request stays. After that it wraps the methods and properties
// in kWegen. Each wrapped call runs the original and then schoonAlles(), also when the original
// throws: it climbs to the highest window of the same origin and goes down through all frames
// below it. A window that has the mark is not wrapped a second time, so repeated rounds stay cheap
// and no wrapper ends up around another.
QWebEngineScript nsZonderPeerverbindingen::script() {
    QWebEngineScript s;
    s.setName(QStringLiteral("zonder peerverbindingen"));
    // The script's first lines put Reflect.apply, Object.defineProperty and the other built-ins it
    // needs into constants. Run any later, it would pick up what the page had put in their place,
    // and objects that the page had already taken hold of would stay in its hands. No element need
    // exist yet at this moment, which is why the script hangs its observer and its load listener
    // on the document itself and not on the body.
    s.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // Each script world has its own global names and prototypes. From a world of the view's own,
    // the deletions and wrappers would change nothing for the page, so this script has to share
    // the page's world. The price is that the page can see the mark on the window; it is defined
    // as neither writable nor configurable, so the page cannot change or delete it.
    s.setWorldId(QWebEngineScript::MainWorld);
    // From one frame the script cannot get into a window of another origin: reading the mark there
    // throws, and schoon() leaves that window alone. Such a frame depends on its own copy of the
    // script. In a frame of the same origin that a window above it has already handled, the copy
    // finds the mark and stops at once.
    s.setRunsOnSubFrames(true);
    // Each byte of the literal becomes one character here, so the script has to stay plain ASCII:
    // an accented letter stored as UTF-8 would reach the page as two characters.
    s.setSourceCode(QString::fromLatin1(kScript));
    return s;
}
