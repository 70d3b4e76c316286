// The lexer of the template language: the next keyword of a template, with the free text between
// keywords copied to an output on the way. Its state (last index, pushed-back index) lives in the
// dictionary, so every interpreter has its own.
#pragma once

#include "templates/tokens/ClsSjabloonTokens.h"

#include <QList>
#include <QString>
#include <QStringView>

class ClsSjabloonBestandenRegelnummer;
struct ClsSjabloonBlokContext;

namespace nsSjabloonLexer {
// Returns the id of the keyword read (0 at the end or when none stands here) and its dictionary
// index. With kopieer, text that is no keyword goes to uitvoer and reading goes on to a keyword or
// the end; without it the read stops before the first unit that does not begin a keyword.
// expressie wraps "!", "<", "=", ">" (each optionally followed by "=") in "[&" and "&]".
qint32 leesToken(ClsSjabloonTokens &tokens, ClsSjabloonBestandenRegelnummer &bron,
                 ClsSjabloonBestandenRegelnummer &uitvoer, qint32 &index, const ClsSjabloonBlokContext &context,
                 bool kopieer, bool expressie);
// leesToken without local names, copying or expression mode: a keyword exactly here, or 0.
qint32 leesVolgendToken(ClsSjabloonTokens &tokens, ClsSjabloonBestandenRegelnummer &bron,
                        ClsSjabloonBestandenRegelnummer &uitvoer, qint32 &index);
qint32 laatsteTokenId(const ClsSjabloonTokens &tokens);
// From now on the copying reads of bron (null: none) are remembered by their start: a read from a
// place read before replays what it wrote there, a local name looked up anew, instead of reading
// the text unit by unit. Valid while bron's text and the dictionary stay as they are.
void onthoudLezingen(ClsSjabloonTokens &tokens, const ClsSjabloonBestandenRegelnummer *bron);
// Skips a comment that begins with the unit c just read; false (nothing consumed) when none does.
bool slaCommentaarOver(ClsSjabloonBestandenRegelnummer &bron, char16_t c);
// The rest of a block comment whose "[" is consumed and whose "#" is next; nested ones included.
void slaBlokcommentaarOver(ClsSjabloonBestandenRegelnummer &bron);
// The value text of the first local name called naam (numbers in decimal, other kinds empty).
bool zoekLokaleNaam(const QList<ClsSjabloonParameter> &namen, QStringView naam, QString &waarde);
// "_", a letter or digit, or a unit whose low byte lies in 192..254.
bool isIdentifierTeken(char16_t c);
} // namespace nsSjabloonLexer
