// The GEDCOM import run behind the import dialog: the enable rule and the path proposals, preparing
// the target tree, the import thread with its callbacks, the end of the import and the abort.
#pragma once

#include "database/ClsWerkmapKopie.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

class ClsDatabase;
class ClsGedcom;
namespace nsOnderbrokenImport {
class ClsNotitie;
}
class IGedcomHoofdvenster;
class IGedcomImportVenster;

// Main thread only. The thread's callbacks reach this object through synchronised calls, so every
// method runs on the main thread. A run leaves either the imported tree or the tree as it was.
class ClsGedcomImport {
public:
    // What the dialog holds when Import is pressed.
    struct Keuzes {
        QString gedcompad;
        QString stamboompad; // the tree path as typed; the run completes it
        bool inHuidigeStamboom = false;
        bool ctrl = false;  // direct mode throughout
        bool shift = false; // the dialog closes itself at the end
        bool importeerInstellingen = false;
        bool naamOmzetten = false;
        bool onbekendNaarNotitie = false;
        bool voorvoegselApart = true;
    };
    // The results a close request gives the dialog (the window layer's modal results).
    static constexpr qint32 blijfOpen = 0;
    static constexpr qint32 resultaatOK = 1;
    static constexpr qint32 resultaatAnnuleer = 2;

    // Without an owner (tests, benchmarks) a new tree stays here in `nieuweDatabase`.
    ClsGedcomImport(IGedcomImportVenster &venster, IGedcomHoofdvenster *eigenaar);
    // Aborts a running import and waits for it.
    ~ClsGedcomImport();
    ClsGedcomImport(const ClsGedcomImport &) = delete;
    ClsGedcomImport &operator=(const ClsGedcomImport &) = delete;

    // The enable rule of Import: into the open tree a GEDCOM path; otherwise both paths and a tree
    // path outside the program's GEDCOM sub-folder.
    static bool kanImporteren(bool inHuidigeStamboom, const QString &gedcompad, const QString &stamboompad);
    // The tree path does not contain the GEDCOM sub-folder's path (case-sensitive).
    static bool stamboompadToegestaan(const QString &stamboompad);
    // The error text for a tree path inside the GEDCOM sub-folder.
    static QString stamboompadFout();
    // The tree path proposed after the GEDCOM file was chosen; empty when none may be proposed.
    static QString voorgesteldStamboompad(const QString &gedcompad, bool inHuidigeStamboom);
    // The file name proposed by the save box for the tree ("Familie", "Familie1" ...).
    static QString voorgesteldeBestandsnaam(const QString &gedcompad);
    // Tree files chosen in the save box during this run of the program.
    static inline qint32 familieTeller = 0;

    // Import: checks the paths, reads the file, prepares the tree and starts the thread; true when
    // the thread runs. Every refusal is reported here and leaves the tree as it was.
    bool importeer(const Keuzes &keuzes);
    // Annuleer, OK, Esc or the close box, given the button's modal result: the result to close with,
    // or blijfOpen. While the import runs it asks first; Ja aborts and waits for the thread.
    qint32 sluitVerzoek(qint32 knopresultaat);
    bool isBezig() const;
    bool isBeeindigd() const { return m_beeindigd; }

    // The thread's callbacks and its termination handler.
    void toonVoortgang(qint32 maximum, qint32 positie);
    void toonMelding(const QString &tekst, qint32 soort);
    void toonFase(const QString &tekst);
    void importBeeindigd();

    ClsGedcom *importThread() const { return m_thread.get(); }
    std::unique_ptr<ClsDatabase> nieuweDatabase;
    QString stamboompad;
    bool inHuidigeStamboom = false;
    bool ctrlIngedrukt = false;
    bool shiftIngedrukt = false;

private:
    // A saved state of the open tree's settings that the import may change.
    struct Voorkeuren {
        std::array<QString, 10> gebruiker;
        qint32 referentiepersoon = 0;
        bool gewijzigd = false;
        void neem();
        void zetTerug() const;
    };
    bool controleerNieuwStamboompad(const Keuzes &keuzes);
    bool bereidHuidigeStamboomVoor();
    bool bereidNieuweStamboomVoor();
    void maakNieuweStamboomOngedaan();
    bool zetOudBestandOpzij();
    void zetOudBestandTerug();
    void verwijderOudBestand();
    void stopThread();
    void geefTekstVrij();
    void eindigAfgebroken();
    void eindigGeslaagd();

    IGedcomImportVenster &m_venster;
    IGedcomHoofdvenster *m_eigenaar;
    std::unique_ptr<ClsGedcom> m_thread;
    char16_t *m_tekst = nullptr;
    ClsWerkmapKopie m_kopie;
    // While an import into a new tree has not ended, or its old tree is still being removed: the note
    // that lets the next start undo the one, or finish the other.
    std::unique_ptr<nsOnderbrokenImport::ClsNotitie> m_notitie;
    Voorkeuren m_voorkeuren;
    bool m_oudBestand = false;
    bool m_oudeWerkmap = false;
    bool m_beeindigd = false;
    // The bar's maximum of the last progress call, over all runs.
    static inline qint32 s_vorigMaximum = 0;
};
