#!/usr/bin/env bash
# Compares the engine with plain shell tools doing the same work on the same
# folder. Results go to stdout as "name value" lines; everything else goes to
# stderr.
#
#   bench/compare.sh                    configure and build build-bench (Release)
#   BUILD_DIR=some/build bench/compare.sh   build the benchmark in an existing tree
#   BENCH_MILLION=1 bench/compare.sh    also list a folder of 1,000,000 files
#                                       (about 1 GB of disk, a minute or two)
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly ROOT
readonly REPEATS=5
readonly FILE_COUNT=100000
readonly MILLION=1000000
readonly PHOTO_COUNT=10000

log() {
    printf '%s\n' "$*" >&2
}

# median VALUE...: the middle value, or the mean of the two middle values.
median() {
    printf '%s\n' "$@" | LC_ALL=C sort -g |
        awk '{ v[NR] = $1 }
             END { if (NR % 2) m = v[(NR + 1) / 2]; else m = (v[NR / 2] + v[NR / 2 + 1]) / 2
                   printf "%.1f\n", m }'
}

# fastest VALUE...: the smallest value.
fastest() {
    printf '%s\n' "$@" | LC_ALL=C sort -g | awk 'NR == 1 { printf "%.1f\n", $1 }'
}

# Wall clock in microseconds, without starting a process.
now_us() {
    local now=${EPOCHREALTIME//[!0-9]/}
    printf '%s\n' "$((10#$now))"
}

# time_ms COMMAND [ARG...]: runs the command (a function is fine) with stdout
# discarded and prints its wall time in milliseconds.
time_ms() {
    local start end
    start=$(now_us)
    "$@" >/dev/null
    end=$(now_us)
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) / 1000 }'
}

# field NAME TEXT: the value of the first "NAME value" line of TEXT.
field() {
    awk -v name="$1" '$1 == name { print $2; exit }' <<<"$2"
}

# ratio A B: A / B with two decimals.
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f\n", a / b }'
}

# --- Build ---------------------------------------------------------------------

build_bench() {
    local dir
    if [[ -n "${BUILD_DIR:-}" ]]; then
        dir=$BUILD_DIR
        local type
        type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$dir/CMakeCache.txt" 2>/dev/null || true)
        if [[ "$type" != "Release" ]]; then
            log "warning: $dir is a '${type:-unknown}' build, not Release"
        fi
    else
        dir=$ROOT/build-bench
        cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSALY_TESTS=OFF >&2
    fi
    cmake --build "$dir" --target tessaly_bench_scan tessaly_bench_transfer tessaly_bench_library \
        tessaly_bench_refresh tessaly_bench_preview tessaly_bench_taken tessaly_bench_start \
        tessaly_share_fs tessaly >&2
    BENCH_SCAN=$dir/bench/tessaly_bench_scan
    BENCH_TRANSFER=$dir/bench/tessaly_bench_transfer
    BENCH_LIBRARY=$dir/bench/tessaly_bench_library
    BENCH_REFRESH=$dir/bench/tessaly_bench_refresh
    BENCH_PREVIEW=$dir/bench/tessaly_bench_preview
    BENCH_TAKEN=$dir/bench/tessaly_bench_taken
    BENCH_START=$dir/bench/tessaly_bench_start
    SHARE_FS=$(find "$dir" -name tessaly_share_fs -type f -perm -u+x | head -n 1)
    TESSALY=$dir/app/tessaly
}

# The tools the engine is measured against that a Debian machine may lack;
# they are needed by the benchmark only, so only the benchmark installs them.
install_bench_tools() {
    # shellcheck source=scripts/common.sh
    source "$ROOT/scripts/common.sh"
    install_missing_packages libimage-exiftool-perl >&2
}

# --- Scan, sort and plan -------------------------------------------------------

# What the engine's scan-sort-plan pass is measured against: list the *.jpg
# files with their modification times and sort them by name, ignoring case.
find_sort() {
    find "$1" -maxdepth 1 -iname '*.jpg' -printf '%TY/%Tm/%Td %TH:%TM:%TS\t%f\n' |
        LC_ALL=C sort -f
}

# Each timing of the engine is a fresh process doing a single pass: the first
# pass on a new catalog is what the user waits for when the dialog opens, and
# the process's peak RSS is then that of exactly one pass. The time is the one
# the binary measures around the pass (the process start is not part of it).
# The reported peak RSS is the largest of the timed processes.
compare_scan_sort_plan() {
    local folder=$1
    local engine=() tools=() rss=() out expected

    # Warm the page and dentry caches once for both sides.
    out=$("$BENCH_SCAN" "$folder" 1)
    expected=$(find "$folder" -maxdepth 1 -iname '*.jpg' | wc -l)
    if [[ "$(field entries "$out")" != "$expected" ]]; then
        log "error: the engine listed $(field entries "$out") files, find lists $expected"
        exit 1
    fi
    find_sort "$folder" >/dev/null

    local i
    for ((i = 0; i < REPEATS; ++i)); do
        out=$("$BENCH_SCAN" "$folder" 1)
        engine+=("$(field run_ms "$out")")
        rss+=("$(field peak_rss_mb "$out")")
        tools+=("$(time_ms find_sort "$folder")")
    done
    log "scan_sort_plan runs (ms): ${engine[*]}"
    log "scan_sort_plan peak RSS (MB): ${rss[*]}"
    log "find | sort runs (ms): ${tools[*]}"

    local a b peak
    a=$(median "${engine[@]}")
    b=$(median "${tools[@]}")
    FIND_SORT_MS=$b  # the yardstick of the list refresh below
    peak=$(printf '%s\n' "${rss[@]}" | LC_ALL=C sort -g | tail -n 1)
    printf 'scan_sort_plan_100k_ms %s\n' "$a"
    printf 'find_sort_100k_ms %s\n' "$b"
    printf 'scan_sort_plan_100k_peak_rss_mb %s\n' "$peak"
    printf 'scan_sort_plan_100k_ratio %s\n' "$(ratio "$a" "$b")"
}

