#include "climate/annual_course.h"

#include "climate/city_climate_lookup.h"
#include "climate/text_items.h"
#include "platform/files/file_io.h"
#include "platform/runtime/str.h"

namespace climate {

namespace {

constexpr int kMonths = 12;
constexpr int kColumns = 10;

}  // namespace

void JG_Temp_rech(JahresGangModell& form, const std::string& land) {
    const std::string& city = form.OrteListe;
    const KlimaEingaben in{Klima_Stadt(land, city, 3), Klima_Stadt(land, city, 1), Klima_Stadt(land, city, 5),
                           Klima_Stadt(land, city, 6), Klima_Stadt(land, city, 2)};
    const auto months = Monatstemperaturen(in, form.Optionen);
    for (int m = 1; m <= kMonths; ++m) {
        form.Spread1.SetTextMatrix(m, 2, rt::CStr(months[m - 1].t15));
        form.Spread1.SetTextMatrix(m, 3, rt::CStr(months[m - 1].t5));
    }
}

bool JG_Temp_schreib(JahresGangModell& form) {
    form.OrteListe = kBezugsort;
    const int nr = files::FreeFile();
    files::Open_Output(kJahresgangDatei, nr);
    WriteLine(nr, form.Combo1);
    WriteLine(nr, form.OrteListe);
    WriteLine(nr, form.Bez_Profil);
    files::Write(nr, {"", "", "", "", "", "", ""});
    for (int r = 1; r <= kMonths; ++r)
        for (int c = 1; c <= kColumns; ++c) WriteLine(nr, form.Spread1.TextMatrix(r, c));
    files::Close(nr);
    return files::LastWriteSucceeded();
}

}  // namespace climate
