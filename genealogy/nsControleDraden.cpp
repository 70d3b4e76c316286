// The checks' share of a task among a few threads.
#include "genealogy/nsControleDraden.h"

#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "platform/nsDraden.h"
#include "platform/nsThreadId.h"

// Wraps each part of a threaded task in a privacy mode that is kept per thread. The caller reads
// its own mode with privacymodus() and passes it in as a number, since a worker's entry is a
// different one.
void nsControleDraden::opDraden(std::size_t delen, qint32 privacymodus,
                                const std::function<void(std::size_t)> &werk) {
    nsDraden::opDraden(delen, [&](std::size_t deel) {
        const quint32 draad = nsThreadId::huidige();
        // Asked before the mode is set, because afterwards an entry of the thread's own could not
        // be told from the temporary one.
        const bool hadModus = nsKwendel::privacyModusPerThread.bevat(draad);
        {
            const ClsTijdelijkePrivacyModus modus(privacymodus);
            werk(deel);
        }
        if (!hadModus)
            nsKwendel::privacyModusPerThread.verwijder(draad);
    });
}

std::size_t nsControleDraden::aantalDelen(std::size_t items, std::size_t perBlok) {
    return nsDraden::aantalDelen(items, perBlok);
}

qint32 nsControleDraden::privacymodus() {
    return nsKwendel::privacyModusPerThread.modus();
}
