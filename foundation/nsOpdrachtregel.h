// Reading the link parameters ("stamboom=...", "persoon=...") of the program's command line.
#pragma once

#include <QString>
#include <QStringList>

// The value of `sleutel` in the command line: the first occurrence of the key (case-sensitive,
// anywhere) must be followed directly by "="; a value starting with a double quote runs to the next
// double quote, any other to the next space; both also end at the end of the line. Empty when the
// key is missing or its first occurrence is not followed by "=".
QString leesParameter(const QString &opdrachtregel, const QString &sleutel);

// The program's arguments (without its own path) as one command line that leesParameter reads
// back: an argument "key=value" whose value holds a space becomes key="value", any other argument
// with a space is quoted whole.
QString alsOpdrachtregel(const QStringList &argumenten);
