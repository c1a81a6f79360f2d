#include "climate/forms/location_lists.h"

#include "climate/climate_file_name.h"
#include "climate/climate_state.h"
#include "climate/text_items.h"
#include "platform/files/file_io.h"
#include "platform/runtime/text_functions.h"

namespace climate {

using rt::Trim;

namespace {

constexpr int kStaedte = 50;
constexpr int kLaender = 138;
const std::string kDeutschland = "GERMANY_";

}  // namespace

std::vector<std::string> Orte_Namen() {
    const std::string datei = Klima_Dateiname(klima.Country_Name);
    if (Trim(klima.Country_Name).empty()) klima.Country_Name = kDeutschland;
    std::vector<std::string> namen;
    const int nr = files::FreeFile();
    files::Open_Input_Data(datei, nr);
    for (int r = 1; r <= kStaedte && !files::Eof(nr); ++r) {
        const std::string name = NextItem(nr);
        if (!Trim(name).empty()) namen.push_back(name);
        for (int i = 2; i <= kKlimaItems; ++i) NextItem(nr);
    }
    files::Close(nr);
    return namen;
}

std::vector<std::string> Laender_Namen() {
    std::vector<std::string> namen;
    const int nr = files::FreeFile();
    files::Open_Input("COUNTRY.DAT", nr);
    for (int i = 1; i <= kLaender && !files::Eof(nr); ++i) {
        const std::string name = NextItem(nr);
        if (Trim(name).empty()) break;
        namen.push_back(name);
    }
    files::Close(nr);
    return namen;
}

}  // namespace climate
