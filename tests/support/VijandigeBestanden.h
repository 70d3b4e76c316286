// What a hostile or unlucky file system puts where the program expects one of its files: links,
// named pipes, folders, empty, tiny and cut files, random bytes; and a canary outside the folder
// under test that must survive whatever the program does there.
#pragma once

#include "support/Bestandsinhoud.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace nsVijandig {
enum class eSoort {
    LinkNaarBestand,  // a link to a readable ini file outside
    LinkNaarMap,      // a link to the outside folder with the canary
    HangendeLink,
    LusLink,          // a link to itself
    NamedPipe,
    Map,
    Leeg,
    EenByte,          // an ANSI "é"
    AnsiEAanHetEind,  // an ANSI file ending in "é" without a line end
    AfgebrokenUtf8,   // UTF-8 cut inside its last character
    Willekeurig,      // 64 KiB of random bytes
};

struct Geval {
    const char *naam;
    eSoort soort;
    bool leesbaar;  // a reader gets bytes from it (possibly nothing)
};

inline const std::vector<Geval> &gevallen() {
    static const std::vector<Geval> lijst = {
        {"link naar bestand", eSoort::LinkNaarBestand, true},
        {"link naar map", eSoort::LinkNaarMap, false},
        {"hangende link", eSoort::HangendeLink, false},
        {"lus-link", eSoort::LusLink, false},
        {"named pipe", eSoort::NamedPipe, false},
        {"map", eSoort::Map, false},
        {"leeg", eSoort::Leeg, true},
        {"een byte", eSoort::EenByte, true},
        {"ansi é aan het eind", eSoort::AnsiEAanHetEind, true},
        {"utf8 afgebroken", eSoort::AfgebrokenUtf8, true},
        {"64 KiB willekeurig", eSoort::Willekeurig, true},
    };
    return lijst;
}

using nsBestandsinhoud::schrijf;

// The outside folder: a canary file, and the ini file a link may point to.
class ClsBuiten {
public:
    explicit ClsBuiten(const QString &map) : m_map(map) {
        QDir().mkpath(map);
        schrijf(kanarie(), "tjilp");
        schrijf(doelIni(), "[Main]\r\nLanguage=Nederlands\r\n");
    }
    QString map() const { return m_map; }
    QString kanarie() const { return m_map + "/kanarie.txt"; }
    QString doelIni() const { return m_map + "/doel.ini"; }
    // The canary is there, unchanged and still writable.
    bool leeft() const {
        QFile f(kanarie());
        struct stat st {};
        return f.open(QIODevice::ReadOnly) && f.readAll() == "tjilp" &&
               ::stat(QFile::encodeName(kanarie()).constData(), &st) == 0 && (st.st_mode & S_IWUSR);
    }

private:
    QString m_map;
};

// Puts the hostile entry at `pad` (which must not exist yet); false when it could not be made.
inline bool maak(eSoort soort, const QString &pad, const ClsBuiten &buiten) {
    const QByteArray naam = QFile::encodeName(pad);
    switch (soort) {
    case eSoort::LinkNaarBestand:
        return ::symlink(QFile::encodeName(buiten.doelIni()).constData(), naam.constData()) == 0;
    case eSoort::LinkNaarMap:
        return ::symlink(QFile::encodeName(buiten.map()).constData(), naam.constData()) == 0;
    case eSoort::HangendeLink:
        return ::symlink(QFile::encodeName(buiten.map() + "/weg").constData(), naam.constData()) == 0;
    case eSoort::LusLink:
        return ::symlink(naam.constData(), naam.constData()) == 0;
    case eSoort::NamedPipe:
        return ::mkfifo(naam.constData(), 0644) == 0;
    case eSoort::Map:
        return QDir().mkdir(pad);
    case eSoort::Leeg:
        return schrijf(pad, {});
    case eSoort::EenByte:
        return schrijf(pad, "\xE9");
    case eSoort::AnsiEAanHetEind:
        return schrijf(pad, "[Main]\r\nLanguage=Caf\xE9");
    case eSoort::AfgebrokenUtf8:
        return schrijf(pad, "[Main]\r\nLanguage=Caf\xC3");
    case eSoort::Willekeurig: {
        QByteArray bytes(64 * 1024, '\0');
        QRandomGenerator rng(65);
        for (char &b : bytes)
            b = char(rng.bounded(256));
        return schrijf(pad, bytes);
    }
    }
    return false;
}

// Whatever stands at the path, link or folder, gone (the link itself, never its target).
inline void ruimOp(const QString &pad) {
    const QByteArray naam = QFile::encodeName(pad);
    struct stat st {};
    if (::lstat(naam.constData(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode))
        QDir(pad).removeRecursively();
    else
        ::unlink(naam.constData());
}
} // namespace nsVijandig
