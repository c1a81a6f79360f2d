// The main of every test program that needs the toolkit: the application object with the look every form
// expects. The tests run offscreen, also when a test program is started by hand.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/ui/application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::InitApplication(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
