#pragma once

#include <QString>

#include "message_sink.h"

class QWidget;

namespace tessaly {

// The program's name as message boxes show it in their title: the name of
// its executable file without an extension.
QString ProgramName();

// Shows messages as modal message boxes over the dialog: errors with the
// error icon, questions with Yes and No (No the default, Esc answering No).
class CMessageBoxSink : public MessageSink {
public:
    explicit CMessageBoxSink(QWidget* owner) : m_owner(owner) {}

    void Show(MessageIcon icon, std::string_view text) override;
    [[nodiscard]] bool Ask(std::string_view text) override;
    // Paths as the dialog shows every file name (DisplayBytes).
    [[nodiscard]] std::string PathText(std::string_view path) const override;

private:
    QWidget* m_owner;
};

}  // namespace tessaly
