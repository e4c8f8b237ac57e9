// The dialog's layout in the installed font, and what assistive technology
// finds in it.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <ostream>

#include "app_language.h"
#include "dialog_template.h"
#include "file_catalog.h"
#include "import_run.h"
#include "resource_ids.h"
#include "ui_test_support.h"

namespace tessaly {

// The language's name in the names of the tests.
void PrintTo(Language language, std::ostream* out) {
    *out << LanguageCode(language);
}

}  // namespace tessaly

namespace tessaly::test {
namespace {

using DialogLayout = DialogTest;

// The dialog built in each language the program speaks: its texts differ in
// length, and the controls make room for them by the same rule.
class DialogInLanguage : public DialogTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        ASSERT_TRUE(UseLanguage(GetParam()));
        DialogTest::SetUp();
    }
    void TearDown() override {
        DialogTest::TearDown();
        UseLanguage(Language::Japanese);
    }
};

std::string LanguageName(const ::testing::TestParamInfo<Language>& info) {
    return std::string(LanguageCode(info.param));
}

// The rectangle the style draws a control's text in, in the control's coordinates.
QRect TextArea(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->contentsRect();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        return group->style()
            ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group)
            .intersected(group->rect());
    }
    QStyleOptionButton option;
    option.initFrom(&widget);
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&widget) != nullptr) {
        element = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&widget) != nullptr) {
        element = QStyle::SE_RadioButtonContents;
    }
    return widget.style()->subElementRect(element, &option, &widget);
}

// The controls of the template: the dialog's own children and those of its
// group boxes. The card bar is not one of them: it shows only while a card is
// offered, in the list's place (the tests of cards see to it).
std::vector<QWidget*> Controls(const CMainDlg& dialog) {
    std::vector<QWidget*> controls;
    for (QWidget* child : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->objectName() == QLatin1String("CardBar")) {
            continue;
        }
        controls.push_back(child);
        if (qobject_cast<QGroupBox*>(child) != nullptr) {
            for (QWidget* framed :
                 child->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                controls.push_back(framed);
            }
        }
    }
    return controls;
}

// A control's rectangle in the dialog's coordinates.
QRect InDialog(const CMainDlg& dialog, const QWidget* widget) {
    return {widget->mapTo(&dialog, QPoint(0, 0)), widget->size()};
}

// Every text the dialog shows at start, and the longest fixed texts its
// labels show later.
std::vector<std::pair<QWidget*, QString>> ShownTexts(const CMainDlg& dialog) {
    std::vector<std::pair<QWidget*, QString>> texts;
    for (QWidget* child : Controls(dialog)) {
        if (const auto* button = qobject_cast<QAbstractButton*>(child)) {
            texts.emplace_back(child, button->text());
        } else if (const auto* group = qobject_cast<QGroupBox*>(child)) {
            texts.emplace_back(child, group->title());
        } else if (const auto* label = qobject_cast<QLabel*>(child)) {
            texts.emplace_back(child, label->text());
        }
    }
    texts.emplace_back(dialog.Item(IDC_STATUS), QString::fromStdString(CountText(100000)));
    FileCatalog skipping;  // a refresh that left out files already imported
    skipping.import.skippedCount = 100000;
    texts.emplace_back(dialog.Item(IDC_STATUS),
                       QString::fromStdString(ImportCountText(skipping, 200000)));
    // ... some of them because an earlier file of the batch has their content
    skipping.import.inBatchCount = 50000;
    texts.emplace_back(dialog.Item(IDC_STATUS),
                       QString::fromStdString(ImportCountText(skipping, 200000)));
    skipping.import.inBatchCount = 100000;
    texts.emplace_back(dialog.Item(IDC_STATUS),
                       QString::fromStdString(ImportCountText(skipping, 200000)));
    texts.emplace_back(dialog.Item(IDC_IMAGE_INFO),
                       QCoreApplication::translate("Dialog", "このファイルはプレビューできません"));
    texts.emplace_back(dialog.Item(IDC_PREVIEW),
                       QCoreApplication::translate("Dialog", "ファイル名を取得できませんでした。"));
    texts.emplace_back(dialog.Item(IDC_EXECUTE), QCoreApplication::translate("Dialog", "中止"));
    return texts;
}

