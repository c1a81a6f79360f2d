// The hourly result file "ERG_TEMP.DAT" as the results viewer reads it, and the chart series made from it.
#include <cstddef>
#include <cstdint>

#include "fuzz_folder.h"
#include "platform/runtime/state_reset.h"
#include "results/chart_series.h"
#include "results/hourly_result_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch_folder();
    rt::ResetProgramState();
    fuzz::Write_file(results::kErgebnisDatei, data, size);
    const results::Erg_Datei datei = results::Erg_Temp_lesen();
    results::Graf_Daten_bilden(datei, results::Graf_Jahr, "");
    results::Graf_Daten_bilden(datei, results::Graf_Monat, datei[0].Monatszeile[0]);
    results::Graf_Daten_lesen(results::Graf_Monat, "Januar");
    return 0;
}
