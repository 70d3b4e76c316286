// A temporary folder that lives as long as the object: the place where a test writes its files.
#pragma once

#include <QString>
#include <QTemporaryDir>

class TijdelijkeMap {
public:
    TijdelijkeMap();
    // The folder, ending with "/".
    QString pad() const { return m_pad; }
    // A path in the folder.
    QString pad(const QString &naam) const { return m_pad + naam; }

private:
    QTemporaryDir m_dir;
    QString m_pad;
};

namespace nsTestOmgeving {
// Points KWENDEL_HOME at a fresh temporary folder of this process, so that tests never share or
// touch program files (ctest runs every test case in a process of its own).
void zetKwendelHome();
// Empties that folder again (an empty Documents folder stays), for a test that needs the program
// folder of a first start while earlier tests of the process have written to it.
void leegKwendelHome();
}
