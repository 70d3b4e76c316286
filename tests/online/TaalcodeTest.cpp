// The language code of the matching service for every interface language.
#include "online/nsTaalcode.h"

#include <gtest/gtest.h>

TEST(Taalcode, EveryInterfaceLanguage) {
    const std::vector<std::pair<qint32, const char *>> gevallen = {
        {0, "NL"}, {1, "NL"}, {2, "EN"}, {3, "NL"},  {4, "FR"},  {5, "DE"},  {6, "DA"},
        {7, "NO"}, {8, "ES"}, {9, "PT"}, {10, "IT"}, {11, "NL"}, {-1, "NL"},
    };
    for (const auto &[taal, code] : gevallen)
        EXPECT_EQ(taalcodeVoorService(taal), QString(code)) << taal;
    EXPECT_EQ(taalcodeVoorService(), "NL"); // no language loaded
}
