/*
 * Points the process-wide APPDATA variable at a temporary folder and writes a ledger's database
 * there, for the program a benchmark then starts in the same process.
 */
#include "BenchApp.h"

#include "store/Database.h"
#include "store/TableWrites.h"
#include "store/StoragePaths.h"

#include <QAbstractItemView>
#include <QWidget>

#include <cstdlib>

namespace kinvarlet {

BenchAppData::BenchAppData(const Ledger& ledger) {
    if (dir_.Path().empty()) {
        return;
    }
    if (const char* old = std::getenv("APPDATA")) {
        previous_ = old;
    }
    // Set before the paths are resolved, so that they land in the temporary folder.
    setenv("APPDATA", dir_.Path().c_str(), 1);
    StoragePaths paths;
    ResolveStoragePaths(paths);
    DatabaseHandle db;
    Ledger written = ledger; // the row ids go with the copy
    ok_ = OpenDatabase(db, paths.DatabasePath) && WriteWholeTable(db, written.AssetList) &&
          WriteWholeTable(db, written.IncomeList);
}

BenchAppData::~BenchAppData() {
    if (previous_) {
        setenv("APPDATA", previous_->c_str(), 1);
    } else {
        unsetenv("APPDATA");
    }
}

void LayOutAndPaint(QWidget& widget) {
    for (QAbstractItemView* view : widget.findChildren<QAbstractItemView*>()) {
        if (view->isVisible()) {
            view->doItemsLayout();
        }
    }
    // Paints before returning, where update() would only queue the work past the timed iteration.
    widget.repaint();
}

Ledger RealisticBenchLedger(int scale) {
    // Scale 10 gives 6,000 snapshots and 30,000 incomes.
    return MakeBenchLedger(600 * static_cast<size_t>(scale), 3000 * static_cast<size_t>(scale));
}

} // namespace kinvarlet
