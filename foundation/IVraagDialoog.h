// The question dialog as the message boxes see it: the window layer installs the real dialog at
// start, tests install a scripted one.
#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>

// Everything the message boxes set before one showing of the dialog.
struct ClsVraagopdracht {
    QString titel;             // the window caption, translated
    QString tekst;             // the message, translated
    qint32 nummer = 0;         // the question number (0: not numbered); the dialog only passes it on
    qint32 onthoudModus = -1;  // -1 no remembering, 0 remember either answer, 6 always Ja, 7 always Nee
    qint32 soort = 0;          // 0 question, 1 information, 2 error
    bool standaardNee = false; // the focus starts on "Nee"
    bool toonAnnuleer = false; // offer "Annuleer"
    qint32 sluitNaMs = 0;      // close by itself after this many milliseconds; 0 never
};

// How the user left the dialog.
struct ClsVraagantwoord {
    qint32 modaalResultaat = 2; // 6 Ja, 7 Nee (also "OK"), 2 Annuleer or closed
    bool onthouden = false;     // the remember box was ticked
};

class IVraagDialoog {
public:
    virtual ~IVraagDialoog() = default;
    // Shows the dialog modally on the main thread and returns how it was answered.
    virtual ClsVraagantwoord toon(const ClsVraagopdracht &opdracht) = 0;
    // True while the dialog is being shown (an error box asked for meanwhile is dropped).
    virtual bool wordtGetoond() const = 0;

    // The dialog in use, or null. The caller keeps it alive while installed.
    static void installeer(IVraagDialoog *dialoog) { s_dialoog.store(dialoog); }
    static IVraagDialoog *geinstalleerd() { return s_dialoog.load(); }

private:
    static inline std::atomic<IVraagDialoog *> s_dialoog{nullptr};
};
