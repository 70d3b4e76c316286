// The notes organiser's tree as the annotation keywords walk it: read once per run from the
// tree's notes file into slots, slot 0 an empty root over the top-level notes.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

struct aantekeningKnoop {
    qint32 notitieId = 0;  // in the note texts table
    QString bijschrift;
    qint32 eersteKind = -1; // the slot of the first child, -1 none
    qint32 volgende = -1;   // the slot of the next sibling, -1 none
};

struct ClsSjabloonAantekeningboom {
    // The nodes of the file's bytes: at most as many as its count announces, and the nodes before
    // damage or a cut-off; null when the file is shorter than its count word.
    static std::shared_ptr<ClsSjabloonAantekeningboom> uitBytes(const QByteArray &bytes);
    // The file of the open tree; null without a tree or a readable file.
    static std::shared_ptr<ClsSjabloonAantekeningboom> vanOpenStamboom();

    // The slots of the children of the slot, in order.
    std::vector<qint32> kinderen(qint32 slot) const;

    std::vector<aantekeningKnoop> knopen; // slot 0 the root
};
