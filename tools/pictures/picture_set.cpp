#include "pictures/picture_set.h"

#include "pictures/drawings.h"

namespace pictures {

namespace {

// Sizes in pixels (twips / 15) of the boxes that show the pictures.
constexpr QSize kFace{161, 33};        // picture buttons of 2415 x 495 twips
constexpr QSize kSmallButton{37, 33};  // picture buttons without caption, 555 x 495 twips
constexpr QSize kSideStrip{149, 505};  // side picture columns of 2235 twips width
constexpr QSize kCompressor{97, 93};   // the compressor panel of 1455 x 1395 twips
constexpr QSize kSlide{160, 136};      // keeps a 24-bit file between 40000 and 70000 bytes
constexpr QSize kStartStrip{207, 63};  // the bordered box of 3135 x 975 twips

PictureSpec Face(const char* name, const char* purpose, ButtonRole role) {
    return {name, kFace, purpose, [role](QSize s) { return ButtonFace(s, role); }};
}

PictureSpec Small(const char* name, const char* purpose, Motif motif) {
    return {name, kSmallButton, purpose, [motif](QSize s) { return IconButton(s, motif); }};
}

PictureSpec Back(const char* name, QSize size, const char* purpose, Backdrop kind) {
    return {name, size, purpose, [kind](QSize s) { return Background(s, kind); }};
}

PictureSpec Side(const char* name, const char* purpose, Motif motif, int shade) {
    return {name, kSideStrip, purpose, [motif, shade](QSize s) { return SidePicture(s, motif, shade); }};
}

PictureSpec SlideSpec(const char* name, Motif motif, int shade) {
    return {name, kSlide, "installer slideshow", [motif, shade](QSize s) { return Slide(s, motif, shade); }};
}

std::vector<PictureSpec> Build() {
    using B = ButtonRole;
    using M = Motif;
    return {
        Face("OKcap.bmp", "face of every O.K. button", B::Confirm),
        Face("abcap.bmp", "face of every cancel button", B::Cancel),
        Face("endcap.bmp", "face of the start screen's exit button", B::Cancel),
        Face("brcap.bmp", "face of the calculate buttons", B::Calculate),
        Face("prcap.bmp", "face of the print and printer buttons", B::Neutral),
        Face("hpcap.bmp", "face of the help buttons", B::Neutral),
        Face("diacap.bmp", "face of the results and profile buttons", B::Neutral),
        Face("loghcap.bmp", "face of the log p-h diagram button", B::Neutral),
        Face("pscap.bmp", "face of the save and store buttons", B::Neutral),
        Face("plcap.bmp", "face of the climate editor's load button", B::Neutral),
        Face("stcap.bmp", "face of the settings and data buttons", B::Neutral),
        Face("1STCAP.bmp", "face of the start screen's diagnosis button", B::Neutral),
        Face("SU2_CAP.bmp", "face of the start screen's monitoring button", B::Neutral),
        Small("diacaps.bmp", "small results-viewer and profile buttons", M::BarChart),
        Small("brcaps.bmp", "small design-point calculation buttons", M::Calculator),
        Small("mICAP.bmp", "small button that shows the result panel", M::Table),
        Small("mprcap.bmp", "small print button of the result panel", M::Printer),
        Small("mpscap.bmp", "small save button of the climate editor", M::Disk),
        Small("mSTCAP.bmp", "small settings and details buttons", M::Gear),
        {"EvcapH.bmp", {54, 40}, "evaporator pictogram of the plant page", EvaporatorPictogram},
        {"verdhh2.bmp", kCompressor, "semi-hermetic reciprocating compressor", ReciprocatingCompressor},
        {"verdSC2.bmp", kCompressor, "scroll compressor", ScrollCompressor},
        {"verdSCh2.bmp", kCompressor, "screw compressor", ScrewCompressor},
        {"effbar.bmp", {695, 88}, "efficiency scale of the protocol", EfficiencyBar},
        {"iceCube.bmp", {249, 315}, "decoration of dialogs and installer", IceCube},
        {"logo.bmp", {96, 64}, "program emblem: start screen header, results viewer",
         [](QSize s) { return Emblem(s, Qt::white); }},
        {"headline.bmp", {560, 64}, "start screen header band", HeaderBanner},
        {"version.bmp", {200, 64}, "start screen header end, under the creation date", HeaderEnd},
        {"Buttom.bmp", {420, 24}, "start screen foot strip", BaseStrip},
        {"Pic2.bmp", kStartStrip, "refrigerant circuit strip: start screen, help box", CircuitStrip},
        {"Pic7.bmp", kStartStrip, "summer and winter strip: start screen", SeasonStrip},
        {"Fehler.bmp", {128, 96}, "warning sign of the installer's finish page when steps failed", ErrorPicture},
        {"pic3.bmp", {400, 180}, "installer finish page", FinishPicture},
        {"pic4.bmp", {260, 120}, "installer window, lower left", PlantPicture},
        Side("backg01.bmp", "installer side picture: start", M::Snowflake, 0),
        Side("backg02.bmp", "installer side picture: copying", M::Compressor, 1),
        Side("backg03.bmp", "installer side picture: copying", M::Condenser, 2),
        Side("backg04.bmp", "installer side picture: copying", M::Valve, 3),
        Side("backg05.bmp", "installer side picture: copying", M::Evaporator, 4),
        Side("backg06.bmp", "installer side picture: catalogues", M::Thermometer, 5),
        Side("backg07.bmp", "installer side picture: catalogues", M::Gauge, 6),
        Side("BackG08.bmp", "side picture: catalogues, design defaults dialog", M::Gear, 7),
        Side("backg09.bmp", "side picture: catalogues, project dialog", M::Circuit, 8),
        Side("backg10.bmp", "installer side picture: catalogues", M::Sun, 9),
        Side("BackG17.bmp", "side picture: installation done, heating page", M::Check, 10),
        SlideSpec("slide01.bmp", M::Condenser, 0),
        SlideSpec("slide02.bmp", M::Evaporator, 1),
        SlideSpec("slide03.bmp", M::Compressor, 2),
        SlideSpec("slide04.bmp", M::Gauge, 3),
        SlideSpec("slide05.bmp", M::Drop, 4),
        SlideSpec("slide06.bmp", M::BarChart, 5),
        Back("QZ_Bk011.jpg", {1280, 1360}, "background of windows and the plant page", Backdrop::Form),
        Back("QZ_Back01.jpg", {920, 620}, "background of panels and dialogs", Backdrop::Panel),
        Back("QZ_Bk042.jpg", {480, 500}, "results, progress and evaporator panels", Backdrop::Cold),
        Back("QZ_Bk00.jpg", {192, 1200}, "side button columns", Backdrop::SideColumn),
        Back("QZ_Back_R.jpg", {690, 290}, "condenser panel", Backdrop::Warm),
        Back("QZ_Bk041.jpg", {640, 550}, "help box and start screen panels", Backdrop::Panel),
        Back("QZ_Back02.jpg", {173, 285}, "start screen button panel", Backdrop::SideColumn),
        Back("QZ_Back031.jpg", {265, 285}, "start screen drawing panel", Backdrop::Cold),
        Back("QZ_Bk032.jpg", {369, 133}, "project dialog's new-folder panel", Backdrop::Panel),
        Back("QZ_Back0m.jpg", {460, 48}, "field rows of the design defaults dialog", Backdrop::Field),
        Back("QZ_Bk01.jpg", {705, 549}, "heat-recovery dialog", Backdrop::HeatRecovery),
        Back("QZ_Bk0v.jpg", {705, 69}, "heat-recovery dialog's button bar", Backdrop::Bar),
        {"qzsample.jpg", {260, 80}, "sample logo of the page heads, replaced by the user's", LogoPlaceholder},
        {"wendrasol.ico", {64, 64}, "window icon", [](QSize s) { return Emblem(s, Qt::transparent); }},
    };
}

}  // namespace

const std::vector<PictureSpec>& PictureSet() {
    static const std::vector<PictureSpec> set = Build();
    return set;
}

std::vector<QString> SlideNames() {
    std::vector<QString> names;
    for (const PictureSpec& entry : PictureSet())
        if (entry.name.startsWith("slide")) names.push_back(entry.name);
    return names;
}

}  // namespace pictures
