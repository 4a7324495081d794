// kinvarlet-save-crash-helper DATABASE: a process for the tests to kill in the middle of a save.
// It opens the database as the program does, loads both lists, prints "ready" and then changes
// one income over and over through the program's own single-row saves, each committed before the
// next: registered, updated, deleted, again and again, until it is killed. Any save that fails
// ends it with status 1. No Qt: a test may start and kill it freely.
#include "store/DataStore.h"
#include "store/Utf.h"

#include <cstdio>

namespace kinvarlet {

namespace {

// The registered income and its updated form: the test knows both.
IncomeRecord Registered() {
    IncomeRecord r;
    r.year = 2026;
    r.month = 4;
    r.day = 25;
    r.amount = 111111;
    r.category = 1;
    r.memo.Assign(u"登録");
    return r;
}

IncomeRecord Updated() {
    IncomeRecord r = Registered();
    r.day = 5;
    r.amount = 222222;
    r.memo.Assign(u"更新");
    return r;
}

// Where the list holds a record of these values.
size_t Find(const std::vector<IncomeRecord>& list, const IncomeRecord& record) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == record) {
            return i;
        }
    }
    return list.size();
}

} // namespace

} // namespace kinvarlet

using namespace kinvarlet;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kinvarlet-save-crash-helper DATABASE\n");
        return 2;
    }
    DataStore store;
    if (!OpenDatabase(store.db, Utf8ToUtf16(argv[1])) || !LoadAssets(store.db, store.ledger.AssetList) ||
        !LoadIncomes(store.db, store.ledger.IncomeList)) {
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    std::vector<IncomeRecord>& incomes = store.ledger.IncomeList;
    for (;;) {
        if (!RegisterIncome(store, Registered()) ||
            !UpdateIncome(store, Find(incomes, Registered()), Updated()) ||
            !DeleteIncome(store, Find(incomes, Updated()))) {
            return 1;
        }
    }
}
