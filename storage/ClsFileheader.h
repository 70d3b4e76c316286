// The 20-byte header at the start of every record file and index file.
#pragma once

#include <QtGlobal>
#include <array>
#include <span>

// Bytes 0-15: four reserved words, 0 in every file the program creates and written back unchanged;
// bytes 16-19: the number of slots marked deleted since the file was last packed. Little endian.
struct ClsFileheader {
    static constexpr int grootte = 20;
    static constexpr int positieAantalVerwijderd = 16;

    std::array<quint32, 4> gereserveerd{};
    quint32 aantalVerwijderd = 0;

    void schrijfNaar(std::span<quint8, grootte> doel) const;
    void leesVan(std::span<const quint8, grootte> bron);
};