# --- Batch transfer ------------------------------------------------------------

# our_transfer copy|move SRC DST: the time of our whole batch run (scan, plan,
# transfer) in milliseconds; stops the script when a file failed.
our_transfer() {
    local out
    out=$("$BENCH_TRANSFER" "$1" "$2" "$3") || {
        log "error: our $1 from $2 to $3 failed: $out"
        exit 1
    }
    field run_ms "$out"
}

cp_copy() {
    cp --reflink=auto --preserve=mode,timestamps -- "$1"/* "$2"/
}

find_move() {
    find "$1" -maxdepth 1 -type f -exec mv -n -t "$2" {} +
}

# Dirty pages of the run before are written out first, untimed, so that no
# run pays for another one's writes.
settle() {
    sync
}

# compare_copy NAME COUNT BYTES [over]: copies of COUNT files of BYTES bytes
# into a fresh folder each run, ours against cp. With "over", each side
# first copies the same files there (untimed) and the timed copy goes over
# them: ours moves each replaced file to the trash first, cp writes over it.
#
# Every copy takes memory for the pages it writes, and memory freed a moment
# ago is much quicker to take than memory left unused for a while (a virtual
# machine that gives its free memory back to the host has each such page
# mapped in again on first touch). Each timed fresh copy therefore follows
# the removal of a copy of the same size: the one of the other side, and for
# the first of ours an untimed copy made and removed before it. The source is
# written out before that copy, so that no long sync comes between its
# removal and our first timed copy.
#
# Such a virtual machine also gives back, every few seconds, part of the
# memory freed since it last did: any process that frees memory sets it
# going, the other side's removal as much as another program on the machine.
# A copy that runs into it takes some of its pages from the host again and
# loses a few hundred milliseconds in the kernel's copying into them,
# whichever program it is, while its own work stays the same. That delay
# only ever adds, so each side is measured by its fastest run; every run is
# logged.
compare_copy() {
    local name=$1 count=$2 bytes=$3 over=${4:-}
    local src=$WORK/copy-src ours=() tools=() i
    "$BENCH_TRANSFER" make "$src" "$count" "$bytes"
    settle
    if [[ -z "$over" ]]; then
        mkdir "$WORK/copy-cp"
        cp_copy "$src" "$WORK/copy-cp"
        rm -rf "$WORK/copy-cp"
    fi
    for ((i = 0; i < REPEATS; ++i)); do
        mkdir "$WORK/copy-ours"
        if [[ -n "$over" ]]; then
            our_transfer copy "$src" "$WORK/copy-ours" >/dev/null
        fi
        settle
        ours+=("$(our_transfer copy "$src" "$WORK/copy-ours")")
        rm -rf "$WORK/copy-ours" "$XDG_DATA_HOME/Trash"
        mkdir "$WORK/copy-cp"
        if [[ -n "$over" ]]; then
            cp_copy "$src" "$WORK/copy-cp"
        fi
        settle
        tools+=("$(time_ms cp_copy "$src" "$WORK/copy-cp")")
        rm -rf "$WORK/copy-cp"
    done
    rm -rf "$src"
    log "$name ours (ms): ${ours[*]}"
    log "$name cp (ms): ${tools[*]}"
    printf '%s %s\n' "$name" "$(ratio "$(fastest "${ours[@]}")" "$(fastest "${tools[@]}")")"
}

# our_verified copy-verify|move-verify SRC DST COUNT: the time of our run
# with every copy read back from the disk; stops the script unless every one
# of the COUNT copies was proven.
our_verified() {
    local out
    out=$("$BENCH_TRANSFER" "$1" "$2" "$3") || {
        log "error: our $1 from $2 to $3 failed: $out"
        exit 1
    }
    if [[ "$(field proven "$out")" != "$4" ]]; then
        log "error: our $1 proved $(field proven "$out") copies of $4"
        exit 1
    fi
    field run_ms "$out"
}

# The same proof with shell tools: cp, then the copies' file system synced
# and their cached pages dropped (by the benchmark's helper: no shell tool
# drops the pages of a file, and /proc/sys/vm/drop_caches needs root), then
# cmp of each pair, so that every copy is read from the disk.
cp_cmp() {
    local src=$1 dst=$2 file
    cp_copy "$src" "$dst"
    "$BENCH_TRANSFER" drop "$dst"
    for file in "$src"/*; do
        cmp -s -- "$file" "$dst/${file##*/}"
    done
}