TEST_F(DialogLayout, UsesAJapaneseFontAtEightPoints) {
    EXPECT_EQ(dialog->font().pointSize(), 8);
    const QString family = QFontInfo(dialog->font()).family();
    EXPECT_TRUE(family == QStringLiteral("MS UI Gothic") || family == QStringLiteral("IPAGothic"))
        << family.toStdString() << ": install fonts-ipafont-gothic";
}

// In Simplified Chinese the dialog speaks in a Chinese face, so that its
// characters take their Chinese forms, also those Japanese shares.
TEST_F(DialogLayout, SimplifiedChineseTakesAChineseFace) {
    if (!QFontDatabase::hasFamily(QStringLiteral("WenQuanYi Micro Hei"))) {
        GTEST_SKIP() << "install fonts-wqy-microhei";
    }
    ASSERT_TRUE(UseLanguage(Language::SimplifiedChinese));
    OpenDialog();
    EXPECT_EQ(QFontInfo(dialog->font()).family(), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(dialog->font().pointSize(), 8);
    UseLanguage(Language::Japanese);
    OpenDialog();
    EXPECT_NE(QFontInfo(dialog->font()).family(), QStringLiteral("WenQuanYi Micro Hei"));
}

// The run at 150 % (tests/CMakeLists.txt) has the screen's font resolution it
// asks for; any other run the usual 96 dots per inch.
TEST_F(DialogLayout, FontSizeFollowsTheScreensFontResolution) {
    const int asked = qEnvironmentVariableIntValue("QT_FONT_DPI");
    const int dpi = asked > 0 ? asked : 96;
    EXPECT_EQ(dialog->logicalDpiY(), dpi);
    EXPECT_EQ(QFontInfo(dialog->font()).pointSize(), 8);
    EXPECT_GE(QFontMetrics(dialog->font()).height() * 96, 11 * dpi);
}

TEST_P(DialogInLanguage, EveryTextIsWhollyVisible) {
    for (const auto& [widget, text] : ShownTexts(*dialog)) {
        const QFontMetrics metrics(widget->font());
        const QRect area = TextArea(*widget);
        EXPECT_LE(metrics.horizontalAdvance(text), area.width())
            << widget->objectName().toStdString() << " cuts \"" << text.toStdString() << "\"";
        EXPECT_LE(metrics.height(), area.height()) << widget->objectName().toStdString();
        EXPECT_TRUE(dialog->rect().contains(InDialog(*dialog, widget)))
            << widget->objectName().toStdString() << " lies outside the dialog";
    }
}

// Each choice of the drop-down list of video times is shown whole.
TEST_P(DialogInLanguage, EveryVideoTimeChoiceIsWhollyVisible) {
    auto* choice = qobject_cast<QComboBox*>(dialog->Item(IDC_VIDEO_TIME));
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->count(), 3);
    for (int i = 0; i < choice->count(); ++i) {
        choice->setCurrentIndex(i);
        EXPECT_LE(choice->sizeHint().width(), choice->width()) << choice->itemText(i).toStdString();
        EXPECT_LE(choice->sizeHint().height(), choice->height() + 2);
    }
}

// A control as a failure names it: its identifier, else the text it shows.
std::string Named(const QWidget& widget) {
    if (!widget.objectName().isEmpty()) {
        return widget.objectName().toStdString();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return '"' + label->text().toStdString() + '"';
    }
    return widget.metaObject()->className();
}

TEST_P(DialogInLanguage, ControlsDoNotCoverEachOther) {
    std::vector<QWidget*> controls;
    for (QWidget* child : Controls(*dialog)) {
        // Group boxes lie under the controls they frame.
        if (qobject_cast<QGroupBox*>(child) == nullptr) {
            controls.push_back(child);
        }
    }
    ASSERT_EQ(controls.size(), 59u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(InDialog(*dialog, controls[i]).intersects(InDialog(*dialog, controls[j])))
                << Named(*controls[i]) << " and " << Named(*controls[j]);
        }
    }
}

