// The interpreter of one report template: its own dictionary, the block tables and stack, the
// pre-pass, the block loop, parameter lists, user-function calls, messages and the token executor.
#pragma once

#include "database/ClsWeggelatenMateriaal.h"
#include "templates/ClsSjabloonBlokContext.h"
#include "templates/ClsSjabloonLaatstUitgegevenVolgnummerVanGeneratie.h"
#include "templates/ClsSjabloonRunbudget.h"
#include "templates/ClsSjabloonVariabelen.h"
#include "templates/tokens/ClsSjabloonTokens.h"

#include <QList>
#include <QString>
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class ClsSjabloonBestandenRegelnummer;
class IRapportThread;
class ISjabloonDebugger;
struct ClsPersoon;
struct ClsRapportOpdracht;
struct ClsSjabloonDebuggerInformatie;
struct ClsSjabloonPersoonData;
class ClsSjabloonSetBasis;
class ClsSjabloonSetPersonen;
struct ClsSjabloonSetPositie;
enum class eSetResultaat : qint32;
namespace nsSjabloonParameterregels {
struct Trefwoordset;
}
struct ClsMyHeritageMatchRecord;
struct ClsVerwantschapsLijn;
class ClsDatabase;
struct ClsSjabloonAantekeningboom;

// An entry of the stack of open blocks.
struct ClsSjabloonOpenBlok {
    qint32 tokenId = 0;
    QString naam;
    qint32 waarde = 0;
};

// The result slots of one keyword, reset before every keyword.
struct ClsTokenResultaat {
    QString tekst;
    quint32 datum = 0;
    qint32 getal = 0;
    quint32 tijd = 0;
    QList<ClsSjabloonParameter> parameters;
    bool escape = true; // escape the text for the output's file kind when it is written
    qint32 uitvoerformaat = 0;
    qint32 resultaattype = 0;
    bool terPlekke = false; // the value was written into the output as it ran and stands there as it is
    // The text's room in the run's budget, when it was written as a text of its own: it counts
    // until the value has been written.
    std::shared_ptr<const void> tekstruimte;
};

class ClsSjabloonParser;

// Everything one keyword's implementation is handed.
struct ClsTokenAanroep {
    ClsSjabloonParser &parser;
    ClsSjabloonBestandenRegelnummer &sjabloon;
    ClsSjabloonBestandenRegelnummer &uitvoer;
    ClsTokenResultaat &resultaat;
    qint32 index;
    qint32 tokenId;
    ClsSjabloonPersoonData *persoon;
    ClsSjabloonBlokContext &context;
    qint32 diepte;
};

// A keyword implementation: -1 nothing to write, otherwise > 0 counts as a present value.
using SjabloonBehandelaar = qint32 (*)(ClsTokenAanroep &aanroep);

// The process-wide token counter: every token the block loop reads, never reset.
inline std::atomic<quint32> sjabloonTokenTeller{0};
// Counts one token and gives the new count. A plain read and write, without a lock: it runs for
// every token, and a locked increment would cost more than most tokens do.
inline quint32 telSjabloonToken() {
    const quint32 n = sjabloonTokenTeller.load(std::memory_order_relaxed) + 1;
    sjabloonTokenTeller.store(n, std::memory_order_relaxed);
    return n;
}

class ClsSjabloonParser {
public:
    // The nesting bound in levels; the thread's free stack bounds it too (kStapelreserve).
    static constexpr qint32 kMaxNesting = 4096;
    // The stack a keyword may still need below the deepest level: a level is refused with less free.
    static constexpr qint64 kStapelreserve = 512 * 1024;
    static constexpr qint32 kFaseGemaakt = 0, kFaseVoorverwerking = 1, kFaseUitvoering = 2;
    // Token ids the interpreter itself tests.
    enum : qint32 {
        kElse = 4, kBegi = 5, kEnd = 19, kFuncBegi = 180, kFuncEnd = 181, kBrk = 185, kSetExp = 203,
        kHaakEnAan = 227, kHaakEnUit = 228, kHaakDubbelAan = 229, kHaakDubbelUit = 230, kHaakVraagAan = 231, kHaakVraagUit = 232,
        kUses = 371, kTestBegi = 605, kTestEnd = 606,
    };

