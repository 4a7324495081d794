#pragma once

#include "store/DataStore.h"

// The start-up open of DatabasePath with the one-time migration of a legacy CSV file and the
// config.ini write. False when the database cannot be opened (or the migration cannot tell
// whether the asset table is empty).
bool OpenStartupDatabase(DataStore& store);

// The sample data of a first start: four snapshots, and four incomes when there are none.
void SeedSampleData(DataStore& store);

// The whole data side of start-up: storage location, database, migration, load or seed.
// False means the database cannot be used; the caller tells the user and stops.
bool StartData(DataStore& store);

// The data side of shutdown: both lists saved once more, the connection closed.
void ShutdownData(DataStore& store);
