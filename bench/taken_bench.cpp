// Times the list refresh in the order of capture times (撮影日時), and what it is
// measured against.
//
//   tessaly_bench_taken --make FOLDER N   fill a new FOLDER with N small JPEGs with
//                                         EXIF, their capture times in no order of
//                                         their names or file times
//   tessaly_bench_taken --make-heic FOLDER N   the same with small HEIC pictures,
//                                         encoded by libheif, their EXIF in an
//                                         Exif block
//   tessaly_bench_taken --floor FOLDER    list FOLDER and read the first 64 KiB of
//                                         each of its files, in one loop
//   tessaly_bench_taken FOLDER            in one process with the dialog shown
//                                         without a screen, "リスト更新" of every
//                                         file of FOLDER ordered by 撮影日時, twice
//
// Prints "name value" lines: "floor_ms", "floor_cpu_ms" and "files" for
// --floor; "first_ms", "again_ms", their processor times "first_cpu_ms" and
// "again_cpu_ms", "entries" and "peak_rss_mb" for the refreshes.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <libheif/heif.h>
#include <exiv2/exif.hpp>
#include <exiv2/types.hpp>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "field_text.h"
#include "file_catalog.h"
#include "main_app.h"
#include "main_dlg.h"
#include "resource_ids.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of the whole process so far, all threads, in milliseconds.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The capture time every file starts from; each file gets its own by
// writing other digits over it.
constexpr std::string_view kTimeTemplate = "2024:05:01 10:00:00";

// A small JPEG as Qt writes it, with some texture so that it is not trivial
// to compress.
QByteArray SmallJpeg() {
    QImage picture(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) * 4 % 256));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "jpg", 85);
    return bytes;
}

// The EXIF segment (APP1) of a camera's picture, as libexiv2 writes it.
std::string ExifSegment() {
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Tessaly";
    exif["Exif.Image.Model"] = "Benchmark Camera";
    exif["Exif.Image.Software"] = "tessaly_bench_taken";
    exif["Exif.Image.DateTime"] = std::string(kTimeTemplate);
    exif["Exif.Photo.DateTimeOriginal"] = std::string(kTimeTemplate);
    exif["Exif.Photo.DateTimeDigitized"] = std::string(kTimeTemplate);
    exif["Exif.Photo.SubSecTimeOriginal"] = "00";
    exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 250);
    exif["Exif.Photo.FNumber"] = Exiv2::URational(56, 10);
    exif["Exif.Photo.ISOSpeedRatings"] = std::uint16_t{200};
    exif["Exif.Photo.FocalLength"] = Exiv2::URational(50, 1);
    exif["Exif.Photo.UserComment"] = "charset=Ascii " + std::string(600, 'c');
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
    const std::size_t length = blob.size() + 8;
    std::string segment("\xFF\xE1", 2);
    segment.push_back(static_cast<char>(length >> 8));
    segment.push_back(static_cast<char>(length & 0xFF));
    segment.append("Exif\0\0", 6);
    segment.append(reinterpret_cast<const char*>(blob.data()), blob.size());
    return segment;
}

void PutDigits(char* out, unsigned value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

// A small HEIC picture with the EXIF of ExifSegment(), as libheif's encoder
// writes it, or nothing when it cannot be encoded.
std::string SmallHeic() {
    constexpr int kWidth = 96;
    constexpr int kHeight = 64;
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    heif_image_handle* handle = nullptr;
    std::string file;
    const std::string tiff = ExifSegment().substr(10);      // after the marker, length and name
    const std::string block = std::string(4, '\0') + tiff;  // the TIFF header follows at once
    const auto append = [](heif_context*, const void* data, std::size_t size, void* out) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
        return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
    };
    heif_writer writer{1, append};
    bool done =
        heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code ==
            heif_error_Ok &&
        heif_image_create(kWidth, kHeight, heif_colorspace_YCbCr, heif_chroma_420, &image).code ==
            heif_error_Ok;
    for (const heif_channel channel : {heif_channel_Y, heif_channel_Cb, heif_channel_Cr}) {
        const int scale = channel == heif_channel_Y ? 1 : 2;
        done =
            done && heif_image_add_plane(image, channel, kWidth / scale, kHeight / scale, 8).code ==
                        heif_error_Ok;
        int stride = 0;
        std::uint8_t* plane = done ? heif_image_get_plane(image, channel, &stride) : nullptr;
        for (int y = 0; plane != nullptr && y < kHeight / scale; ++y) {
            for (int x = 0; x < kWidth / scale; ++x) {
                plane[y * stride + x] = static_cast<std::uint8_t>((x * 7 + y * 3 * scale) % 256);
            }
        }
    }
    done = done &&
           heif_context_encode_image(context, image, encoder, nullptr, &handle).code ==
               heif_error_Ok &&
           heif_context_add_exif_metadata(context, handle, block.data(),
                                          static_cast<int>(block.size()))
                   .code == heif_error_Ok &&
           heif_context_write(context, &writer, &file).code == heif_error_Ok;
    heif_image_handle_release(handle);
    heif_image_release(image);
    if (encoder != nullptr) {
        heif_encoder_release(encoder);
    }
    heif_context_free(context);
    return done ? file : std::string();
}

