// The relatives thread: gathers the blood relatives of a proband up to a degree of kinship into a
// relatives collection, one step per ancestor on the main thread.
#pragma once

#include "genealogy/kinship/ClsVoorouderslijst.h"

#include "genealogy/ClsVerwantenverzameling.h"
#include "platform/TThread.h"

#include <functional>

// The progress closure: maximum and position.
using VerwantenVoortgang = std::function<void(qint32 maximum, qint32 positie)>;

class ClsThreadVerwanten : public TThread {
public:
    // Suspended, named "Verwantschap". The collection must outlive the thread.
    ClsThreadVerwanten(const ClsPersoon &proband, qint32 maxGeneraties, VerwantenVoortgang voortgang,
                       ClsVerwantenverzameling &verwanten);
    ~ClsThreadVerwanten() override;

protected:
    // Only counts, loops and sleeps: everything that reads the tree or the collection runs in a
    // synchronised call, so a stop takes effect between two ancestors (or two children).
    void Execute() override;

private:
    void bouwVoorouderslijst();
    void meldStart();
    void verwerkVoorouder();
    void meldVoortgang();
    void meldEinde();
    // Adds the biological descendants of p down to depth d; c is the common ancestor's number seen
    // from p's children, k the least certain link so far.
    void voegNakomelingenToe(const ClsPersoon &p, qint32 d, quint64 A, quint64 c, quint32 k);

    qint32 maxGeneraties;
    std::map<quint64, quint32>::const_iterator huidigeVoorouder;
    ClsPersoon proband;
    ClsVoorouderslijst voorouders;
    VerwantenVoortgang voortgang;
    qint32 teller = 0;
    ClsVerwantenverzameling &verwanten;
};
