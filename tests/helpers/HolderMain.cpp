// kinvarlet-test-holder: another program holding a database file, for the tests that need a second
// process. It links no Qt, so the tests can start it from a process that runs Qt.
//
//     kinvarlet-test-holder lock DATABASE   takes the file's lock as the program does
//     kinvarlet-test-holder start           runs the program's data start-up on $APPDATA
//     kinvarlet-test-holder copying TARGET  holds the temporary file a copy to TARGET is written in
//     kinvarlet-test-holder restoring       holds the work folder a restore proves its file in
//
// It prints one line saying how that went ("acquired", "in-use", "unavailable"; "started",
// "failed"; the file or folder held, empty when it could not be made), then holds on until its
// standard input closes, and lets go (a start shuts down as the program does).
#include "store/DatabaseLock.h"
#include "store/Startup.h"
#include "store/Utf.h"
#include "store/WorkFiles.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

namespace kinvarlet {

namespace {

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void WaitForEndOfInput() {
    char buffer[64];
    while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
}

const char* Describe(LockResult result) {
    switch (result) {
    case LockResult::Acquired:
        return "acquired";
    case LockResult::HeldElsewhere:
        return "in-use";
    case LockResult::Unavailable:
        return "unavailable";
    }
    return "?";
}

} // namespace

} // namespace kinvarlet

using namespace kinvarlet;

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "lock") == 0) {
        DatabaseLock lock;
        Say(Describe(lock.Acquire(Utf8ToUtf16(argv[2]))));
        WaitForEndOfInput();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "start") == 0) {
        DataStore store;
        const StartResult started = StartData(store);
        Say(started ? "started" : (started.failure == StartFailure::InUse ? "in-use" : "failed"));
        WaitForEndOfInput();
        if (started) {
            ShutdownData(store);
        }
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "copying") == 0) {
        const TemporaryFile temporary(argv[2]);
        Say(temporary.Path().c_str());
        WaitForEndOfInput();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "restoring") == 0) {
        const WorkFolder work;
        Say(work.Path().c_str());
        WaitForEndOfInput();
        return 0;
    }
    std::fprintf(stderr, "usage: kinvarlet-test-holder lock DATABASE | start | copying TARGET | restoring\n");
    return 2;
}
