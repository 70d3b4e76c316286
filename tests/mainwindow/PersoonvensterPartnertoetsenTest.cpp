// Shift+arrow in the partners grid on a real tree: the selected partner moves in the user's order,
// an automatic order becomes manual first, read-only mode and plain arrows move nothing.
#include "PersoonvensterOpBoom.h"

#include "genealogy/IKoppelVenster.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "storage/AlleenLezenModus.h"

#include <QKeyEvent>

namespace {
// The person display with the window's family-command interface, as the window's own part gives it.
class KoppelbareWeergave : public ClsPersoonvenster, public IKoppelVenster {
public:
    explicit KoppelbareWeergave(TFrmPersoon &venster) : ClsPersoonvenster(venster), m_hoofd(venster) {}
    // Counts the request before passing it on to the main window, so a test can tell from verversd
    // whether a key press asked for a refresh at all.
    void ververs() override {
        ++verversd;
        m_hoofd.ververs(false, 1, true);
    }
    void herberekenReferentiepersoon() override { m_hoofd.herberekenReferentiepersoon(); }
    void herstelIdle() override {}
    void gaNaarPersoon(quint32 id) override { m_hoofd.gaNaarPersoon(id, 1, true); }
    // The page and row answers are fixed at 0, and the calls that would change them do nothing.
    qint32 actievePagina() const override { return 0; }
    void activeerPagina(qint32) override {}
    void selecteerRij(const QString &, qint32) override {}
    qint32 huidigeRij(const QString &) const override { return 0; }
    // The call is qualified because the bare name would call this override again without end.
    void vulTabbladen() override { ClsPersoonvenster::vulTabbladen(); }
    void vulRelatietab() override {}
    int verversd = 0;

private:
    TFrmPersoon &m_hoofd;
};

class PersoonvensterPartnertoetsen : public PersoonvensterOpBoom {
protected:
    // The base constructor runs the lambda and fills persoonweergave before koppelbaar is
    // initialised. The static_cast holds because that lambda makes a KoppelbareWeergave; another
    // display type here would make the cast invalid.
    PersoonvensterPartnertoetsen()
        : PersoonvensterOpBoom([](TFrmPersoon &v) { return new KoppelbareWeergave(v); }),
          koppelbaar(static_cast<KoppelbareWeergave *>(persoonweergave)) {}
    ~PersoonvensterPartnertoetsen() override { alleenLezenModus = false; }
    // Bert with the partners Anna and Cor; Bert is current, his first partner selected.
    void openMetPartners() {
        // openBoom runs this after it has stored anna and bert, so both ids can be used for the
        // relations.
        openBoom([this](ClsTestStamboom &boom) {
            cor = boom.persoon("Cor", "Visser");
            boom.relatie(bert, anna);
            boom.relatie(bert, cor);
        });
        // A failed ASSERT in openBoom leaves openBoom alone, so this check is what stops the
        // set-up here.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(huidigPersoonModel->partners.size(), 2u);
        // Row 0 has a neighbour below and none above, which the Down and Up tests build on.
        huidigPersoonModel->selecteerRelatie(kLijstPartners, 0, 0);
    }
    // sendEvent delivers the key before it returns, so the caller can check the result straight
    // away.
    void toets(Qt::Key toets, Qt::KeyboardModifiers standen = Qt::ShiftModifier) {
        QKeyEvent e(QEvent::KeyPress, toets, standen);
        QApplication::sendEvent(object<ClsHtmlGrid>("GrdPartner"), &e);
    }
    // The ids in the order of the model's list, so comparing two results compares the order as
    // well as the content.
    std::vector<quint32> partners() const {
        std::vector<quint32> ids;
        for (const ClsPersoonKoppeling &k : huidigPersoonModel->partners)
            ids.push_back(k.persoon.recordId());
        return ids;
    }
    bool handmatig() const { return huidigPersoonModel->persoon.record.heeftVlag(ePersoonVlag::PartnersHandmatig); }

    KoppelbareWeergave *koppelbaar = nullptr;
    quint32 cor = 0;
};

TEST_F(PersoonvensterPartnertoetsen, ShiftOmlaagZetDePartnerEenPlaatsVerder) {
    openMetPartners();
    const std::vector<quint32> voor = partners();
    toets(Qt::Key_Down);
    EXPECT_TRUE(handmatig());
    // With two partners one step down from row 0 is a plain swap: {a, b} becomes {b, a}.
    EXPECT_EQ(partners(), (std::vector<quint32>{voor[1], voor[0]}));
}

TEST_F(PersoonvensterPartnertoetsen, ShiftOmhoogOpDeEerstePartnerMaaktDeVolgordeAlleenHandmatig) {
    openMetPartners();
    const std::vector<quint32> voor = partners();
    // There is no place above row 0, so the order stays, yet the press still sets the manual flag.
    toets(Qt::Key_Up);
    EXPECT_TRUE(handmatig());
    EXPECT_EQ(partners(), voor);
    EXPECT_GE(koppelbaar->verversd, 1) << "the switch refreshes the window";
}

TEST_F(PersoonvensterPartnertoetsen, ZonderShiftOfInAlleenLezenNiets) {
    openMetPartners();
    const std::vector<quint32> voor = partners();
    // Two presses with one obstacle each: first no Shift while writing is allowed, then Shift in
    // read-only mode. Either one getting through would set the flag or swap the partners.
    toets(Qt::Key_Down, Qt::NoModifier);
    alleenLezenModus = true;
    toets(Qt::Key_Down);
    EXPECT_FALSE(handmatig());
    EXPECT_EQ(partners(), voor);
    EXPECT_EQ(koppelbaar->verversd, 0);
}
} // namespace
