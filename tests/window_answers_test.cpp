// The window keeps answering while 実行 and 続き read a slow share: the test
// share answers each request after a delay, and a timer of the window's
// thread counts its ticks while the folder is still being read.
#include <QLineEdit>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "fuse_mount.h"
#include "resource_ids.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

constexpr int kTickMilliseconds = 10;

// A folder "share" mirroring "backing" below the test's folder, each request
// answered after 20 ms, as a share far away does.
class SlowShare : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        folder.MakeFolder("backing");
        folder.MakeFolder("share");
        m_mount = std::make_unique<FuseMount>(
            TESSALY_SHARE_FS, folder.At("share"), folder.At("share.log"),
            std::vector<std::string>{folder.At("backing"), folder.At("share"), "--delay-us",
                                     "20000"});
        if (m_mount->unavailable) {
            GTEST_SKIP() << "no FUSE mount on this machine: " << m_mount->problem;
        }
        ASSERT_TRUE(m_mount->Mounted()) << m_mount->problem;
    }

    void TearDown() override {
        DialogTest::TearDown();
        m_mount.reset();
    }

    // Counts the window thread's ticks for which `still` holds, from now until
    // this ends.
    class Ticks {
    public:
        explicit Ticks(std::function<bool()> still) : m_still(std::move(still)) {
            QObject::connect(&m_timer, &QTimer::timeout, [this] { count += m_still() ? 1 : 0; });
            m_timer.start(kTickMilliseconds);
        }
        int count = 0;

    private:
        std::function<bool()> m_still;
        QTimer m_timer;
    };

private:
    std::unique_ptr<FuseMount> m_mount;
};

TEST_F(SlowShare, ExecuteScansTheSourceWhileTheWindowAnswers) {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"}) {
        folder.MakeFile(std::string("backing/") + name, name);
    }
    ChooseSource(folder.At("share"));
    // Before the first question, the run is still being prepared.
    const Ticks ticks([&] { return sink.asked.empty() && sink.shown.empty(); });
    sink.answers = {false};
    Click(*dialog, IDC_EXECUTE);
    ASSERT_FALSE(sink.asked.empty() && sink.shown.empty()) << "実行 asked nothing";
    EXPECT_GT(ticks.count, 0) << "the window stood still while the source was scanned";
}

TEST_F(SlowShare, NextNumberReadsTheDestinationWhileTheWindowAnswers) {
    for (const char* name : {"P00001.jpg", "P00002.jpg", "P00003.jpg", "x.txt"}) {
        folder.MakeFile(std::string("backing/") + name, name);
    }
    folder.MakeFile("src/a.jpg", "a");
    ChooseSource(folder.At("src"));
    picker.answers.push_back(folder.At("share"));
    Click(*dialog, IDC_BROWSE_DST);
    Click(*dialog, IDC_NO_RENAME);
    Edit(*dialog, IDC_PREFIX)->setText(QStringLiteral("P"));
    // Until the number is found, the field holds the one it had.
    const Ticks ticks([&] { return Edit(*dialog, IDC_START_NO)->text() == QStringLiteral("1"); });
    Click(*dialog, IDC_NEXT_NUMBER);
    EXPECT_EQ(Edit(*dialog, IDC_START_NO)->text(), QStringLiteral("4"));
    EXPECT_GT(ticks.count, 0) << "the window stood still while the destination was read";
    EXPECT_TRUE(sink.shown.empty());
}

}  // namespace
}  // namespace tessaly::test
