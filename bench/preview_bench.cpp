// Times the preview as the user gets it: in one process, with the dialog shown
// without a screen, the selection of a row of a 6000 x 4000 JPEG until its
// picture is painted (read, decode, scale to 200 pixels, paint).
//
//   tessaly_bench_preview [RUNS]          time RUNS (default 5) selections
//   tessaly_bench_preview --heic [RUNS]   the same with a 4000 x 3000 HEIC made
//                                         by libheif's encoder, with a 320 x 240
//                                         thumbnail as phones write
//
// Prints "name value" lines: one "run_ms" per selection, then "jpeg_mb" (or
// "heic_mb"), "median_ms", "full_decode_ms" (the median of as many plain
// decodes of the same file, with QImage or libheif, the yardstick of the
// preview) and "peak_rss_mb" (the whole process's peak).

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <libheif/heif.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "field_text.h"
#include "main_app.h"
#include "main_dlg.h"
#include "resource_ids.h"

namespace {

// The colour of a camera-sized picture's pixel: smooth colours and some
// grain, so that the decoder has about as much to do as with a photograph.
class Photograph {
public:
    QRgb Next(int x, int y) {
        m_grain = m_grain * 1664525u + 1013904223u;
        const int noise = static_cast<int>(m_grain >> 28) - 8;
        return qRgb(std::clamp(x / 24 + noise, 0, 255), std::clamp(y / 16 + noise, 0, 255),
                    std::clamp((x + y) / 40 + noise, 0, 255));
    }

private:
    std::uint32_t m_grain = 12345;
};

QImage MakePicture(int width, int height) {
    QImage photo(width, height, QImage::Format_RGB32);
    Photograph pixels;
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            line[x] = pixels.Next(x, y);
        }
    }
    return photo;
}

bool MakeJpeg(const QString& path) {
    return MakePicture(6000, 4000).save(path, "JPG", 92);
}

// The picture of MakePicture in libheif's form.
heif_image* HeifImage(int width, int height) {
    const QImage photo = MakePicture(width, height).convertToFormat(QImage::Format_RGB888);
    heif_image* image = nullptr;
    if (heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image)
                .code != heif_error_Ok ||
        heif_image_add_plane(image, heif_channel_interleaved, width, height, 8).code !=
            heif_error_Ok) {
        heif_image_release(image);
        return nullptr;
    }
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < height; ++y) {
        std::memcpy(plane + static_cast<std::ptrdiff_t>(y) * stride, photo.constScanLine(y),
                    static_cast<std::size_t>(width) * 3);
    }
    return image;
}

heif_error WriteTo(heif_context* /*context*/, const void* data, std::size_t size, void* file) {
    return static_cast<QFile*>(file)->write(static_cast<const char*>(data),
                                            static_cast<qint64>(size)) == static_cast<qint64>(size)
               ? heif_error{heif_error_Ok, heif_suberror_Unspecified, ""}
               : heif_error{heif_error_Encoding_error, heif_suberror_Cannot_write_output_data,
                            "short write"};
}

// A 12-megapixel phone picture: HEVC, with a thumbnail of 320 x 240.
bool MakeHeic(const QString& path) {
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = HeifImage(4000, 3000);
    heif_image_handle* handle = nullptr;
    heif_image_handle* thumbnail = nullptr;
    QFile file(path);
    heif_writer writer{1, WriteTo};
    const bool done =
        image != nullptr && file.open(QIODevice::WriteOnly) &&
        heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code ==
            heif_error_Ok &&
        heif_encoder_set_lossy_quality(encoder, 60).code == heif_error_Ok &&
        heif_context_encode_image(context, image, encoder, nullptr, &handle).code ==
            heif_error_Ok &&
        heif_context_encode_thumbnail(context, image, handle, encoder, nullptr, 320, &thumbnail)
                .code == heif_error_Ok &&
        heif_context_write(context, &writer, &file).code == heif_error_Ok;
    heif_image_handle_release(thumbnail);
    heif_image_handle_release(handle);
    heif_image_release(image);
    if (encoder != nullptr) {
        heif_encoder_release(encoder);
    }
    heif_context_free(context);
    return done;
}

// A full decode of a HEIC file's primary image into RGB, as a viewer does
// it; false when it cannot be decoded.
bool DecodeHeic(const QString& path) {
    heif_context* context = heif_context_alloc();
    heif_image_handle* handle = nullptr;
    heif_image* image = nullptr;
    const bool done =
        heif_context_read_from_file(context, QFile::encodeName(path).constData(), nullptr).code ==
            heif_error_Ok &&
        heif_context_get_primary_image_handle(context, &handle).code == heif_error_Ok &&
        heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr)
                .code == heif_error_Ok &&
        heif_image_get_width(image, heif_channel_interleaved) == 4000;
    heif_image_release(image);
    heif_image_handle_release(handle);
    heif_context_free(context);
    return done;
}

bool DecodeJpeg(const QString& path) {
    return QImage(path).size() == QSize(6000, 4000);
}

// What one run of the benchmark previews: a picture, how it is made and
// decoded whole, and the size text its preview shows.
struct Subject {
    const char* fileName;
    bool (*make)(const QString& path);
    bool (*decode)(const QString& path);
    const char* sizeText;
    const char* sizeName;  // the name of the line of its file's size
};

constexpr Subject kJpeg = {"/big.jpg", MakeJpeg, DecodeJpeg, "6000 X 4000", "jpeg_mb"};
constexpr Subject kHeic = {"/big.heic", MakeHeic, DecodeHeic, "4000 X 3000", "heic_mb"};

}  // namespace

int main(int argc, char** argv) {
    const bool heic = argc > 1 && std::string_view(argv[1]) == "--heic";
    const Subject& subject = heic ? kHeic : kJpeg;
    const int first = heic ? 2 : 1;
    const int runs = argc == first + 1 ? std::atoi(argv[first]) : 5;
    if (argc > first + 1 || runs <= 0) {
        std::fprintf(stderr, "usage: tessaly_bench_preview [--heic] [RUNS]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program's own start-up: the locale's character set and Qt's texts.
    tessaly::CMainApp app(argc, argv);

    QTemporaryDir work;
    const QString photo = work.path() + QString::fromLatin1(subject.fileName);
    QFile other(work.path() + QStringLiteral("/small.txt"));
    if (!work.isValid() || !subject.make(photo) || !other.open(QIODevice::WriteOnly)) {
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
        if (info->text() != QString::fromLatin1(subject.sizeText) || sink.shown) {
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
        const bool decoded = subject.decode(photo);
        const auto stop = std::chrono::steady_clock::now();
        if (!decoded) {
            std::fprintf(stderr, "the picture could not be decoded whole\n");
            return 1;
        }
        decodes.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }
    std::printf("%s %.1f\n", subject.sizeName,
                static_cast<double>(QFileInfo(photo).size()) / (1 << 20));
    std::printf("median_ms %.3f\n", tessaly::bench::Median(times));
    std::printf("full_decode_ms %.3f\n", tessaly::bench::Median(decodes));
    std::printf("peak_rss_mb %.1f\n", tessaly::bench::PeakRssMegabytes());
    return 0;
}
