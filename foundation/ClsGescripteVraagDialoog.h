// A question dialog for tests: it records every box it is asked to show and answers questions
// from a queue. Installs itself while it lives and puts back the dialog it replaced.
#pragma once

#include "foundation/IVraagDialoog.h"

#include <QList>

class ClsGescripteVraagDialoog : public IVraagDialoog {
public:
    ClsGescripteVraagDialoog();
    ~ClsGescripteVraagDialoog() override;

    // The next answer of a question: 6 Ja, 7 Nee, 2 Annuleer, with or without the remember box.
    void voegAntwoordToe(qint32 modaalResultaat, bool onthouden = false);
    // Every box shown, in order: questions, errors and notices (which take no answer).
    const QList<ClsVraagopdracht> &getoond() const { return m_getoond; }
    // Questions that found the queue empty; they were answered Annuleer.
    int onbeantwoord() const { return m_onbeantwoord; }
    // Answers still in the queue.
    int resterend() const { return int(m_antwoorden.size()); }
    // Pretends that the dialog is on screen (for the rule that drops boxes meanwhile).
    void zetWordtGetoond(bool aan) { m_wordtGetoond = aan; }

    ClsVraagantwoord toon(const ClsVraagopdracht &opdracht) override;
    bool wordtGetoond() const override { return m_wordtGetoond; }

private:
    IVraagDialoog *m_vorige;
    QList<ClsVraagantwoord> m_antwoorden;
    QList<ClsVraagopdracht> m_getoond;
    int m_onbeantwoord = 0;
    bool m_wordtGetoond = false;
};
