#pragma once

// The changes to the records, one undo command per kind of change: register, update and delete,
// each for snapshots and for incomes. A command makes its change in the list and saves it as one
// row (DataStore), and takes it back the same way: a record registered is deleted again, one
// updated or deleted goes back with its values to its place among the records of its date. The
// entry panels push them on the history (RecordHistory); nothing else changes a record.

#include "store/DataStore.h"

#include <QPointer>
#include <QUndoCommand>

#include <cstddef>

namespace kinvarlet {

class EntryPanel;

// What every command shares: the panel whose list it changes, and the step's run.
template <typename Record> class RecordCommand : public QUndoCommand {
protected:
    explicit RecordCommand(EntryPanel& panel);

    DataStore& Store() const;
    // Runs one step of the change. The first is the change the user just made; each later one
    // (an undo or a redo) first ends an edit in the panel and clears its find filter, and
    // afterwards shows the panel with the affected row. change gives the outcome and the row the
    // record stands in (std::nullopt when the step removed it; removedAt is then where it was).
    template <typename Change> void Step(Change change);
    // The record the step should find is not in the list: nothing is changed, the user is told,
    // and the history goes.
    void OutOfStep();

    QPointer<EntryPanel> panel_;
    bool made_ = false;
};

template <typename Record> class RegisterCommand : public RecordCommand<Record> {
public:
    RegisterCommand(EntryPanel& panel, const Record& record);
    void redo() override;
    void undo() override;

private:
    Record record_;
    size_t at_ = 0; // where the record stands once registered
};

template <typename Record> class UpdateCommand : public RecordCommand<Record> {
public:
    // The record at index gets the values.
    UpdateCommand(EntryPanel& panel, size_t index, const Record& values);
    void redo() override;
    void undo() override;

private:
    Record before_; // as the list held it, row id included
    Record after_;
    size_t from_ = 0; // its position before the update
    size_t at_ = 0;   // and after
};

template <typename Record> class DeleteCommand : public RecordCommand<Record> {
public:
    DeleteCommand(EntryPanel& panel, size_t index);
    void redo() override;
    void undo() override;

private:
    Record record_; // as the list held it, row id included
    size_t from_ = 0;
};

} // namespace kinvarlet
