// The sets of dates with texts, and the two dialog sets, which keep their elements in arrival order.
#pragma once

#include "templates/ClsSjabloonSetBasis.h"

struct ClsSjabloonEvent {
    ClsDatum datum;
    QString tekst;
};

class ClsSjabloonSetEvents : public ClsSjabloonSetVan<ClsSjabloonEvent> {
public:
    explicit ClsSjabloonSetEvents(bool uniek) : ClsSjabloonSetVan(kEvents, uniek) {}
    std::unique_ptr<ClsSjabloonSetBasis> kopie() const override;

protected:
    Waarde waarde(const ClsSjabloonEvent &e, qint32 sleutel) const override;
    int vergelijkWaarden(const Waarde &a, const Waarde &b, qint32 sleutel, qint32 nummer) const override;
    qint64 tekstgewicht(const ClsSjabloonEvent &e) const override { return 2 * qint64(e.tekst.size()); }
};

// One control of a template dialog.
struct ClsSjabloonDialoogitem {
    // The number that stands for "no number given".
    static constexpr qint32 geenGetal = -2147483647 - 1;
    qint32 actief = 0;      // 0: shown disabled
    qint32 getal = 0;       // chosen (1) or not (0), a number field's value, or a height
    qint32 inspringing = 0; // extra left offset in pixels
    QString label, waarde;
};

class ClsSjabloonSetDialoogitems : public ClsSjabloonSetVan<ClsSjabloonDialoogitem> {
public:
    ClsSjabloonSetDialoogitems(const QString &titel, qint32 itemsoort, const QString &kadertekst, qint32 breedte)
        : ClsSjabloonSetVan(kDialoogitems, true), titel(titel), itemsoort(itemsoort), kadertekst(kadertekst),
          breedte(breedte) {}
    std::unique_ptr<ClsSjabloonSetBasis> kopie() const override;

    quint8 beantwoord = 0; // 1 once shown: the items hold the answers
    QString titel;
    qint32 itemsoort; // the keyword id of the kind of every item
    QString kadertekst;
    qint32 breedte; // the item area's width at font size 10

protected:
    Waarde waarde(const ClsSjabloonDialoogitem &, qint32) const override { return {}; }
    qint64 tekstgewicht(const ClsSjabloonDialoogitem &i) const override {
        return 2 * qint64(i.label.size() + i.waarde.size());
    }
    int vergelijkWaarden(const Waarde &, const Waarde &, qint32, qint32) const override { return 1; }
    bool heeftIdentiteit() const override { return false; }
};

// One tab page of a template tab dialog.
struct ClsSjabloonTabblad {
    QString titel;
    qint32 rijen = 0, kolommen = 0; // boxes per column, columns of boxes
};

class ClsSjabloonSetDialoogTabbladen : public ClsSjabloonSetVan<ClsSjabloonTabblad> {
public:
    ClsSjabloonSetDialoogTabbladen(qint32 breedte, const QString &titel)
        : ClsSjabloonSetVan(kTabbladen, true), breedte(breedte), titel(titel) {}
    std::unique_ptr<ClsSjabloonSetBasis> kopie() const override;

    qint32 breedte; // the window's width
    quint8 beantwoord = 0;
    QString titel;

protected:
    Waarde waarde(const ClsSjabloonTabblad &, qint32) const override { return {}; }
    qint64 tekstgewicht(const ClsSjabloonTabblad &t) const override { return 2 * qint64(t.titel.size()); }
    int vergelijkWaarden(const Waarde &, const Waarde &, qint32, qint32) const override { return 1; }
    bool heeftIdentiteit() const override { return false; }
};
