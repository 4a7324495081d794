#!/usr/bin/env bash
# Peak memory (maximum resident set size) of the real program at 1, 10 and 100 times the realistic
# household of 600 snapshots and 3,000 incomes: the picture tool starts on a database of that size
# in a temporary per-user folder, paints every panel, shuts down, and /usr/bin/time reports its
# peak. Usage: bench/peak-memory.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
for scale in 1 10 100; do
    tmp=$(mktemp -d)
    # The first start makes the database with the program's own schema.
    APPDATA=$tmp "$build/kinvarlet-shot" "$tmp/first" >/dev/null
    sqlite3 "$tmp/Kinvarlet/kinvarlet.db" <<SQL
DELETE FROM assets;
DELETE FROM incomes;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 600 * $scale - 1)
INSERT INTO assets(ymd, amount, memo)
SELECT (2000 + abs(random()) % 100) * 10000 + (1 + abs(random()) % 12) * 100 + 1 + abs(random()) % 28,
       abs(random()) % 500000000, CASE WHEN i % 10 = 0 THEN '給料日のメモ' ELSE '' END FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 3000 * $scale - 1)
INSERT INTO incomes(ymd, amount, category, memo)
SELECT (2000 + abs(random()) % 100) * 10000 + (1 + abs(random()) % 12) * 100 + 1 + abs(random()) % 28,
       1000 + abs(random()) % 1000000, abs(random()) % 3, CASE WHEN i % 5 = 0 THEN '業務委託' ELSE '' END FROM n;
SQL
    kb=$(APPDATA=$tmp /usr/bin/time -f %M "$build/kinvarlet-shot" "$tmp/pictures" 2>&1 >/dev/null | tail -n 1)
    echo "scale $scale: $((600 * scale)) snapshots, $((3000 * scale)) incomes: peak ${kb} KiB"
    rm -r "$tmp"
done