# compare_copy_verify NAME COUNT BYTES: a verified copy of COUNT files of
# BYTES bytes into a fresh folder each run, ours against cp and cmp, each
# timed copy after the removal of a copy of the same size (see compare_copy).
compare_copy_verify() {
    local name=$1 count=$2 bytes=$3
    local src=$WORK/verify-src ours=() tools=() i
    "$BENCH_TRANSFER" make "$src" "$count" "$bytes"
    mkdir "$WORK/verify-cp"
    cp_copy "$src" "$WORK/verify-cp"
    rm -rf "$WORK/verify-cp"
    for ((i = 0; i < REPEATS; ++i)); do
        mkdir "$WORK/verify-ours"
        settle
        ours+=("$(our_verified copy-verify "$src" "$WORK/verify-ours" "$count")")
        rm -rf "$WORK/verify-ours"
        mkdir "$WORK/verify-cp"
        settle
        tools+=("$(time_ms cp_cmp "$src" "$WORK/verify-cp")")
        rm -rf "$WORK/verify-cp"
    done
    rm -rf "$src"
    log "$name ours (ms): ${ours[*]}"
    log "$name cp and cmp (ms): ${tools[*]}"
    printf '%s %s\n' "$name" "$(ratio "$(median "${ours[@]}")" "$(median "${tools[@]}")")"
}

# 100,000 empty files moved within one file system. Each run moves the files
# on from where the run before left them, into a fresh folder.
compare_move() {
    local here=$WORK/move-0 next step=0 ours=() tools=() i
    "$BENCH_TRANSFER" make "$here" "$FILE_COUNT" 0
    for ((i = 0; i < REPEATS; ++i)); do
        next=$WORK/move-$((++step))
        mkdir "$next"
        settle
        ours+=("$(our_transfer move "$here" "$next")")
        rmdir "$here"
        here=$next
        next=$WORK/move-$((++step))
        mkdir "$next"
        settle
        tools+=("$(time_ms find_move "$here" "$next")")
        rmdir "$here"
        here=$next
    done
    if [[ "$(find "$here" -maxdepth 1 -type f | wc -l)" != "$FILE_COUNT" ]]; then
        log "error: files were lost on the way"
        exit 1
    fi
    rm -rf "$here"
    log "move ours (ms): ${ours[*]}"
    log "move find | mv (ms): ${tools[*]}"
    printf 'move_100k_ratio %s\n' "$(ratio "$(median "${ours[@]}")" "$(median "${tools[@]}")")"
}

# Undoing the move of 100,000 files against that move, in the same run: move
# into a fresh folder, then undo, which puts every file back.
compare_undo() {
    local src=$WORK/undo-src dst=$WORK/undo-dst moves=() undos=() i out
    "$BENCH_TRANSFER" make "$src" "$FILE_COUNT" 0
    for ((i = 0; i < REPEATS; ++i)); do
        mkdir "$dst"
        settle
        moves+=("$(our_transfer move "$src" "$dst")")
        settle
        out=$("$BENCH_TRANSFER" undo) || {
            log "error: the undo failed: $out"
            exit 1
        }
        undos+=("$(field run_ms "$out")")
        rmdir "$dst"
    done
    if [[ "$(find "$src" -maxdepth 1 -type f | wc -l)" != "$FILE_COUNT" ]]; then
        log "error: files were lost on the way back"
        exit 1
    fi
    rm -rf "$src"
    log "undo of the move (ms): ${undos[*]}"
    log "the move (ms): ${moves[*]}"
    printf 'undo_move_100k_ratio %s\n' "$(ratio "$(median "${undos[@]}")" "$(median "${moves[@]}")")"
}

# What the journal costs: the move of 100,000 files with its journal (one
# write per file done) against the same move without one, alternating; and
# the time to write 100,000 records of files done on their own.
compare_journal() {
    local here=$WORK/journal-0 next step=0 with=() without=() records=() i out with_out
    "$BENCH_TRANSFER" make "$here" "$FILE_COUNT" 0
    for ((i = 0; i < REPEATS; ++i)); do
        next=$WORK/journal-$((++step))
        mkdir "$next"
        settle
        with+=("$(our_transfer move "$here" "$next")")
        rmdir "$here"
        here=$next
        next=$WORK/journal-$((++step))
        mkdir "$next"
        settle
        with_out=$("$BENCH_TRANSFER" bare-move "$here" "$next") || {
            log "error: the move without a journal failed: $with_out"
            exit 1
        }
        without+=("$(field run_ms "$with_out")")
        rmdir "$here"
        here=$next
        out=$("$BENCH_TRANSFER" journal "$FILE_COUNT")
        records+=("$(field run_ms "$out")")
    done
    rm -rf "$here"
    log "move with its journal (ms): ${with[*]}"
    log "move without a journal (ms): ${without[*]}"
    log "100,000 records alone (ms): ${records[*]}"
    printf 'journal_records_100k_ms %s\n' "$(median "${records[@]}")"
    printf 'journal_move_100k_ratio %s\n' "$(ratio "$(median "${with[@]}")" "$(median "${without[@]}")")"
}

# One move of 10,000 files of 4 KB from a tmpfs into the work folder: each
# source goes only once its copy is on disk and read back from it. No
# yardstick: a plain figure; and beside it the same move with verification
# asked for, which proves the same copies the same way.
measure_move_across() {
    local shm
    if [[ ! -d /dev/shm ]] || [[ "$(stat -c %d /dev/shm)" == "$(stat -c %d "$WORK")" ]]; then
        log "no second file system at /dev/shm: move_across_10000x4kb_ms not measured"
        return
    fi
    shm=$(mktemp -d /dev/shm/tessaly-bench-XXXXXX)
    "$BENCH_TRANSFER" make "$shm/src" 10000 4096
    mkdir "$WORK/across"
    settle
    printf 'move_across_10000x4kb_ms %s\n' "$(our_verified move "$shm/src" "$WORK/across" 10000)"
    rm -rf "$shm/src" "$WORK/across"
    "$BENCH_TRANSFER" make "$shm/src" 10000 4096
    mkdir "$WORK/across"
    settle
    printf 'move_across_verify_10000x4kb_ms %s\n' \
        "$(our_verified move-verify "$shm/src" "$WORK/across" 10000)"
    rm -rf "$shm" "$WORK/across"
}

