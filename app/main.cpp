#include <clocale>
#include <cstdio>

#include "text_routines.h"

int main() {
    std::setlocale(LC_ALL, "");
    tessaly::SetActiveCodePage(tessaly::CodePageFromLocale());
    std::puts("Tessaly: the file engine is built; the program has no window yet.");
    return 0;
}
