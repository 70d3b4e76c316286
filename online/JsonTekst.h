// JSON text for the matching service, put together from fragments: no parser, no document tree.
#pragma once

#include <QString>

// Keys are written as given; text values escaped. Only the key separator `" : "` holds blanks; the
// comma flag appends one "," to the fragment.
QString jsonObjectBegin();
QString jsonObjectEinde(bool komma);
QString jsonArrayBegin(const QString &sleutel);
QString jsonArrayEinde(bool komma);
QString jsonSleutelWaarde(const QString &sleutel, const QString &waarde, bool komma);
QString jsonSleutelGetal(const QString &sleutel, qint32 getal, bool komma);
// A backslash before every double quote and backslash; a control character other than carriage
// return and line feed as \u00XX, which keeps a tab from making the text invalid. Carriage returns
// and line feeds stay: the request removes them from its whole text afterwards.
QString jsonEscape(const QString &tekst);