// Fills a new folder with `count` copies of `file`, named by `name` (a
// format for the copy's number), each with a capture time of its own.
int MakePhotos(const char* folder, long count, std::string file, const char* name) {
    if (mkdir(folder, 0755) != 0) {
        std::perror(folder);
        return 1;
    }
    // Where the time texts lie in the file.
    std::vector<std::size_t> times;
    for (std::size_t at = file.find(kTimeTemplate); at != std::string::npos;
         at = file.find(kTimeTemplate, at + 1)) {
        times.push_back(at);
    }
    if (times.empty()) {
        std::fprintf(stderr, "the EXIF segment holds no capture time\n");
        return 1;
    }
    for (long i = 0; i < count; ++i) {
        // A shuffled second of a day in May, the same for every time tag.
        const auto second = static_cast<unsigned>((i * 7919) % 86400);
        for (const std::size_t at : times) {
            PutDigits(&file[at + 11], second / 3600, 2);
            PutDigits(&file[at + 14], second / 60 % 60, 2);
            PutDigits(&file[at + 17], second % 60, 2);
        }
        char own[32];
        std::snprintf(own, sizeof own, name, i);
        const std::string path = folder + std::string(own);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 || write(fd, file.data(), file.size()) != static_cast<ssize_t>(file.size()) ||
            close(fd) != 0) {
            std::perror(path.c_str());
            return 1;
        }
    }
    std::printf("file_bytes %zu\n", file.size());
    return 0;
}

// What the refresh cannot do with less: list the folder and read the first
// 64 KiB of every file.
int ReadFloor(const char* folder) {
    std::vector<char> buffer(64 * 1024);
    const auto start = Clock::now();
    const double startProcessor = ProcessorMilliseconds();
    DIR* dir = opendir(folder);
    if (dir == nullptr) {
        std::perror(folder);
        return 1;
    }
    long files = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        const int fd = openat(dirfd(dir), entry->d_name, O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        if (read(fd, buffer.data(), buffer.size()) > 0) {
            ++files;
        }
        close(fd);
    }
    closedir(dir);
    const double ms = MillisecondsSince(start);
    std::printf("floor_ms %.3f\nfloor_cpu_ms %.3f\nfiles %ld\n", ms,
                ProcessorMilliseconds() - startProcessor, files);
    return 0;
}

int TimeRefreshes(int argc, char** argv, const char* folder) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    tessaly::CMainApp app(argc, argv);
    tessaly::bench::StderrSink sink;
    tessaly::CMainDlg dialog(&sink);
    tessaly::SetFieldBytes(static_cast<QLineEdit*>(dialog.Item(IDC_SRC_FOLDER)), folder);
    static_cast<QAbstractButton*>(dialog.Item(IDC_NO_RENAME))->setChecked(false);
    static_cast<QAbstractButton*>(dialog.Item(IDC_SORT_TAKEN))->setChecked(true);
    static_cast<QAbstractButton*>(dialog.Item(IDC_ALL_FILES))->setChecked(true);
    static_cast<QLineEdit*>(dialog.Item(IDC_PREFIX))->setText(QStringLiteral("IMG"));
    dialog.show();
    QApplication::processEvents();

    double times[2] = {};
    double processor[2] = {};
    for (int run = 0; run < 2; ++run) {
        const auto start = Clock::now();
        const double startProcessor = ProcessorMilliseconds();
        dialog.RefreshList();
        QApplication::processEvents();
        times[run] = MillisecondsSince(start);
        processor[run] = ProcessorMilliseconds() - startProcessor;
        if (sink.shown || dialog.Catalog().count == 0) {
            std::fprintf(stderr, "the refresh of %s listed nothing\n", folder);
            return 1;
        }
    }
    // The capture times placed the files: none of them went by its file time.
    const std::vector<std::int64_t>& taken = dialog.Catalog().taken;
    if (taken.size() != static_cast<std::size_t>(dialog.Catalog().count) ||
        std::find(taken.begin(), taken.end(), tessaly::kNoCaptureTime) != taken.end()) {
        std::fprintf(stderr, "not every file of %s gave its capture time\n", folder);
        return 1;
    }
    std::printf("first_ms %.3f\nagain_ms %.3f\n", times[0], times[1]);
    // The processor time of each, all threads: how much work it was, whatever
    // else the machine was doing meanwhile.
    std::printf("first_cpu_ms %.3f\nagain_cpu_ms %.3f\n", processor[0], processor[1]);
    std::printf("entries %d\n", static_cast<int>(dialog.Catalog().count));
    std::printf("peak_rss_mb %.1f\n", tessaly::bench::PeakRssMegabytes());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if ((mode == "--make" || mode == "--make-heic") && argc == 4) {
        const long count = std::strtol(argv[3], nullptr, 10);
        if (count <= 0) {
            return 2;
        }
        if (mode == "--make") {
            const QByteArray jpeg = SmallJpeg();
            return MakePhotos(
                argv[2], count,
                jpeg.left(2).toStdString() + ExifSegment() + jpeg.mid(2).toStdString(),
                "/DSC_%05ld.JPG");
        }
        const std::string heic = SmallHeic();
        if (heic.empty()) {
            std::fprintf(stderr, "libheif cannot encode the picture\n");
            return 1;
        }
        return MakePhotos(argv[2], count, heic, "/IMG_%05ld.HEIC");
    }
    if (mode == "--floor" && argc == 3) {
        return ReadFloor(argv[2]);
    }
    if (argc == 2 && !mode.starts_with("--")) {
        return TimeRefreshes(argc, argv, argv[1]);
    }
    std::fprintf(stderr,
                 "usage: tessaly_bench_taken --make FOLDER N\n"
                 "       tessaly_bench_taken --make-heic FOLDER N\n"
                 "       tessaly_bench_taken --floor FOLDER\n"
                 "       tessaly_bench_taken FOLDER\n");
    return 2;
}
