#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

// The test helper program (kinvarlet-test-holder) running as a process of its own: another copy
// of the program, or another program holding a file. Started with posix_spawn, never by forking
// the test process (which may run Qt). It inherits the environment, so APPDATA too.
//     HelperProcess other({"start"});
//     ASSERT_EQ(other.ReadLine(), "started");
//     ... the test ...
//     other.Kill();   // or let it finish: closing its input ends it
class HelperProcess {
public:
    explicit HelperProcess(const std::vector<std::string>& args);
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    bool Running() const { return pid_ > 0; }
    // The next line it prints, without the line end; empty when none comes within the timeout.
    std::string ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Closes its input, which tells it to let go, and waits until it has ended.
    void Finish();
    // Ends it at once, as a crash would (SIGKILL), and waits until it is gone.
    void Kill();

private:
    void Wait();

    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string pending_;
};
