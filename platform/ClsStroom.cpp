/*
 * Builds whole-or-throw transfers and block copying on the virtual lees, schrijf, grootte and
 * positie, so that file and memory streams share them. The Precies methods turn a short count into
 * an exception, while kopieerVan reports it through its result.
 */
#include "platform/ClsStroom.h"

#include "platform/EKwendelFout.h"

#include <cerrno>
#include <cstring>
#include <memory>

namespace {
QString naamVan(const ClsStroom &stroom) {
    return stroom.pad().isEmpty() ? QStringLiteral("geheugenstroom") : stroom.pad();
}
}  // namespace

void ClsStroom::leesPrecies(void *doel, qint64 aantal) {
    const qint64 gelezen = lees(doel, aantal);
    // Catches both a short read and -1; the message shows the latter as 0 bytes.
    if (gelezen != aantal)
        throw EKwendelFout(QStringLiteral("Leesfout in %1: %2 van %3 bytes gelezen")
                               .arg(naamVan(*this))
                               .arg(qMax<qint64>(gelezen, 0))
                               .arg(aantal),
                           eFoutsoort::InvoerUitvoer);
}

void ClsStroom::schrijfPrecies(const void *bron, qint64 aantal) {
    const qint64 geschreven = schrijf(bron, aantal);
    if (geschreven != aantal)
        throw EKwendelFout(QStringLiteral("Schrijffout in %1: %2 van %3 bytes geschreven")
                               .arg(naamVan(*this))
                               .arg(qMax<qint64>(geschreven, 0))
                               .arg(aantal),
                           eFoutsoort::InvoerUitvoer);
}

QByteArray ClsStroom::leesRest() {
    const qint64 totaal = grootte(), hier = positie();
    if (totaal < 0 || hier < 0)
        throw EKwendelFout(QStringLiteral("Leesfout in %1").arg(naamVan(*this)), eFoutsoort::InvoerUitvoer);
    // A position past the end gives an empty array instead of a negative size.
    QByteArray bytes(qMax<qint64>(totaal - hier, 0), Qt::Uninitialized);
    leesPrecies(bytes.data(), bytes.size());
    return bytes;
}

// Copying 100000 bytes with the default block takes rounds of 65536 and 34464. A read error ends
// the loop just as the end of the data does, so a caller that needs an exact count must compare
// the result.
qint64 ClsStroom::kopieerVan(ClsStroom &bron, qint64 aantal, qint64 blokgrootte) {
    // No larger than the copy and left uninitialised: every read fills what is written.
    const qint64 grootte = aantal < 0 ? blokgrootte : qMax<qint64>(1, qMin(blokgrootte, aantal));
    const auto blok = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(grootte));
    qint64 gekopieerd = 0;
    while (aantal < 0 || gekopieerd < aantal) {
        const qint64 stuk = aantal < 0 ? blokgrootte : qMin(blokgrootte, aantal - gekopieerd);
        const qint64 gelezen = bron.lees(blok.get(), stuk);
        if (gelezen <= 0)
            break;
        const qint64 geschreven = schrijf(blok.get(), gelezen);
        if (geschreven > 0)
            gekopieerd += geschreven;
        // After a partial write the source has already moved past bytes that never arrived; going
        // on would leave a gap in the copy.
        if (geschreven != gelezen)
            break;
    }
    return gekopieerd;
}
