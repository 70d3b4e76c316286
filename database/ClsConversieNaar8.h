// Converting a version-7 tree in place into a current one, with its ZIP backup and conversion log.
#pragma once

#include "database/IConversieVenster.h"

#include "platform/ClsStroom.h"

#include <QString>
#include <functional>
#include <memory>

class ClsBestandbasis;
class ClsDatabase;

// One object per conversion, on the main thread. converteer unpacks the old tree, backs it up into
// "<stem> - voor conversie vs 8.kwx", builds an empty current tree beside it, copies the old member
// files into it, converts the media records and media links, and packs the result under the tree's
// own path; every step goes to "<stem> conversie.log". It asks nothing: a failure is logged, shown
// and answered with false, and leaves the tree file as it was. The program-wide tree points at the
// old tree, then at the new one, while it works, and is put back on every way out.
class ClsConversieNaar8 {
public:
    using FnVenster = std::function<std::unique_ptr<IConversieVenster>()>;
    // The window, made for one conversion by the function the window layer installs at start.
    static void zetVensterfabriek(FnVenster fabriek);
    static std::unique_ptr<IConversieVenster> maakVenster();
    // What opening a version-7 tree calls: shows the window, converts, closes the window.
    static bool voerUit(const QString &pad);

    explicit ClsConversieNaar8(IConversieVenster *venster = nullptr);
    ~ClsConversieNaar8();
    ClsConversieNaar8(const ClsConversieNaar8 &) = delete;
    ClsConversieNaar8 &operator=(const ClsConversieNaar8 &) = delete;

    // Converts the tree file at `pad` in place; true when `pad` holds the converted tree. Failures
    // of the file layer end in false (reported); any other exception passes on after the clean-up.
    bool converteer(const QString &pad);
    // One entry of the conversion log: with metTijd and a text, first a line with today's date and
    // the time; then the text and CR LF. Nothing while no log is open; a failed write is ignored.
    void schrijfLog(const QString &tekst, bool metTijd = true);
    // Copies the old tree's member file of the suffix (with ".kwl") over the new tree's, with the
    // new tree's object closed around the copy. Raises "Bestand <source> niet gekopieerd" when the
    // copy fails, the object then left closed.
    void kopieerDeelbestand(ClsBestandbasis &bestand, const QString &achtervoegsel);
    // Releases the new, then the old tree and makes vorigeDatabase the program-wide tree again.
    void ruimOp();
    // The two member files whose layout changed; they append into and insert into the new tree.
    void converteerMateriaal();
    void converteerMateriaalkoppelingen();

    ClsDatabase *vorigeDatabase = nullptr;
    std::unique_ptr<ClsDatabase> oudeDatabase;
    std::unique_ptr<ClsDatabase> nieuweDatabase;
    std::unique_ptr<ClsStroom> logstroom;
    QString melding;

private:
    struct Paden;
    void stappen(const Paden &p);
    void stapBackup(const Paden &p);
    void stapKopieer();
    void stapAfsluiten(const Paden &p);
    void eindOpruiming(const Paden &p, bool resultaat);
    void zetGeparkeerdTerug(const Paden &p);
    void staplabel(const char *tekst);
    void balk(IConversieVenster::eBalk welke, qint32 positie, qint32 maximum);
    void bestandlabel(const char *woord);
    void kopieerBestaand(const QString &bron, const QString &doel);

    IConversieVenster *m_venster;
    QString m_basis; // the tree's folder and name, once the backup began
    qint32 m_bestandMaximum = 0;
    qint32 m_totaal = 0;
    bool m_geparkeerd = false; // the old tree stands aside under its parked name
};
