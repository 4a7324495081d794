/*
 * Runs a program with its standard input and output connected to two pipes and keeps the parent's
 * end of each. Reading collects bytes in a buffer until a whole line is there; closing the input
 * is the signal to end. Finish, KillAndWait and the destructor come together in Wait, which reaps
 * the child, closes the output and resets the members, so that calling them again does no harm.
 */
#include "support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kinvarlet {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
    int input[2];
    int output[2];
    // O_CLOEXEC keeps the pipe ends from staying open in the child. Had it inherited the write end
    // of its own input, it would not see the end of input when the parent closes its copy.
    if (pipe2(input, O_CLOEXEC) != 0) {
        return;
    }
    if (pipe2(output, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 do not carry the close-on-exec flag, so these two descriptors
    // survive into the program.
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // The pointers refer to the caller's strings, which outlive the spawn call; the list must end
    // with a null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends are closed here whether or not it started. With output[1] left open in the
    // parent, reading would not report the end of output after the child has gone.
    close(input[0]);
    close(output[1]);
    input_ = input[1];
    output_ = output[0];
    if (rc == 0) {
        pid_ = pid;
    }
}

ChildProcess::~ChildProcess() {
    // A test that stopped early (a failed ASSERT) may leave a child that never reads its input:
    // it gets a moment to end as told, then it is killed, so the test fails instead of hanging.
    if (input_ >= 0) {
        close(input_);
        input_ = -1;
    }
    // 100 tries of 20 ms make the two seconds. An error other than EINTR means there is no child
    // left to wait for, so pid_ is cleared and no signal goes to a process id that may belong to
    // another process by now.
    for (int tries = 0; pid_ > 0 && tries < 100; ++tries) {
        int status = 0;
        const pid_t ended = waitpid(pid_, &status, WNOHANG);
        if (ended == pid_ || (ended < 0 && errno != EINTR)) {
            pid_ = -1;
            break;
        }
        usleep(20 * 1000);
    }
    KillAndWait(SIGKILL);
    // KillAndWait returns early when the child has already been reaped, so this call is what
    // closes the output then.
    Wait();
}

std::string ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    // A fixed deadline, so that output arriving in pieces does not extend the timeout.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // One read may bring several lines: after "a\nb\n" this call returns "a" and the next
        // finds "b\n" in the buffer without reading.
        if (const size_t end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (output_ < 0 || left.count() <= 0) {
            return {};
        }
        pollfd p{output_, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return {};
        }
        char buffer[256];
        const ssize_t got = read(output_, buffer, sizeof buffer);
        if (got <= 0) {
            return {};
        }
        pending_.append(buffer, static_cast<size_t>(got));
    }
}

void ChildProcess::Finish() {
    if (input_ >= 0) {
        close(input_);
        input_ = -1;
    }
    Wait();
}

int ChildProcess::KillAndWait(int signal) {
    if (pid_ <= 0) {
        return -1;
    }
    kill(pid_, signal);
    return Wait();
}

// Returns -1 when there is no child to wait for. Clearing pid_ keeps a later call from signalling
// or awaiting a process already reaped.
int ChildProcess::Wait() {
    int status = -1;
    if (pid_ > 0) {
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    if (output_ >= 0) {
        close(output_);
        output_ = -1;
    }
    return status;
}

} // namespace kinvarlet
