// The browser's view as the windows know it (IWebweergave): a frame around a ClsWebweergave that
// fills it and takes its focus.
#pragma once

#include "platform/ui/IWebweergave.h"

class ClsWebweergave;

class ClsWebweergaveHouder : public IWebweergave {
    Q_OBJECT

public:
    ClsWebweergaveHouder(QWidget *ouder, const QStringList &toegestaneMappen);

    // The views' maker of this library (IWebweergave::zetMaker): the module's, and that of the
    // programs that link the browser themselves.
    static IWebweergave *maak(QWidget *ouder, const QStringList &toegestaneMappen);

    ClsWebweergave &weergave() const { return *m_weergave; }

    void staScriptsToe() override;
    void zetControle(Controle controle) override;
    void zetVolledigeControle(VolledigeControle controle) override;
    void laadBestand(const QString &pad) override;
    void setUrl(const QUrl &adres) override;
    void staToe(const QString &map) override;
    QUrl url() const override;
    QString title() const override;
    void back() override;
    void forward() override;
    QByteArray document() override;
    QString html(int wachttijd) override;
    bool wachtOpLaden(int wachttijd) override;
    void zetMenu(std::function<void(QMenu &menu)> vul) override;
    void zetStopmelding(const QString &tekst) override;
    bool isGestopt() const override;
    void drukAf(QPrinter *printer, std::function<void(bool gelukt)> klaar) override;
    void wachtOpAfdrukken(int wachttijd) override;
    void annuleerAfdrukken() override;
    void zetKopEnVoet(bool aan) override;
    QString afdrukfout() const override;

private:
    ClsWebweergave *m_weergave;
};
