// The program's questions, error messages and notices, all on the one question dialog. A numbered
// question can have its answer remembered; a preset answer answers at once without asking.
#pragma once

#include <QString>
#include <QtGlobal>

// Answers of the question functions. Callers take any value but Nee as yes, or compare with Ja
// and Annuleer.
namespace nsAntwoord {
constexpr quint8 Nee = 0;      // "Nee", preset 1, or a remembered Nee
constexpr quint8 OK = 1;       // a remembered Ja, or preset 2
constexpr quint8 Annuleer = 2; // "Annuleer", closing the dialog, or preset 3
constexpr quint8 Ja = 6;       // "Ja"
} // namespace nsAntwoord

// Preset answers (voorkeuze): 0 ask; 1 Nee; 2 Ja; 3 Annuleer; any other value asks too.
//
// Every text and title is shown translated. Called from a worker thread, a function runs on the
// main thread through a synchronised call. Without an installed dialog nothing can be asked: a
// question then answers Annuleer when it offers it and Nee otherwise, and the text goes to the
// warning output.

// An unnumbered question titled "Vraag"; annuleer 1 offers "Annuleer".
quint8 vraag(const QString &tekst, qint32 annuleer = 0, qint32 voorkeuze = 0);
// A numbered question whose answer, either one, can be remembered.
quint8 vraagMetOnthouden(qint32 nummer, const QString &tekst, qint32 voorkeuze = 0);
// A numbered question that can be set to be answered always with modus: 6 Ja, 7 Nee.
quint8 vraagMetVastAntwoord(qint32 nummer, qint32 modus, const QString &tekst, qint32 voorkeuze = 0);
// An unnumbered question with "Nee" as the default; true for Ja. Only preset 2 answers yes.
bool vraagStandaardNee(const QString &tekst, qint32 voorkeuze = 0);
// An error box titled "Fout", an information box titled "Informatie"; with milliseconden above 0
// it closes by itself after that time. Nothing is shown in silent mode (nsKwendel::stilleModus)
// or while the dialog is already showing.
void toonFout(const QString &tekst, qint32 milliseconden = 0);
void toonInformatie(const QString &tekst, qint32 milliseconden = 0);

// The common cores of the functions above.
quint8 toonVraag(qint32 nummer, qint32 modus, const QString &tekst, const QString &titel, qint32 annuleer,
                 qint32 voorkeuze);
bool toonVraagStandaardNee(const QString &tekst, const QString &titel, qint32 modus, qint32 voorkeuze);