# --- Main ----------------------------------------------------------------------

build_bench
install_bench_tools

WORK=$(mktemp -d)
readonly WORK
trap 'rm -rf -- "$WORK"' EXIT
# The runs' journals, and the trash that takes the files a run replaces,
# stay in the work folder.
export XDG_STATE_HOME=$WORK/state
export XDG_DATA_HOME=$WORK/data

log "creating $FILE_COUNT files in $WORK/photos"
"$BENCH_SCAN" --make "$WORK/photos" "$FILE_COUNT"

compare_scan_sort_plan "$WORK/photos"
compare_copy copy_1000x1mb_ratio 1000 1048576
compare_copy copy_10000x4kb_ratio 10000 4096
compare_copy copy_1000x1mb_replace_ratio 1000 1048576 over
compare_copy_verify copy_verify_1000x1mb_ratio 1000 1048576
compare_move
compare_journal
compare_undo
measure_move_across

# --- The start with many runs kept -------------------------------------------------

# window_answers STATE RUNS: the median time (ms) from the making of the window,
# shown without a screen, to its answer whether a run can be undone; stops the
# script unless it offers one.
window_answers() {
    local out
    out=$("$BENCH_START" window "$1" "$2")
    if [[ "$(field offered "$out")" != 1 ]]; then
        log "error: the window over $1 offers no run to undo"
        exit 1
    fi
    log "window answers over $1 (ms): $(awk '$1 == "run_ms" { printf "%s ", $2 }' <<<"$out")"
    field median_ms "$out"
}

undo_listing() {
    XDG_STATE_HOME=$1 "$TESSALY" undo
}

# The time until the window has its answer with 200 kept journals of 10,000
# copied files each, the newer half of runs whose files have moved on since
# (their folders are empty), against the same with the one journal of a run
# whose files are all there; and the same for `tessaly undo` without --apply
# (which reads and lists the plan of the run it finds). Each window is a new
# one in the same process (after an untimed one that sets up the toolkit),
# each undo a new process; the first window over
# the 200 finds no index yet and reads the journals it passes
# (start_200_journals_first_ms), the later ones answer from the index.
compare_start_journals() {
    local many=$WORK/start-200 one=$WORK/start-1 first i ours=() base=() a b
    mkdir "$many" "$one"
    "$BENCH_START" make "$many/state" "$many/work" 200 10000
    "$BENCH_START" make "$one/state" "$one/work" 1 10000
    # A folder's times tell that it is unchanged only once they are older
    # than the clock's tick; a folder moved on from a moment ago is looked
    # into again.
    sleep 3
    first=$(window_answers "$many/state" 1)
    window_answers "$one/state" 1 >/dev/null
    # A window answers in a few tens of milliseconds: many of them, so that
    # the median is not the machine's noise.
    a=$(window_answers "$many/state" 21)
    b=$(window_answers "$one/state" 21)
    printf 'start_200_journals_first_ms %s\n' "$first"
    printf 'start_200_journals_ms %s\n' "$a"
    printf 'start_1_journal_ms %s\n' "$b"
    printf 'start_200_journals_ratio %s\n' "$(ratio "$a" "$b")"
    for ((i = 0; i < REPEATS; ++i)); do
        ours+=("$(time_ms undo_listing "$many/state")")
        base+=("$(time_ms undo_listing "$one/state")")
    done
    log "tessaly undo over 200 journals (ms): ${ours[*]}"
    log "tessaly undo over 1 journal (ms): ${base[*]}"
    printf 'undo_200_journals_ratio %s\n' "$(ratio "$(median "${ours[@]}")" "$(median "${base[@]}")")"
    rm -rf "$many" "$one"
}

compare_start_journals

# --- List refresh ----------------------------------------------------------------

# The whole refresh as the user gets it: one process shows the dialog without a
# screen and runs "リスト更新" on the folder (scan for *.jpg, order by name,
# plan the names, fill the list, repaint) REPEATS times. The ratio is against
# find | sort of the first comparison; the peak RSS is that process's.
compare_refresh() {
    local folder=$1 out expected
    expected=$(find "$folder" -maxdepth 1 -iname '*.jpg' | wc -l)

    out=$(QT_QPA_PLATFORM=offscreen "$BENCH_REFRESH" "$folder" "$REPEATS")
    if [[ "$(field entries "$out")" != "$expected" ]]; then
        log "error: the refresh listed $(field entries "$out") files, find lists $expected"
        exit 1
    fi
    local runs=()
    mapfile -t runs < <(awk '$1 == "run_ms" { print $2 }' <<<"$out")
    log "refresh runs (ms): ${runs[*]}"

    local a
    a=$(median "${runs[@]}")
    printf 'refresh_100k_ms %s\n' "$a"
    printf 'refresh_100k_peak_rss_mb %s\n' "$(field peak_rss_mb "$out")"
    printf 'refresh_100k_ratio %s\n' "$(ratio "$a" "$FIND_SORT_MS")"
}