    ClsSjabloonParser(IRapportThread *rapportThread, ClsRapportOpdracht *verzoek, ISjabloonDebugger *debugger);
    ~ClsSjabloonParser();
    ClsSjabloonParser(const ClsSjabloonParser &) = delete;
    ClsSjabloonParser &operator=(const ClsSjabloonParser &) = delete;

    // --- Messages
    // Kind 1 "Fout" (counted), 2 "Informatie", 3 "Waarschuwing"; regel -1 is the current line.
    void meld(const QString &tekst, qint32 soort, ClsSjabloonBestandenRegelnummer &bestand,
              ClsSjabloonBlokContext &context, qint32 regel);
    void meldNietGeopend(ClsSjabloonBestandenRegelnummer &bestand, ClsSjabloonBlokContext &context,
                         const QString &naam, qint32 code);
    // Inline up to the debugger test: a run without debugger passes here for every token it reads.
    void meldPositie(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context, const QString &naam) {
        if (debuggerActief)
            meldPositieAanDebugger(sjabloon, context, naam);
    }
    void meldPositieAanDebugger(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context,
                                const QString &naam);
    void meldVerwacht(qint32 verwacht, qint32 gevonden, qint32 soort, ClsSjabloonBestandenRegelnummer &bestand,
                      ClsSjabloonBlokContext &context);
    void meldNietGematcht(qint32 eind, qint32 begin, qint32 soort, ClsSjabloonBestandenRegelnummer &bestand,
                          ClsSjabloonBlokContext &context);
    // The file and line of a message or position about the file object's place.
    void vulBronpositie(ClsSjabloonDebuggerInformatie &positie, const ClsSjabloonBestandenRegelnummer &bestand,
                        qint32 regel) const;
    QString tokenNaam(qint32 id) const;
    qint32 tokenResultaattype(qint32 id) const;
    // 0 while errors are treated as warnings, else the error count (-1 after a privacy refusal).
    qint32 aantalFouten() const;
    // The run's privacy filter applied to the start person, as to every person a report reads: a
    // withheld person is masked as the privacy settings say. False, with the run refused as by
    // weigerWegensPrivacy, when the mask leaves nothing of the person, or the filter withholds a
    // person already blanked.
    bool neemStartpersoon(ClsPersoon &persoon, ClsSjabloonBestandenRegelnummer &sjabloon,
                          ClsSjabloonBlokContext &context);
    // Refuses the run for the privacy of the current person: the message, the cancel, and the
    // error count -1 that ends the run with the status of a refused start person.
    void weigerWegensPrivacy(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context);
    // True once the nesting bound stopped the run: what the open blocks still hold is unfinished.
    bool nestingGestopt() const { return diepteGemeld; }
    // True once the run passed a memory bound (ClsSjabloonRunbudget) and stopped: the same holds.
    bool budgetGestopt() const {
        return budget && budget->overschrijding() != ClsSjabloonRunbudget::eOverschrijding::Geen;
    }

    // --- Pre-pass: true when the template may run.
    bool voorverwerk(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &meldingen,
                     ClsSjabloonBlokContext &context);
    void controleerSjabloon(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &afvoer);
    qint32 controleerBlok(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &afvoer,
                          ClsSjabloonBlokContext &context);
    bool blokAlOpen(qint32 tokenId) const;
    // Keyword checks of the pre-pass. Type codes per position from 1 (see nsSjabloonParameterregels);
    // the results are informative only, no check stops the pass.
    bool controleerParameters(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context,
                              const QList<ClsSjabloonParameter> &parameters, std::string_view typen, qint32 t,
                              qint32 min, qint32 max);
    bool controleerParameterTypes(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context,
                                  const QList<ClsSjabloonParameter> &parameters, std::string_view typen,
                                  std::string_view resultaattypen, qint32 t, qint32 min, qint32 max);
    // 0 when the single parameter is a keyword to test against a set, else -1 (reported where due).
    qint32 controleerTokenOfTekst(ClsSjabloonBestandenRegelnummer &sjabloon, qint32 t, ClsSjabloonBlokContext &context,
                                  const QList<ClsSjabloonParameter> &parameters);
    void controleerBlokbegin(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context, qint32 t,
                             const QList<ClsSjabloonParameter> &parameters);
    // The check of a keyword that is not an opening one; false when it has none.
    bool controleerTrefwoord(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context, qint32 t,
                             const QList<ClsSjabloonParameter> &parameters);

