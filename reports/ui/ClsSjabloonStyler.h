// The template colours: keywords ("_" words and the template's own functions), ":." line
// comments and "[#" … "#]" comments.
#pragma once

#include <Qsci/qscilexercustom.h>
#include <set>

class ClsSjabloonStyler : public QsciLexerCustom {
public:
    enum Stijl { Gewoon = 0, Commentaar = 1, Trefwoord = 2, Eigen = 9 };
    explicit ClsSjabloonStyler(QObject *ouder = nullptr);
    const char *language() const override { return "Sjabloon"; }
    QString description(int stijl) const override;
    void styleText(int begin, int einde) override;
    // The keyword list of style 9: the template's own functions, met by the run's pre-pass.
    void voegSleutelwoordToe(const QString &woord) { m_eigen.insert(woord); }
    void wisSleutelwoorden() { m_eigen.clear(); }
    bool isSleutelwoord(const QString &woord) const { return m_eigen.count(woord) != 0; }

private:
    std::set<QString> m_eigen;
};
