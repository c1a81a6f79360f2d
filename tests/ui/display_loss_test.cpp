// A display that goes away (a logout) while windows are open and a file is half written: the toolkit reports the
// broken X11 connection and would end the process through the normal exit, which destroys the program-wide windows
// and finishes the open files. The program ends at once instead: no file is finished half written.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/files/file_io.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "temp_folder.h"

namespace {

class Window : public ui::Form {
public:
    Window() : ui::Form("Window") {}
    ui::TextBox Text1{*this, "Text1"};
};

ui::FormSlot<Window> WindowForm;

// Runs in a child process: a window open, a file half written, then what the X11 platform does when the X server's
// connection breaks.
void DisplayGoesWhileAFileIsWritten() {
    int argc = 1;
    char name[] = "ui_application_end_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ui::InitApplication(app);
    WindowForm->Show();
    files::Open_Output("ERG_TEMP.DAT", 1);
    files::Write(1, {"half", "of", "the", "year"});
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    std::exit(1);
}

TEST(DisplayLoss, EndsAtOnceWithoutFinishingAHalfWrittenFile) {
    testing_files::TempFolder dir;
    testing_files::WriteBytes(dir / "ERG_TEMP.DAT", "the last whole year\r\n");
    EXPECT_EXIT(DisplayGoesWhileAFileIsWritten(), ::testing::ExitedWithCode(1), "The X11 connection broke");
    EXPECT_EQ(testing_files::ReadBytes(dir / "ERG_TEMP.DAT"), "the last whole year\r\n");
}

}  // namespace
