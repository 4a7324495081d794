/*
 * Starts the test holder program with pipes on its standard input and output, so that a test can
 * wait for the lines it prints and tell it when to end. Finish, Kill and the destructor share one
 * way out: close the input, reap the process, close the output. Members are reset on the way, so
 * this may run more than once.
 */
#include "support/HelperProcess.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

HelperProcess::HelperProcess(const std::vector<std::string>& args) {
    int input[2];
    int output[2];
    // When a pipe cannot be made, the members keep their -1 values: Running() is false, ReadLine
    // returns an empty line and the destructor has nothing to close.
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
    // dup2 clears close-on-exec on the copies, so the program keeps its standard input and output
    // while the original pipe ends close on exec.
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);

    // The arguments are copied because posix_spawn takes pointers to non-const characters. cargv
    // points into these strings, so argv must not change once the loop below has run.
    std::vector<std::string> argv{KINVARLET_TEST_HOLDER};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (std::string& a : argv) {
        cargv.push_back(a.data());
    }
    cargv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, KINVARLET_TEST_HOLDER, &actions, nullptr, cargv.data(), environ) == 0) {
        pid_ = pid;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up the child's ends; otherwise its own copy of the write end would keep the
    // output from ever reaching its end.
    close(input[0]);
    close(output[1]);
    toChild_ = input[1];
    fromChild_ = output[0];
}

HelperProcess::~HelperProcess() {
    Finish();
}

std::string HelperProcess::ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (const size_t end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        // Worked out anew in each round, so a partial line or an interrupted poll uses up the same
        // timeout. A partial line stays in pending_ for the next call.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (fromChild_ < 0 || left.count() <= 0) {
            return {};
        }
        pollfd p{fromChild_, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return {};
        }
        char buffer[256];
        const ssize_t got = read(fromChild_, buffer, sizeof buffer);
        if (got <= 0) {
            return {};
        }
        pending_.append(buffer, static_cast<size_t>(got));
    }
}

void HelperProcess::Finish() {
    if (toChild_ >= 0) {
        close(toChild_);
        toChild_ = -1;
    }
    Wait();
}

// The signal goes out before the input is closed, so the program gets no chance to end in an
// orderly way; Finish then reaps it.
void HelperProcess::Kill() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
    }
    Finish();
}

// Repeats waitpid when a signal interrupts it. With pid_ and fromChild_ reset, a second call, such
// as the destructor's after Finish, does nothing.
void HelperProcess::Wait() {
    if (pid_ > 0) {
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    if (fromChild_ >= 0) {
        close(fromChild_);
        fromChild_ = -1;
    }
}
