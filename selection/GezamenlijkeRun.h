// The run of joint rules of one subject that one and the same record (fact, relation, media link)
// must satisfy, shared by the joint evaluators.
#pragma once

#include "selection/SelectieTekst.h"

#include <vector>

namespace nsGezamenlijkeRun {
// The joint rules of the subject at the position, up to the first rule of another subject, are tested
// on each record; rules of the subject without the joint option are passed over, as are relationship
// scopes when `bereikOverslaan`, and rules whose field `getest` rejects. On true the position moves
// over the unbroken stretch of tested joint rules of the subject that begins there, so a joint rule
// that the evaluator does not test is left for the selection walk to decide on its own.
template <class Record, class Getest, class Toets>
bool voldoet(const std::vector<ClsConditieRecord> &condities, quint32 &positie, const std::vector<Record> &records,
             bool bereikOverslaan, Getest getest, Toets toets) {
    if (positie >= condities.size())
        return false;
    const qint32 onderwerp = condities[positie].regel.onderwerp;
    const auto houdt = [&](const Record &record) {
        for (size_t j = positie; j < condities.size(); ++j) {
            const ClsConditieRecord &c = condities[j];
            if (bereikOverslaan && c.soort == ClsConditieRecord::bereikSoort)
                continue;
            if (c.regel.onderwerp != onderwerp)
                break;
            if (nsSelectieTekst::isGezamenlijk(c.regel) && getest(c.regel.veld) && !toets(record, c.regel))
                return false;
        }
        return true;
    };
    for (const Record &record : records) {
        if (!houdt(record))
            continue;
        while (positie + 1 < condities.size()) {
            const ClsConditieRegel &volgende = condities[positie + 1].regel;
            if (volgende.onderwerp != onderwerp || !nsSelectieTekst::isGezamenlijk(volgende) || !getest(volgende.veld))
                break;
            ++positie;
        }
        return true;
    }
    return false;
}
} // namespace nsGezamenlijkeRun
