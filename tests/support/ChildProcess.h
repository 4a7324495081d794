#pragma once

// A helper program run as a process of its own, for the tests that need a second program or a
// crash: started with posix_spawn (no fork() of a process that has started Qt), its standard
// output read line by line, its standard input a pipe whose closing tells it to end. It inherits
// the environment, so APPDATA too.
//     ChildProcess other(KINVARLET_TEST_HOLDER, {"start"});
//     ASSERT_EQ(other.ReadLine(), "started");
//     ... the test ...
//     other.Finish();   // or other.KillAndWait(SIGKILL), as a crash would end it

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kinvarlet {

class ChildProcess {
public:
    // Starts program with the arguments; Running() tells whether it started.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    // Closes the child's input and waits up to two seconds for it to end, then kills it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running() const { return pid_ > 0; }
    // The next line the child writes (without its line feed); empty when it closed its output or
    // wrote no whole line within the timeout.
    std::string ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Closes the child's input, which tells it to let go, and waits until it has ended.
    void Finish();
    // Sends the signal and waits for the child to end. The wait status, as waitpid gives it.
    int KillAndWait(int signal);

private:
    int Wait();

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
};

} // namespace kinvarlet
