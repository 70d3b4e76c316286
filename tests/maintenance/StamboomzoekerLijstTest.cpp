// The tree finder's list without its window: sorting, the sort state, the saved bytes and the
// volume kinds.
#include "maintenance/nsStamboomzoekerLijst.h"

#include <gtest/gtest.h>

using namespace nsStamboomzoekerLijst;

namespace {
// Filled by position. The first seven fields are all strings, so a field moved or added among them
// would shift the values without a compile error.
ClsStamboomzoekerRij rij(const QString &naam, const QString &personen, const QString &map = u"/m"_qs) {
    return {naam, u"Stamboom"_qs, u"8.2"_qs, personen, u"2024-01-02 03:04"_qs, map, map + u'/' + naam};
}

QStringList namen(const std::vector<ClsStamboomzoekerRij> &rijen) {
    QStringList uit;
    for (const ClsStamboomzoekerRij &r : rijen)
        uit << r.naam;
    return uit;
}
} // namespace

// Column 3 compares as numbers: 9 comes before 10, where text order would put "10" first. The rows
// with "-" precede every number, in the order they came in.
TEST(StamboomzoekerLijst, PersonenAlsGetalMetStreepjeVooraan) {
    std::vector<ClsStamboomzoekerRij> rijen{rij(u"a"_qs, u"10"_qs), rij(u"b"_qs, u"-"_qs), rij(u"c"_qs, u"9"_qs),
                                            rij(u"d"_qs, u"-"_qs)};
    Sortering s;
    s.klik(3);
    s.sorteer(rijen);
    EXPECT_EQ(namen(rijen), (QStringList{u"b"_qs, u"d"_qs, u"c"_qs, u"a"_qs}));
    s.klik(3);
    EXPECT_EQ(s.richting, -1);
    s.sorteer(rijen);
    // Only the numbers are checked after the second click; the order of the two equal "-" rows is
    // left open.
    EXPECT_EQ(namen(rijen).mid(0, 2), (QStringList{u"a"_qs, u"c"_qs}));
}

// A new Sortering already stands on Map ascending, so the first click there reverses it, while a
// click on another column starts ascending.
TEST(StamboomzoekerLijst, EersteKlikOpMapSorteertAflopend) {
    const QStringList koppen{u"Naam"_qs, u"Soort"_qs, u"Versie"_qs, u"#Personen"_qs, u"Datum"_qs, u"Map"_qs};
    Sortering s;
    EXPECT_EQ(s.paneeltekst(koppen), u"Map v"_qs);
    s.klik(5);
    EXPECT_EQ(s.paneeltekst(koppen), u"Map ^"_qs);
    std::vector<ClsStamboomzoekerRij> rijen{rij(u"x"_qs, u"1"_qs, u"/a"_qs), rij(u"y"_qs, u"1"_qs, u"/B"_qs)};
    s.sorteer(rijen);
    // Descending with case folded puts /B before /a; by raw character codes B is below a and x
    // would come first.
    EXPECT_EQ(namen(rijen), (QStringList{u"y"_qs, u"x"_qs}));
    s.klik(0);
    EXPECT_EQ(s.paneeltekst(koppen), u"Naam v"_qs);
    // Only A-Z fold: "Z" and "z" are equal, "é" sorts after both.
    EXPECT_EQ(vergelijk(rij(u"Z"_qs, u"1"_qs), rij(u"z"_qs, u"1"_qs), 0, 1), 0);
    EXPECT_LT(vergelijk(rij(u"z"_qs, u"1"_qs), rij(u"é"_qs, u"1"_qs), 0, 1), 0);
}

TEST(StamboomzoekerLijst, BestandIsUtf16ZonderBomMetTabsEnCrLf) {
    EXPECT_TRUE(alsBestand({}).isEmpty());
    const QByteArray bytes = alsBestand({rij(u"Fé.kwst"_qs, u"3"_qs)});
    const QString verwacht = u"Fé.kwst\tStamboom\t8.2\t3\t2024-01-02 03:04\t/m\r\n"_qs;
    ASSERT_EQ(bytes.size(), verwacht.size() * 2);
    EXPECT_EQ(bytes, QByteArray(reinterpret_cast<const char *>(verwacht.utf16()), verwacht.size() * 2));
    // Fixes the byte order as little-endian, which the comparison above, made in the machine's own
    // order, does not. The length is given because the literal contains zero bytes.
    EXPECT_EQ(bytes.mid(2, 4), QByteArray("\xE9\x00.\x00", 4));
}

TEST(StamboomzoekerLijst, VolumesPerSoort) {
    const std::vector<ClsVolumeGegevens> gegevens{
        {u"/media/stick"_qs, u"vfat"_qs, true}, {u"/"_qs, u"ext4"_qs, false},     {u"/proc"_qs, u"proc"_qs, false},
        {u"/mnt/net"_qs, u"nfs4"_qs, false},    {u"/media/dvd"_qs, u"iso9660"_qs, true}, {u"/home"_qs, u"btrfs"_qs, false},
        {u"/mnt/smb"_qs, u"cifs"_qs, false},    {u"/run"_qs, u"tmpfs"_qs, false},   {u"/sys/fs/cgroup"_qs, u"cgroup2"_qs, false}};
    QStringList uit;
    for (const ClsVolume &v : volumes(gegevens))
        uit << QString::number(int(v.soort)) + u' ' + v.wortel;
    // Grouped by kind: fixed, removable, optical, network. The DVD is flagged removable yet gets
    // 2, so its file system outweighs the flag. The proc, tmpfs and cgroup2 mounts are dropped.
    EXPECT_EQ(uit, (QStringList{u"0 /"_qs, u"0 /home"_qs, u"1 /media/stick"_qs, u"2 /media/dvd"_qs, u"3 /mnt/net"_qs,
                                u"3 /mnt/smb"_qs}));
    // The machine's own list holds at least the root of the running system.
    bool wortel = false;
    for (const ClsVolume &v : volumes(systeemvolumes()))
        wortel = wortel || v.wortel == u"/";
    EXPECT_TRUE(wortel);
}