# --- Preview ---------------------------------------------------------------------

# From the selection of a 6000 x 4000 JPEG's row to its painted preview, median
# of REPEATS selections in one process with the dialog shown without a screen;
# the ratio is against a plain full decode of the same file with QImage in
# that process.
compare_preview() {
    local out
    out=$(QT_QPA_PLATFORM=offscreen "$BENCH_PREVIEW" "$REPEATS")
    log "preview runs (ms): $(awk '$1 == "run_ms" { printf "%s ", $2 }' <<<"$out")"
    log "preview JPEG (MB): $(field jpeg_mb "$out"), peak RSS (MB): $(field peak_rss_mb "$out")"
    log "full decode (ms): $(field full_decode_ms "$out")"
    printf 'preview_24mp_ms %s\n' "$(field median_ms "$out")"
    printf 'preview_24mp_ratio %s\n' \
        "$(ratio "$(field median_ms "$out")" "$(field full_decode_ms "$out")")"
}

# --- A million files ------------------------------------------------------------

# Every file of a folder of a million, unsorted (the ordering refuses more than
# 100,000), as the user gets it: one process runs "リスト更新" REPEATS times
# with renaming on, against find | sort -f of the same folder's file names.
find_sort_all() {
    find "$1" -maxdepth 1 -type f | LC_ALL=C sort -f
}

compare_refresh_million() {
    local folder=$WORK/million out tools=() runs=() i
    log "creating $MILLION files in $folder"
    "$BENCH_SCAN" --make "$folder" "$MILLION"
    find_sort_all "$folder" >/dev/null  # warms the caches for both sides
    out=$(QT_QPA_PLATFORM=offscreen "$BENCH_REFRESH" --all "$folder" "$REPEATS" 2>/dev/null)
    if [[ "$(field entries "$out")" != "$MILLION" ]]; then
        log "error: the refresh listed $(field entries "$out") files of $MILLION"
        exit 1
    fi
    mapfile -t runs < <(awk '$1 == "run_ms" { print $2 }' <<<"$out")
    for ((i = 0; i < REPEATS; ++i)); do
        tools+=("$(time_ms find_sort_all "$folder")")
    done
    rm -rf "$folder"
    log "refresh of 1,000,000 runs (ms): ${runs[*]}"
    log "find | sort -f runs (ms): ${tools[*]}"

    local a b
    a=$(median "${runs[@]}")
    b=$(median "${tools[@]}")
    printf 'refresh_1m_ms %s\n' "$a"
    printf 'find_sort_1m_ms %s\n' "$b"
    printf 'refresh_1m_peak_rss_mb %s\n' "$(field peak_rss_mb "$out")"
    printf 'refresh_1m_ratio %s\n' "$(ratio "$a" "$b")"
}

# The same refresh with a destination folder of 100,000 files, half of which
# the planned names meet: every row is checked against it.
compare_refresh_clash() {
    local folder=$1 dest=$WORK/clash-dest out
    mkdir "$dest"
    (cd "$dest" && seq -f 'IMG%05g.jpg' 1 50000 | xargs touch &&
        seq -f 'other%06g.dat' 1 50000 | xargs touch)
    out=$(QT_QPA_PLATFORM=offscreen "$BENCH_REFRESH" "$folder" "$REPEATS" "$dest")
    log "refresh with clashes runs (ms): $(awk '$1 == "run_ms" { printf "%s ", $2 }' <<<"$out")"
    printf 'refresh_100k_clash_ms %s\n' "$(field median_ms "$out")"
    rm -rf "$dest"
}

# The same refresh with 同じ名前の組を同じ番号にする on: every file of the folder
# is put into its shot, against the same find | sort, timed again right
# after it: by now gigabytes of copies have gone through the machine since
# the find | sort at the start, and both sides are measured as they are now.
compare_refresh_group() {
    local folder=$1 out tools=() i
    out=$(QT_QPA_PLATFORM=offscreen "$BENCH_REFRESH" --group "$folder" "$REPEATS")
    for ((i = 0; i < REPEATS; ++i)); do
        tools+=("$(time_ms find_sort "$folder")")
    done
    log "refresh with shots runs (ms): $(awk '$1 == "run_ms" { printf "%s ", $2 }' <<<"$out")"
    log "find | sort -f beside it (ms): ${tools[*]}"
    printf 'refresh_100k_group_ms %s\n' "$(field median_ms "$out")"
    printf 'refresh_100k_group_ratio %s\n' \
        "$(ratio "$(field median_ms "$out")" "$(median "${tools[@]}")")"
}

read_both() {
    find "$1" "$2" -maxdepth 1 -type f -exec cat -- {} + >/dev/null
}

cmp_pairs() {
    local file
    for file in "$1"/*; do
        cmp -s -- "$file" "$2/${file##*/}"
    done
}