    // --- Run
    bool voerUit(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &meldingen,
                 const ClsPersoon &persoon);
    bool verwerkBlok(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &uitvoer,
                     ClsSjabloonPersoonData *persoon, ClsSjabloonBlokContext &context, bool eersteBlok);
    // Reads to the keyword that closes the block just opened; its id, or 0 at the end.
    qint32 zoekBlokEinde(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &afvoer,
                         ClsSjabloonBlokContext &context);
    void slaBlokOver(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context, bool legeRest);
    // The output of text that is read and thrown away (skipped blocks, alternatives): takes nothing.
    ClsSjabloonBestandenRegelnummer &weggooi() { return *weggooiUitvoer; }
    void leesParameters(ClsSjabloonBestandenRegelnummer &sjabloon, QList<ClsSjabloonParameter> &lijst,
                        ClsSjabloonPersoonData *persoon, ClsSjabloonBlokContext &context);
    void roepFunctieAan(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &uitvoer,
                        qint32 index, ClsSjabloonPersoonData *persoon, ClsSjabloonBlokContext &context);
    void voerVoorwaardelijkBlokUit(ClsSjabloonBestandenRegelnummer &sjabloon,
                                   ClsSjabloonBestandenRegelnummer &uitvoer, ClsSjabloonPersoonData *persoon,
                                   qint32 waar, ClsSjabloonBlokContext &context);
    // Whether a value may be written into the output as it runs: a text that grows at its end.
    static bool kanTerPlekkeSchrijven(const ClsSjabloonBestandenRegelnummer &uitvoer);
    // After a value was written into the output from `begin` on: true when it may stay there as the
    // value written (not empty, no zero unit, nothing after it in the template that would change or
    // replace it); otherwise the value is taken back out into `tekst`.
    bool blijftTerPlekke(ClsSjabloonBestandenRegelnummer &uitvoer, qsizetype begin,
                         ClsSjabloonBestandenRegelnummer &sjabloon, QString &tekst);
    // The value after the keyword: filters, then escaping for the file kind when asked.
    void pasFiltersToe(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &uitvoer,
                       ClsSjabloonBlokContext &context, QString &tekst, bool escape,
                       ClsSjabloonPersoonData *persoon = nullptr);
    // The token executor: dispatches through the handler table.
    qint32 verwerkToken(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &uitvoer,
                        ClsTokenResultaat &resultaat, qint32 index, qint32 tokenId, ClsSjabloonPersoonData *persoon,
                        ClsSjabloonBlokContext &context, qint32 diepte);
    // --- Numbers, comparisons, variables and loops
    // An error text, empty when the number was written or the caller's preset value stands.
    QString getalUitEersteParameter(const QList<ClsSjabloonParameter> &lijst, qint32 &getal) const;
    // The parameter's number; 0 after reporting a parameter that gives none.
    qint32 getalUitParameter(const ClsSjabloonParameter &p, ClsSjabloonBestandenRegelnummer &bestand,
                             ClsSjabloonBlokContext &context);
    // The text a "[?" expression produced, with its operator tag, as true or false.
    static bool evalueerVergelijking(const QString &expressie);
    // The numeral of n; unless plain, the separator and the letters of `letter` follow when the
    // generation counter of n holds more than one number.
    QString romeinsGetal(qint32 n, qint32 letter, const QString &scheiding, bool kaal) const;
    // The variable named by the first parameter gets the second parameter's number.
    void zetVariabeleUitParameters(const QList<ClsSjabloonParameter> &lijst, ClsSjabloonBestandenRegelnummer &bestand,
                                   ClsSjabloonBlokContext &context);
    // True inside a block that walks elements; otherwise the keyword is reported.
    bool isBinnenLoop(qint32 tokenId, ClsSjabloonBestandenRegelnummer &bestand, ClsSjabloonBlokContext &context);
    // The loop protocol: the body after the parameter list runs once per element with a child
    // context that `element` prepares (pass 0, 1, ...; false ends the loop); `aantal` below 0
    // loops until _BRK. With no element the body is skipped. `blokWaarde` is the block entry's value.
    using LusElement = std::function<bool(qint32, ClsSjabloonBlokContext &, ClsSjabloonPersoonData *&)>;
    void doorloop(ClsTokenAanroep &a, qint32 aantal, const LusElement &element = {}, qint32 blokWaarde = 0);

