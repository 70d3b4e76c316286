// The fixed vocabulary of the template language: one row per keyword, plus the empty name. The ids
// are persistent: selection rules store them as field codes and the person window addresses its
// fields by them, so none may ever change.
#pragma once

#include <QtGlobal>
#include <iterator>
#include <span>
#include <string_view>

// Keeps the vocabulary as constant data and serves it along two paths. At run time the
// ClsSjabloonTokens constructor walks the span from sjabloonTrefwoorden, sorts pointers to the
// rows by name and turns each row into a dictionary entry, adding the kind kSoortTrefwoord, which
// is not stored here because it is the same for every row. At compile time trefwoordId searches
// the same table, so an id used in code and an id found by the lexer come from one row. The rows
// are constexpr and never change, so both paths can read them at any moment and in any order.
struct SjabloonTrefwoord {
    // The exact, case-sensitive spelling. It must view a string literal: alsIdentifier wraps these
    // characters with QString::fromRawData, which does not copy them, so a view of a shorter-lived
    // buffer would leave dictionary entries pointing at freed memory. Views compare by UTF-16 code
    // unit, the same order the identifier list uses, so the sorted rows can be appended one by
    // one: the empty name gets index 0, then "&]", ":]", "?]", "[&", "[:", "[?" and after them the
    // names with an underscore. Names must be unique, since voegToe does not refuse a second entry
    // of the same name and zoek would then answer only one of the two.
    std::u16string_view naam;
    // Identifies the meaning, not the spelling: _DIVDATE and _RELADIV both carry 283, so a name
    // leads to one id but an id does not always lead back to one name. Value 0 belongs to the
    // empty name and is also what zoekTokenId answers for an unknown word, so no real keyword may
    // use it. Value 636 is kFunctieId, shared by all user functions, so a keyword with that number
    // could not be told from a function by its id. The field widens to qint32 when copied into an
    // identifier or returned by trefwoordId.
    qint16 id;
    // The rows are filled by position, so the order of these fields is part of the table. Swapping
    // this one with id would not compile, because 590 does not fit in eight bits, but swapping it
    // with one of the two fields below would compile and silently give keywords another type.
    // Values 0 and 7 to 10 have names in ClsSjabloonTokens (kTypeOngedefinieerd to
    // kTypeGeenReturnwaarde); other code tests those by number, so a row's type decides how its
    // keyword is handled and is more than a label. _CHILBEGI has 8, a block start with selection,
    // and _CHILEND has 9, a block end.
    quint8 resultaattype;
    // A sum of the kVlag bits of ClsSjabloonTokens. _END has 0x15 = 0x10 + 0x4 + 0x1: it closes a
    // block, takes no parameter list and may not be followed directly by "?". _SETADD has 0x9 =
    // 0x8 + 0x1: it needs parameters and allows no "?" either. Bits 0x4 and 0x8 contradict each
    // other and no row sets both. Bit 0x10 does not follow from result type 9: _BRK has that type
    // but flags 0x5, so code that wants to know whether a keyword closes a block must look at the
    // bit and not at the type.
    quint8 vlaggen;
    // One of the kFormaat values, 0 to 6, stored per keyword because it cannot be derived from the
    // result type. Among the rows of type 4, _BIRTTIME has 2 (hours and minutes), _CURRTIME has 4
    // (with seconds) and _MHCALLTIME has 5 (with hundredths). Among those of type 2, _SEX has 0
    // (number) while _HIDENOTE has 3 (text). A new row therefore needs its own choice here, even
    // when it joins keywords of the same type.
    quint8 uitvoerformaat;
};

