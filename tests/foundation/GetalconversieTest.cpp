// Whole numbers from text: the strict conversion and its refusal, and the lenient one.
#include "foundation/nsGetalconversie.h"

#include "platform/EKwendelFout.h"

#include <gtest/gtest.h>
#include <optional>

TEST(Getalconversie, Strict) {
    // No value means that the text must be refused. Spaces on both sides are allowed here, and
    // 2147483648 is the first number too large for 32 bits.
    const std::vector<std::pair<QString, std::optional<qint32>>> gevallen = {
        {"12", 12},
        {"-7", -7},
        {" 42 ", 42},
        {"+3", 3},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"12abc", std::nullopt},
        {"", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto &[tekst, verwacht] : gevallen) {
        SCOPED_TRACE(tekst.toStdString());
        if (verwacht) {
            EXPECT_EQ(nsGetalconversie::alsGeheelGetal(tekst), *verwacht);
            continue;
        }
        // The refusal is an exception that quotes the text exactly as given; a call that returns
        // normally reaches ADD_FAILURE.
        try {
            nsGetalconversie::alsGeheelGetal(tekst);
            ADD_FAILURE() << "accepted";
        } catch (const EKwendelFout &fout) {
            EXPECT_EQ(fout.bericht(), "'" + tekst + "' is geen geldige integerwaarde");
        }
    }
}

TEST(Getalconversie, Lenient) {
    // Leading white space is skipped, then a sign and digits are read up to the first other
    // character; nothing readable gives 0. The sign must touch its digits, so "- 3" is 0. Numbers
    // that are too large stop at the nearest limit instead of wrapping. The lowest value is
    // written as a subtraction because 2147483648 is no int literal.
    const std::vector<std::pair<QString, qint32>> gevallen = {
        {" 12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-5x", -5},
        {"\t+8", 8},
        {"- 3", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto &[tekst, verwacht] : gevallen)
        EXPECT_EQ(nsGetalconversie::alsRuimGetal(tekst), verwacht) << tekst.toStdString();
}
