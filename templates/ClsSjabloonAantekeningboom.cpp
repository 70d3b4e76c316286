// The notes tree of the annotation keywords.
#include "templates/ClsSjabloonAantekeningboom.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "platform/EKwendelFout.h"
#include "storage/ClsAantekeningKnoop.h"
#include "templates/ClsSjabloonParser.h"

#include <QFile>
#include <QtEndian>
#include <memory>

// Turns the flat pre-order node list of a notes file into slots linked by first child and next
// sibling, which kinderen later walks. Slot n holds the n-th node read, so slot 0 stays free as
// the root. The parser loads the tree through vanOpenStamboom on first request and keeps the
// outcome.
std::shared_ptr<ClsSjabloonAantekeningboom> ClsSjabloonAantekeningboom::uitBytes(const QByteArray &bytes) {
    if (bytes.size() < 4)
        return nullptr;
    const qint64 aangekondigd = qFromLittleEndian<qint32>(bytes.constData());
    QList<ClsAantekeningKnoop> gelezen;
    try {
        nsAantekeningenboom::lees(bytes, &gelezen, nullptr);
    } catch (const EKwendelFout &) {
        // The nodes before the damage stay, their child counts cut to the children read.
    }
    auto boom = std::make_shared<ClsSjabloonAantekeningboom>();
    // A negative count gives 0 and leaves just the root; a count above the nodes read is cut to
    // those read, so gelezen[slot - 1] stays in range.
    const qsizetype aantal = std::min<qint64>(std::max<qint64>(aangekondigd, 0), gelezen.size());
    boom->knopen.resize(size_t(aantal) + 1);
    // Pre-order: a stack of the nodes still waiting for children, each with its last child so far.
    struct Open {
        qint32 slot;
        quint32 nogTeLezen;
        qint32 laatsteKind;
    };
    std::vector<Open> open;
    qint32 vorigeBoven = 0;
    for (qint32 slot = 1; slot <= aantal; ++slot) {
        const ClsAantekeningKnoop &k = gelezen[slot - 1];
        aantekeningKnoop &knoop = boom->knopen[size_t(slot)];
        knoop.notitieId = qint32(k.tekstId);
        knoop.bijschrift = k.titel;
        // A loop, since one last child can complete several ancestors. With A(2 children), B(1),
        // C, D in slots 1 to 4, D pops the finished B, finds A with one child to go, and becomes
        // the sibling after B.
        while (!open.empty() && open.back().nogTeLezen == 0)
            open.pop_back();
        if (open.empty()) {
            if (vorigeBoven == 0)
                boom->knopen[0].eersteKind = slot;
            else
                boom->knopen[size_t(vorigeBoven)].volgende = slot;
            vorigeBoven = slot;
        } else {
            Open &ouder = open.back();
            if (ouder.laatsteKind < 0)
                boom->knopen[size_t(ouder.slot)].eersteKind = slot;
            else
                boom->knopen[size_t(ouder.laatsteKind)].volgende = slot;
            ouder.laatsteKind = slot;
            --ouder.nogTeLezen;
        }
        // Pushed after the node is linked to its own parent: the push may reallocate the stack and
        // invalidate `ouder`.
        if (k.aantalKinderen > 0)
            open.push_back({slot, k.aantalKinderen, -1});
    }
    return boom;
}

std::shared_ptr<ClsSjabloonAantekeningboom> ClsSjabloonAantekeningboom::vanOpenStamboom() {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return nullptr;
    QFile f(db->basispad + QStringLiteral("_at.kwl"));
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    return uitBytes(f.readAll());
}

std::vector<qint32> ClsSjabloonAantekeningboom::kinderen(qint32 slot) const {
    std::vector<qint32> r;
    if (slot < 0 || size_t(slot) >= knopen.size())
        return r;
    // Both -1 and the root's 0 end the walk; uitBytes links to higher slots only, so its chains
    // cannot loop.
    for (qint32 k = knopen[size_t(slot)].eersteKind; k > 0 && size_t(k) < knopen.size(); k = knopen[size_t(k)].volgende)
        r.push_back(k);
    return r;
}

const ClsSjabloonAantekeningboom *ClsSjabloonParser::leesAantekeningboom() {
    if (!aantekeningboomGelezen) {
        // Set before loading, so that a null result is remembered too and the file is not tried
        // again.
        aantekeningboomGelezen = true;
        aantekeningboom = ClsSjabloonAantekeningboom::vanOpenStamboom();
    }
    return aantekeningboom.get();
}
