// What one template run may hold in memory at once: each text it writes, all its texts together,
// and the elements of all its sets and its variables together. A template given by someone else
// could otherwise write, nest or add without end until the program runs out of memory and ends,
// unsaved work with it.
#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <memory>

class ClsSjabloonRunbudget {
public:
    // The most UTF-16 units of one text in memory (a page, a value, a block's collected text, the
    // log of the run): far beyond the largest report page (a chart of 100 000 persons is about 110
    // million), and one block of 256 MB with its header.
    static constexpr qsizetype kMaxTekst = (qsizetype(1) << 27) - 64;
    // The most bytes that the elements of all sets of a run and its variables hold together,
    // counted per element with its texts: several sets of every person of a large tree, and their
    // walks.
    static constexpr qint64 kMaxGeheugen = qint64(512) * 1024 * 1024;
    // The most UTF-16 units that the texts a run holds at once may take together, each counted by
    // the room it has: the page and the captures still being written, the texts that parameter
    // lists, values and function calls hold while their keyword runs. Room for the largest page
    // and one more text as large.
    static constexpr qsizetype kMaxTekstenSamen = 2 * kMaxTekst;

    enum class eOverschrijding { Geen, Tekst, Geheugen, Teksten };

    // `afbreekvlag`: the run's cancel flag, raised once a bound is passed, so that every loop of
    // the run stops at once.
    explicit ClsSjabloonRunbudget(std::atomic<bool> *afbreekvlag) : m_afbreekvlag(afbreekvlag) {}

    // Takes `bytes` for set elements or variables; false, with nothing taken and the run stopped,
    // past the bound.
    bool neemGeheugen(qint64 bytes) {
        if (m_geheugen.fetch_add(bytes, std::memory_order_relaxed) + bytes <= kMaxGeheugen)
            return true;
        return weiger(bytes);
    }
    void geefGeheugenTerug(qint64 bytes) { m_geheugen.fetch_sub(bytes, std::memory_order_relaxed); }
    qint64 geheugen() const { return m_geheugen.load(std::memory_order_relaxed); }
    // A text would have grown past kMaxTekst: the run stops.
    void meldTekstTeGroot() { overschrijd(eOverschrijding::Tekst); }
    // Takes room for `eenheden` UTF-16 units of text; false, with nothing taken and the run
    // stopped, when the texts together would pass kMaxTekstenSamen.
    bool neemTekst(qsizetype eenheden) {
        if (m_teksten.fetch_add(eenheden, std::memory_order_relaxed) + eenheden <= kMaxTekstenSamen)
            return true;
        m_teksten.fetch_sub(eenheden, std::memory_order_relaxed);
        overschrijd(eOverschrijding::Teksten);
        return false;
    }
    void geefTekstTerug(qsizetype eenheden) { m_teksten.fetch_sub(eenheden, std::memory_order_relaxed); }
    qsizetype teksten() const { return m_teksten.load(std::memory_order_relaxed); }

    // The room one text takes in the run's budget: it grows with the text and goes back when the
    // last holder of this object lets go. Outside a run it counts nothing.
    class Tekstruimte {
    public:
        Tekstruimte() : m_budget(huidig()) {}
        ~Tekstruimte() {
            if (m_budget)
                m_budget->geefTekstTerug(m_eenheden);
        }
        Tekstruimte(const Tekstruimte &) = delete;
        Tekstruimte &operator=(const Tekstruimte &) = delete;
        // The text now has room for `eenheden` units; false, with the room as it was and the run
        // stopped, past the bound.
        bool zet(qsizetype eenheden);

    private:
        std::shared_ptr<ClsSjabloonRunbudget> m_budget;
        qsizetype m_eenheden = 0;
    };

    // Whether a new text of `lengte` units (the result of a filter or of escaping) may be made
    // beside what the run on this thread holds: false, with the run stopped, past the bound of one
    // text or of all. Always true outside a run.
    static bool magMaken(qsizetype lengte);
    // Whether the run on this thread was cancelled: a long step over a text stops there.
    static bool isAfgebroken() {
        const auto &b = s_huidig;
        return b && b->m_afbreekvlag && b->m_afbreekvlag->load(std::memory_order_relaxed);
    }
    // A long step over a text (a filter, escaping): asked at every unit, it looks every 65536 units
    // read or made whether the run was cancelled and whether the text made may be as long as it is
    // (magMaken). False from the first no on; the step then stops and leaves its value.
    class Tekststap {
    public:
        bool magVerder(qsizetype gelezen, qsizetype lengte) {
            if (gelezen + lengte < m_volgende)
                return m_goed;
            m_volgende = gelezen + lengte + kStap;
            m_goed = m_goed && !isAfgebroken() && magMaken(lengte);
            return m_goed;
        }

    private:
        static constexpr qsizetype kStap = 65536;
        qsizetype m_volgende = 0;
        bool m_goed = true;
    };

    // The first bound that was passed.
    eOverschrijding overschrijding() const { return m_overschrijding.load(std::memory_order_relaxed); }
    // The message the run stops with, in Dutch; empty while no bound was passed.
    QString melding() const;
    // The run has ended: its flag is not touched any more (sets may outlive it, and give back).
    void beeindig() { m_afbreekvlag = nullptr; }

    // The budget of the run on this thread (null outside a run), which new sets and texts count in.
    static const std::shared_ptr<ClsSjabloonRunbudget> &huidig() { return s_huidig; }
    // Makes `budget` the thread's for the life of this object; the one before comes back after.
    class Actief {
    public:
        explicit Actief(std::shared_ptr<ClsSjabloonRunbudget> budget) : m_vorige(std::move(s_huidig)) {
            s_huidig = std::move(budget);
        }
        ~Actief() { s_huidig = std::move(m_vorige); }
        Actief(const Actief &) = delete;
        Actief &operator=(const Actief &) = delete;

    private:
        std::shared_ptr<ClsSjabloonRunbudget> m_vorige;
    };

private:
    bool weiger(qint64 bytes);
    void overschrijd(eOverschrijding soort);

    std::atomic<bool> *m_afbreekvlag;
    std::atomic<qint64> m_geheugen{0};
    std::atomic<qsizetype> m_teksten{0};
    std::atomic<eOverschrijding> m_overschrijding{eOverschrijding::Geen};
    static inline thread_local std::shared_ptr<ClsSjabloonRunbudget> s_huidig;
};
