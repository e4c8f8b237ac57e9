/*
 * Turns sink calls into modal message boxes owned by one widget and titled with the program's
 * name. Show and Ask each put a cursor guard on the stack before the box, so the arrow pointer
 * lasts until the box is destroyed.
 */
#include "message_box_sink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include "field_text.h"

namespace tessaly {
namespace {

QString TextOf(std::string_view text) {
    // The size is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            break;
    }
    return QMessageBox::Information;
}

// A box may come up while work holds the wait cursor; the user answers it
// with the ordinary pointer.
class PointerWhileBusy {
public:
    PointerWhileBusy() : m_busy(QGuiApplication::overrideCursor() != nullptr) {
        if (m_busy) {
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        }
    }
    ~PointerWhileBusy() {
        if (m_busy) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    PointerWhileBusy(const PointerWhileBusy&) = delete;
    PointerWhileBusy& operator=(const PointerWhileBusy&) = delete;

private:
    // Remembered from construction, so the destructor pops the cursor stack exactly when the
    // constructor pushed onto it.
    bool m_busy;
};

}  // namespace

QString ProgramName() {
    // Just the last suffix is dropped: "tool.v2.exe" gives "tool.v2".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void CMessageBoxSink::Show(MessageIcon icon, std::string_view text) {
    const PointerWhileBusy pointer;
    QMessageBox box(BoxIcon(icon), ProgramName(), TextOf(text), QMessageBox::Ok, m_owner);
    box.exec();
}

bool CMessageBoxSink::Ask(std::string_view text) {
    const PointerWhileBusy pointer;
    QMessageBox box(QMessageBox::Question, ProgramName(), TextOf(text),
                    QMessageBox::Yes | QMessageBox::No, m_owner);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    // exec() returns the code of the button that answered, so closing the box counts as No through
    // the escape button.
    return box.exec() == QMessageBox::Yes;
}

std::string CMessageBoxSink::PathText(std::string_view path) const {
    return DisplayBytes(path);
}

}  // namespace tessaly
