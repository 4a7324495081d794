#pragma once

struct DataStore;

// Empties both lists and both tables. When either save fails, both lists are read back from the
// file, so that what is shown is what the file holds, and the result is false.
bool ResetAllData(DataStore& store);