# 取り込み済みを除く: 10,000 small JPEGs against a destination that holds the
# same 10,000 files. The first refresh of a process reads both sets; the ones
# after it read nothing. The first is compared with reading both sets once
# (cat, in the same run; cmp of the pairs is logged too), the later ones with
# the first. Each of REPEATS processes gives one first refresh.
compare_refresh_skip() {
    local src=$WORK/skip-src dst=$WORK/skip-dst out i firsts=() again=() reads=()
    "$BENCH_SCAN" --make-photos "$src" 10000
    cp -p -r -- "$src" "$dst"
    settle                   # files still being written out slow every look at them
    read_both "$src" "$dst"  # the page cache holds both sets for either side
    for ((i = 0; i < REPEATS; ++i)); do
        out=$(QT_QPA_PLATFORM=offscreen "$BENCH_REFRESH" --skip "$src" "$REPEATS" "$dst") || {
            log "error: the refresh with files already imported failed: $out"
            exit 1
        }
        if [[ "$(field skipped "$out")" != 10000 ]]; then
            log "error: the refresh left out $(field skipped "$out") of 10000 files"
            exit 1
        fi
        local runs=()
        mapfile -t runs < <(awk '$1 == "run_ms" { print $2 }' <<<"$out")
        firsts+=("${runs[0]}")
        again+=("$(median "${runs[@]:1}")")
        reads+=("$(time_ms read_both "$src" "$dst")")
    done
    log "refresh with files already imported, first runs (ms): ${firsts[*]}"
    log "the same, later runs (median per process, ms): ${again[*]}"
    log "reading both sets once (ms): ${reads[*]}"
    log "cmp of the 10,000 pairs (ms): $(time_ms cmp_pairs "$src" "$dst")"
    rm -rf -- "$src" "$dst"

    local first later read
    first=$(median "${firsts[@]}")
    later=$(median "${again[@]}")
    read=$(median "${reads[@]}")
    printf 'refresh_skip_10k_ms %s\n' "$first"
    printf 'refresh_skip_10k_ratio %s\n' "$(ratio "$first" "$read")"
    printf 'refresh_skip_10k_again_ms %s\n' "$later"
    printf 'refresh_skip_10k_again_ratio %s\n' "$(ratio "$later" "$first")"
}

# What a library in folders by date lists: every file with its size, by path.
find_library() {
    find "$1" -type f -printf '%s %p\n' | LC_ALL=C sort
}

# 取り込み済みを除く and 続き against a whole library: a card of 1,000 pictures
# (half of them imported before) prepared as the dry run `tessaly run
# --skip-imported --start next --date-folders` does, against a library of
# 100,000 pictures in 365 folders by date. Each process prepares REPEATS runs:
# the first reads the contents it compares, the later ones find their digests
# remembered (the warm cache); their median is compared with listing the
# library with find | sort in the same run. A dry run of the command line,
# which starts with nothing remembered, is timed beside it.
compare_skip_library() {
    local lib=$WORK/library card=$WORK/library-card out i warm=() firsts=() finds=() clis=()
    "$BENCH_LIBRARY" make "$lib" "$card" 100000 365 1000
    settle
    find_library "$lib" >/dev/null
    for ((i = 0; i < REPEATS; ++i)); do
        out=$(TZ=UTC "$BENCH_LIBRARY" prepare "$card" "$lib" "$REPEATS") || {
            log "error: the preparation against the library failed: $out"
            exit 1
        }
        if [[ "$(field skipped "$out")" != 500 || "$(field start "$out")" != 100001 ]]; then
            log "error: left out $(field skipped "$out") of 500, started at $(field start "$out")"
            exit 1
        fi
        firsts+=("$(awk '$1 == "run_ms" { print $2; exit }' <<<"$out")")
        warm+=("$(field median_ms "$out")")
        finds+=("$(time_ms find_library "$lib")")
        clis+=("$(time_ms env TZ=UTC "$TESSALY" run --copy --ext jpg --prefix IMG_ --digits 6 \
            --skip-imported --start next --date-folders '%Y-%m-%d' "$card" "$lib")")
    done
    log "library: first preparations (ms): ${firsts[*]}"
    log "library: later preparations, median per process (ms): ${warm[*]}"
    log "library: find | sort (ms): ${finds[*]}"
    log "library: dry runs of the command line, nothing remembered (ms): ${clis[*]}"
    rm -rf -- "$lib" "$card"

    local a b c
    a=$(median "${warm[@]}")
    b=$(median "${finds[@]}")
    c=$(median "${clis[@]}")
    printf 'refresh_skip_library_100k_ms %s\n' "$a"
    printf 'find_library_100k_ms %s\n' "$b"
    printf 'refresh_skip_library_100k_ratio %s\n' "$(ratio "$a" "$b")"
    printf 'refresh_skip_library_100k_cold_cli_ratio %s\n' "$(ratio "$c" "$b")"
}

# The same for a 4000 x 3000 HEIC with a thumbnail, as phones write it; the
# ratio is against a full decode of the file with libheif in that process.
compare_preview_heic() {
    local out
    out=$(QT_QPA_PLATFORM=offscreen "$BENCH_PREVIEW" --heic "$REPEATS")
    log "HEIC preview runs (ms): $(awk '$1 == "run_ms" { printf "%s ", $2 }' <<<"$out")"
    log "preview HEIC (MB): $(field heic_mb "$out"), peak RSS (MB): $(field peak_rss_mb "$out")"
    log "full HEIC decode (ms): $(field full_decode_ms "$out")"
    printf 'preview_heic_12mp_ms %s\n' "$(field median_ms "$out")"
    printf 'preview_heic_12mp_ratio %s\n' \
        "$(ratio "$(field median_ms "$out")" "$(field full_decode_ms "$out")")"
}

# --- Capture times ----------------------------------------------------------------

