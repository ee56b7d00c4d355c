#!/usr/bin/env bash
# Times the word list on the whole Polish dictionary beside a plain `cat` of
# the same file: the count, and ROUNDS rounds' draws that remember the words
# played, as the game draws them.  Compares the peak memory with that on a
# ten-word list, and plays one whole cycle of the shipped list, to its
# start-over, for the longest draw (the last words of a cycle are the hardest
# to find).
#   bash bench/wordlist_bench.sh [FILE] [ROUNDS]
# FILE defaults to /usr/share/dict/polish, ROUNDS to 20.  BUILD_DIR (default
# build) is where build/wordlist-bench is, or is built.
set -euo pipefail
export LC_ALL=C  # a decimal point, never a comma

cd "$(dirname "$0")/.."
file=${1:-/usr/share/dict/polish}
rounds=${2:-20}
build=${BUILD_DIR:-build}
runs=5
bench="$build/wordlist-bench"

if [[ ! -r $file ]]; then
    echo "wordlist_bench: cannot read $file (apt-get install wpolish)" >&2
    exit 1
fi
if [[ ! -x $bench ]]; then
    [[ -f $build/CMakeCache.txt ]] || cmake -S . -B "$build" >/dev/null
    cmake --build "$build" --target wordlist_bench >/dev/null
fi

# The value of key= in a line of the benchmark.
field() { sed -n "s/.*\\b$1=\\([0-9.]*\\).*/\\1/p" <<<"$2"; }

# Smaller of two numbers.
min() { awk -v a="$1" -v b="$2" 'BEGIN { print (a < b ? a : b) }'; }

cat "$file" >/dev/null  # warm the page cache
best_cat=1e9
for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME  # no process of its own, unlike date
    cat "$file" >/dev/null
    end=$EPOCHREALTIME
    best_cat=$(min "$best_cat" "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", (b - a) * 1000 }')")
done

best_count=1e9 best_draw=1e9 best_worst=1e9 line=""
for ((i = 0; i < runs; i++)); do
    line=$("$bench" "$file" "$rounds")
    best_count=$(min "$best_count" "$(field count_ms "$line")")
    best_draw=$(min "$best_draw" "$(field draw_ms "$line")")
    best_worst=$(min "$best_worst" "$(field worst_draw_ms "$line")")
done
attempts=$(field attempts "$line")
attempt_ms=$(awk -v d="$best_draw" -v r="$rounds" -v a="$attempts" 'BEGIN { printf "%.1f", d * r / a }')

small=$(mktemp)
trap 'rm -f "$small"' EXIT
printf '%s\n' kotek pszczoła ćwierć ślimak ósemka krowa jabłko rower okno szkoła >"$small"
small_line=$("$bench" "$small" "$rounds")
cycle_line=$("$bench" data/wyrazy.txt cycle)

echo "file:      $file"
echo "bench:     $line"
echo "cat_ms=$best_cat (best of $runs)"
echo "count_ms=$best_count draw_ms=$best_draw worst_draw_ms=$best_worst per_attempt_ms=$attempt_ms (best of $runs)"
awk -v c="$best_count" -v a="$attempt_ms" -v k="$best_cat" \
    'BEGIN { printf "count/cat=%.2f attempt/cat=%.2f (target: at most 2)\n", c / k, a / k }'
big_rss=$(field max_rss_kb "$line")
small_rss=$(field max_rss_kb "$small_line")
echo "max_rss_kb=$big_rss ten_words_max_rss_kb=$small_rss extra_kb=$((big_rss - small_rss)) (target: under 8192)"
echo "cycle:     data/wyrazy.txt $cycle_line"
