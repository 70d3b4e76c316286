// The walk over a window and its controls that replaces their texts; the window layer fills it.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

// The translation table hands every walk the lookup to apply: the translation, or (terug) the way
// back to Dutch when a window is untranslated. taalversie changes with every load of the table, so
// a walk that remembers what it translated can tell a new language from a repeat.
// The window layer installs its walk once at start.
class ClsVertaalWandeling {
public:
    using Vertaling = std::function<QString(const QString &tekst)>;

    virtual ~ClsVertaalWandeling() = default;
    // Replaces every text of the component and of everything it holds by vertaling(text).
    virtual void vertaalComponent(QObject *component, const Vertaling &vertaling, bool terug,
                                  int taalversie) = 0;

    // The walk in use, or null (then windows keep their texts). The caller keeps it alive while
    // installed; installing null takes it out.
    static void installeer(ClsVertaalWandeling *wandeling) { s_wandeling.store(wandeling); }
    static ClsVertaalWandeling *geinstalleerd() { return s_wandeling.load(); }

private:
    static inline std::atomic<ClsVertaalWandeling *> s_wandeling{nullptr};
};
