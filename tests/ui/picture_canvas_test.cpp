// Drawing on picture boxes and forms through the drawing layer's canvas, as it shows on screen.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

namespace {

constexpr ui::Color kGrey = 0x00C0C0C0;
constexpr ui::Color kRed = 0x000000FF;

QImage Filled(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class Chart : public ui::Form {
public:
    Chart() : ui::Form("Chart") {
        Picture1.SetBorderStyle(0);
        Picture1.Move(0, 0, 1500, 900);  // 100 x 60 pixels
        Picture1.SetBackColor(kGrey);
        Picture1.SetPicture(Filled(40, 20, Qt::blue));
        Show();
    }
    QColor Shown(int x, int y) const { return Picture1.Widget()->grab().toImage().pixelColor(x, y); }
    ui::PictureBox Picture1{*this, "Picture1"};
};

TEST(PictureCanvas, DrawingShowsAboveThePictureAndClsBringsThePictureBack) {
    Chart f;
    ui::PictureCanvas& c = f.Picture1.Canvas();
    c.Scale(0, 0, 100, 60);
    c.Line(50, 30, 60, 40, draw::RGB(255, 0, 0), draw::LineShape::FilledBox);
    c.Line(0, 0, 30, 15, draw::RGB(0, 128, 0), draw::LineShape::FilledBox);
    c.SetCurrentX(45);
    c.SetCurrentY(5);
    c.Print({"Wendrasol"});
    c.Circle(80, 45, 8);
    QDir().mkpath(WENDRASOL_TEST_OUTPUT_DIR);
    EXPECT_TRUE(f.Picture1.Widget()->grab().save(QString(WENDRASOL_TEST_OUTPUT_DIR) + "/ui_picture_canvas.png"));
    EXPECT_EQ(f.Shown(55, 35), QColor(Qt::red));
    EXPECT_EQ(f.Shown(10, 10), QColor(0, 128, 0));   // drawn over the picture
    EXPECT_EQ(f.Shown(35, 18), QColor(Qt::blue));     // the picture
    EXPECT_EQ(f.Shown(95, 5), draw::ToQColor(kGrey));   // the background
    EXPECT_EQ(f.Shown(88, 45), QColor(Qt::black));    // the circle in the box's fore colour
    c.Cls();
    EXPECT_EQ(f.Shown(55, 35), draw::ToQColor(kGrey));
    EXPECT_EQ(f.Shown(10, 10), QColor(Qt::blue));
}

TEST(PictureCanvas, ColoursCarryOverAndANewBackColourClears) {
    Chart f;
    f.Picture1.SetForeColor(draw::QBColor(12));
    f.Picture1.Canvas().Line(0, 600, 1500, 600);  // twips until a scale is set
    EXPECT_EQ(f.Shown(70, 40), QColor(Qt::red));
    f.Picture1.SetBackColor(draw::vbWindowBackground);
    EXPECT_EQ(f.Shown(70, 40), QColor(Qt::white));
    EXPECT_EQ(f.Shown(10, 10), QColor(Qt::blue));
}

TEST(PictureCanvas, AutoSizedBoxShowsAllOfALargerPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(Filled(120, 80, Qt::yellow).save(dir.filePath("Logo.bmp"), "BMP"));
    Chart f;
    f.Picture1.SetAutoSize(true);
    ASSERT_TRUE(f.Picture1.LoadPicture(dir.path().toStdString() + "\\LOGO.BMP"));
    EXPECT_EQ(f.Picture1.Width(), 1800);
    EXPECT_EQ(f.Shown(119, 79), QColor(Qt::yellow));
}

TEST(PictureCanvas, PaintRunsOnlyWithoutAutoRedraw) {
    Chart f;
    int paints = 0;
    f.Picture1.Paint = [&] {
        ++paints;
        f.Picture1.Canvas().Line(1350, 0, 1500, 900, kRed, draw::LineShape::FilledBox);
    };
    EXPECT_EQ(f.Shown(95, 50), QColor(Qt::red));
    EXPECT_EQ(paints, 1);
    f.Picture1.Canvas().SetAutoRedraw(true);
    f.Shown(0, 0);
    EXPECT_EQ(paints, 1);
}

TEST(PictureCanvas, MousePositionsComeInTheCanvasScale) {
    Chart f;
    double x = -1, y = -1;
    f.Picture1.MouseDown = [&](int, int, double X, double Y) { x = X, y = Y; };
    f.Picture1.Canvas().Scale(0, 100, 200, 0);  // y upward
    QTest::mousePress(f.Picture1.Widget(), Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_DOUBLE_EQ(x, 100);
    EXPECT_DOUBLE_EQ(y, 75);
}

class Protocol : public ui::Form {
public:
    Protocol() : ui::Form("ErgebEdit") { SetBackColor(0x00FFFFFF); }
};

TEST(FormCanvas, FormsDrawBeneathTheirControlsInTheirOwnScale) {
    Protocol f;
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 4800);  // the inner area of a new form, before it is shown
    f.Show();
    f.Canvas().Scale(0, 0, 100, 100);
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 100);
    f.Canvas().Line(10, 10, 20, 20, kRed, draw::LineShape::FilledBox);
    const QImage shown = f.ClientWidget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() * 15 / 100, shown.height() * 15 / 100), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::white));
    f.Canvas().Cls();
    EXPECT_EQ(f.ClientWidget()->grab().toImage().pixelColor(shown.width() * 15 / 100, shown.height() * 15 / 100),
              QColor(Qt::white));
}

}  // namespace

// A background picture covers its box however large the box grows: copies of it go on mirrored, so that
// neighbouring copies meet at equal pixels and the background colour shows nowhere.
TEST(PictureCanvas, ARepeatedBackgroundCoversTheWholeBoxWithoutSeams) {
    Chart f;  // 100 x 60 pixels, grey, its picture 40 x 20
    QImage verlauf(40, 20, QImage::Format_RGB32);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 20; ++y) verlauf.setPixelColor(x, y, QColor(6 * x, 10 * y, 100));
    f.Picture1.Canvas().SetPictureRepeated(true);
    f.Picture1.SetPicture(verlauf);
    for (const double breite : {1500.0, 2400.0}) {  // grown after the picture was set: 160 x 90 pixels
        f.Picture1.Move(0, 0, breite, breite * 0.6);
        const QImage bild = f.Picture1.Widget()->grab().toImage();
        for (int x = 0; x < bild.width(); ++x)
            for (int y = 0; y < bild.height(); ++y) {
                ASSERT_NE(bild.pixelColor(x, y), draw::ToQColor(kGrey)) << x << "," << y;
                // Mirrored: a pixel at some distance from a seam equals the one as far on its other side.
                const int spiegel_x = (x / 40) % 2 == 0 ? x % 40 : 39 - x % 40;
                const int spiegel_y = (y / 20) % 2 == 0 ? y % 20 : 19 - y % 20;
                ASSERT_EQ(bild.pixelColor(x, y), verlauf.pixelColor(spiegel_x, spiegel_y)) << x << "," << y;
            }
    }
}
