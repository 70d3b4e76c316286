// The link parameters of the command line.
#include "foundation/nsOpdrachtregel.h"

#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

TEST(Opdrachtregel, LeesParameter) {
    // A key counts only with "=" straight after it, and the search does not skip quoted text. For
    // persoon in "/home/persoon=3/Jansen.kwst" the value therefore starts inside the path and,
    // being unquoted at that point, keeps the closing quote. A missing key and an empty value both
    // give the empty text.
    const struct {
        const char *regel, *sleutel, *waarde;
    } gevallen[] = {
        {R"(stamboom="/home/a b/Jansen.kwst" persoon=12 rapport="/r/Kwartierstaat.ksj")", "stamboom",
         "/home/a b/Jansen.kwst"},
        {R"(stamboom="/home/a b/Jansen.kwst" persoon=12 rapport="/r/Kwartierstaat.ksj")", "persoon", "12"},
        {R"(stamboom="/home/a b/Jansen.kwst" persoon=12 rapport="/r/Kwartierstaat.ksj")", "rapport",
         "/r/Kwartierstaat.ksj"},
        {"stamboom=/home/a/Jansen.kwst", "stamboom", "/home/a/Jansen.kwst"}, // unquoted at the end
        {"stamboom=\"/home/a b/Jansen.kwst", "stamboom", "/home/a b/Jansen.kwst"}, // unclosed quote
        {"stamboom=\"/home/persoon=3/Jansen.kwst\"", "persoon", "3/Jansen.kwst\""}, // first occurrence counts
        {"stamboom=\"/home/persoon/Jansen.kwst\" persoon=12", "persoon", ""}, // key inside the path
        {"Stamboom=/a.kwst", "stamboom", ""},                                   // case-sensitive
        {"stamboom /a.kwst", "stamboom", ""},
        {"stamboom=", "stamboom", ""},
        {"", "stamboom", ""},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(leesParameter(QString::fromUtf8(g.regel), QString::fromUtf8(g.sleutel)), QString::fromUtf8(g.waarde))
            << g.regel << " / " << g.sleutel;
}

TEST(Opdrachtregel, ArgumentenAlsOpdrachtregel) {
    // Quotes go around the value after "=" and only where it holds a space, so persoon=12 stays
    // bare. An argument without "=" is quoted whole.
    const QString regel = alsOpdrachtregel({"stamboom=/home/a b/Jansen.kwst", "persoon=12", "/x y/z"});
    EXPECT_EQ(regel, R"(stamboom="/home/a b/Jansen.kwst" persoon=12 "/x y/z")");
    // The round trip: the quotes put in by alsOpdrachtregel come off again, and the space in the
    // path does not end the value.
    EXPECT_EQ(leesParameter(regel, "stamboom"), "/home/a b/Jansen.kwst");
    EXPECT_EQ(leesParameter(regel, "persoon"), "12");
    EXPECT_EQ(alsOpdrachtregel({}), "");
}
