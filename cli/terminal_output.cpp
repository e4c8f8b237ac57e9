/*
 * Sends bytes to the two standard streams: WriteOut leaves them in the buffer of standard output,
 * while WriteErr flushes after each call, so messages and progress show at once. A progress line
 * is drawn over the one before it with a carriage return and an erase sequence. SetRange has to
 * come before SetPosition, since nothing is drawn while the maximum is 0.
 */
#include "terminal_output.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "escape.h"
#include "texts.h"

namespace tessaly {
namespace {

// Redrawing more often than this only costs time; the eye cannot follow it.
constexpr std::chrono::milliseconds kRedrawInterval{100};

void Write(std::FILE* stream, std::string_view bytes) {
    if (!bytes.empty()) {
        static_cast<void>(std::fwrite(bytes.data(), 1, bytes.size(), stream));
    }
}

}  // namespace

void WriteOut(std::string_view bytes) {
    Write(stdout, bytes);
}

void WriteErr(std::string_view bytes) {
    Write(stderr, bytes);
    std::fflush(stderr);
}

void TerminalMessages::Show(MessageIcon icon, std::string_view text) {
    std::string block = icon == MessageIcon::Information ? std::string() : "tessaly: ";
    block.append(TerminalBlock(text)).append("\n");
    // Buffered output goes out first, so that a message follows what was written before it when
    // both streams reach one terminal.
    std::fflush(stdout);
    WriteErr(block);
}

bool TerminalMessages::Ask(std::string_view text) {
    Show(MessageIcon::Information, text);
    return false;
}

std::string TerminalMessages::PathText(std::string_view path) const {
    return TerminalText(path);
}

TerminalProgress::TerminalProgress() : m_shown(isatty(STDERR_FILENO) == 1) {}

TerminalProgress::~TerminalProgress() {
    Finish();
}

void TerminalProgress::SetRange(std::int32_t maximum) {
    m_maximum = maximum;
}

void TerminalProgress::SetPosition(std::int32_t position) {
    if (!m_shown || m_maximum <= 0) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // A position at the maximum is drawn whatever the interval, so the line can reach 100%.
    if (m_drawn && position < m_maximum && now - m_lastDraw < kRedrawInterval) {
        return;
    }
    m_lastDraw = now;
    m_drawn = true;
    // Widened first: in 32 bits the product would overflow from position 21474837 on. Position 3
    // of 7 gives 300 / 7 = 42.
    const std::int64_t percent = static_cast<std::int64_t>(position) * 100 / m_maximum;
    WriteErr("\r\x1b[K" + TerminalBlock(FillText(
                              Translate("CommandLine", "処理中 %1/%2 (%3%)"),
                              {NumberText(position), NumberText(m_maximum), NumberText(percent)})));
}

void TerminalProgress::Finish() {
    // A second call does nothing, such as the destructor's after an explicit Finish.
    if (m_drawn) {
        WriteErr("\r\x1b[K");
        m_drawn = false;
    }
}

}  // namespace tessaly
