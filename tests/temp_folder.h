#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "message_sink.h"

namespace tessaly::test {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the fixture goes.
class TempFolder {
public:
    TempFolder();
    // A fresh folder under parent.
    explicit TempFolder(const std::string& parent);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::string& Path() const { return m_path; }
    // The absolute path of a name relative to the folder.
    [[nodiscard]] std::string At(std::string_view relative) const;

    // Creates a file (and the folders before it) with the given bytes and,
    // when mtime is not 0, that modification time.
    void MakeFile(std::string_view relative, std::string_view bytes = {}, time_t mtime = 0) const;
    void MakeFolder(std::string_view relative) const;

private:
    std::string m_path;
};

// Runs body in a child process whose files may not grow beyond limit bytes,
// as on a disk that fills; returns body's result, the child's exit status
// (3 when it did not exit).
[[nodiscard]] int WithFileSizeLimit(long limit, const std::function<int()>& body);

// A fresh folder on another file system than the folder near (below
// /dev/shm), for moves that copy; null when this machine has none.
[[nodiscard]] std::unique_ptr<TempFolder> FolderAcross(const std::string& near);

struct FileSpec {
    std::string name;
    std::string bytes = {};
    time_t mtime = 0;
};

// Builds a folder from a list of files; a name ending in "/" is a folder.
void MakeFiles(const TempFolder& folder, const std::vector<FileSpec>& files);

// Reads a whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// Everything below a folder, sorted: "name/" for a folder, "name=bytes" for a
// file, with paths relative to the folder. Shows whether anything was written.
std::vector<std::string> FolderTree(const std::string& path);

// Records every message and answers questions from a script (No when the
// script has run out).
class RecordingSink : public MessageSink {
public:
    struct Shown {
        MessageIcon icon;
        std::string text;
    };

    void Show(MessageIcon icon, std::string_view text) override;
    [[nodiscard]] bool Ask(std::string_view text) override;

    std::vector<Shown> shown;
    std::vector<std::string> asked;
    std::vector<bool> answers;
};

}  // namespace tessaly::test
