// Converting version-7 trees through the open routine, with a window that records what it is told.
#pragma once

#include "StamboomFixture.h"
#include "Versie7Boom.h"

#include "database/ActieveDatabase.h"
#include "database/ClsConversieNaar8.h"

#include <QStringDecoder>
#include <map>

// What the conversion window was told, kept beyond the window's own life.
struct ClsConversieOpname {
    bool getoond = false;
    bool gesloten = false;
    QStringList bestandlabels;
    QStringList staplabels;
    // The path of the program-wide tree each time the file label changed.
    QStringList actiefBijBestandlabel;
    std::map<IConversieVenster::eBalk, std::pair<qint32, qint32>> balken; // position, maximum
};

class ClsOpnameConversievenster : public IConversieVenster {
public:
    explicit ClsOpnameConversievenster(ClsConversieOpname &opname) : m_opname(opname) {}
    void toon() override { m_opname.getoond = true; }
    void zetBestandlabel(const QString &tekst) override {
        m_opname.bestandlabels << tekst;
        ClsDatabase *actief = actieveDatabase.load();
        m_opname.actiefBijBestandlabel << (actief ? actief->stamboompad : QString());
    }
    void zetStaplabel(const QString &tekst) override { m_opname.staplabels << tekst; }
    void zetBalk(eBalk balk, qint32 positie, qint32 maximum) override {
        m_opname.balken[balk] = {positie, maximum};
    }
    void sluit() override { m_opname.gesloten = true; }

private:
    ClsConversieOpname &m_opname;
};

class ConversieTest : public StamboomTest {
protected:
    ConversieTest() {
        ClsDatabase::converteerNaar8 = &ClsConversieNaar8::voerUit;
        ClsConversieNaar8::zetVensterfabriek(
            [this] { return std::make_unique<ClsOpnameConversievenster>(opname); });
    }
    ~ConversieTest() override {
        ClsDatabase::converteerNaar8 = nullptr;
        ClsConversieNaar8::zetVensterfabriek({});
        actieveDatabase.store(nullptr);
    }

    static QByteArray lees(const QString &pad) {
        QFile f(pad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
    }
    static QString leesUtf16(const QString &pad) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        return decoder(lees(pad));
    }
    static QString logpad(const QString &stamboom) {
        return nsBestand::zonderExtensie(stamboom) + " conversie.log";
    }
    // The texts of the error boxes shown so far.
    QStringList fouten() const {
        QStringList teksten;
        for (const ClsVraagopdracht &o : dialoog.getoond())
            teksten << o.tekst;
        return teksten;
    }

    ClsConversieOpname opname;
};
