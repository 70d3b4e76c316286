// The text-file reader: encoding detection, conversion into a pool block, line splitting.
#include "foundation/nsTekstbestand.h"

#include "foundation/nsGeheugen.h"
#include "foundation/nsUtf8Automaat.h"
#include "platform/ClsBestandStroom.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "platform/nsAnsi.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr qint64 stukgrootte = 1 << 20; // the UTF-8 test reads this much at a time

[[noreturn]] void leesfout(const QString &pad) {
    throw EKwendelFout("Fout tijdens inlezen bestand " + pad, eFoutsoort::InvoerUitvoer);
}

// What the system reports for input that is not valid in the code page.
[[noreturn]] void conversiefout(const QString &pad) {
    throw EKwendelFout("Fout " + QString::number(EILSEQ) + " tijdens inlezen bestand " + pad,
                       eFoutsoort::Beschadigd);
}

void controleerGrootte(const QString &pad, qint64 n) {
    if (n > nsBestand::grootsteTekstbestand)
        throw EKwendelFout("Het bestand " + pad + " is te groot om in te lezen (meer dan 1 GiB)",
                           eFoutsoort::Geweigerd);
}

// Only a regular file (or a link to one) is read; a named pipe or device is refused without waiting.
void openVoorLezen(QFile &bestand, const QString &pad) {
    const int fd = ClsBestandStroom::openGewoonBestand(QFile::encodeName(pad), O_RDONLY);
    if (fd < 0)
        throw EKwendelFout("Kan bestand niet openen: " + pad + " (" + nsBestandssysteem::foutTekst(errno) + ")",
                           eFoutsoort::InvoerUitvoer);
    if (!bestand.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw EKwendelFout("Kan bestand niet openen: " + pad + " (" + bestand.errorString() + ")",
                           eFoutsoort::InvoerUitvoer);
    }
}

// Reads exactly n bytes or fails with the read error.
void leesPrecies(QIODevice &stroom, const QString &pad, void *doel, qint64 n) {
    if (stroom.read(static_cast<char *>(doel), n) != n)
        leesfout(pad);
}

qint32 blokgrootteVoorEenheden(qint64 eenheden) {
    return static_cast<qint32>(2 * eenheden + 2);
}

qint64 bomlengte(eCodering c) {
    switch (c) {
    case eCodering::Utf8MetBom:
        return 3;
    case eCodering::Utf16BE:
    case eCodering::Utf16LE:
        return 2;
    default:
        return 0;
    }
}

// The UTF-16 file after its mark; big endian is swapped unit by unit.
char16_t *leesUtf16(QIODevice &stroom, const QString &pad, bool grootEindig, quint32 &aantal) {
    const qint64 eenheden = (stroom.size() - stroom.pos()) / 2;
    controleerGrootte(pad, 2 * eenheden);
    if (eenheden == 0) {
        aantal = 0;
        return nullptr;
    }
    auto *tekst = static_cast<char16_t *>(nsGeheugen::reserveer(blokgrootteVoorEenheden(eenheden)));
    try {
        leesPrecies(stroom, pad, tekst, 2 * eenheden);
    } catch (...) {
        nsGeheugen::geefVrij(tekst);
        throw;
    }
    if (grootEindig) {
        for (qint64 i = 0; i < eenheden; ++i)
            tekst[i] = nsBestand::wisselBytes(tekst[i]);
    }
    aantal = static_cast<quint32>(eenheden);
    return tekst;
}

// UTF-8 bytes into a new pool block; invalid input, a cut-off last sequence included, fails.
char16_t *vanUtf8(const QString &pad, const char *bytes, qint64 n, quint32 &aantal) {
    // Room for one unit per byte: no byte gives more.
    auto *tekst = static_cast<char16_t *>(nsGeheugen::reserveer(blokgrootteVoorEenheden(n)));
    const qint64 eenheden =
        nsUtf8Automaat::decodeer(reinterpret_cast<const unsigned char *>(bytes), size_t(n), tekst);
    if (eenheden < 0) {
        nsGeheugen::geefVrij(tekst);
        conversiefout(pad);
    }
    aantal = static_cast<quint32>(eenheden);
    tekst[aantal] = 0;
    return tekst;
}

char16_t *vanAnsi(const char *bytes, qint64 n, quint32 &aantal) {
    const QString tekst = nsAnsi::vanAnsi(bytes, n);
    auto *blok = static_cast<char16_t *>(nsGeheugen::reserveer(blokgrootteVoorEenheden(tekst.size())));
    nsGeheugen::kopieer(tekst.utf16(), blok, static_cast<qint32>(2 * tekst.size()));
    aantal = static_cast<quint32>(tekst.size());
    blok[aantal] = 0;
    return blok;
}
} // namespace

