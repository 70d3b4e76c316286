// Rewriting of the cell markup into QTextDocument rich text.
#include "platform/nsMiniHtml.h"

#include <QHash>

namespace {

// Takes the inside of a tag without its brackets, skips the leading letters and reads name,
// optional "=" and value until the end. Names are stored in lower case, so COLOR is found as
// "color", and a repeated name keeps its last value. From `font COLOR=red size="12"` come color
// "red" and size "12".
QHash<QString, QString> leesAttributen(QStringView tag) {
    QHash<QString, QString> attributen;
    qsizetype i = 0;
    while (i < tag.size() && tag[i].isLetter()) // the tag's name
        ++i;
    while (i < tag.size()) {
        while (i < tag.size() && tag[i].isSpace())
            ++i;
        const qsizetype naamStart = i;
        while (i < tag.size() && (tag[i].isLetterOrNumber() || tag[i] == u'-'))
            ++i;
        const QString naam = tag.mid(naamStart, i - naamStart).toString().toLower();
        if (naam.isEmpty()) {
            // Without this step the loop would stand still on a character that starts no name.
            ++i; // a stray character
            continue;
        }
        while (i < tag.size() && tag[i].isSpace())
            ++i;
        if (i >= tag.size() || tag[i] != u'=') {
            attributen.insert(naam, QString());
            continue;
        }
        ++i;
        while (i < tag.size() && tag[i].isSpace())
            ++i;
        qsizetype waardeStart = i;
        qsizetype waardeEinde;
        // A quoted value may hold spaces and the other kind of quote; with no closing quote it
        // runs to the end of the tag.
        if (i < tag.size() && (tag[i] == u'"' || tag[i] == u'\'')) {
            const QChar quote = tag[i];
            waardeStart = ++i;
            while (i < tag.size() && tag[i] != quote)
                ++i;
            waardeEinde = i;
            if (i < tag.size())
                ++i;
        } else {
            while (i < tag.size() && !tag[i].isSpace())
                ++i;
            waardeEinde = i;
        }
        attributen.insert(naam, tag.mid(waardeStart, waardeEinde - waardeStart).toString());
    }
    return attributen;
}

// Colours as "#RRGGBB", "RRGGBB" (as some callers write them) or a colour name.
QString veiligeKleur(const QString &waarde) {
    // Keeps ASCII letters, digits and '#', so no quote, colon or semicolon reaches the style
    // attribute: "red;x:y" becomes "redxy".
    QString kleur;
    for (QChar c : waarde)
        if (c == u'#' || (c.unicode() < 128 && c.isLetterOrNumber()))
            kleur += c;
    // "FF0000" gets its '#', while "orange", also six characters long, does not parse as
    // hexadecimal and stays a name.
    if (kleur.size() == 6 && !kleur.startsWith(u'#')) {
        bool hex = false;
        kleur.toUInt(&hex, 16);
        if (hex)
            kleur.prepend(u'#');
    }
    return kleur;
}

// Gives an opening span even when no attribute is usable, because the caller counts it and writes
// a closing one later. `FONT color=FF0000 size=12` becomes `<span
// style="color:#FF0000;font-size:12pt;">`.
QString fontAlsSpan(QStringView tag) {
    const QHash<QString, QString> attributen = leesAttributen(tag);
    QString stijl;
    const QString kleur = veiligeKleur(attributen.value(QStringLiteral("color")));
    if (!kleur.isEmpty())
        stijl += QStringLiteral("color:%1;").arg(kleur);
    const QString achtergrond = veiligeKleur(attributen.value(QStringLiteral("bgcolor")));
    if (!achtergrond.isEmpty())
        stijl += QStringLiteral("background-color:%1;").arg(achtergrond);
    bool getal = false;
    const int punten = attributen.value(QStringLiteral("size")).trimmed().toInt(&getal);
    if (getal && punten > 0 && punten < 200)
        stijl += QStringLiteral("font-size:%1pt;").arg(punten);
    return stijl.isEmpty() ? QStringLiteral("<span>") : QStringLiteral("<span style=\"%1\">").arg(stijl);
}

} // namespace

// Goes through the text once, copying what lies between tags and choosing by tag name what happens
// to each tag. "<FONT color=red>a<BLINK>b" becomes `<span style="color:red;">ab</span>`.
QString nsMiniHtml::naarRichText(const QString &celtekst) {
    QString uit;
    uit.reserve(celtekst.size() + 32);
    int openFonts = 0;
    qsizetype i = 0;
    while (i < celtekst.size()) {
        const qsizetype open = celtekst.indexOf(u'<', i);
        const qsizetype sluit = open < 0 ? -1 : celtekst.indexOf(u'>', open);
        // A '<' that no '>' follows is no tag: the rest is copied as it stands.
        if (open < 0 || sluit < 0) {
            uit += QStringView(celtekst).mid(i);
            break;
        }
        uit += QStringView(celtekst).mid(i, open - i);
        const QStringView inhoud = QStringView(celtekst).mid(open + 1, sluit - open - 1);
        const bool afsluitend = inhoud.startsWith(u'/');
        const QStringView naamdeel = afsluitend ? inhoud.mid(1) : inhoud;
        qsizetype n = 0;
        while (n < naamdeel.size() && naamdeel[n].isLetter())
            ++n;
        const QString naam = naamdeel.left(n).toString().toLower();
        if (naam == QLatin1String("font")) {
            if (!afsluitend) {
                uit += fontAlsSpan(naamdeel);
                ++openFonts;
            } else if (openFonts > 0) {
                uit += QStringLiteral("</span>");
                --openFonts;
            }
        } else if (naam != QLatin1String("blink")) {
            uit += QStringView(celtekst).mid(open, sluit - open + 1);
        }
        i = sluit + 1;
    }
    while (openFonts-- > 0)
        uit += QStringLiteral("</span>");
    return uit;
}
