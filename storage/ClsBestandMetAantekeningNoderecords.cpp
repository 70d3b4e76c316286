/*
 * Reads and rewrites the notes tree file as a whole. Reads go through leesBestand and are decoded
 * by nsAantekeningenboom::lees; vervangTekstIds and bewaarBoom encode the nodes again, swap the
 * bytes in with schrijfVeilig and then set the attributes. initialiseer comes first, because it
 * stores the name the other operations work on.
 */
#include "storage/ClsBestandMetAantekeningNoderecords.h"

#include "storage/nsZusterbestanden.h"

#include "foundation/nsBestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"

ClsBestandMetAantekeningNoderecords::ClsBestandMetAantekeningNoderecords(const QString &alias,
                                                                         qint32 bestandsnummer)
    : ClsBestandbasis(alias, bestandsnummer, directeModus) {
}

bool ClsBestandMetAantekeningNoderecords::maakBestandAan() {
    return nsBestand::maakLeegBestand(bestandsnaam);
}

quint32 ClsBestandMetAantekeningNoderecords::bestandsgrootte() {
    return static_cast<quint32>(nsBestand::bestandsgrootte(bestandsnaam));
}

void ClsBestandMetAantekeningNoderecords::initialiseer(const QString &naam) {
    ClsBestandbasis::initialiseer(naam);
    // Recovery runs before creation, so that a new empty file does not take the name while a
    // sibling copy may still hold the tree.
    nsZusterbestanden::herstel(bestandsnaam, alias);
    maakBestandAan();
}

QByteArray ClsBestandMetAantekeningNoderecords::leesBestand() {
    // The attribute is normal only during the read; an EKwendelFout puts read-only back as well,
    // before it travels on.
    nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_NORMAL);
    QByteArray bytes;
    try {
        auto stroom = nsBestandssysteem::openStroom(bestandsnaam, eToegang::Lezen, eDelen::Niemand);
        bytes = stroom->leesRest();
    } catch (const EKwendelFout &) {
        nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_READONLY);
        throw;
    }
    nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_READONLY);
    return bytes;
}

void ClsBestandMetAantekeningNoderecords::verzamelTekstIds(std::set<quint32> &ids) {
    // Without a node list, lees still checks each record but keeps only the ids.
    nsAantekeningenboom::lees(leesBestand(), nullptr, &ids);
}

quint32 ClsBestandMetAantekeningNoderecords::wisTekstIds(const std::function<bool(quint32)> &wis) {
    // An id that stays maps to itself and so counts as unchanged: with `wis` true for 7 alone, ids
    // 7, 0, 9 become 0, 0, 9 and the answer is 1.
    return vervangTekstIds([&](quint32 id) { return wis(id) ? 0 : id; });
}

quint32 ClsBestandMetAantekeningNoderecords::vervangTekstIds(const std::function<quint32(quint32)> &nieuw) {
    QList<ClsAantekeningKnoop> knopen;
    nsAantekeningenboom::lees(leesBestand(), &knopen, nullptr);
    quint32 n = 0;
    // A node without note text skips `nieuw`, so the callback never sees 0.
    for (ClsAantekeningKnoop &knoop : knopen)
        if (const quint32 id = knoop.tekstId != 0 ? nieuw(knoop.tekstId) : 0; id != knoop.tekstId) {
            knoop.tekstId = id;
            ++n;
        }
    if (n == 0)
        return 0;
    nsZusterbestanden::schrijfVeilig(bestandsnaam, nsAantekeningenboom::schrijf(knopen), alias);
    nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    return n;
}

void ClsBestandMetAantekeningNoderecords::vereisBoomweergave() const {
    if (!boomweergave)
        throw EKwendelFout(QStringLiteral("Aantekeningenbestand niet geïnitialiseerd"),
                           eFoutsoort::Geweigerd);
}

void ClsBestandMetAantekeningNoderecords::laadBoom() {
    vereisBoomweergave();
    // Declared outside the try, so that the handler still has the nodes read before the damage.
    QList<ClsAantekeningKnoop> knopen;
    try {
        nsAantekeningenboom::lees(leesBestand(), &knopen, nullptr);
    } catch (const EKwendelFout &fout) {
        // What could be read is shown, as far as it goes.
        if (fout.soort() == eFoutsoort::Beschadigd)
            boomweergave->vul(knopen);
        throw;
    }
    boomweergave->vul(knopen);
}

void ClsBestandMetAantekeningNoderecords::bewaarBoom() {
    vereisBoomweergave();
    const QByteArray bytes = nsAantekeningenboom::schrijf(boomweergave->knopen());
    // Read back before it replaces the file: a tree whose child counts do not add up would be
    // written as a file that no reader takes.
    nsAantekeningenboom::lees(bytes, nullptr, nullptr);
    nsZusterbestanden::schrijfVeilig(bestandsnaam, bytes, alias);
    // Set after the swap, so that the attributes land on the new file.
    nsBestand::zetAttributen(bestandsnaam, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
}
