#include "platform/draw/printer.h"

#include <QFile>
#include <gtest/gtest.h>

#include "platform/runtime/msgbox.h"
#include "sample_page.h"

namespace {

using namespace drawtest;

// Collects the message boxes shown while it lives.
class MessageLog {
public:
    MessageLog() : previous_(rt::SetMsgBoxHandler([this](const rt::MsgBoxRequest& r) {
        prompts.push_back(r.prompt);
        return rt::vbOK;
    })) {}
    ~MessageLog() { rt::SetMsgBoxHandler(previous_); }
    std::vector<std::string> prompts;

private:
    rt::MsgBoxHandler previous_;
};

class PrinterTest : public testing::Test {
protected:
    void SetUp() override {
        printer.SetPaperSize(draw::vbPRPSA4);
        printer.SetOrientation(draw::vbPRORPortrait);
    }
    std::string Pdf(const std::string& name) {
        const std::string path = OutputPath(name);
        QFile::remove(QString::fromStdString(path));
        printer.UsePdfFile(path);
        return path;
    }
    draw::Printer printer;
};

TEST_F(PrinterTest, SheetSizesInTwipsFollowPaperAndOrientation) {
    Pdf("draw_unused.pdf");
    const struct { int paper, orientation; double width, height; } cases[] = {
        {draw::vbPRPSA4, draw::vbPRORPortrait, 11906, 16838},
        {draw::vbPRPSA4, draw::vbPRORLandscape, 16838, 11906},
        {draw::vbPRPSA3, draw::vbPRORPortrait, 16838, 23811},
        {draw::vbPRPSA2, draw::vbPRORPortrait, 23811, 33676},
    };
    for (const auto& c : cases) {
        printer.SetPaperSize(c.paper);
        printer.SetOrientation(c.orientation);
        EXPECT_EQ(printer.PaperSize(), c.paper);
        EXPECT_EQ(printer.Orientation(), c.orientation);
        EXPECT_NEAR(printer.Width(), c.width, 1);
        EXPECT_NEAR(printer.Height(), c.height, 1);
        // A PDF file's sheet less 5 mm on every side, as a printer leaves it blank.
        const double rand = 2 * 5 / 25.4 * 1440;
        EXPECT_NEAR(printer.ScaleWidth(), c.width - rand, 1);
        EXPECT_NEAR(printer.ScaleHeight(), c.height - rand, 1);
    }
    printer.SetOrientation(0);
    printer.SetPaperSize(5);
    EXPECT_EQ(printer.Orientation(), draw::vbPRORPortrait);
    EXPECT_EQ(printer.PaperSize(), draw::vbPRPSA2);
}

// A sheet whose printer cannot print 4 mm at the sides, 5 mm at the top and 12 mm at the foot: every page keeps at
// least 5 mm.
TEST(PrintableArea, IsTheSheetLessWhatThePrinterCannotPrintAndAtLeastFiveMillimetres) {
    constexpr double kPixelsPerMm = 600 / 25.4;
    const QMarginsF rand(4, 5, 4, 12);
    const struct { QPageLayout::Orientation lage; double width, height; } faelle[] = {
        {QPageLayout::Portrait, 210, 297}, {QPageLayout::Landscape, 297, 210}};
    for (const auto& f : faelle) {
        const QPageLayout blatt(QPageSize(QPageSize::A4), f.lage, QMarginsF(), QPageLayout::Millimeter, rand);
        const QRectF bereich = draw::PrintableArea(blatt, 600);
        EXPECT_NEAR(bereich.left(), 5 * kPixelsPerMm, 0.5);
        EXPECT_NEAR(bereich.top(), 5 * kPixelsPerMm, 0.5);
        EXPECT_NEAR(bereich.width(), (f.width - 10) * kPixelsPerMm, 0.5);
        EXPECT_NEAR(bereich.height(), (f.height - 17) * kPixelsPerMm, 0.5);
    }
    const QPageLayout ohne_rand(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
    const QRectF ganz = draw::PrintableArea(ohne_rand, 600);
    EXPECT_NEAR(ganz.left(), 5 * kPixelsPerMm, 0.5);
    EXPECT_NEAR(ganz.height(), 287 * kPixelsPerMm, 0.5);
}

TEST_F(PrinterTest, SamplePageGoesIntoAOnePagePdf) {
    MessageLog messages;
    const std::string path = Pdf("draw_sample_page.pdf");
    DrawSamplePage(printer);
    printer.NewPage();
    printer.EndDoc();
    EXPECT_EQ(PdfPageCount(path), 1);
    EXPECT_EQ(ReadFile(path).rfind("%PDF", 0), 0u);
    EXPECT_TRUE(messages.prompts.empty());
}

TEST_F(PrinterTest, TwoPagesMakeExactlyTwoPages) {
    MessageLog messages;
    const std::string path = Pdf("draw_two_pages.pdf");
    for (int page = 1; page <= 2; ++page) {
        printer.Scale(0, 0, 3000, 12000);
        printer.SetCurrentX(300);
        printer.SetCurrentY(300);
        printer.Print({"Seite", page});
        printer.Line(300, 1000, 2700, 1000);
        printer.NewPage();
    }
    printer.EndDoc();
    EXPECT_EQ(PdfPageCount(path), 2);
    EXPECT_TRUE(messages.prompts.empty());
}

TEST_F(PrinterTest, OrientationSetBeforeAPageHoldsForThatPage) {
    MessageLog messages;
    const std::string path = Pdf("draw_orientations.pdf");
    printer.Line(0, 0, 1000, 1000);
    printer.NewPage();
    printer.SetOrientation(draw::vbPRORLandscape);
    EXPECT_NEAR(printer.ScaleWidth(), 16838 - 2 * 5 / 25.4 * 1440, 1);
    printer.Line(0, 0, 1000, 1000);
    printer.EndDoc();
    const std::string pdf = ReadFile(path);
    EXPECT_NE(pdf.find("/MediaBox [0 0 595.000000 842.000000]"), std::string::npos);
    EXPECT_NE(pdf.find("/MediaBox [0 0 842.000000 595.000000]"), std::string::npos);
    EXPECT_TRUE(messages.prompts.empty());
}

TEST_F(PrinterTest, NothingDrawnPrintsNothingAndKillDocDropsTheDocument) {
    MessageLog messages;
    const std::string path = Pdf("draw_nothing.pdf");
    printer.NewPage();
    printer.EndDoc();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    printer.Line(0, 0, 1000, 1000);
    printer.KillDoc();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    EXPECT_TRUE(messages.prompts.empty());
}

TEST_F(PrinterTest, PdfThatCannotBeWrittenIsReportedOnce) {
    MessageLog messages;
    printer.UsePdfFile(OutputPath("no-such-folder/x.pdf"));
    printer.Line(0, 0, 1000, 1000);
    printer.Print({"weiter"});
    printer.NewPage();
    printer.Line(0, 0, 1000, 1000);
    printer.EndDoc();
    ASSERT_EQ(messages.prompts.size(), 1u);
    EXPECT_NE(messages.prompts[0].find("no-such-folder/x.pdf"), std::string::npos);

    // The next job starts afresh.
    const std::string path = Pdf("draw_after_failure.pdf");
    printer.Line(0, 0, 1000, 1000);
    printer.EndDoc();
    EXPECT_EQ(PdfPageCount(path), 1);
    EXPECT_EQ(messages.prompts.size(), 1u);
}

TEST_F(PrinterTest, MissingPrinterIsReported) {
    MessageLog messages;
    printer.UseSystemPrinter("");
    EXPECT_EQ(printer.DeviceName(), "");
    printer.Print({"Kopf"});
    printer.Line(0, 0, 1000, 1000);
    printer.EndDoc();
    ASSERT_EQ(messages.prompts.size(), 1u);
    EXPECT_NE(messages.prompts[0].find("kein Drucker"), std::string::npos);
}

TEST(PrinterLists, FontsIncludeTheMetricTwins) {
    const std::vector<std::string> fonts = draw::ThePrinter().Fonts();
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "Liberation Sans"), fonts.end());
    EXPECT_EQ(draw::ResolveFontFamily("ARIAL"), "Liberation Sans");
    EXPECT_EQ(draw::ResolveFontFamily("Verdana"), "Verdana");
}

}  // namespace
