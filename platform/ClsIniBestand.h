// An ini file with the rules of the Windows profile functions, kept in memory and written back whole.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <functional>
#include <vector>

// Section and key names match without regard to case; values are stored as they are (no quoting, no
// escaping) and read back with surrounding blanks removed; the first occurrence of a section or key
// counts. A changed key keeps its place, a new key goes after the last line of its section, a new
// section at the end of the file; comments, unknown keys and blank lines stay where they are.
//
// Writes change the copy in memory. `bijwerken` puts them on disk in one go, through a temporary
// file that replaces the old one, so that a failure or a crash leaves either the old or the new file,
// never a half one. Callers must call `bijwerken` after their writes.
class ClsIniBestand {
public:
    // Encodings of the file, numbered as the text-file reader numbers them.
    enum eCodering : int { Ansi = 2, Utf8MetBom = 3, Utf8 = 4, Utf16Be = 5, Utf16Le = 6 };

    // Reads the file; a missing or unreadable file reads as empty. A file that cannot be read is
    // never overwritten: the first `bijwerken` puts it aside as `bewaarpad` first.
    explicit ClsIniBestand(const QString &pad);

    const QString &pad() const { return m_pad; }
    // True when the file existed and could be read when this object was made.
    bool bestond() const { return m_bestond; }
    // True while something stands at the path that could not be read (a file in an encoding that is
    // not read, one the system refuses, a named pipe, a device, a dangling or looping link, a link to
    // a folder). A folder itself is not put aside: writing over it fails with the write's error.
    bool isOnleesbaar() const { return m_onleesbaar; }
    // Where an unreadable file is kept: beside it, with ".onleesbaar" (and a number when taken).
    static QString bewaarpad(const QString &pad);
    eCodering codering() const { return m_codering; }

    // The value of the key, at most 2,047 characters; `standaard` when the key is missing.
    QString leesTekst(const QString &sectie, const QString &sleutel, const QString &standaard) const;
    // A decimal integer, or hexadecimal after "0x"; `standaard` when missing or not a number.
    qint32 leesGetal(const QString &sectie, const QString &sleutel, qint32 standaard) const;
    // True for any integer other than 0; `standaard` when missing or not a number.
    bool leesWaarheid(const QString &sectie, const QString &sleutel, bool standaard) const;
    bool bestaatSectie(const QString &sectie) const;
    bool bestaatSleutel(const QString &sectie, const QString &sleutel) const;
    // The key's value as it stands in the file (surrounding blanks removed, not shortened); a null
    // text when the key is missing, an empty one for an empty value.
    QString ruweWaarde(const QString &sectie, const QString &sleutel) const;
    // The keys of the section in file order (empty for a missing section).
    QStringList sleutels(const QString &sectie) const;

    // Line breaks in a value become blanks: a value never spans lines.
    void schrijfTekst(const QString &sectie, const QString &sleutel, const QString &waarde);
    void schrijfGetal(const QString &sectie, const QString &sleutel, qint32 waarde);
    void schrijfWaarheid(const QString &sectie, const QString &sleutel, bool waarde);
    // Removes the section with all its lines (every section of that name).
    void wisSectie(const QString &sectie);
    // Drops the whole contents; the encoding and line ends of the file stay.
    void leegmaken();

    // Writes the file when anything was written or erased since it was read or last written.
    // Throws EKwendelFout "Unable to write to <path>" when the file cannot be written, or when an
    // unreadable file cannot be put aside; the file on disk is then as it was.
    void bijwerken();
    // The bytes that `bijwerken` would write.
    QByteArray alsBytes() const;

