// The main of every test executable: headless Qt, a private per-user folder, then GoogleTest.
#include "support/TempAppData.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace kinvarlet;

int main(int argc, char** argv) {
    // Widget tests never need a display; set before the application object exists.
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // No test may touch the real per-user folder: APPDATA points at a fresh temporary folder
    // for the whole run, and each test that writes there takes its own TempAppData.
    TempAppData processFolder;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
