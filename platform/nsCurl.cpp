/*
 * Finds libcurl at run time and hands out a table of its functions. The first call of functies
 * runs laad under a once flag: it opens the library, looks up the symbols and runs the global
 * initialisation. Later calls read the stored outcome, a failure included, so a failed load is not
 * tried again.
 */
#include "platform/nsCurl.h"

#include <dlfcn.h>
#include <mutex>

namespace {
struct Geladen {
    nsCurl::Functies functies{};
    bool gelukt = false;
    QString fout;
};

// The signature comes from the type of the receiving pointer, so a field must be declared just as
// the library exports the function.
template <class F>
bool zoek(void *bibliotheek, const char *naam, F &functie) {
    functie = reinterpret_cast<F>(dlsym(bibliotheek, naam));
    return functie != nullptr;
}

Geladen laad() {
    Geladen g;
    // The library the build was made against; it stays loaded until the program ends.
    void *bibliotheek = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!bibliotheek) {
        g.fout = QString::fromLocal8Bit(dlerror());
        return g;
    }
    using GlobalInit = CURLcode (*)(long);
    GlobalInit globalInit = nullptr;
    nsCurl::Functies &f = g.functies;
    // The chain stops at the first missing symbol, so the dlerror text below is about that one.
    const bool alle = zoek(bibliotheek, "curl_global_init", globalInit) &&
                      zoek(bibliotheek, "curl_easy_init", f.easy_init) &&
                      zoek(bibliotheek, "curl_easy_setopt", f.easy_setopt) &&
                      zoek(bibliotheek, "curl_easy_perform", f.easy_perform) &&
                      zoek(bibliotheek, "curl_easy_getinfo", f.easy_getinfo) &&
                      zoek(bibliotheek, "curl_easy_cleanup", f.easy_cleanup) &&
                      zoek(bibliotheek, "curl_easy_strerror", f.easy_strerror) &&
                      zoek(bibliotheek, "curl_slist_append", f.slist_append) &&
                      zoek(bibliotheek, "curl_slist_free_all", f.slist_free_all);
    if (!alle) {
        g.fout = QString::fromLocal8Bit(dlerror());
        return g;
    }
    // Not safe to race with other threads: done once, before any handle is made.
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        g.fout = QStringLiteral("curl_global_init");
        return g;
    }
    g.gelukt = true;
    return g;
}
} // namespace

const nsCurl::Functies *nsCurl::functies(QString *fout) {
    static std::once_flag vlag;
    static Geladen geladen;
    std::call_once(vlag, [] { geladen = laad(); });
    if (!geladen.gelukt && fout)
        *fout = geladen.fout;
    // Points into the static above, so it stays valid while the program runs.
    return geladen.gelukt ? &geladen.functies : nullptr;
}
