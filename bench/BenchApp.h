#pragma once

// The whole program for the benchmarks that measure what a user waits for: a temporary per-user
// folder whose database holds a ledger, the real start-up on it, dialogs that answer at once and a
// clock fixed inside the benchmark ledgers' years.

#include "BenchData.h"

#include "ui/Clock.h"
#include "ui/Dialogs.h"

#include <optional>

class QWidget;

namespace kinvarlet {

// Every question answered with its first button (OK, Yes); no file is ever chosen.
class AnswerFirst : public Dialogs {
public:
    MessageAnswer Message(QWidget*, const QString&, const QString&, MessageIcon,
                          MessageButtons buttons) override {
        return DefaultAnswer(buttons);
    }
    std::optional<QString> SaveFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> OpenFileName(const FileDialogRequest&) override { return std::nullopt; }
};

// 2050-06-15 noon: the middle of the benchmark ledgers' hundred years, so the dashboard's chart
// holds the snapshots of the last year and every later one (about half of them).
class BenchClock : public Clock {
public:
    LocalTime Now() const override { return {2050, 6, 15, 12, 0, 0}; }
};

// A temporary per-user folder ("APPDATA") for as long as the object lives, whose database holds
// the ledger (both tables written as the program writes them).
class BenchAppData {
public:
    explicit BenchAppData(const Ledger& ledger);
    ~BenchAppData();
    BenchAppData(const BenchAppData&) = delete;
    BenchAppData& operator=(const BenchAppData&) = delete;
    bool Ok() const { return ok_; }

private:
    BenchTempDir dir_;
    std::optional<std::string> previous_;
    bool ok_ = false;
};

// What the user sees after a change: the views' lazy layouts done and the widget painted at once.
void LayOutAndPaint(QWidget& widget);

// The realistic household, 600 snapshots and 3,000 incomes (50 years of monthly snapshots and five
// incomes a month), times scale.
Ledger RealisticBenchLedger(int scale);

} // namespace kinvarlet