    // --- Sets
    // The set of that name and kind; an empty set of the other kind is made anew with that kind.
    ClsSjabloonSetBasis *zoekSet(ClsSjabloonBestandenRegelnummer &bestand, ClsSjabloonBlokContext &context,
                                 const QString &naam, qint32 soort);
    // _SETADD: the parameters after the name, or none for the current person.
    void voegToeAanSet(ClsTokenAanroep &a, const QString &naam, const QList<ClsSjabloonParameter> &rest);
    void meldSetFout(eSetResultaat code, const QString &naam, ClsSjabloonBestandenRegelnummer &bestand,
                     ClsSjabloonBlokContext &context);
    void meldSetDefinitieFout(qint32 soort, const QString &naam, qint32 resultaat, const ClsSjabloonSetPositie &bestaand,
                              ClsSjabloonBestandenRegelnummer &bestand, ClsSjabloonBlokContext &context);
    static bool bestaatSet(const ClsSjabloonBlokContext &context, const QString &naam);
    // False inside a walk (or a loop named after it) over the set of that name.
    bool isBuitenEigenSetLoop(const QString &naam) const;
    // The place of the file object's current line, as a set definition records it.
    ClsSjabloonSetPositie bronpositie(const ClsSjabloonBestandenRegelnummer &bestand) const;
    // The body once per person of the set (a copy the caller owns), with the owner as loop owner.
    void doorloopPersonenset(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &uitvoer,
                             ClsSjabloonBlokContext &context, ClsSjabloonSetPersonen &set,
                             ClsSjabloonPersoonData *eigenaar, bool isNummeringsset);
    // --- Persons sets from the tree, and kinship (ClsSjabloonParserStamboom.cpp)
    struct Wandeling; // the persons a descendant or ancestor walk has taken so far, in their order
    // Fills the emptied set from the parameters after its name: the current person, a record number,
    // the whole tree, the descendants or ancestors, or a group; then chooses key 1.
    void vulPersonenset(ClsSjabloonSetPersonen &set, ClsSjabloonBestandenRegelnummer &sjabloon,
                        const QList<ClsSjabloonParameter> &parameters, ClsSjabloonPersoonData *persoon,
                        ClsSjabloonBlokContext &context, const QString &naam);
    // The descendants of p at depth `diepte` (0 for the start person, whose takken[0] is 1); the
    // branch number the caller's next child gets.
    qint32 doorloopNageslacht(Wandeling &w, ClsSjabloonBestandenRegelnummer &sjabloon, qint32 filterIndex,
                              ClsSjabloonPersoonData &p, qint32 filter, ClsSjabloonBlokContext &context,
                              qint32 diepte);
    // The ancestors of p, which has the ancestor number `nummer` (the start person "1").
    void doorloopVoorgeslacht(Wandeling &w, ClsSjabloonBestandenRegelnummer &sjabloon, qint32 filterIndex,
                              ClsSjabloonPersoonData p, const QString &nummer, qint32 filter,
                              ClsSjabloonBlokContext &context, qint32 diepte);
    // Whether the user function writes anything but white space for the person.
    bool voldoetAanFunctie(ClsSjabloonBestandenRegelnummer &sjabloon, qint32 index, ClsSjabloonPersoonData &p,
                           ClsSjabloonBlokContext &context);
    // Whether the template's privacy mode leaves the person out of filled sets.
    bool privacyModusSluitUit(const ClsPersoon &p) const;
    // The civil and canonical degree of a relationship line; raise without lines.
    static qint32 burgerlijkeGraad(const ClsVerwantschapsLijn &lijnen, qsizetype index);
    static qint32 canoniekeGraad(const ClsVerwantschapsLijn &lijnen, qsizetype index);

