// A stream over a QByteArray held in memory, with loading from and saving to a file.
#pragma once

#include "platform/ClsStroom.h"

class ClsGeheugenStroom final : public ClsStroom {
public:
    explicit ClsGeheugenStroom(QByteArray inhoud = {}) : m_inhoud(std::move(inhoud)) {}

    qint64 lees(void *doel, qint64 aantal) override;
    qint64 schrijf(const void *bron, qint64 aantal) override;
    qint64 zoek(qint64 positie, eZoekVanaf vanaf = eZoekVanaf::Begin) override;
    qint64 positie() override { return m_positie; }
    qint64 grootte() override { return m_inhoud.size(); }
    bool zetGrootte(qint64 grootte) override;

    const QByteArray &inhoud() const { return m_inhoud; }
    // Open to change: the contents count as changed from here on.
    QByteArray &inhoud() {
        m_zoAlsGeladen = false;
        return m_inhoud;
    }
    // Whether the contents are still those of the file as laadUitBestand read them (or as they were
    // last written to it, markeerBewaard): nothing written, resized or handed out to change since.
    bool isOngewijzigd() const { return m_zoAlsGeladen; }
    void markeerBewaard() { m_zoAlsGeladen = true; }

    // Replaces the contents by the whole file (read, others may read) and moves to the start;
    // EKwendelFout when the file cannot be opened or read.
    void laadUitBestand(const QString &pad);
    // Writes the contents to the file, created anew (emptied when it exists); EKwendelFout on failure.
    void bewaarInBestand(const QString &pad) const;

private:
    QByteArray m_inhoud;
    qint64 m_positie = 0;
    bool m_zoAlsGeladen = false;
};
