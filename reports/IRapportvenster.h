// The run window as the report thread reaches it: its detail log and its progress bar. Called on
// the main thread only, inside the thread's synchronised calls.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class ClsSjabloonSetContainer;
class ClsSjabloonSetDialoogitems;
class ClsSjabloonSetDialoogTabbladen;

class IRapportvenster {
public:
    virtual ~IRapportvenster() = default;
    virtual qint32 aantalLogregels() const = 0;
    virtual void voegLogregelToe(const QString &regel) = 0;
    virtual void voegLogregelsToe(const QStringList &regels) {
        for (const QString &regel : regels)
            voegLogregelToe(regel);
    }
    // Appends the text to the last line of the log.
    virtual void verlengLaatsteLogregel(const QString &tekst) = 0;
    // The maximum, with the position back at 0.
    virtual void zetVoortgangMaximum(qint32 n) = 0;
    virtual void zetVoortgang(qint32 n) = 0;
    virtual qint32 voortgang() const = 0;
    virtual qint32 voortgangMaximum() const = 0;
    // A template dialog, built from its set, shown modally, read back and freed: true after OK.
    // The dialog is answered afterwards either way.
    virtual bool toonDialoog(ClsSjabloonSetDialoogitems &dialoog) = 0;
    // The same for a tab dialog, its boxes taken from the dialog sets; pictures are read from
    // the template's folder.
    virtual bool toonTabbladDialoog(ClsSjabloonSetDialoogTabbladen &tab, ClsSjabloonSetContainer &dialoogSets,
                                    const QString &naam, const QString &sjabloonmap) = 0;
};
