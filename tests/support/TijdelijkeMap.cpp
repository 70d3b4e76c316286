#include "support/TijdelijkeMap.h"

#include <QDir>
#include <cstdlib>

TijdelijkeMap::TijdelijkeMap() : m_pad(m_dir.path() + "/") {}

void nsTestOmgeving::zetKwendelHome() {
    static QTemporaryDir home;
    QDir().mkpath(home.path() + "/Documents");
    qputenv("KWENDEL_HOME", home.path().toUtf8());
}
