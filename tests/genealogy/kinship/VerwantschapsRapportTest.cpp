// The relationship overviews through a recording report hook, fragment by fragment: the total, the
// detail and the combined form, the names list, the privacy question and the mode afterwards.
#include "VerwantschapFixture.h"

#include "genealogy/kinship/nsVerwantschapsRapport.h"
#include "genealogy/nsGenealogieHaken.h"

#include "foundation/nsWebadressen.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsStringTool.h"
#include "platform/EKwendelFout.h"

#include <QDate>

using namespace nsVerwantschapsRapport;

class VerwantschapsRapportTest : public VerwantschapFixture {
protected:
    // The hooks are global and capture this object. They record what the report code sends, and
    // two flags let a test play a user who cancels or a report that cannot be written.
    VerwantschapsRapportTest() {
        nsGenealogieHaken::toonInternRapport = [this](const QString &titel, qint32 soort, const QString &body) {
            rapporten.push_back({titel, soort, body});
            // The report is recorded before the throw, so the failure comes at the last moment,
            // when the privacy mode has already been changed.
            if (werpFout)
                throw EKwendelFout(QStringLiteral("schrijffout"));
        };
        // Returning true means cancelled, and the mode is then left alone. Otherwise the hook sets
        // the mode it was handed, as if the user had answered no, and remembers it for
        // ModusTweeOokNaEenFout.
        nsGenealogieHaken::vraagPrivacyfilter = [this](const QString &tekst, qint32 nee) {
            vragen.push_back(tekst);
            if (annuleer)
                return true;
            nsKwendel::privacyModusPerThread.zetModus(nee);
            modusTijdensVraag = nee;
            return false;
        };
        f = man("F"), m = vrouw("M"), a = man("A"), b = man("B");
        kind(a, f, m);
        kind(b, f, m);
    }
    // The hooks must be emptied here, or a later caller would reach into a destroyed object. The
    // mode belongs to the thread and outlives the test as well, so it goes back to 2.
    ~VerwantschapsRapportTest() override {
        nsGenealogieHaken::toonInternRapport = {};
        nsGenealogieHaken::vraagPrivacyfilter = {};
        nsKwendel::privacyModusPerThread.zetModus(2);
    }
    static QString html(quint32 id) {
        return nsStringTool::alsHtml(ClsVerwantschapsOverzicht::omschrijving(id), 0, false, false);
    }
    // Older reports are cleared first, so the last one recorded belongs to this call. If nothing
    // was recorded the result is an empty string, and the fragment checks fail without reading
    // from an empty vector.
    QString maak(eRapport soort) {
        rapporten.clear();
        EXPECT_TRUE(maakRapport(o, soort));
        return rapporten.empty() ? QString() : rapporten.back().body;
    }
    // Gives the position of the first occurrence, used to compare the order of fragments. A
    // fragment that is absent gives -1 and so ranks before every one that is found.
    static qsizetype voor(const QString &tekst, const QString &deel) {
        return tekst.indexOf(deel);
    }

    struct Rapport {
        QString titel;
        qint32 soort;
        QString body;
    };
    std::vector<Rapport> rapporten;
    std::vector<QString> vragen;
    bool annuleer = false, werpFout = false;
    // -1 means that the question has not been asked yet.
    qint32 modusTijdensVraag = -1;
    ClsVerwantschapsOverzicht o;
    quint32 f = 0, m = 0, a = 0, b = 0;
};

