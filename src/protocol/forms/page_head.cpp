#include "page_head.h"

#include <QRectF>
#include <algorithm>
#include <vector>

#include "form_elements.h"
#include "platform/draw/fitted_text.h"
#include "platform/ui/twips.h"
#include "platform/runtime/text_functions.h"
#include "protocol/date_text.h"
#include "protocol/protocol_inputs.h"
#include "protocol/protocol_lines.h"
#include "protocol_window.h"
#include "shell/forms/start_form.h"
#include "shell/language_texts.h"
#include "shell/program_state.h"
#include "shell/settings.h"

namespace protocol {

using shell::Caption_Texte;
using shell::StartForm;
using shell::kparam;
using shell::prog;
using shell::texte;

namespace {

// Where the printed and the screen head put their lines, as fractions of the page.
struct Kopf_Masse {
    double linie_von;  // rules run from here to 0.94
    double linie_oben;
    double spalte;     // the text column
    double spalte2;    // the value column, this much further
    double seite_x;    // the page number
    double logo_x;     // the logo's left edge: the title and the report lines end before it
    double logo_y;     // the logo's top
};

constexpr Kopf_Masse kDruck{0.04, 0.005, 0.041, 0.22, 0.85, 0.65, 0.01};
constexpr Kopf_Masse kAnsicht{0, 0, 0.01, 0.15, 0.77, 0.55, 0.003};
constexpr double kRechterRand = 0.94;
// The logo's place ends above the rule under the site lines (0.096 H).
constexpr double kLogoUnten = 0.09;
// The width of an A4 sheet, for the screen's page without a printer.
constexpr double kA4_Breite_twips = 11906;

// The logo's place in the head of a page W x H: from its corner to the head's right edge and to kLogoUnten.
QRectF Logo_Platz(const Kopf_Masse& m, double W, double H) {
    return {QPointF(m.logo_x * W, m.logo_y * H), QPointF(kRechterRand * W, kLogoUnten * H)};
}

// A logo of its natural size `natuerlich` in its place, keeping its proportions: that size where it fits, else as
// large as fits.
QRectF Eingepasst(QSizeF natuerlich, const QRectF& platz) {
    if (natuerlich.isEmpty()) return {platz.topLeft(), QSizeF()};
    const double f = std::min({1.0, platz.width() / natuerlich.width(), platz.height() / natuerlich.height()});
    return {platz.topLeft(), natuerlich * f};
}


// The report lines of the full head stand between these heights.
constexpr double kErsteReihe = 0.022, kLetzteReihe = 0.082;

// The project's name, which identifies the submission, whole: a name wider than its column goes on in a second row;
// only what would need a third is cut.
std::vector<std::string> Name_in_Reihen(const draw::Canvas& c, const std::string& name, double breite) {
    std::vector<std::string> reihen = draw::WrappedText(c, name, breite);
    if (reihen.empty()) return {""};
    if (reihen.size() <= 2) return reihen;
    std::string rest = reihen[1];
    for (std::size_t r = 2; r < reihen.size(); ++r) rest += " " + reihen[r];
    return {reihen[0], draw::FittedText(c, rest, breite)};
}

void Titel_fett(draw::Canvas& c, double x, double y, const std::string& titel, double bis) {
    c.SetFontBold(true);
    Text_bis(c, x, y, titel, bis);
    c.SetFontBold(false);
}

std::string Nutzer_Zeile(const std::string& text) {
    const Caption_Texte& t = texte;
    return t.Benutzer_Cap + prog.Trenn + " " + rt::RTrim(kparam.Nutzer_Name) + "  -  " + t.Seite_Cap + " : " +
           text;
}

void Voller_Kopf(draw::Canvas& c, const Kopf_Masse& m, double W, double H, const std::string& titel,
                 const std::string& text, bool logo) {
    const Caption_Texte& t = texte;
    const std::string& T = prog.Trenn;
    const auto Regel = [&](double y) { c.Line(m.linie_von * W, y * H, 0.94 * W, y * H); };
    Regel(m.linie_oben);
    Regel(0.135);
    const double bis = (logo ? m.logo_x - 0.01 : kRechterRand) * W;
    Text_bis(c, m.spalte * W, 0.005 * H, titel, bis);
    std::vector<std::string> zeilen;
    const std::vector<std::string> name = Name_in_Reihen(c, protokoll.Proj_Name, bis - (m.spalte + m.spalte2) * W);
    for (std::size_t r = 0; r < name.size(); ++r)
        zeilen.push_back((r == 0 ? t.Projekt_Cap + T : std::string()) + kZweispaltig + name[r]);
    for (const std::string& zeile : {t.Beschreibung_Cap + T + kZweispaltig + protokoll.Proj_Beschr,
                                     protokoll.Prot_Standort, protokoll.Prot_Strasse, protokoll.Prot_Ort})
        zeilen.push_back(zeile);
    // Five rows 0.015 H apart; a sixth, the name's second, closes them up between the same first and last row.
    const double schritt = (kLetzteReihe - kErsteReihe) / (zeilen.size() - 1);
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        Druck_Zeile(c, m.spalte * W, (kErsteReihe + i * schritt) * H, zeilen[i], m.spalte2 * W, bis);
    Regel(0.096);
    Text_an(c, m.spalte * W, 0.1 * H, t.Datum_Cap + T + Datum_Text(0));
    Text_an(c, m.seite_x * W, 0.116 * H, t.Seite_Cap + T + text);
    Text_an(c, m.spalte * W, 0.116 * H, "Anlage zum Förderprogramm für effiziente Kälte- und Klimaanlagen");
}

// The logo of the printed head: the start form's logo picture.
draw::Picture Start_Logo() {
    if (!StartForm().Loaded()) return {};
    return draw::Picture(StartForm()->Picture_p.Picture());
}

}  // namespace

void Druck_Zeile(draw::Canvas& c, double x, double y, const std::string& zeile, double spalte2, double bis) {
    const auto p = zeile.find(kZweispaltig);
    if (p == std::string::npos) {
        Text_bis(c, x, y, zeile, bis);
        return;
    }
    Text_bis(c, x, y, zeile.substr(0, p), x + spalte2);
    Text_bis(c, x + spalte2, y, zeile.substr(p + std::string(kZweispaltig).size()), bis);
}

void Kopf_zeichnen(draw::Canvas& c, bool druck, double W, double H, const std::string& titel,
                   const std::string& text, bool logo) {
    if (kparam.PrintHead_Mode != 1) {
        Voller_Kopf(c, druck ? kDruck : kAnsicht, W, H, titel, text, logo);
        return;
    }
    const double oben = druck ? 0.1 : 0.11;
    Titel_fett(c, 0.1 * W, oben * H, titel, kRechterRand * W);
    Text_bis(c, 0.1 * W, (oben + 0.02) * H, Nutzer_Zeile(text), kRechterRand * W);
    if (!druck) return;
    const Caption_Texte& t = texte;
    Text_bis(c, 0.1 * W, 0.14 * H, t.Projekt_Cap + "  : " + protokoll.Proj_Name, 0.49 * W);
    Text_bis(c, 0.5 * W, 0.14 * H, t.Beschreibung_Cap + " : " + protokoll.Proj_Beschr, kRechterRand * W);
}

void Druck_Kopf(draw::Printer& printer, const std::string& titel, const std::string& text, double breite,
                double hoehe, int lage) {
    printer.SetOrientation(lage > 1 ? draw::vbPRORLandscape : draw::vbPRORPortrait);
    printer.SetDrawWidth(2);
    printer.SetFontSize(8);
    printer.SetFontName("Arial");
    const double W = breite != 0 ? breite : printer.Width();
    const double H = hoehe != 0 ? hoehe : printer.Height();
    printer.Scale(0, 0, W, H);
    const draw::Picture logo = Start_Logo();
    Kopf_zeichnen(printer, true, W, H, titel, text, !logo.Empty());
    if (kparam.PrintHead_Mode != 1) Logo_drucken(printer, logo, W, H);
}

void Logo_drucken(draw::Canvas& c, const draw::Picture& logo, double W, double H) {
    const QRectF platz = Eingepasst(c.PictureSize(logo), Logo_Platz(kDruck, W, H));
    c.PaintPicture(logo, platz.x(), platz.y(), platz.width(), platz.height());
}

void Bildschirm_Seite(double& W, double& H) {
    W = draw::ThePrinter().Width();
    H = draw::ThePrinter().Height();
    if (W == 0 && H == 0) {
        W = 2150;
        H = 2900;
    }
}

void Ansicht_Kopf(ErgebEdit& fenster, const std::string& titel, const std::string& text) {
    draw::Canvas& c = fenster.Canvas();
    c.SetDrawWidth(2);
    c.SetFontSize(7 * fenster.Schriftfaktor());
    double W = 0, H = 0;
    Bildschirm_Seite(W, H);
    if (kparam.PrintHead_Mode == 1) {
        Kopf_zeichnen(c, false, W, H, titel, text, false);
        return;
    }
    const draw::Picture logo = draw::LoadPicture(kparam.Logo_Pfad);
    Kopf_zeichnen(c, false, W, H, titel, text, !logo.Empty());
    // Without a logo the empty box would cover the head's rules.
    fenster.Picture1.SetVisible(!logo.Empty());
    if (logo.Empty()) return;
    // In the window's twips; as wide a share of the page as on the printed sheet, whose width W stands for.
    const QRectF seite = Logo_Platz(kAnsicht, W, H);
    const QRectF platz(QPointF(fenster.Twips_X(seite.left()), fenster.Twips_Y(seite.top())),
                       QPointF(fenster.Twips_X(seite.right()), fenster.Twips_Y(seite.bottom())));
    const double blatt = draw::ThePrinter().Width() > 0 ? draw::ThePrinter().Width() : kA4_Breite_twips;
    const QSize pixel = logo.Image().size();
    const double breite = fenster.Twips_X(pixel.width() * draw::kTwipsPerInch / draw::kPictureDpi * W / blatt) -
                          fenster.Twips_X(0);
    const QRectF bild = Eingepasst(QSizeF(breite, breite * pixel.height() / pixel.width()), platz);
    fenster.Picture1.Move(bild.left(), bild.top(), bild.width(), bild.height());
    fenster.Picture1.SetPicture(logo.Image().scaled(ui::TwipsToPixels(bild.width()), ui::TwipsToPixels(bild.height()),
                                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace protocol
