// The file restore of the template self-test.
#include "maintenance/nsOnderhoudZelftest.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "maintenance/ClsThreadBestandherstel.h"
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

void installeer() {
    nsSjabloonZelftest::herstelBestand = herstelBestand;
}

} // namespace nsOnderhoudZelftest