bool nsBestand::isGeldigUtf8(const QString &pad, QIODevice &stroom) {
    const qint64 totaal = stroom.size() - stroom.pos();
    std::vector<char> stuk(size_t(qMin(totaal, stukgrootte)));
    quint8 toestand = nsUtf8Automaat::aanvaard;
    quint64 eenheden = 0;
    for (qint64 gelezen = 0; gelezen < totaal;) {
        const qint64 n = qMin<qint64>(stukgrootte, totaal - gelezen);
        leesPrecies(stroom, pad, stuk.data(), n);
        gelezen += n;
        toestand = nsUtf8Automaat::loop(toestand, reinterpret_cast<const unsigned char *>(stuk.data()),
                                        size_t(n), eenheden);
        if (toestand == nsUtf8Automaat::verworpen)
            return false;
    }
    // A last sequence cut off by the end of the file is no UTF-8: such a file is read as ANSI, as
    // the conversion would refuse it.
    return toestand == nsUtf8Automaat::aanvaard;
}

eCodering nsBestand::bepaalCodering(const QString &pad) {
    QFile bestand(pad);
    openVoorLezen(bestand, pad);
    unsigned char b[4];
    if (bestand.read(reinterpret_cast<char *>(b), 4) != 4)
        return eCodering::Ansi;
    bestand.seek(0);
    if (b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
        return eCodering::Utf8MetBom;
    if (b[0] == 0xFE && b[1] == 0xFF)
        return eCodering::Utf16BE;
    if (b[0] == 0xFF && b[1] == 0xFE)
        return b[2] == 0 && b[3] == 0 ? eCodering::Utf32LE : eCodering::Utf16LE;
    if (b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF)
        return eCodering::Utf32BE;
    return isGeldigUtf8(pad, bestand) ? eCodering::Utf8 : eCodering::Ansi;
}

char16_t *nsBestand::leesMetCodepagina(const QString &pad, QIODevice &stroom, quint32 &aantal,
                                       quint32 codepagina) {
    const qint64 n = stroom.size() - stroom.pos();
    if (n <= 0)
        return nullptr;
    controleerGrootte(pad, n);
    char *bytes = static_cast<char *>(nsGeheugen::reserveer(static_cast<qint32>(n)));
    try {
        leesPrecies(stroom, pad, bytes, n);
        char16_t *tekst =
            codepagina == codepaginaUtf8 ? vanUtf8(pad, bytes, n, aantal) : vanAnsi(bytes, n, aantal);
        nsGeheugen::geefVrij(bytes);
        return tekst;
    } catch (...) {
        nsGeheugen::geefVrij(bytes);
        throw;
    }
}

char16_t *nsBestand::leesTekstbestand(const QString &pad, quint32 &aantal, eCodering &codering) {
    const QFileInfo info(pad);
    if (!info.isFile())
        return nullptr;
    // Refuse a file that cannot fit before the encoding test reads all of it.
    controleerGrootte(pad, info.size());
    const eCodering c = bepaalCodering(pad);
    codering = c;
    if (c == eCodering::Utf32BE || c == eCodering::Utf32LE)
        throw EKwendelFout("Kwendel kan geen UTF32-bestanden lezen", eFoutsoort::Geweigerd);

    QFile bestand(pad);
    openVoorLezen(bestand, pad);
    if (!bestand.seek(bomlengte(c)))
        leesfout(pad);
    aantal = 0;
    char16_t *tekst = nullptr;
    switch (c) {
    case eCodering::Utf8MetBom:
    case eCodering::Utf8:
        tekst = leesMetCodepagina(pad, bestand, aantal, codepaginaUtf8);
        break;
    case eCodering::Ansi:
        tekst = leesMetCodepagina(pad, bestand, aantal, codepaginaAnsi);
        break;
    default:
        tekst = leesUtf16(bestand, pad, c == eCodering::Utf16BE, aantal);
        break;
    }
    if (!tekst) {
        aantal = 0;
        return nullptr;
    }
    tekst[aantal] = 0;
    // A mark inside the text (a second file appended to the first) must not vanish or act as one.
    const QStringView alles(tekst, qsizetype(aantal));
    for (qsizetype i = alles.indexOf(QChar(0xFEFF)); i >= 0; i = alles.indexOf(QChar(0xFEFF), i + 1))
        tekst[i] = 0x2060;
    return tekst;
}

void nsBestand::leesRegels(const QString &pad, QStringList &regels) {
    quint32 aantal = 0;
    eCodering codering = eCodering::Ansi;
    char16_t *tekst = leesTekstbestand(pad, aantal, codering);
    if (!tekst)
        return;
    const QStringView alles(tekst, qsizetype(aantal));
    qsizetype begin = 0;
    while (begin < alles.size()) {
        const qsizetype lf = alles.indexOf(u'\n', begin);
        if (lf < 0) {
            regels.append(alles.mid(begin).toString());
            break;
        }
        regels.append(alles.mid(begin, lf - begin).toString());
        begin = lf + 1;
    }
    nsGeheugen::geefVrij(tekst);
}
