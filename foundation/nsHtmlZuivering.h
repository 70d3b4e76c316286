// Makes markup from a family tree (notes, imported texts) harmless before it goes into HTML.
#pragma once

#include <QString>
#include <QStringView>

namespace nsHtmlZuivering {
// Appends the fragment to uit with its text and harmless markup unchanged, but without script
// and style elements (content included), comments, event-handler attributes (on…=), srcdoc,
// attributes that place or size an element (style, width, height, …), move the focus
// (autofocus, tabindex, accesskey) or name it as a link target (id, name), and links whose scheme is not
// http, https, mailto or file. Elements that would make a browser read what follows differently
// from this filter (title, textarea, iframe, svg, …), and those that embed, style or cover the page
// or send a form (object, link, dialog, form, button, …), lose their tags, keeping their content as
// ordinary markup. A "<" that does not begin a complete tag becomes "&lt;", so the fragment ends
// outside any tag and the text after it cannot add attributes.
void voegVeiligToe(QStringView fragment, QString &uit);

// True when a link (an attribute value as written) is relative or has one of the safe schemes.
// Character references are decoded and blanks removed first, as a browser does.
bool isVeiligeLink(QStringView waarde);

// True when the text, read as a link the way isVeiligeLink reads it, has a scheme that runs
// script or carries a page of its own: javascript, vbscript or data.
bool heeftScriptschema(QStringView waarde);
} // namespace nsHtmlZuivering
