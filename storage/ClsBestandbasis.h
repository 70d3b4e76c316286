// The base of every member file of a tree: identity, access mode, dirty flag and file name.
#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>

// The open tree drives all its member files alike through the six virtual operations. The fields
// are open to the database and the file classes; only the database ever clears the dirty flag.
// Member files are destroyed as their own class, never through this base, hence no virtual
// destructor (the protected one prevents a delete through a base pointer).
class ClsBestandbasis {
public:
    ClsBestandbasis(const QString &alias, qint32 bestandsnummer, qint32 modus);
    ClsBestandbasis(const ClsBestandbasis &) = delete;
    ClsBestandbasis &operator=(const ClsBestandbasis &) = delete;

    // Creates the file on disk when it does not exist; true when this call created it.
    virtual bool maakBestandAan() = 0;
    // The file's size in bytes (low 32 bits).
    virtual quint32 bestandsgrootte() = 0;
    // Releases what is held open or loaded and leaves the file read-only.
    virtual void sluit() = 0;
    // Writes content held in memory back to the file.
    virtual void bewaar() = 0;
    // Switches between memory mode (0) and direct mode (1).
    virtual void zetModus(qint32 modus) = 0;
    // The same switch right after a save round wrote this file: without writing it a second time.
    virtual void zetModusNaBewaren(qint32 modus) { zetModus(modus); }
    // Stores the file name; derived classes then create, recover and open the file.
    virtual void initialiseer(const QString &bestandsnaam);

    // ORs the flag into the dirty flag (false never clears it); logs the new value while detailed
    // logging is on.
    void zetDirty(bool vlag);

    const qint32 bestandsnummer;
    // 0 memory mode (content in memory, written back by bewaar), 1 direct mode.
    qint32 modus;
    // 0 or 1; written by worker threads as well, hence atomic.
    std::atomic<qint32> dirty{0};
    QString alias;
    QString bestandsnaam;

protected:
    ~ClsBestandbasis() = default;
};

// Access modes of a member file.
inline constexpr qint32 geheugenModus = 0;
inline constexpr qint32 directeModus = 1;
