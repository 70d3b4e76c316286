// The notes tree file: the shape of the notes organiser's tree and each node's note text id.
#pragma once

#include "storage/ClsAantekeningKnoop.h"
#include "storage/ClsBestandbasis.h"

#include <functional>

// What the file needs of the notes window's tree view; the window attaches its own.
class IAantekeningenboom {
public:
    virtual ~IAantekeningenboom() = default;
    // Every node, in pre-order, each with the number of its direct children.
    virtual QList<ClsAantekeningKnoop> knopen() const = 0;
    // Adds the nodes (pre-order, as `knopen` gives them) to the emptied tree, expanding each node
    // marked so once its children are in.
    virtual void vul(const QList<ClsAantekeningKnoop> &knopen) = 0;
};

// Nothing of the file is kept in memory: each operation reads or writes it whole, opened for no one
// else. A rewrite goes through a sibling copy swapped in, so a failure or a crash never leaves a
// shortened tree; initialiseer settles what an interrupted swap left behind. Always in direct mode.
class ClsBestandMetAantekeningNoderecords final : public ClsBestandbasis {
public:
    static constexpr const char *standaardAlias = "AantekeningNodes"; // not translated
    static constexpr qint32 standaardBestandsnummer = 1;
    static constexpr const char *achtervoegsel = "_at";

    ClsBestandMetAantekeningNoderecords(const QString &alias = QString::fromLatin1(standaardAlias),
                                        qint32 bestandsnummer = standaardBestandsnummer);
    ~ClsBestandMetAantekeningNoderecords() = default;

    // Creates the file empty (0 bytes) when it does not exist; no attribute is set.
    bool maakBestandAan() override;
    quint32 bestandsgrootte() override;
    // Nothing is held: these three do nothing.
    void sluit() override {}
    void bewaar() override {}
    void zetModus(qint32) override {}
    // Stores the name, recovers from sibling copies and creates a missing file.
    void initialiseer(const QString &bestandsnaam) override;

    // Adds every non-zero note text id of the file to the set; a damaged file raises
    // "Fout in aantekeningenbestand" with the ids read before the damage in the set.
    void verzamelTekstIds(std::set<quint32> &ids);
    // Sets each node's note text id for which `wis` holds to 0 and rewrites the file when one
    // changed (as bewaarBoom does); the number of nodes changed. A damaged file raises as above and
    // stays as it is.
    quint32 wisTekstIds(const std::function<bool(quint32)> &wis);
    // The same with each non-zero id replaced by what `nieuw` gives for it (the id itself: unchanged).
    quint32 vervangTekstIds(const std::function<quint32(quint32)> &nieuw);
    // Fills the attached tree view from the file (the nodes read before any damage, then the
    // exception). Without a tree view: "Aantekeningenbestand niet geïnitialiseerd".
    void laadBoom();
    // Rewrites the whole file from the attached tree view; a failure raises, the old file stays.
    void bewaarBoom();

    // The notes window's tree view, not owned; none until the window attaches it.
    IAantekeningenboom *boomweergave = nullptr;

private:
    QByteArray leesBestand();
    void vereisBoomweergave() const;
};
