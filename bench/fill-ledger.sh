#!/usr/bin/env bash
# Replaces the rows of a database the program's own first start made (so its schema is the
# program's) with a household's years of use: SNAPSHOTS snapshots and INCOMES incomes dated over the
# last 40 years, one memo in ten filled. Shared by the scripts that measure the real program.
# Usage: bench/fill-ledger.sh DATABASE SNAPSHOTS INCOMES
set -euo pipefail
db=$1 snapshots=$2 incomes=$3
[[ $snapshots =~ ^[0-9]+$ && $incomes =~ ^[0-9]+$ ]] || { echo "counts must be whole numbers" >&2; exit 2; }
sqlite3 "$db" <<SQL
DELETE FROM assets;
DELETE FROM incomes;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < $snapshots - 1)
INSERT INTO assets(ymd, amount, memo)
SELECT CAST(strftime('%Y%m%d', 'now', '-' || (abs(random()) % 14600) || ' days') AS INTEGER),
       abs(random()) % 500000000, CASE WHEN i % 10 = 0 THEN '年末の残高確認' ELSE '' END FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < $incomes - 1)
INSERT INTO incomes(ymd, amount, category, memo)
SELECT CAST(strftime('%Y%m%d', 'now', '-' || (abs(random()) % 14600) || ' days') AS INTEGER),
       1000 + abs(random()) % 1000000, abs(random()) % 3,
       CASE WHEN i % 10 = 0 THEN '業務委託 ' || i ELSE '' END FROM n;
VACUUM;
SQL
