// The tree object: its members under their aliases and numbers, its paths, and naming the members.
#include "database/ClsDatabase.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsBestand.h"
#include "platform/EKwendelFout.h"
#include "storage/Tekstbestanden.h"

#include <cstring>

namespace {
QString t(const char *alias) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(alias), true);
}
// Only the word goes through the translation table; the suffix " index" is the same in every
// language.
QString i(const char *woord) {
    return t(woord) + QStringLiteral(" index");
}
} // namespace

// Names the members and works out the paths, then records pointers to its own members in the map,
// the initialisation list and the rows. Those pointers hold for this object alone, so a copied
// object would point into the one it was copied from. The initialisers run in the order in which
// the header declares the members, whatever order is written here.
ClsDatabase::ClsDatabase(const QString &pad, qint32 modus)
    : modus(modus), aantekeningen(t("Aantekening"), 0, modus),
      aantekeningNodes(QStringLiteral("AantekeningNodes"), 1), achternamen(t("Achternaam"), 2, modus),
      beroepen(t("Beroep"), 3, modus), bronnen(t("Bron"), 4, modus), categorieen(t("Categorie"), 7, modus),
      codes(t("Code"), 8, modus), condities(t("Conditie"), 9, modus), conditieIndex(i("Conditie"), 10, modus),
      oorzakenOverlijden(t("Oorzaak overlijden"), 34, modus), feiten(t("Feit"), 11, modus),
      feitenkoppelingen(t("Feitenkoppelingen"), 12, modus), functies(t("Functie"), 13, modus),
      groepen(t("Groep"), 16, modus), groepIndex(i("Groep"), 18, modus),
      groepkoppelingen(t("Groepkoppelingen"), 19, modus), groepnamen(t("Groep"), 16, modus),
      geboortes(t("Geboorte"), 14, modus), geboorteIndex(i("Geboorte"), 15, modus),
      heerlijkheden(t("Heerlijkheid"), 20, modus), koppelingen(i("Koppelingen"), 21, modus),
      landen(t("Land"), 22, modus), materialen(t("Materiaal"), 28, modus),
      materiaalkoppelingen(t("Materiaalkoppelingen"), 29, modus),
      myHeritageMatches(t("MyHeritage Match"), 23, modus),
      myHeritageMatchIndex(i("MyHeritage Match"), 24, modus),
      myHeritageUrlPrefixen(t("MyHeritage Match Url Prefix"), 25, modus),
      myHeritageValueAdds(t("MyHeritage Value Add"), 26, modus),
      myHeritageValueAddIndex(i("MyHeritage Value Add"), 27, modus), notities(t("Notitie"), 30, modus),
      onderscheidingen(t("Onderscheiding"), 31, modus), opleidingen(t("Opleiding"), 32, modus),
      materiaalteksten(t("Materiaal"), 33, modus), overlijdens(t("Overlijden"), 35, modus),
      overlijdenIndex(i("Overlijden"), 36, modus), personen(t("Persoon"), 37, modus),
      plaatsen(t("Plaats"), 38, modus), predikaten(t("Predikaat"), 39, modus),
      redenenScheiding(t("Reden scheiding"), 40, modus), relaties(t("Relatie"), 41, modus),
      relatieIndex(i("Relatie"), 42, modus), religies(t("Religie"), 43, modus),
      uitzoeken(t("Uitzoeken"), 46, modus), straten(t("Straat"), 44, modus), titels(t("Titel"), 45, modus),
      vermeldingen(t("Vermeld"), 47, modus), voornamen(t("Voornaam"), 48, modus),
      tussenvoegsels(t("Tussenvoegsel"), 49, modus) {
    // Paths. Our folders end in "/"; the working folder is trimmed as a whole, the base keeps the name.
    const QString &p = pad;
    stamboommap = nsBestand::mapUitPad(p);
    const QString bestandsnaam = nsBestand::bestandsnaamUitPad(p);
    stamboomnaam = nsBestand::zonderExtensie(bestandsnaam);
    // The name is the front part of the file name, so the rest is the extension with its dot: for
    // "boom.kwst" the name has 4 characters and mid(4) gives ".kwst".
    extensie = bestandsnaam.mid(stamboomnaam.size());
    werkmap = (stamboommap + nsBestand::werkmapMerkteken + stamboomnaam).trimmed();
    // The member files are named after the tree inside the working folder: base plus "_sp" plus
    // ".kwl" gives "boom_sp.kwl" for the persons.
    basispad = werkmap + u'/' + stamboomnaam;
    stamboompad = stamboommap + stamboomnaam + extensie;

    // The map by number, the member list's rows and the initialisation order.
    registreer(personen, "_sp", 37);
    registreer(geboortes, "_sr", 14);
    registreer(relaties, "_sh", 41);
    registreer(overlijdens, "_so", 35);
    registreer(feiten, "_sf", 11);
    registreer(materialen, "_ma", 28);
    registreer(groepen, "_gr", 16);
    registreer(condities, "_ci", 9);
    registreer(myHeritageMatches, "_mm", 23);
    registreer(myHeritageValueAdds, "_mv", 26);
    registreer(materiaalkoppelingen, "_makp", 29);
    registreer(feitenkoppelingen, "_sfkp", 12);
    registreer(groepkoppelingen, "_grkp", 19);
    registreer(koppelingen, "_kp", 21);
    // The indexes are registered after the record files, so initialiseerBestanden reaches an index
    // only when its record file has been initialised.
    registreer(geboorteIndex, "_xpi", 15);
    registreer(relatieIndex, "_xhi", 42);
    registreer(overlijdenIndex, "_xoi", 36);
    registreer(groepIndex, "_gri", 18);
    registreer(conditieIndex, "_cii", 10);
    registreer(myHeritageMatchIndex, "_mmi", 24);
    registreer(myHeritageValueAddIndex, "_mvi", 27);
    // Runs parallel to nsTekstbestanden::initialisatievolgorde: the table at position k gets the
    // suffix at position k. A new or moved table has to change place in both, or a table would be
    // opened on another table's file.
    ClsBestandMetTekstrecords *perAchtervoegsel[] = {&codes,
                                                     &achternamen,
                                                     &voornamen,
                                                     &tussenvoegsels,
                                                     &straten,
                                                     &plaatsen,
                                                     &landen,
                                                     &beroepen,
                                                     &religies,
                                                     &notities,
                                                     &bronnen,
                                                     &redenenScheiding,
                                                     &oorzakenOverlijden,
                                                     &materiaalteksten,
                                                     &uitzoeken,
                                                     &functies,
                                                     &heerlijkheden,
                                                     &onderscheidingen,
                                                     &opleidingen,
                                                     &predikaten,
                                                     &titels,
                                                     &aantekeningen,
                                                     &categorieen,
                                                     &groepnamen,
                                                     &vermeldingen,
                                                     &myHeritageUrlPrefixen};
    // Compares the number of entries only; that both lists have the same order is not checked by
    // the compiler.
    static_assert(std::size(perAchtervoegsel) == nsTekstbestanden::initialisatievolgorde.size());
    for (size_t k = 0; k < std::size(perAchtervoegsel); ++k) {
        const char *achtervoegsel = nsTekstbestanden::initialisatievolgorde[k];
        const bool isGroepnamen = std::strcmp(achtervoegsel, "_gt") == 0;
        // The group names carry file number 16, just as the group records do. Under 16 the map
        // would keep the records, registered earlier, and drop the names, so they get key 17; the
        // other tables use their own file number.
        registreer(*perAchtervoegsel[k], achtervoegsel,
                   isGroepnamen ? 17 : perAchtervoegsel[k]->bestandsnummer);
    }
    registreer(aantekeningNodes, "_at", 1);

    // The text tables in the order of the walks over all of them.
    for (const ClsTekstbestandSoort &soort : nsTekstbestanden::lijst)
        m_tekstbestanden.push_back(static_cast<ClsBestandMetTekstrecords *>(m_bestanden.at(soort.sleutel)));
}

