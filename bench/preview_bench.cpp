// Times the preview as the user gets it: in one process, with the dialog shown
// without a screen, the selection of a row of a 6000 x 4000 JPEG until its
// picture is painted (read, decode, scale to 200 pixels, paint).
//
//   tessaly_bench_preview [RUNS]   time RUNS (default 5) selections
//
// Prints "name value" lines: one "run_ms" per selection, then "jpeg_mb",
// "median_ms", "full_decode_ms" (the median of as many plain decodes of the
// same file with QImage, the yardstick of the preview) and "peak_rss_mb" (the
// whole process's peak).

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_support.h"
#include "field_text.h"
#include "main_app.h"
#include "main_dlg.h"
#include "resource_ids.h"

namespace {

// A camera-sized picture with smooth colours and some grain, so that the
// JPEG decoder has about as much to do as with a photograph.
bool MakePhoto(const QString& path) {
    QImage photo(6000, 4000, QImage::Format_RGB32);
    std::uint32_t grain = 12345;
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int noise = static_cast<int>(grain >> 28) - 8;
            line[x] = qRgb(std::clamp(x / 24 + noise, 0, 255), std::clamp(y / 16 + noise, 0, 255),
                           std::clamp((x + y) / 40 + noise, 0, 255));
        }
    }
    return photo.save(path, "JPG", 92);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc == 2 ? std::atoi(argv[1]) : 5;
    if (argc > 2 || runs <= 0) {
        std::fprintf(stderr, "usage: tessaly_bench_preview [RUNS]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program's own start-up: the locale's character set and Qt's texts.
    tessaly::CMainApp app(argc, argv);

    QTemporaryDir work;
    const QString photo = work.path() + QStringLiteral("/big.jpg");
    QFile other(work.path() + QStringLiteral("/small.txt"));
    if (!work.isValid() || !MakePhoto(photo) || !other.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot make the test folder\n");
        return 1;
    }
    other.close();

    tessaly::bench::StderrSink sink;
    tessaly::CMainDlg dialog(&sink);
    tessaly::SetFieldBytes(static_cast<QLineEdit*>(dialog.Item(IDC_SRC_FOLDER)),
                           QFile::encodeName(work.path()).toStdString());
    static_cast<QAbstractButton*>(dialog.Item(IDC_ALL_FILES))->setChecked(true);
    dialog.show();
    dialog.RefreshList();
    auto* list = static_cast<QAbstractItemView*>(dialog.Item(IDC_FILE_LIST));
    QWidget* area = dialog.Item(IDC_PREVIEW);
    auto* info = static_cast<QLabel*>(dialog.Item(IDC_IMAGE_INFO));

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        // The text file's row first, so that the picture's row is a new selection.
        list->setCurrentIndex(list->model()->index(1, 0));
        QApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        list->setCurrentIndex(list->model()->index(0, 0));
        area->repaint();
        const auto stop = std::chrono::steady_clock::now();
        if (info->text() != QStringLiteral("6000 X 4000") || sink.shown) {
            std::fprintf(stderr, "the picture was not shown: %s\n",
                         info->text().toUtf8().constData());
            return 1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        std::printf("run_ms %.3f\n", times.back());
    }
    std::vector<double> decodes;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const QImage whole(photo);
        const auto stop = std::chrono::steady_clock::now();
        if (whole.size() != QSize(6000, 4000)) {
            std::fprintf(stderr, "the picture could not be decoded whole\n");
            return 1;
        }
        decodes.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }
    std::printf("jpeg_mb %.1f\n", static_cast<double>(QFileInfo(photo).size()) / (1 << 20));
    std::printf("median_ms %.3f\n", tessaly::bench::Median(times));
    std::printf("full_decode_ms %.3f\n", tessaly::bench::Median(decodes));
    std::printf("peak_rss_mb %.1f\n", tessaly::bench::PeakRssMegabytes());
    return 0;
}