    // Converts a value for the file kind ("HTML"/"HTM", "XML", "RTF"; others unchanged).
    static void zetOmNaarBestandsmodus(QString &tekst, const QString &soort);
    static qint32 openmodusVanTekst(const QString &tekst);

    // --- Template dialogs (ClsSjabloonParserDialoog.cpp, ClsSjabloonParserTabbladDialoog.cpp)
    // The _DIAL and the _FORM keywords. Each takes the parameters it reads from the front of the
    // list; 0, or -1 when the user closed a window without OK (the run is then cancelled).
    qint32 verwerkDialoogToken(ClsTokenAanroep &a);
    qint32 verwerkTabbladDialoogToken(ClsTokenAanroep &a);
    // Name, page, column and row from the front of the list (removed). False, with nothing
    // removed, when fewer than four parameters are there or a number is missing or below 1.
    bool leesVakAanduiding(QList<ClsSjabloonParameter> &lijst, QString &naam, qint32 &pagina, qint32 &kolom,
                           qint32 &rij) const;
    // One for all tab dialogs of the run: while set, _FORMEXP shows no window.
    bool tabbladDialoogGetoond = false;
    // The elements _SETSIZE has made in this run so far, all sets together.
    qint64 setsizeElementen = 0;

    // --- The self-test of templates (ClsSjabloonParserZelftest.cpp)
    // The test keywords behind their gate; the value the token executor stores.
    qint32 voerTesttokenUit(ClsTokenAanroep &a);
    // _TESTAPPR: 1 when the template's fresh output equals its approved file.
    qint32 testSjabloonGoedgekeurd(ClsTokenAanroep &a, qint32 basisToken, const QString &sjabloonTekst,
                                   const QString &testnaam, const QString &goedgekeurdNaam);
    // _TESTFILEAPPR: 1 when the file equals its approved file.
    qint32 testBestandGoedgekeurd(ClsTokenAanroep &a, const QString &bestand, const QString &doel);
    // Runs the template for the test person into the test file, its messages beside it.
    void draaiTestsjabloon(const QString &sjabloonpad, const QString &testpad);
    // Ends test mode and puts the privacy-filter preference back.
    void beeindigTestmodus();
    bool bewaardPrivacyfilter = false;
    quint32 testpersoonId = 0;
    bool testmodusGestart = false; // this run switched test mode on: it must not outlive the run

    // --- State
    bool meerdereBestanden = false;
    bool stopLoop = false; // set by a cancel or _BRK; every later block is skipped
    qint32 fouten = 0;    // errors counted by meld; -1 after a privacy refusal
    ClsSjabloonBestandenRegelnummer *meldingUitvoer = nullptr;
    qint32 blokDiepte = 0;
    ClsSjabloonBestandenRegelnummer *hoofdSjabloon = nullptr;
    bool debuggerActief = false;
    ISjabloonDebugger *debugger;
    qint32 laatstGemeldeRegel = -1;
    bool dialoogGetoond = false;
    bool informatieTonen = true;
    bool waarschuwingenTonen = true;
    qint32 fase = kFaseGemaakt;
    ClsRapportOpdracht *verzoek;
    IRapportThread *rapportThread;
    qint32 functieDiepte = 0;
    qint32 privacyModus = 64;
    qint32 relatieDiepte = 0;
    std::map<qint32, qint32> blokEinde;
    std::map<qint32, qint32> blokBegin;
    std::deque<ClsSjabloonOpenBlok> blokStapel;
    std::deque<qint32> bibliotheekSoorten;
    std::map<qint32, bool> nestbaar;
    ClsSjabloonTokens tokens;
    ClsSjabloonLaatstUitgegevenVolgnummerVanGeneratie volgnummers;
    qint32 voortgangMaximum = 1000;
    qint32 voortgangStappen = 0;
    bool voortgangDoorSjabloon = false;
    ClsSjabloonVariabelen variabelen;
    // The persons set filled last by _SETFILL or _SETSPLICE; person loops show its numbers.
    ClsSjabloonSetPersonen *huidigeNummeringsset = nullptr;
    bool terugkeren = false; // set by _RETU: the rest of the function body is read without effect
    QString uitvoerBestand;
    qint32 schrijfModus = 1;
    QString uitvoerFormaat;
    QString uitvoerMap;
    // The folder this run last created or found with zorgVoorUitvoermap: while it is the output
    // folder, it is only checked, not made again. Cleared when the run deletes folders itself.
    QString gemaakteUitvoermap;
    // Set once a page's name was found taken: a run over an earlier site then writes its pages the
    // usual way at once, instead of trying each as a new file first. Cleared with the folder memory.
    bool paginasBestaan = false;
    QString bestandsnaamPatroon = QStringLiteral("_SURN[&_&]_NAME[&_&]_CODEINTE[&.&]_FILEMODE");

