// The preview of the selected row: which rows show a picture, the texts around
// it, when a file is loaded, and what is drawn where.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <string>

#include "exif_fixture.h"
#include "file_catalog.h"
#include "main_dlg.h"
#include "preview_area.h"
#include "resource_ids.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

using Preview = DialogTest;

const QString kNoPreview = QStringLiteral("このファイルはプレビューできません");

void SavePicture(const TempFolder& folder, const std::string& name, int width, int height,
                 const char* format) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(qRgb(40, 90, 160));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.At(name)), format)) << name;
}

QString Text(const CMainDlg& dialog, int id) {
    return Label(dialog, id)->text();
}

CPreviewArea* Area(const CMainDlg& dialog) {
    return static_cast<CPreviewArea*>(dialog.Item(IDC_PREVIEW));
}

// Lists every file of the folder and clicks the row that shows `name`.
class PreviewRows : public Preview {
protected:
    void ListAll() {
        ChooseSource(folder.Path());
        Click(*dialog, IDC_ALL_FILES);
    }
    void Select(const std::string& name) {
        const std::vector<QString> names = ShownNames(*dialog);
        for (std::size_t row = 0; row < names.size(); ++row) {
            if (names[row] == QString::fromStdString(name)) {
                ClickRow(*dialog, static_cast<int>(row));
                return;
            }
        }
        FAIL() << name << " is not listed";
    }
};

TEST_F(PreviewRows, EachKindOfRowShowsWhatItShould) {
    SavePicture(folder, "photo.JPG", 64, 48, "jpg");
    SavePicture(folder, "photo.Jpg", 64, 48, "jpg");
    SavePicture(folder, "photo.jpeg", 64, 48, "jpg");
    SavePicture(folder, "scan.tiff", 8, 8, "tif");
    SavePicture(folder, "scan.TIF", 30, 20, "tif");
    SavePicture(folder, "preview.jpg", 120, 80, "jpg");
    folder.MakeFile("shot.Cr2", test::TiffWithExif({"2024:05:01 10:00:00", "", "", ""}, 5472, 3648,
                                                   test::ReadFile(folder.At("preview.jpg"))));
    const std::string preview = test::ReadFile(folder.At("preview.jpg"));
    folder.MakeFile("shot.CR3", test::Cr3WithExif({}, preview));
    folder.MakeFile("shot.raf", test::RafWithJpeg(preview));
    folder.MakeFile("phone.HEIC", test::HeicWithExif({}, 640, 480, 320));
    const std::string heic = test::HeicWithExif({}, 64, 64);
    folder.MakeFile("cut.heic", heic.substr(0, heic.size() / 2));
    SavePicture(folder, "icon.ico", 16, 16, "ico");
    SavePicture(folder, "old.bmp", 3, 5, "bmp");
    SavePicture(folder, ".png", 30, 60, "png");
    SavePicture(folder, "tall.png", 1, 1000, "png");
    folder.MakeFile("text.png", "no picture in here");
    folder.MakeFile("empty.jpg", "");
    folder.MakeFile("archive.tar.gz", "x");
    folder.MakeFile("README", "x");
    folder.MakeFile("name.", "x");
    ListAll();

    struct Case {
        const char* name;
        QString info;     // what IDC_IMAGE_INFO shows afterwards
        QString preview;  // what IDC_PREVIEW's text is afterwards
        bool picture;
    };
    const Case cases[] = {
        {"photo.JPG", "64 X 48", "", true},
        {"photo.Jpg", "64 X 48", "", true},
        {"scan.TIF", "30 X 20", "", true},
        {"photo.jpeg", "64 X 48", "", true},
        {"icon.ico", "16 X 16", "", true},
        {"scan.tiff", "8 X 8", "", true},
        // A raw file: its embedded preview, with the raw picture's own size.
        {"shot.Cr2", "5472 X 3648", "", true},
        // Of these only the embedded preview tells a size.
        {"shot.CR3", "120 X 80", "", true},
        {"shot.raf", "120 X 80", "", true},
        // A HEIC picture drawn from its thumbnail tells its own size.
        {"phone.HEIC", "640 X 480", "", true},
        {"cut.heic", kNoPreview, "", false},
        {"archive.tar.gz", kNoPreview, "", false},
        {"old.bmp", "3 X 5", "", true},
        // Nothing loaded, nothing said: the texts stay as the row before left them.
        {"empty.jpg", "3 X 5", "", false},
        {"README", kNoPreview, "", false},
        {"text.png", kNoPreview, "", false},
        {"name.", kNoPreview, "", false},
        // One side would be drawn 0 pixels wide: the area says so, the size stays.
        {"tall.png", "1 X 1000", " このファイルはプレビューできません", false},
    };
    for (const Case& c : cases) {
        Select(c.name);
        EXPECT_EQ(Text(*dialog, IDC_FOLDER_NAME), QString::fromStdString(folder.Path())) << c.name;
        EXPECT_EQ(Text(*dialog, IDC_FILE_NAME), QString::fromUtf8(c.name)) << c.name;
        EXPECT_EQ(Text(*dialog, IDC_IMAGE_INFO), c.info) << c.name;
        EXPECT_EQ(Text(*dialog, IDC_PREVIEW), c.preview) << c.name;
        EXPECT_EQ(Area(*dialog)->ShowsPicture(), c.picture) << c.name;
    }
    // A hidden file is listed by a pattern that begins with a dot; a name that
    // is all extension counts as a picture of that kind.
    Edit(*dialog, IDC_WILDCARD_TEXT)->setText(QStringLiteral(".*"));
    Click(*dialog, IDC_WILDCARD);
    ASSERT_EQ(ShownNames(*dialog), (std::vector<QString>{QStringLiteral(".png")}));
    Select(".png");
    EXPECT_EQ(Text(*dialog, IDC_IMAGE_INFO), QStringLiteral("30 X 60"));
    EXPECT_TRUE(Area(*dialog)->ShowsPicture());
}

