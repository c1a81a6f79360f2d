#include "annual_course_input.h"

#include "climate/annual_course.h"
#include "platform/files/file_io.h"
#include "platform/runtime/number_text.h"

namespace simulation {

using climate::kJahresgangDateiLesen;

namespace {

constexpr int kGruppe = 10;  // items of the head and of each month

}  // namespace

std::optional<AnnualCourse> Jahresgang_lesen() {
    const int nr = files::FreeFile();
    files::Open_Input(kJahresgangDateiLesen, nr);
    std::string item;
    bool vollstaendig = true;
    for (int i = 0; i < kGruppe && vollstaendig; ++i) vollstaendig = files::Input(nr, item);
    AnnualCourse monate;
    for (MonthCourse& m : monate) {
        for (int i = 0; i < kGruppe && vollstaendig; ++i) {
            vollstaendig = files::Input(nr, item);
            if (i < static_cast<int>(m.Items.size())) m.Items[i] = item;
        }
        m.tmax = rt::NumberOf(m.Items[1]);
        m.tmin = rt::NumberOf(m.Items[2]);
        m.L15 = rt::NumberOf(m.Items[3]);
        m.L5 = rt::NumberOf(m.Items[4]);
    }
    files::Close(nr);
    if (!vollstaendig) return std::nullopt;
    return monate;
}

}  // namespace simulation
