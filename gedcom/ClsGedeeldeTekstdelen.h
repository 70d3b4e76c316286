// The pieces of the import text already kept, found by their characters, so that a tag word or value
// that recurs (DATE, a place, a source pointer) is held once while the text is made smaller.
#pragma once

#include <QtGlobal>

#include <vector>

class ClsGedeeldeTekstdelen {
public:
    explicit ClsGedeeldeTekstdelen(const char16_t *tekst) : m_tekst(tekst) {}
    // The position of a kept piece with the characters at `bron` (aantal > 0), or -1 when there is none.
    qint64 zoek(const char16_t *bron, quint32 aantal) const;
    // Keeps the piece that now stands at `begin`, with the characters it had at `bron`.
    void bewaar(const char16_t *bron, quint32 begin, quint32 aantal);

private:
    struct Deel {
        quint32 begin = 0;
        quint32 lengte = 0; // 0 for a free slot
        quint32 merk = 0;   // the piece's spread, so that most others are passed without reading the text
    };
    static quint32 spreiding(const char16_t *bron, quint32 aantal);
    void groei();

    const char16_t *m_tekst;
    std::vector<Deel> m_delen = std::vector<Deel>(1024);
    size_t m_aantal = 0;
};
