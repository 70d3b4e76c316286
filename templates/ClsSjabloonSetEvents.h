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
};

// One control of a template dialog.
struct ClsSjabloonDialoogitem {
    qint32 a = 0, b = 0, c = 0;
    QString tekst1, tekst2;
};

class ClsSjabloonSetDialoogitems : public ClsSjabloonSetVan<ClsSjabloonDialoogitem> {
public:
    ClsSjabloonSetDialoogitems(const QString &tekst, qint32 soortId, const QString &tekst2, qint32 waarde)
        : ClsSjabloonSetVan(kDialoogitems, true), tekst(tekst), soortId(soortId), tekst2(tekst2), waarde2(waarde) {}
    std::unique_ptr<ClsSjabloonSetBasis> kopie() const override;

    quint8 vlag = 0;
    QString tekst;
    qint32 soortId;
    QString tekst2;
    qint32 waarde2;

protected:
    Waarde waarde(const ClsSjabloonDialoogitem &, qint32) const override { return {}; }
    int vergelijkWaarden(const Waarde &, const Waarde &, qint32, qint32) const override { return 1; }
    bool heeftIdentiteit() const override { return false; }
};

// One tab page of a template tab dialog.
struct ClsSjabloonTabblad {
    QString tekst;
    qint32 a = 0, b = 0;
};

class ClsSjabloonSetDialoogTabbladen : public ClsSjabloonSetVan<ClsSjabloonTabblad> {
public:
    ClsSjabloonSetDialoogTabbladen(qint32 waarde, const QString &tekst)
        : ClsSjabloonSetVan(kTabbladen, true), waarde1(waarde), tekst(tekst) {}
    std::unique_ptr<ClsSjabloonSetBasis> kopie() const override;

    qint32 waarde1;
    quint8 vlag = 0;
    QString tekst;

protected:
    Waarde waarde(const ClsSjabloonTabblad &, qint32) const override { return {}; }
    int vergelijkWaarden(const Waarde &, const Waarde &, qint32, qint32) const override { return 1; }
    bool heeftIdentiteit() const override { return false; }
};
