// A tree held by a static object is closed after main has returned, when the statics that the
// program builds on first use are already being destroyed: the close still logs through the log's
// line prefix, reaches the file system and translates its progress caption. A fault shows as a
// crash or a sanitizer report at the end of the process, which ctest counts as a failure.
#include "support/ClsTestStamboom.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
struct ClsBoomTotHetEinde {
    ClsTestStamboom boom;
    ~ClsBoomTotHetEinde() {
        boom.db.sluit();
        TFrmLog::Log(QStringLiteral("Na het sluiten"));
    }
};
// Built before main, so destroyed after everything made on first use.
std::unique_ptr<ClsBoomTotHetEinde> naHetEinde;
} // namespace

TEST(SluitenNaEinde, EenStatischeBoomSluitNaMain) {
    naHetEinde = std::make_unique<ClsBoomTotHetEinde>();
    TFrmLog::OpenLog(naHetEinde->boom.map.pad(QStringLiteral("Log.txt")));
    TFrmLog::Log(QStringLiteral("Voor het einde"));
    ClsVertaaltabel::vertaal(QStringLiteral("Sluit"), true);
    naHetEinde->boom.persoon(QStringLiteral("Jan"), QStringLiteral("Laat"));
    ASSERT_TRUE(naHetEinde->boom.db.isOpen);
    ASSERT_TRUE(TFrmLog::isOpen());
}
