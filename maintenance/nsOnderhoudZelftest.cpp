// The file restore and the file repair of the template self-test.
#include "maintenance/nsOnderhoudZelftest.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "maintenance/ClsThreadBestandherstel.h"
#include "maintenance/ClsThreadBestandreparatie.h"
#include "storage/AlleenLezenModus.h"
#include "templates/nsSjabloonZelftest.h"

namespace nsOnderhoudZelftest {

void herstelBestand() {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return;
    ClsThreadBestandherstel herstel(*db, false, nullptr);
    herstel.Start();
    herstel.WaitFor();
    // The run reserved the member files (and the log window's lines) for its thread, which is gone.
    toegestaneThreadId = 0;
}

void repareerBestand() {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return;
    ClsThreadBestandreparatie reparatie(*db, nullptr);
    reparatie.Start();
    reparatie.WaitFor();
    toegestaneThreadId = 0;
}

void installeer() {
    nsSjabloonZelftest::herstelBestand = herstelBestand;
    nsSjabloonZelftest::repareerBestand = repareerBestand;
}

} // namespace nsOnderhoudZelftest
