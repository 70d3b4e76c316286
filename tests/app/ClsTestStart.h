// A start of the whole program in a test: no fetch leaves the machine, the crash reporter's state
// fits the edition, the program folder is that of a first start, and the start's environment is
// given back afterwards. Every test that starts the program holds one, so that no test sees what
// an earlier start in the same process left behind.
#pragma once

#include "app/nsProgrammastart.h"

#include "foundation/ClsVersie.h"
#include "foundation/nsWebadressen.h"
#include "support/TijdelijkeMap.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

class ClsTestStart {
public:
    // After `seconden` the test fails with the windows then shown and its windows are closed, so
    // that a window nothing answers ends the test instead of hanging it; if even that does not
    // end it, the process stops with the same message half a minute later.
    explicit ClsTestStart(int seconden = 60) : m_omgeving(nsProgrammastart::omgeving()) {
        // The trees, settings and logs an earlier test wrote would otherwise meet this start.
        nsTestOmgeving::leegKwendelHome();
        nsWebadressen::site = QStringLiteral("https://127.0.0.1:1");
        const bool test = ClsVersie::vanProgramma().isTestversie() && ClsVersie::vanProgramma().release == 0;
        nsProgrammastart::omgeving().rapporteurAan = [test] { return test; };
        waakOver(seconden);
    }
    ~ClsTestStart() {
        {
            const std::lock_guard slot(m_slot);
            m_klaar = true;
        }
        m_wek.notify_all();
        m_noodrem.join();
        nsProgrammastart::omgeving() = m_omgeving;
    }
    ClsTestStart(const ClsTestStart &) = delete;
    ClsTestStart &operator=(const ClsTestStart &) = delete;

    // The visible top-level windows, class and title, for a failure's message.
    static QString getoondeVensters() {
        QStringList uit;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                uit << QStringLiteral("%1 '%2'").arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
        return uit.isEmpty() ? QStringLiteral("none") : uit.join(QStringLiteral(", "));
    }

private:
    void waakOver(int seconden) {
        m_waakhond.setSingleShot(true);
        QObject::connect(&m_waakhond, &QTimer::timeout, [this, seconden] {
            ADD_FAILURE() << "the program still ran after " << seconden
                          << " s; windows shown: " << getoondeVensters().toStdString();
            // A modal window returns from its loop when closed; the main loop ends on exit.
            QObject::connect(&m_sluiter, &QTimer::timeout, [] {
                if (QWidget *modaal = QApplication::activeModalWidget())
                    modaal->close();
                else
                    QApplication::exit(1);
            });
            m_sluiter.start(50);
        });
        m_waakhond.start(seconden * 1000);
        m_noodrem = std::thread([this, seconden] {
            std::unique_lock slot(m_slot);
            if (!m_wek.wait_for(slot, std::chrono::seconds(seconden + 30), [this] { return m_klaar; })) {
                std::fprintf(stderr, "The program's start in %s still ran after %d s; stopped.\n",
                             ::testing::UnitTest::GetInstance()->current_test_info()
                                 ? ::testing::UnitTest::GetInstance()->current_test_info()->name()
                                 : "a test",
                             seconden + 30);
                std::fflush(stderr);
                std::_Exit(1);
            }
        });
    }

    nsProgrammastart::ClsOmgeving m_omgeving;
    QTimer m_waakhond;
    QTimer m_sluiter;
    std::mutex m_slot;
    std::condition_variable m_wek;
    bool m_klaar = false;
    std::thread m_noodrem;
};
