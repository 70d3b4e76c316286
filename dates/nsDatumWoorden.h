// The fixed word tables of date reading: month words, qualifier words, before-Christ words and
// separators. Constant from the start of the program; every thread may read them.
#pragma once

#include "dates/ClsDatum.h"

#include <iterator>
#include <string_view>

namespace nsDatum {
struct DatumWoord {
    std::u16string_view woord; // lower case
    int waarde;
};

// Lower-case month word to the month value of the word (13 "?" / "unknown", 14 not given).
inline constexpr DatumWoord maandwoorden[] = {
    {u"0", 0},        {u"00", 0},   {u"1", 1},         {u"01", 1},        {u"jan", 1},      {u"januari", 1},
    {u"january", 1},  {u"2", 2},    {u"02", 2},        {u"feb", 2},       {u"februari", 2}, {u"february", 2},
    {u"3", 3},        {u"03", 3},   {u"maa", 3},       {u"maart", 3},     {u"mar", 3},      {u"mrt", 3},
    {u"march", 3},    {u"4", 4},    {u"04", 4},        {u"apr", 4},       {u"april", 4},    {u"5", 5},
    {u"05", 5},       {u"mei", 5},  {u"may", 5},       {u"6", 6},         {u"06", 6},       {u"jun", 6},
    {u"june", 6},     {u"juni", 6}, {u"7", 7},         {u"07", 7},        {u"jul", 7},      {u"juli", 7},
    {u"july", 7},     {u"8", 8},    {u"08", 8},        {u"aug", 8},       {u"august", 8},   {u"augustus", 8},
    {u"9", 9},        {u"09", 9},   {u"sep", 9},       {u"september", 9}, {u"10", 10},      {u"oct", 10},
    {u"october", 10}, {u"okt", 10}, {u"oktober", 10},  {u"11", 11},       {u"nov", 11},     {u"november", 11},
    {u"12", 12},      {u"dec", 12}, {u"december", 12}, {u"?", 13},        {u"unknown", 13}, {u"", 14},
    {u"empty", 14},
};
static_assert(std::size(maandwoorden) == 61);

// Lower-case qualifier word to its eDatumKwalificatie value; "from" and "to" leave a date exact.
inline constexpr DatumWoord kwalificatiewoorden[] = {
    {u"from", 0},     {u"to", 0},   {u"<", 1},  {u"bef", 1}, {u"voor", 1},  {u"\u00B1", 2}, {u"~", 2},
    {u"about", 2},    {u"abt", 2},  {u"ca", 2}, {u"cal", 2}, {u"circa", 2}, {u"est", 2},    {u"omstreeks", 2},
    {u"ongeveer", 2}, {u"rond", 2}, {u">", 3},  {u"aft", 3}, {u"na", 3},
};
static_assert(std::size(kwalificatiewoorden) == 19);

// Words that mark a year before Christ, in the order that settles a tie in length.
inline constexpr std::u16string_view voorChristusWoorden[] = {
    u"bc", u"bc.", u"b.c.", u"bce", u"bce.", u"b.c.e.", u"vc", u"vc.", u"v.c.",
};

// The characters that separate the parts of a date text.
inline constexpr std::u16string_view datumScheidingstekens = u" !#$%*+-.,/:;=@^_|~\\\u00A0";
static_assert(datumScheidingstekens.size() == 21);
} // namespace nsDatum
