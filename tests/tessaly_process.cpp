/*
 * Starts the built program as a child process and turns what it wrote into values a test can
 * compare. RunTessaly prepares the environment and arguments, sends both outputs to files in a
 * temporary folder, waits for the child and reads the files back. LinesOf cuts such output into
 * lines, ParseJsonObject reads one line through JsonReader, and UnescapeBytes recovers raw bytes
 * from an escaped text. A failed start or a malformed object is recorded as a test failure, and
 * the caller still gets a result.
 */
#include "tessaly_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "temp_folder.h"

extern char** environ;

namespace tessaly::test {
namespace {

// The names end in '=' so that only the whole variable name matches; LC_ is a bare prefix and
// covers the whole family.
bool IsReplaced(std::string_view entry) {
    for (const std::string_view name :
         {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "HOME=", "XDG_STATE_HOME=",
          "XDG_DATA_HOME=", "LANG=", "LANGUAGE="}) {
        if (entry.starts_with(name)) {
            return true;
        }
    }
    return entry.starts_with("LC_");
}

// Appends the UTF-8 form of a code point below U+10000.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        // U+3042 becomes E3 81 82: the top 4 bits, then two groups of 6.
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Reads one flat object from left to right, with m_pos at the next unread byte. It keeps only a
// view, so the text must outlive the reader. Blanks are not skipped, and a nested object fails: in
// {"a":{}} the value is taken as {, and the second } is then left over.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    bool Object(std::map<std::string, std::string>& fields) {
        if (!Take('{')) {
            return false;
        }
        if (Take('}')) {
            return AtEnd();
        }
        // A comma must be followed by another key, so {"a":1,} is refused. A repeated key keeps
        // its last value, and fields read before an error stay in the map.
        do {
            std::string key;
            std::string value;
            if (!String(key) || !Take(':') || !Value(value)) {
                return false;
            }
            fields[key] = value;
        } while (Take(','));
        return Take('}') && AtEnd();
    }

private:
    // Moves on only when the character matches, so a caller can try one and then another.
    bool Take(char c) {
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool AtEnd() const { return m_pos == m_text.size(); }

    bool Value(std::string& value) {
        if (m_pos < m_text.size() && m_text[m_pos] == '"') {
            return String(value);
        }
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && std::strchr(",}", m_text[m_pos]) == nullptr) {
            ++m_pos;
        }
        value = std::string(m_text.substr(start, m_pos - start));
        return !value.empty();
    }

    bool String(std::string& out) {
        if (!Take('"')) {
            return false;
        }
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"') {
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;  // JSON never holds a raw control character
            }
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (m_pos >= m_text.size()) {
                return false;
            }
            const char escape = m_text[m_pos++];
            // The two strings run in step: n is at index 5 of simple, and index 5 of meaning is
            // the newline.
            const std::string_view simple = "\"\\/bfnrt";
            const std::string_view meaning = "\"\\/\b\f\n\r\t";
            if (const std::size_t k = simple.find(escape); k != std::string_view::npos) {
                out.push_back(meaning[k]);
            } else if (escape == 'u' && m_pos + 4 <= m_text.size()) {
                AppendUtf8(out, static_cast<unsigned>(
                                    std::stoul(std::string(m_text.substr(m_pos, 4)), nullptr, 16)));
                m_pos += 4;
            } else {
                return false;
            }
        }
        return false;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

}  // namespace

ProcessResult RunTessaly(const std::vector<std::string>& arguments, const std::string& stateHome,
                         const std::string& workFolder, const std::vector<std::string>& locale) {
    ProcessResult result;
    // Files rather than pipes take the output: a pipe that nobody reads while the parent waits
    // could fill up and block the child. The folder goes when this function returns, after both
    // files have been read.
    const TempFolder io;
    const std::string outPath = io.At("out");
    const std::string errPath = io.At("err");

    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // An inherited value is dropped so that it cannot stand beside the one added below.
        if (!IsReplaced(*entry)) {
            environment.emplace_back(*entry);
        }
    }
    environment.insert(environment.end(), locale.begin(), locale.end());
    environment.push_back("HOME=" + stateHome);
    environment.push_back("XDG_STATE_HOME=" + stateHome);

    std::vector<std::string> argvTexts{TESSALY_BINARY};
    argvTexts.insert(argvTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv and envp point into these strings, so neither list of texts may change once its
    // pointers are taken.
    for (std::string& text : argvTexts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& text : environment) {
        envp.push_back(text.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, workFolder.c_str());
    pid_t pid = 0;
    const int error =
        posix_spawn(&pid, TESSALY_BINARY, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself and does not report it through errno.
    if (error != 0) {
        ADD_FAILURE() << "cannot start " << TESSALY_BINARY << ": " << std::strerror(error);
        return result;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            ADD_FAILURE() << "waitpid: " << std::strerror(errno);
            return result;
        }
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

// A final newline adds no empty line, but an empty line in between counts: "a\n\nb\n" gives a, an
// empty text and b.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::map<std::string, std::string> ParseJsonObject(const std::string& line) {
    std::map<std::string, std::string> fields;
    JsonReader reader(line);
    EXPECT_TRUE(reader.Object(fields)) << "not a flat JSON object: " << line;
    return fields;
}

std::string UnescapeBytes(const std::string& text) {
    std::string bytes;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        // Checked first, so that two backslashes followed by x41 give a backslash and the text
        // x41, not the byte 0x41.
        if (text[pos] == '\\' && pos + 1 < text.size() && text[pos + 1] == '\\') {
            bytes.push_back('\\');
            ++pos;
        } else if (text[pos] == '\\' && pos + 3 < text.size() && text[pos + 1] == 'x') {
            bytes.push_back(static_cast<char>(std::stoi(text.substr(pos + 2, 2), nullptr, 16)));
            // With the loop's own step this skips all four characters of the escape.
            pos += 3;
        } else {
            bytes.push_back(text[pos]);
        }
    }
    return bytes;
}

}  // namespace tessaly::test
