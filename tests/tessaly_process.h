#pragma once

#include <map>
#include <string>
#include <vector>

namespace tessaly::test {

// What the program did when it was run.
struct ProcessResult {
    int status = -1;  // the exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs the program built with the tests, as a user would from a terminal
// without a display: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset, the locale variables
// as `locale` gives them (LC_ALL=C.UTF-8 unless told otherwise; every other
// LC_*, LANG and LANGUAGE unset), and HOME and XDG_STATE_HOME (where journals
// go) both at stateHome. Standard input is empty; the current folder is
// workFolder.
ProcessResult RunTessaly(const std::vector<std::string>& arguments, const std::string& stateHome,
                         const std::string& workFolder,
                         const std::vector<std::string>& locale = {"LC_ALL=C.UTF-8"});

// The lines of a text, without their newlines.
std::vector<std::string> LinesOf(const std::string& text);

// A flat JSON object of one line: texts decoded, numbers and true/false as
// written. Fails the test (and returns what it has) when the line is not
// such an object.
std::map<std::string, std::string> ParseJsonObject(const std::string& line);

// The bytes of a text written under "escaped": true: "\\" is a backslash,
// "\xNN" the byte NN.
std::string UnescapeBytes(const std::string& text);

}  // namespace tessaly::test
