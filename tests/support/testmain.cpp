// Test entry point: a QApplication on the offscreen platform, fonts registered, message boxes never waiting.
#include "platform/fontmapper.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char* argv[])
{
    // Test discovery runs this program at build time, outside CTest's environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KEL_MESSAGES", "stderr", 0);
    QApplication app(argc, argv);
    FontMapper::RegisterFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
