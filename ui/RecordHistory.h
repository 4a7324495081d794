#pragma once

#include <QUndoStack>

namespace kinvarlet {

// The changes made to the records during this run, for Ctrl+Z and Ctrl+Y: one history for both
// entry panels, so that a step taken back is the last change wherever it was made. Every kind of
// change is a command on Qt's undo stack (panels/entry/RecordCommands.h); the history has no
// limit. It is cleared whenever the lists are replaced or read again (a reset, a restore, a move,
// a change dropped because another program had changed its row): its steps no longer describe
// them, and the safety copy is the way back.
class RecordHistory {
public:
    // Makes the change (the command's first step) and keeps it to be taken back.
    void Push(QUndoCommand* command);
    // Take back the last change kept, or make again the last one taken back; nothing when there
    // is none, or while a step is still running (its message box open).
    void Undo();
    void Redo();
    bool CanUndo() const { return stack_.canUndo(); }
    bool CanRedo() const { return stack_.canRedo(); }
    // Steps kept, taken back or not.
    int Count() const { return stack_.count(); }
    void Clear();
    // A step found the list no longer as the history left it, or had it read again: the history
    // is cleared once the step is over (the stack cannot be cleared from inside a step).
    void ClearAfterStep() { clearAfterStep_ = true; }

private:
    template <typename Step> void Run(Step step);

    QUndoStack stack_;
    bool running_ = false;
    bool clearAfterStep_ = false;
};

} // namespace kinvarlet
