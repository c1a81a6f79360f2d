#include "annual_course_input.h"

#include "climate/annual_course.h"
#include "platform/files/file_io.h"
#include "platform/runtime/number_text.h"

namespace simulation {

using climate::kJahresgangDateiLesen;

namespace {

constexpr int kGruppe = 10;  // items of the head and of each month

}  // namespace

AnnualCourse Jahresgang_lesen() {
    const int nr = files::FreeFile();
    files::Open_Input(kJahresgangDateiLesen, nr);
    std::string item;
    bool gelesen = true;
    for (int i = 0; i < kGruppe && gelesen; ++i) gelesen = files::Input(nr, item);
    AnnualCourse monate;
    for (MonthCourse& m : monate) {
        for (int i = 0; i < kGruppe && gelesen; ++i) {
            gelesen = files::Input(nr, item);
            if (gelesen && i < static_cast<int>(m.Items.size())) m.Items[i] = item;
        }
        m.tmax = rt::NumberOf(m.Items[1]);
        m.tmin = rt::NumberOf(m.Items[2]);
        m.L15 = rt::NumberOf(m.Items[3]);
        m.L5 = rt::NumberOf(m.Items[4]);
    }
    files::Close(nr);
    return monate;
}

std::optional<climate::Jahresgang_Fehler> Jahresgang_pruefen(const AnnualCourse& jahr) {
    climate::Jahresgang_Werte werte;
    for (int m = 0; m < 12; ++m)
        for (int s = 0; s < 4; ++s) werte[m][s] = jahr[m].Items[s + 1];
    return climate::Jahresgang_pruefen(werte);
}

}  // namespace simulation