TEST_F(VerwantschapsRapportTest, TotaaloverzichtVanVolleBroers) {
    o.bereken(a, b, 3);
    const QString r = maak(eRapport::Totaal);
    ASSERT_EQ(rapporten.size(), 1u);
    EXPECT_EQ(rapporten[0].titel, "Verwantschap");
    EXPECT_EQ(rapporten[0].soort, 22);
    // The window's object remembers the form made last: 1 for the total, 0 for the detail and 2
    // for the combined form.
    EXPECT_EQ(o.rapportSoort, 1);
    EXPECT_EQ(vragen.size(), 1u);
    EXPECT_TRUE(vragen[0].startsWith("Het privacyfilter is actief."));
    // The question hook changed the mode for the duration of the report; maakRapport has to put it
    // back to 2 itself.
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);

    EXPECT_TRUE(r.startsWith("<style type=text/css>.rand { border: 1px; border-style: solid; border-color: "
                             "#000000;}</style><table class=\"rand\" cellpadding =\"10\"><tr><td><table cellspacing=\"3\">"));
    EXPECT_TRUE(r.contains("<tr><th colspan=\"2\" valign=\"top\" align=\"left\"><b><h2>Verwantschap (totaaloverzicht)"
                           "</h2></b></th></tr>"));
    EXPECT_TRUE(r.contains("<tr><td valign=\"top\">Proband:</td><td valign=\"top\">" + html(a) + "</td></tr>"));
    EXPECT_TRUE(r.contains("<tr><td valign=\"top\">Verwant:</td><td valign=\"top\">" + html(b) + "</td></tr>"));
    // The degree is the number of steps on both sides together, with the two parts in brackets:
    // one up from a to the parent and one down to b.
    EXPECT_TRUE(r.contains("<tr><td valign=\"top\">Graad:</td><td valign=\"top\">2 (1 + 1)</td></tr>"));
    EXPECT_TRUE(r.contains("<tr><td valign=\"top\">Consanguïniteit:</td><td valign=\"top\">50%</td></tr>"));
    const QString primair = "<tr><td valign=\"top\"><i>Primair:</i></td><td></td></tr>";
    const QString lijn0 = "<tr><td valign=\"top\">2.02</td><td valign=\"top\">" + html(f) + "</td></tr>";
    const QString lijn1 = "<tr><td valign=\"top\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;3.03</td><td valign=\"top\">" +
                          html(m) + "</td></tr>";
    // Both lines of the couple stand under the one heading Primair, the mother's line indented
    // beneath the father's. Nothing is left over for a second heading.
    EXPECT_TRUE(r.contains("<tr><td>&nbsp;</td><td>&nbsp;</td></tr><tr><td bgcolor=\"#F0F0F0\">KinCode</td>"
                           "<td bgcolor=\"#F0F0F0\">Persoon</td></tr>" + primair + lijn0 + lijn1));
    EXPECT_FALSE(r.contains("Secundair"));
    // The notice carries the current year, so the expected value is read from the clock and not
    // written out.
    const QString jaar = QString::number(QDate::currentDate().year());
    EXPECT_TRUE(r.endsWith("</table><tr colspan=\"2\"><td><small><br /><br />De verwantschapnotatie is gebaseerd op het "
                           "<a href=\"" + nsWebadressen::verwantschapsnotatie + "\" target=\"ks\" class=\"navul\">Knot System</a><br />" +
                           notatieVermelding() + "</small></td></tr></table>"));
    EXPECT_TRUE(notatieVermelding().contains(jaar));
}

TEST_F(VerwantschapsRapportTest, HalfbroersEnTweeLijnenZonderPaar) {
    const quint32 h = vrouw("H"), m2 = vrouw("M2");
    kind(h, f, m2);
    // H is a woman, which changes the label from Verwant to Verwante, and her single line stands
    // under Primair alone.
    o.bereken(a, h, 3);
    QString r = maak(eRapport::Totaal);
    EXPECT_TRUE(r.contains("<i>Primair:</i></td><td></td></tr><tr><td valign=\"top\">2.02</td>"));
    EXPECT_FALSE(r.contains("Secundair"));
    EXPECT_TRUE(r.contains("<tr><td valign=\"top\">Verwante:</td>"));

    // q's father is f, and q's mother a daughter of m: the lines (2, 2) and (3, 7) are no couple.
    const quint32 dochter = vrouw("D"), q = man("Q");
    ouder(m, dochter);
    kind(q, f, dochter);
    // For q, f is number 2 and the daughter number 3, so m is the daughter's mother, 2 x 3 + 1 =
    // 7. For a they are 2 and 3. (3, 7) is not (2, 2) plus one on both sides, so it moves to the
    // heading Secundair.
    o.bereken(a, q, 4);
    ASSERT_EQ(o.aantalLijnen(), 2);
    r = maak(eRapport::Totaal);
    const QString secundair = "<tr><td>&nbsp;</td><td>&nbsp;</td></tr><tr><td valign=\"top\"><i>Secundair:</i></td>"
                              "<td></td></tr><tr><td valign=\"top\">3.07</td>";
    EXPECT_GT(voor(r, secundair), voor(r, "2.02</td>"));
    EXPECT_GT(voor(r, "2.02</td>"), voor(r, "Primair"));
}

