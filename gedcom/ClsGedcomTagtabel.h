// The reader's vocabulary: every GEDCOM tag it knows, with the small code it switches on.
#pragma once

#include <QString>
#include <QStringView>

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The codes the reader itself switches on; the rest of the table is looked up by text only.
namespace nsGedcomTag {
constexpr qint32 Chil = 30;
constexpr qint32 Conc = 35;
constexpr qint32 Cont = 38;
constexpr qint32 Date = 44;
constexpr qint32 PrivateDate = 45; // _DATE
constexpr qint32 Fam = 60;
constexpr qint32 Gedc = 69;
constexpr qint32 Head = 72;
constexpr qint32 Husb = 74;
constexpr qint32 Indi = 77;
constexpr qint32 Note = 92; // also _COMM
constexpr qint32 Obje = 95;
constexpr qint32 Repo = 113;
constexpr qint32 Sour = 123;
constexpr qint32 Subm = 128;
constexpr qint32 Subn = 129;
constexpr qint32 Trlr = 136;
constexpr qint32 Wife = 139;
} // namespace nsGedcomTag

// Built once at program start, read-only afterwards, so any thread may look it up. The look-up is
// exact and case-sensitive (by UTF-16 units): NAME is found, Name and "NAME " are not.
class ClsGedcomTagtabel {
public:
    ClsGedcomTagtabel();
    // The code of the tag, 0 when the text is not in the table.
    qint32 code(QStringView tag) const;
    // The number of distinct texts.
    std::size_t aantal() const { return m_tags.size(); }

private:
    // A tag of at most eight ASCII characters (none of them NUL) as one number, 0 for any other.
    static quint64 kort(QStringView tag);
    static size_t vakVan(quint64 sleutel) { return size_t((sleutel * 0x9E3779B97F4A7C15ull) >> 54); }
    struct Vak {
        quint64 sleutel = 0;
        qint32 code = 0;
    };

    std::vector<std::pair<QString, qint32>> m_tags; // sorted by text
    // The short tags once more, in a small table that a probe reads without hashing text: nearly
    // every tag of a file is one of them. 1024 slots, far more than there are short tags.
    std::vector<Vak> m_kort;
    // The same by their characters (views of m_tags, filled once): every line of a file is looked up.
    std::unordered_map<std::u16string_view, qint32> m_opTekst;
};

extern const ClsGedcomTagtabel gedcomTagcodes;
