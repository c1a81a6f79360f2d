#include "compressor_rules.h"

#include "condenser_rules.h"
#include "field_values.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/text_functions.h"
#include "refrigerant/refrigerant_state.h"
#include "shell/forms/data_picture.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"

namespace rules {

using refrigerant::KM;
using shell::texte;

namespace {

constexpr double kRegelpflichtig = 5;  // kW: above it one or two compressors need a control of their own

// A plant above 5 kW with one compressor on a direct system gets the control RGart3_Txt; with one compressor on
// an indirect system, or with two, RGart3_Txt stays and any other control becomes RGart4_Txt. While a plant record
// is read the control it holds stays: the rule would judge it by the capacity, count and system read so far and
// those of the plant on the form before.
void EnforceCompressorControl(plantform::Projektdaten& f) {
    const shell::Caption_Texte& t = texte;
    if (shell::prog.Lade_Sperre == 1) return;
    if (rt::NumberOf(rt::Trim(f.Q0.Text())) <= kRegelpflichtig) return;
    std::int16_t n = 0;
    if (!rt::StoreInt16(n, rt::NumberOf(rt::Trim(f.Leitungsdimension.Text())))) return;
    const bool indirekt = f.Indir_opt.Value();
    if (n == 1 && !indirekt)
        f.RGart.SetText(t.RGart3_Txt);
    else if ((n == 1 || n == 2) && f.RGart.Text() != t.RGart3_Txt)
        f.RGart.SetText(t.RGart4_Txt);
}

}  // namespace

void Verd_Typ_Anpass(plantform::Projektdaten& f) {
    const shell::Caption_Texte& t = texte;
    const std::string typ = rt::Trim(f.verdichter_typ.Text());
    const char* bild = "verdhh2.bmp";
    KM.VerdTyp_Nr = 1;
    if (typ == t.VerdTyp2_Txt) {
        KM.VerdTyp_Nr = 2;
        bild = "verdSCh2.bmp";
    } else if (typ == t.VerdTyp3_Txt) {
        KM.VerdTyp_Nr = 3;
        bild = "verdSC2.bmp";
    }
    shell::Datenbild(f.Pn43, bild);
}

void Leitungsdimension_Change(plantform::Projektdaten& f) { EnforceCompressorControl(f); }

void RGart_Change(plantform::Projektdaten& f) { EnforceCompressorControl(f); }

void RGart_Click(plantform::Projektdaten& f) {
    Verfl_Default(f, 0);
    EnforceCompressorControl(f);
}

void verdichter_typ_Click(plantform::Projektdaten& f) { Verd_Typ_Anpass(f); }

void ECO_OPT_l_Click(plantform::Projektdaten& f) {
    const int wert = f.ECO_OPT.Value();
    if (wert != ui::vbGrayed) f.ECO_OPT.SetValue(wert == ui::vbChecked ? ui::vbUnchecked : ui::vbChecked);
}

void Combo1_Click(plantform::Projektdaten& f) { f.Kreis_Rech(1, 1, 100); }

}  // namespace rules
