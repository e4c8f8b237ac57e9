/*
 * Writes one tab-separated row per mounted card, and ejects the card that holds a given source
 * folder. Both functions take their own list of cards from a DesktopCards. Rows go through
 * WriteOut and messages through WriteErr, which keeps the two apart.
 */
#include <QLocale>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "card_folder.h"
#include "cards.h"
#include "cli_commands.h"
#include "escape.h"
#include "texts.h"

namespace tessaly {
namespace {

std::string Bytes(std::uint64_t bytes) {
    return QLocale()
        .formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeSIFormat)
        .toStdString();
}

}  // namespace

ExitStatus CardsCommand() {
    DesktopCards desktop;
    const std::vector<Card> cards = desktop.Cards();
    if (cards.empty()) {
        WriteErr(Translate("CommandLine", "カードは見つかりません。") + "\n");
        return ExitStatus::Success;
    }
    // One line a card: its name, the folder to import from, free space and
    // size, and how many files lie in that folder.
    for (const Card& card : cards) {
        // A negative result is shown as ?, so that it is not read as an empty folder.
        const std::int64_t files = CountFilesBelow(card.mediaFolder);
        WriteOut(FillText(Translate("CommandLine", "%1\t%2\t空き %3 / %4\t%5個のファイル"),
                          {TerminalText(card.label), TerminalText(card.mediaFolder),
                           Bytes(card.freeBytes), Bytes(card.capacity),
                           files < 0 ? std::string("?") : std::to_string(files)}) +
                 "\n");
    }
    return ExitStatus::Success;
}

ExitStatus EjectSourceCard(const std::string& sourceFolder) {
    DesktopCards desktop;
    const std::vector<Card> cards = desktop.Cards();
    const Card* card = CardHolding(cards, sourceFolder);
    if (card == nullptr) {
        WriteErr(Translate("CommandLine", "元フォルダはカードにないため、取り出しませんでした。") +
                 "\n");
        return ExitStatus::SomeFailed;
    }
    // An empty text means success. RunCommand returns this function's status as its own, so a
    // failed eject turns even a complete run into SomeFailed.
    const std::string failure = desktop.WaitForEject(card->mountRoot);
    if (!failure.empty()) {
        WriteErr(TerminalBlock(failure) + "\n");
        return ExitStatus::SomeFailed;
    }
    WriteErr(TerminalBlock(EjectedText(card->label)) + "\n");
    return ExitStatus::Success;
}

}  // namespace tessaly
