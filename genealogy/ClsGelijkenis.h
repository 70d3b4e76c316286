// The similarity of two persons or two texts: how many characteristics took part and their summed score.
#pragma once

#include <QtGlobal>

struct ClsGelijkenis {
    qint32 aantal = 0;  // characteristics that took part
    double score = 0.0; // the sum of their scores, each between 0 and 1

    double verhouding() const { return aantal > 0 ? score / aantal : 0.0; }
    ClsGelijkenis &operator+=(const ClsGelijkenis &ander) {
        aantal += ander.aantal;
        score += ander.score;
        return *this;
    }
};