ClsDatabase::~ClsDatabase() {
    // A destructor cannot pass a failure on: a header that could not be written back is logged.
    try {
        // The member files still exist here: they are destroyed after this body has ended, so
        // closing can still reach them.
        sluit();
    } catch (const EKwendelFout &fout) {
        TFrmLog::Log(QStringLiteral("Sluit stamboom: [FOUT] ") + fout.bericht());
    }
}

// Enters a member in three places: the map by key, the initialisation list in order of the calls,
// and its row in the member list. The suffix is kept as a bare pointer, so its text must live as
// long as this object, as a string literal does.
void ClsDatabase::registreer(ClsBestandbasis &bestand, const char *achtervoegsel, qint32 sleutel) {
    // A key that is already taken keeps its first member, without an error; each call therefore
    // needs a key of its own.
    m_bestanden.emplace(sleutel, &bestand);
    m_initialisatie.push_back({&bestand, achtervoegsel});
    const auto &tabel = nsBestand::deelbestandstabel();
    // The search starts at row 1, so row 0 never gets a member. A suffix that the table lacks
    // leaves no row pointing to the member, which then shows up in no size that
    // deelbestandsgrootte gives.
    for (int rij = 1; rij < nsBestand::aantalDeelbestanden; ++rij)
        if (std::strcmp(tabel[rij].achtervoegsel, achtervoegsel) == 0)
            m_perRij[rij] = &bestand;
}

