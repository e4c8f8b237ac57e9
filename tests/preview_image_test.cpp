/*
 * Checks how file names are sorted into previewable and raw ones, how a file becomes a decoded
 * picture, and how large that picture is drawn. The loading tests write fixtures into a temporary
 * folder, load them by path and compare two sizes: that of the decoded image, which may be reduced
 * or come from an embedded preview, and the one reported for the picture itself. They also keep
 * two kinds of failure apart: no result at all, and a result whose image is null and whose size is
 * 0 x 0.
 */
#include "preview_image.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

#include <libheif/heif.h>

#include <string>

#include "exif_fixture.h"
#include "temp_folder.h"

namespace tessaly {
namespace {

using test::TempFolder;

// A two-pixel GIF (red, then blue): Qt reads GIF but cannot write it.
const std::string kTwoPixelGif(
    "GIF89a\x02\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\xFF\x2C\x00\x00\x00\x00\x02\x00\x01"
    "\x00\x00\x02\x02\x44\x0A\x00\x3B",
    35);

// Has the same colours in the same order as the GIF above, for the formats that Qt can write
// itself.
QImage TwoPixels() {
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 0, 255));
    return image;
}

// Only the text after the last dot decides, so "a.jpg.txt" is refused, and so is "jpg", which has
// no dot. A name that is nothing but an extension, such as ".png", still counts. The extension
// must match as a whole: "a.jpgx" and "a.heics" fail although they begin with a known one.
TEST(IsPreviewName, PicturesHeifAndRawFilesInAnyCase) {
    // A row with raw set also has shown set: raw files are a subset of the previewable ones. The
    // HEIF kinds are shown without being raw.
    struct Case {
        const char* name;
        bool shown;
        bool raw;
    };
    const Case cases[] = {
        {"photo.jpg", true, false},
        {"photo.JPG", true, false},
        {"photo.Jpg", true, false},
        {"photo.jpeg", true, false},
        {"photo.JPEG", true, false},
        {"photo.jpe", true, false},
        {"a.bmp", true, false},
        {"a.Bmp", true, false},
        {"a.gif", true, false},
        {"a.png", true, false},
        {"a.ico", true, false},
        {"a.tif", true, false},
        {"scan.tiff", true, false},
        {"scan.TIFF", true, false},
        {".png", true, false},
        {"写真.jpg", true, false},
        {"IMG_0001.CR2", true, true},
        {"DSC_0001.nef", true, true},
        {"a.ARW", true, true},
        {"a.Dng", true, true},
        {"a.orf", true, true},
        {"a.RW2", true, true},
        {"a.pef", true, true},
        {"IMG_0001.CR3", true, true},
        {"DSCF0001.RAF", true, true},
        {"IMG_0001.HEIC", true, false},
        {"a.heif", true, false},
        {"DSC00001.HIF", true, false},
        {"a.Avif", true, false},
        {"a.heics", false, false},
        {"jpg", false, false},
        {"a.jpg.txt", false, false},
        {"archive.tar.gz", false, false},
        {"name.", false, false},
        {"README", false, false},
        {"a.jpgx", false, false},
        {"a.cr4", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPreviewName(c.name), c.shown) << c.name;
        EXPECT_EQ(IsRawName(c.name), c.raw) << c.name;
    }
}

