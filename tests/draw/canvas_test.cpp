/*
 * Tests draw::Canvas on a RecordingSurface: each drawing call is recorded with its pixel
 * coordinates, pen, colour, fill and font, and each test checks the last call or the canvas's own
 * state afterwards. The canvas maps twips by default, or a user scale whose two axes map on their
 * own, with y growing upward when the top value is larger. Print moves the current position by the
 * text's measures in user units, and the shape calls take the pen, fill and colour settings kept
 * on the canvas. Invalid scales and sizes, and non-finite coordinates, leave the state unchanged
 * or draw nothing.
 */
#include "platform/draw/canvas.h"
#include "platform/draw/fitted_text.h"
#include "platform/draw/recording_surface.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "sample_page.h"

namespace {

using draw::DrawCall;

// 960 x 480 pixels at 96 dpi: 14400 x 7200 twips.
struct Recorded {
    // At 96 dpi a pixel is 15 twips, so 960 × 480 pixels are 14400 × 7200 twips.
    draw::RecordingSurface surface{960, 480, 96};
    draw::Canvas canvas{surface};
    // Valid only after the test has drawn at least one call.
    const DrawCall& Last() const { return surface.Calls().back(); }
};

void ExpectPoint(QPointF actual, double x, double y) {
    EXPECT_NEAR(actual.x(), x, 1e-9);
    EXPECT_NEAR(actual.y(), y, 1e-9);
}

TEST(CanvasScale, TwipsByDefault) {
    Recorded r;
    EXPECT_EQ(r.canvas.GetScaleMode(), draw::ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(r.canvas.ScaleWidth(), 14400);
    EXPECT_DOUBLE_EQ(r.canvas.ScaleHeight(), 7200);
    // 1500/15 = 100 and 750/15 = 50; the end point 7200 twips lands on the bottom edge, 480.
    r.canvas.Line(1500, 750, 3000, 7200);
    ExpectPoint(r.Last().a, 100, 50);
    ExpectPoint(r.Last().b, 200, 480);
}

TEST(CanvasScale, UserScalesMapEachAxisOnItsOwn) {
    // Scale corners x1, y1 to x2, y2, a user point, and the pixel it should land on.
    struct Case { double x1, y1, x2, y2, ux, uy, dx, dy; };
    // Traced for the last row: x = (40 + 75) / 775 × 960, y = (456 + 200) / 1000 × 480. For the
    // upward row with y 7.5: (7.5 − 10) / (0 − 10) × 480 = 120.
    const Case cases[] = {
        {0, 0, 960, 480, 100, 50, 100, 50},          // one unit per pixel
        {0, 0, 100, 1000, 50, 500, 480, 240},        // non-uniform
        {0, 10, 100, 0, 0, 10, 0, 0},                // y upward: y1 at the top
        {0, 10, 100, 0, 100, 0, 960, 480},
        {0, 10, 100, 0, 25, 7.5, 240, 120},
        {-75, -200, 700, 800, -75, 800, 0, 480},     // the printed chart's scale
        {-75, -200, 700, 800, 40, 456, 960 * 115.0 / 775, 480 * 656.0 / 1000},
    };
    for (const Case& c : cases) {
        Recorded r;
        r.canvas.Scale(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(r.canvas.GetScaleMode(), draw::ScaleMode::User);
        EXPECT_DOUBLE_EQ(r.canvas.ScaleLeft(), c.x1);
        EXPECT_DOUBLE_EQ(r.canvas.ScaleTop(), c.y1);
        EXPECT_DOUBLE_EQ(r.canvas.ScaleWidth(), c.x2 - c.x1);
        EXPECT_DOUBLE_EQ(r.canvas.ScaleHeight(), c.y2 - c.y1);
        r.canvas.PSet(c.ux, c.uy);
        SCOPED_TRACE(testing::Message() << "scale " << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        ExpectPoint(r.Last().a, c.dx, c.dy);
    }
}

TEST(CanvasScale, DegenerateScaleAndZeroSizesAreRefused) {
    Recorded r;
    // Only this first scale is taken; equal x values, equal y values and a zero width or height
    // are each ignored.
    r.canvas.Scale(0, 0, 100, 50);
    r.canvas.Scale(5, 0, 5, 50);
    r.canvas.Scale(0, 7, 100, 7);
    r.canvas.SetScaleWidth(0);
    r.canvas.SetScaleHeight(0);
    EXPECT_DOUBLE_EQ(r.canvas.ScaleWidth(), 100);
    EXPECT_DOUBLE_EQ(r.canvas.ScaleHeight(), 50);
}

TEST(CanvasScale, ChangingOneValueOfTheTwipsScaleKeepsTheOthers) {
    Recorded r;
    // Only the left edge moves, and the mode becomes User; −1440 twips lies 96 pixels left of the
    // surface, so user x 0 falls at pixel 96.
    r.canvas.SetScaleLeft(-1440);
    EXPECT_EQ(r.canvas.GetScaleMode(), draw::ScaleMode::User);
    EXPECT_DOUBLE_EQ(r.canvas.ScaleWidth(), 14400);
    r.canvas.PSet(0, 0);
    ExpectPoint(r.Last().a, 96, 0);
    // Going back to twips drops the moved origin.
    r.canvas.SetScaleMode(draw::ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(r.canvas.ScaleLeft(), 0);
}

TEST(CanvasPrint, TextStandsByItsTopLeftCornerAndTheNextLineStartsAtTheLeftEdge) {
    Recorded r;
    r.canvas.Scale(-10, 0, 86, 48);  // 10 pixels per unit in both directions
    r.canvas.SetFontName("Arial");
    r.canvas.SetFontSize(12);
    r.canvas.SetCurrentX(20);
    r.canvas.SetCurrentY(5);
    const double lineHeight = r.canvas.TextHeight("Zeile");
    r.canvas.Print({"Zeile"});
    EXPECT_EQ(r.Last().kind, DrawCall::Text);
    EXPECT_EQ(r.Last().text, "Zeile");
    // The top-left corner goes to (20 + 10) × 10 = 300 and 5 × 10 = 50.
    ExpectPoint(r.Last().a, 300, 50);
    // After a line, CurrentX returns to ScaleLeft (−10 here), and CurrentY moves down one text
    // height.
    EXPECT_DOUBLE_EQ(r.canvas.CurrentX(), -10);
    EXPECT_DOUBLE_EQ(r.canvas.CurrentY(), 5 + lineHeight);
    // 12 points at 96 dpi is a 16-pixel font; its line is a little higher.
    EXPECT_GT(lineHeight * 10, 16);
    EXPECT_LT(lineHeight * 10, 21);
}

TEST(CanvasPrint, TrailingSemicolonKeepsThePositionAfterTheText) {
    Recorded r;
    r.canvas.Scale(0, 0, 96, 48);
    r.canvas.SetCurrentX(10);
    r.canvas.SetCurrentY(4);
    const double width = r.canvas.TextWidth("abc");
    r.canvas.Print({"abc"}, draw::LineEnd::Stay);
    EXPECT_DOUBLE_EQ(r.canvas.CurrentX(), 10 + width);
    EXPECT_DOUBLE_EQ(r.canvas.CurrentY(), 4);
    r.canvas.Print({"def"});
    // The second text starts where the first ended, at (10 + width) × 10 pixels, on the same y of
    // 40.
    ExpectPoint(r.Last().a, (10 + width) * 10, 40);
}

TEST(CanvasPrint, UpwardScaleMovesTheNextLineDownThePage) {
    Recorded r;
    r.canvas.Scale(0, 48, 96, 0);
    r.canvas.SetCurrentY(40);
    const double lineHeight = r.canvas.TextHeight("x");
    r.canvas.Print({"x"});
    // With y upward, user y 40 lies 8 units below the top, 80 pixels; the next line moves to a
    // smaller y.
    ExpectPoint(r.Last().a, 0, 80);
    EXPECT_DOUBLE_EQ(r.canvas.CurrentY(), 40 - lineHeight);
}

TEST(CanvasPrint, ItemsFollowEachOtherAndNumbersCarryTheirBlanks) {
    Recorded r;
    r.canvas.Print({"p =", 12.5, "bar ", -0.25, 3});
    // Numbers come from PrintNumberText and strings go in as they are, with no blank added between
    // items: "p =" + " 12.5 " + "bar " + "-0.25 " + " 3 ".
    EXPECT_EQ(r.Last().text, "p = 12.5 bar -0.25  3 ");
}

TEST(CanvasPrint, NumberTexts) {
    // A number is followed by one blank, and a non-negative one is also preceded by a blank. Up to
    // 15 significant digits are shown, with an E form for very large or very small values.
    const struct { double value; const char* text; } cases[] = {
        {0, " 0 "}, {0.5, " 0.5 "}, {-0.25, "-0.25 "}, {12.5, " 12.5 "}, {100, " 100 "},
        {1.0 / 3, " 0.333333333333333 "}, {-1234567.125, "-1234567.125 "}, {1e20, " 1E+20 "}, {0.00001, " 1E-05 "},
    };
    for (const auto& c : cases) EXPECT_EQ(draw::PrintNumberText(c.value), c.text) << c.value;
}

TEST(CanvasPrint, TextSizesAreInUserUnits) {
    Recorded r;
    const QFontMetricsF metrics = drawtest::ScreenMetrics({"Arial", 10, false, false, false});
    r.canvas.SetFontName("Arial");
    r.canvas.SetFontSize(10);
    // In twips, 15 per pixel, the screen metrics are multiplied by 15.
    EXPECT_NEAR(r.canvas.TextWidth("Kälte"), metrics.horizontalAdvance("Kälte") * 15, 1e-6);
    EXPECT_NEAR(r.canvas.TextHeight("Kälte"), metrics.lineSpacing() * 15, 1e-6);
    // 960 units over 480 pixels make each pixel two units high, so heights double while widths
    // divide by 10.
    r.canvas.Scale(0, 0, 96, 960);  // 10 pixels per unit across, 2 down
    EXPECT_NEAR(r.canvas.TextWidth("Kälte"), metrics.horizontalAdvance("Kälte") / 10, 1e-9);
    EXPECT_NEAR(r.canvas.TextHeight("Kälte"), metrics.lineSpacing() * 2, 1e-9);
}

// The letters' box of a text: blanks at either end take no part, a leading blank still moves the letters on, and a
// text of blanks has none. In user units, from the top of the text's line.
TEST(CanvasPrint, TextInkIsTheLettersWithoutTheBlanksAround) {
    Recorded r;
    r.canvas.SetFontName("Arial");
    r.canvas.SetFontSize(10);
    r.canvas.Scale(0, 0, 96, 960);  // 10 pixels per unit across, 2 down
    const QRectF ink = r.canvas.TextInk("Dampfgehalt:  5  % ");
    // The trailing blank adds no ink; the right edge falls inside the "%" glyph, between the two
    // measured widths.
    EXPECT_EQ(ink, r.canvas.TextInk("Dampfgehalt:  5  %"));
    EXPECT_GT(ink.right(), r.canvas.TextWidth("Dampfgehalt:  5  "));
    EXPECT_LT(ink.right(), r.canvas.TextWidth("Dampfgehalt:  5  % "));
    EXPECT_GT(ink.top(), 0);
    EXPECT_LE(ink.bottom(), r.canvas.TextHeight("Dampfgehalt"));
    const QRectF fuenf = r.canvas.TextInk("5"), eingerueckt = r.canvas.TextInk("  5");
    // A leading blank moves the box right by its width without changing the box's size.
    EXPECT_NEAR(eingerueckt.left() - fuenf.left(), r.canvas.TextWidth("  "), 1e-9);
    EXPECT_EQ(eingerueckt.size(), fuenf.size());
    EXPECT_TRUE(r.canvas.TextInk("   ").isEmpty());
}

// A text in a width: cut with "…", or wrapped into rows at its blanks, a word wider than a row broken at its end.
TEST(CanvasPrint, TextFittedOrWrappedIntoAWidth) {
    Recorded r;
    r.canvas.SetFontName("Arial");
    // Widths come in the canvas's current units, twips here, the same units FittedText and
    // WrappedText are given.
    const auto Breite = [&](const std::string& t) { return r.canvas.TextWidth(t); };
    EXPECT_EQ(draw::FittedText(r.canvas, "Kühlhaus Süd", Breite("Kühlhaus Süd")), "Kühlhaus Süd");
    EXPECT_EQ(draw::FittedText(r.canvas, "Kühlhaus Süd", Breite("Kühlhaus…")), "Kühlhaus…");
    const struct {
        std::string text, breite_von;
        std::vector<std::string> reihen;
    } faelle[] = {
        {"Kühlhaus Süd", "Kühlhaus Süd", {"Kühlhaus Süd"}},
        {"Kühlhaus Süd, Halle 2", "Kühlhaus Süd, H", {"Kühlhaus Süd,", "Halle 2"}},
        {"Kühlhaus   Süd", "Kühlhaus", {"Kühlhaus", "Süd"}},
        {"xxxxxxxxxx", "xxxx", {"xxxx", "xxxx", "xx"}},
        {"", "x", {}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(draw::WrappedText(r.canvas, f.text, Breite(f.breite_von)), f.reihen) << f.text;
    }
}

TEST(CanvasFont, SettingsAreKeptBetweenCallsAndArialIsItsMetricTwin) {
    Recorded r;
    r.canvas.SetFontName("Arial");
    r.canvas.SetFontSize(9);
    r.canvas.SetFontBold(true);
    r.canvas.SetFontItalic(true);
    r.canvas.SetFontUnderline(true);
    // A size of 0 is ignored, so the 9 points stay, as do the other settings, through two Print
    // calls.
    r.canvas.SetFontSize(0);  // refused
    r.canvas.Print({"a"});
    r.canvas.Print({"b"});
    const QFont& font = r.Last().font;
    // Asked for Arial, the font resolves to Liberation Sans on the fonts these tests run with.
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
}

TEST(CanvasShapes, LinesAndBoxesTakeTheirColourPenAndFill) {
    Recorded r;
    r.canvas.Scale(0, 0, 96, 48);
    // QBColor(4) is 0x000080; with red in the low byte this is QColor(128, 0, 0).
    r.canvas.SetForeColor(draw::QBColor(4));
    r.canvas.SetDrawWidth(12);
    // A width of 0 is ignored, so 12 stays.
    r.canvas.SetDrawWidth(0);  // refused
    r.canvas.SetDrawStyle(draw::vbDot);
    r.canvas.Line(1, 2, 3, 4);
    EXPECT_EQ(r.Last().kind, DrawCall::Line);
    EXPECT_EQ(r.Last().color, QColor(128, 0, 0));
    EXPECT_EQ(r.Last().width, 12);
    EXPECT_EQ(r.Last().style, draw::vbDot);
    // Line leaves the current position at its end point.
    EXPECT_DOUBLE_EQ(r.canvas.CurrentX(), 3);
    EXPECT_DOUBLE_EQ(r.canvas.CurrentY(), 4);

    // Colour 12 is 0x0000FF, so red; a plain box has no fill.
    r.canvas.Line(1, 2, 3, 4, draw::QBColor(12), draw::LineShape::Box);
    EXPECT_EQ(r.Last().kind, DrawCall::Box);
    EXPECT_EQ(r.Last().color, QColor(255, 0, 0));
    EXPECT_FALSE(r.Last().fill.has_value());
    ExpectPoint(r.Last().a, 10, 20);
    ExpectPoint(r.Last().b, 30, 40);

    // A filled box fills with its own line colour: 0xFF0000 is blue.
    r.canvas.Line(1, 2, 3, 4, draw::QBColor(9), draw::LineShape::FilledBox);
    EXPECT_EQ(r.Last().fill, QColor(0, 0, 255));

    r.canvas.SetFillStyle(draw::vbFSSolid);
    r.canvas.SetFillColor(draw::RGB(1, 2, 3));
    // kForeColor takes the fore colour set earlier. With a solid FillStyle a plain box is filled
    // with FillColor.
    r.canvas.Line(1, 2, 3, 4, draw::kForeColor, draw::LineShape::Box);
    EXPECT_EQ(r.Last().color, QColor(128, 0, 0));
    EXPECT_EQ(r.Last().fill, QColor(1, 2, 3));

    r.canvas.Line(1, 2, 3, 4, draw::vbHighlight);  // a system colour takes the desktop's value
    EXPECT_EQ(r.Last().color, QColor(0, 120, 215));
}

TEST(CanvasShapes, CircleRadiusIsMeasuredAcrossAndStaysRound) {
    Recorded r;
    // 96 units over 480 pixels make 5 pixels per unit down. The radius of 5 units is measured
    // across, 50 pixels, and used for both rx and ry.
    r.canvas.Scale(0, 0, 96, 96);  // 10 pixels per unit across, 5 down
    r.canvas.SetDrawWidth(2);
    r.canvas.Circle(48, 48, 5, draw::QBColor(3));
    EXPECT_EQ(r.Last().kind, DrawCall::Ellipse);
    ExpectPoint(r.Last().a, 480, 240);
    EXPECT_DOUBLE_EQ(r.Last().rx, 50);
    EXPECT_DOUBLE_EQ(r.Last().ry, 50);
    EXPECT_EQ(r.Last().color, QColor(0, 128, 128));
    EXPECT_FALSE(r.Last().fill.has_value());
    EXPECT_EQ(r.Last().width, 2);
}

TEST(CanvasShapes, PictureKeepsItsNaturalSizeOnEveryResolution) {
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const draw::Picture picture(image);
    draw::RecordingSurface printerPage(4960, 7016, 600);
    draw::Canvas canvas(printerPage);
    canvas.Scale(0, 0, 4960, 7016);
    // The scale is one unit per pixel, so (100, 200) maps straight through. At 600 dpi the image's
    // 100 × 50 pixels grow by 600/96 to 625 × 312.5.
    canvas.PaintPicture(picture, 100, 200);
    canvas.PaintPicture(draw::Picture(), 0, 0);  // an empty picture paints nothing
    ASSERT_EQ(printerPage.Calls().size(), 1u);
    ExpectPoint(printerPage.Calls()[0].a, 100, 200);
    EXPECT_DOUBLE_EQ(printerPage.Calls()[0].size.width(), 625);
    EXPECT_DOUBLE_EQ(printerPage.Calls()[0].size.height(), 312.5);
}

TEST(CanvasShapes, ClsClearsToTheBackColourAndHomesThePosition) {
    Recorded r;
    r.canvas.SetBackColor(draw::QBColor(14));
    r.canvas.SetCurrentX(5);
    r.canvas.SetCurrentY(6);
    r.canvas.Cls();
    EXPECT_EQ(r.Last().kind, DrawCall::Clear);
    // QBColor(14) is 0x00FFFF, so QColor(255, 255, 0).
    EXPECT_EQ(r.Last().color, QColor(255, 255, 0));
    EXPECT_DOUBLE_EQ(r.canvas.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(r.canvas.CurrentY(), 0);
}

TEST(CanvasShapes, ValuesThatCannotBePlacedDrawNothing) {
    Recorded r;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Neither a NaN coordinate nor an infinite radius records any call.
    r.canvas.Line(0, 0, nan, 1);
    r.canvas.Circle(1, 1, std::numeric_limits<double>::infinity());
    r.canvas.PSet(nan, 0);
    EXPECT_TRUE(r.surface.Calls().empty());
}

TEST(Colors, PaletteAndRgbValues) {
    // Colour values are 0xBBGGRR: RGB(0x12, 0x34, 0x56) packs red into the low byte, and ToQColor
    // unpacks it the same way.
    const long palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                              0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(draw::QBColor(i), palette[i]) << i;
    EXPECT_EQ(draw::RGB(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(draw::ToQColor(0x563412), QColor(0x12, 0x34, 0x56));
}

}  // namespace