TEST_F(VerwantschapsRapportTest, DetailoverzichtMetEenOfMeerLijnen) {
    o.bereken(a, b, 3);
    QString r = maak(eRapport::Detail);
    EXPECT_EQ(o.rapportSoort, 0);
    // The person table below has four columns, so each two-column row at the top is filled up with
    // two empty cells.
    const QString e = "</td><td></td><td></td></tr>";
    EXPECT_TRUE(r.contains("<h2>Verwantschap (detailoverzicht)</h2>"));
    EXPECT_TRUE(r.contains("<tr><td valign=\"top\">Proband:</td><td valign=\"top\">" + html(a) + e));
    EXPECT_TRUE(r.contains("<tr><td valign=\"top\">KinCode:</td><td valign=\"top\">2.02" + e));
    // The detail form describes the chosen line, here the first, so it gives that line's 25% and
    // puts the total in brackets. With the half brother below, line and total are equal and the
    // brackets disappear.
    EXPECT_TRUE(r.contains("<tr><td valign=\"top\">Consanguïniteit:</td><td valign=\"top\">25% (totaal 50%)" + e));
    const QString kop = "</table><table cellspacing=\"1\"><tr><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;"
                        "</td></tr><tr><td bgcolor=\"#F0F0F0\">Kwartier</td><td bgcolor=\"#F0F0F0\">Persoon</td>"
                        "<td bgcolor=\"#F0F0F0\">Kwartier</td><td bgcolor=\"#F0F0F0\">Persoon</td></tr>";
    // The common ancestor opens both halves of the table, with number and name in bold. In the
    // rows below only the numbers are bold.
    const QString rij0 = "<tr><td align=\"right\" valign=\"top\">&nbsp;<b>2</b>&nbsp;</td><td valign=\"top\"><b>" +
                         html(f) + "</b></td><td align=\"right\" valign=\"top\">&nbsp;&nbsp;<b>2</b>&nbsp;</td>"
                         "<td valign=\"top\"><b>" + html(f) + "</b></td></tr>";
    const QString rij1 = "<tr><td align=\"right\" valign=\"top\">&nbsp;<b>1</b>&nbsp;</td><td valign=\"top\">" +
                         html(a) + "</td><td align=\"right\" valign=\"top\">&nbsp;&nbsp;<b>1</b>&nbsp;</td>"
                         "<td valign=\"top\">" + html(b) + "</td></tr>";
    // The pieces are joined into one string, so the check covers their order too: header,
    // ancestor, then the two brothers, with nothing in between.
    EXPECT_TRUE(r.contains(kop + rij0 + rij1 + "</table><tr colspan=\"2\">"));

    const quint32 h = man("H");
    kind(h, f, vrouw("M2"));
    o.bereken(a, h, 3);
    r = maak(eRapport::Detail);
    EXPECT_TRUE(r.contains("<tr><td valign=\"top\">Consanguïniteit:</td><td valign=\"top\">25%" + e));
}

TEST_F(VerwantschapsRapportTest, TotaalEnDetailEenTabelOnderDeEersteLijn) {
    o.bereken(a, b, 3);
    const QString r = maak(eRapport::TotaalEnDetail);
    EXPECT_EQ(o.rapportSoort, 2);
    EXPECT_TRUE(r.contains("<h2>Verwantschap (totaal- en detailoverzicht)</h2>"));
    const QString tabel = "<table></table><table cellspacing=\"1\">";
    // The couple shares one detail table. It is nested in the row of the first line, before that
    // row closes, and the second line follows without a table of its own.
    EXPECT_EQ(r.count(tabel), 1);
    EXPECT_TRUE(r.contains("<tr><td valign=\"top\"><b>2.02</b></td><td valign=\"top\"><b>" + html(f) + "</b>" + tabel));
    EXPECT_TRUE(r.contains("<tr><td valign=\"top\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<b>3.03</b></td><td valign=\"top\"><b>" +
                           html(m) + "</b></td></tr><tr><td>&nbsp;</td><td>&nbsp;</td></tr>"));
    EXPECT_LT(voor(r, tabel), voor(r, "<b>3.03</b>"));
}

