// The known name particles in search order, lower case: three words, two words, abbreviations, letters.
#pragma once

#include <array>
#include <string_view>

namespace nsTussenvoegsels {
// The order is part of the data. A search that takes the first hit must meet a longer particle
// before the shorter one it starts with: "van de l'" stands before "van de", and that before
// "van", so a name with "van der" is not cut off after "van". Put a new entry ahead of its own
// shorter forms. Entries carry no trailing space, so "de" also matches the start of "dekker"
// unless the search checks the word boundary. Text must be lower-cased before comparing. Keep the
// declared count in step: with too few entries the array still compiles and ends in empty views.
inline constexpr std::array<std::u16string_view, 297> tussenvoegselTabel = {
    u"de die le", u"de van der", u"uijt te de", u"uit te de", u"uyt te de", u"aan den", u"aan der", u"aan de",
    u"aan het", u"aan t", u"aan 't", u"auf dem", u"auf den", u"auf der", u"auf ter", u"aus 'm", u"aus dem",
    u"aus den", u"aus der", u"aus m", u"am de", u"an de", u"bij de", u"bij den", u"bij het", u"bij t",
    u"bij 't", u"by 't", u"by de", u"by den", u"by het", u"by t", u"boven d", u"boven de", u"boven d'",
    u"de die", u"de l'", u"de l", u"de las", u"de la", u"de les", u"de le", u"de los", u"de ls", u"die le",
    u"door t", u"door 't", u"door het", u"dr ht", u"dr t", u"in 't", u"in den", u"in der", u"in de", u"in dn",
    u"in dr", u"in het", u"in ht", u"in t", u"met de", u"onder 't", u"onder den", u"onder de", u"onder het",
    u"onder t", u"op 't", u"op den", u"op de", u"op dn", u"op der", u"op gen", u"op het", u"op ht", u"op ten",
    u"op t", u"over 't", u"over de", u"over den", u"over het", u"over t", u"tussen de", u"tussen t",
    u"tussen 't", u"tussen het", u"uijt 't", u"uijt den", u"uijt der", u"uijt de", u"uijt het", u"uijt ten",
    u"uijt t", u"uit 't", u"uit den", u"uit der", u"uit de", u"uit het", u"uit ten", u"uit t", u"ut de",
    u"ut dn", u"ut dr", u"ut ht", u"ut t", u"uyt 't", u"uyt den", u"uyt der", u"uyt de", u"uyt het", u"uyt t",
    u"uyt ten", u"van van de", u"van den", u"van der", u"van gen", u"van het", u"van de l'", u"van de l",
    u"van de", u"van 't", u"van la", u"van le", u"van s", u"van t", u"van ter", u"vn de", u"vn dn", u"vn dr",
    u"vn ht", u"vn la", u"vn s", u"vn t", u"von 't", u"von dem", u"von den", u"von der", u"von t", u"voor 't",
    u"voor den", u"voor der", u"voor de", u"voor in t", u"voor in 't", u"vor der", u"a d", u"a h", u"a t",
    u"b d", u"b h", u"b t", u"d l", u"i d", u"i h", u"i t", u"o d", u"o h", u"o t", u"u d", u"u h", u"u t",
    u"v d", u"v h", u"v s", u"v t", u"'s", u"'t", u"aan", u"ad", u"af", u"ah", u"al", u"am", u"at", u"auf",
    u"aus", u"au", u"bd", u"bel", u"ben", u"be", u"bh", u"bij", u"bin", u"by", u"bt", u"d'", u"dalla",
    u"dal'", u"dal", u"da", u"das", u"ddl", u"dc", u"dd", u"dds", u"dh", u"deca", u"dedie", u"degli", u"dei",
    u"della", u"del", u"den", u"der", u"des", u"de", u"di", u"dl", u"dn", u"do", u"don", u"dos", u"dr", u"ds",
    u"du", u"dvd", u"el", u"het", u"ht", u"id", u"ih", u"im", u"in", u"it", u"l'", u"las", u"la", u"les",
    u"le", u"los", u"lo", u"ls", u"mac", u"mc", u"od", u"of", u"og", u"oh", u"onder", u"on", u"op", u"ot",
    u"over", u"ov", u"s'", u"ten", u"ter", u"te", u"thoe", u"tho", u"thor", u"to", u"tn", u"toe", u"tot",
    u"tr", u"ud", u"uh", u"uijt", u"uit", u"unter", u"un", u"utd", u"ut", u"uyt", u"vanden", u"vander",
    u"vande", u"van", u"vd", u"vdl", u"vdm", u"ver", u"vg", u"vh", u"vit", u"vl", u"vn", u"vom", u"von",
    u"voor", u"vor", u"v", u"vs", u"vt", u"vvd", u"zum", u"zur", u"zua", u"b", u"d", u"i", u"l", u"o", u"s",
    u"t", u"u", u"z",
};
} // namespace nsTussenvoegsels
