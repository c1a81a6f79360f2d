// The input form's tool tips: set when the mouse moves over a control or a field gets the focus. Focus on the
// capacity and the two temperatures puts a hint into the start form's status line instead. Focus alone changes
// no input: whether the results still belong to the inputs is the calculation's record to say.
#include <string>

#include "projektdaten.h"
#include "platform/runtime/text_functions.h"
#include "shell/language_texts.h"
#include "shell/forms/start_form.h"

namespace inputform {

using shell::Caption_Texte;
using shell::StartForm;
using shell::texte;

namespace {

// Carriage return and line feed, joined into the tips that Tipps_binden builds so that those tips
// break onto a second line.
const std::string kZeilenwechsel = "\r\n";
// Shared by the name label and the ProjektNam field, so moving over either shows the same tip.
const std::string kName = "Tragen Sie hier bitte den Namen ein, den Sie im Antragsformular des DOVO verwenden.";
// Bound to the street and postcode fields, and also to entries 9 and 10 of the WRGEinsp caption
// array.
const std::string kStandort =
    "Sie bitte auch hier die gleichen Standortdaten ein, die Sie in das Antragsformular des DOVO eingetragen haben.";
// Used as the mouse tip of both Label4 and the Q0 field. Focus on Q0 sets no tool tip: it writes a
// hint into the start form's status line instead.
const std::string kQ0 =
    "Reale Kälteleistung der Anlage: Auf diese Angabe stützt sich nahezu die komplette Berechnung der Anlage. "
    "Dieses Feld sollten Sie daher als eines der ersten ausfüllen.";
const std::string kTempbereich = "Wählen Sie hier bitte den Bereich aus, der den tatsächlichen Bedingungen im "
                                 "Produktivbetrieb der Anlage am nächsten kommt.";
const std::string kProfil = "Wählen Sie hier das Profil aus, das den tatsächlichen Bedingungen im Produktivbetrieb der "
                            "Anlage am nächsten kommt.";
// The mouse tip of WRGEinsp entry 12 and the focus tip of Rechart_combo.
const std::string kRechart = "Wahl des Typ der Anlagen, bzw. der Kälteerzeuger gemäß Punkt 5.2.1 der Förderrichtlinie";
// Shared by the calculate button and its caption label.
const std::string kRechnen =
    "Start das Berechnungsverfahren, das u.a. anlagenspezifische Werte für den minimal notwendigen MEPS und den sich "
    "aus der Konstruktion ergebenden SEPR über eine Ganzjahres Simulation bestimmt.";
// Shown alone on Command3D7, and appended directly after the composed caption text of Command3D1.
const std::string kJahresgang =
    "Hier werden die Ergebnisse der Berechnungen und der Simulation in Jahres- und Tagesgängen angezeigt.";
// The mouse tip of the WartungI field and of WRGEinsp entry 5.
const std::string kWartungI =
    "Tragen Sie bitte die Kälteleistung der Anlage nach DOVO-Auslegungsbedingungen ein. Diese Kälteleistung ist "
    "maßgeblich für die Berechnung des Zuschusses bzw. des Förderbetrages gemäß Nummer 5.1 der "
    "Kälte-Klima-Richtlinie.";
const std::string kFullzustand =
    "Hier werden die Temperaturen angezeigt, die für die Berechnung der Kälteleistung nach "
    "DOVO-Auslegungsbedingungen zugrunde zu legen sind. Diese sind fest vorgegeben und von der Art des "
    "Kälteerzeugers abhängig.";
// Has no leading verb, so the caption array's tip puts "Wählen " in front of it. The focus tip of
// Leitungsdimension uses it as it stands.
const std::string kAnzahl = "Sie bitte die zutreffende Anzahl aus. Die Software passt die notwendige Regelungsart für "
                            "die Erlangung der Förderung automatisch an.";
const std::string kStufen = "Hier wird zwischen einstufigen und zweistufigen Prozessen unterschieden.";
const std::string kRegelung =
    "Auswahl der Regelung für den Verdichter. Die Software passt automatisch die notwendige Regelungsart für die "
    "Erlangung der Förderung an die Anzahl der Verdichter an.";
const std::string kVentil =
    "Bauart und Betriebsweise Expansionsventil. Beeinflusst die mögliche kleinste Temperaturspreizung im Verdampfer "
    "sowie mit den Verdichtereinsatzgrenzen die minimale Temperatur der Verflüssigung im Winter.";
const std::string kNutz = "Nutztemperatur: Diese ist bei allen Arten von Luftkühlern, die zu erreichende Raumtemperatur "
                          "bzw. bei einer Flüssigkeitskühlung zu erreichende Vorlauftemperatur.";
// Shared by Label12 as a mouse tip and by DT_v_combo as a focus tip.
const std::string kDTv =
    "Tempdifferenz zwischen Nutz- und Verdampfungstemperatur (DX Systeme) bzw. zwischen Nutztemperatur und Kühler "
    "(indirekte Systeme)an. Bei indirekten Systemen wird ein zusätzlicher Wärmeübergang von 6K berücksichtigt.";
const std::string kLamellen =
    "Lamellenabstand des Verdampfers: Notwendig zur Berechnung des benötigten elektrischen Energiebedarfes für die "
    "Abtauheizung sowie der Effizienzklasse des Verdampfers.";
const std::string kVerdampferLuefter =
    "Angabe der Summe der elektrischen Leistungsaufnahme der verwendeten Verdampfer-Lüftermotoren.";
const std::string kDirekt =
    "Wird die Nutztemperatur direkt oder über einen zusätzlichen Wärmeübergang erreicht? Bei indirekten Systemen "
    "wird ein zusätzlicher Wärmeübergang von 6K berücksichtigt.";
const std::string kGleitend =
    "Temperaturregelung konstant oder gleitend: Bei der Option gleitend hebt die Software während der Berechnung die "
    "Verdampfungstemperatur je nach Teillast der Anlage an.";
const std::string kAbtauung = "Wahl der Abtauung: Software berücksichtig je nach Temperaturbereich und Abtauverfahren "
                              "den zu erwartenden energetischen Aufwand.";
const std::string kVfltyp =
    "Wahl der Verflüssiger Bauform: Die zu erwartenden Außenlufttemperaturen und die zu erwartenden Außenluftfeuchten "
    "werden von der Software bestimmt und eine Bilanz der adiabaten Kühler erstellt.";
const std::string kDtVerfl = "Die Differenz in diesem Feld kann selbst gewählt werden oder alternativ über das linke "
                             "Dropdown-Menü bestimmt werden.";
const std::string kUmgebung = "Maximal zu erwartendene Umgebungstemperatur bei Außenaufstellung oder mittlere "
                              "Umgebungstemperatur bei Innenaufstellung.";
const std::string kWinter = "Das Feld Winterregelung beschreibt die Temperatur, auf die die Verflüssigungstemperatur "
                            "minimal abgesenkt werden kann.";
const std::string kVerflLuefter =
    "Angabe der Summe der elektrischen Leistungsaufnahme der verwendeten Verflüssiger-Lüftermotoren.";
const std::string kLuefterRegelung = "Wählen Sie bitte aus ob die Verflüssiger Lüftermotoren, wenn vorhanden, per "
                                     "Inverter geregelt sind oder ungeregelt per Ein/Aus laufen.";
const std::string kFreeDt = "Temperaturdifferenz des zu installierenden Wärmeübertragers für die freie Kühlung.";
const std::string kFreeLuefter =
    "Leistung der Ventilatoren der freien Kühlung: Die aktuelle Leistung der Ventilatoren der freien Kühlung wird "
    "über die Teillast und die Temperaturspreizung Außenluft zu Nutztemperatur angepasst.";
const std::string kPumpen = "Die erforderliche Gesamtleistung aller Sekundärpumpen bei Volllast von indirekten Anlagen.";
const std::string kPumpenRegelung =
    "Regelungsart der Sekundärpumpen: Die Software passt den Energiebedarf über die Teillast an. Evtl. weitere "
    "vorhandene Primär- oder Rückkühlerpumpen werden pauschal im Hintergrund der Berechnung berücksichtig.";

// The tip set each time the mouse moves over the control, fixed or composed at that moment.
template <class Text>
void Maustipp(ui::Control& c, Text text) {
    // The callable is copied into the handler and called on every mouse move, so a composed tip
    // reflects the language texts and field contents at that moment, not at binding time. Its
    // result is converted to std::string, so it may return anything a string can be built from.
    c.MouseMove = [&c, text](int, int, double, double) { c.SetToolTipText(std::string(text())); };
}

// Fixed tips come here. A std::string argument matches this overload and the template equally
// well, and the non-template overload wins. That is why literals are wrapped in std::string at the
// call sites: a bare const char* would deduce the template, which tries to call its argument.
void Maustipp(ui::Control& c, std::string text) {
    c.MouseMove = [&c, text](int, int, double, double) { c.SetToolTipText(text); };
}

// The tip is set when the control gets the focus rather than on mouse movement, so keyboard
// navigation also updates it. The text is captured by value.
void Fokustipp(ui::Control& c, std::string text) {
    c.GotFocus = [&c, text] { c.SetToolTipText(text); };
}

// The number indexes texte.Hinweis_Cap. The lookup happens at focus time, so the hint follows the
// language selected at that moment.
void Statuszeile(ui::Control& c, int hinweis) {
    c.GotFocus = [hinweis] {
        // When the start form is not loaded, focus does nothing, so Get is never reached on an
        // unloaded form.
        if (StartForm().Loaded()) StartForm().Get().InfoPn2.SetCaption(texte.Hinweis_Cap[hinweis]);
    };
}

}  // namespace

// Each helper copies its text into the handler it installs, so the local constants built here may
// end with this call. The handlers keep references to the controls, which are members of this
// form.
void Projektdaten::Tipps_binden() {
    // The only tips that carry kZeilenwechsel, so these show on two lines.
    const std::string kBeschreibung =
        "Sie hier bitte z.B. die interne Anlagennummer/Bezeichnung der Kälteanlage ein," + kZeilenwechsel +
        " um zwischen mehreren Anlagen am gleichen Standort unterscheiden zu können.";
    const std::string kKaeltemittel =
        "Sie hier bitte das Kältemittel aus, mit dem die Anlage betrieben werden soll oder betrieben wird." + kZeilenwechsel +
        "Einige natürliche Kältemittel (bspw. R290, R600, etc.) können sowohl mit ihrer ASHRAE-Nr. oder ihrer "
        "allgemeinen Bezeichnung gewählt werden.";
    const std::string kVdsize =
        "Die Auswahlmöglichkeiten beschreiben die Wärmeübertrager-Oberfläche im Bezug zur Verdampfer Leistung. Je "
        "größer der Verflüssiger bei gleicher Verflüssiger Leistung, desto kleiner ist die Differenz zwischen "
        "Verflüssigungs- und Umgebungstemperatur.";

    // The casts give the initializer list one element type, because a label and a text field are
    // different control classes.
    for (ui::Control* c : {static_cast<ui::Control*>(&Label1), static_cast<ui::Control*>(&ProjektNam)}) Maustipp(*c, kName);
    for (ui::Control* c : {static_cast<ui::Control*>(&Label13), static_cast<ui::Control*>(&ProBeschr)})
        Maustipp(*c, kBeschreibung);
    for (ui::Control* c : {static_cast<ui::Control*>(&Str_Hnr), static_cast<ui::Control*>(&PLZ_ort)})
        Maustipp(*c, kStandort);

    // Moving over any label of the caption array gives seven of them their tips.
    for (ui::Label& l : WRGEinsp)
        l.MouseMove = [this](int, int, double, double) {
            // Built again on each move from the namespace constant, which the lambda reads
            // directly rather than capturing.
            const std::string anzahl = "Wählen " + kAnzahl;
            const std::pair<int, const std::string*> tipps[] = {{7, &anzahl},    {5, &kWartungI}, {6, &kFullzustand},
                                                                {3, &kProfil},    {10, &kStandort}, {9, &kStandort},
                                                                {12, &kRechart}};
            for (const auto& [index, text] : tipps) WRGEinsp[index].SetToolTipText(*text);
        };

    Maustipp(Label31, kKaeltemittel);
    Fokustipp(KaelteM, kKaeltemittel);
    Maustipp(Label4, kQ0);
    Maustipp(Q0, kQ0);
    // Entry 38 of the hint captions. Q0 keeps its mouse tip from the line above because MouseMove
    // and GotFocus are separate handlers.
    Statuszeile(Q0, 38);
    Maustipp(Label18, kTempbereich);
    Fokustipp(Tempbereich, kTempbereich);
    Fokustipp(AnwendBereich, kProfil);
    Fokustipp(Rechart_combo, kRechart);
    Maustipp(Rechbutt, kRechnen);
    Maustipp(Rechbutt_l, kRechnen);
    Maustipp(Command3D6, std::string("Hier werden die Ergebnisse der Berechnungen und der Simulation angezeigt."));
    // Composed at hover time from the current language's captions. For example, it reads the chart
    // caption, then " : ", then the first and twelfth month texts joined by "-", then " COP/kWh",
    // then kJahresgang.
    Maustipp(Command3D1, [] {
        const Caption_Texte& t = texte;
        return t.Diagramm_Cap + " : " + t.Monat1_Txt + "-" + t.Monat12_Txt + " COP/kWh" + kJahresgang;
    });
    Maustipp(Picture9, std::string("Anzeige des Auslastungs- und Temperaturprofils."));

    Maustipp(WartungI, kWartungI);
    Maustipp(Fullzustand, kFullzustand);
    Fokustipp(Leitungsdimension, kAnzahl);

    Maustipp(Label28, kStufen);
    Fokustipp(Anlagenart_Combo, kStufen);
    Maustipp(Label33, std::string("Verdichter Bauart und Typ"));
    // Two separate focus tips, although Label33 above gives one combined mouse tip for both.
    const std::string kBauart = "Verdichter Bauart", kTyp = "Verdichter Typ";
    Fokustipp(Verdichterbauart, kBauart);
    Fokustipp(verdichter_typ, kTyp);
    Maustipp(Label34, kRegelung);
    Fokustipp(RGart, kRegelung);
    Maustipp(Label36, kVentil);
    Fokustipp(Combo1, kVentil);

    Maustipp(t_Nutz_lab, kNutz);
    Maustipp(t_nutz, kNutz);
    Maustipp(Label5, std::string("Die zu erwartende Verdampfungstemperatur."));
    Maustipp(t0, std::string("Die zu erwartende Verdampfungstemperatur."));
    // Focus on t0 shows hint entry 39 in the start form's status line.
    Statuszeile(t0, 39);
    Maustipp(Label12, kDTv);
    Fokustipp(DT_v_combo, kDTv);
    Maustipp(Label7, std::string("Die Auswahlmöglichkeiten beschreiben die Wärmeübertrager-Oberfläche im Bezug zur "
                                 "Verflüssiger Leistung. Je größer der Verflüssiger bei gleicher Verdampfer Leistung, "
                                 "desto kleiner ist die Differenz zwischen Verdampfungs- und Umgebungstemperatur."));
    // Label8 on the condenser side later gets this same text, while VFlsize gets its own kVflsize.
    Fokustipp(vdsize, kVdsize);
    Maustipp(Label46, kLamellen);
    const std::string kVerdaEff =
        "Die elektrische Leistungsaufnahme der Verdampfer Lüfter wird vom Programm in Abhängigkeit von der "
        "Kälteleistung, der Effizienzklasse und der Angaben zum Verdampfer bestimmt.";
    Fokustipp(Lamm_AB_combo, kLamellen);
    Fokustipp(VERDA_Eff_combo, kVerdaEff);
    Maustipp(Label43, kVerdampferLuefter);
    Maustipp(LueftcapVerDa, kVerdampferLuefter);
    // These lists hold a single pointer type, so unlike the mixed lists above they need no casts.
    for (ui::OptionButton* o : {&Dir_opt, &Indir_opt}) Maustipp(*o, kDirekt);
    for (ui::OptionButton* o : {&Gleitopt, &ConstOpt}) Maustipp(*o, kGleitend);
    Maustipp(PNRG, kAbtauung);
    // All five defrost options share the panel's tip. ohneAbt gets none here.
    for (ui::OptionButton* o : {&ELABTau, &HeissGAbt, &KaltGAbt, &Umluft_Abt, &WSoleAbt}) Maustipp(*o, kAbtauung);

    Maustipp(Label38, kVfltyp);
    Fokustipp(Vfl_typ, kVfltyp);
    Maustipp(Label8, kVdsize);
    const std::string kVflsize =
        "Die Auswahlmöglichkeiten beschreiben die Wärmetauscher-Oberfläche im Bezug zur Verflüssiger Leistung. Je "
        "größer der Verflüssiger bei gleicher Verflüssiger Leistung, desto kleiner ist die Differenz zwischen "
        "Verflüssigungs- und Umgebungstemperatur.";
    Fokustipp(VFlsize, kVflsize);
    Maustipp(Label50, kDtVerfl);
    Fokustipp(dtVerfl, kDtVerfl);
    Maustipp(Label9, kUmgebung);
    Fokustipp(tambient, kUmgebung);
    // Tc has no tool tip of its own here; focus only shows hint entry 40 in the status line.
    Statuszeile(Tc, 40);
    Maustipp(Label35, kWinter);
    Fokustipp(WinterRGart, kWinter);
    Maustipp(Label44, std::string("Ist Wassergekühlt oder Kaskade ausgewählt, muss ein entsprechendes Kühlwassernetz "
                                  "bzw. obere Stufe vorhanden sein, dessen Vorlauftemperatur (Wassereintrittstemperatur "
                                  "bzw. Verflüssigung der Kaskade) sie in einem weiteren Eingabefeld angeben."));
    const std::string kVerflEff =
        "Die elektrische Leistungsaufnahme der Verflüssiger Lüfter wird vom Programm in Abhängigkeit von der "
        "Kälteleistung, der Effizienzklasse und der Angaben zum Verflüssiger bestimmt.";
    Fokustipp(VERFL_Eff_combo, kVerflEff);
    Maustipp(Label40, kVerflLuefter);
    Maustipp(Lueftcap, kVerflLuefter);
    Maustipp(Label63, kLuefterRegelung);
    Fokustipp(RGartL, kLuefterRegelung);
    // Rebuilt from the language captions on each mouse move, so it follows a change of language
    // without rebinding.
    Maustipp(Druck_butt, [] { return texte.Berechnung_Cap + " " + texte.Druck_Cap + " " + texte.GasK_Cap; });
    // Captures this to read the refrigerant's current text at hover time. LTrim drops leading
    // blanks: with an empty Berechnung_Cap the text would otherwise start with a space.
    Maustipp(Leistbutt, [this] {
        const Caption_Texte& t = texte;
        return rt::LTrim(t.Berechnung_Cap + " " + t.Temperatur_Cap + " " + t.TalvCap_47 + " " + KaelteM.Text() +
                                "Berechnung über die Auswahl des Kältemittels, die Art des Expansionsventils und die "
                                "Einsatzgrenzen der Verdichter.");
    });

    Maustipp(FreeCoolLab,
             std::string(" Option freie Kühlung: Die Software prüft, ob die Außentemperaturen mit der in dem "
                         "darunterliegenden Feld angegebenen Temperaturdifferenz des zu installierenden "
                         "Wärmeübertragers ausreichen, um eine Kühlung zu gewährleisten."));
    Maustipp(FreeC_dt_Label, kFreeDt);
    Maustipp(dt_freeC, kFreeDt);
    Maustipp(Pel_freecool_label, kFreeLuefter);
    Maustipp(Pel_freeCool, kFreeLuefter);
    Maustipp(Label37, kPumpen);
    Maustipp(PumpCap, kPumpen);
    Maustipp(Label39, kPumpenRegelung);
    Fokustipp(RGartP, kPumpenRegelung);
    // Trimmed for the same reason as Leistbutt's tip: an empty first caption would leave a leading
    // space.
    Maustipp(DtailsWRG, [] {
        return rt::LTrim(texte.Einstellungen_Cap + "/" + texte.Details_Cap + " " + texte.WRG_Cap);
    });

    Maustipp(Command3D7, kJahresgang);
    Maustipp(MEPS, std::string("Minimum Efficiency Performance Standard"));
    // The three print controls share one tip, composed at each mouse move.
    for (ui::Control* c : {static_cast<ui::Control*>(&mPributt), static_cast<ui::Control*>(&Printbutt),
                           static_cast<ui::Control*>(&Printbutt_l)})
        Maustipp(*c, [] { return texte.Drucken_Cap + " " + texte.DruckTip_Cap; });
}

}  // namespace inputform