TEST(LoadPreviewFile, DecodesEveryFormat) {
    TempFolder dir;
    // The string serves both as the file's extension and as the format handed to Qt's writer. Only
    // sizes are compared in this loop, since JPEG is lossy and need not keep two neighbouring
    // pixels exact.
    for (const char* format : {"png", "bmp", "jpg", "ico", "tif"}) {
        const std::string path = dir.At(std::string("two.") + format);
        ASSERT_TRUE(TwoPixels().save(QString::fromStdString(path), format)) << format;
        const std::optional<PreviewPicture> picture = LoadPreviewFile(path);
        ASSERT_TRUE(picture.has_value()) << format;
        EXPECT_EQ(picture->image.size(), QSize(2, 1)) << format;
        EXPECT_EQ(picture->size, QSize(2, 1)) << format;
    }
    dir.MakeFile("two.gif", kTwoPixelGif);
    const std::optional<PreviewPicture> gif = LoadPreviewFile(dir.At("two.gif"));
    ASSERT_TRUE(gif.has_value());
    // A GIF stores palette colours without loss, so exact values can be expected, and their order
    // shows that the row is not mirrored.
    EXPECT_EQ(gif->image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(gif->image.pixel(1, 0), qRgb(0, 0, 255));
}

// A JPEG larger than twice the drawn size comes out of the decoder reduced, but
// never below twice the drawn size, and it keeps its own size; a smaller one,
// and a picture of another kind, is decoded pixel for pixel.
TEST(LoadPreviewFile, ReducesOnlyLargeJpegs) {
    // `size` is what gets written and must be reported back; `decoded` is what the image in memory
    // must measure.
    struct Case {
        const char* name;
        const char* format;
        QSize size;
        QSize decoded;
    };
    // The scale is the smallest number of eighths that keeps the longer side at 400 or more, twice
    // the drawn 200. For 1001 x 3001, 1/8 would leave 375, which is too small, while 2/8 gives
    // 250.25 x 750.25, cut to 250 x 750. For 450 x 300, 7/8 gives only 393, so the picture stays
    // whole.
    const Case cases[] = {
        {"big.jpg", "jpg", {1600, 1200}, {400, 300}},    // 2/8: the drawn 200 x 150, twice
        {"odd.jpg", "jpg", {1001, 3001}, {250, 750}},    // 2/8, each side rounded down
        {"wide.jpg", "jpg", {3000, 100}, {750, 25}},     // the long side decides: 2/8
        {"twice.jpg", "jpg", {400, 300}, {400, 300}},    // exactly twice: as it is
        {"near.jpg", "jpg", {450, 300}, {450, 300}},     // 7/8 would be too small
        {"big.png", "png", {1600, 1200}, {1600, 1200}},  // not a JPEG
    };
    TempFolder dir;
    for (const Case& c : cases) {
        QImage picture(c.size, QImage::Format_RGB32);
        // One flat colour keeps the middle pixel the same at any scale; the tolerance of 8 further
        // down leaves room for JPEG loss.
        picture.fill(qRgb(40, 90, 160));
        const std::string path = dir.At(c.name);
        ASSERT_TRUE(picture.save(QString::fromStdString(path), c.format)) << c.name;
        const std::optional<PreviewPicture> loaded = LoadPreviewFile(path);
        ASSERT_TRUE(loaded.has_value()) << c.name;
        EXPECT_EQ(loaded->size, c.size) << c.name;
        EXPECT_EQ(loaded->image.size(), c.decoded) << c.name;
        const QRgb middle = loaded->image.pixel(c.decoded.width() / 2, c.decoded.height() / 2);
        EXPECT_NEAR(qBlue(middle), 160, 8) << c.name;
    }
}

TEST(LoadPreviewFile, NothingForWhatCannotBeRead) {
    TempFolder dir;
    dir.MakeFile("empty.jpg", "");
    dir.MakeFolder("folder.png");
    // A missing file, an empty one, a folder and an empty path give no result at all, which
    // callers must tell apart from a result with a null image.
    EXPECT_FALSE(LoadPreviewFile(dir.At("missing.png")).has_value());
    EXPECT_FALSE(LoadPreviewFile(dir.At("empty.jpg")).has_value());
    EXPECT_FALSE(LoadPreviewFile(dir.At("folder.png")).has_value());
    EXPECT_FALSE(LoadPreviewFile("").has_value());
}

// Unlike the empty file above, this one has bytes to read, so a result comes back. The failure
// shows only in its null image and 0 x 0 size, and a caller has to check the image before drawing
// it.
TEST(LoadPreviewFile, UndecodableFileGivesANullPicture) {
    TempFolder dir;
    dir.MakeFile("text.png", "this is no picture at all");
    const std::optional<PreviewPicture> picture = LoadPreviewFile(dir.At("text.png"));
    ASSERT_TRUE(picture.has_value());
    EXPECT_TRUE(picture->image.isNull());
    EXPECT_EQ(picture->size, QSize(0, 0));
}

// A JPEG of that size, as Qt writes it.
std::string JpegBytes(QSize size, QRgb colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    // The buffer writes into `bytes`, which therefore has to outlive it. With no file name to go
    // by, the format must be named when saving.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "jpg");
    return bytes.toStdString();
}

// The file is read, but shows no picture and no size.
void ExpectNoPicture(const std::string& path) {
    // A failed ASSERT leaves only this helper, so a caller's loop still goes on to its next file.
    const std::optional<PreviewPicture> none = LoadPreviewFile(path);
    ASSERT_TRUE(none.has_value()) << path;
    EXPECT_TRUE(none->image.isNull()) << path;
    EXPECT_EQ(none->size, QSize(0, 0)) << path;
}

// A raw file shows the largest JPEG it embeds, with the size of the raw picture.
TEST(LoadPreviewFile, ARawFileShowsItsEmbeddedPreview) {
    TempFolder dir;
    const test::ExifTimes times = {"2024:05:01 10:00:00", "", "", ""};
    // The raw size of 6000 x 4000 differs from the 160 x 120 of the embedded JPEG, so the checks
    // can tell which of the two was reported.
    dir.MakeFile("shot.NEF",
                 test::TiffWithExif(times, 6000, 4000, JpegBytes({160, 120}, qRgb(200, 30, 30))));
    // Here the raw picture's size is given as 0 x 0, so the size of the embedded JPEG, 90 x 60,
    // has to stand in for it.
    dir.MakeFile("nosize.dng",
                 test::TiffWithExif(times, 0, 0, JpegBytes({90, 60}, qRgb(200, 30, 30))));
    dir.MakeFile("nopreview.cr2", test::TiffWithExif(times, 6000, 4000));
    dir.MakeFile("damaged.arw", "II*\0 this is no raw file");

    const std::optional<PreviewPicture> shot = LoadPreviewFile(dir.At("shot.NEF"));
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->image.size(), QSize(160, 120));
    EXPECT_EQ(shot->size, QSize(6000, 4000));
    EXPECT_NEAR(qRed(shot->image.pixel(80, 60)), 200, 8);

    const std::optional<PreviewPicture> noSize = LoadPreviewFile(dir.At("nosize.dng"));
    ASSERT_TRUE(noSize.has_value());
    EXPECT_EQ(noSize->size, QSize(90, 60));

    // A raw file without an embedded JPEG and one that is no valid raw file end alike: read, but
    // with nothing to show.
    for (const char* name : {"nopreview.cr2", "damaged.arw"}) {
        ExpectNoPicture(dir.At(name));
    }
}

