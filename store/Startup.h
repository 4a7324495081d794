#pragma once

#include "store/DamagedStart.h"
#include "store/DataStore.h"
#include "store/LocalTime.h"

#include <functional>

namespace kinvarlet {

// Why the data could not be started.
enum class StartFailure {
    None,
    CannotOpen, // the database cannot be opened, or a table cannot be read whole
    InUse,      // another running Kinvarlet holds the database file
    Damaged,    // the database file is damaged, and no safety copy passes a restore's proof
    Declined,   // the user chose to end at a question of the start
};

// The answers to a start that does not find the database file config.ini names.
enum class MissingDatabaseAnswer {
    Retry,  // look again (the drive or folder has been connected meanwhile)
    Create, // make a new database there, as a first start does
    Quit,   // end, writing nothing
};

// What the start asks the user, and the moment it runs at. A question without an answer is
// answered with its safe choice: nothing is restored.
struct StartQuestions {
    LocalTime now;
    // The database file is damaged and a copy can be restored in its place: true restores it.
    std::function<bool(const DamagedDatabaseOffer&)> restoreDamaged;
    // The database file config.ini names is not there (its drive not connected, say).
    std::function<MissingDatabaseAnswer(const std::u16string& path)> missingDatabase;
};

// When the start checks the file's soundness (the quick check, 20 ms over a large file).
enum class SoundnessCheck {
    Now,      // before anything is loaded
    Deferred, // when the start writes nothing to the file: by FinishSoundnessCheck, after the first paint
};

// The outcome of StartData; true when the data started.
struct StartResult {
    StartFailure failure = StartFailure::None;
    // The file was loaded unchecked (SoundnessCheck::Deferred): FinishSoundnessCheck must pass
    // before anything is written to it or copied from it.
    bool checkPending = false;
    explicit operator bool() const { return failure == StartFailure::None; }
};

// The start-up open of DatabasePath: the file is checked (quick check), its schema completed, a
// legacy CSV file migrated once and both lists loaded, all in one transaction that is rolled back
// unless every step succeeds, so a start-up that fails has written nothing to the file. Then
// config.ini is written when needed. False when the database cannot be used; the lists are then
// empty and no connection is kept.
bool OpenStartupDatabase(DataStore& store);

// The sample data of a first start, appended and saved: four snapshots, and four incomes when
// IncomeList (already loaded) is empty.
void SeedSampleData(DataStore& store);

// The whole data side of start-up: storage location, the database file's lock, the start-up open,
// then the sample data when the asset table is empty. A database file that config.ini names and
// that is not there is asked about first (questions.missingDatabase), as a new one made in its
// place would hide the data once the drive is back. A damaged database file is offered to be
// restored from a safety copy (questions.restoreDamaged): on yes, the damaged file is kept beside
// the new one and the copy restored through the restore's proven path. On failure nothing was
// written to the database or config.ini and no connection or lock is kept; the caller tells the
// user and stops.
// With SoundnessCheck::Deferred, a start that would write nothing to the file (no schema step, no
// migration, no sample data) loads it unchecked and leaves the check to FinishSoundnessCheck.
StartResult StartData(DataStore& store, const StartQuestions& questions = {},
                      SoundnessCheck check = SoundnessCheck::Now);

// The check a deferred start left: None when the file is sound. A damaged file is handled as the
// start handles it: the lists are dropped, the connection closed, and the most recent safety copy
// offered (questions.restoreDamaged); restored says that the lists now hold the copy. On failure
// nothing was written, and no connection or lock is kept.
StartFailure FinishSoundnessCheck(DataStore& store, const StartQuestions& questions, bool& restored);

// Closes the connection and gives up the database file's lock.
void CloseData(DataStore& store);

// The data side of shutdown: what a failed save left pending is written (nothing when every
// change was saved), then CloseData. False when something could not be written.
bool ShutdownData(DataStore& store);

} // namespace kinvarlet
