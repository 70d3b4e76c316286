// One template run for the template benchmarks: the template (a text, or the path of a file) with
// its message channel, parser and context, pre-passed on request and run into a String.
#pragma once

#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonParser.h"
#include "templates/IRapportThread.h"

struct ClsSjabloonRun {
    // `modus` kString: `bron` is the template text; a file mode: `bron` is its path. A report thread
    // given receives the file writes.
    ClsSjabloonRun(QString bron_, int modus, IRapportThread *thread_ = nullptr)
        : bron(std::move(bron_)), thread(thread_), sjabloon(nullptr, &bron, modus) {
        meldingen.openBestand(0);
        sjabloon.openBestand(1);
        doel.openBestand(0);
        parser.hoofdSjabloon = &sjabloon;
    }
    bool voorverwerk() { return parser.voorverwerk(sjabloon, meldingen, context); }
    void voerUit(const ClsPersoon &persoon) { parser.voerUit(sjabloon, doel, persoon); }

    QString bron, log, uit;
    ClsRapportOpdracht verzoek;
    IRapportThread *thread;
    ClsSjabloonParser parser{thread, &verzoek, nullptr};
    ClsSjabloonBestandenRegelnummer meldingen{nullptr, &log, ClsSjabloonBestandenRegelnummer::kString};
    ClsSjabloonBestandenRegelnummer sjabloon;
    ClsSjabloonBestandenRegelnummer doel{nullptr, &uit, ClsSjabloonBestandenRegelnummer::kString};
    ClsSjabloonBlokContext context;
};
