// The wait dialog of the version checks.
#include "plugins/ui/TDlgWachtOpPlugin.h"

#include "plugins/ClsThreadOndersteuningPlugin.h"

#include "foundation/ClsVertaaltabel.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>

TDlgWachtOpPlugin::TDlgWachtOpPlugin(QWidget *eigenaar, ClsThreadOndersteuningPlugin *houder,
                                     eInvoegtoepassingTaak taak, std::vector<ClsPlugin> *lijst)
    : ClsVensterbasis(eigenaar), m_taak(taak), m_lijst(lijst), m_houder(houder) {
    setObjectName("DlgWachtOpPlugin");
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(200, 136);
    setWindowTitle("Versiebeheer");
    setFont(QFont("Tahoma", 8));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setBackgroundRole(QPalette::Button);
    Memo1->setGeometry(8, 8, 184, 88);
    Memo1->setPlainText("Het venster voor versiebeheer \nsamenstellen. \n\nEen ogenblik geduld");
    ButAnnuleer = new QPushButton("Annuleer", this);
    ButAnnuleer->setObjectName("ButAnnuleer");
    ButAnnuleer->setGeometry(62, 104, 75, 25);
    connect(ButAnnuleer, &QPushButton::clicked, this, [this] { ButAnnuleerClick(); });
    opbouwGereed();
}

void TDlgWachtOpPlugin::FormShow() {
    ClsVertaaltabel::vertaalComponent(this);
    ButAnnuleer->setFocus();
    QCoreApplication::processEvents(); // the dialog is drawn before the job starts
    if (!m_normaalBeeindigd)
        return; // Annuleer was pressed meanwhile: no job is started behind the closed dialog
    Memo1->clear();
    for (const char *regel : {"Het venster voor versiebeheer", "samenstellen.", "", "Een ogenblik geduld"})
        Memo1->appendPlainText(*regel ? ClsVertaaltabel::vertaal(QString::fromLatin1(regel), true) : QString());
    Memo1->selectAll();
    QTextCursor cursor = Memo1->textCursor();
    QTextBlockFormat opmaak;
    opmaak.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(opmaak);
    cursor.clearSelection();
    Memo1->setTextCursor(cursor);
    // The handler may come after the dialog went (Annuleer clears it first, but be safe).
    QPointer<TDlgWachtOpPlugin> dit(this);
    m_houder->start(m_lijst, m_taak, [dit] {
        if (dit)
            dit->beeindigd();
    });
}

void TDlgWachtOpPlugin::beeindigd() {
    m_houder->stop(true);
    setModalResult(m_normaalBeeindigd ? nsModaal::OK : nsModaal::Annuleer);
}

void TDlgWachtOpPlugin::ButAnnuleerClick() {
    m_normaalBeeindigd = false;
    m_houder->stop(false); // aborts the running fetch; the handler does not run
    setModalResult(nsModaal::Annuleer);
}

void TDlgWachtOpPlugin::FormClose(eSluitActie &actie) {
    ClsVertaaltabel::vertaalVensterTerug(this);
    actie = eSluitActie::Vrijgeven;
}
