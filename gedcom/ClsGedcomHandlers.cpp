// The handler table: for every handler of a line its method and the kind of target it takes; the
// dispatch; and the walk over the HEAD record.
#include "gedcom/ClsGedcom.h"

#include "gedcom/ClsGedcomTagtabel.h"

#include <array>

namespace {
using FnGeen = bool (ClsGedcom::*)(qint32);
using FnPersoon = bool (ClsGedcom::*)(ClsPersoon &, qint32);
using FnRelatie = bool (ClsGedcom::*)(ClsRelatieRecord &, qint32);

// One entry of the handler table. doel says which of the three pointers is filled; the other two
// stay null.
struct Ingang {
    eGedcomDoelsoort doel = eGedcomDoelsoort::Geen;
    FnGeen geen = nullptr;
    FnPersoon persoon = nullptr;
    FnRelatie relatie = nullptr;
};
// These three builders set the target kind together with the matching pointer, so that an entry
// made through them cannot name one kind and hold a method of another.
constexpr Ingang g(FnGeen f) {
    return {eGedcomDoelsoort::Geen, f, nullptr, nullptr};
}
constexpr Ingang p(FnPersoon f) {
    return {eGedcomDoelsoort::Persoon, nullptr, f, nullptr};
}
constexpr Ingang r(FnRelatie f) {
    return {eGedcomDoelsoort::Relatie, nullptr, nullptr, f};
}

using C = ClsGedcom;
using H = eGedcomHandler;
// Entries are placed by their enum value, so the order of these lines does not matter. A new
// handler needs its line here: an entry left out keeps the default target Geen with a null method,
// and roepHandlerAan does not test the method.
constexpr std::array<Ingang, size_t(H::Aantal)> maakTabel() {
    std::array<Ingang, size_t(H::Aantal)> t{};
    t[size_t(H::Indi)] = g(&C::verwerkIndi);
    t[size_t(H::Fam)] = g(&C::verwerkFam);
    t[size_t(H::Subn)] = g(&C::verwerkSubn);
    t[size_t(H::Repo)] = g(&C::verwerkRepo);
    t[size_t(H::Head)] = g(&C::verwerkHead);
    t[size_t(H::Name)] = p(&C::verwerkName);
    t[size_t(H::Fact)] = p(&C::verwerkFact);
    t[size_t(H::Birt)] = p(&C::verwerkBirt);
    t[size_t(H::Bapm)] = p(&C::verwerkBapm);
    t[size_t(H::Deat)] = p(&C::verwerkDeat);
    t[size_t(H::Buri)] = p(&C::verwerkBuri);
    t[size_t(H::Crem)] = p(&C::verwerkCrem);
    t[size_t(H::Tbs)] = p(&C::verwerkTbs);
    t[size_t(H::Vrm)] = p(&C::verwerkVrm);
    t[size_t(H::Onb)] = p(&C::verwerkOnb);
    t[size_t(H::Reso)] = p(&C::verwerkReso);
    t[size_t(H::Even)] = p(&C::verwerkEven);
    t[size_t(H::Occu)] = p(&C::verwerkOccu);
    t[size_t(H::Reli)] = p(&C::verwerkReli);
    t[size_t(H::Resi)] = p(&C::verwerkResi);
    t[size_t(H::Prop)] = p(&C::verwerkProp);
    t[size_t(H::Educ)] = p(&C::verwerkEduc);
    t[size_t(H::Titl)] = p(&C::verwerkTitl);
    t[size_t(H::Immi)] = p(&C::verwerkImmi);
    t[size_t(H::Emig)] = p(&C::verwerkEmig);
    t[size_t(H::Natu)] = p(&C::verwerkNatu);
    t[size_t(H::Ment)] = p(&C::verwerkMent);
    t[size_t(H::Marr)] = r(&C::verwerkMarr);
    t[size_t(H::Marb)] = r(&C::verwerkMarb);
    t[size_t(H::Div)] = r(&C::verwerkDiv);
    t[size_t(H::Asso)] = p(&C::verwerkAsso);
    t[size_t(H::Famc)] = p(&C::verwerkFamc);
    t[size_t(H::Privacy)] = p(&C::verwerkPrivacy);
    t[size_t(H::New)] = p(&C::verwerkNew);
    // verwerkHeadSour puts this handler and the next on LIV and ORDI lines when the header names a
    // certain source program.
    t[size_t(H::LivProGen)] = r(&C::verwerkLivProGen);
    t[size_t(H::OrdiProGen)] = r(&C::verwerkOrdiProGen);
    return t;
}
constexpr std::array<Ingang, size_t(H::Aantal)> handlertabel = maakTabel();
} // namespace

// Calls the method of a handler if the caller's target is of the kind it takes. resultaat is set
// only when the answer is Uitgevoerd; with the other two answers nothing has been called and it
// keeps its old value.
eGedcomAanroep ClsGedcom::roepHandlerAan(eGedcomHandler handler, ClsGedcomDoel doel, qint32 extra,
                                         bool &resultaat) {
    // Comes first, because the value is used as an index into the table.
    if (handler == eGedcomHandler::Geen || handler >= eGedcomHandler::Aantal)
        return eGedcomAanroep::GeenHandler;
    const Ingang &ingang = handlertabel[size_t(handler)];
    // This also guards the pointers below: doel.persoon and doel.relatie are followed only when
    // the target says it is of that kind.
    if (ingang.doel != doel.soort)
        return eGedcomAanroep::AnderDoel;
    switch (ingang.doel) {
    case eGedcomDoelsoort::Geen:
        resultaat = (this->*ingang.geen)(extra);
        break;
    case eGedcomDoelsoort::Persoon:
        resultaat = (this->*ingang.persoon)(*doel.persoon, extra);
        break;
    case eGedcomDoelsoort::Relatie:
        resultaat = (this->*ingang.relatie)(*doel.relatie, extra);
        break;
    }
    return eGedcomAanroep::Uitgevoerd;
}

// Passes over what lies deeper than the current line. For a line at level 1 that is each following
// line of level 2 or more; the next one at level 1 or 0 has then been read already, so the index
// is set back for the caller to get it again. False means that the lines ran out.
bool ClsGedcom::slaOnderdelenOver() {
    const quint32 niveau = huidigeRegel.niveau;
    while (volgendeRegel()) {
        if (huidigeRegel.niveau <= niveau) {
            volgendeRegelIndex = huidigeRegelIndex;
            return true;
        }
    }
    return false;
}

// The three handled tags read their own sub-lines; other lines are read past one by one. Like
// slaOnderdelenOver it steps back at the first line outside the record and gives false at the end
// of the lines.
bool ClsGedcom::verwerkHead(qint32) {
    const quint32 niveau = huidigeRegel.niveau;
    bool gevonden = false;
    while ((gevonden = volgendeRegel())) {
        if (huidigeRegel.niveau <= niveau) {
            volgendeRegelIndex = huidigeRegelIndex;
            break;
        }
        switch (huidigeRegel.tagcode) {
        case nsGedcomTag::Sour:
            // This can change the handler of lines further on in the file, so the header has to be
            // processed before those lines are dispatched.
            verwerkHeadSour(0);
            break;
        case nsGedcomTag::Gedc:
            verwerkHeadGedc(0);
            break;
        case nsGedcomTag::Subm:
            verwerkSubm(0);
            break;
        default:
            break;
        }
    }
    return gevonden;
}
