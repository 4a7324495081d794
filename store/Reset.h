#pragma once

namespace kinvarlet {

struct DataStore;

// Empties both tables in one transaction, then both lists. When the file cannot be changed the
// result is false and nothing changed: the tables and the lists are as they were.
bool ResetAllData(DataStore& store);

} // namespace kinvarlet
