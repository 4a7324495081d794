#pragma once

#include "store/DataStore.h"

// The start-up open of DatabasePath with the one-time migration of a legacy CSV file and the
// config.ini write. False when the database cannot be opened (or the migration cannot tell
// whether the asset table is empty).
bool OpenStartupDatabase(DataStore& store);

// The sample data of a first start, appended and saved: four snapshots, and four incomes when
// IncomeList (already loaded) is empty.
void SeedSampleData(DataStore& store);

// The whole data side of start-up: storage location, database, migration, then both lists loaded,
// or seeded when the asset table is empty. False means the database cannot be used (it cannot be
// opened, or a table cannot be read whole); the connection is then closed and nothing was written
// to the file. The caller tells the user and stops.
bool StartData(DataStore& store);

// The data side of shutdown: what a failed save left pending is written (nothing when every
// change was saved), then the connection is closed. False when something could not be written.
bool ShutdownData(DataStore& store);
