// The orders of the ソート順 group as the list shows them: names with numbers,
// capture times with the time each row was placed by, and the limit of the
// ordering as the refresh and 実行 tell it.
#include <fcntl.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QBuffer>
#include <QByteArray>
#include <QComboBox>
#include <QFont>
#include <QImage>
#include <QLabel>

#include <string>
#include <vector>

#include "catalog_order.h"
#include "exif_fixture.h"
#include "file_catalog.h"
#include "file_list_view.h"
#include "movie_fixture.h"
#include "resource_ids.h"
#include "time_zone.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

class SortOrders : public DialogTest {
protected:
    [[nodiscard]] QVariant Cell(int row, int column, int role) const {
        const QAbstractItemModel* model = List(*dialog)->model();
        return model->data(model->index(row, column), role);
    }
};

// A small picture as Qt writes it, with EXIF holding the times.
std::string Photo(const ExifTimes& times) {
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(qRgb(90, 120, 200));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "jpg");
    return JpegWithExif(times, std::string_view(jpeg.constData(), jpeg.size()));
}

TEST_F(SortOrders, NaturalOrderReadsNumbersAsNumbers) {
    for (const char* name : {"photo (10).jpg", "photo (2).jpg", "photo.jpg", "photo (1).jpg",
                             "photo (11).jpg", "写真１０.jpg", "写真２.jpg"}) {
        folder.MakeFile(name);
    }
    ChooseSource(folder.Path());
    EXPECT_EQ(ShownNames(*dialog),
              (std::vector<QString>{"photo (1).jpg", "photo (10).jpg", "photo (11).jpg",
                                    "photo (2).jpg", "photo.jpg", "写真１０.jpg", "写真２.jpg"}));
    Click(*dialog, IDC_SORT_NATURAL);
    EXPECT_EQ(ShownNames(*dialog),
              (std::vector<QString>{"photo.jpg", "photo (1).jpg", "photo (2).jpg", "photo (10).jpg",
                                    "photo (11).jpg", "写真２.jpg", "写真１０.jpg"}));
    EXPECT_TRUE(sink.shown.empty());
}

TEST_F(SortOrders, TakenOrderTellsWhichTimePlacedEachRow) {
    const ScopedTimeZone zone("UTC0");
    // The file times say the opposite of the shutter, as after a copy.
    folder.MakeFile("b.jpg", Photo({"2024:05:01 10:00:00", "25", "", ""}), 1720000000);
    folder.MakeFile("a.jpg", Photo({"2024:05:01 09:00:00", "", "+02:00", ""}), 1720000100);
    folder.MakeFile("c.png", "no capture time in here", 1714554000);  // 2024-05-01 09:00 UTC
    ChooseSource(folder.Path());
    Click(*dialog, IDC_ALL_FILES);
    Click(*dialog, IDC_SORT_TAKEN);
    EXPECT_TRUE(sink.shown.empty());
    ASSERT_EQ(ShownNames(*dialog), (std::vector<QString>{"a.jpg", "c.png", "b.jpg"}));

    struct Case {
        int row;
        QString note;
        bool byFileTime;
    };
    const Case cases[] = {
        {0, QStringLiteral("撮影日時 2024/05/01 09:00:00 +02:00"), false},
        {1, QStringLiteral("撮影日時が無いため更新日時で並べています"), true},
        {2, QStringLiteral("撮影日時 2024/05/01 10:00:00.25 +00:00"), false},
    };
    for (const Case& c : cases) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(Cell(c.row, column, Qt::ToolTipRole).toString(), c.note) << c.row;
            EXPECT_EQ(Cell(c.row, column, Qt::AccessibleDescriptionRole).toString(), c.note)
                << c.row;
        }
        // The modification time of a row it placed stands apart; nothing else does.
        const QVariant font = Cell(c.row, 3, Qt::FontRole);
        EXPECT_EQ(font.isValid() && font.value<QFont>().italic(), c.byFileTime) << c.row;
        EXPECT_FALSE(Cell(c.row, 1, Qt::FontRole).isValid()) << c.row;
    }

    // In every other order the rows say nothing of capture times.
    for (const int order : {IDC_SORT_DATE, IDC_SORT_NAME}) {
        Click(*dialog, order);
        EXPECT_FALSE(Cell(0, 1, Qt::ToolTipRole).isValid()) << order;
        EXPECT_FALSE(Cell(0, 3, Qt::FontRole).isValid()) << order;
    }
    EXPECT_EQ(ShownNames(*dialog), (std::vector<QString>{"a.jpg", "b.jpg", "c.png"}));
}

