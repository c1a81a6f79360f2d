#include "results/chart_series.h"

#include "platform/runtime/number_text.h"

namespace results {

namespace {

Graf_Daten Leere_Reihen(int punkte) {
    const std::size_t n = static_cast<std::size_t>(punkte) + 1;
    Graf_Daten g;
    for (auto* reihe : {&g.Graf_EER, &g.Graf_t, &g.Graf_t5, &g.Graf_Pel, &g.Graf_Last, &g.Graf_Last5, &g.Graf_tc,
                        &g.Graf_Qh, &g.Graf_Q})
        reihe->assign(n, 0.0);
    g.Graf_Name.assign(n, "");
    return g;
}

// Hour items by their number in the line.
double Item(const std::array<std::string, kStundenItems>& zeile, int nr) { return rt::NumberOf(zeile[nr - 1]); }

// Twelve points: the month line's course values, the load-weighted EER/COP and the energy of the hours
// with load, the mean condensing temperature of hours 5 and 15, and the daily means of the heat flows.
Graf_Daten Jahresreihen(const Erg_Datei& datei) {
    Graf_Daten g = Leere_Reihen(kErgMonate);
    for (int i = 1; i <= kErgMonate; ++i) {
        const Erg_Monat& monat = datei[i - 1];
        double eer_last = 0, last_summe = 0, energie = 0, qh = 0, q = 0, tc5 = 0, tc = 0;
        for (int h = 1; h <= kErgStunden; ++h) {
            const auto& zeile = monat.Stundenzeile[h - 1];
            const double last = Item(zeile, 7);
            if (h == 5) tc5 = Item(zeile, 3);
            if (h == 15) tc = (tc5 + Item(zeile, 3)) / 2;
            if (last > 0) {
                eer_last += last * Item(zeile, 4);
                last_summe += last;
                energie += Item(zeile, 6);
            }
            qh += Item(zeile, 12);
            q += Item(zeile, 13);
        }
        g.Graf_Qh[i] = qh / kErgStunden;
        g.Graf_Q[i] = q / kErgStunden;
        g.Graf_EER[i] = last_summe > 0 ? eer_last / last_summe : 0;
        g.Graf_t[i] = rt::NumberOf(monat.Monatszeile[1]);
        g.Graf_t5[i] = rt::NumberOf(monat.Monatszeile[2]);
        g.Graf_Pel[i] = energie;
        g.Graf_Name[i] = monat.Monatszeile[0];
        g.Graf_Last[i] = rt::NumberOf(monat.Monatszeile[3]);
        g.Graf_Last5[i] = rt::NumberOf(monat.Monatszeile[4]);
        g.Graf_tc[i] = tc;
    }
    return g;
}

// 24 points: the hour lines of the first month that carries the name, the energy of all consumers of the hour.
Graf_Daten Monatsreihen(const Erg_Datei& datei, const std::string& name) {
    Graf_Daten g = Leere_Reihen(kErgStunden);
    for (const Erg_Monat& monat : datei) {
        if (monat.Monatszeile[0] != name) continue;
        for (int h = 1; h <= kErgStunden; ++h) {
            const auto& zeile = monat.Stundenzeile[h - 1];
            g.Graf_EER[h] = Item(zeile, 4);
            g.Graf_tc[h] = Item(zeile, 3);
            g.Graf_t[h] = Item(zeile, 2);
            g.Graf_Pel[h] = Item(zeile, 5) + Item(zeile, 8) + Item(zeile, 9) + Item(zeile, 10);
            g.Graf_Name[h] = std::to_string(h) + "h";
            g.Graf_Last[h] = Item(zeile, 7);
            g.Graf_Qh[h] = Item(zeile, 12);
            g.Graf_Q[h] = Item(zeile, 13);
        }
        break;
    }
    return g;
}

}  // namespace

Graf_Daten Graf_Daten_bilden(const Erg_Datei& datei, std::int16_t art, const std::string& Monat) {
    return art == Graf_Jahr ? Jahresreihen(datei) : Monatsreihen(datei, Monat);
}

Graf_Daten Graf_Daten_lesen(std::int16_t art, const std::string& Monat, double Abtau_Faktor) {
    return Graf_Daten_bilden(Erg_Temp_lesen(Abtau_Faktor), art, Monat);
}

}  // namespace results
