// The layout of the notes tree file: a node count, then every node of the tree in pre-order.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <set>

// File, little endian, no other header and no trailer:
//   node count (4 bytes: all nodes at all levels; readers do not rely on it),
//   then the node records in pre-order (a node, then the subtree of each of its children in turn).
// Node record (13 + L bytes):
//   caption length L (4 bytes: twice the UTF-16 code units, even), caption (L bytes UTF-16LE, no
//   terminator), note text id (4 bytes, 0 = no note text), direct child count (4 bytes),
//   expanded (1 byte, 1 or 0).
// The top-level nodes follow one another up to the end of the file. An empty file and a file with
// only a count of 0 are both an empty tree.
struct ClsAantekeningKnoop {
    static constexpr qint64 vasteGrootte = 13; // a node record without its caption

    QString titel;
    quint32 tekstId = 0;        // in the note-texts table
    quint32 aantalKinderen = 0; // direct children, whose records follow in pre-order
    bool uitgeklapt = false;

    bool operator==(const ClsAantekeningKnoop &) const = default;
};

namespace nsAantekeningenboom {
// The file's bytes for the nodes (pre-order, each with its direct child count); a caption ends at
// its first zero.
QByteArray schrijf(const QList<ClsAantekeningKnoop> &knopen);

// Reads the nodes in pre-order, adding every non-zero note text id to `ids` as it goes. A node that
// does not fit in the bytes left (a length or a child count beyond them, an odd caption length, a
// cut-off record) raises EKwendelFout (Beschadigd) "Fout in aantekeningenbestand"; the nodes read
// before it are then in `knopen`, their child counts cut to the children read, and their ids in `ids`.
void lees(const QByteArray &bytes, QList<ClsAantekeningKnoop> *knopen, std::set<quint32> *ids);
} // namespace nsAantekeningenboom
