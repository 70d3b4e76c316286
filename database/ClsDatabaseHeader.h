// The 1956-byte header record at the start of every tree container and of the open database.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <span>

// Little endian; every field not named here is carried through unchanged from read to write.
// Layout: 0 magic (4 bytes), 4 current person (4), 8..23 reserved, 24 tree GUID (16, Windows layout:
// Data1 u32, Data2 u16, Data3 u16, Data4 8 bytes), 40..907 reserved and text areas (136: 3 in a new
// record), 908 edition flags (4), 912 reserved, 916 program version (4), 920 person-list order (4,
// signed; 0 not set), 924 text area, 1180 person count (4), 1184..1955 reserved and text areas.
class ClsDatabaseHeader {
public:
    static constexpr qsizetype grootte = 1956;

    // Magic words: a larger word is a newer format; all comparisons unsigned.
    static constexpr quint32 magieStamboom = 0x000BE7C4u; // the oldest tree format
    static constexpr quint32 magieVersie7 = 0xBE7C4700u;  // member names in UTF-16 from here on
    static constexpr quint32 magieHuidig = 0xBE7C4800u;

    // Offsets of the named fields.
    static constexpr qsizetype posMagie = 0;
    static constexpr qsizetype posHuidigePersoon = 4;
    static constexpr qsizetype posGuid = 24;
    static constexpr qsizetype posNieuwRecord = 136;
    static constexpr qsizetype posEditievlaggen = 908;
    static constexpr qsizetype posProgrammaversie = 916;
    static constexpr qsizetype posPersonenlijstvolgorde = 920;
    static constexpr qsizetype posAantalPersonen = 1180;

    // Edition-flag bits: the edition of the program that last closed the tree.
    static constexpr quint32 vlagTestversie = 1u;
    static constexpr quint32 vlagReleaseCandidate = 2u;

    // An empty record: zero bytes except 3 at offset 136.
    ClsDatabaseHeader();

    quint32 magie() const { return leesU32(posMagie); }
    void zetMagie(quint32 w) { schrijfU32(posMagie, w); }
    quint32 huidigePersoon() const { return leesU32(posHuidigePersoon); }
    void zetHuidigePersoon(quint32 id) { schrijfU32(posHuidigePersoon, id); }
    quint32 editievlaggen() const { return leesU32(posEditievlaggen); }
    void zetEditievlaggen(quint32 w) { schrijfU32(posEditievlaggen, w); }
    quint32 programmaversie() const { return leesU32(posProgrammaversie); }
    void zetProgrammaversie(quint32 w) { schrijfU32(posProgrammaversie, w); }
    qint32 personenlijstvolgorde() const { return static_cast<qint32>(leesU32(posPersonenlijstvolgorde)); }
    void zetPersonenlijstvolgorde(qint32 w) { schrijfU32(posPersonenlijstvolgorde, static_cast<quint32>(w)); }
    quint32 aantalPersonen() const { return leesU32(posAantalPersonen); }
    void zetAantalPersonen(quint32 n) { schrijfU32(posAantalPersonen, n); }

    // The tree identifier as "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", and a fresh random one.
    QString guidTekst() const;
    void zetNieuweGuid();
    // The identifier given as guidTekst writes it; false (nothing changed) for a text that is none.
    bool zetGuid(const QString &tekst);
    // Data1, Data2 and Data3 all zero: the tree has no identifier yet (Data4 is not looked at).
    bool heeftGeenGuid() const;

    // Sets bit 0 to the test-build flag and bit 1 to the release-candidate flag; other bits stay.
    void zetEditie(bool testversie, bool releaseCandidate);

    // The record's exact bytes.
    const std::array<quint8, grootte> &bytes() const { return m_bytes; }
    void schrijfNaar(std::span<quint8, grootte> doel) const;
    void leesVan(std::span<const quint8, grootte> bron);

    bool operator==(const ClsDatabaseHeader &) const = default;

private:
    quint32 leesU32(qsizetype pos) const;
    void schrijfU32(qsizetype pos, quint32 waarde);

    std::array<quint8, grootte> m_bytes{};
};
static_assert(sizeof(ClsDatabaseHeader) == ClsDatabaseHeader::grootte);

// The classification bits of a tree file's header (ClsDatabase::leesKopregel).
namespace nsKopregel {
constexpr quint32 teKortOfGeenStamboom = 1;  // fewer than 1956 bytes, or magic below the oldest format
constexpr quint32 nieuwereVersie = 2;        // magic above the current format
constexpr quint32 nietConverteerbaar = 4;    // a tree from before version 7
constexpr quint32 ouderFormaat = 8;          // magic below the current format
constexpr quint32 eersteKeerTestversie = 16; // a test build opens a tree no test build closed last
constexpr quint32 eersteKeerRc = 32;         // a release candidate opens a tree no RC closed last
constexpr quint32 eersteKeerRelease = 64;    // a release build opens a tree a test or RC build closed

// The bits for a header of which `gelezen` bytes could be read (the rest zero).
quint32 classificeer(const ClsDatabaseHeader &kop, qint64 gelezen, bool testversie, bool releaseCandidate);
} // namespace nsKopregel
