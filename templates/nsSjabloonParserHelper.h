// Helpers of the interpreter that work on values alone.
#pragma once

#include <QString>
#include <QStringList>

namespace nsSjabloonParserHelper {
// The packed date laid out by the picture: runs of D, M and Y are day, month and year patterns,
// every other character is copied. An empty picture gives the preferences' date style.
QString datumVolgensPatroon(quint32 datum, const QString &patroon);

// The full paths of the references to one placeholder (the placeholder, then the path up to the
// next double quote), appended to the list; a placeholder without a later quote is ignored.
void verzamelMateriaal(const QString &tekst, const QString &plaatshouder, const QString &map, QStringList &paden);
// Copies every file the text refers to through "$MATERIAAL" or "$KWENDEL1".."$KWENDEL4" into
// the folder under its own name; a file already there is kept. Failures are not reported.
void kopieerMateriaalUitTekst(const QString &tekst, const QString &uitvoermap);
// Every such reference replaced by the bare file name it was copied under.
QString verwijzingenNaarKopie(const QString &tekst);
// Web addresses made links for the source and note keywords when the file mode is HTML or HTM.
void maakLinksVoorHtml(qint32 tokenId, QString &tekst, const QString &bestandsmodus);
} // namespace nsSjabloonParserHelper