TEST_P(DialogInLanguage, GroupBoxesHoldTheirControlsAndEachOtherApart) {
    const QList<QGroupBox*> boxes =
        dialog->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(boxes.size(), 4);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        for (qsizetype j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(boxes[i]->geometry().intersects(boxes[j]->geometry()));
        }
    }
    struct Case {
        int box;  // index among the group boxes, in template order
        std::vector<int> ids;
    };
    const Case cases[] = {
        {0,
         {IDC_EXT_JPG, IDC_EXT_GIF, IDC_EXT_OTHER, IDC_OTHER_EXT, IDC_ALL_FILES, IDC_MEDIA_FILES,
          IDC_WILDCARD, IDC_WILDCARD_TEXT}},
        {1, {IDC_PREFIX, IDC_START_NO, IDC_NEXT_NUMBER, IDC_DIGITS}},
        {2, {IDC_CASE_KEEP, IDC_CASE_LOWER, IDC_CASE_UPPER}},
        {3, {IDC_SORT_NAME, IDC_SORT_NATURAL, IDC_SORT_DATE, IDC_SORT_TAKEN, IDC_SORT_NONE}},
    };
    for (const Case& c : cases) {
        for (const int id : c.ids) {
            EXPECT_EQ(dialog->Item(id)->parentWidget(), boxes[c.box]) << id;
            EXPECT_TRUE(boxes[c.box]->geometry().contains(InDialog(*dialog, dialog->Item(id))))
                << boxes[c.box]->title().toStdString() << " does not hold " << id;
        }
    }
}

// The buttons of a radio column line up on their left edges, also where a
// text needs more room than the template gives: it grows to the right, its
// group box with it, rather than sticking out to the left.
TEST_P(DialogInLanguage, RadioColumnsLineUpOnTheLeft) {
    const std::vector<std::vector<int>> columns = {
        {IDC_CASE_KEEP, IDC_CASE_LOWER, IDC_CASE_UPPER},
        {IDC_SORT_NAME, IDC_SORT_NATURAL, IDC_SORT_DATE, IDC_SORT_TAKEN, IDC_SORT_NONE},
    };
    for (const std::vector<int>& column : columns) {
        const int left = InDialog(*dialog, dialog->Item(column.front())).left();
        for (const int id : column) {
            EXPECT_EQ(InDialog(*dialog, dialog->Item(id)).left(), left) << id;
        }
    }
}

