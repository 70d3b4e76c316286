// The version of a file (the program, a plug-in, a family tree, or any file by its date).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// In the beta scheme a build above 0 is a beta build of its version and build 0 its final release,
// newer than every beta build of the same numbers.
class ClsVersie {
public:
    // What a plug-in file's lines give as its version; the plug-in layer registers it at start.
    using Pluginlezer = std::function<ClsVersie(const QStringList &regels)>;

    // All numbers 0, beta set, status 1 (not read), no file.
    ClsVersie() = default;
    // The same with the file stored, then read (lees).
    explicit ClsVersie(const QString &bestandsnaam);

    // The version of the running program, compiled in by the build.
    static ClsVersie vanProgramma();
    // The path of the running executable.
    static QString programmapad();
    static void zetPluginlezer(Pluginlezer lezer);
    static bool heeftPluginlezer();

    // Reads the version from the file by its kind: the running program from the build, ".exe"
    // from its version resource (none on this platform: status 2), ".kwo"/".kwst" from the tree
    // header, ".kplg" through the plug-in reader, any other file from its modification date.
    void lees();
    // major.minor.release.build; parts that are not there stay 0 ("8.2" is 8.2.0.0). A part that is
    // not a decimal number raises EKwendelFout. Status 0; beta unchanged.
    void leesTekst(const QString &tekst);

    // The numbers joined by ".", trailing zero parts left out ("8.2", "8.0.0.15", "8"); empty
    // unless read.
    QString alsTekst() const;
    // "8.2", "8.2 RC 3" or "8.2.0.15 (Beta)"; the fallback unless read.
    QString alsWeergave(const QString &terugval) const;
    bool isTestversie() const;
    // The number stored in family-tree files (two digits per part from 3.0 RC 2 on).
    quint32 alsGetal() const;

    static bool isNieuwerDan(const ClsVersie &a, const ClsVersie &b);
    static bool isNieuwerOfGelijk(const ClsVersie &a, const ClsVersie &b);
    // The four numbers only; beta is ignored.
    static bool isGelijk(const ClsVersie &a, const ClsVersie &b);
    static bool isOuderDan(const ClsVersie &a, const ClsVersie &b);
    static bool isOuderOfGelijk(const ClsVersie &a, const ClsVersie &b);

    // Sets the edition flags of the running program from its version: a release candidate when
    // release is above 0, else a beta edition when it is a test version.
    static void zetEditievlaggen(const ClsVersie &programma);

    quint32 build = 0;
    quint32 major = 0;
    quint32 minor = 0;
    quint32 release = 0;
    bool beta = true;
    QString bestandsnaam;
    qint32 status = 1; // 0 read; 1 not read yet; 2 file missing or unreadable

private:
    void leesUitVersiebron();
    void leesUitBestandskop();
    void leesUitPlugin();
    void leesUitBestandsdatum();
    bool isBoven30() const { return major > 3 || (major == 3 && minor > 0); }
    // -1, 0 or 1 in the order of the beta scheme.
    static int vergelijk(const ClsVersie &a, const ClsVersie &b);
};
