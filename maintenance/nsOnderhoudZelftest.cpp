// The file restore and the file repair of the template self-test.
#include "maintenance/nsOnderhoudZelftest.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "maintenance/ClsThreadBestandherstel.h"
#include "maintenance/ClsThreadBestandreparatie.h"
#include "templates/nsSjabloonZelftest.h"

namespace nsOnderhoudZelftest {

void herstelBestand() {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return;
    ClsThreadBestandherstel herstel(*db, false, nullptr);
    herstel.Start();
    herstel.WaitFor();
}

void repareerBestand() {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return;
    ClsThreadBestandreparatie reparatie(*db, nullptr);
    reparatie.Start();
    reparatie.WaitFor();
}

void installeer() {
    nsSjabloonZelftest::herstelBestand = herstelBestand;
    nsSjabloonZelftest::repareerBestand = repareerBestand;
}

} // namespace nsOnderhoudZelftest
