// Times the list refresh as the user gets it: in one process, with the dialog
// shown without a screen, "リスト更新" on a folder (scan for *.jpg, order by
// name, plan numbered names, fill the list) and the repaint that follows.
//
//   tessaly_bench_refresh FOLDER [RUNS [DEST]]         time RUNS (default 5) refreshes,
//                                                      the names checked against DEST
//   tessaly_bench_refresh --all FOLDER [RUNS [DEST]]   the same for every file, unsorted
//                                                      (as a folder too large to sort)
//   --group before FOLDER numbers the files of a shot as one (同じ名前の組を同じ番号にする);
//   --skip leaves out the files DEST holds already (取り込み済みを除く), and the first
//   refresh reads every file that needs comparing, the later ones none.
//
// Prints "name value" lines: one "run_ms" per refresh, then "entries",
// "median_ms" and "peak_rss_mb" (the whole process's peak).

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "field_text.h"
#include "file_catalog.h"
#include "main_app.h"
#include "main_dlg.h"
#include "message_sink.h"
#include "resource_ids.h"

int main(int argc, char** argv) {
    bool allUnsorted = false;
    bool group = false;
    bool skip = false;
    int first = 1;
    for (; first < argc && std::string_view(argv[first]).starts_with("--"); ++first) {
        const std::string_view flag = argv[first];
        allUnsorted = allUnsorted || flag == "--all";
        group = group || flag == "--group";
        skip = skip || flag == "--skip";
    }
    if (argc < first + 1 || argc > first + 3) {
        std::fprintf(stderr,
                     "usage: tessaly_bench_refresh [--all] [--group] [--skip] FOLDER [RUNS "
                     "[DEST]]\n");
        return 2;
    }
    const char* folder = argv[first];
    const int runs = argc >= first + 2 ? std::atoi(argv[first + 1]) : 5;
    if (runs <= 0) {
        std::fprintf(stderr, "not a number of runs: %s\n", argv[first + 1]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program's own start-up: the locale's character set and Qt's texts.
    tessaly::CMainApp app(argc, argv);

    tessaly::bench::StderrSink sink;
    tessaly::CMainDlg dialog(&sink);
    // The options of a typical run: *.jpg by name, numbered "IMG00001.jpg" on.
    tessaly::SetFieldBytes(static_cast<QLineEdit*>(dialog.Item(IDC_SRC_FOLDER)), folder);
    if (argc == first + 3) {
        tessaly::SetFieldBytes(static_cast<QLineEdit*>(dialog.Item(IDC_DST_FOLDER)),
                               argv[first + 2]);
    }
    static_cast<QAbstractButton*>(dialog.Item(IDC_NO_RENAME))->setChecked(false);
    if (allUnsorted) {
        // Seven digits, so that a million numbers fit.
        static_cast<QLineEdit*>(dialog.Item(IDC_DIGITS))->setText(QStringLiteral("7"));
        static_cast<QAbstractButton*>(dialog.Item(IDC_SORT_NONE))->setChecked(true);
        static_cast<QAbstractButton*>(dialog.Item(IDC_ALL_FILES))->setChecked(true);
    }
    static_cast<QLineEdit*>(dialog.Item(IDC_PREFIX))->setText(QStringLiteral("IMG"));
    static_cast<QAbstractButton*>(dialog.Item(IDC_GROUP_SHOTS))->setChecked(group);
    static_cast<QAbstractButton*>(dialog.Item(IDC_SKIP_IMPORTED))->setChecked(skip);
    dialog.show();
    QApplication::processEvents();

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        dialog.RefreshList();
        QApplication::processEvents();
        const auto stop = std::chrono::steady_clock::now();
        // Above 100,000 files the refresh tells that it cannot sort, even
        // unsorted, and lists the files as found.
        if ((sink.shown && !allUnsorted) || dialog.Catalog().count == 0 ||
            (skip && dialog.Catalog().import.skippedCount == 0)) {
            std::fprintf(stderr, "the refresh of %s listed nothing\n", folder);
            return 1;
        }
        const double ms = std::chrono::duration<double, std::milli>(stop - start).count();
        times.push_back(ms);
        std::printf("run_ms %.3f\n", ms);
        std::fflush(stdout);
    }
    std::printf("entries %d\n", static_cast<int>(dialog.Catalog().count));
    std::printf("skipped %d\n", static_cast<int>(dialog.Catalog().import.skippedCount));
    std::printf("median_ms %.3f\n", tessaly::bench::Median(times));
    std::printf("peak_rss_mb %.1f\n", tessaly::bench::PeakRssMegabytes());
    return 0;
}
