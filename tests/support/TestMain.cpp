// main() of the logic tests: a QCoreApplication and a temporary KWENDEL_HOME.
#include "support/TijdelijkeMap.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    nsTestOmgeving::zetKwendelHome();
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
