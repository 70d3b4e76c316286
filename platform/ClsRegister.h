// The current user's registry values, kept in an ini store in the user's config folder.
#pragma once

#include <QString>

// One section per key path ("Software\Maker\Program", without leading or trailing "\"; case does not
// count), one line per value. Texts are stored as "sz:<text>", 32-bit integers as "dword:<decimal>";
// a line without either prefix, as a user may type it, is a text. Every write reaches the disk at
// once, like a registry write; every read sees the file as it is now.
class ClsRegister {
public:
    // The store: KWENDEL_HOME/.config/kwendel/register.ini when KWENDEL_HOME is set, else
    // <config folder>/kwendel/register.ini.
    static QString opslagpad();

    // Opens the key; with `aanmaken` a missing key counts as created (it reaches the file with its
    // first value). False when the key does not exist and may not be created.
    bool openSleutel(const QString &sleutel, bool aanmaken);
    void sluitSleutel();
    bool isOpen() const { return m_open; }

    bool bestaatWaarde(const QString &naam) const;
    // An absent value reads as an empty text; a value that is not a text raises EKwendelFout.
    QString leesTekst(const QString &naam) const;
    // An absent value or one that is not an integer raises EKwendelFout.
    qint32 leesGetal(const QString &naam) const;
    // Raise EKwendelFout when no key is open or the store cannot be written.
    void schrijfTekst(const QString &naam, const QString &waarde);
    void schrijfGetal(const QString &naam, qint32 waarde);

private:
    QString ruweWaarde(const QString &naam, bool &bestaat) const;
    void schrijf(const QString &naam, const QString &waarde);

    QString m_sleutel;
    bool m_open = false;
};