// Looks up without inserting, so asking for an unknown key leaves the map as it was.
ClsBestandbasis *ClsDatabase::bestand(qint32 sleutel) const {
    const auto it = m_bestanden.find(sleutel);
    return it == m_bestanden.end() ? nullptr : it->second;
}

void ClsDatabase::initialiseerBestanden() {
    // Counts the slow members only: 26 text tables and the notes tree, which is registered last,
    // bring the bar from 1 to 27.
    qint32 stap = 0;
    // An exception from one member ends the walk, so the members after it in the list are not
    // reached.
    for (const Lid &lid : m_initialisatie) {
        lid.bestand->initialiseer(basispad + QLatin1String(lid.achtervoegsel) + QStringLiteral(".kwl"));
        // The caller prepared the progress bar for the 27 slow ones: the text tables and the notes tree.
        const bool traag = dynamic_cast<ClsBestandMetTekstrecords *>(lid.bestand) ||
                           lid.bestand == static_cast<ClsBestandbasis *>(&aantekeningNodes);
        // The window is asked for at every slow step, and without one the files are initialised
        // all the same.
        if (traag)
            if (IVoortgang *venster = IVoortgang::geinstalleerd())
                venster->zetPositie(++stap);
    }
}

// The path is known from construction on, but it is given only while the tree is open; a closed
// tree answers with an empty string.
QString ClsDatabase::containerpad() const {
    return isOpen ? stamboompad : QString();
}

// The range is tested before the array is read, so any row number may be asked. Row 0, a row
// outside the table and a row without a member all give 0, the same answer as a member file of
// size 0.
quint32 ClsDatabase::deelbestandsgrootte(int rij) const {
    return rij > 0 && rij < nsBestand::aantalDeelbestanden && m_perRij[rij] ? m_perRij[rij]->bestandsgrootte()
                                                                            : 0;
}

// The extension is fixed here, while stamboompad keeps the one the tree was given: for "boom.abc"
// this gives "boom.kwst" in the same folder.
QString ClsDatabase::containerVanStamboom() const {
    return stamboommap + stamboomnaam + QStringLiteral(".kwst");
}