// A CR3 shows the JPEG of Canon's preview box, a RAF its embedded JPEG; one
// cut short, or without a preview, shows nothing.
TEST(LoadPreviewFile, CanonCr3AndFujifilmRafShowTheirJpegs) {
    TempFolder dir;
    const test::ExifTimes times = {"2024:05:01 10:00:00", "", "", ""};
    // Kept in a variable because the cut file below is made from the same bytes.
    const std::string cr3 = test::Cr3WithExif(times, JpegBytes({160, 120}, qRgb(200, 30, 30)));
    dir.MakeFile("IMG_0001.CR3", cr3);
    dir.MakeFile("DSCF0002.RAF", test::RafWithJpeg(JpegBytes({180, 120}, qRgb(30, 30, 200))));
    // Dropping the last 200 bytes leaves the start of the file intact, so the name and the header
    // still look like a CR3 while its data ends early.
    dir.MakeFile("cut.cr3", cr3.substr(0, cr3.size() - 200));
    dir.MakeFile("bare.cr3", test::Cr3WithExif(times));
    dir.MakeFile("cut.raf", test::RafWithJpeg(JpegBytes({180, 120}, 0)).substr(0, 300));

    const std::optional<PreviewPicture> canon = LoadPreviewFile(dir.At("IMG_0001.CR3"));
    ASSERT_TRUE(canon.has_value());
    EXPECT_EQ(canon->image.size(), QSize(160, 120));
    // The reported size is that of the embedded JPEG, unlike the TIFF-based raw files above, which
    // report the raw picture's own.
    EXPECT_EQ(canon->size, QSize(160, 120));
    EXPECT_NEAR(qRed(canon->image.pixel(80, 60)), 200, 8);
    const std::optional<PreviewPicture> fuji = LoadPreviewFile(dir.At("DSCF0002.RAF"));
    ASSERT_TRUE(fuji.has_value());
    EXPECT_EQ(fuji->image.size(), QSize(180, 120));
    EXPECT_NEAR(qBlue(fuji->image.pixel(90, 60)), 200, 8);
    for (const char* name : {"cut.cr3", "bare.cr3", "cut.raf"}) {
        ExpectNoPicture(dir.At(name));
    }
}

