#include "platform/draw/printer_dialog.h"

#include <gtest/gtest.h>

#include "platform/runtime/dialog_language.h"
#include "platform/runtime/msgbox.h"

namespace {

class PrinterDialogTest : public testing::Test {
protected:
    void SetUp() override {
        previousBox_ = rt::SetMsgBoxHandler([this](const rt::MsgBoxRequest& r) {
            messages.push_back(r.prompt);
            return rt::vbOK;
        });
    }
    void TearDown() override {
        rt::SetMsgBoxHandler(previousBox_);
        draw::SetPrinterDialogHook(nullptr);
    }
    void Answer(draw::PrinterDialogAnswer answer) {
        draw::SetPrinterDialogHook([this, answer](const draw::PrinterDialogRequest& request) {
            seen = request;
            return answer;
        });
    }

    draw::Printer printer;
    draw::PrinterDialogRequest seen;
    std::vector<std::string> messages;

private:
    rt::MsgBoxHandler previousBox_;
};

TEST_F(PrinterDialogTest, ConfirmedPdfFileBecomesThePrinter) {
    printer.UseSystemPrinter("");
    Answer({draw::PrinterDialogAnswer::Confirmed, "", "/tmp/protokoll.pdf", ""});
    EXPECT_TRUE(draw::ShowPrinterDialog(printer, "Wendrasol - Drucker Einstellungen"));
    EXPECT_EQ(seen.title, "Wendrasol - Drucker Einstellungen");
    EXPECT_EQ(seen.deviceName, "");
    EXPECT_EQ(printer.DeviceName(), "PDF");
    EXPECT_EQ(printer.PdfFile(), "/tmp/protokoll.pdf");
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrinterDialogTest, CancelAnswersNoWithoutAMessage) {
    printer.UsePdfFile("/tmp/vorher.pdf");
    Answer({draw::PrinterDialogAnswer::Cancelled, "", "", ""});
    EXPECT_FALSE(draw::ShowPrinterDialog(printer, "t"));
    EXPECT_EQ(seen.pdfFile, "/tmp/vorher.pdf");
    EXPECT_EQ(printer.PdfFile(), "/tmp/vorher.pdf");
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrinterDialogTest, FailingDialogCountsAsCancelAndIsShown) {
    printer.UsePdfFile("/tmp/vorher.pdf");
    const draw::PrinterDialogAnswer failures[] = {
        {draw::PrinterDialogAnswer::Failed, "", "", "Druckdienst antwortet nicht"},
        {draw::PrinterDialogAnswer::Confirmed, "Kein-solcher-Drucker", "", ""},
    };
    for (const auto& failure : failures) {
        messages.clear();
        Answer(failure);
        EXPECT_FALSE(draw::ShowPrinterDialog(printer, "t"));
        ASSERT_EQ(messages.size(), 1u);
        const std::string& detail = failure.failure.empty() ? failure.printer : failure.failure;
        EXPECT_NE(messages[0].find(detail), std::string::npos) << messages[0];
        EXPECT_EQ(printer.PdfFile(), "/tmp/vorher.pdf");
    }
}

// What the dialog layer itself says of a printer it cannot use speaks the program's language.
TEST_F(PrinterDialogTest, AnUnavailablePrinterIsSaidInTheProgramsLanguage) {
    struct Fall {
        const char* sprache;
        const char* text;
    };
    for (const Fall& f : {Fall{"ENG", "The printer dialog failed:\nThe printer \"Halle 2\" is not available."},
                          Fall{"GER", "Der Druckerdialog ist fehlgeschlagen:\nDer Drucker \"Halle 2\" ist nicht "
                                      "verfügbar."}}) {
        rt::SetDialogLanguage(f.sprache);
        messages.clear();
        Answer({draw::PrinterDialogAnswer::Confirmed, "Halle 2", "", ""});
        EXPECT_FALSE(draw::ShowPrinterDialog(printer, "t"));
        EXPECT_EQ(messages, std::vector<std::string>{f.text}) << f.sprache;
    }
}

}  // namespace
