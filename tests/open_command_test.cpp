// Opening a file by a double click in the list: which files are offered, the
// question, the open error, and one real start through the desktop.
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

#include "file_catalog.h"
#include "private_desktop.h"
#include "resource_ids.h"
#include "ui_test_support.h"

namespace tessaly::test {
namespace {

std::string Question(const std::string& extension) {
    return "拡張子" + extension + "に関連付けられたプログラムでオープンしますか？";
}

std::string OpenError(const std::string& name, int code) {
    return name + "のオープン処理でエラーが発生しました。エラーコード=" + std::to_string(code);
}

class OpenCommand : public DialogTest {
protected:
    // Lists every file of `path` (the hidden ones when `name` is hidden) and
    // double-clicks the row of `name`, with the answer to the question.
    void DoubleClickName(const std::string& path, const std::string& name, bool answer) {
        const bool hidden = name.starts_with('.');
        if (FieldText(IDC_SRC_FOLDER) != path || hidden != m_listsHidden) {
            Edit(*dialog, IDC_WILDCARD_TEXT)->setText(QStringLiteral(".*"));
            Click(*dialog, hidden ? IDC_WILDCARD : IDC_ALL_FILES);
            m_listsHidden = hidden;
            ChooseSource(path);
        }
        int row = -1;
        for (int i = 0; i < dialog->Catalog().count; ++i) {
            if (dialog->Catalog().At(i).name == name) {
                row = i;
            }
        }
        ASSERT_GE(row, 0) << name;
        sink.shown.clear();
        sink.asked.clear();
        sink.answers = {answer};
        DoubleClickRow(*dialog, row);
    }

    [[nodiscard]] std::string FieldText(int id) const {
        return Edit(*dialog, id)->text().toStdString();
    }

private:
    bool m_listsHidden = false;
};

TEST_F(OpenCommand, WhatADoubleClickOffers) {
    enum Outcome { Nothing, Refused, Asked };
    struct Case {
        const char* name;
        Outcome outcome;
        const char* extension;  // as the question shows it
    };
    const Case cases[] = {
        // The programs of any system: small letters or capitals only.
        {"setup.exe", Refused, ""},
        {"SETUP.EXE", Refused, ""},
        {"Setup.Exe", Asked, "Exe"},
        {"lib.dll", Refused, ""},
        {"go.BAT", Refused, ""},
        {"link.lnk", Refused, ""},
        // The programs and shortcuts of this desktop, in any case.
        {"run.sh", Refused, ""},
        {"Run.Sh", Refused, ""},
        {"tool.desktop", Refused, ""},
        {"App.AppImage", Refused, ""},
        // No extension: nothing at all.
        {"README", Nothing, ""},
        {"name.", Nothing, ""},
        // The text after the last dot, in its own letters.
        {"archive.tar.gz", Asked, "gz"},
        {"photo.JPG", Asked, "JPG"},
        {".profile", Asked, "profile"},
    };
    for (const Case& c : cases) {
        folder.MakeFile(c.name);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DoubleClickName(folder.Path(), c.name, false);
        switch (c.outcome) {
            case Nothing:
                EXPECT_TRUE(sink.shown.empty());
                EXPECT_TRUE(sink.asked.empty());
                break;
            case Refused:
                ASSERT_EQ(sink.shown.size(), 1u);
                EXPECT_EQ(sink.shown[0].icon, MessageIcon::Information);
                EXPECT_EQ(sink.shown[0].text, "このファイルはオープンできません");
                EXPECT_TRUE(sink.asked.empty());
                break;
            case Asked:
                EXPECT_TRUE(sink.shown.empty());
                EXPECT_EQ(sink.asked, (std::vector<std::string>{Question(c.extension)}));
                break;
        }
    }
    // No to the question opens nothing.
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(OpenCommand, YesOpensTheFileAndReportsAFailureByName) {
    folder.MakeFile("docs/photo 1.jpg");
    DoubleClickName(folder.At("docs"), "photo 1.jpg", true);
    EXPECT_EQ(opener.opened, (std::vector<std::string>{folder.At("docs/photo 1.jpg")}));
    EXPECT_TRUE(sink.shown.empty());

    opener.result = {false, 15};
    DoubleClickName(folder.At("docs"), "photo 1.jpg", true);
    EXPECT_EQ(opener.opened.size(), 2u);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(sink.shown[0].text, OpenError("photo 1.jpg", 15));
}

TEST_F(OpenCommand, RowsTheCatalogNoLongerHasAreIgnored) {
    folder.MakeFile("docs/a.txt");
    folder.MakeFile("docs/b.txt");
    folder.MakeFolder("empty");
    Click(*dialog, IDC_ALL_FILES);
    ChooseSource(folder.At("docs"));
    // A run over a folder without files leaves the old rows listed.
    Edit(*dialog, IDC_SRC_FOLDER)->setText(QString::fromStdString(folder.At("empty")));
    Click(*dialog, IDC_EXECUTE);
    ASSERT_EQ(dialog->Catalog().count, 0);
    ASSERT_EQ(ShownRows(*dialog).size(), 2u);

    sink.shown.clear();
    sink.answers = {true};
    DoubleClickRow(*dialog, 1);
    EXPECT_TRUE(sink.asked.empty());
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_TRUE(opener.opened.empty());
}

// The desktop's own opener in a private environment: a handler of the test's
// own really starts, and a type without a handler gives GIO's error number.
TEST_F(OpenCommand, TheDesktopStartsTheHandlerOfTheType) {
    const PrivateDesktop desktop(true);
    dialog->SetOpener(nullptr);
    desktop.Root().MakeFile("docs/notes 1.txt", "hello");
    desktop.Root().MakeFile("docs/data.bin", std::string("\0\1\2\3", 4));

    DoubleClickName(desktop.Root().At("docs"), "notes 1.txt", true);
    EXPECT_EQ(sink.asked, (std::vector<std::string>{Question("txt")}));
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_EQ(desktop.WaitForMarker(), desktop.Root().At("docs/notes 1.txt"));

    DoubleClickName(desktop.Root().At("docs"), "data.bin", true);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Information);
    // G_IO_ERROR_NOT_SUPPORTED: no application is registered for the type.
    EXPECT_EQ(sink.shown[0].text, OpenError("data.bin", 15));
}

}  // namespace
}  // namespace tessaly::test
