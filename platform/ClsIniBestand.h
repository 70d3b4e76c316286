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
    // A section or key name as an index key: equal without regard to case, with its hash made once
    // (FNV-1a over the case-folded units), so that growing the index does not hash every name again.
    // It shares the name's text: no copy is made for the index.
    struct Naam {
        explicit Naam(const QString &t) : tekst(t), hash(hashVan(t)) {}
        QString tekst;
        quint64 hash;
        static quint64 hashVan(const QString &t) noexcept {
            quint64 h = 0xcbf29ce484222325ull;
            for (QChar c : t) {
                const char16_t u = c.unicode();
                const char16_t gevouwen = u < 0x80 ? (u >= u'A' && u <= u'Z' ? u + 32 : u) : QChar::toCaseFolded(u);
                h = (h ^ gevouwen) * 0x100000001b3ull;
            }
            return h;
        }
        friend bool operator==(const Naam &a, const Naam &b) {
            return a.hash == b.hash &&
                   (a.tekst == b.tekst || a.tekst.compare(b.tekst, Qt::CaseInsensitive) == 0);
        }
        // Mixed at the end: names that differ only in their last digits must not land in
        // neighbouring buckets.
        friend size_t qHash(const Naam &naam, size_t seed) noexcept {
            quint64 h = naam.hash ^ seed;
            h ^= h >> 33;
            h *= 0xff51afd7ed558ccdull;
            h ^= h >> 33;
            return size_t(h);
        }
    };
    struct Regel {
        QString tekst;
        QString sleutel; // trimmed key, empty when the line is no key line
    };
    struct Sectie {
        // The header line as it stands in the file; null for a section this object added, whose
        // header is "[naam]" (made only when the file is written: one string less per section).
        QString kop;
        QString naam; // trimmed name; empty for the lines before the first header
        // Most sections hold a line or two: those need no allocation of their own.
        QVarLengthArray<Regel, 2> regels;
        // Case-folded key to the index of its first line, for a section too large to walk.
        QHash<Naam, std::size_t> sleutelIndex;
        void voegToe(std::size_t plek, Regel regel);
        const Regel *zoek(const QString &sleutel) const;
    };

    void lees(const QString &tekst);
    void indexeerSecties();
    // Indexes the section at `plek` unless an earlier one has its name: the index's place for it.
    std::size_t &indexeerSectie(std::size_t plek);
    const Sectie *zoekSectie(const QString &naam) const;
    const Regel *zoekRegel(const QString &sectie, const QString &sleutel) const;
    void schrijf(const QString &sectie, const QString &sleutel, const QString &waarde);
    QString alsTekst() const;
    static QByteArray bytesVan(const QString &tekst, eCodering codering);
    eCodering schrijfcodering(const QString &tekst) const;

    QString m_pad;
    std::vector<Sectie> m_secties; // the first holds the lines before any header
    // Case-folded section name to the index of its first section, so that files of hundreds of
    // thousands of sections are read and written in linear time.
    QHash<Naam, std::size_t> m_sectieIndex;
    std::size_t m_laatsteSectie = 0; // the section last written to; 0 for none
    eCodering m_codering = Utf8;
    QString m_regeleinde = QStringLiteral("\r\n");
    bool m_bestond = false;
    bool m_gewijzigd = false;
    bool m_onleesbaar = false;
};
