// The media items of the media keywords: one file of a person with its title, picture kind, size
// and the name it has in the report's output folder; and the list the keywords fill and walk.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

struct ClsSjabloonBlokContext;
class ClsDatabase;

class ClsSjabloonMemo {
public:
    // The copy step of the run: copies the file under the name into the output folder and answers
    // the name the copy has there.
    using Kopieerstap = std::function<QString(const QString &bron, const QString &naam)>;

    ClsSjabloonMemo(const QString &pad, const QString &omschrijving);
    virtual ~ClsSjabloonMemo() = default;

    virtual qint32 geefBreedte() const { return breedte; }
    virtual qint32 geefHoogte() const { return hoogte; }
    // The output name from the normalised file name, after reading the picture's size.
    virtual void bereidVoor();
    // The output name as the file name stands, without reading the picture.
    virtual void bereidVoorOngewijzigd();

    // Reads the picture's size once (through leesAfmetingen); a missing file or another kind
    // leaves width and height -1.
    void laadAfbeelding();
    // Prepares the output name and copies the file through the step: kinds 1 to 4, and 5 only with
    // ookAndere; kind 5 without it keeps an empty output name.
    void kopieerNaar(bool ookAndere, const Kopieerstap &kopieer);

    // 1 ".bmp", 2 ".jpg"/".jpeg", 3 ".gif", 4 the other picture extensions, 5 anything else.
    static qint32 soortVanExtensie(const QString &extensie);
    // Every character but a letter, digit, "." or "-" becomes "_"; then all in lower case.
    static void normaliseerNaam(QString &naam);

    // Filled by the window layer: a picture's width and height from its header; false when it
    // cannot be read. Without it sizes stay -1.
    static inline std::function<bool(const QString &pad, qint32 &breedte, qint32 &hoogte)> leesAfmetingen;

    qint32 hoogte = -1;
    qint32 breedte = -1;
    bool voorbereid = false;
    QString bestandsnaam;
    QString uitvoernaam;
    QString omschrijving;
    QString pad;
    bool geladen = false;
    qint32 soort = 0;

private:
    void bepaalSoort();
};

// Owns its items, in insertion order.
class ClsSjabloonMemoList {
public:
    // The owner's media rows that pass the filters: publicatie 1 published only, 0 unpublished
    // only, other values both; events (keyword ids) empty for every link; ookAndereSoorten takes
    // media whose kind value is not 0 (picture) too.
    void vulVoorEigenaar(const ClsSjabloonBlokContext &context, quint32 eigenaar, const QList<qint32> &gebeurtenissen,
                         bool ookAndereSoorten, qint32 publicatie);
    // The owner's published media whose kind value is not 4.
    void vulPubliek(quint32 eigenaar);
    void leeg() { items.clear(); }
    qint32 aantal() const { return qint32(items.size()); }
    ClsSjabloonMemo *item(qint32 i) const { return items[size_t(i)].get(); }

    // Walks the items first to last, then answers null.
    class Iterator {
    public:
        explicit Iterator(const ClsSjabloonMemoList &lijst) : m_lijst(lijst) {}
        ClsSjabloonMemo *volgende() { return m_i < m_lijst.aantal() ? m_lijst.item(m_i++) : nullptr; }

    private:
        const ClsSjabloonMemoList &m_lijst;
        qint32 m_i = 0;
    };

private:
    template <typename Filter> void vul(quint32 eigenaar, Filter &&neem);
    std::vector<std::unique_ptr<ClsSjabloonMemo>> items;
};
