// An import run under test: a recording dialog, a recording main window, GEDCOM files in a
// temporary folder and the member files of a tree as bytes.
#pragma once

#include "gedcom/ClsGedcom.h"
#include "gedcom/ClsGedcomImport.h"
#include "gedcom/IGedcomImportVenster.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/TFrmLog.h"
#include "genealogy/IGedcomHoofdvenster.h"
#include "support/Bestandsinhoud.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class ClsOpnameImportVenster : public IGedcomImportVenster {
public:
    void zetBalkMaximum(qint32 maximum) override { maxima.push_back(maximum); }
    void zetBalkPositie(qint32 positie) override { posities.push_back(positie); }
    void toonFase(const QString &tekst) override {
        fases.append(tekst);
        if (bijFase)
            bijFase(tekst);
    }
    void voegLogregelToe(const QString &regel, bool fout) override { regels.emplace_back(regel, fout); }
    void toonLogpagina() override { oproepen.append(QStringLiteral("logpagina")); }
    void toonEinde() override { oproepen.append(QStringLiteral("einde")); }
    void toonStamboompad(const QString &pad) override { oproepen.append(QStringLiteral("pad ") + pad); }
    void selecteerGedcompad() override { oproepen.append(QStringLiteral("selecteer")); }
    void sluit() override { oproepen.append(QStringLiteral("sluit")); }

    QStringList oproepen;
    QStringList fases;
    std::vector<std::pair<QString, bool>> regels;
    std::vector<qint32> maxima;
    std::vector<qint32> posities;
    std::function<void(const QString &)> bijFase;
};

class ClsOpnameHoofdvenster : public IGedcomHoofdvenster {
public:
    ~ClsOpnameHoofdvenster() override { sluitBoom(); }
    QObject *venster() override { return nullptr; }
    qint32 vraagOpslaanEnSluit() override {
        oproepen.append(QStringLiteral("vraagOpslaanEnSluit"));
        if (antwoord == 2)
            actieveDatabase.store(nullptr); // the main window closed its tree
        return antwoord;
    }
    void voegRecentBestandToe(const QString &pad) override { oproepen.append(QStringLiteral("recent ") + pad); }
    void neemStamboomOver(std::unique_ptr<ClsDatabase> stamboom) override {
        oproepen.append(QStringLiteral("neemOver"));
        boom = std::move(stamboom);
    }
    void bewaarVeld() override { oproepen.append(QStringLiteral("bewaarVeld")); }
    void zetBouwvlag(bool aan) override { oproepen.append(aan ? QStringLiteral("bouw aan") : QStringLiteral("bouw uit")); }
    void vernieuwPersonenlijsten() override { oproepen.append(QStringLiteral("lijsten")); }
    void gaNaarPersoon(quint32 id) override { oproepen.append(QStringLiteral("ga naar ") + QString::number(id)); }
    quint32 huidigePersoon() override { return huidige; }
    void herberekenReferentiepersoon() override { oproepen.append(QStringLiteral("referentie")); }
    void stelOnlineDienstenIn() override { oproepen.append(QStringLiteral("online")); }
    void zetCursorsEnHints() override { oproepen.append(QStringLiteral("cursors")); }

    // Closes the tree it took over, as the main window does.
    void sluitBoom() {
        if (!boom)
            return;
        if (actieveDatabase.load() == boom.get())
            actieveDatabase.store(nullptr);
        boom->sluit();
        boom.reset();
    }

    qint32 antwoord = 2;
    quint32 huidige = 0;
    QStringList oproepen;
    std::unique_ptr<ClsDatabase> boom;
};

namespace nsImportRunProef {
// A GEDCOM file in UTF-8 with the persons "Persoon 1" ... and the records given.
inline QString schrijfGedcom(const QString &pad, int personen, const QString &extra = {}) {
    QString t = QStringLiteral("0 HEAD\n1 CHAR UTF-8\n");
    for (int i = 1; i <= personen; ++i)
        t += QStringLiteral("0 @I%1@ INDI\n1 NAME Persoon /%1/\n").arg(i);
    t += extra + QStringLiteral("0 TRLR\n");
    nsBestandsinhoud::schrijf(pad, t.toUtf8());
    return pad;
}

// Every file of the tree's working folder but its lock, by name.
inline std::map<QString, QByteArray> deelbestanden(const ClsDatabase &db) {
    std::map<QString, QByteArray> bytes;
    for (const auto &[sleutel, lid] : db.bestanden()) {
        QFile f(lid->bestandsnaam);
        f.open(QIODevice::ReadOnly);
        bytes[lid->bestandsnaam] = f.readAll();
    }
    return bytes;
}

// The person list as ids and surname ids, in list order.
inline std::vector<std::pair<quint32, quint32>> personen(const ClsDatabase &db) {
    std::vector<std::pair<quint32, quint32>> lijst;
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
        lijst.emplace_back(db.personenlijst[i]->record.id, db.personenlijst[i]->record.achternaam);
    return lijst;
}

// The lines of the program log file (closed first), without their time and version prefix.
inline QStringList logregels(const QString &pad) {
    TFrmLog::SluitLog();
    QFile f(pad);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll().mid(2); // after the byte-order mark
    QStringList regels =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2)
            .split(QStringLiteral("\r\n"));
    regels.removeLast();
    for (QString &r : regels)
        if (const qsizetype pijl = r.indexOf(QStringLiteral("]  -> ")); pijl >= 0)
            r = r.mid(pijl + 6);
    return regels;
}

// Waits for the run's thread: its notifications and its end are served meanwhile.
inline void wachtOpEinde(ClsGedcomImport &run) {
    if (run.importThread())
        run.importThread()->WaitFor();
}
} // namespace nsImportRunProef
