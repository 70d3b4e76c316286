// A start of the whole program in a test: no fetch leaves the machine, the crash reporter's state
// fits the edition, and the start's environment is given back afterwards.
#pragma once

#include "app/nsProgrammastart.h"

#include "foundation/ClsVersie.h"
#include "foundation/nsWebadressen.h"

class ClsTestStart {
public:
    ClsTestStart() : m_omgeving(nsProgrammastart::omgeving()) {
        nsWebadressen::site = QStringLiteral("https://127.0.0.1:1");
        const bool test = ClsVersie::vanProgramma().isTestversie() && ClsVersie::vanProgramma().release == 0;
        nsProgrammastart::omgeving().rapporteurAan = [test] { return test; };
    }
    ~ClsTestStart() { nsProgrammastart::omgeving() = m_omgeving; }
    ClsTestStart(const ClsTestStart &) = delete;
    ClsTestStart &operator=(const ClsTestStart &) = delete;

private:
    nsProgrammastart::ClsOmgeving m_omgeving;
};
