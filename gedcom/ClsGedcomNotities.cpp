// Notes and source citations read into the tree's shared text tables, and lines appended to them.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"
#include "gedcom/nsGedcomNotitieregels.h"
#include "gedcom/nsGedcomTagcodes.h"
#include "gedcom/nsGedcomTekst.h"

#include "database/ClsDatabase.h"

#include <utility>

using nsGedcomTekst::vertaal;

namespace {
constexpr qint32 recordNotitie = -3;
constexpr qint32 recordBron = -4;

// Spaces and control characters off both ends.
QString bijgesneden(const QString &tekst) {
    qsizetype begin = 0, eind = tekst.size();
    while (begin < eind && tekst[begin] <= u' ')
        ++begin;
    while (eind > begin && tekst[eind - 1] <= u' ')
        --eind;
    return tekst.mid(begin, eind - begin);
}

// The parent under which a note's or citation's own sub-lines are reported: the record kind for a
// record line, else the line's tag.
QString ouderTag(const ClsGedcomHuidigeRegel &regel, const QString &recordsoort) {
    return regel.tagcode < 0 ? recordsoort : regel.tagwoord.toString();
}

// The text of the id, CR LF, the prefix and the added part, trimmed and stored.
quint32 voegToe(ClsBestandMetTekstrecords &tabel, quint32 id, const QString &prefix, const QString &deel) {
    QString tekst = id ? tabel.geefTekst(id) + u"\r\n"_qs : QString();
    tekst += prefix + deel;
    return ClsGedcom::bewaar(tabel, bijgesneden(tekst));
}
} // namespace

QString ClsGedcom::leesNotitie() {
    const auto inline_ = [this]() -> QString {
        const quint32 niveau = huidigeRegel.niveau;
        const qint32 code = huidigeRegel.tagcode < 0 ? nsGedcomTag::Note : huidigeRegel.tagcode;
        const QString ouder = ouderTag(huidigeRegel, u"NOTE"_qs);
        QString tekst = huidigeRegel.waarde;
        while (volgendOnderdeel(niveau)) {
            if (huidigeRegel.tagcode == nsGedcomTag::Note || huidigeRegel.tagcode == nsGedcomTag::Text) {
                tekst += huidigeRegel.waarde;
                continue;
            }
            // Kept in the note itself, as a line of its own.
            const QString bewaren = nietOndersteund(code, ouder);
            if (!bewaren.isEmpty())
                tekst += (tekst.isEmpty() ? QString() : u"\r\n"_qs) + bewaren;
        }
        return tekst;
    };
    // A record is read again at every pointer: its text is stored only as part of the notes that
    // take it, never as a text of its own that no record uses.
    if (!huidigeRegel.pointer.isEmpty()) {
        QString tekst;
        leesRecord(recordNotitie, [&] { tekst = inline_(); });
        return tekst;
    }
    return inline_();
}

quint32 ClsGedcom::leesBron(QStringList &ongelezen) {
    return leesBron(ongelezen, nullptr);
}

quint32 ClsGedcom::leesBron(QStringList &ongelezen, QString *alleenTekst) {
    const auto inline_ = [this, &ongelezen]() -> QString {
        const quint32 niveau = huidigeRegel.niveau;
        const QString ouder = ouderTag(huidigeRegel, u"SOUR"_qs);
        QString tekst = huidigeRegel.waarde;
        const auto voegBij = [&tekst](const QString &deel) {
            tekst += deel;
            if (!tekst.isEmpty())
                tekst += u' ';
        };
        voegBij(QString());
        bool naTitel = false;
        while (volgendOnderdeel(niveau)) {
            // A text that follows the title keeps it as its first line, as the writer splits them.
            if (std::exchange(naTitel, huidigeRegel.tagcode == nsGedcomTag::Titl) &&
                huidigeRegel.tagcode == nsGedcomTag::Text && tekst.endsWith(u' ')) {
                tekst.chop(1);
                tekst += u"\r\n"_qs;
            }
            switch (huidigeRegel.tagcode) {
            case nsGedcomTag::Abbr:
            case nsGedcomTag::Auth:
            case nsGedcomTag::Name:
            case nsGedcomTag::Page:
            case nsGedcomTag::Publ:
            case nsGedcomTag::Refn:
            case nsGedcomTag::Text:
            case nsGedcomTag::Titl:
                voegBij(huidigeRegel.waarde);
                break;
            case nsGedcomTag::Note:
                voegBij(leesNotitie());
                break;
            default: {
                // Kept beside the citation, never in the source's text, which every citation of it
                // and every report prints (a repository, a change date). A repository record is
                // named by its name, which the user can read, not by its pointer.
                const QStringList repository = huidigeRegel.tagcode == nsGedcomTag::Repo && onbekendNaarNotitie
                                                   ? leesRepository()
                                                   : QStringList();
                QString bewaren = nietOndersteund(nsGedcomTag::Sour, ouder);
                if (!bewaren.isEmpty() && !repository.isEmpty() && !repository.front().isEmpty())
                    bewaren = bewaartekstNietOndersteund(repository.front());
                if (!bewaren.isEmpty())
                    ongelezen.append(bewaren);
                if (!repository.isEmpty())
                    ongelezen.append(repository.mid(1));
                break;
            }
            }
        }
        return bijgesneden(tekst);
    };
    ClsDatabase *db = database();
    const auto bewaard = [&] { return db ? bewaar(db->bronnen, inline_()) : 0u; };
    if (huidigeRegel.pointer.isEmpty()) {
        if (!alleenTekst)
            return bewaard();
        *alleenTekst = inline_();
        return 0;
    }
    const quint32 niveau = huidigeRegel.niveau;
    quint32 id = 0;
    // A source record stands as a source once an event cites it; a citation that wants its text
    // alone reads it without storing it.
    if (const ClsGedcomXreference *plek = recordVan(huidigeRegel.pointer, recordBron);
        !alleenTekst || (plek && plek->nummer != 0)) {
        id = volgVerwijzing(recordBron, false, bewaard);
        if (alleenTekst && db)
            *alleenTekst = db->bronnen.geefTekst(id);
    } else {
        leesRecord(recordBron, [&] { *alleenTekst = inline_(); });
    }
    // A citation of a source record keeps the link alone. Its own lines (PAGE, QUAY, DATA with its
    // DATE, NOTE ...) are the citation's: they are reported as such and never reach what it cites.
    while (volgendOnderdeel(niveau))
        if (const QString bewaren = nietOndersteund(nsGedcomTag::Sour, u"SOUR"); !bewaren.isEmpty())
            ongelezen.append(bewaren);
    return id;
}