// With folders by date, the time column shows the capture time each row's
// folder goes by, in the clock the camera showed, whatever the order.
TEST_F(SortOrders, FoldersByDateShowTheCaptureTimeTheyGoBy) {
    const ScopedTimeZone zone("JST-9");
    folder.MakeFile("west.jpg", Photo({"2021:02:13 11:03:00", "", "-06:00", ""}), 1720000000);
    folder.MakeFile("scan.png", "no capture time in here", 1613233800);  // 16:30 UTC
    ChooseSource(folder.Path());
    Click(*dialog, IDC_ALL_FILES);
    const QAbstractItemModel* model = List(*dialog)->model();
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("更新日時"));
    Click(*dialog, IDC_DATE_FOLDERS);
    EXPECT_TRUE(sink.shown.empty());
    ASSERT_EQ(ShownNames(*dialog), (std::vector<QString>{"scan.png", "west.jpg"}));
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("撮影日時"));
    EXPECT_EQ(Cell(1, 3, Qt::DisplayRole).toString(), QStringLiteral("2021/02/13 11:03:00 -06:00"));
    EXPECT_TRUE(Cell(1, 4, Qt::DisplayRole).toString().endsWith(QStringLiteral("/2021-02-13")));
    EXPECT_FALSE(Cell(1, 3, Qt::FontRole).isValid());
    // A file without a capture time shows the modification time its folder goes by.
    EXPECT_EQ(Cell(0, 3, Qt::DisplayRole).toString(), QStringLiteral("2021/02/14 01:30:00"));
    EXPECT_TRUE(Cell(0, 4, Qt::DisplayRole).toString().endsWith(QStringLiteral("/2021-02-14")));
    EXPECT_TRUE(Cell(0, 3, Qt::FontRole).value<QFont>().italic());
    // Not ordered by them, the rows say nothing of an order.
    EXPECT_FALSE(Cell(0, 1, Qt::ToolTipRole).isValid());

    Click(*dialog, IDC_DATE_FOLDERS);
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("更新日時"));
    EXPECT_FALSE(Cell(1, 3, Qt::DisplayRole).toString().endsWith(QStringLiteral("-06:00")));
}

