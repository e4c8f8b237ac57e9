#pragma once

namespace tessaly {

// The languages the program speaks: Japanese, its own, and its translations.
enum class Language {
    Japanese,
    English,
    German,
    French,
    Spanish,
    Italian,
    BrazilianPortuguese,
    SimplifiedChinese,
};

}  // namespace tessaly
