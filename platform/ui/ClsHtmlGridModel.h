// The table behind ClsHtmlGrid: its size, the cell markup (held or asked for) and per-cell integers.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <functional>

class ClsHtmlGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Gives the markup of one cell when it is shown; called only for visible cells.
    using CelBron = std::function<QString(int kolom, int rij)>;

    explicit ClsHtmlGridModel(QObject *ouder = nullptr) : QAbstractTableModel(ouder) {}

    void zetAfmetingen(int kolommen, int rijen);
    int aantalKolommen() const { return m_kolommen; }
    int aantalRijen() const { return m_rijen; }

    void zetCel(int kolom, int rij, const QString &tekst);
    // The cell's markup: from the source when one is set, else as held.
    QString cel(int kolom, int rij) const;
    void zetBron(CelBron bron) { m_bron = std::move(bron); }
    bool heeftBron() const { return bool(m_bron); }

    void zetCelGetal(int kolom, int rij, int waarde) { m_getallen.insert(sleutel(kolom, rij), waarde); }
    int celGetal(int kolom, int rij) const { return m_getallen.value(sleutel(kolom, rij), 0); }

    void zetKoptekst(int kolom, const QString &tekst);
    // Header captions asked for when drawn (over the held ones); call koppenGewijzigd after a change.
    void zetKopBron(std::function<QString(int kolom)> bron) { m_kopBron = std::move(bron); }
    void koppenGewijzigd() {
        if (m_kolommen > 0)
            emit headerDataChanged(Qt::Horizontal, 0, m_kolommen - 1);
    }
    // Drops every held cell and integer; the size stays.
    void wis();

    int rowCount(const QModelIndex &ouder = {}) const override { return ouder.isValid() ? 0 : m_rijen; }
    int columnCount(const QModelIndex &ouder = {}) const override { return ouder.isValid() ? 0 : m_kolommen; }
    QVariant data(const QModelIndex &index, int rol) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override;

    static quint64 sleutel(int kolom, int rij) { return (quint64(quint32(rij)) << 32) | quint32(kolom); }

private:
    int m_kolommen = 0;
    int m_rijen = 0;
    QHash<quint64, QString> m_cellen;
    QHash<quint64, int> m_getallen;
    QStringList m_koppen;
    CelBron m_bron;
    std::function<QString(int kolom)> m_kopBron;
};
