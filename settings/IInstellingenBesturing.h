// The settings dialog's controls as the transfer of the preferences sees them, by object name.
#pragma once

#include <QString>
#include <QStringList>

// The window layer implements it over its widgets; a name that is not a control of the kind asked
// for is a programming error of the transfer table.
class IInstellingenBesturing {
public:
    virtual ~IInstellingenBesturing() = default;

    // Check boxes and radio buttons. Ticking a radio button clears the others of its parent;
    // clearing one leaves the others alone, so that a group may have no choice at all.
    virtual bool vinkje(const QString &naam) const = 0;
    virtual void zetVinkje(const QString &naam, bool aan) = 0;
    // Edits, and the text of a combo box (its selected entry's text for a list-only one).
    virtual QString tekst(const QString &naam) const = 0;
    virtual void zetTekst(const QString &naam, const QString &tekst) = 0;
    // The selected entry of a list-only combo box, -1 for none; a position outside the list
    // selects none.
    virtual qint32 index(const QString &naam) const = 0;
    virtual void zetIndex(const QString &naam, qint32 index) = 0;
    // Up-down and track bar: the control keeps the position within its range.
    virtual qint32 positie(const QString &naam) const = 0;
    virtual void zetPositie(const QString &naam, qint32 positie) = 0;
    // A colour button: its caption in the colour (0x00BBGGRR).
    virtual void zetKleur(const QString &naam, qint32 kleur) = 0;
};
