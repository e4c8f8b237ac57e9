#pragma once

#include <string>
#include <vector>

namespace tessaly::test {

// A chain of folders, each called `name`, `depth` levels below the folder
// top, with a file at each level of `levels` ("f<level>.jpg", holding the
// level's number). The whole path soon passes what one system call takes, so
// it is made, read and removed relative to open folders. Its folders and
// everything in them go when it goes; the top's own files stay.
class DeepChain {
public:
    DeepChain(std::string top, int depth, std::string name, const std::vector<int>& levels);
    ~DeepChain();
    DeepChain(const DeepChain&) = delete;
    DeepChain& operator=(const DeepChain&) = delete;

    // The path of the folder at a level (0: the top).
    [[nodiscard]] std::string PathAt(int level) const;
    // A descriptor of the folder at a level, reached a folder at a time; -1
    // when it cannot be.
    [[nodiscard]] int OpenLevel(int level) const;
    // Every file in the chain's folders, as "level:name=bytes", top down
    // (the top's own files included).
    [[nodiscard]] std::vector<std::string> Files() const;
    // The file made at a level.
    [[nodiscard]] static std::string FileName(int level);

private:
    std::string m_top;
    int m_depth;
    std::string m_name;
};

}  // namespace tessaly::test