// A camera's clip between two of its pictures: its header time, read as the
// camera writes it (local time), places it between them; the user's choice
// of UTC moves it; either way the row says its time is a guess.
TEST_F(SortOrders, TheVideoTimeChoiceReordersClipsAndTheirRowsSaySo) {
    const ScopedTimeZone zone("JST-9");
    const std::string canon("\x85\xc0\xb6\x87\x82\x0f\x11\xe0\x81\x11\xf4\xce\x46\x2b\x6a\x48", 16);
    folder.MakeFile("IMG_0001.JPG", Photo({"2024:05:01 19:02:00", "", "", ""}));
    // 2024-05-01 19:03:00 on the camera's clock.
    folder.MakeFile("MVI_0002.MP4", MovieFile({"isom", 1714590180, UuidBox(canon), ""}));
    folder.MakeFile("IMG_0003.JPG", Photo({"2024:05:01 19:04:00", "", "", ""}));
    ChooseSource(folder.Path());
    Click(*dialog, IDC_MEDIA_FILES);
    Click(*dialog, IDC_SORT_TAKEN);
    ASSERT_EQ(ShownNames(*dialog),
              (std::vector<QString>{"IMG_0001.JPG", "MVI_0002.MP4", "IMG_0003.JPG"}));
    EXPECT_EQ(Cell(1, 1, Qt::ToolTipRole).toString(),
              QStringLiteral(
                  "撮影日時 2024/05/01 19:03:00 +09:00（動画の記録時刻を現地時刻とみなした推定）"));
    EXPECT_TRUE(Cell(1, 3, Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(Cell(0, 3, Qt::FontRole).isValid());

    auto* choice = qobject_cast<QComboBox*>(dialog->Item(IDC_VIDEO_TIME));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->currentText(), QStringLiteral("自動"));
    // A pick of "UTC", as the drop-down list tells it.
    choice->setCurrentIndex(1);
    emit choice->activated(1);
    EXPECT_EQ(dialog->ReadRunOptions().videoTime, VideoTime::Utc);
    ASSERT_EQ(ShownNames(*dialog),
              (std::vector<QString>{"IMG_0001.JPG", "IMG_0003.JPG", "MVI_0002.MP4"}));
    EXPECT_EQ(
        Cell(2, 1, Qt::ToolTipRole).toString(),
        QStringLiteral("撮影日時 2024/05/02 04:03:00 +09:00（動画の記録時刻をUTCとみなした推定）"));
    EXPECT_TRUE(sink.shown.empty());
}

// The photos-and-videos choice lists a card's pictures, clips and sidecars,
// and leaves its clutter out.
TEST_F(SortOrders, ThePhotosAndVideosChoiceListsACardWithoutItsClutter) {
    for (const char* name : {"IMG_0001.CR3", "IMG_0001.JPG", "IMG_0001.CR3.xmp", "MVI_0002.MP4",
                             "MVI_0002.THM", "IMG_0003.THM", "M0100.CTG", "NC_FLLST.DAT"}) {
        folder.MakeFile(name, "x");
    }
    ChooseSource(folder.Path());
    Click(*dialog, IDC_MEDIA_FILES);
    EXPECT_EQ(ShownNames(*dialog),
              (std::vector<QString>{"IMG_0001.CR3", "IMG_0001.CR3.xmp", "IMG_0001.JPG",
                                    "MVI_0002.MP4", "MVI_0002.THM"}));
    EXPECT_EQ(Label(*dialog, IDC_STATUS)->text(), QStringLiteral("5個のファイルが対象です。"));
}

// Makes `count` empty files in the folder, quickly.
void MakeEmptyFiles(const TempFolder& folder, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string path = folder.At("f" + std::to_string(i) + ".jpg");
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << path;
        close(fd);
    }
}

// More files than the ordering takes: the refresh says so and lists them as
// found; 実行 says so and stops. No file is read for its capture time.
TEST_F(SortOrders, TheLimitOfTheOrderingIsToldByWhoAskedForIt) {
    MakeEmptyFiles(folder, kMaxSortEntries + 1);
    ChooseSource(folder.Path());  // 名前順
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(sink.shown[0].text, "１０万件を超えるソート出来ません");
    EXPECT_EQ(List(*dialog)->model()->rowCount(), kMaxSortEntries + 1);

    Click(*dialog, IDC_SORT_TAKEN);
    ASSERT_EQ(sink.shown.size(), 2u);
    EXPECT_EQ(sink.shown[1].text, "１０万件を超えるソート出来ません");
    EXPECT_TRUE(dialog->Catalog().taken.empty());
    EXPECT_FALSE(Cell(0, 1, Qt::ToolTipRole).isValid());

    picker.answers.push_back(folder.Path());
    Click(*dialog, IDC_BROWSE_DST);
    sink.shown.clear();
    Click(*dialog, IDC_EXECUTE);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(sink.shown[0].text, "１０万件を超えるソート出来ません");
    EXPECT_TRUE(sink.asked.empty());
}

}  // namespace
}  // namespace tessaly::test