QStringList ClsGedcom::leesRepository() {
    QStringList uit;
    if (huidigeRegel.pointer.isEmpty())
        return uit;
    leesRecord(-8, [&] {
        uit.append(QString());
        const quint32 niveau = huidigeRegel.niveau;
        while (volgendOnderdeel(niveau)) {
            if (huidigeRegel.tagcode == nsGedcomTag::Name && uit.front().isEmpty())
                uit.front() = huidigeRegel.waarde;
            else if (const QString bewaren = nietOndersteund(nsGedcomTag::Repo, u"REPO"); !bewaren.isEmpty())
                uit.append(bewaren);
        }
    });
    return uit;
}

quint32 ClsGedcom::voegCitatieAanNotitieToe(quint32 notitie) {
    // The citation's text goes into the note alone: no source of the tree uses it.
    QStringList ongelezen;
    QString tekst;
    leesBron(ongelezen, &tekst);
    notitie = voegRegelAanNotitieToe(notitie, tekst, QString());
    return voegRegelsAanNotitieToe(notitie, ongelezen);
}

void ClsGedcom::leesGebeurtenisbron(quint32 &bron, quint32 &notitie, QStringView gebeurtenis) {
    ClsDatabase *db = database();
    const quint32 regelnummer = huidigeRegel.regelnummer;
    QStringList ongelezen;
    const quint32 id = leesBron(ongelezen);
    if (!db)
        return;
    if (bron == 0) {
        bron = id;
    } else if (id != 0 && id != bron) {
        // The record holds one source: a further one stays, whole, where the user reads the event.
        const QString bronTekst = db->bronnen.geefTekst(id);
        meld(vertaal("Bron ") + bronTekst.section(u"\r\n"_qs, 0, 0) + vertaal(" bewaard in de notitie op regel ") +
                 QString::number(regelnummer),
             0);
        const QString regel = nsGedcomNotitieregels::bronregel(gebeurtenis, bronTekst);
        if (!notitieHeeftRegels(notitie, regel))
            notitie = voegRegelAchteraanToe(notitie, regel);
    }
    notitie = voegRegelsAanNotitieToe(notitie, ongelezen);
}

quint32 ClsGedcom::voegAanNotitieToe(quint32 notitie, QStringView prefix, QStringView deel) {
    ClsDatabase *db = database();
    if (NotitieInOpbouw *n = inOpbouw(notitie)) {
        // The note is read at its first new line; a line that changes nothing leaves it as it was.
        if (n->opbouw) {
            n->opbouw->voegToe(prefix, deel);
        } else if (ClsNotitieopbouw opbouw(n->origineel && db ? db->notities.geefTekst(n->origineel) : QString());
                   opbouw.voegToe(prefix, deel)) {
            n->opbouw = std::move(opbouw);
        }
        return notitie;
    }
    return db ? voegToe(db->notities, notitie, prefix.toString(), deel.toString()) : 0;
}

quint32 ClsGedcom::voegRegelAchteraanToe(quint32 notitie, const QString &regel) {
    NotitieInOpbouw *n = inOpbouw(notitie);
    if (!n)
        return voegRegelAanNotitieToe(notitie, regel, QString());
    if (!n->achteraan)
        n->achteraan.emplace();
    n->achteraan->voegToe(QStringView(), regel);
    return notitie;
}

quint32 ClsGedcom::voegRegelAanNotitieToe(quint32 notitie, const QString &regel, const QString &prefix) {
    return voegAanNotitieToe(notitie, prefix, regel);
}

quint32 ClsGedcom::voegRegelsAanNotitieToe(quint32 notitie, const QStringList &regels) {
    for (const QString &regel : regels)
        notitie = voegRegelAanNotitieToe(notitie, regel, QString());
    return notitie;
}

quint32 ClsGedcom::voegBronToe(quint32 bron, quint32 toegevoegd, const QString &prefix) {
    ClsDatabase *db = database();
    return db ? voegToe(db->bronnen, bron, prefix, db->bronnen.geefTekst(toegevoegd)) : 0;
}

quint32 ClsGedcom::voegRegelAanStraatToe(quint32 straat, const QString &regel) {
    ClsDatabase *db = database();
    return db ? voegToe(db->straten, straat, QString(), regel) : 0;
}

quint32 ClsGedcom::bewaarSoort(quint32 notitie, QStringView gebeurtenis) {
    const QString regel = nsGedcomNotitieregels::soortregel(gebeurtenis, huidigeRegel.waarde.trimmed());
    meld(vertaal("Soort ") + huidigeRegel.waarde.trimmed() + vertaal(" bewaard in de notitie op regel ") +
             QString::number(huidigeRegel.regelnummer),
         0);
    if (notitieHeeftRegels(notitie, regel))
        return notitie;
    return voegRegelAanNotitieToe(notitie, regel, QString());
}