    // --- Stored texts on their way into the output (ClsSjabloonParserTeksten.cpp)
    // Copies the media the text names into the output folder, then removes or unwraps the
    // protected sections by the PublishSecretText preference; each media reference becomes the
    // name the file was copied under.
    QString tekstVoorUitvoer(const QString &opgeslagen);
    // A note for the protected-note keywords: folders expanded, protected sections removed, or
    // kept with their brackets when PublishSecretText is on; nothing copied.
    QString beveiligdeNotitie(quint32 notitieId);
    // The texts of the current fact, of the person's birth and death records and of the current
    // relation for the keywords that print them; empty when the record or text is missing.
    QString feitTekst(const ClsSjabloonBlokContext &context, qint32 tokenId);
    QString geboorteTekst(const ClsPersoon &persoon, qint32 tokenId);
    QString relatieTekst(const ClsSjabloonBlokContext &context, qint32 tokenId);
    QString overlijdenTekst(const ClsPersoon &persoon, qint32 tokenId);
    // Settles the output folder of the run and of the request, and creates it when it is not
    // there (also when it went during the run).
    void zorgVoorUitvoermap();
    // Every page the run handed to the main thread is on the disk: for the keywords that look at
    // files the run may have written (they exist, are copied, compared, read or deleted).
    void wachtOpPaginas();

    // --- Report files, copies into the output folder and the notes tree (ClsSjabloonParserBestanden.cpp,
    // ClsSjabloonAantekeningboom.cpp)
    // The pattern run as template text for the person, with a fresh context of call type 2, and
    // made a file name by the rule of the _PATH filter.
    QString voerTekstUit(const QString &patroon, ClsSjabloonPersoonData *persoon);
    // The text run as template text for the person with a copy of the context; its output.
    QString draaiTekst(const QString &tekst, ClsSjabloonPersoonData *persoon, const ClsSjabloonBlokContext &context);
    // The one copy step of the run into the output folder: the file under the name, or, when this
    // run copied another file under that name already, under the name with "_2", "_3" … before its
    // extension. A copy of equal content stays untouched; one of other content is replaced.
    // Answers the name the file has in the output folder.
    QString kopieerNaarUitvoer(const QString &bron, const QString &naam);
    // _FILECOPY and _FILECOPYBACK.
    void kopieerSjabloonbestand(ClsTokenAanroep &a);
    // The notes tree of the open tree, read on first use; null without one.
    const ClsSjabloonAantekeningboom *leesAantekeningboom();
    std::map<QString, QString> kopieen; // target path -> the canonical source copied there this run
    // The media files this run did not copy because they lie outside their folder; logged and told
    // in the run's messages at its end.
    ClsWeggelatenMateriaal weggelaten{QStringLiteral("Rapport")};
    std::shared_ptr<ClsSjabloonAantekeningboom> aantekeningboom;
    bool aantekeningboomGelezen = false;

