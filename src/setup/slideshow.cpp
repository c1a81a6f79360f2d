/*
 * Chooses the folder page's pictures from the setup folder. Zufallszahl supplies the draws that
 * Bild_waehlen turns into indexes over the .bmp names, and Seitenbild_Pfad puts backg01.bmp in
 * place of a missing side picture.
 */
#include "slideshow.h"

#include <chrono>
#include <random>
#include <vector>

#include "install_copy.h"
#include "platform/files/file_queries.h"

namespace setup {

double Zufallszahl() {
    // Seeded once, on the first call, from the clock's tick count; later calls continue the same
    // sequence.
    static std::mt19937_64 generator(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

std::string Bild_waehlen(const std::string& Setup_Ordner, const std::function<double()>& zufall,
                         Installations_Anzeige& anzeige) {
    const std::vector<std::string> namen = Dateien_mit_Muster(Setup_Ordner, "*.bmp");
    const double N = static_cast<double>(namen.size()) - 1;
    for (int zug = 0; zug < 10; ++zug) {
        // With no files N is -1 and the product is cut towards zero, so index is 0 and fails the
        // bounds test. Five files give N 4, and r 0.99 gives index 3.
        const auto index = static_cast<long>(N * zufall());
        anzeige.Ereignisse();
        std::string pfad;
        std::int64_t laenge = 0;
        if (index >= 0 && index < static_cast<long>(namen.size())) {
            pfad = Pfad_in(Setup_Ordner, namen[index]);
            // A negative length from the query counts as 0, so it matches neither length test.
            laenge = std::max<std::int64_t>(files::Datei_Laenge(pfad), 0);
        }
        if (laenge > 40000 && laenge < 70000) return pfad;
        if (laenge == 40000 || laenge == 70000) return {};
    }
    return {};
}

std::string Seitenbild_Pfad(const std::string& Setup_Ordner, const std::string& name) {
    const std::string pfad = Pfad_in(Setup_Ordner, name);
    return files::Datei_Laenge(pfad) > 0 ? pfad : Pfad_in(Setup_Ordner, "backg01.bmp");
}

}  // namespace setup