TEST_F(PreviewRows, OneClickLoadsOnceAndTheSameRowWaitsForTheNextFill) {
    SavePicture(folder, "a.png", 10, 10, "png");
    ListAll();
    Select("a.png");
    EXPECT_EQ(Text(*dialog, IDC_IMAGE_INFO), QStringLiteral("10 X 10"));

    SavePicture(folder, "a.png", 20, 10, "png");  // changed on disk meanwhile
    Select("a.png");
    EXPECT_EQ(Text(*dialog, IDC_IMAGE_INFO), QStringLiteral("10 X 10"));

    Click(*dialog, IDC_REFRESH);
    EXPECT_EQ(Text(*dialog, IDC_IMAGE_INFO), QString());
    EXPECT_FALSE(Area(*dialog)->ShowsPicture());
    Select("a.png");  // row 0, the first selection after the fill
    EXPECT_EQ(Text(*dialog, IDC_IMAGE_INFO), QStringLiteral("20 X 10"));
    EXPECT_TRUE(Area(*dialog)->ShowsPicture());
}

TEST_F(PreviewRows, AnotherFileAfterAPictureReleasesIt) {
    SavePicture(folder, "a.png", 10, 10, "png");
    folder.MakeFile("b.txt", "text");
    ListAll();
    Select("a.png");
    EXPECT_TRUE(dialog->HoldsPreviewImage());
    Select("b.txt");
    EXPECT_FALSE(dialog->HoldsPreviewImage());
    EXPECT_FALSE(Area(*dialog)->ShowsPicture());
    EXPECT_EQ(Text(*dialog, IDC_IMAGE_INFO), kNoPreview);
    EXPECT_EQ(dialog->SelectedPath(), folder.At("a.png"));  // the picture's path stays
}

TEST_F(PreviewRows, TheFileMayGoWhileItsPictureShows) {
    SavePicture(folder, "a.png", 10, 10, "png");
    ListAll();
    Select("a.png");
    ASSERT_EQ(std::remove(folder.At("a.png").c_str()), 0);
    dialog->repaint();
    EXPECT_TRUE(Area(*dialog)->ShowsPicture());
}

TEST_F(PreviewRows, RowsTheCatalogNoLongerHoldsAreIgnored) {
    SavePicture(folder, "a.png", 10, 10, "png");
    ListAll();
    dialog->Catalog().count = 0;  // as after a refresh that stopped at its capacity check
    Select("a.png");
    EXPECT_EQ(Text(*dialog, IDC_FILE_NAME), QString());
    EXPECT_FALSE(dialog->HoldsPreviewImage());
}

// A red pixel beside a blue one becomes two hard-edged 100 x 100 blocks at the
// area's top-left corner; the rest of the area is not painted over.
TEST_F(PreviewRows, DrawsWithoutSmoothingFromTheTopLeftCorner) {
    QImage twoPixels(2, 1, QImage::Format_RGB32);
    twoPixels.setPixel(0, 0, qRgb(255, 0, 0));
    twoPixels.setPixel(1, 0, qRgb(0, 0, 255));
    ASSERT_TRUE(twoPixels.save(QString::fromStdString(folder.At("two.png")), "png"));
    ListAll();
    Select("two.png");
    EXPECT_EQ(Text(*dialog, IDC_IMAGE_INFO), QStringLiteral("2 X 1"));

    for (int pass = 0; pass < 2; ++pass) {
        const QImage shown = Area(*dialog)->grab().toImage();
        ASSERT_GE(shown.width(), 201);
        ASSERT_GE(shown.height(), 101);
        for (int y : {0, 50, 99}) {
            for (int x : {0, 50, 99}) {
                EXPECT_EQ(shown.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
            }
            for (int x : {100, 150, 199}) {
                EXPECT_EQ(shown.pixel(x, y), qRgb(0, 0, 255)) << x << "," << y;
            }
        }
        for (const QPoint outside : {QPoint(200, 50), QPoint(50, 100), QPoint(150, 100)}) {
            EXPECT_NE(shown.pixel(outside), qRgb(255, 0, 0));
            EXPECT_NE(shown.pixel(outside), qRgb(0, 0, 255));
        }
        // Covered and shown again, the dialog paints the same.
        dialog->hide();
        dialog->show();
    }
}

// A photograph far larger than the preview is decoded reduced, yet the size
// text gives its own size and it fills the same 200 x 150 pixels.
TEST_F(PreviewRows, ABigJpegKeepsItsOwnSizeAndDrawnSize) {
    SavePicture(folder, "big.jpg", 1600, 1200, "jpg");
    ListAll();
    Select("big.jpg");
    EXPECT_EQ(Text(*dialog, IDC_IMAGE_INFO), QStringLiteral("1600 X 1200"));
    ASSERT_TRUE(Area(*dialog)->ShowsPicture());

    const QImage shown = Area(*dialog)->grab().toImage();
    for (const QPoint inside : {QPoint(0, 0), QPoint(199, 149), QPoint(100, 75)}) {
        EXPECT_NEAR(qBlue(shown.pixel(inside)), 160, 8) << inside.x() << "," << inside.y();
    }
    for (const QPoint outside : {QPoint(200, 75), QPoint(100, 150)}) {
        EXPECT_NE(shown.pixel(outside), shown.pixel(100, 75)) << outside.x() << "," << outside.y();
    }
}

}  // namespace
}  // namespace tessaly::test