    // --- Online match values (ClsSjabloonParserMatches.cpp)
    bool myHeritageGetal(const ClsSjabloonPersoonData &persoon, qint32 tokenId, qint32 &getal);
    QString myHeritageTekst(const ClsSjabloonPersoonData &persoon, qint32 tokenId);
    // Filled by the online layer: the address of a person's matches page.
    static inline std::function<QString(ClsDatabase &, const ClsMyHeritageMatchRecord &)> matchesAdres;

private:
    // The pre-pass passes.
    void laadBibliotheken(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &afvoer,
                          ClsSjabloonBlokContext &context);
    void gebruikBibliotheek(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context,
                            const QList<ClsSjabloonParameter> &parameters);
    qint32 zoekBibliotheek(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context,
                           const QString &naam);
    qint32 registreerFuncties(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &afvoer,
                              ClsSjabloonBlokContext &context);
    void definieerFunctie(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &afvoer,
                          ClsSjabloonBlokContext &context, const QList<ClsSjabloonParameter> &parameters);
    bool controleerTest(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &afvoer,
                        ClsSjabloonBlokContext &context, qint32 tokenId, qint32 vlaggen);
    void controleerFunctieaanroepen(ClsSjabloonBestandenRegelnummer &sjabloon,
                                    ClsSjabloonBestandenRegelnummer &afvoer, ClsSjabloonBlokContext &context);
    // The keyword checks' own pieces.
    void fout(const QString &tekst, ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context);
    QString naamInMelding(qint32 t, const nsSjabloonParameterregels::Trefwoordset &set) const;
    void controleerTrefwoordset(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context, qint32 t,
                                const QList<ClsSjabloonParameter> &parameters,
                                const nsSjabloonParameterregels::Trefwoordset &set);
    void controleerEnkelTrefwoord(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context,
                                  qint32 t, const QList<ClsSjabloonParameter> &parameters,
                                  const nsSjabloonParameterregels::Trefwoordset &set);
    void controleerMateriaallijst(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context,
                                  qint32 t, const QList<ClsSjabloonParameter> &parameters);
    void controleerFotoaantal(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context,
                              const QList<ClsSjabloonParameter> &parameters);
    void controleerDialoogdefinitie(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context,
                                    const QList<ClsSjabloonParameter> &parameters);
    void controleerSetdefinitie(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context,
                                const QList<ClsSjabloonParameter> &parameters);
    void controleerVulling(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context,
                           const QList<ClsSjabloonParameter> &parameters);
    // Whether the keyword opens or closes a block (a _BEGI, a loop, a function, their ends).
    bool isBloktrefwoord(qint32 id) const;
    // The block loop's pieces.
    void formatteer(ClsTokenResultaat &r) const;
    void schrijfWaarde(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &uitvoer,
                       ClsSjabloonPersoonData *persoon, ClsSjabloonBlokContext &context, ClsTokenResultaat &r,
                       bool aanwezig, bool &allesAanwezig, bool &ietsGeschreven);
    void leesEenParameter(ClsSjabloonBestandenRegelnummer &sjabloon, QList<ClsSjabloonParameter> &lijst,
                          ClsSjabloonPersoonData *persoon, ClsSjabloonBlokContext &context, bool &lijstEinde);
    void leesSubexpressie(ClsSjabloonBestandenRegelnummer &sjabloon, QList<ClsSjabloonParameter> &lijst,
                          ClsSjabloonPersoonData *persoon, ClsSjabloonBlokContext &context);
    // The nesting bound: true (reported once, the run stops) when one more level would pass it, or
    // when the thread's stack has too little left for one.
    bool teDiep(qint32 diepte, ClsSjabloonBestandenRegelnummer &bestand, ClsSjabloonBlokContext &context);
    void pasFilterToe(qint32 id, const QList<ClsSjabloonParameter> &lijst, QString &tekst,
                      ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBlokContext &context);
    void meldRegel(const QString &regel, const QString &tekst, qint32 soort, ClsSjabloonBestandenRegelnummer &bestand,
                   ClsSjabloonBlokContext &context);

    // The skip itself, keyword by keyword.
    qint32 zoekBlokEindeInTekst(ClsSjabloonBestandenRegelnummer &sjabloon, ClsSjabloonBestandenRegelnummer &afvoer,
                                ClsSjabloonBlokContext &context);

