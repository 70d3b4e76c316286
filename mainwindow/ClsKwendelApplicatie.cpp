// The application object that shows what an event handler raised.
#include "mainwindow/ClsKwendelApplicatie.h"

#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "platform/EKwendelFout.h"
#include "platform/ui/nsGedeeldeGlContext.h"

// Set aside before the base class is made, which would otherwise make the browser's context itself.
ClsKwendelApplicatie::ClsKwendelApplicatie(int &argc, char **argv)
    : QApplication((nsGedeeldeGlContext::stelUit(), argc), argv) {}

bool ClsKwendelApplicatie::notify(QObject *ontvanger, QEvent *gebeurtenis) {
    return behandel([&] { return QApplication::notify(ontvanger, gebeurtenis); });
}

bool ClsKwendelApplicatie::behandel(const std::function<bool()> &afhandeling) {
    try {
        return afhandeling();
    } catch (const EKwendelFout &fout) {
        TFrmLog::Log(QStringLiteral("Fout: ") + fout.bericht());
        toonFout(fout.bericht());
    } catch (const std::exception &fout) {
        TFrmLog::Log(QStringLiteral("Fout: ") + QString::fromUtf8(fout.what()));
        toonFout(QString::fromUtf8(fout.what()));
    }
    return false;
}
