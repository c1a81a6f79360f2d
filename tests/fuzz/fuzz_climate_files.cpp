// The country list and a city climate file as the climate editor reads them, and the city climate lookup
// with every selector and the range check over the cities read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "climate/city_climate_files.h"
#include "climate/city_climate_lookup.h"
#include "climate/climate_range.h"
#include "climate/climate_state.h"
#include "climate/monthly_temperature_model.h"
#include "fuzz_folder.h"
#include "platform/runtime/state_reset.h"
#include "shell/language_texts.h"

// The same bytes become both the country list and the city file, so one input reaches both readers
// and the lookups that follow them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch_folder();
    rt::ResetProgramState();
    fuzz::Write_file("COUNTRY.DAT", data, size);
    fuzz::Write_file("AC_CITY.DAT", data, size);
    shell::Caption_Texte& t = shell::texte;
    // The month captions get the German names, the same texts the loop below puts into Monat_Name,
    // so each month chosen there is one the captions hold.
    const char* const namen[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                 "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    std::string* const monate[] = {&t.Monat1_Txt, &t.Monat2_Txt, &t.Monat3_Txt,  &t.Monat4_Txt,
                                   &t.Monat5_Txt, &t.Monat6_Txt, &t.Monat7_Txt,  &t.Monat8_Txt,
                                   &t.Monat9_Txt, &t.Monat10_Txt, &t.Monat11_Txt, &t.Monat12_Txt};
    for (int m = 0; m < 12; ++m) *monate[m] = namen[m];
    climate::KlimaEditorModell editor;
    climate::Laender_lesen(editor);
    climate::Staedte_lesen(editor);
    // Row 0 is skipped and at most rows 1 and 2 are tried. With two rows only row 1 runs, and with
    // one row or none the loop does not run.
    for (int row = 1; row <= 2 && row < editor.Spread1.Rows(); ++row) {
        const std::string city = editor.Spread1.TextMatrix(row, 1);
        const std::string& land = climate::klima.Country_Name;
        for (const char* month : {"Februar", "Juli"}) {
            climate::klima.Monat_Name = month;
            // Every selector from 0 to 10 is tried for both months.
            for (std::int16_t selector = 0; selector <= 10; ++selector) climate::Klima_Stadt(land, city, selector);
        }
        // The monthly model runs only for a city whose values pass the range check. A city that
        // fails goes to the message instead.
        if (const auto fehler = climate::Klima_Bereich_pruefen(land, city)) {
            climate::Klima_Bereich_Meldung(land, city, *fehler);
        } else {
            // Selectors 3, 1, 5, 6 and 2 fill the fields of KlimaEingaben in that order.
            const climate::KlimaEingaben werte{climate::Klima_Stadt(land, city, 3), climate::Klima_Stadt(land, city, 1),
                                               climate::Klima_Stadt(land, city, 5), climate::Klima_Stadt(land, city, 6),
                                               climate::Klima_Stadt(land, city, 2)};
            climate::Monatstemperaturen(werte, climate::TemperaturOptionen{});
        }
    }
    return 0;
}