    std::unique_ptr<ClsSjabloonBestandenRegelnummer> weggooiUitvoer;

public:
    // The relatives a yes or count keyword read last, kept for the loop of the same kind that
    // mostly follows it (SjabloonVerwantenTrefwoorden.cpp).
    struct VerwantenVoorraad;
    std::shared_ptr<VerwantenVoorraad> verwantenVoorraad;
    // The outputs "[?" conditions are written into, one a level of conditions inside conditions,
    // kept for the run: a condition is judged for nearly every element, and a writer and a text
    // made for each cost more than most conditions do (SjabloonBesturingTrefwoorden.cpp).
    struct Voorwaardeuitvoer {
        QString tekst;
        std::unique_ptr<ClsSjabloonBestandenRegelnummer> uit;
    };
    std::vector<std::unique_ptr<Voorwaardeuitvoer>> voorwaardeuitvoer;
    size_t voorwaardenOpen = 0;

private:
    qint32 voorDiepte = 0;  // pre-pass levels
    qint32 zoekDiepte = 0;  // levels of block skipping
    qint32 hoogsteZoekDiepte = 0; // the deepest skipping level reached by the skip being remembered
    quint64 meldingenTeller = 0;  // every message asked for, shown or not
    // Per place of the main template: where a skip from there ended, with the nesting it needed
    // (0: not skipped from there yet).
    struct Overslag {
        quint32 eindPositie = 0;
        qint32 regelVerschil = 0;
        qint32 laatsteIndex = 0;
        qint32 resultaat = 0;
        qint32 diepte = 0;
    };
    std::vector<Overslag> overslagen;
    // Per place of the main template: the parameter list read from there, when it holds only
    // texts, numbers and names (no bracket group) and reported nothing. A word that is no keyword
    // keeps its name, for it is looked up in the caller's local names again on every use.
    struct ParameterLezing {
        quint32 eindPositie = 0;
        qint32 regelVerschil = 0;
        qint32 woorden = 0; // the dictionary's size when read: a new name may change a look-up
        struct Deel {
            ClsSjabloonParameter parameter;
            QString lokaleNaam; // set for a word that is no keyword
            bool lokaal = false;
        };
        std::vector<Deel> delen;
        // The whole list, handed out shared (a caller that changes it gets its own copy), so that a
        // replay builds nothing: always without local names, and with them (each word standing for
        // itself) wherever no function parameter in scope has the name of one, such as "_VAROUT(name)".
        bool heeftLokaal = false;
        QList<ClsSjabloonParameter> lijst;
    };
    std::vector<ParameterLezing> parameterLezingen;
    std::vector<qint32> parameterLezingPlaatsen; // per place: its list in parameterLezingen, or -1
    const void *parameterLezingenVan = nullptr;
    qsizetype parameterLezingenLengte = -1;
    bool leesOnthoudenParameters(ClsSjabloonBestandenRegelnummer &sjabloon, QList<ClsSjabloonParameter> &lijst,
                                 ClsSjabloonBlokContext &context);
    std::vector<ParameterLezing::Deel> *lezingDelen = nullptr; // the list being remembered, if any
    bool lezingBruikbaar = false;
    void onthoudDeel(const ClsSjabloonParameter &parameter);
    void leesParameterlijst(ClsSjabloonBestandenRegelnummer &sjabloon, QList<ClsSjabloonParameter> &lijst,
                            ClsSjabloonPersoonData *persoon, ClsSjabloonBlokContext &context);
    bool diepteGemeld = false;
    // The memory bounds of the run on this interpreter, and whether their stop has been reported.
    std::shared_ptr<ClsSjabloonRunbudget> budget;
    bool budgetGemeld = false;
    // Reports the stop of a passed memory bound once, although the run is cancelled by then.
    void meldBudget(ClsSjabloonBestandenRegelnummer &bestand, ClsSjabloonBlokContext &context);
    // meld without its test of the cancel flag.
    void schrijfMelding(const QString &tekst, qint32 soort, ClsSjabloonBestandenRegelnummer &bestand,
                        ClsSjabloonBlokContext &context, qint32 regel);
};
