// The record and line handlers whose import is not built yet: each passes its line's sub-structure
// over, so that the walks above them see the right next line.
#include "gedcom/ClsGedcom.h"

bool ClsGedcom::verwerkHeadSour(qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkHeadGedc(qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkSubm(qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkSubn(qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkRepo(qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkIndi(qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkFam(qint32) {
    return slaOnderdelenOver();
}

bool ClsGedcom::verwerkName(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkFact(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkBirt(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkBapm(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkDeat(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkBuri(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkCrem(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkTbs(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkVrm(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkOnb(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkReso(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkEven(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkOccu(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkReli(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkResi(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkProp(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkEduc(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkTitl(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkImmi(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkEmig(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkNatu(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkMent(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkMarr(ClsRelatieRecord &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkMarb(ClsRelatieRecord &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkDiv(ClsRelatieRecord &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkAsso(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkFamc(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkPrivacy(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
bool ClsGedcom::verwerkNew(ClsPersoon &, qint32) {
    return slaOnderdelenOver();
}