// A HEIF picture shows the smallest thumbnail that is as large as it is
// drawn, else its own image, and tells its own size.
TEST(LoadPreviewFile, HeifPicturesShowAThumbnailLargeEnoughOrThemselves) {
    struct Case {
        const char* name;
        QSize size;
        int thumbnail;  // its longer side, 0 for none
        heif_compression_format format;
        QSize decoded;
    };
    // What counts is the drawn size, whose longer side is 200. For 1024 x 768 a 256 thumbnail is
    // large enough and measures 256 x 192, as 256 * 768 / 1024 = 192. A 200 thumbnail of 480 x 640
    // just suffices at 150 x 200. One of 160 falls short, so the full 1024 x 768 image is decoded.
    const Case cases[] = {
        {"small.heic", {96, 64}, 0, heif_compression_HEVC, {96, 64}},
        {"large.HIF", {1024, 768}, 256, heif_compression_HEVC, {256, 192}},
        {"tall.heif", {480, 640}, 200, heif_compression_HEVC, {150, 200}},
        {"thumbnail_too_small.heic", {1024, 768}, 160, heif_compression_HEVC, {1024, 768}},
        {"photo.avif", {128, 96}, 0, heif_compression_AV1, {128, 96}},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        dir.MakeFile(
            c.name, test::HeicWithExif({}, c.size.width(), c.size.height(), c.thumbnail, c.format));
        const std::optional<PreviewPicture> loaded = LoadPreviewFile(dir.At(c.name));
        ASSERT_TRUE(loaded.has_value()) << c.name;
        EXPECT_EQ(loaded->size, c.size) << c.name;
        // This is an ASSERT because the pixel read next is placed by the expected size and would
        // mean nothing in an image of another size.
        ASSERT_EQ(loaded->image.size(), c.decoded) << c.name;
        // The fixture is a light grey.
        const QRgb middle = loaded->image.pixel(c.decoded.width() / 2, c.decoded.height() / 2);
        EXPECT_NEAR(qRed(middle), 168, 12) << c.name;
        EXPECT_NEAR(qBlue(middle), 168, 12) << c.name;
    }
    // Two thirds of the file keep its beginning, so it still starts like a HEIF file but its data
    // is incomplete; the text file fails from its first bytes.
    const std::string whole = test::HeicWithExif({}, 256, 192);
    dir.MakeFile("cut.heic", whole.substr(0, whole.size() * 2 / 3));
    dir.MakeFile("text.heic", "not a picture");
    for (const char* name : {"cut.heic", "text.heic"}) {
        ExpectNoPicture(dir.At(name));
    }
}

TEST(LoadPreviewFile, TakesLargePictures) {
    // 12,000 x 6,000 pixels need about 288 MB decoded, more than Qt's default limit.
    TempFolder dir;
    // Four bytes a pixel make 12,000 * 6,000 * 4 = 288,000,000 bytes. The file is a PNG, so it is
    // not reduced while decoding and really needs that much.
    QImage wide(12000, 6000, QImage::Format_RGB32);
    wide.fill(qRgb(10, 200, 30));
    const std::string path = dir.At("wide.png");
    ASSERT_TRUE(wide.save(QString::fromStdString(path), "png"));
    // Frees the source picture first, so that two images of this size are not held at once while
    // the file is decoded.
    wide = QImage();
    const std::optional<PreviewPicture> picture = LoadPreviewFile(path);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->image.size(), QSize(12000, 6000));
}

// The longer side becomes 200 and the other is scaled with it and rounded down: 300 x 200 gives
// 200 * 200 / 300 = 133, and 100000 x 99999 gives 199, not 200. Small pictures are enlarged, as 16
// x 16 shows. A very thin one can reach 0 on its short side, as 1 x 1000 does, so callers must
// expect an empty size. 0 x 0 stays 0 x 0 and must not lead to a division by zero.
TEST(PreviewDrawnSize, LongerSideBecomesTwoHundred) {
    struct Case {
        int width;
        int height;
        QSize drawn;
    };
    const Case cases[] = {
        {640, 480, {200, 150}},      {480, 640, {150, 200}},   {300, 200, {200, 133}},
        {16, 16, {200, 200}},        {1, 1000, {0, 200}},      {1000, 1, {200, 0}},
        {200, 200, {200, 200}},      {6000, 4000, {200, 133}}, {0, 0, {0, 0}},
        {100000, 99999, {200, 199}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PreviewDrawnSize(c.width, c.height), c.drawn) << c.width << " x " << c.height;
    }
    EXPECT_EQ(PreviewSizeText(640, 480), QStringLiteral("640 X 480"));
}

}  // namespace
}  // namespace tessaly
