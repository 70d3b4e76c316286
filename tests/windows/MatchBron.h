// A list source that knows nothing but the online-matching state (0 on by default).
#pragma once

#include "foundation/nsLijstHelper.h"

// nsLijstHelper::zetBron takes its address, so it must live until another source or nullptr is
// set.
class MatchBron : public nsLijstHelper::IBron {
public:
    explicit MatchBron(qint32 s = 0) : status(s) {}
    bool heeftBronvermelding(const nsLijstHelper::Persoon &) const override { return false; }
    bool heeftFeiten(const nsLijstHelper::Persoon &) const override { return false; }
    bool heeftMateriaal(const nsLijstHelper::Persoon &) const override { return false; }
    // 0 means not queued; a marker seen with this source installed comes from the database's own
    // queue.
    qint32 positieInMatchWachtrij(quint32) const override { return 0; }
    QString kleurLijstregel(const nsLijstHelper::Persoon &) const override { return {}; }
    QString maakVerwantschapsterm(const nsLijstHelper::Persoon &, const nsLijstHelper::Persoon &, quint16,
                                  const QString &) const override {
        return {};
    }
    QString maakPersoonOmschrijving(const nsLijstHelper::Persoon &) const override { return {}; }
    qint32 matchingstatus() const override { return status; }
    // Public, so a test can change the state of an installed source; matchingstatus() reads it
    // afresh.
    qint32 status;
};
