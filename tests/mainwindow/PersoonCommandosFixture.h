// The main window with a family tree open: three generations around three children, a display that
// records the progress, media and relatives calls, and a scripted relation dialog.
#pragma once

#include "HoofdvensterFixture.h"

#include "genealogy/IRelatieDialoog.h"
#include "settings/nsEigenschappen.h"

#include <deque>

// Gives the command tests a recording display, a scripted relation dialog and a fixture with a
// fixed family. The fixture connects the display to the window on construction; openFamilie then
// builds the tree, saves it, opens a copy and clears the recorded calls, so a test sees only what
// its own command causes. For commands that add a relative, a test creates the dialog with the
// window and fills resultaten before giving the command. The dialog works on the tree the window
// has open, so openFamilie has to come first.
class CommandoWeergave : public WeergaveOpnemer {
public:
    using WeergaveOpnemer::WeergaveOpnemer;
    void startVoortgangInStatusbalk(qint32 maximum) override {
        oproepen << QStringLiteral("voortgang %1").arg(maximum);
    }
    // Steps are counted, not logged, so the call list does not depend on how many there were.
    void stapVoortgangInStatusbalk() override { ++stappen; }
    void stopVoortgangInStatusbalk() override { oproepen << QStringLiteral("voortgang uit"); }
    void startVerwantenBerekening() override { oproepen << QStringLiteral("verwanten"); }
    quint32 geselecteerdeVerwant() const override { return verwant; }
    void vulTabbladen() override { oproepen << QStringLiteral("vulTabbladen"); }
    qint32 stappen = 0;
    quint32 verwant = 0;
};

// Answers toonModaal from its queue; on OK and next it adds a man through the tree, as the dialog
// does, and reads him back. Installed while it lives.
class GescripteRelatiedialoog : public IRelatieDialoog {
public:
    explicit GescripteRelatiedialoog(TFrmPersoon &venster) : m_venster(venster) { installeer(this); }
    ~GescripteRelatiedialoog() override { installeer(nullptr); }
    void zetHelpContext(qint32 context) override { oproepen << QStringLiteral("help %1").arg(context); }
    void stelIn(const ClsPersoonNieuw &verzoek) override {
        oproepen << QStringLiteral("stelIn %1 %2").arg(verzoek.rol).arg(verzoek.persoon.record.geslacht);
    }
    qint32 toonModaal() override {
        // An empty queue answers with cancel, so a command that keeps reopening the dialog after
        // "next" ends by itself. With "next" and then OK queued, two people are added, and any
        // further call cancels.
        const qint32 r = resultaten.empty() ? nsRelatieDialoog::Annuleer : resultaten.front();
        if (!resultaten.empty())
            resultaten.pop_front();
        if (r == nsRelatieDialoog::OK || r == nsRelatieDialoog::Volgende) {
            ClsPersoon p;
            p.record.geslacht = 1;
            toegevoegd.push_back(m_venster.stamboom()->voegPersoonToe(p));
        }
        return r;
    }
    bool leesInvoer(ClsPersoonNieuw &uit) override {
        // Returns the person added last, so it may only be called after an OK or "next"; before
        // that toegevoegd is empty and has no last element.
        uit.persoon = m_venster.stamboom()->geefPersoon(toegevoegd.back());
        return true;
    }
    std::deque<qint32> resultaten;
    std::vector<quint32> toegevoegd;
    QStringList oproepen;

private:
    TFrmPersoon &m_venster;
};

class Personencommandos : public Hoofdvenster {
protected:
    Personencommandos() { venster.zetWeergave(&display); }
    // The reference person is a global setting and would otherwise carry over into the next test.
    ~Personencommandos() override { nsEigenschappen::referentiepersoon = 0; }

    // Opa - vader (with moeder) - kind1, kind2, kind3 - kleinkind (of kind1) - achterkleinkind,
    // kind1 current. `extra` adds to the tree before it is saved.
    void openFamilie(const std::function<void(ClsTestStamboom &)> &extra = {}) {
        // Declared outside the block below, because the path is still needed after the building
        // tree has been destroyed at the end of that block.
        QString pad;
        {
            ClsTestStamboom boom(directeModus);
            auto man = [](ClsPersoonRecord &r) { r.geslacht = 1; };
            auto vrouw = [](ClsPersoonRecord &r) { r.geslacht = 0; };
            opa = boom.persoon({"Opa", "Bakker"}, man);
            vader = boom.persoon({"Vader", "Bakker"}, man);
            moeder = boom.persoon({"Moeder", "Smit"}, vrouw);
            kind1 = boom.persoon({"Anna", "Bakker"}, vrouw);
            kind2 = boom.persoon({"Bert", "Bakker"}, man);
            kind3 = boom.persoon({"Cor", "Bakker"}, man);
            kleinkind = boom.persoon({"Dirk", "Bakker"}, man);
            achterkleinkind = boom.persoon({"Eva", "Bakker"}, vrouw);
            boom.ouderEnKind(opa, vader);
            for (quint32 k : {kind1, kind2, kind3}) {
                boom.ouderEnKind(vader, k);
                boom.ouderEnKind(moeder, k);
            }
            boom.ouderEnKind(kind1, kleinkind);
            boom.ouderEnKind(kleinkind, achterkleinkind);
            if (extra)
                extra(boom);
            // The header decides who is current on opening. It is set after `extra` has run, so
            // additions cannot change that kind1 comes first.
            boom.db.kopregel().zetHuidigePersoon(kind1);
            EXPECT_TRUE(boom.db.bewaar());
            EXPECT_TRUE(boom.db.schrijfKopregel());
            pad = map.pad("Familie.kwst");
            // The window gets a copy, so the file it opens is not the one that belongs to the
            // building tree. Both writes above have to precede it.
            EXPECT_TRUE(QFile::copy(boom.db.stamboompad, pad));
        }
        venster.openStamboom(pad, true);
        ASSERT_NE(venster.stamboom(), nullptr);
        ASSERT_NE(huidigPersoonModel, nullptr);
        // Opening causes display calls of its own; they are dropped here.
        display.oproepen.clear();
    }
    ClsDatabase &db() { return *venster.stamboom(); }
    quint32 huidige() const { return huidigPersoonModel ? huidigPersoonModel->persoonId : 0; }
    // The id has to be in the person list, as the result of the search is used without a check.
    qint64 nummer(quint32 id) { return db().personenlijst.zoekOpId(id)->nummer; }
    // The record ids in the person list's order.
    std::vector<quint32> lijst() {
        std::vector<quint32> ids;
        for (quint32 i = 0; i < db().personenlijst.aantal(); ++i)
            ids.push_back(db().personenlijst[i]->recordId());
        return ids;
    }
    QAction *actie(const char *naam) { return venster.findChild<QAction *>(QString::fromLatin1(naam)); }

    CommandoWeergave display{venster};
    // All ids are 0 until openFamilie has run.
    quint32 opa = 0, vader = 0, moeder = 0, kind1 = 0, kind2 = 0, kind3 = 0, kleinkind = 0,
            achterkleinkind = 0;
};
