/*
 * Writes the project head as four texts, the third always empty; reading stops at the first item
 * the file cannot supply.
 */
#include "project_header.h"

#include "platform/files/item_reader.h"
#include "platform/files/item_writer.h"

namespace project {

bool Kopf_schreiben(int nr, const Proj_Kopf& kopf) {
    return files::Write(nr, {kopf.Proj_Name, kopf.Proj_Beschr, "", kopf.Typ});
}

bool Kopf_lesen(int nr, Proj_Kopf& kopf) {
    for (std::string* item : {&kopf.Proj_Name, &kopf.Proj_Beschr, &kopf.Leer, &kopf.Typ})
        if (!files::Input(nr, *item)) return false;
    return true;
}

}  // namespace project
