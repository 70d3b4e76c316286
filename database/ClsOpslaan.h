// Packing a working folder into a tree container and unpacking a container into a folder.
#pragma once

#include "database/IPakDatabase.h"

#include "foundation/IVoortgang.h"
#include "platform/ClsStroom.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The work of the saving window: one object per packing or unpacking. Progress goes to the window
// given (none: not shown); after the header and after every file pending events run, so the window
// repaints and the main thread stays responsive.
class ClsOpslaan {
public:
    // The bar's range: 0..41; packing makes 50 steps, so the bar stays full for the last ones.
    static constexpr qint32 balkMaximum = 41;

    // The saving window, made for one packing or unpacking by the function that the window layer
    // installs at start; without one nothing is shown.
    using FnVenster = std::function<std::unique_ptr<IVoortgang>()>;
    static void zetVensterfabriek(FnVenster fabriek);
    static std::unique_ptr<IVoortgang> maakVenster();

    // Packing: bron the working folder, doel the container. Unpacking: bron the container, doel the
    // folder that receives the files.
    ClsOpslaan(IPakDatabase *database, bool isInpakken, const QString &bronpad, const QString &stamboomnaam,
               const QString &doelpad, IVoortgang *venster = nullptr);
    ~ClsOpslaan();
    ClsOpslaan(const ClsOpslaan &) = delete;
    ClsOpslaan &operator=(const ClsOpslaan &) = delete;

    // Shows the window with its caption, runs Inpakken or Uitpakken, hides the window.
    bool Uitvoeren();

    // Writes the container through its temporary sibling, which replaces the old container in one
    // atomic rename once every byte is written, synced and counted. True when the container is the
    // new one; false after a failure that meldFout reported, the old container untouched. An
    // exception from outside the guarded steps passes on, with the temporary file removed.
    bool Inpakken();
    // Reads the container into the header record and one read-only file per entry. The whole
    // container is checked before any file is made: a malformed one gives false with nothing
    // written. Raises EKwendelFout when the container cannot be opened ("Leesfout" for a container
    // that ends inside a name length).
    bool Uitpakken();

    // Whether the file at `pad` is a whole container, read as the unpacking reads it: a header, then
    // at least one entry, and every entry's name and length inside the file up to its exact end.
    // Nothing is written. False with the reason (Dutch, translated) in `reden`.
    static bool isHeleContainer(const QString &pad, QString *reden);

    // The caption of the window: tree name, ".kwst " and "inpakken"; or tree name, the extension, a
    // blank and "uitpakken" (translated).
    QString titel() const;

    // The failure report of packing: log line, error box, both streams closed, the temporary file
    // deleted unless kept.
    void meldFout(const QString &bericht, bool behoudTijdelijkBestand = false);

    bool isInpakken;
    IPakDatabase *database;
    QString doelpad;
    QString bronpad;
    QString stamboomnaam;
    std::unique_ptr<ClsStroom> tijdelijkeStroom;
    std::unique_ptr<ClsStroom> deelbestandsstroom;

private:
    struct Ingang;
    void volgendeStap();
    void pakBestandIn(const QString &pad, quint32 gemeldeGrootte, quint64 &totaal);
    bool pakAf(qint64 lengte, quint64 totaal);
    // The file that packing replaces: the container, or the file its symbolic link names, so
    // that a tree opened through a link keeps the link.
    QString teSchrijvenContainer() const;
    bool controleerContainer(ClsStroom &container, bool utf16);
    bool leesIngang(ClsStroom &container, bool utf16, qint64 rest, Ingang &ingang, bool &einde);
    bool pakIngangUit(ClsStroom &container, const Ingang &ingang);
    bool pakIngangenUit(ClsStroom &container, const std::vector<Ingang> &ingangen);
    enum class eUitpakken { Gelukt, NietAangemaakt, NietWeggeschreven };
    // The entry's file made (read-only) and filled from the container, without the progress step.
    eUitpakken schrijfIngang(ClsStroom &container, const Ingang &ingang) const;

    IVoortgang *m_venster;
    qint32 m_positie = 0;
    QString m_laatsteNaam;
};
