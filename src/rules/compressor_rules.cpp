#include "compressor_rules.h"

#include "condenser_rules.h"
#include "field_values.h"
#include "plant/plant_lists.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/text_functions.h"
#include "shell/language_texts.h"

namespace rules {

using plant::Anlage;
using shell::texte;

namespace {

constexpr double kRegelpflichtig = 5;  // kW: above it one or two compressors need a control of their own

// A plant above 5 kW with one compressor on a direct system gets the control RGart3; with one compressor on an
// indirect system, or with two, the entry RGart3 stays, however its text is written, and any other control becomes
// RGart4.
void EnforceCompressorControl(Anlage& a) {
    if (a.Q0.Zahl() <= kRegelpflichtig) return;
    std::int16_t n = 0;
    if (!rt::StoreInt16(n, a.Leitungsdimension.Zahl())) return;
    using plant::Regelung;
    if (n == 1 && !a.Indir_opt)
        a.RGart = plant::Wahl::Eintrag(Regelung::RGart3);
    else if ((n == 1 || n == 2) && !(a.RGart == Regelung::RGart3))
        a.RGart = plant::Wahl::Eintrag(Regelung::RGart4);
}

}  // namespace

void Verd_Typ_Anpass(Anlage& a) {
    const shell::Caption_Texte& t = texte;
    const std::string typ = rt::Trim(T(a, &Anlage::verdichter_typ));
    a.VerdTyp_Nr = typ == t.VerdTyp2_Txt ? 2 : typ == t.VerdTyp3_Txt ? 3 : 1;
}

void Leitungsdimension_Change(Anlage& a) { EnforceCompressorControl(a); }

void RGart_Change(Anlage& a) { EnforceCompressorControl(a); }

void RGart_Click(Anlage& a, RuleHost& host) {
    Verfl_Default(a, 0, host);
    EnforceCompressorControl(a);
}

void verdichter_typ_Click(Anlage& a) { Verd_Typ_Anpass(a); }

void ECO_OPT_Click(Anlage& a, RuleHost& host) {
    if (host.Anpass_Sperre != 0) return;
    a.ECO_flag = a.ECO_flag + 1 > 1 ? 0 : a.ECO_flag + 1;
}

void ECO_OPT_l_Click(Anlage& a, RuleHost& host) {
    if (a.ECO_OPT == plant::kGrau) return;
    a.ECO_OPT = a.ECO_OPT == plant::kAn ? plant::kAus : plant::kAn;
    ECO_OPT_Click(a, host);
}

void Combo1_Click(Anlage& a, RuleHost& host) { host.Auslegung_pruefen(a); }

}  // namespace rules
