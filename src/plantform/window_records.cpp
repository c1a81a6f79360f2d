/*
 * Gathers the input form's controls into the records that other parts of the program read. The
 * diagram, the protocol, the results view, the WRG dialog and the calculation each receive a
 * struct of the texts and values they need, read at the time of the call. The protocol record also
 * gets design-point pressures worked out here from a cycle of its own, and the calculation's last
 * minimum condensing pressure. The small methods at the end let other parts set texts on the form
 * or run the form's calculation and rule routines on it.
 */
#include "plantform/projektdaten.h"
#include "platform/runtime/number_text.h"
#include "refrigerant/cycle_state_points.h"
#include "refrigerant/fluid.h"
#include "refrigerant/refrigerant_name.h"
#include "refrigerant/refrigerant_state.h"
#include "rules/energy_data_file.h"
#include "rules/heating_comparison.h"
#include "simulation/year_inputs.h"

namespace plantform {

using refrigerant::KM;

namespace {

// The evaporating and condensing pressure of the design point: the state points of a cycle of the protocol's own
// at the temperatures t0 and Tc of the form, for transcritical CO2 at the gas-cooler pressure of the form. A
// refrigerant without its table leaves both pressures 0.
void Auslegungsdruecke(const std::string& t0, const std::string& Tc, const std::string& P_gasK, double& p0,
                       double& pc) {
    const std::shared_ptr<const refrigerant::Fluid> fluid = refrigerant::Fluid_von(KM.KaelteM_Name);
    refrigerant::Kreislauf kreis;
    // The cycle takes the transcritical flag and the compressor numbers from the refrigerant state
    // KM.
    kreis.CO2_Transkrit = KM.CO2_Transkrit;
    kreis.VerdTyp_Nr = KM.VerdTyp_Nr;
    kreis.VerdBauart_Nr = KM.VerdBauart_Nr;
    // Only for CO2 is the gas-cooler pressure read from the form's text. Any other refrigerant
    // keeps the pressure held in KM.
    kreis.pGasK_bar = refrigerant::KM_ist_CO2(fluid->Name) ? rt::NumberOf(P_gasK) : KM.pGasK_bar;
    const double t_Verdampfung = rt::NumberOf(t0);
    double Unterkuehlung = 0;
    // p0 and pc are written only when Kreis_Punkte reports success. Otherwise the caller's values
    // are left untouched.
    if (refrigerant::Kreis_Punkte(*fluid, kreis, t_Verdampfung, rt::NumberOf(Tc), t_Verdampfung, Unterkuehlung)) {
        p0 = kreis.Satt_t0.p0;
        pc = kreis.Satt_t0.pc;
    }
}

}  // namespace

diagram::DiagrammEingaben Projektdaten::Eingaben_fuer_Diagramm() const {
    diagram::DiagrammEingaben e;
    e.Combo1 = Combo1.Text();
    // These booleans are true only for vbChecked, so a grayed box counts as unchecked here.
    // Eingaben_fuer_Rechnung instead keeps the raw value.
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
    // One caption is copied per WRGEinsp label, as many as the record's array holds.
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
    // Row and column 0 are skipped, so the grid's header cells are not copied. The record's array
    // sizes decide how many rows and columns are read.
    for (int zeile = 1; zeile < static_cast<int>(e.ERG_Spread.size()); ++zeile)
        for (int spalte = 1; spalte < static_cast<int>(e.ERG_Spread[zeile].size()); ++spalte)
            e.ERG_Spread[zeile][spalte] = ERG_Spread.TextMatrix(zeile, spalte);
    e.Kennwerte = kennwerte;
    // The defrost the form's options choose, read as the year simulation reads them: a run without hours (the
    // VDI method) leaves the calculation's defrost kind from an earlier run.
    e.Kennwerte.Abtau_Art = simulation::Abtau_Art_der_Optionen(Eingaben_fuer_Rechnung());
    // The pressures are computed from the t0 and Tc texts just copied, so they match the
    // temperatures the protocol prints.
    Auslegungsdruecke(e.t0, e.Tc, P_gasK.Text(), e.p0, e.pc);
    // This is the last value a design-point calculation gave, because Kreis_Rech updates it only
    // when a result carries one.
    e.pc_min = Rechnung.pc_min;
    return e;
}

results::ErgebnisEingaben Projektdaten::Eingaben_fuer_Ergebnisse() const {
    // The values are matched to the fields of results::ErgebnisEingaben by position. Only the
    // first WRGEinsp caption and the fourth Label_t caption are passed.
    return {Combo1.Text(),     RGart.Text(),         WRGEinsp[0].Caption(),
            WRGspar.Caption(), Label_t[3].Caption(), WRgCO2.Caption()};
}

dialogs::WRG_Eingaben Projektdaten::Eingaben_fuer_WRG() const { return {Q_heat.Text(), T_heat.Text()}; }

simulation::PlantInputs Projektdaten::Eingaben_fuer_Rechnung() const {
    simulation::PlantInputs a;
    a.Q0 = Q0.Text();
    a.t0 = t0.Text();
    a.Tc = Tc.Text();
    a.P_gasK = P_gasK.Text();
    a.KaelteM = KaelteM.Text();
    a.Combo1 = Combo1.Text();
    a.Anlagenart_Combo = Anlagenart_Combo.Text();
    a.Verdichterbauart = Verdichterbauart.Text();
    a.verdichter_typ = verdichter_typ.Text();
    a.Rechart_combo = Rechart_combo.Text();
    a.RGart = RGart.Text();
    a.WinterRGart = WinterRGart.Text();
    a.AnwendBereich = AnwendBereich.Text();
    // The check boxes are stored as their raw values, so a grayed state passes through as it is.
    a.Check3D1 = static_cast<std::int16_t>(Check3D1.Value());
    a.ECO_OPT = static_cast<std::int16_t>(ECO_OPT.Value());
    a.Gleitopt = Gleitopt.Value();
    // dtVerfl_Wert and Indirekt_Anlage are fields of the form itself, not controls.
    a.dtVerfl_Wert = dtVerfl_Wert;
    a.Indirekt_Anlage = Indirekt_Anlage;

    a.t_nutz = t_nutz.Text();
    a.Lueftcap = Lueftcap.Text();
    a.LueftcapVerDa = LueftcapVerDa.Text();
    a.PumpCap = PumpCap.Text();
    a.T_enth = T_enth.Text();
    a.M_enth = M_enth.Text();
    a.T_heat = T_heat.Text();
    a.Q_heat = Q_heat.Text();
    a.dt_freeC = dt_freeC.Text();
    a.Pel_freeCool = Pel_freeCool.Text();
    a.EnergKost = EnergKost.Text();
    a.Spezco2emission = Spezco2emission.Text();
    a.kWstunden = kWstunden.Text();
    a.Tempbereich = Tempbereich.Text();
    a.DT_v_combo = DT_v_combo.Text();
    a.RGartL = RGartL.Text();
    a.RGartP = RGartP.Text();
    a.Vfl_typ = Vfl_typ.Text();
    a.tambient = tambient.Text();
    a.t_K_wasser = t_K_wasser.Text();
    a.WaterCheck = static_cast<std::int16_t>(WaterCheck.Value());
    a.HeizCheck = static_cast<std::int16_t>(HeizCheck.Value());
    a.FreeC_Check = static_cast<std::int16_t>(FreeC_Check.Value());
    a.Indir_opt = Indir_opt.Value();
    a.WSoleAbt = WSoleAbt.Value();
    a.KaltGAbt = KaltGAbt.Value();
    a.HeissGAbt = HeissGAbt.Value();
    a.Umluft_Abt = Umluft_Abt.Value();
    a.ohneAbt = ohneAbt.Value();
    return a;
}

void Projektdaten::Mauszeiger(int zeiger) { SetMousePointer(zeiger); }

// Runs the form's calculation in mode 6 on the caller's cycle, with the same x and last that
// RefreshDesignPoint uses. The success flag is dropped.
void Projektdaten::Kreis_Rech(refrigerant::Kreislauf& kreis) { Kreis_Rech(6, 1, 100, &kreis); }

// Forwards to the rule of the same name with the form as its argument, as SPEZBK_lesen below also
// does.
void Projektdaten::energk_schreib() { rules::energk_schreib(*this); }

void Projektdaten::KaelteM_zeigen(const std::string& name) { KaelteM.SetText(name); }

void Projektdaten::WRG_Heizung_setzen(const std::string& Q, const std::string& T) {
    Q_heat.SetText(Q);
    T_heat.SetText(T);
}

void Projektdaten::SPEZBK_lesen() { rules::SPEZBK_lesen(*this); }

}  // namespace plantform
