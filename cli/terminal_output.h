#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "message_sink.h"
#include "progress_sink.h"

namespace tessaly {

// The exit statuses of the command line; scripts rely on them.
enum class ExitStatus : int {
    Success = 0,
    Refused = 1,        // a check, a clash or a missing flag stopped it before anything was written
    Usage = 2,          // the command line itself is wrong
    SomeFailed = 3,     // applied, but some files failed (or the run was stopped)
    CouldNotStart = 4,  // the run or the undo could not start
};

// Writes bytes as they are to standard output or standard error.
void WriteOut(std::string_view bytes);
void WriteErr(std::string_view bytes);

// The engine's messages in a terminal: one block of text on standard error
// per message. Questions are never asked here (the command line answers them
// with its flags), so an unexpected one is answered No, which writes nothing.
// Nothing in a message can steer the terminal: paths are written by
// TerminalText, and the block itself by TerminalBlock.
class TerminalMessages : public MessageSink {
public:
    void Show(MessageIcon icon, std::string_view text) override;
    [[nodiscard]] bool Ask(std::string_view text) override;
    [[nodiscard]] std::string PathText(std::string_view path) const override;
};

// The progress of a run as one line on standard error that is drawn again as
// it moves; nothing at all when standard error is not a terminal, so that
// logs and pipes stay clean.
class TerminalProgress : public ProgressSink {
public:
    TerminalProgress();
    ~TerminalProgress() override;
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void SetRange(std::int32_t maximum) override;
    void SetPosition(std::int32_t position) override;

    // Clears the line, so that the report starts at the left margin.
    void Finish();

private:
    bool m_shown;
    bool m_drawn = false;
    std::int32_t m_maximum = 0;
    std::chrono::steady_clock::time_point m_lastDraw{};
};

}  // namespace tessaly
