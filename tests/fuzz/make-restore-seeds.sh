#!/usr/bin/env bash
# Writes the restore target's seed databases into corpus/restore/ with the sqlite3 program: small
# pages keep them small. Run again only to change them; the files are committed.
set -euo pipefail
cd "$(dirname "$0")/corpus/restore"

schema="CREATE TABLE assets(id INTEGER PRIMARY KEY AUTOINCREMENT, ymd INTEGER NOT NULL,
    amount INTEGER NOT NULL, memo TEXT NOT NULL DEFAULT '');
CREATE INDEX idx_assets_ymd ON assets(ymd DESC);"
incomes="CREATE TABLE incomes(id INTEGER PRIMARY KEY AUTOINCREMENT, ymd INTEGER NOT NULL,
    amount INTEGER NOT NULL, category INTEGER NOT NULL DEFAULT 0, memo TEXT NOT NULL DEFAULT '');
CREATE INDEX idx_incomes_ymd ON incomes(ymd DESC);"

make() {
    rm -f "$1"
    sqlite3 "$1" "PRAGMA page_size=512; $2"
}

make ledger.db "$schema $incomes PRAGMA user_version=2;
    INSERT INTO assets(ymd, amount, memo) VALUES (20240101, 5000000, ''), (20240201, 5100000, '給料日'),
        (20240301, -9223372036854775808, 'min');
    INSERT INTO incomes(ymd, amount, category, memo) VALUES (20240125, 310000, 0, '給与'), (20240210, 5000, 7, '');"
# An older file: no incomes table, no version stamp.
make assets-only.db "$schema INSERT INTO assets(ymd, amount) VALUES (20230601, 1200000);"
# No assets table: must be refused.
make no-assets.db "$incomes INSERT INTO incomes(ymd, amount) VALUES (20230601, 1);"
# A value the lists cannot hold as a number.
make text-amount.db "$schema $incomes INSERT INTO assets(ymd, amount) VALUES (20240101, 'many');"
