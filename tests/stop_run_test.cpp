// A run works while the window stays alive, and "中止" stops it between files.

#include <QAbstractButton>
#include <QEvent>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "resource_ids.h"
#include "run_undo.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    // The counter must outlive the painting it counts; Qt removes the filter by itself when the
    // counter is destroyed.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // False passes the event on, so the widget still paints itself as usual.
        return false;
    }
    int paints = 0;
};

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        names.push_back(item.path().filename().string());
    }
    // The folder is read in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

class StopRun : public DialogTest {};

// The first click returns only once the run is over, so the second one has to come from a timer
// set beforehand. The observer holds the file at position 2 until that timer has clicked, which
// fixes the split: two files done, three left.
TEST_F(StopRun, StopAfterTheFileInProgress) {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}) {
        folder.MakeFile(std::string("src/") + name, std::string(name) + " bytes");
    }
    folder.MakeFolder("dst");
    ChooseSource(folder.At("src"));
    picker.answers.push_back(folder.At("dst"));
    Click(*dialog, IDC_BROWSE_DST);
    Button(*dialog, IDC_WRITE_LIST)->setChecked(true);

    // The second file waits until the user has pressed "中止".
    std::atomic<bool> pressed{false};
    dialog->SetWorkObserver([&](std::int32_t position) {
        // At most 500 waits of 10 ms: after 5 seconds the run goes on, so a stop that never comes
        // fails the test instead of hanging it.
        for (int wait = 0; position == 2 && !pressed && wait < 500; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    PaintCounter paints(dialog->Item(IDC_PROGRESS));
    QString shownOnButton;
    QString announced;
    bool othersDisabled = false;
    QTimer::singleShot(150, dialog.get(), [&] {
        shownOnButton = Button(*dialog, IDC_EXECUTE)->text();
        announced = Button(*dialog, IDC_EXECUTE)->accessibleName();
        othersDisabled = !Button(*dialog, IDC_EXIT)->isEnabled() &&
                         !Button(*dialog, IDC_REFRESH)->isEnabled() &&
                         !dialog->Item(IDC_FILE_LIST)->isEnabled();
        Click(*dialog, IDC_EXECUTE);
        // Set after the click, so the second file is let go only when the stop has already been
        // asked for.
        pressed = true;
    });
    sink.answers = {true};
    Click(*dialog, IDC_EXECUTE);

    EXPECT_EQ(shownOnButton, QStringLiteral("中止"));
    // A screen reader announces what the button does now, and 実行 again after.
    EXPECT_EQ(announced, QStringLiteral("中止"));
    EXPECT_EQ(Button(*dialog, IDC_EXECUTE)->accessibleName(), QStringLiteral("実行"));
    EXPECT_TRUE(othersDisabled);
    EXPECT_GT(paints.paints, 0);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(sink.shown[0].text,
              "中止しました\n2個のファイルを処理しました。\n3個のファイルは処理していません。");
    // Two whole files moved, nothing half written, the rest where they were.
    EXPECT_EQ(NamesIn(folder.At("dst")), (std::vector<std::string>{"a.jpg", "b.jpg", "file.txt"}));
    EXPECT_EQ(ReadFile(folder.At("dst/b.jpg")), "b.jpg bytes");
    EXPECT_EQ(NamesIn(folder.At("src")), (std::vector<std::string>{"c.jpg", "d.jpg", "e.jpg"}));
    const std::string list = ReadFile(folder.At("dst/file.txt"));
    // The list holds one line for each file moved, so the three files left behind add none.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 2) << list;
    EXPECT_EQ(Button(*dialog, IDC_EXECUTE)->text(), QStringLiteral("実行"));
    EXPECT_TRUE(Button(*dialog, IDC_EXIT)->isEnabled());

    // What the stopped run did can be undone.
    WaitForUndoAnswer(*dialog);
    EXPECT_TRUE(Button(*dialog, IDC_UNDO)->isEnabled());
    sink.answers = {true};
    // RecordingSink picks its answer by the number of questions already recorded, so a question
    // left over from the run would push the one about undoing past the single scripted answer, and
    // it would get No.
    sink.asked.clear();
    sink.shown.clear();
    Click(*dialog, IDC_UNDO);
    EXPECT_EQ(NamesIn(folder.At("src")),
              (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}));
}

}  // namespace
}  // namespace tessaly::test