# What a picture tool reads of each file for the same order.
exiftool_times() {
    exiftool -q -fast2 -DateTimeOriginal "$1"
}

# taken_refresh FOLDER: the lines of the refreshes of FOLDER by capture time
# in a fresh process, once they listed all $PHOTO_COUNT files.
taken_refresh() {
    local out
    out=$(QT_QPA_PLATFORM=offscreen "$BENCH_TAKEN" "$1" 2>/dev/null) || {
        log "error: the refresh of $1 by capture time failed"
        exit 1
    }
    if [[ "$(field entries "$out")" != "$PHOTO_COUNT" ]]; then
        log "error: the refresh listed $(field entries "$out") files of $PHOTO_COUNT"
        exit 1
    fi
    printf '%s\n' "$out"
}

# The refresh of 10,000 small JPEGs with EXIF ordered by 撮影日時, each in a
# fresh process: the first refresh reads every file, the second only looks
# them up. The first is measured against reading the first 64 KiB of every
# file in one loop (what no reader of capture times can do without) and
# against exiftool, both in the same run; the second against the first.
compare_taken() {
    local folder=$WORK/taken out firsts=() agains=() floors=() tools=() i expected
    log "creating $PHOTO_COUNT JPEGs with EXIF in $folder"
    "$BENCH_TAKEN" --make "$folder" "$PHOTO_COUNT" >/dev/null
    # Warms the caches for every side, and checks that exiftool finds every time.
    expected=$(exiftool_times "$folder" | grep -c 'Date/Time Original' || true)
    if [[ "$expected" != "$PHOTO_COUNT" ]]; then
        log "error: exiftool finds $expected capture times of $PHOTO_COUNT"
        exit 1
    fi
    for ((i = 0; i < REPEATS; ++i)); do
        out=$(taken_refresh "$folder")
        firsts+=("$(field first_ms "$out")")
        agains+=("$(field again_ms "$out")")
        floors+=("$(field floor_ms "$("$BENCH_TAKEN" --floor "$folder")")")
        tools+=("$(time_ms exiftool_times "$folder")")
    done
    rm -rf "$folder"
    log "refresh by capture time, first (ms): ${firsts[*]}"
    log "refresh by capture time, again (ms): ${agains[*]}"
    log "read 64 KiB of each (ms): ${floors[*]}"
    log "exiftool -fast2 (ms): ${tools[*]}"

    local first again floor tool
    first=$(median "${firsts[@]}")
    again=$(median "${agains[@]}")
    floor=$(median "${floors[@]}")
    tool=$(median "${tools[@]}")
    printf 'refresh_taken_10k_ms %s\n' "$first"
    printf 'refresh_taken_10k_again_ms %s\n' "$again"
    printf 'read_64k_10k_ms %s\n' "$floor"
    printf 'exiftool_10k_ms %s\n' "$tool"
    printf 'refresh_taken_10k_ratio %s\n' "$(ratio "$first" "$floor")"
    printf 'refresh_taken_10k_again_ratio %s\n' "$(ratio "$again" "$first")"
    printf 'taken_vs_exiftool_10k_ratio %s\n' "$(ratio "$first" "$tool")"
}

# The first refresh of 10,000 small HEIC pictures with EXIF (encoded by
# libheif) ordered by 撮影日時, each in a fresh process, against reading the
# first 64 KiB of every file in one loop in the same run.
compare_taken_heic() {
    local folder=$WORK/taken_heic out firsts=() floors=() i
    log "creating $PHOTO_COUNT HEIC pictures with EXIF in $folder"
    "$BENCH_TAKEN" --make-heic "$folder" "$PHOTO_COUNT" >/dev/null
    # Warms the caches for both sides.
    "$BENCH_TAKEN" --floor "$folder" >/dev/null
    for ((i = 0; i < REPEATS; ++i)); do
        out=$(taken_refresh "$folder")
        firsts+=("$(field first_ms "$out")")
        floors+=("$(field floor_ms "$("$BENCH_TAKEN" --floor "$folder")")")
    done
    rm -rf "$folder"
    log "refresh of HEIC by capture time, first (ms): ${firsts[*]}"
    log "read 64 KiB of each HEIC (ms): ${floors[*]}"

    local first floor
    first=$(median "${firsts[@]}")
    floor=$(median "${floors[@]}")
    printf 'refresh_taken_heic_10k_ms %s\n' "$first"
    printf 'read_64k_heic_10k_ms %s\n' "$floor"
    printf 'refresh_taken_heic_10k_ratio %s\n' "$(ratio "$first" "$floor")"
}

# --- A network share ---------------------------------------------------------------

# A share with a round trip of SHARE_DELAY_US per request, served by several
# threads, mounted over a backing folder for as long as the caller needs it.
readonly SHARE_DELAY_US=2000
readonly SHARE_REPEATS=3  # find takes most of a minute each time
mount_share() {
    local backing=$1 mount=$2
    mkdir -p "$backing" "$mount"
    "$SHARE_FS" "$backing" "$mount" --delay-us "$SHARE_DELAY_US" >"$WORK/share.log" 2>&1 &
    local i
    for ((i = 0; i < 100; ++i)); do
        if [[ "$(stat -c %d "$mount")" != "$(stat -c %d "$WORK")" ]]; then
            return 0
        fi
        sleep 0.1
    done
    log "error: the share did not mount: $(cat "$WORK/share.log")"
    exit 1
}

