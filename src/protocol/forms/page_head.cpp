#include "page_head.h"

#include <QRectF>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "form_elements.h"
#include "platform/draw/fitted_text.h"
#include "platform/ui/twips.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/text_functions.h"
#include "protocol/date_text.h"
#include "protocol/protocol_inputs.h"
#include "protocol/protocol_lines.h"
#include "protocol/protocol_texts.h"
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
    double logo_x;     // the logo's left edge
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

// The report lines of the full head: five rows from the first height to the last, 0.015 H apart. More rows close up
// between the same heights, down to one text line apart; beyond that the head grows downwards.
constexpr double kErsteReihe = 0.022, kLetzteReihe = 0.082, kReihenschritt = 0.015;
constexpr std::size_t kUeblicheReihen = 5;
// The rows a report line may take: the project's name, which identifies the submission, as many as a long name
// needs; a street or a place two; the description and the site caption one, cut where they do not fit.
constexpr std::size_t kNamensreihen = 5, kAdressreihen = 2;
// A row stands beside the logo where it comes nearer to it than this share of H, and then ends this share of W
// before the logo.
constexpr double kLogoAbstand_H = 0.003, kLogoAbstand_W = 0.01;

// A report line of the head and the rows it may take.
struct Berichtszeile {
    std::string zeile;
    std::size_t hoechstens;
};

// One row of the head: its height (a share of H), its report line and the right end of its texts.
struct Kopfreihe {
    double y;
    std::string zeile;
    double bis;
};

// The text in rows, row r no wider than breite(r), broken at blanks; at most `hoechstens` rows, of which the last
// ends with "…" where the text goes on beyond it.
std::vector<std::string> In_Reihen(const draw::Canvas& c, const std::string& text,
                                   const std::function<double(std::size_t)>& breite, std::size_t hoechstens) {
    std::vector<std::string> reihen;
    // Counted in the code page, in which the rows are beginnings of the rest.
    std::string rest = rt::Utf8ToAnsi(text);
    while (!rest.empty() && reihen.size() < hoechstens) {
        const double b = breite(reihen.size());
        if (reihen.size() + 1 == hoechstens) {
            reihen.push_back(draw::FittedText(c, rt::AnsiToUtf8(rest), b));
            break;
        }
        const std::vector<std::string> umbrochen = draw::WrappedText(c, rt::AnsiToUtf8(rest), b);
        if (umbrochen.empty()) break;
        reihen.push_back(umbrochen.front());
        rest = rt::LTrim(rest.substr(rt::Utf8ToAnsi(umbrochen.front()).size()));
    }
    if (reihen.empty()) reihen.push_back("");
    return reihen;
}

// The report lines in rows `schritt` apart from the first row on. A row that stands beside the logo ends before it,
// a row below it at the head's right edge; a value longer than its row goes on in the value column of the rows below.
std::vector<Kopfreihe> Reihen_anordnen(const draw::Canvas& c, const Kopf_Masse& m, double W, double H,
                                       const std::optional<QRectF>& logo, const std::vector<Berichtszeile>& zeilen,
                                       double schritt) {
    const double zeile = c.TextHeight("Hg");
    const auto bis = [&](double y) {
        const bool daneben = logo && y * H < logo->bottom() + kLogoAbstand_H * H &&
                             y * H + zeile > logo->top() - kLogoAbstand_H * H;
        return daneben ? logo->left() - kLogoAbstand_W * W : kRechterRand * W;
    };
    std::vector<Kopfreihe> reihen;
    for (const Berichtszeile& z : zeilen) {
        const std::size_t p = z.zeile.find(kZweispaltig);
        const bool zweispaltig = p != std::string::npos;
        const std::string wert = zweispaltig ? z.zeile.substr(p + std::string(kZweispaltig).size()) : z.zeile;
        const double x = (m.spalte + (zweispaltig ? m.spalte2 : 0)) * W;
        const std::size_t erste = reihen.size();
        const auto y = [&](std::size_t r) { return kErsteReihe + static_cast<double>(erste + r) * schritt; };
        const std::vector<std::string> teile =
            In_Reihen(c, wert, [&](std::size_t r) { return bis(y(r)) - x; }, z.hoechstens);
        for (std::size_t r = 0; r < teile.size(); ++r) {
            const std::string links = r == 0 && zweispaltig ? z.zeile.substr(0, p) : std::string();
            reihen.push_back({y(r), zweispaltig ? links + kZweispaltig + teile[r] : teile[r], bis(y(r))});
        }
    }
    return reihen;
}

