#pragma once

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
};

}  // namespace tessaly
