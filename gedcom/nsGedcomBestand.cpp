// A GEDCOM file read as UTF-8 where it says so, its few bad bytes replaced and their lines noted.
#include "gedcom/nsGedcomBestand.h"

#include "gedcom/ClsGedcom.h"

#include "foundation/KleineFuncties.h"
#include "foundation/nsGeheugen.h"
#include "foundation/nsUtf8Automaat.h"
#include "platform/EKwendelFout.h"

#include <QFile>

namespace {
// The bytes after the mark as UTF-8 with each bad part replaced, into a new pool block; the file
// line of each replacement (CR, LF and CR LF each end a line, as the import counts them).
bool leesUtf8MetVervanging(const QString &pad, qint64 bom, nsGedcomBestand::Tekst &uit) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly) || !bestand.seek(bom))
        return false;
    const QByteArray bytes = bestand.readAll();
    if (bytes.size() != bestand.size() - bom || bytes.size() > nsBestand::grootsteTekstbestand)
        return false;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    auto *tekst = static_cast<char16_t *>(nsGeheugen::reserveer(qint32(2 * bytes.size() + 2)));
    qsizetype geteld = 0;
    quint32 regel = 1;
    const size_t eenheden = nsUtf8Automaat::decodeerMetVervanging(data, size_t(bytes.size()), tekst, [&](size_t plek) {
        for (; geteld < qsizetype(plek); ++geteld)
            if (data[geteld] == '\n' || (data[geteld] == '\r' && (geteld + 1 >= bytes.size() || data[geteld + 1] != '\n')))
                ++regel;
        if (uit.vervangenRegels.empty() || uit.vervangenRegels.back() != regel)
            uit.vervangenRegels.push_back(regel);
    });
    uit.tekst = tekst;
    uit.lengte = quint32(eenheden);
    tekst[eenheden] = 0;
    // A mark inside the text must not act as one, as the general reader has it.
    for (size_t i = 0; i < eenheden; ++i)
        if (tekst[i] == 0xFEFF)
            tekst[i] = 0x2060;
    return true;
}

bool zegtUtf8(const char16_t *tekst, quint32 lengte) {
    const std::optional<QString> opgegeven = ClsGedcom::verklaardeKarakterset(QStringView(tekst, qsizetype(lengte)));
    return opgegeven && alleenLettersEnCijfers(*opgegeven).compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
}
} // namespace

nsGedcomBestand::Tekst nsGedcomBestand::lees(const QString &pad) {
    Tekst uit;
    const eCodering codering = nsBestand::bepaalCodering(pad);
    if (codering == eCodering::Utf8MetBom) {
        try {
            uit.tekst = nsBestand::leesTekstbestand(pad, uit.lengte, uit.codering);
            return uit;
        } catch (const EKwendelFout &fout) {
            // Bytes behind the mark that are no UTF-8.
            if (fout.soort() != eFoutsoort::Beschadigd || !leesUtf8MetVervanging(pad, 3, uit))
                throw;
            uit.codering = eCodering::Utf8MetBom;
            return uit;
        }
    }
    uit.tekst = nsBestand::leesTekstbestand(pad, uit.lengte, uit.codering);
    if (uit.codering != eCodering::Ansi || !uit.tekst || !zegtUtf8(uit.tekst, uit.lengte))
        return uit;
    Tekst utf8;
    if (!leesUtf8MetVervanging(pad, 0, utf8))
        return uit;
    nsGeheugen::geefVrij(uit.tekst);
    utf8.codering = eCodering::Utf8;
    return utf8;
}