// The report lines in the rows they take: five rows as the head has them; more rows closer together.
std::vector<Kopfreihe> Kopfreihen(const draw::Canvas& c, const Kopf_Masse& m, double W, double H,
                                  const std::optional<QRectF>& logo, const std::vector<Berichtszeile>& zeilen) {
    const double zeile = c.TextHeight("Hg") / H;
    double schritt = kReihenschritt;
    std::vector<Kopfreihe> reihen = Reihen_anordnen(c, m, W, H, logo, zeilen, schritt);
    // Closer rows may put another row beside the logo and so change the rows needed: a few rounds settle it.
    for (int runde = 0; runde < 3 && reihen.size() > kUeblicheReihen; ++runde) {
        const double enger = std::max(zeile, (kLetzteReihe - kErsteReihe) / static_cast<double>(reihen.size() - 1));
        if (enger == schritt) break;
        schritt = enger;
        reihen = Reihen_anordnen(c, m, W, H, logo, zeilen, schritt);
    }
    return reihen;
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

double Voller_Kopf(draw::Canvas& c, const shell::Seitenkopf& kopf, const Kopf_Masse& m, double W, double H,
                   const std::string& titel, const std::string& text, const std::optional<QRectF>& logo) {
    const Caption_Texte& t = texte;
    const std::string& T = prog.Trenn;
    const std::vector<Kopfreihe> reihen =
        Kopfreihen(c, m, W, H, logo,
                   {{t.Projekt_Cap + T + kZweispaltig + kopf.Proj_Name, kNamensreihen},
                    {t.Beschreibung_Cap + T + kZweispaltig + kopf.Proj_Beschr, 1},
                    {kopf.Prot_Standort, 1},
                    {kopf.Prot_Strasse, kAdressreihen},
                    {kopf.Prot_Ort, kAdressreihen}});
    const double zuwachs = std::max(0.0, reihen.back().y - kLetzteReihe);
    const auto Regel = [&](double y) { c.Line(m.linie_von * W, y * H, kRechterRand * W, y * H); };
    Regel(m.linie_oben);
    Regel(0.135 + zuwachs);
    const double titel_bis = logo ? logo->left() - kLogoAbstand_W * W : kRechterRand * W;
    Text_bis(c, m.spalte * W, 0.005 * H, titel, titel_bis);
    for (const Kopfreihe& r : reihen) Druck_Zeile(c, m.spalte * W, r.y * H, r.zeile, m.spalte2 * W, r.bis);
    Regel(0.096 + zuwachs);
    Text_an(c, m.spalte * W, (0.1 + zuwachs) * H, t.Datum_Cap + T + Datum_Text(0));
    Text_an(c, m.seite_x * W, (0.116 + zuwachs) * H, t.Seite_Cap + T + text);
    Text_an(c, m.spalte * W, (0.116 + zuwachs) * H,
            Protokoll_Texte_jetzt().Foerderprogramm);
    return zuwachs;
}

// The short head on paper: the title, the user line, and the project beside the description; a name longer than its
// half of the line goes on in the rows below.
double Kurzer_Kopf(draw::Canvas& c, const shell::Seitenkopf& kopf, bool druck, double W, double H,
                   const std::string& titel, const std::string& text) {
    const double oben = druck ? 0.1 : 0.11;
    Titel_fett(c, 0.1 * W, oben * H, titel, kRechterRand * W);
    Text_bis(c, 0.1 * W, (oben + 0.02) * H, Nutzer_Zeile(text), kRechterRand * W);
    if (!druck) return 0;
    const Caption_Texte& t = texte;
    const std::vector<std::string> name = In_Reihen(
        c, t.Projekt_Cap + "  : " + kopf.Proj_Name, [&](std::size_t) { return 0.39 * W; }, kNamensreihen);
    const double zeile = c.TextHeight("Hg");
    for (std::size_t r = 0; r < name.size(); ++r) Text_an(c, 0.1 * W, 0.14 * H + r * zeile, name[r]);
    Text_bis(c, 0.5 * W, 0.14 * H, t.Beschreibung_Cap + " : " + kopf.Proj_Beschr, kRechterRand * W);
    return static_cast<double>(name.size() - 1) * zeile / H;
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

double Kopf_zeichnen(draw::Canvas& c, const shell::Seitenkopf& kopf, bool druck, double W, double H,
                     const std::string& titel, const std::string& text, const std::optional<QRectF>& logo) {
    if (kparam.PrintHead_Mode != 1) return Voller_Kopf(c, kopf, druck ? kDruck : kAnsicht, W, H, titel, text, logo);
    return Kurzer_Kopf(c, kopf, druck, W, H, titel, text);
}

double Druck_Kopf(draw::Printer& printer, const shell::Seitenkopf& kopf, const std::string& titel,
                  const std::string& text, double breite, double hoehe, int lage) {
    printer.SetOrientation(lage > 1 ? draw::vbPRORLandscape : draw::vbPRORPortrait);
    printer.SetDrawWidth(2);
    printer.SetFontSize(8);
    printer.SetFontName("Arial");
    const double W = breite != 0 ? breite : printer.Width();
    const double H = hoehe != 0 ? hoehe : printer.Height();
    printer.Scale(0, 0, W, H);
    const draw::Picture logo = Start_Logo();
    std::optional<QRectF> ort;
    if (!logo.Empty()) ort = Logo_Ort(printer, logo, W, H);
    const double zuwachs = Kopf_zeichnen(printer, kopf, true, W, H, titel, text, ort);
    if (kparam.PrintHead_Mode != 1) Logo_drucken(printer, logo, W, H);
    return zuwachs;
}

QRectF Logo_Ort(const draw::Canvas& c, const draw::Picture& logo, double W, double H) {
    return Eingepasst(c.PictureSize(logo), Logo_Platz(kDruck, W, H));
}

void Logo_drucken(draw::Canvas& c, const draw::Picture& logo, double W, double H) {
    const QRectF ort = Logo_Ort(c, logo, W, H);
    c.PaintPicture(logo, ort.x(), ort.y(), ort.width(), ort.height());
}

void Bildschirm_Seite(double& W, double& H) {
    W = draw::ThePrinter().Width();
    H = draw::ThePrinter().Height();
    if (W == 0 && H == 0) {
        W = 2150;
        H = 2900;
    }
}

double Ansicht_Kopf(ErgebEdit& fenster, const std::string& titel, const std::string& text) {
    draw::Canvas& c = fenster.Canvas();
    c.SetDrawWidth(2);
    c.SetFontSize(7 * fenster.Schriftfaktor());
    double W = 0, H = 0;
    Bildschirm_Seite(W, H);
    const shell::Seitenkopf& kopf = protokoll.Kopf;
    if (kparam.PrintHead_Mode == 1) return Kopf_zeichnen(c, kopf, false, W, H, titel, text, std::nullopt);
    const draw::Picture logo = draw::LoadPicture(kparam.Logo_Pfad);
    // Without a logo the empty box would cover the head's rules.
    fenster.Picture1.SetVisible(!logo.Empty());
    if (logo.Empty()) return Kopf_zeichnen(c, kopf, false, W, H, titel, text, std::nullopt);
    // In the window's twips; as wide a share of the page as on the printed sheet, whose width W stands for.
    const QRectF seite = Logo_Platz(kAnsicht, W, H);
    const QRectF platz(QPointF(fenster.Twips_X(seite.left()), fenster.Twips_Y(seite.top())),
                       QPointF(fenster.Twips_X(seite.right()), fenster.Twips_Y(seite.bottom())));
    const double blatt = draw::ThePrinter().Width() > 0 ? draw::ThePrinter().Width() : kA4_Breite_twips;
    const QSize pixel = logo.Image().size();
    // Twips of the window per unit of the page, across and down.
    const double fx = fenster.Twips_X(1) - fenster.Twips_X(0), fy = fenster.Twips_Y(1) - fenster.Twips_Y(0);
    const double breite = pixel.width() * draw::kTwipsPerInch / draw::kPictureDpi * W / blatt * fx;
    const QRectF bild = Eingepasst(QSizeF(breite, breite * pixel.height() / pixel.width()), platz);
    fenster.Picture1.Move(bild.left(), bild.top(), bild.width(), bild.height());
    fenster.Picture1.SetPicture(logo.Image().scaled(ui::TwipsToPixels(bild.width()), ui::TwipsToPixels(bild.height()),
                                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return Kopf_zeichnen(c, kopf, false, W, H, titel, text,
                         QRectF(seite.topLeft(), QSizeF(bild.width() / fx, bild.height() / fy)));
}

}  // namespace protocol
