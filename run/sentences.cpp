/*
 * Joins sentences through a translatable pattern, so that a language that needs a space between
 * them can supply one in its translation of "%1%2".
 */
#include "sentences.h"

#include "text_routines.h"
#include "texts.h"

namespace tessaly {

std::string Sentences(const std::string& first, const std::string& second) {
    return first.empty() ? second : FillText(Translate("BatchRun", "%1%2"), {first, second});
}

std::string CountedSentences(
    const char* context, std::initializer_list<std::pair<std::int32_t, const char*>> sentences) {
    std::string text;
    for (const auto& [count, sentence] : sentences) {
        if (count > 0) {
            // Works from the empty text on, since Sentences returns the second part alone when the
            // first is empty.
            text = Sentences(
                text, FillText(Translate(context, sentence, nullptr, count), {NumberText(count)}));
        }
    }
    return text;
}

}  // namespace tessaly