// Every language, at the dialog font's own size and (texts and columns only,
// in a run of its own, tests/CMakeLists.txt) at 150 %.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, DialogInLanguage, ::testing::ValuesIn(AllLanguages()),
                         LanguageName);

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(DialogLayout, EveryControlHasAnAccessibleName) {
    struct Case {
        int id;
        const char* name;
    };
    const Case cases[] = {
        {IDC_BROWSE_SRC, "元フォルダ参照"},
        {IDC_SRC_FOLDER, "元フォルダ参照"},
        {IDC_DST_FOLDER, "先フォルダ参照"},
        {IDC_NEW_FOLDER_NAME, "新規フォルダ作成"},
        {IDC_DATE_PATTERN, "日付ごとのフォルダ"},
        {IDC_BACKUP, "2つ目の保存先"},
        {IDC_BACKUP_FOLDER, "2つ目の保存先"},
        {IDC_BROWSE_BACKUP, "2つ目の保存先を選択"},
        {IDC_OTHER_EXT, "その他拡張子"},
        {IDC_WILDCARD_TEXT, "ワイルドカード指定"},
        {IDC_PREFIX, "接頭文字"},
        {IDC_START_NO, "開始番号"},
        {IDC_DIGITS, "番号桁数"},
        {IDC_FILE_LIST, "ファイル一覧"},
        {IDC_PREVIEW, "プレビューエリア"},
        {IDC_PROGRESS, "進捗状況"},
        {IDC_EXT_JPG, "jpg"},
        {IDC_SORT_NATURAL, "自然順"},
        {IDC_SORT_TAKEN, "撮影日時"},
        {IDC_SORT_NONE, "ソート無し"},
        {IDC_STATUS, "未検索"},
        {IDC_EXIT, "終了"},
        {IDC_NEXT_NUMBER, "開始番号を先フォルダの続きにする"},
        {IDC_GROUP_SHOTS, "同じ名前の組を同じ番号にする"},
        {IDC_SKIP_IMPORTED, "取り込み済みを除く"},
        {IDC_MEDIA_FILES, "写真と動画"},
        {IDC_VERIFY, "コピーを検証する"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AccessibleName(dialog->Item(c.id)), QString::fromUtf8(c.name)) << c.id;
    }
    // A drop-down list is heard by the choice it shows, and what it is for.
    QWidget* videoTime = dialog->Item(IDC_VIDEO_TIME);
    EXPECT_EQ(AccessibleName(videoTime), QStringLiteral("自動"));
    EXPECT_EQ(videoTime->accessibleName(), QStringLiteral("撮影日時順での動画の記録時刻の読み方"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(videoTime)->text(QAccessible::Description),
              QStringLiteral("撮影日時順での動画の記録時刻の読み方"));
    // Whatever a label shows is what it is called; what it is for is its description.
    Label(*dialog, IDC_STATUS)->setText(QStringLiteral("3個のファイルが対象です。"));
    EXPECT_EQ(AccessibleName(dialog->Item(IDC_STATUS)),
              QStringLiteral("3個のファイルが対象です。"));
    QAccessibleInterface* fileName =
        QAccessible::queryAccessibleInterface(dialog->Item(IDC_FILE_NAME));
    EXPECT_EQ(fileName->text(QAccessible::Description), QStringLiteral("ファイル名"));

    for (const ControlTemplate& control : MainDialogTemplate().controls) {
        if (control.id != IDC_STATIC && control.kind != ControlKind::Label) {
            EXPECT_FALSE(AccessibleName(dialog->Item(control.id)).isEmpty()) << control.identifier;
        }
    }
}

// Screen readers hear radio buttons, each inside a group named by its caption,
// and each group lets exactly one of its buttons be checked.
TEST_F(DialogLayout, RadioButtonsSitInNamedExclusiveGroups) {
    struct Case {
        const char* group;
        std::vector<int> ids;
        int checked;
    };
    const Case cases[] = {
        {"対象の選択方法",
         {IDC_EXT_JPG, IDC_EXT_BMP, IDC_EXT_TXT, IDC_EXT_GIF, IDC_EXT_OTHER, IDC_ALL_FILES,
          IDC_MEDIA_FILES, IDC_WILDCARD},
         IDC_EXT_JPG},
        {"拡張子変換", {IDC_CASE_KEEP, IDC_CASE_LOWER, IDC_CASE_UPPER}, IDC_CASE_LOWER},
        {"ソート順",
         {IDC_SORT_NAME, IDC_SORT_NATURAL, IDC_SORT_DATE, IDC_SORT_TAKEN, IDC_SORT_NONE},
         IDC_SORT_NAME},
    };
    for (const Case& c : cases) {
        const QButtonGroup* group = Button(*dialog, c.ids[0])->group();
        ASSERT_NE(group, nullptr) << c.group;
        EXPECT_TRUE(group->exclusive());
        EXPECT_EQ(group->buttons().size(), static_cast<qsizetype>(c.ids.size())) << c.group;
        for (const int id : c.ids) {
            EXPECT_EQ(Button(*dialog, id)->group(), group) << id;
            QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(dialog->Item(id));
            ASSERT_NE(radio, nullptr) << id;
            EXPECT_EQ(radio->role(), QAccessible::RadioButton) << id;
            EXPECT_EQ(radio->state().checked != 0, id == c.checked) << id;
            QAccessibleInterface* parent = radio->parent();
            ASSERT_NE(parent, nullptr) << id;
            EXPECT_EQ(parent->role(), QAccessible::Grouping) << id;
            EXPECT_EQ(parent->text(QAccessible::Name), QString::fromUtf8(c.group)) << id;
            EXPECT_GE(parent->indexOfChild(radio), 0) << id;
        }
    }
}

TEST_F(DialogLayout, AssistiveTechnologyCanPressEveryButton) {
    for (const ControlTemplate& control : MainDialogTemplate().controls) {
        if (control.kind != ControlKind::PushButton && control.kind != ControlKind::CheckBox &&
            control.kind != ControlKind::RadioButton) {
            continue;
        }
        if (!dialog->Item(control.id)->isEnabled()) {
            continue;  // "元に戻す" before any run: nothing to press yet
        }
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(dialog->Item(control.id));
        ASSERT_NE(accessible, nullptr) << control.identifier;
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr) << control.identifier;
        const QStringList names = actions->actionNames();
        EXPECT_TRUE(names.contains(QAccessibleActionInterface::pressAction()) ||
                    names.contains(QAccessibleActionInterface::toggleAction()))
            << control.identifier;
    }
    // Pressing through the interface is a click (a moment later): with no
    // folder chosen the refresh says so.
    QAccessible::queryAccessibleInterface(dialog->Item(IDC_REFRESH))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sink.shown.empty(); }));
    EXPECT_EQ(sink.shown[0].text, "元フォルダを選択してください");
}

}  // namespace
}  // namespace tessaly::test
