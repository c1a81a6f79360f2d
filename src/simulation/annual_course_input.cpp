/*
 * Builds the twelve months of an annual course, either from the file the dialog writes or straight
 * from the dialog's grid model, and checks a course before the year runs. Both paths fill five
 * text items per month and derive the four numbers the same way, so a dry run sees what a later
 * file read would see.
 */
#include "annual_course_input.h"

#include "climate/annual_course.h"
#include "climate/climate_file_name.h"
#include "climate/climate_texts.h"
#include "climate/load_profiles.h"
#include "platform/files/file_io.h"
#include "platform/runtime/number_text.h"

namespace simulation {

using climate::kJahresgangDateiLesen;

namespace {

constexpr int kGruppe = 10;  // items of the head and of each month

// The numbers of a month's items.
void Zahlen_des_Monats(MonthCourse& m) {
    m.tmax = rt::NumberOf(m.Items[1]);
    m.tmin = rt::NumberOf(m.Items[2]);
    m.L15 = rt::NumberOf(m.Items[3]);
    m.L5 = rt::NumberOf(m.Items[4]);
}

}  // namespace

climate::JahresGangModell Jahresgang_Modell(const Jahresgang_Wahl& wahl, const std::string& ort) {
    // The country as the dialog's city list pads it.
    std::string land = wahl.Land;
    climate::Klima_Dateiname(land);
    // A country that is blank after padding falls back to Germany's padded name.
    if (land.find_first_not_of(' ') == std::string::npos) land = "GERMANY_";
    climate::JahresGangModell jahr;
    jahr.Combo1 = land;
    jahr.OrteListe = ort;
    jahr.AnwendBereich = wahl.Anwendung;
    const climate::KlimaTexte texte = climate::Klimatexte();
    for (int m = 1; m <= 12; ++m) jahr.Spread1.SetTextMatrix(m, 1, texte.Monatsnamen[m - 1]);
    climate::JG_Temp_rech(jahr, land);
    climate::Profil_laden(jahr);
    return jahr;
}

AnnualCourse Jahresgang_des_Modells(const climate::JahresGangModell& modell) {
    AnnualCourse monate;
    for (int m = 0; m < 12; ++m) {
        for (int i = 0; i < static_cast<int>(monate[m].Items.size()); ++i)
            monate[m].Items[i] = modell.Spread1.TextMatrix(m + 1, i + 1);
        Zahlen_des_Monats(monate[m]);
    }
    return monate;
}

AnnualCourse Jahresgang_lesen() {
    const int nr = files::FreeFile();
    files::Open_Input(kJahresgangDateiLesen, nr);
    std::string item;
    bool gelesen = true;
    // Skips the head group; once an Input fails, gelesen stays false and every later item is left
    // empty.
    for (int i = 0; i < kGruppe && gelesen; ++i) gelesen = files::Input(nr, item);
    AnnualCourse monate;
    for (MonthCourse& m : monate) {
        for (int i = 0; i < kGruppe && gelesen; ++i) {
            gelesen = files::Input(nr, item);
            // Only the first five of a month's ten items are kept; the others are read and
            // dropped.
            if (gelesen && i < static_cast<int>(m.Items.size())) m.Items[i] = item;
        }
        Zahlen_des_Monats(m);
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