    // Reads a file's text and encoding; false when there is no file or it cannot be read. The
    // default handles byte-order marks, UTF-8 and Windows-1252; a higher layer may put the
    // program's own text-file reader in its place.
    using Lezer = std::function<bool(const QString &pad, QString &tekst, int &codering)>;
    static void zetLezer(Lezer lezer);
    // Replaces the file at `pad` with `inhoud` as one step; false on failure. Tests put a failing
    // writer in its place; an empty function restores the default.
    using Schrijver = std::function<bool(const QString &pad, const QByteArray &inhoud)>;
    static void zetSchrijver(Schrijver schrijver);
    static bool standaardLezer(const QString &pad, QString &tekst, int &codering);
    static bool standaardSchrijver(const QString &pad, const QByteArray &inhoud);

private:
    // A key name as an index key: equal without regard to case, with its hash made once (FNV-1a over
    // the case-folded units), so that growing the index does not hash every name again.
    struct Naam {
        explicit Naam(const QString &t) : tekst(t), hash(hashVan(t)) {}
        QString tekst;
        quint64 hash;
        static quint64 hashVan(QStringView t) noexcept {
            quint64 h = 0xcbf29ce484222325ull;
            for (QChar c : t) {
                const char16_t u = c.unicode();
                const char16_t gevouwen = u < 0x80 ? (u >= u'A' && u <= u'Z' ? u + 32 : u) : QChar::toCaseFolded(u);
                h = (h ^ gevouwen) * 0x100000001b3ull;
            }
            return h;
        }
        // Mixed at the end: names that differ only in their last digits must not land in
        // neighbouring buckets.
        static size_t meng(quint64 h) noexcept {
            h ^= h >> 33;
            h *= 0xff51afd7ed558ccdull;
            h ^= h >> 33;
            return size_t(h);
        }
        friend bool operator==(const Naam &a, const Naam &b) {
            return a.hash == b.hash &&
                   (a.tekst == b.tekst || a.tekst.compare(b.tekst, Qt::CaseInsensitive) == 0);
        }
        friend size_t qHash(const Naam &naam, size_t seed) noexcept { return meng(naam.hash ^ seed); }
    };
    // A line read from the file is a slice of the text as read (m_bron), so that reading allocates
    // nothing per line; a line this object wrote holds its own text.
    struct Regel {
        QString eigen;            // the line as written here; null for a slice of m_bron
        qsizetype begin = 0;      // where the slice starts in m_bron
        qsizetype lengte = 0;     // of the line, without its line end
        qint32 sleutelBegin = 0;  // the trimmed key, within the line
        qint32 sleutelLengte = 0; // 0 when the line is no key line
    };
    struct Sectie {
        QString eigenNaam;       // the name of a section this object added; null: a slice of m_bron
        qsizetype naamBegin = 0; // the trimmed name in m_bron; empty for the lines before the first header
        qsizetype naamLengte = 0;
        // The header line as read, in m_bron; -1 for a section this object added, whose header is
        // "[naam]" (made only when the file is written).
        qsizetype kopBegin = 0;
        qsizetype kopLengte = -1;
        quint64 hash = 0; // of the name, for the section index
        // Most sections hold a line or two: those need no allocation of their own.
        QVarLengthArray<Regel, 2> regels;
        // Case-folded key to the index of its first line, for a section too large to walk.
        QHash<Naam, std::size_t> sleutelIndex;
    };

    QStringView tekstVan(const Regel &r) const {
        return r.eigen.isNull() ? QStringView(m_bron).sliced(r.begin, r.lengte) : QStringView(r.eigen);
    }
    QStringView sleutelVan(const Regel &r) const { return tekstVan(r).sliced(r.sleutelBegin, r.sleutelLengte); }
    QStringView naamVan(const Sectie &s) const {
        return s.eigenNaam.isNull() ? QStringView(m_bron).sliced(s.naamBegin, s.naamLengte) : QStringView(s.eigenNaam);
    }
    void voegToe(Sectie &s, std::size_t plek, Regel regel);
    const Regel *zoek(const Sectie &s, const QString &sleutel) const;

    void lees(const QString &tekst);
    // The section index: an open-addressing table of section places (0 for an empty slot: place 0
    // holds the lines before the first header and is never indexed), probed by the names' hashes.
    void maakSectieIndex(std::size_t aantal);
    void indexeerSecties();
    // The slot of the first indexed section of that name, or the empty slot where it belongs.
    quint32 &sectieSlot(QStringView naam, quint64 hash);
    // Indexes the section at `plek` unless an earlier one has its name.
    void indexeerSectie(std::size_t plek);
    const Sectie *zoekSectie(const QString &naam) const;
    const Regel *zoekRegel(const QString &sectie, const QString &sleutel) const;
    void schrijf(const QString &sectie, const QString &sleutel, QStringView waarde);
    QString alsTekst() const;
    static QByteArray bytesVan(const QString &tekst, eCodering codering);
    eCodering schrijfcodering(const QString &tekst) const;

    QString m_pad;
    QString m_bron; // the text as read: lines and names read are slices of it
    std::vector<Sectie> m_secties; // the first holds the lines before any header
    // A slot holds the section's place and the low half of its mixed hash, so that a probe compares
    // within the table and reads a section only when the hashes agree.
    struct Slot {
        quint32 plek = 0;
        quint32 hash = 0;
    };
    std::vector<Slot> m_sectieSlots;
    std::size_t m_geindexeerd = 0; // sections in the index
    std::size_t m_laatsteSectie = 0; // the section last written to; 0 for none
    eCodering m_codering = Utf8;
    QString m_regeleinde = QStringLiteral("\r\n");
    bool m_bestond = false;
    bool m_gewijzigd = false;
    bool m_onleesbaar = false;
};