// The 625 rows in no particular order; names are unique, some ids have two names.
// Grouped by result type, flags and output format; within a group by id.
// clang-format off
inline constexpr SjabloonTrefwoord kSjabloonTrefwoorden[] = {
    // Type 0, flags 0x0, format 0: 2 entries.
    {u"_TESTAPPR", 607, 0, 0x0, 0}, {u"_TESTFILEAPPR", 615, 0, 0x0, 0},
    // Type 0, flags 0x0, format 3: 13 entries.
    {u"", 0, 0, 0x0, 3}, {u"_METAINFO", 372, 0, 0x0, 3}, {u"_METAEND", 373, 0, 0x0, 3},
    {u"_METAPATH", 374, 0, 0x0, 3}, {u"_METAWINDOW", 375, 0, 0x0, 3}, {u"_METAHOST", 376, 0, 0x0, 3},
    {u"_METAHOSTID", 377, 0, 0x0, 3}, {u"_METAHOSTPW", 378, 0, 0x0, 3}, {u"_METALINK", 379, 0, 0x0, 3},
    {u"_SJABINC", 386, 0, 0x0, 3}, {u"_METAPRIVATE", 389, 0, 0x0, 3}, {u"_ON", 402, 0, 0x0, 3},
    {u"_OFF", 403, 0, 0x0, 3},
    // Type 0, flags 0x0, format 6: 15 entries.
    {u"_TESTEXECFILECLEA", 609, 0, 0x0, 6}, {u"_TESTEXECFILEREPA", 610, 0, 0x0, 6},
    {u"_TESTEXECFILESAVEAS", 612, 0, 0x0, 6}, {u"_TESTEXECGEDCEXPO", 613, 0, 0x0, 6},
    {u"_TESTEXECGEDCIMPO", 614, 0, 0x0, 6}, {u"_TESTSHOWCALE", 625, 0, 0x0, 6},
    {u"_TESTSHOWCHRO", 626, 0, 0x0, 6}, {u"_TESTSHOWFILESTRU", 627, 0, 0x0, 6},
    {u"_TESTSHOWGROU", 628, 0, 0x0, 6}, {u"_TESTSHOWGROUPERS", 629, 0, 0x0, 6},
    {u"_TESTSHOWKINS", 630, 0, 0x0, 6}, {u"_TESTSHOWMAT", 631, 0, 0x0, 6},
    {u"_TESTSHOWMATUNCH", 632, 0, 0x0, 6}, {u"_TESTSHOWPERSLIST", 633, 0, 0x0, 6},
    {u"_TESTSHOWSCRNSTRU", 634, 0, 0x0, 6},
    // Type 0, flags 0x1, format 3: 1 entries.
    {u"_RETU", 578, 0, 0x1, 3},
    // Type 0, flags 0x5, format 6: 2 entries.
    {u"_TESTPRIVFILTOFF", 618, 0, 0x5, 6}, {u"_TESTPRIVFILTON", 619, 0, 0x5, 6},
    // Type 1, flags 0x2, format 3: 11 entries.
    {u"_AGE", 57, 1, 0x2, 3}, {u"_ASCENUM", 234, 1, 0x2, 3}, {u"_DESCNUM", 235, 1, 0x2, 3},
    {u"_FILEMODE", 382, 1, 0x2, 3}, {u"_FILENAME", 383, 1, 0x2, 3}, {u"_PERSCOLO", 462, 1, 0x2, 3},
    {u"_FILEPATH", 469, 1, 0x2, 3}, {u"_MHRSLT", 518, 1, 0x2, 3}, {u"_MHVLADTEXT", 523, 1, 0x2, 3},
    {u"_GEDCEXPPATH", 562, 1, 0x2, 3}, {u"_GEDCIMPPATH", 563, 1, 0x2, 3},
    // Type 1, flags 0x6, format 0: 2 entries.
    {u"_LINK", 60, 1, 0x6, 0}, {u"_RELAINTE", 87, 1, 0x6, 0},
    // Type 1, flags 0x6, format 3: 127 entries.
    {u"_BIRRSOUR", 1, 1, 0x6, 3}, {u"_SURN", 3, 1, 0x6, 3}, {u"_BURISOUR", 8, 1, 0x6, 3},
    {u"_BURIPLAC", 10, 1, 0x6, 3}, {u"_CREMSOUR", 11, 1, 0x6, 3}, {u"_CREMPLAC", 13, 1, 0x6, 3},
    {u"_BAPTSOUR", 16, 1, 0x6, 3}, {u"_BAPTPLAC", 18, 1, 0x6, 3}, {u"_PHOT", 20, 1, 0x6, 3},
    {u"_PHOTTITL", 21, 1, 0x6, 3}, {u"_BIRTSOUR", 34, 1, 0x6, 3}, {u"_BIRTWEIG", 36, 1, 0x6, 3},
    {u"_BIRTLENG", 37, 1, 0x6, 3}, {u"_BIRTPLAC", 38, 1, 0x6, 3}, {u"_NAME", 68, 1, 0x6, 3},
    {u"_NOTE", 69, 1, 0x6, 3}, {u"_BIRTNOTE", 70, 1, 0x6, 3}, {u"_RELANOTE", 71, 1, 0x6, 3},
    {u"_DEATNOTE", 72, 1, 0x6, 3}, {u"_DEATSOUR", 74, 1, 0x6, 3}, {u"_DEATCAUS", 76, 1, 0x6, 3},
    {u"_DEATPLAC", 77, 1, 0x6, 3}, {u"_RELAPLAC", 93, 1, 0x6, 3}, {u"_NAMENICK", 96, 1, 0x6, 3},
    {u"_NAMEPREF", 104, 1, 0x6, 3}, {u"_NAMEFIRS", 105, 1, 0x6, 3}, {u"_CODE", 106, 1, 0x6, 3},
    {u"_DEARSOUR", 115, 1, 0x6, 3}, {u"_MARCPLAC", 132, 1, 0x6, 3}, {u"_MARCSOUR", 133, 1, 0x6, 3},
    {u"_FACTSOUR", 143, 1, 0x6, 3}, {u"_FACTNOTE", 144, 1, 0x6, 3}, {u"_FACTREMA", 144, 1, 0x6, 3},
    {u"_FACTSTRE", 145, 1, 0x6, 3}, {u"_FACTZIP", 146, 1, 0x6, 3}, {u"_FACTCITY", 147, 1, 0x6, 3},
    {u"_FACTCOUN", 148, 1, 0x6, 3}, {u"_FACTOCCU", 150, 1, 0x6, 3}, {u"_FACTRELI", 151, 1, 0x6, 3},
    {u"_FACTTITL", 152, 1, 0x6, 3}, {u"_FACTPROM", 153, 1, 0x6, 3}, {u"_FACTPRED", 154, 1, 0x6, 3},
    {u"_FACTMENT", 155, 1, 0x6, 3}, {u"_FACTEDUC", 156, 1, 0x6, 3}, {u"_FACTSOCF", 157, 1, 0x6, 3},
    {u"_FACTESTA", 158, 1, 0x6, 3}, {u"_FACTCAT", 159, 1, 0x6, 3}, {u"_FACTDES1", 160, 1, 0x6, 3},
    {u"_CODEINTE", 179, 1, 0x6, 3}, {u"_SETSTRI", 207, 1, 0x6, 3}, {u"_INQUVAR1CAT", 259, 1, 0x6, 3},
    {u"_INQUVAR2CAT", 260, 1, 0x6, 3}, {u"_INQUVAR3CAT", 261, 1, 0x6, 3}, {u"_PERMNOTE", 263, 1, 0x6, 3},
    {u"_RELASOUR", 273, 1, 0x6, 3}, {u"_MARLPLAC", 275, 1, 0x6, 3}, {u"_MARLSOUR", 276, 1, 0x6, 3},
    {u"_DIVREAS", 279, 1, 0x6, 3}, {u"_DIVSOUR", 280, 1, 0x6, 3}, {u"_DIVPLAC", 284, 1, 0x6, 3},
    {u"_REREPLAC", 290, 1, 0x6, 3}, {u"_RERESOUR", 292, 1, 0x6, 3}, {u"_REDISOUR", 294, 1, 0x6, 3},
    {u"_REDIREAS", 295, 1, 0x6, 3}, {u"_REDIPLAC", 296, 1, 0x6, 3}, {u"_CONTPLAC", 297, 1, 0x6, 3},
    {u"_CONTSOUR", 298, 1, 0x6, 3}, {u"_CODIREAS", 301, 1, 0x6, 3}, {u"_CODISOUR", 302, 1, 0x6, 3},
    {u"_CODIPLAC", 303, 1, 0x6, 3}, {u"_OTDIREAS", 305, 1, 0x6, 3}, {u"_OTDISOUR", 306, 1, 0x6, 3},
    {u"_OTDIPLAC", 307, 1, 0x6, 3}, {u"_ANNONAME", 313, 1, 0x6, 3}, {u"_ANNONOTE", 314, 1, 0x6, 3},
    {u"_PREFFONT", 339, 1, 0x6, 3}, {u"_PREFDEATTEXT", 344, 1, 0x6, 3}, {u"_CURRVERS", 349, 1, 0x6, 3},
    {u"_DBASNAME", 350, 1, 0x6, 3}, {u"_DBASPATH", 351, 1, 0x6, 3}, {u"_SJABNAME", 352, 1, 0x6, 3},
    {u"_SJABPATH", 353, 1, 0x6, 3}, {u"_USERNAME", 358, 1, 0x6, 3}, {u"_USERSTRE", 359, 1, 0x6, 3},
    {u"_USERZIP", 360, 1, 0x6, 3}, {u"_USERCITY", 361, 1, 0x6, 3}, {u"_USERAREA", 362, 1, 0x6, 3},
    {u"_USERCOUN", 363, 1, 0x6, 3}, {u"_USERTEL", 364, 1, 0x6, 3}, {u"_USERFAX", 365, 1, 0x6, 3},
    {u"_USERMAIL", 366, 1, 0x6, 3}, {u"_USERURL", 367, 1, 0x6, 3}, {u"_NAMESORT", 471, 1, 0x6, 3},
    {u"_PREFCOLOMALE", 476, 1, 0x6, 3}, {u"_PREFCOLOFEMA", 477, 1, 0x6, 3},
    {u"_PREFCOLOUNKN", 478, 1, 0x6, 3}, {u"_PREFPRIVINDITEXT", 497, 1, 0x6, 3},
    {u"_PLUGPATH", 524, 1, 0x6, 3}, {u"_PHOTNOCY", 525, 1, 0x6, 3}, {u"_PREFCERTAIN", 530, 1, 0x6, 3},
    {u"_PREFPROBABLY", 531, 1, 0x6, 3}, {u"_PREFDOUBTFULL", 532, 1, 0x6, 3},
    {u"_PREFUNRELIABLE", 533, 1, 0x6, 3}, {u"_PHOTFOLDER", 535, 1, 0x6, 3},
    {u"_PHOTASISNOCY", 536, 1, 0x6, 3}, {u"_MAT", 537, 1, 0x6, 3}, {u"_MATNOCY", 538, 1, 0x6, 3},
    {u"_MATASISNOCY", 539, 1, 0x6, 3}, {u"_MATTITL", 540, 1, 0x6, 3}, {u"_MATFOLDER", 543, 1, 0x6, 3},
    {u"_NOTESECRET", 546, 1, 0x6, 3}, {u"_BIRTNOTESECRET", 547, 1, 0x6, 3},
    {u"_RELANOTESECRET", 548, 1, 0x6, 3}, {u"_DEATNOTESECRET", 549, 1, 0x6, 3},
    {u"_FACTNOTESECRET", 550, 1, 0x6, 3}, {u"_PERMNOTESECRET", 551, 1, 0x6, 3}, {u"_MATPATH", 553, 1, 0x6, 3},
    {u"_KWENDEL1PATH", 554, 1, 0x6, 3}, {u"_KWENDEL2PATH", 555, 1, 0x6, 3},
    {u"_KWENDEL3PATH", 556, 1, 0x6, 3}, {u"_KWENDEL4PATH", 557, 1, 0x6, 3}, {u"_WINDVERS", 560, 1, 0x6, 3},
    {u"_FACTCITYSORT", 597, 1, 0x6, 3}, {u"_FACTSTRESORT", 598, 1, 0x6, 3},
    {u"_PLUGKWSTPATH", 604, 1, 0x6, 3}, {u"_PERSLINE", 622, 1, 0x6, 3}, {u"_ININAME", 635, 1, 0x6, 3},
    // Type 1, flags 0x8, format 0: 1 entries.
    {u"_TESTCHK", 608, 1, 0x8, 0},
    // Type 1, flags 0x8, format 3: 1 entries.
    {u"_TRAN", 368, 1, 0x8, 3},
    // Type 1, flags 0x9, format 3: 1 entries.
    {u"_KINCODE", 444, 1, 0x9, 3},
    // Type 1, flags 0xA, format 3: 1 entries.
    {u"_SETEXP", 203, 1, 0xA, 3},
    // Type 2, flags 0x2, format 0: 198 entries.
    {u"_BURITYPE", 6, 2, 0x2, 0}, {u"_BURI", 7, 2, 0x2, 0}, {u"_CREM", 14, 2, 0x2, 0},
    {u"_BAPT", 15, 2, 0x2, 0}, {u"_PHOTAMOU", 22, 2, 0x2, 0}, {u"_PHOTHEIG", 23, 2, 0x2, 0},
    {u"_PHOTWIDT", 24, 2, 0x2, 0}, {u"_WITN", 40, 2, 0x2, 0}, {u"_WITNAMOU", 41, 2, 0x2, 0},
    {u"_WITNTYPE", 43, 2, 0x2, 0}, {u"_SEX", 46, 2, 0x2, 0}, {u"_CHIL", 49, 2, 0x2, 0},
    {u"_CHILAMOU", 50, 2, 0x2, 0}, {u"_CHILTYPE", 53, 2, 0x2, 0}, {u"_PARETYPE", 54, 2, 0x2, 0},
    {u"_LAST", 55, 2, 0x2, 0}, {u"_CHILLESS", 61, 2, 0x2, 0}, {u"_RELALESS", 62, 2, 0x2, 0},
    {u"_MOTH", 64, 2, 0x2, 0}, {u"_MOTHAMOU", 65, 2, 0x2, 0}, {u"_DEAT", 73, 2, 0x2, 0},
    {u"_PRIV", 84, 2, 0x2, 0}, {u"_PREFPROT", 85, 2, 0x2, 0}, {u"_RELA", 86, 2, 0x2, 0},
    {u"_RELAAMOU", 88, 2, 0x2, 0}, {u"_FIRS", 92, 2, 0x2, 0}, {u"_RELATYPE", 95, 2, 0x2, 0},
    {u"_FATH", 100, 2, 0x2, 0}, {u"_FATHAMOU", 101, 2, 0x2, 0}, {u"_STIL", 107, 2, 0x2, 0},
    {u"_SCIE", 112, 2, 0x2, 0}, {u"_LOST", 113, 2, 0x2, 0}, {u"_QUAY", 129, 2, 0x2, 0},
    {u"_MARL", 130, 2, 0x2, 0}, {u"_RELACONT", 134, 2, 0x2, 0}, {u"_FACTAMOU", 149, 2, 0x2, 0},
    {u"_FACTDES2", 161, 2, 0x2, 0}, {u"_FACTDES3", 162, 2, 0x2, 0}, {u"_FACTDES4", 163, 2, 0x2, 0},
    {u"_FACT", 164, 2, 0x2, 0}, {u"_NUMB", 182, 2, 0x2, 0}, {u"_LEVL", 233, 2, 0x2, 0},
    {u"_GENENUM", 236, 2, 0x2, 0}, {u"_INQU", 251, 2, 0x2, 0}, {u"_INQUBIRT", 252, 2, 0x2, 0},
    {u"_INQURELA", 253, 2, 0x2, 0}, {u"_INQUCHIL", 254, 2, 0x2, 0}, {u"_INQUDEAT", 255, 2, 0x2, 0},
    {u"_INQUVAR1", 256, 2, 0x2, 0}, {u"_INQUVAR2", 257, 2, 0x2, 0}, {u"_INQUVAR3", 258, 2, 0x2, 0},
    {u"_PERMCHCK", 262, 2, 0x2, 0}, {u"_BIRW", 265, 2, 0x2, 0}, {u"_BIRWAMOU", 266, 2, 0x2, 0},
    {u"_BAPW", 267, 2, 0x2, 0}, {u"_BAPWAMOU", 268, 2, 0x2, 0}, {u"_DERW", 269, 2, 0x2, 0},
    {u"_DERWAMOU", 270, 2, 0x2, 0}, {u"_BURW", 271, 2, 0x2, 0}, {u"_BURWAMOU", 272, 2, 0x2, 0},
    {u"_MARC", 277, 2, 0x2, 0}, {u"_DIV", 278, 2, 0x2, 0}, {u"_DIVSPOK", 281, 2, 0x2, 0},
    {u"_DIVREG", 282, 2, 0x2, 0}, {u"_RERW", 285, 2, 0x2, 0}, {u"_RERWAMOU", 286, 2, 0x2, 0},
    {u"_MARW", 287, 2, 0x2, 0}, {u"_MARWAMOU", 288, 2, 0x2, 0}, {u"_RERE", 289, 2, 0x2, 0},
    {u"_AMOU", 308, 2, 0x2, 0}, {u"_ANNO", 309, 2, 0x2, 0}, {u"_ANNOAMOU", 310, 2, 0x2, 0},
    {u"_PREFMALE", 315, 2, 0x2, 0}, {u"_PREFFEMA", 316, 2, 0x2, 0}, {u"_PREFDESCSUBN", 317, 2, 0x2, 0},
    {u"_PREFDESCORDE", 318, 2, 0x2, 0}, {u"_PREFDESCROMA", 319, 2, 0x2, 0},
    {u"_PREFDESCGENE", 320, 2, 0x2, 0}, {u"_PREFDESCBRAN", 321, 2, 0x2, 0},
    {u"_PREFNOTEPERS", 322, 2, 0x2, 0}, {u"_PREFNOTEBIRT", 323, 2, 0x2, 0},
    {u"_PREFNOTERELA", 324, 2, 0x2, 0}, {u"_PREFNOTEDEAT", 325, 2, 0x2, 0},
    {u"_PREFFACTADDR", 326, 2, 0x2, 0}, {u"_PREFFACTRELI", 327, 2, 0x2, 0},
    {u"_PREFFACTOCCU", 328, 2, 0x2, 0}, {u"_PREFFACTMISC", 329, 2, 0x2, 0}, {u"_PREFWITN", 330, 2, 0x2, 0},
    {u"_PREFSOUR", 331, 2, 0x2, 0}, {u"_PREFCHIL", 332, 2, 0x2, 0}, {u"_PREFCODE", 333, 2, 0x2, 0},
    {u"_PREFPHOT", 334, 2, 0x2, 0}, {u"_PREFINDX", 335, 2, 0x2, 0}, {u"_PREFNUMBGENA", 336, 2, 0x2, 0},
    {u"_PREFDAYNAME", 337, 2, 0x2, 0}, {u"_PREFMONTNAME", 338, 2, 0x2, 0}, {u"_PREFFONTSIZE", 340, 2, 0x2, 0},
    {u"_PREFPHOTHEIG", 341, 2, 0x2, 0}, {u"_PREFDEAT", 342, 2, 0x2, 0}, {u"_PREFDEATAGE", 343, 2, 0x2, 0},
    {u"_PREFPHOTWIDT", 345, 2, 0x2, 0}, {u"_PREFQUAY", 346, 2, 0x2, 0}, {u"_LANG", 369, 2, 0x2, 0},
    {u"_PREFPRIVFILT", 370, 2, 0x2, 0}, {u"_PRIVFILT", 370, 2, 0x2, 0}, {u"_CALLTYPE", 393, 2, 0x2, 0},
    {u"_D", 394, 2, 0x2, 0}, {u"_WD", 395, 2, 0x2, 0}, {u"_W", 396, 2, 0x2, 0}, {u"_M", 397, 2, 0x2, 0},
    {u"_Y", 398, 2, 0x2, 0}, {u"_E", 399, 2, 0x2, 0}, {u"_S", 400, 2, 0x2, 0},
    {u"_PREFNOTEPERM", 406, 2, 0x2, 0}, {u"_PREFFACTSOCF", 407, 2, 0x2, 0},
    {u"_PREFFACTTITL", 408, 2, 0x2, 0}, {u"_PREFFACTPROM", 409, 2, 0x2, 0},
    {u"_PREFFACTPRED", 410, 2, 0x2, 0}, {u"_PREFFACTEDUC", 411, 2, 0x2, 0},
    {u"_PREFFACTESTA", 412, 2, 0x2, 0}, {u"_PREFFACTMENT", 413, 2, 0x2, 0},
    {u"_PREFASCEASCE", 414, 2, 0x2, 0}, {u"_PREFASCEDESC", 415, 2, 0x2, 0},
    {u"_PREFPHOTPART", 416, 2, 0x2, 0}, {u"_PREFKINSDEGR", 419, 2, 0x2, 0},
    {u"_PREFGEDCFACTADDR", 420, 2, 0x2, 0}, {u"_PREFGEDCFACTOCCU", 421, 2, 0x2, 0},
    {u"_PREFGEDCFACTSOCF", 422, 2, 0x2, 0}, {u"_PREFGEDCFACTESTA", 423, 2, 0x2, 0},
    {u"_PREFGEDCFACTPROM", 424, 2, 0x2, 0}, {u"_PREFGEDCFACTEDUC", 425, 2, 0x2, 0},
    {u"_PREFGEDCFACTPRED", 426, 2, 0x2, 0}, {u"_PREFGEDCFACTRELI", 427, 2, 0x2, 0},
    {u"_PREFGEDCFACTTITL", 428, 2, 0x2, 0}, {u"_PREFGEDCFACTMENT", 429, 2, 0x2, 0},
    {u"_PREFGEDCFACTMISC", 430, 2, 0x2, 0}, {u"_PREFGEDCPROT", 431, 2, 0x2, 0},
    {u"_PREFGEDCSOUR", 432, 2, 0x2, 0}, {u"_PREFGEDCCODE", 433, 2, 0x2, 0},
    {u"_PREFGEDCWITN", 434, 2, 0x2, 0}, {u"_PREFGEDCCHIL", 435, 2, 0x2, 0},
    {u"_PREFGEDCPHOT", 436, 2, 0x2, 0}, {u"_PREFGEDCNOTEPERM", 437, 2, 0x2, 0},
    {u"_PREFGEDCNOTEBIRT", 438, 2, 0x2, 0}, {u"_PREFGEDCNOTEDEAT", 439, 2, 0x2, 0},
    {u"_PREFGEDCNOTEPERS", 440, 2, 0x2, 0}, {u"_PREFGEDCNOTERELA", 441, 2, 0x2, 0},
    {u"_PREFGEDCEXT", 442, 2, 0x2, 0}, {u"_PREFGEDCCHAR", 443, 2, 0x2, 0}, {u"_EXCLVERI", 458, 2, 0x2, 0},
    {u"_PERSBOLD", 459, 2, 0x2, 0}, {u"_PERSITAL", 460, 2, 0x2, 0}, {u"_PERSUNDE", 461, 2, 0x2, 0},
    {u"_UNBU", 468, 2, 0x2, 0}, {u"_PREFNGRDESCGENA", 473, 2, 0x2, 0}, {u"_PREFNGRASCEGENA", 474, 2, 0x2, 0},
    {u"_PREFGRAPWIDT", 475, 2, 0x2, 0}, {u"_PREFASCEREGI", 479, 2, 0x2, 0}, {u"_PREFREPE", 480, 2, 0x2, 0},
    {u"_PREFNUMB", 481, 2, 0x2, 0}, {u"_PREFSEX", 482, 2, 0x2, 0}, {u"_INRELA", 483, 2, 0x2, 0},
    {u"_PREFGNDX", 484, 2, 0x2, 0}, {u"_BETAVERS", 485, 2, 0x2, 0}, {u"_PREFDATA", 486, 2, 0x2, 0},
    {u"_PREFTEXTREPE", 489, 2, 0x2, 0}, {u"_EXCLPUBL", 491, 2, 0x2, 0}, {u"_PREFPRIVBIRT", 492, 2, 0x2, 0},
    {u"_PREFPRIVRELA", 493, 2, 0x2, 0}, {u"_PREFPRIVDEAT", 494, 2, 0x2, 0},
    {u"_PREFPRIVEXCL", 495, 2, 0x2, 0}, {u"_PREFPRIVINDI", 496, 2, 0x2, 0},
    {u"_PREFPRIVNAME", 498, 2, 0x2, 0}, {u"_MHSRCH", 499, 2, 0x2, 0}, {u"_MHSRCHERR", 500, 2, 0x2, 0},
    {u"_MHVLAD", 503, 2, 0x2, 0}, {u"_MHALL", 504, 2, 0x2, 0}, {u"_MHALLP", 505, 2, 0x2, 0},
    {u"_MHALLC", 506, 2, 0x2, 0}, {u"_MHALLR", 507, 2, 0x2, 0}, {u"_MHSMRT", 508, 2, 0x2, 0},
    {u"_MHSMRTP", 509, 2, 0x2, 0}, {u"_MHSMRTC", 510, 2, 0x2, 0}, {u"_MHSMRTR", 511, 2, 0x2, 0},
    {u"_MHRCRD", 512, 2, 0x2, 0}, {u"_MHRCRDP", 513, 2, 0x2, 0}, {u"_MHRCRDC", 514, 2, 0x2, 0},
    {u"_MHRCRDR", 515, 2, 0x2, 0}, {u"_MHMINC", 516, 2, 0x2, 0}, {u"_DBASAMOU", 526, 2, 0x2, 0},
    {u"_MATAMOU", 541, 2, 0x2, 0}, {u"_PERSUSECOLO", 558, 2, 0x2, 0}, {u"_PHOTEVNT", 593, 2, 0x2, 0},
    {u"_WWWCNCT", 594, 2, 0x2, 0}, {u"_PREFLISTAGE", 595, 2, 0x2, 0}, {u"_RELACHILLESS", 600, 2, 0x2, 0},
    {u"_RESO", 601, 2, 0x2, 0}, {u"_PREFDESCCOLL", 602, 2, 0x2, 0},
    // Type 2, flags 0x2, format 3: 1 entries.
    {u"_HIDENOTE", 264, 2, 0x2, 3},
    // Type 2, flags 0x4, format 0: 1 entries.
    {u"_TESTEXECFILESAVE", 611, 2, 0x4, 0},
    // Type 2, flags 0x5, format 0: 4 entries.
    {u"_BIRR", 589, 2, 0x5, 0}, {u"_BIRT", 590, 2, 0x5, 0}, {u"_DEAR", 591, 2, 0x5, 0},
    {u"_TESTMODE", 617, 2, 0x5, 0},
    // Type 2, flags 0x8, format 0: 3 entries.
    {u"_DIALEXP", 218, 2, 0x8, 0}, {u"_FORMEXP", 568, 2, 0x8, 0}, {u"_UNICODE", 577, 2, 0x8, 0},
    // Type 2, flags 0x8, format 6: 1 entries.
    {u"_TESTGOTOPERS", 616, 2, 0x8, 6},
    // Type 2, flags 0xA, format 0: 10 entries.
    {u"_SETAMOU", 204, 2, 0xA, 0}, {u"_SETORDE", 213, 2, 0xA, 0}, {u"_USES", 371, 2, 0xA, 0},
    {u"_KINSDEGRCIVI", 445, 2, 0xA, 0}, {u"_KINSDEGRCANO", 446, 2, 0xA, 0}, {u"_VAROUT", 453, 2, 0xA, 0},
    {u"_SETORDESORT", 552, 2, 0xA, 0}, {u"_SETEXIS", 571, 2, 0xA, 0}, {u"_VAREXIS", 572, 2, 0xA, 0},
    {u"_FILEEXIS", 620, 2, 0xA, 0},
    // Type 2, flags 0x22, format 0: 26 entries.
    {u"_FEMA", 63, 2, 0x22, 0}, {u"_MALE", 79, 2, 0x22, 0}, {u"_ADOP", 120, 2, 0x22, 0},
    {u"_FOST", 121, 2, 0x22, 0}, {u"_BIOL", 122, 2, 0x22, 0}, {u"_MARR", 123, 2, 0x22, 0},
    {u"_REGI", 124, 2, 0x22, 0}, {u"_TOGE", 125, 2, 0x22, 0}, {u"_OTHE", 126, 2, 0x22, 0},
    {u"_UNRE", 127, 2, 0x22, 0}, {u"_NORE", 128, 2, 0x22, 0}, {u"_OCCU", 165, 2, 0x22, 0},
    {u"_RELI", 166, 2, 0x22, 0}, {u"_CIVI", 167, 2, 0x22, 0}, {u"_ADDR", 168, 2, 0x22, 0},
    {u"_TITL", 169, 2, 0x22, 0}, {u"_PROM", 170, 2, 0x22, 0}, {u"_PRED", 171, 2, 0x22, 0},
    {u"_EDUC", 172, 2, 0x22, 0}, {u"_SOCF", 173, 2, 0x22, 0}, {u"_ESTA", 174, 2, 0x22, 0},
    {u"_MENT", 175, 2, 0x22, 0}, {u"_MISC", 176, 2, 0x22, 0}, {u"_STEP", 417, 2, 0x22, 0},
    {u"_LEGA", 418, 2, 0x22, 0}, {u"_SEXUN", 490, 2, 0x22, 0},
    // Type 3, flags 0x2, format 1: 26 entries.
    {u"_BIRRDATE", 2, 3, 0x2, 1}, {u"_BURIDATE", 9, 3, 0x2, 1}, {u"_CREMDATE", 12, 3, 0x2, 1},
    {u"_BAPTDATE", 17, 3, 0x2, 1}, {u"_BIRTDATE", 35, 3, 0x2, 1}, {u"_DEATDATE", 75, 3, 0x2, 1},
    {u"_RELASTAR", 89, 3, 0x2, 1}, {u"_DEARDATE", 114, 3, 0x2, 1}, {u"_MARCDATE", 131, 3, 0x2, 1},
    {u"_FACTSTAR", 141, 3, 0x2, 1}, {u"_FACTSTOP", 142, 3, 0x2, 1}, {u"_SETDATE", 208, 3, 0x2, 1},
    {u"_MARLDATE", 274, 3, 0x2, 1}, {u"_DIVDATE", 283, 3, 0x2, 1}, {u"_RELADIV", 283, 3, 0x2, 1},
    {u"_REREDATE", 291, 3, 0x2, 1}, {u"_REDIDATE", 293, 3, 0x2, 1}, {u"_CONTDATE", 299, 3, 0x2, 1},
    {u"_RELACDAT", 299, 3, 0x2, 1}, {u"_CODIDATE", 300, 3, 0x2, 1}, {u"_OTDIDATE", 304, 3, 0x2, 1},
    {u"_CURRDATE", 347, 3, 0x2, 1}, {u"_CREADATE", 354, 3, 0x2, 1}, {u"_MODIDATE", 356, 3, 0x2, 1},
    {u"_MHCALLDATE", 519, 3, 0x2, 1}, {u"_MHNEXTDATE", 521, 3, 0x2, 1},
    // Type 4, flags 0x2, format 2: 1 entries.
    {u"_BIRTTIME", 39, 4, 0x2, 2},
    // Type 4, flags 0x2, format 5: 2 entries.
    {u"_MHCALLTIME", 520, 4, 0x2, 5}, {u"_MHNEXTTIME", 522, 4, 0x2, 5},
    // Type 4, flags 0x6, format 2: 3 entries.
    {u"_DEATTIME", 78, 4, 0x6, 2}, {u"_CREATIME", 355, 4, 0x6, 2}, {u"_MODITIME", 357, 4, 0x6, 2},
    // Type 4, flags 0x6, format 4: 2 entries.
    {u"_CURRTIME", 348, 4, 0x6, 4}, {u"_TESTCURRTIME", 621, 4, 0x6, 4},
    // Type 5, flags 0x5, format 0: 1 entries.
    {u"_DISP", 592, 5, 0x5, 0},
    // Type 5, flags 0x21, format 0: 8 entries.
    {u"_WITNBIRT", 27, 5, 0x21, 0}, {u"_WITNBAPT", 28, 5, 0x21, 0}, {u"_WITNCIVI", 29, 5, 0x21, 0},
    {u"_WITNRELI", 30, 5, 0x21, 0}, {u"_WITNREGI", 31, 5, 0x21, 0}, {u"_WITNDEAT", 32, 5, 0x21, 0},
    {u"_WITNBURI", 33, 5, 0x21, 0}, {u"_WITNMARL", 487, 5, 0x21, 0},
    // Type 5, flags 0x21, format 3: 30 entries.
    {u"_DESC", 45, 5, 0x21, 3}, {u"_ASCE", 56, 5, 0x21, 3}, {u"_FAMI", 80, 5, 0x21, 3},
    {u"_PERS", 81, 5, 0x21, 3}, {u"_FAMIFILE", 98, 5, 0x21, 3}, {u"_FAMITREE", 99, 5, 0x21, 3},
    {u"_SETDUPL", 200, 5, 0x21, 3}, {u"_DIALRADIO", 221, 5, 0x21, 3}, {u"_DIALCHECK", 222, 5, 0x21, 3},
    {u"_DIALEDIT", 223, 5, 0x21, 3}, {u"_DIALNEDI", 224, 5, 0x21, 3}, {u"_DESCSUBN", 240, 5, 0x21, 3},
    {u"_DESCORDE", 241, 5, 0x21, 3}, {u"_DESCROMA", 242, 5, 0x21, 3}, {u"_DESCGENE", 243, 5, 0x21, 3},
    {u"_DESCBRAN", 244, 5, 0x21, 3}, {u"_SORTORDE", 245, 5, 0x21, 3}, {u"_SORTCASE", 246, 5, 0x21, 3},
    {u"_SORTNOCA", 247, 5, 0x21, 3}, {u"_SORTNUM", 248, 5, 0x21, 3}, {u"_SORTDATE", 249, 5, 0x21, 3},
    {u"_SORTTIME", 250, 5, 0x21, 3}, {u"_GROUP", 528, 5, 0x21, 3}, {u"_GROUPNAMES", 529, 5, 0x21, 3},
    {u"_PHOTNOPUB", 534, 5, 0x21, 3}, {u"_MATNOPUB", 542, 5, 0x21, 3}, {u"_DIALMEMO", 573, 5, 0x21, 3},
    {u"_DIALIMG", 574, 5, 0x21, 3}, {u"_DIALCOLOR", 575, 5, 0x21, 3}, {u"_DIALMULTEDIT", 576, 5, 0x21, 3},
    // Type 6, flags 0x21, format 3: 14 entries.
    {u"_QUOT", 186, 6, 0x21, 3}, {u"_UPPE", 187, 6, 0x21, 3}, {u"_ABBR", 188, 6, 0x21, 3},
    {u"_SUBS", 189, 6, 0x21, 3}, {u"_ROMA", 190, 6, 0x21, 3}, {u"_LOWE", 191, 6, 0x21, 3},
    {u"_SPAC", 192, 6, 0x21, 3}, {u"_FILL", 193, 6, 0x21, 3}, {u"_PATH", 194, 6, 0x21, 3},
    {u"_ASCECHIL", 237, 6, 0x21, 3}, {u"_ASCEFATH", 238, 6, 0x21, 3}, {u"_ASCEMOTH", 239, 6, 0x21, 3},
    {u"_POS", 623, 6, 0x21, 3}, {u"_LEN", 624, 6, 0x21, 3},
    // Type 7, flags 0x1, format 3: 3 entries.
    {u"_WITNBEGI", 42, 7, 0x1, 3}, {u"_MARWBEGI", 137, 7, 0x1, 3}, {u"_FACTBEGI", 139, 7, 0x1, 3},
    // Type 7, flags 0x5, format 0: 5 entries.
    {u"_BIRWBEGI", 108, 7, 0x5, 0}, {u"_BAPWBEGI", 110, 7, 0x5, 0}, {u"_DERWBEGI", 116, 7, 0x5, 0},
    {u"_BURWBEGI", 118, 7, 0x5, 0}, {u"_ANNOBEGI", 311, 7, 0x5, 0},
    // Type 7, flags 0x5, format 3: 10 entries.
    {u"_BEGI", 5, 7, 0x5, 3}, {u"_PERSBEGI", 82, 7, 0x5, 3}, {u"_RERWBEGI", 135, 7, 0x5, 3},
    {u"_LOOPBEGI", 183, 7, 0x5, 3}, {u"_SWAPBEGI", 225, 7, 0x5, 3}, {u"[&", 227, 7, 0x5, 3},
    {u"[:", 229, 7, 0x5, 3}, {u"[?", 231, 7, 0x5, 3}, {u"_WRITBEGI", 391, 7, 0x5, 3},
    {u"_TESTBEGI", 605, 7, 0x5, 3},
    // Type 8, flags 0x1, format 3: 6 entries.
    {u"_CHILBEGI", 51, 8, 0x1, 3}, {u"_MOTHBEGI", 66, 8, 0x1, 3}, {u"_RELABEGI", 90, 8, 0x1, 3},
    {u"_FATHBEGI", 102, 8, 0x1, 3}, {u"_PHOTBEGI", 177, 8, 0x1, 3}, {u"_MATBEGI", 544, 8, 0x1, 3},
    // Type 8, flags 0x9, format 3: 2 entries.
    {u"_FUNCBEGI", 180, 8, 0x9, 3}, {u"_SETBEGI", 201, 8, 0x9, 3},
    // Type 9, flags 0x5, format 3: 1 entries.
    {u"_BRK", 185, 9, 0x5, 3},
    // Type 9, flags 0x14, format 3: 4 entries.
    {u"&]", 228, 9, 0x14, 3}, {u":]", 230, 9, 0x14, 3}, {u"?]", 232, 9, 0x14, 3},
    {u"_TESTEND", 606, 9, 0x14, 3},
    // Type 9, flags 0x15, format 3: 26 entries.
    {u"_ELSE", 4, 9, 0x15, 3}, {u"_END", 19, 9, 0x15, 3}, {u"_WITNEND", 44, 9, 0x15, 3},
    {u"_RECOEND", 48, 9, 0x15, 3}, {u"_CHILEND", 52, 9, 0x15, 3}, {u"_LISTEND", 59, 9, 0x15, 3},
    {u"_MOTHEND", 67, 9, 0x15, 3}, {u"_PERSEND", 83, 9, 0x15, 3}, {u"_RELAEND", 91, 9, 0x15, 3},
    {u"_FATHEND", 103, 9, 0x15, 3}, {u"_BIRWEND", 109, 9, 0x15, 3}, {u"_BAPWEND", 111, 9, 0x15, 3},
    {u"_DERWEND", 117, 9, 0x15, 3}, {u"_BURWEND", 119, 9, 0x15, 3}, {u"_RERWEND", 136, 9, 0x15, 3},
    {u"_MARWEND", 138, 9, 0x15, 3}, {u"_FACTEND", 140, 9, 0x15, 3}, {u"_PHOTEND", 178, 9, 0x15, 3},
    {u"_FUNCEND", 181, 9, 0x15, 3}, {u"_LOOPEND", 184, 9, 0x15, 3}, {u"_SETEND", 202, 9, 0x15, 3},
    {u"_SWAPEND", 226, 9, 0x15, 3}, {u"_ANNOEND", 312, 9, 0x15, 3}, {u"_SJABEFOR", 388, 9, 0x15, 3},
    {u"_WRITEND", 392, 9, 0x15, 3}, {u"_MATEND", 545, 9, 0x15, 3},
    // Type 10, flags 0x1, format 3: 3 entries.
    {u"_PROGRESS", 390, 10, 0x1, 3}, {u"_CLEAPATH", 583, 10, 0x1, 3}, {u"_DELEPATH", 586, 10, 0x1, 3},
    // Type 10, flags 0x5, format 3: 6 entries.
    {u"_INFOOFF", 579, 10, 0x5, 3}, {u"_INFOON", 580, 10, 0x5, 3}, {u"_WARNOFF", 581, 10, 0x5, 3},
    {u"_WARNON", 582, 10, 0x5, 3}, {u"_SETCLRALL", 584, 10, 0x5, 3}, {u"_VARCLRALL", 585, 10, 0x5, 3},
    // Type 10, flags 0x8, format 3: 1 entries.
    {u"_DIFFDATE", 401, 10, 0x8, 3},
    // Type 10, flags 0x9, format 3: 38 entries.
    {u"_SETDEF", 195, 10, 0x9, 3}, {u"_SETDEL", 196, 10, 0x9, 3}, {u"_SETADD", 197, 10, 0x9, 3},
    {u"_SETSUB", 198, 10, 0x9, 3}, {u"_SETCLR", 199, 10, 0x9, 3}, {u"_SETSORT", 205, 10, 0x9, 3},
    {u"_SETREVSORT", 206, 10, 0x9, 3}, {u"_SETTRUNPREV", 209, 10, 0x9, 3}, {u"_SETTRUNNEXT", 210, 10, 0x9, 3},
    {u"_SETFILL", 211, 10, 0x9, 3}, {u"_SETSPLICE", 212, 10, 0x9, 3}, {u"_DIALDEF", 215, 10, 0x9, 3},
    {u"_DIALERR", 216, 10, 0x9, 3}, {u"_DIALADD", 217, 10, 0x9, 3}, {u"_DIALCLR", 219, 10, 0x9, 3},
    {u"_DIALDEL", 220, 10, 0x9, 3}, {u"_FILECOPY", 384, 10, 0x9, 3}, {u"_FILECOPYBACK", 385, 10, 0x9, 3},
    {u"_VARDEF", 447, 10, 0x9, 3}, {u"_VARADD", 448, 10, 0x9, 3}, {u"_VARSUB", 449, 10, 0x9, 3},
    {u"_VARMUL", 450, 10, 0x9, 3}, {u"_VARDIV", 451, 10, 0x9, 3}, {u"_VARMOD", 452, 10, 0x9, 3},
    {u"_VARIN", 454, 10, 0x9, 3}, {u"_VARDEL", 455, 10, 0x9, 3}, {u"_VARMIN", 456, 10, 0x9, 3},
    {u"_VARMAX", 457, 10, 0x9, 3}, {u"_VARABS", 472, 10, 0x9, 3}, {u"_DIALINFO", 488, 10, 0x9, 3},
    {u"_FORMDEF", 564, 10, 0x9, 3}, {u"_FORMTAB", 565, 10, 0x9, 3}, {u"_FORMBOX", 566, 10, 0x9, 3},
    {u"_FORMITEM", 567, 10, 0x9, 3}, {u"_FORMCLR", 569, 10, 0x9, 3}, {u"_FORMDEL", 570, 10, 0x9, 3},
    {u"_SETIN", 587, 10, 0x9, 3}, {u"_SETSIZE", 588, 10, 0x9, 3},
    // Type 11, flags 0x0, format 3: 2 entries.
    {u"_SJABBEGI", 380, 11, 0x0, 3}, {u"_SJABEND", 381, 11, 0x0, 3},
    // Type 11, flags 0x9, format 3: 3 entries.
    {u"_RECO", 47, 11, 0x9, 3}, {u"_LIST", 58, 11, 0x9, 3}, {u"_SORT", 97, 11, 0x9, 3},
    // Type 12, flags 0x0, format 3: 1 entries.
    {u"_SJABFOR", 387, 12, 0x0, 3},
    // Type 99, flags 0x0, format 3: 6 entries.
    {u"_PRIVREAS", 463, 99, 0x0, 3}, {u"_CHILSORT", 464, 99, 0x0, 3}, {u"_RELASORT", 465, 99, 0x0, 3},
    {u"_GROU", 466, 99, 0x0, 3}, {u"_PHOTPRIV", 467, 99, 0x0, 3}, {u"_ALLWAMOU", 470, 99, 0x0, 3},
};
// clang-format on
static_assert(std::size(kSjabloonTrefwoorden) == 625);

