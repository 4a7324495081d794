// The main of the core's test executables (store, analytics): no Qt, a private per-user folder,
// then GoogleTest.
#include "support/TempAppData.h"

#include <gtest/gtest.h>

using namespace kinvarlet;

int main(int argc, char** argv) {
    // No test may touch the real per-user folder: APPDATA points at a fresh temporary folder
    // for the whole run, and each test that writes there takes its own TempAppData.
    TempAppData processFolder;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
