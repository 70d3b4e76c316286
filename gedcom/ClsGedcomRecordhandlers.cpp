// The line handlers whose import is not built yet. A person's line is reported as unsupported with
// its sub-structure (kept in the person's note when asked).
#include "gedcom/ClsGedcom.h"


bool ClsGedcom::verwerkOccu(ClsPersoon &persoon, qint32) {
    return nogNietIngelezen(persoon);
}
bool ClsGedcom::verwerkReli(ClsPersoon &persoon, qint32) {
    return nogNietIngelezen(persoon);
}
bool ClsGedcom::verwerkResi(ClsPersoon &persoon, qint32) {
    return nogNietIngelezen(persoon);
}
bool ClsGedcom::verwerkProp(ClsPersoon &persoon, qint32) {
    return nogNietIngelezen(persoon);
}
bool ClsGedcom::verwerkEduc(ClsPersoon &persoon, qint32) {
    return nogNietIngelezen(persoon);
}
bool ClsGedcom::verwerkTitl(ClsPersoon &persoon, qint32) {
    return nogNietIngelezen(persoon);
}
bool ClsGedcom::verwerkImmi(ClsPersoon &persoon, qint32) {
    return nogNietIngelezen(persoon);
}
bool ClsGedcom::verwerkEmig(ClsPersoon &persoon, qint32) {
    return nogNietIngelezen(persoon);
}
bool ClsGedcom::verwerkNatu(ClsPersoon &persoon, qint32) {
    return nogNietIngelezen(persoon);
}
bool ClsGedcom::verwerkMent(ClsPersoon &persoon, qint32) {
    return nogNietIngelezen(persoon);
}
