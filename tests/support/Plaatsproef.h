// Windows that remember their place: shown and hidden (or made anew) a hundred times they come
// back where they were, and a stored place off every screen comes back onto one.
#pragma once

#include "support/Wachten.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace nsPlaatsproef {
// One round: shows the window (returned by `toon`, which may make it anew), waits until its frame
// stands at the stored corner (a window manager places it some events later) and ends the round
// (hides, closes or frees it). `opgeslagen` reads the stored place as frame corner and client
// size. Every round shows the frame at the stored corner, and stores again what the first round
// stored (the first round may store a size of the window's own).
inline void honderdKeer(const std::function<QWidget *()> &toon, const std::function<void(QWidget *)> &einde,
                        const std::function<QRect()> &opgeslagen, int keer = 100) {
    const QPoint hoek = opgeslagen().topLeft();
    QRect eerste;
    for (int ronde = 0; ronde < keer; ++ronde) {
        QWidget *venster = toon();
        ASSERT_NE(venster, nullptr);
        ASSERT_EQ(nsWachten::totGelijk([&] { return venster->frameGeometry().topLeft(); }, hoek), hoek)
            << "round " << ronde;
        einde(venster);
        if (ronde == 0)
            eerste = opgeslagen();
        ASSERT_EQ(opgeslagen(), eerste) << "round " << ronde;
        ASSERT_EQ(eerste.topLeft(), hoek);
    }
}

// Where a stored place far off every screen: above and left of the primary screen.
inline QPoint buitenHetScherm() {
    return QGuiApplication::primaryScreen()->availableGeometry().topLeft() - QPoint(3000, 2000);
}

// Whether the window's title bar (the frame's top strip) can be grabbed on the primary screen, once
// the window system has placed the shown window (waited for, as a window manager does it later).
inline bool titelbalkOpScherm(const QWidget &venster) {
    const auto opScherm = [&] {
        const QRect ruimte = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = venster.frameGeometry();
        return ruimte.contains(QPoint(frame.left() + 20, frame.top() + 2));
    };
    return nsWachten::totGelijk(opScherm, true);
}
} // namespace nsPlaatsproef
