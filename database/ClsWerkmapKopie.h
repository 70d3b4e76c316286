// A copy of the open tree's member files, taken before a bulk change and put back when it fails.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class ClsDatabase;
class QTemporaryDir;

class ClsWerkmapKopie {
public:
    ClsWerkmapKopie();
    ~ClsWerkmapKopie();
    ClsWerkmapKopie(const ClsWerkmapKopie &) = delete;
    ClsWerkmapKopie &operator=(const ClsWerkmapKopie &) = delete;

    // Copies every member file of the open tree, as it lies on disk, into a temporary folder. False
    // (nothing kept) when a copy failed.
    bool maak(const ClsDatabase &db);
    bool isGemaakt() const { return static_cast<bool>(m_map); }
    // Closes the member files, writes the copies over them and reopens them with the lists filled
    // again: the tree is as it was when the copy was made. The copy is dropped; false when a file
    // could not be put back or reopened.
    bool zetTerug(ClsDatabase &db);
    // Drops the copy.
    void vergeet();

private:
    std::unique_ptr<QTemporaryDir> m_map;
    QStringList m_bestanden; // the member files' paths, in the order of the copies
};