// The span owns nothing and refers to the table itself. The dictionary constructor depends on
// that: it keeps the addresses of the rows in a vector while it sorts, which works because the
// loop variable is a reference into the array and not into a temporary copy. The table is an
// inline variable, so every source file that includes this header sees the same single array, and
// the addresses and name characters stay valid until the program ends. The rows come in table
// order; a caller that needs them by name has to sort them, as the constructor does.
inline std::span<const SjabloonTrefwoord> sjabloonTrefwoorden() {
    // The conversion from array to span takes the length from the array's type, so it always
    // follows the table and no count is repeated here. The result has 625 elements, the empty name
    // included; a caller that wants only real keywords must pass over that row itself.
    return kSjabloonTrefwoorden;
}

// The id of a keyword by its name, so that code names a keyword rather than repeating its number;
// a name that is not in the table does not compile.
consteval qint32 trefwoordId(std::u16string_view naam) {
    // A plain scan from the first row is enough: the function is consteval, so the search is done
    // by the compiler and the running program holds just the resulting number. It also makes the
    // order of the rows irrelevant. Whole names are compared, so u"_BIRT" gives 590 and is not
    // caught by _BIRTSOUR or _BIRTDATE, which stand earlier in the table. Unlike zoekTokenId, it
    // does not accept an extra trailing character. The test on an empty name is needed because the
    // table does contain u"" with id 0: without it an empty argument would yield 0, the answer
    // that elsewhere means "not found", instead of stopping the build.
    for (const SjabloonTrefwoord &rij : kSjabloonTrefwoorden)
        if (rij.naam == naam && !naam.empty())
            return rij.id;
    // Reached only when no row matched or the name was empty. A throw cannot be part of a constant
    // expression, and every call of a consteval function must be one, so getting here makes the
    // call itself a compile error. Nothing is thrown in the running program and no caller needs a
    // handler. Returning 0 or -1 here instead would let a misspelled keyword compile and pass on
    // as if it were an id. The same mechanism guards the table: when a row is removed or renamed,
    // each use of the old name through this function stops compiling.
    throw "geen trefwoord";
}
