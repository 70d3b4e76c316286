// The in-memory person of the person list: the stored record and the numbering and kinship part.
#pragma once

#include "database/ClsKincodeVerwantschap.h"
#include "dates/ClsDatumEnTijd.h"
#include "storage/ClsPersoonRecord.h"

#include <QString>
#include <array>

// What the relatives search fills in besides the kin codes: three words, a 16-bit mark, four words.
struct ClsNummeringsdetails {
    std::array<qint32, 3> voor{};
    qint16 kenmerk = 0;
    qint32 getal = 0; // the first word after the mark
    std::array<qint32, 3> na{};
    bool operator==(const ClsNummeringsdetails &) const = default;
};

// Never stored but for its record. A new person has an empty record, no kin codes, number and
// status 0, no numbering details and two empty texts.
struct ClsPersoon {
    ClsPersoon() = default;
    ClsPersoon(const ClsPersoon &ander) { *this = ander; }
    ClsPersoon(ClsPersoon &&ander) noexcept { *this = std::move(ander); }
    // Copies the record (flag bit 3 keeps the target's value), the number, the status and the
    // texts; the kin codes and numbering details too unless both are the same object.
    ClsPersoon &operator=(const ClsPersoon &ander);
    // The same, the texts taken over rather than copied.
    ClsPersoon &operator=(ClsPersoon &&ander) noexcept;

    quint32 recordId() const { return record.id; }
    qint32 recordnummer() const { return qint32(record.recordnummer); }
    void zetRecordnummer(qint32 n) { record.recordnummer = quint32(n); }

    // Clears both kin codes, the number and the status.
    void wisNummering();
    // Stores the pedigree number and derives the status from it and the kin code.
    void zetNummer(qint64 n);

    // The untranslated words of birth, death and burial; callers translate where they show them.
    QString geboorteWoord() const;
    QString overlijdensWoord() const;
    QString lijkbezorgingWoord() const;
    // The name of the person's kinship to the reference person; `verwantschapTekst` without a kin
    // code or without the installed relationship names.
    QString verwantschapAlsTekst(bool volledigForceren, bool lang, qint32 vorm) const;
    qint16 nummeringsKenmerk() const { return kincode.isLeeg() ? details.kenmerk : 0; }
    quint32 verwantschapsGetal() const { return kincode.isLeeg() ? quint32(details.getal) : kincode.waarde; }

    // The first date set among birth, baptism and birth registration (a stillborn person then also
    // the death and burial dates); the empty date when none is.
    ClsDatum geboortedatumOfVervanger() const;
    ClsDatum doopdatumOfVervanger() const;
    ClsDatum overlijdensdatumOfVervanger() const;
    // The change date and time, or the creation date and time for a person never changed.
    ClsDatumEnTijd laatstGewijzigd() const;

    ClsPersoonRecord record;
    ClsKincodeVerwantschap kincode;
    ClsKincodeVerwantschap kincode2; // when set, the relationship is described as a full one
    qint64 nummer = 0;               // pedigree number; 0 = none
    qint32 nummerStatus = 0;         // 0 to 3
    ClsNummeringsdetails details;
    QString verwantschapTekst; // the kinship text used without a kin code
    QString publicatieReden;   // the reason of the last publication decision (_PRIVREAS)
};
