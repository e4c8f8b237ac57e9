#pragma once

#include <string>
#include <string_view>

namespace tessaly {

enum class MessageIcon { Error, Warning, Information };

// How code below the dialog talks to the user: the dialog shows these as
// modal message boxes, tests record them and give scripted answers.
class MessageSink {
public:
    virtual ~MessageSink() = default;

    // A box with an OK button; returns once the user has closed it.
    virtual void Show(MessageIcon icon, std::string_view text) = 0;

    // A question with Yes and No, No being the default; true means Yes.
    [[nodiscard]] virtual bool Ask(std::string_view text) = 0;

    // How a file-system path is written into a message: its bytes as they
    // are, unless whoever shows the message has a rule for names that are no
    // valid text.
    [[nodiscard]] virtual std::string PathText(std::string_view path) const {
        return std::string(path);
    }
};

}  // namespace tessaly