unmount_share() {
    umount "$1" 2>/dev/null || fusermount3 -u "$1"
}

find_on_share() {
    find "$1" -printf '%s %T@ %p\n' | LC_ALL=C sort
}

# The refresh of 10,000 files on the share against find | sort of the same
# folder, each timed SHARE_REPEATS times; nothing is cached between requests, so
# each run costs the same round trips.
compare_share_refresh() {
    local backing=$WORK/share-backing mount=$WORK/share out runs=() tools=() i
    mkdir -p "$backing/photos"
    (cd "$backing/photos" && for ((i = 1; i <= PHOTO_COUNT; ++i)); do : >"IMG_$i.jpg"; done)
    mount_share "$backing" "$mount"
    out=$(QT_QPA_PLATFORM=offscreen "$BENCH_REFRESH" "$mount/photos" "$SHARE_REPEATS")
    if [[ "$(field entries "$out")" != "$PHOTO_COUNT" ]]; then
        log "error: the refresh on the share listed $(field entries "$out") files of $PHOTO_COUNT"
        exit 1
    fi
    mapfile -t runs < <(awk '$1 == "run_ms" { print $2 }' <<<"$out")
    for ((i = 0; i < SHARE_REPEATS; ++i)); do
        tools+=("$(time_ms find_on_share "$mount/photos")")
    done
    unmount_share "$mount"
    rm -rf "$backing"
    log "refresh on the share runs (ms): ${runs[*]}"
    log "find | sort on the share runs (ms): ${tools[*]}"
    local a b
    a=$(median "${runs[@]}")
    b=$(median "${tools[@]}")
    printf 'share_refresh_10k_ms %s\n' "$a"
    printf 'share_find_sort_10k_ms %s\n' "$b"
    printf 'share_refresh_10k_ratio %s\n' "$(ratio "$a" "$b")"
}

readonly SHARE_FILES=2000

# The renames of a renumbering in place, pNNNN.jpg -> p(NNNN+1).jpg, done by
# mv one process each, the highest first so that no name is taken.
mv_renumber() {
    local folder=$1 i from to
    for ((i = SHARE_FILES; i >= 1; --i)); do
        printf -v from 'p%04d.jpg' "$i"
        printf -v to 'p%04d.jpg' "$((i + 1))"
        mv -n "$folder/$from" "$folder/$to"
    done
}

# Renumbering SHARE_FILES files in place by move on the share against the same
# renames by a loop of mv, then the undo of that move against the move; then
# copying as many files of 64 KB from a local folder onto the share against cp.
# One run each: every one takes tens of seconds of round trips.
compare_share_transfer() {
    local backing=$WORK/share-backing mount=$WORK/share i
    mkdir -p "$backing/chain"
    for ((i = 1; i <= SHARE_FILES; ++i)); do
        printf '%s' "$i" >"$backing/chain/$(printf 'p%04d.jpg' "$i")"
    done
    "$BENCH_TRANSFER" make "$WORK/share-local" "$SHARE_FILES" 65536
    mount_share "$backing" "$mount"
    local move undo mv renames copy cp
    move=$(time_ms "$TESSALY" run --move --all --sort name --prefix p --digits 4 \
        --start 2 --apply "$mount/chain" "$mount/chain")
    undo=$(time_ms "$TESSALY" undo --apply)
    mv=$(time_ms mv_renumber "$mount/chain")
    # The same renames again (p2 ... p2001 now), nothing but one rename each.
    renames=$(field run_ms "$("$BENCH_TRANSFER" renames "$mount/chain" 2 "$((SHARE_FILES + 1))")")
    mkdir -p "$mount/copies" "$mount/cp"
    copy=$(time_ms "$TESSALY" run --copy --all --prefix c --apply "$WORK/share-local" \
        "$mount/copies")
    cp=$(time_ms cp --preserve=mode,timestamps -t "$mount/cp" "$WORK/share-local"/*)
    unmount_share "$mount"
    rm -rf "$backing" "$WORK/share-local"
    log "on the share (ms): move $move, undo $undo, mv loop $mv, bare renames $renames, copy $copy, cp $cp"
    printf 'share_move_2k_ms %s\n' "$move"
    printf 'share_mv_loop_2k_ms %s\n' "$mv"
    printf 'share_move_2k_ratio %s\n' "$(ratio "$move" "$mv")"
    # What no renumbering by rename can go below: the folder's renames one at
    # a time, each a few round trips inside the kernel's lock on the folder.
    printf 'share_bare_renames_2k_ms %s\n' "$renames"
    printf 'share_bare_renames_2k_ratio %s\n' "$(ratio "$renames" "$mv")"
    printf 'share_undo_2k_ratio %s\n' "$(ratio "$undo" "$move")"
    printf 'share_copy_2k_ms %s\n' "$copy"
    printf 'share_cp_2k_ms %s\n' "$cp"
    printf 'share_copy_2k_ratio %s\n' "$(ratio "$copy" "$cp")"
}

compare_preview
compare_preview_heic
compare_refresh "$WORK/photos"
compare_refresh_clash "$WORK/photos"
compare_refresh_group "$WORK/photos"
compare_refresh_skip
compare_skip_library
compare_taken
compare_taken_heic
compare_share_refresh
compare_share_transfer
if [[ "${BENCH_MILLION:-0}" == 1 ]]; then
    compare_refresh_million
fi
