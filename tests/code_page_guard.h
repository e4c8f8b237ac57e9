#pragma once

#include "text_routines.h"

namespace tessaly::test {

// Sets the process's code page for one test and puts the old one back.
class CodePageGuard {
public:
    explicit CodePageGuard(CodePage codePage) : m_saved(ActiveCodePage()) {
        SetActiveCodePage(codePage);
    }
    ~CodePageGuard() { SetActiveCodePage(m_saved); }
    CodePageGuard(const CodePageGuard&) = delete;
    CodePageGuard& operator=(const CodePageGuard&) = delete;

private:
    CodePage m_saved;
};

}  // namespace tessaly::test
