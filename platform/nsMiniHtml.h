// The grids' cell markup turned into the rich text that QTextDocument renders.
#pragma once

#include <QString>

namespace nsMiniHtml {

// Cell markup uses <FONT color=… bgcolor=… size=…> with the size in points, <BLINK> that is often
// left open, and closing tags that may stand without an opener. The result writes each FONT as a
// <span> with a style (colour, background, point size), drops BLINK, drops a </FONT> that closes
// nothing and closes what is left open at the end. Everything else (<b>, <i>, <u>, <IMG>, <a href>,
// entities) passes unchanged. Attribute values are reduced to the characters a colour or number
// needs, so a cell cannot inject style rules.
QString naarRichText(const QString &celtekst);

} // namespace nsMiniHtml
