// The tree finder's result list without its window: the order of two rows, the sort state of a
// column click, the saved list, and the volumes the search can be given.
#pragma once

#include "maintenance/ClsThreadStamboomzoeker.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

namespace nsStamboomzoekerLijst {
// The six texts of a row by list column: 0 "Naam" ... 5 "Map".
QString kolomtekst(const ClsStamboomzoekerRij &rij, int kolom);

// A tree row ("Stamboom", "TEST-Stamboom") or a backup row ("Veiligh.Kopie", "TEST-Veiligh.Kopie"),
// by the row's translated kind.
bool isStamboomrij(const ClsStamboomzoekerRij &rij);
bool isKopierij(const ClsStamboomzoekerRij &rij);

// Negative, zero or positive for a before, equal to or after b, on the column and direction (1 or
// -1): text without regard to the case of A-Z, "#Personen" (3) as numbers with "-" below them all.
int vergelijk(const ClsStamboomzoekerRij &a, const ClsStamboomzoekerRij &b, int kolom, int richting);

// The list starts sorted on "Map" ascending; a click on the sort column reverses the direction,
// a click on another column sorts it ascending.
struct Sortering {
    int kolom = 5;
    int richting = 1;
    void klik(int geklikt);
    // Panel 1: the column's caption with " v" (ascending) or " ^".
    QString paneeltekst(const QStringList &koppen) const;
    void sorteer(std::vector<ClsStamboomzoekerRij> &rijen) const;
};

// Every row as its caption and a tab before each further text, ending with CR LF, in UTF-16
// little-endian without a byte-order mark; an empty list is no bytes.
QByteArray alsBestand(const std::vector<ClsStamboomzoekerRij> &rijen);

// The volume kinds, in the order in which their rows stand and are searched.
enum class eVolumesoort { Vast, Verwisselbaar, Cdrom, Netwerk };
struct ClsVolume {
    QString wortel; // the mount point
    eVolumesoort soort = eVolumesoort::Vast;
};
// The mounted volumes by kind: CD/DVD for iso9660 and udf, network for nfs, cifs, smb3 and sshfs,
// removable when the system says its disk is, else fixed; pseudo file systems are left out.
struct ClsVolumeGegevens {
    QString wortel;
    QString bestandssysteem;
    bool verwisselbaar = false;
};
std::vector<ClsVolume> volumes(const std::vector<ClsVolumeGegevens> &gegevens);
// What the system mounts (QStorageInfo), with the removable flag of its disk from /sys/class/block.
std::vector<ClsVolumeGegevens> systeemvolumes();
} // namespace nsStamboomzoekerLijst
