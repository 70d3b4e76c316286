// The markup filter for texts from a family tree: a tokenizer that splits tags the way an HTML
// browser does, so that nothing the browser would run can hide from it.
#include "foundation/nsHtmlZuivering.h"

#include <QStringTokenizer>
#include <QVarLengthArray>

namespace {
struct Attribuut {
    QStringView naam;
    QStringView waarde;
    QStringView ruw; // the attribute as written, value and quotes included
};

struct Tag {
    QStringView naam;
    bool eindtag = false;
    qsizetype einde = 0; // position after the closing ">"
    QVarLengthArray<Attribuut, 8> attributen;
};

bool isWit(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isEen(QStringView naam, std::initializer_list<const char16_t *> namen) {
    for (const char16_t *n : namen)
        if (naam.compare(QStringView(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Elements dropped with their content.
bool isVerbodenElement(QStringView naam) {
    return isEen(naam, {u"script", u"style"});
}

// Tags dropped, content kept: browsers read the content of the first group as plain text up to
// their end tag (which would let a quoted attribute here hide live markup there); the second group
// can change links or the page at run time; the third embeds a page of its own, styles the whole
// page, sends a form or lies over the page (an open dialog); the last switches the browser to
// another kind of markup, which this filter does not read. A note needs none of them: its text
// shows and its links work without.
bool isWeggelatenTag(QStringView naam) {
    return isEen(naam,
                 {u"title",     u"textarea", u"xmp",      u"iframe",  u"noembed", u"noframes", u"noscript",
                  u"plaintext", u"set",      u"animate",  u"meta",    u"base",    u"object",   u"embed",
                  u"applet",    u"frame",    u"frameset", u"portal",  u"link",    u"form",     u"input",
                  u"button",    u"select",   u"keygen",   u"isindex", u"dialog",  u"svg",      u"math"});
}

// Attributes that place or size an element: with them a link could lie over the whole page, so
// that every click on the report went to it. The templates carry the report's own styling.
bool isPlaatsingsattribuut(QStringView naam) {
    return isEen(naam, {u"style", u"width", u"height", u"size", u"sizes", u"border", u"cellpadding",
                        u"cellspacing", u"hspace", u"vspace"});
}

// Attributes that move the focus or give an element a key of its own: a link of a note that had the
// focus when the page loaded, or a key, would follow at one Enter or key press meant for the window.
bool isFocusattribuut(QStringView naam) {
    return isEen(naam, {u"autofocus", u"tabindex", u"accesskey"});
}

// Attributes that name an element as a link target: a note's link named as a person's own anchor
// further on would take that person's links (the browser goes to, and focuses, the first element
// of a name), and the user's next Enter would follow the note's link instead.
bool isAnkerattribuut(QStringView naam) {
    return isEen(naam, {u"id", u"name"});
}

bool isLinkAttribuut(QStringView naam) {
    return isEen(naam, {u"href",     u"src",      u"action",    u"formaction", u"background", u"cite",
                        u"data",     u"poster",   u"lowsrc",    u"dynsrc",     u"longdesc",   u"manifest",
                        u"codebase", u"classid",  u"usemap",    u"icon",       u"profile",    u"ping",
                        u"archive",  u"xml:base", u"xlink:href"});
}

bool isVerbodenAttribuut(const Attribuut &a) {
    if (a.naam.startsWith(u"on", Qt::CaseInsensitive) || isEen(a.naam, {u"srcdoc"}) ||
        isPlaatsingsattribuut(a.naam) || isFocusattribuut(a.naam) || isAnkerattribuut(a.naam))
        return true;
    if (isEen(a.naam, {u"srcset"})) {
        // Candidates "link [descriptor]" separated by commas.
        for (QStringView kandidaat : QStringTokenizer{a.waarde, u','}) {
            kandidaat = kandidaat.trimmed();
            const qsizetype wit = kandidaat.indexOf(u' ');
            if (!nsHtmlZuivering::isVeiligeLink(wit < 0 ? kandidaat : kandidaat.first(wit)))
                return true;
        }
        return false;
    }
    return isLinkAttribuut(a.naam) && !nsHtmlZuivering::isVeiligeLink(a.waarde);
}

qsizetype slaWitOver(QStringView s, qsizetype i) {
    while (i < s.size() && isWit(s[i]))
        ++i;
    return i;
}

// Reads the tag that starts at s[i] == '<' as a browser's tokenizer does. False when the tag does
// not end within s.
bool leesTag(QStringView s, qsizetype i, Tag &tag) {
    const qsizetype n = s.size();
    qsizetype p = i + 1;
    if (p < n && s[p] == u'/') {
        tag.eindtag = true;
        ++p;
    }
    const qsizetype naamBegin = p;
    while (p < n && !isWit(s[p]) && s[p] != u'/' && s[p] != u'>')
        ++p;
    tag.naam = s.sliced(naamBegin, p - naamBegin);
    for (;;) {
        p = slaWitOver(s, p);
        if (p >= n)
            return false;
        if (s[p] == u'>') {
            tag.einde = p + 1;
            return true;
        }
        if (s[p] == u'/') {
            ++p;
            continue;
        }
        const qsizetype begin = p++; // the first character is part of the name, even "="
        while (p < n && !isWit(s[p]) && s[p] != u'/' && s[p] != u'>' && s[p] != u'=')
            ++p;
        Attribuut a{s.sliced(begin, p - begin), {}, {}};
        qsizetype einde = p;
        p = slaWitOver(s, p);
        if (p < n && s[p] == u'=') {
            p = slaWitOver(s, p + 1);
            if (p >= n)
                return false;
            if (s[p] == u'"' || s[p] == u'\'') {
                const qsizetype sluit = s.indexOf(s[p], p + 1);
                if (sluit < 0)
                    return false;
                a.waarde = s.sliced(p + 1, sluit - p - 1);
                p = sluit + 1;
            } else {
                const qsizetype waardeBegin = p;
                while (p < n && !isWit(s[p]) && s[p] != u'>')
                    ++p;
                a.waarde = s.sliced(waardeBegin, p - waardeBegin);
            }
            einde = p;
        }
        a.ruw = s.sliced(begin, einde - begin);
        tag.attributen.append(a);
    }
}

// Position after the end tag of a dropped element, or the end of s when it has none.
qsizetype eindeVanElement(QStringView s, qsizetype vanaf, QStringView naam) {
    for (qsizetype p = vanaf; (p = s.indexOf(u"</", p)) >= 0; p += 2) {
        const qsizetype na = p + 2 + naam.size();
        if (s.sliced(p + 2).startsWith(naam, Qt::CaseInsensitive) &&
            (na >= s.size() || isWit(s[na]) || s[na] == u'/' || s[na] == u'>')) {
            Tag eind;
            return leesTag(s, p, eind) ? eind.einde : s.size();
        }
    }
    return s.size();
}

// Comments, CDATA, doctypes and processing instructions ("<!", "<?", "</" without a name):
// the position after their end as a browser sees it, or -1 when they do not end within s.
qsizetype eindeVanDeclaratie(QStringView s, qsizetype i) {
    const QStringView rest = s.sliced(i);
    if (rest.startsWith(u"<!--")) {
        // Searching from "<!" also ends the empty comments "<!-->" and "<!--->", like a browser.
        const qsizetype p = s.indexOf(u"-->", i + 2);
        return p < 0 ? -1 : p + 3;
    }
    if (rest.startsWith(u"<![CDATA[")) {
        const qsizetype p = s.indexOf(u"]]>", i + 9);
        return p < 0 ? -1 : p + 3;
    }
    const qsizetype p = s.indexOf(u'>', i + 1);
    return p < 0 ? -1 : p + 1;
}

void voegTagToe(const Tag &tag, QStringView ruw, QString &uit) {
    bool schoon = true;
    for (const Attribuut &a : tag.attributen)
        schoon = schoon && !isVerbodenAttribuut(a);
    if (schoon || tag.eindtag) {
        uit += ruw; // an end tag's attributes mean nothing to a browser
        return;
    }
    uit += u'<';
    uit += tag.naam;
    for (const Attribuut &a : tag.attributen) {
        if (isVerbodenAttribuut(a))
            continue;
        uit += u' ';
        uit += a.ruw;
    }
    uit += u'>';
}

// Appends the code point of a character reference, or U+FFFD for one that is not a character.
void voegCodepuntToe(char32_t c, QString &uit) {
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    uit += QString::fromUcs4(&c, 1);
}

// The value with numeric references and the named ones that matter in a scheme decoded.
QString decodeer(QStringView waarde) {
    QString uit;
    uit.reserve(waarde.size());
    const qsizetype n = waarde.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (waarde[i] != u'&') {
            uit += waarde[i];
            continue;
        }
        const QStringView rest = waarde.sliced(i);
        if (rest.startsWith(u"&colon;") || rest.startsWith(u"&Tab;") || rest.startsWith(u"&NewLine;")) {
            uit += rest[1] == u'c' ? u':' : u' ';
            i += rest.indexOf(u';');
            continue;
        }
        if (rest.size() < 3 || rest[1] != u'#') {
            uit += u'&';
            continue;
        }
        const bool hex = rest[2] == u'x' || rest[2] == u'X';
        qsizetype p = hex ? 3 : 2;
        char32_t c = 0;
        const qsizetype cijfersBegin = p;
        for (; p < rest.size(); ++p) {
            char16_t d = rest[p].unicode();
            if (hex && d >= u'A' && d <= u'F')
                d += 32;
            int v = -1;
            if (d >= '0' && d <= '9')
                v = d - '0';
            else if (hex && d >= 'a' && d <= 'f')
                v = d - 'a' + 10;
            if (v < 0)
                break;
            c = qMin<char32_t>(c * (hex ? 16 : 10) + v, 0x110000);
        }
        if (p == cijfersBegin) {
            uit += u'&';
            continue;
        }
        voegCodepuntToe(c, uit);
        i += (p < rest.size() && rest[p] == u';') ? p : p - 1;
    }
    return uit;
}
// After a tag or comment that never ends a browser would swallow everything up to the end of the
// page: the rest is shown as plain text instead.
void voegAlsTekstToe(QStringView rest, QString &uit) {
    for (QChar c : rest) {
        if (c == u'<')
            uit += u"&lt;";
        else
            uit += c;
    }
}

} // namespace

namespace {
// The link as a browser reads it: references decoded, blanks and control characters dropped.
QString alsLink(QStringView waarde) {
    // Browsers drop blanks and control characters around a link and tabs and line breaks in it.
    QString link;
    for (QChar c : decodeer(waarde))
        if (c.unicode() > 0x20)
            link += c;
    return link;
}
} // namespace

bool nsHtmlZuivering::heeftScriptschema(QStringView waarde) {
    const QString link = alsLink(waarde);
    const qsizetype p = link.indexOf(u':');
    return p > 0 && isEen(QStringView(link).first(p), {u"javascript", u"vbscript", u"data"});
}

bool nsHtmlZuivering::isVeiligeLink(QStringView waarde) {
    const QString link = alsLink(waarde);
    const qsizetype p = link.indexOf(u':');
    if (p < 0)
        return true;
    for (qsizetype i = 0; i < p; ++i)
        if (link[i] == u'/' || link[i] == u'?' || link[i] == u'#')
            return true; // a relative link with a colon further on
    const QStringView schema = QStringView(link).first(p);
    return isEen(schema, {u"http", u"https", u"mailto", u"file"});
}

void nsHtmlZuivering::voegVeiligToe(QStringView s, QString &uit) {
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = s.indexOf(u'<', i);
        if (lt < 0) {
            uit += s.sliced(i);
            return;
        }
        uit += s.sliced(i, lt - i);
        i = lt;
        const QChar volgende = i + 1 < n ? s[i + 1] : QChar();
        const bool eindtagNaam = volgende == u'/' && i + 2 < n && isAsciiLetter(s[i + 2]);
        if (isAsciiLetter(volgende) || eindtagNaam) {
            Tag tag;
            if (!leesTag(s, i, tag))
                return voegAlsTekstToe(s.sliced(i), uit);
            if (isVerbodenElement(tag.naam)) {
                i = tag.eindtag ? tag.einde : eindeVanElement(s, tag.einde, tag.naam);
                continue;
            }
            if (!isWeggelatenTag(tag.naam))
                voegTagToe(tag, s.sliced(i, tag.einde - i), uit);
            i = tag.einde;
        } else if (volgende == u'!' || volgende == u'?' || volgende == u'/') {
            const qsizetype einde = eindeVanDeclaratie(s, i);
            if (einde < 0)
                return voegAlsTekstToe(s.sliced(i), uit);
            i = einde; // nothing of it is shown
        } else {
            // "a < b" is text to a browser too, unless what follows in the output could start a
            // tag: another "<" (whose markup may be dropped) or whatever follows the fragment.
            uit += (volgende.isNull() || volgende == u'<') ? u"&lt;" : u"<";
            ++i;
        }
    }
}
