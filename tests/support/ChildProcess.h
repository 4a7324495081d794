#pragma once

// A helper program run as a process of its own, for the tests that need a second program or a
// crash: started with posix_spawn (no fork() of a process that has started Qt), its standard
// output read line by line, killed and waited for.

#include <string>
#include <sys/types.h>
#include <vector>

class ChildProcess {
public:
    // Starts program with the arguments; Running() tells whether it started.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    // Kills and reaps a child still running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running() const { return pid_ > 0; }
    // The next line the child writes (without its line feed); empty when it closed its output.
    std::string ReadLine();
    // Sends the signal and waits for the child to end. The wait status, as waitpid gives it.
    int KillAndWait(int signal);

private:
    pid_t pid_ = -1;
    int output_ = -1;
};
