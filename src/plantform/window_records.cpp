#include "plantform/projektdaten.h"

namespace plantform {

diagram::DiagrammEingaben Projektdaten::Eingaben_fuer_Diagramm() const {
    diagram::DiagrammEingaben e;
    e.Combo1 = Combo1.Text();
    e.Check3D1 = Check3D1.Value() == ui::vbChecked;
    e.Anlagenart_Combo = Anlagenart_Combo.Text();
    e.t0 = t0.Text();
    e.Tc = Tc.Text();
    e.ECO_OPT = ECO_OPT.Value() == ui::vbChecked;
    e.WinterRGart = WinterRGart.Text();
    e.P_gasK = P_gasK.Text();
    return e;
}

protocol::ProtokollEingaben Projektdaten::Eingaben_fuer_Protokoll(const protocol::Sim_Kennwerte& kennwerte) const {
    protocol::ProtokollEingaben e;
    e.Caption = Caption();
    e.ProjektNam = ProjektNam.Text();
    e.ProBeschr = ProBeschr.Text();
    e.Str_Hnr = Str_Hnr.Text();
    e.PLZ_ort = PLZ_ort.Text();
    for (std::size_t i = 0; i < e.WRGEinsp.size(); ++i) e.WRGEinsp[i] = WRGEinsp[i].Caption();

    e.Rechart_combo = Rechart_combo.Text();
    e.AnwendBereich = AnwendBereich.Text();
    e.Q0 = Q0.Text();
    e.KaelteM = KaelteM.Text();
    e.Tempbereich = Tempbereich.Text();
    e.AmbientT = AmbientT.Text();
    e.tambient = tambient.Text();
    e.WartungI = WartungI.Text();
    e.Fullzustand = Fullzustand.Text();
    e.Zus_Bez = Zus_Bez.Text();

    e.VERDA_Eff_combo = VERDA_Eff_combo.Text();
    e.t0 = t0.Text();
    e.vdsize = vdsize.Text();
    e.DT_v_combo = DT_v_combo.Text();
    e.t_nutz = t_nutz.Text();
    e.Lamm_AB_combo = Lamm_AB_combo.Text();
    e.LueftcapVerDa = LueftcapVerDa.Text();
    e.Combo1 = Combo1.Text();
    e.Dir_opt = Dir_opt.Value();

    e.Vfl_typ = Vfl_typ.Text();
    e.VERFL_Eff_combo = VERFL_Eff_combo.Text();
    e.Tc = Tc.Text();
    e.VFlsize = VFlsize.Text();
    e.dtVerfl = dtVerfl.Text();
    e.Lueftcap = Lueftcap.Text();
    e.RGartL = RGartL.Text();

    e.verdichter_typ = verdichter_typ.Text();
    e.Verdichterbauart = Verdichterbauart.Text();
    e.Leitungsdimension = Leitungsdimension.Text();
    e.RGart = RGart.Text();
    e.WinterRGart = WinterRGart.Text();
    e.PumpCap = PumpCap.Text();
    e.RGartP = RGartP.Text();
    e.Spezco2emission = Spezco2emission.Text();

    e.LeistZ = LeistZ.Caption();
    e.kWstunden = kWstunden.Text();
    e.co2consum = co2consum.Caption();
    for (int zeile = 1; zeile < static_cast<int>(e.ERG_Spread.size()); ++zeile)
        for (int spalte = 1; spalte < static_cast<int>(e.ERG_Spread[zeile].size()); ++spalte)
            e.ERG_Spread[zeile][spalte] = ERG_Spread.TextMatrix(zeile, spalte);
    e.Kennwerte = kennwerte;
    return e;
}

results::ErgebnisEingaben Projektdaten::Eingaben_fuer_Ergebnisse() const {
    return {Combo1.Text(), RGart.Text(), WRGEinsp[0].Caption(), BetrKo.Caption(), kWstunden.Text()};
}

dialogs::WRG_Eingaben Projektdaten::Eingaben_fuer_WRG() const { return {Q_heat.Text(), T_heat.Text()}; }

}  // namespace plantform
