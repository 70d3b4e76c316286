// The table behind ClsHtmlGrid.
#include "platform/ui/ClsHtmlGridModel.h"

// Negative sizes count as zero. An unchanged size returns before the reset, because a reset makes
// attached views drop their selection. Held captions are not trimmed here.
void ClsHtmlGridModel::zetAfmetingen(int kolommen, int rijen) {
    kolommen = qMax(0, kolommen);
    rijen = qMax(0, rijen);
    if (kolommen == m_kolommen && rijen == m_rijen)
        return;
    beginResetModel();
    m_kolommen = kolommen;
    m_rijen = rijen;
    // Cells outside the new size go, so that growing again shows empty cells.
    for (auto it = m_cellen.begin(); it != m_cellen.end();)
        it = (int(it.key() >> 32) >= rijen || int(it.key() & 0xFFFFFFFF) >= kolommen) ? m_cellen.erase(it)
                                                                                      : ++it;
    // The key holds the row in its high 32 bits and the column in its low 32: column 2 of row 5
    // gives 5 and 2 back, and goes when rijen is 5 or less.
    for (auto it = m_getallen.begin(); it != m_getallen.end();)
        it = (int(it.key() >> 32) >= rijen || int(it.key() & 0xFFFFFFFF) >= kolommen) ? m_getallen.erase(it)
                                                                                      : ++it;
    endResetModel();
}

void ClsHtmlGridModel::zetCel(int kolom, int rij, const QString &tekst) {
    if (kolom < 0 || rij < 0 || kolom >= m_kolommen || rij >= m_rijen)
        return;
    // An absent key reads back as an empty text, so empty cells take no entry.
    if (tekst.isEmpty())
        m_cellen.remove(sleutel(kolom, rij));
    else
        m_cellen.insert(sleutel(kolom, rij), tekst);
    const QModelIndex plek = index(rij, kolom);
    emit dataChanged(plek, plek, {Qt::DisplayRole});
}

QString ClsHtmlGridModel::cel(int kolom, int rij) const {
    if (kolom < 0 || rij < 0 || kolom >= m_kolommen || rij >= m_rijen)
        return {};
    // A source hides the held texts without dropping them, and is asked only for positions inside
    // the size.
    return m_bron ? m_bron(kolom, rij) : m_cellen.value(sleutel(kolom, rij));
}

void ClsHtmlGridModel::zetKoptekst(int kolom, const QString &tekst) {
    if (kolom < 0)
        return;
    // Captions may come before the columns: setting column 3 on an empty list first appends four
    // empty ones.
    while (m_koppen.size() <= kolom)
        m_koppen.append(QString());
    m_koppen[kolom] = tekst;
    emit headerDataChanged(Qt::Horizontal, kolom, kolom);
}

// Captions and both sources stay, so cells that come from a source show again after the reset.
void ClsHtmlGridModel::wis() {
    beginResetModel();
    m_cellen.clear();
    m_getallen.clear();
    endResetModel();
}

QVariant ClsHtmlGridModel::data(const QModelIndex &index, int rol) const {
    if (!index.isValid())
        return {};
    if (rol == Qt::DisplayRole || rol == Qt::EditRole)
        return cel(index.column(), index.row());
    // A cell without an integer gives 0, not an invalid QVariant.
    if (rol == Qt::UserRole)
        return celGetal(index.column(), index.row());
    return {};
}

QVariant ClsHtmlGridModel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (rol != Qt::DisplayRole)
        return {};
    if (richting == Qt::Horizontal && m_kopBron)
        return m_kopBron(sectie);
    if (richting == Qt::Horizontal)
        return sectie < m_koppen.size() ? m_koppen[sectie] : QString();
    // Rows are numbered from 1: section 0 shows 1.
    return sectie + 1;
}
