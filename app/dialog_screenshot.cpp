// Renders the dialog without a screen, listing a folder of sample pictures it
// makes itself, and saves it as a PNG file (the picture in the README):
//
//   tessaly_screenshot OUTPUT.png
#include <sys/stat.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <optional>
#include <string>

#include "main_app.h"
#include "main_dlg.h"
#include "resource_ids.h"

namespace {

// Answers the folder dialog with one folder.
class FixedPicker : public tessaly::FolderPicker {
public:
    explicit FixedPicker(std::string folder) : m_folder(std::move(folder)) {}
    std::optional<std::string> PickFolder(QWidget*, const std::string&) override {
        return m_folder;
    }

private:
    std::string m_folder;
};

// A small landscape: sky, sun and hills in colours that change with `seed`.
QImage SamplePicture(int seed) {
    QImage image(320, 240, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 240);
    sky.setColorAt(0, QColor::fromHsv((200 + seed * 23) % 360, 120, 250));
    sky.setColorAt(1, QColor::fromHsv((30 + seed * 17) % 360, 80, 255));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120));
    p.drawEllipse(QPointF(60 + seed * 19 % 200, 60), 26, 26);
    p.setBrush(QColor::fromHsv((100 + seed * 11) % 360, 160, 140));
    p.drawEllipse(QPointF(80, 260), 180, 110);
    p.setBrush(QColor::fromHsv((120 + seed * 13) % 360, 180, 110));
    p.drawEllipse(QPointF(260, 280), 200, 120);
    return image;
}

bool MakeSampleFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        return false;
    }
    const QDateTime first(QDate(2024, 8, 1), QTime(9, 30));
    const char* const names[] = {
        "IMG_0412.jpg", "IMG_0413.jpg", "IMG_0415.jpg", "海辺の夕日.jpg", "IMG_0420.jpg",
        "DSC01877.JPG", "DSC01878.JPG", "山頂から.jpg", "IMG_0431.jpg",   "花火大会.jpg",
        "IMG_0440.jpg", "memo.txt",     "map.png",
    };
    int seed = 0;
    for (const char* name : names) {
        const QString path = folder + QLatin1Char('/') + QString::fromUtf8(name);
        const bool picture = !path.endsWith(QLatin1String(".txt"));
        if (picture ? !SamplePicture(seed).save(path, nullptr, 85)
                    : !QFile(path).open(QIODevice::WriteOnly)) {
            return false;
        }
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(first.addSecs(seed * 5400 + seed * seed * 97),
                         QFileDevice::FileModificationTime);
        ++seed;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessaly_screenshot OUTPUT.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program's own start-up: the locale's character set and Qt's texts.
    tessaly::CMainApp app(argc, argv);

    QTemporaryDir work;
    const QString folder = work.path() + QStringLiteral("/旅行の写真");
    if (!work.isValid() || !MakeSampleFolder(folder)) {
        std::fprintf(stderr, "cannot make the sample folder\n");
        return 1;
    }
    FixedPicker picker(QFile::encodeName(folder).toStdString());
    tessaly::CMainDlg dialog(nullptr, &picker);
    dialog.show();
    // Choose the folder, switch renaming on, give a prefix and list again,
    // as a user would.
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog.Item(IDC_BROWSE_SRC)), Qt::LeftButton);
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog.Item(IDC_NO_RENAME)), Qt::LeftButton);
    static_cast<QLineEdit*>(dialog.Item(IDC_PREFIX))->setText(QStringLiteral("旅行_"));
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog.Item(IDC_REFRESH)), Qt::LeftButton);
    // Select one picture's row, so that its preview shows.
    auto* list = static_cast<QAbstractItemView*>(dialog.Item(IDC_FILE_LIST));
    const QAbstractItemModel* rows = list->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->index(row, 1).data().toString() == QStringLiteral("海辺の夕日.jpg")) {
            list->setCurrentIndex(rows->index(row, 0));
        }
    }
    QApplication::processEvents();
    if (!dialog.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
