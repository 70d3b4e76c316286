#include "platform/nsMiniHtml.h"

#include <gtest/gtest.h>

TEST(MiniHtml, HerschrijftFontEnBlink) {
    struct Geval {
        const char *cel;
        const char *verwacht;
    };
    const Geval gevallen[] = {
        {R"(<FONT color="#FF0000">Jan</font>)", R"(<span style="color:#FF0000;">Jan</span>)"},
        {R"(&nbsp;<FONT size="10" bgcolor="#C0DCC0" color="#000000"><BLINK>&nbsp;?&nbsp;<BLINK></FONT>)",
         R"(&nbsp;<span style="color:#000000;background-color:#C0DCC0;font-size:10pt;">&nbsp;?&nbsp;</span>)"},
        // the row colour without "#" as the list rows give it for an empty person
        {R"(<FONT bgcolor="FFFFFF">x</FONT>)", R"(<span style="background-color:#FFFFFF;">x</span>)"},
        // a closing tag without opener is dropped, an opener left open is closed
        {R"(a</font><FONT color="#000000"><i>b)", R"(a<span style="color:#000000;"><i>b</span>)"},
        // other tags pass unchanged
        {R"(<b>1</b> <IMG src="idx:4"> <a href="12">3</a>)",
         R"(<b>1</b> <IMG src="idx:4"> <a href="12">3</a>)"},
        // attribute values cannot smuggle style rules
        {R"(<FONT color="red;font-size:90pt" size="x">y</FONT>)",
         R"(<span style="color:redfontsize90pt;">y</span>)"},
        {"a < b", "a < b"},
    };
    for (const Geval &geval : gevallen)
        EXPECT_EQ(nsMiniHtml::naarRichText(QString::fromUtf8(geval.cel)), QString::fromUtf8(geval.verwacht))
            << geval.cel;
}
