/*
 * Runs each push, undo and redo under one flag, so that a step started while another is still
 * running is refused, and a clear asked for during a step waits until that step has returned.
 */
#include "ui/RecordHistory.h"

namespace kinvarlet {

template <typename Step> void RecordHistory::Run(Step step) {
    if (running_) {
        return;
    }
    running_ = true;
    step();
    running_ = false;
    if (clearAfterStep_) {
        clearAfterStep_ = false;
        stack_.clear();
    }
}

void RecordHistory::Push(QUndoCommand* command) {
    if (running_) {
        delete command; // cannot happen: a change is made only between steps
        return;
    }
    Run([&] { stack_.push(command); });
}

void RecordHistory::Undo() {
    Run([this] { stack_.undo(); });
}

void RecordHistory::Redo() {
    Run([this] { stack_.redo(); });
}

void RecordHistory::Clear() {
    if (running_) {
        clearAfterStep_ = true;
        return;
    }
    stack_.clear();
}

} // namespace kinvarlet
