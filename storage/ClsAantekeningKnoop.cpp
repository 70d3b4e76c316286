#include "storage/ClsAantekeningKnoop.h"

#include "platform/EKwendelFout.h"

#include <QtEndian>
#include <vector>

namespace {
void voegWoordToe(QByteArray &uit, quint32 waarde) {
    char bytes[4];
    qToLittleEndian<quint32>(waarde, bytes);
    uit.append(bytes, 4);
}

[[noreturn]] void beschadigd() {
    throw EKwendelFout(QStringLiteral("Fout in aantekeningenbestand"), eFoutsoort::Beschadigd);
}

// Reads forward through the bytes; every read first checks what is left.
class Lezer {
public:
    explicit Lezer(const QByteArray &bytes) : m_bytes(bytes) {}
    qint64 over() const { return m_bytes.size() - m_positie; }
    quint32 woord() {
        if (over() < 4)
            beschadigd();
        const quint32 w = qFromLittleEndian<quint32>(m_bytes.constData() + m_positie);
        m_positie += 4;
        return w;
    }
    quint8 byte() {
        if (over() < 1)
            beschadigd();
        return static_cast<quint8>(m_bytes[m_positie++]);
    }
    QString tekst(quint32 lengte, bool bewaren) {
        QString t;
        if (bewaren) {
            t.resize(lengte / 2);
            for (quint32 i = 0; i < lengte / 2; ++i)
                t[i] = QChar(qFromLittleEndian<quint16>(m_bytes.constData() + m_positie + 2 * i));
        }
        m_positie += lengte;
        return t;
    }

private:
    const QByteArray &m_bytes;
    qint64 m_positie = 0;
};
} // namespace

QByteArray nsAantekeningenboom::schrijf(const QList<ClsAantekeningKnoop> &knopen) {
    QByteArray uit;
    voegWoordToe(uit, static_cast<quint32>(knopen.size()));
    for (const ClsAantekeningKnoop &k : knopen) {
        const qsizetype nul = k.titel.indexOf(QChar(u'\0'));
        const QStringView titel = nul < 0 ? QStringView(k.titel) : QStringView(k.titel).left(nul);
        voegWoordToe(uit, static_cast<quint32>(titel.size() * 2));
        for (QChar c : titel) {
            char eenheid[2];
            qToLittleEndian<quint16>(c.unicode(), eenheid);
            uit.append(eenheid, 2);
        }
        voegWoordToe(uit, k.tekstId);
        voegWoordToe(uit, k.aantalKinderen);
        uit.append(static_cast<char>(k.uitgeklapt ? 1 : 0));
    }
    return uit;
}

void nsAantekeningenboom::lees(const QByteArray &bytes, QList<ClsAantekeningKnoop> *knopen,
                               std::set<quint32> *ids) {
    Lezer lezer(bytes);
    // An empty file is an empty tree; one of 1 to 3 bytes is a cut one.
    if (lezer.over() == 0)
        return;
    lezer.woord(); // the node count: not relied on
    // The nodes still waiting for children: their place in `knopen` and the children still to come.
    // A stack rather than recursion, so that no file can nest deeper than the stack allows.
    struct Open {
        qsizetype knoop;
        quint32 nogTeLezen;
    };
    std::vector<Open> open;
    try {
        while (!open.empty() || lezer.over() > 0) {
            ClsAantekeningKnoop k;
            const quint32 lengte = lezer.woord();
            if (lengte % 2 != 0 || qint64(lengte) > lezer.over() - (ClsAantekeningKnoop::vasteGrootte - 4))
                beschadigd();
            k.titel = lezer.tekst(lengte, knopen != nullptr);
            k.tekstId = lezer.woord();
            if (k.tekstId != 0 && ids)
                ids->insert(k.tekstId);
            k.aantalKinderen = lezer.woord();
            k.uitgeklapt = lezer.byte() != 0;
            // Every child needs a whole record of its own.
            if (qint64(k.aantalKinderen) > lezer.over() / ClsAantekeningKnoop::vasteGrootte)
                beschadigd();
            if (!open.empty())
                --open.back().nogTeLezen;
            if (knopen)
                knopen->append(k);
            if (k.aantalKinderen > 0)
                open.push_back({knopen ? knopen->size() - 1 : 0, k.aantalKinderen});
            while (!open.empty() && open.back().nogTeLezen == 0)
                open.pop_back();
        }
    } catch (const EKwendelFout &) {
        if (knopen)
            for (const Open &o : open)
                (*knopen)[o.knoop].aantalKinderen -= o.nogTeLezen;
        throw;
    }
}
