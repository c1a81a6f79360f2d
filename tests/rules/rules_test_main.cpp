// The rules act on the input form, a window: the tests need the toolkit's application object; they run offscreen.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/ui/application.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::InitApplication(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