TEST_F(VerwantschapsRapportTest, ProbandAlsZijnEigenVerwant) {
    o.bereken(a, a, 3);
    const QString r = maak(eRapport::Totaal);
    // With zero steps on both sides the degree is a bare 0, without the sum in brackets.
    EXPECT_TRUE(r.contains("<tr><td valign=\"top\">Graad:</td><td valign=\"top\">0</td></tr>"));
    EXPECT_TRUE(r.contains("<tr><td valign=\"top\">Consanguïniteit:</td><td valign=\"top\">100%</td></tr>"));
}

TEST_F(VerwantschapsRapportTest, Benamingenlijst) {
    rapporten.clear();
    ASSERT_TRUE(maakRapport(o, eRapport::Benamingen)); // needs no computation and asks nothing
    EXPECT_TRUE(vragen.empty());
    ASSERT_EQ(rapporten.size(), 1u);
    const QString r = rapporten[0].body;
    EXPECT_TRUE(r.startsWith("<table><tr><td bgcolor=\"#F0F0F0\">KinCode</td><td bgcolor=\"#F0F0F0\">Beschrijving"
                             "</td></tr><tr><td>&nbsp;</td><td>&nbsp;</td></tr>"));
    // The ancestors listed run from the proband up to 31 = 2^5 - 1, the last number of the fifth
    // generation; 32 would open the sixth.
    for (int a = 1; a <= 31; ++a)
        EXPECT_TRUE(r.contains("<tr><td align=\"left\">" + QString::number(a) + "&nbsp;&nbsp;&nbsp;</td><td>")) << a;
    EXPECT_FALSE(r.contains("<tr><td align=\"left\">32&nbsp;&nbsp;&nbsp;</td>"));
    // Each relationship has three rows, for a man, a woman and undetermined sex. The half form
    // shows one code, the full form the codes of both partners, and each has its own three rows.
    EXPECT_EQ(r.count("<tr><td align=\"left\">4.02 ("), 3);
    EXPECT_EQ(r.count("<tr><td align=\"left\">4.02&nbsp;&nbsp;5.03 ("), 3);
    EXPECT_TRUE(r.contains("<tr><td align=\"left\">4.02 (M/V)&nbsp;</td><td>"));
    EXPECT_LT(voor(r, "4.02 (M)"), voor(r, "4.02 (V)"));
    // An even number above 1 is a man and an odd one a woman, so 4 and 3 can never be the same
    // ancestor and the pair has no row.
    EXPECT_FALSE(r.contains("4.03"));
    EXPECT_TRUE(r.endsWith("</table>"));
}

TEST_F(VerwantschapsRapportTest, ZonderLijnenOfNaAnnuleerNiets) {
    // Both refusals come before the privacy question, which is why no question has been recorded
    // after them.
    EXPECT_FALSE(maakRapport(o, eRapport::Totaal)); // no computation yet
    o.bereken(a, b, 1);
    EXPECT_FALSE(maakRapport(o, eRapport::Detail)); // no line
    EXPECT_TRUE(vragen.empty());
    o.bereken(a, b, 3);
    annuleer = true;
    nsKwendel::privacyModusPerThread.zetModus(2);
    // Each form asks once and stops at the cancellation: three questions and no report.
    for (eRapport soort : {eRapport::Totaal, eRapport::Detail, eRapport::TotaalEnDetail})
        EXPECT_FALSE(maakRapport(o, soort));
    EXPECT_EQ(vragen.size(), 3u);
    EXPECT_TRUE(rapporten.empty());
}

TEST_F(VerwantschapsRapportTest, ModusTweeOokNaEenFout) {
    o.bereken(a, b, 3);
    werpFout = true;
    // The error from the report hook must pass through to the caller, and the mode must be
    // restored on that way out too. The hook had set it to 1, so finding 2 afterwards shows that
    // maakRapport did the restoring.
    EXPECT_THROW(maakRapport(o, eRapport::TotaalEnDetail), EKwendelFout);
    EXPECT_EQ(modusTijdensVraag, 1);
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
    nsGenealogieHaken::toonInternRapport = {};
    // Without a report hook there is nowhere to show a report, so maakRapport refuses although
    // there are lines.
    EXPECT_FALSE(kanRapporteren());
    EXPECT_FALSE(maakRapport(o, eRapport::Totaal));
}
