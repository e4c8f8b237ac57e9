#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessaly {

// A mounted camera card: any mounted volume with a camera's or a
// camcorder's folder of pictures and clips.
struct Card {
    std::string label;        // the volume's name, as the desktop shows it
    std::string mountRoot;    // its top folder
    std::string mediaFolder;  // its DCIM folder, or a camcorder's
    std::uint64_t capacity = 0;
    std::uint64_t freeBytes = 0;
};

// The cards the desktop has mounted, and their ejection. Calls come from the
// window's thread, and so do the answers.
class CardService {
public:
    using EjectDone = std::function<void(const std::string& failure)>;

    virtual ~CardService() = default;
    // The cards mounted now.
    [[nodiscard]] virtual std::vector<Card> Cards() = 0;
    // `changed` is called whenever a volume is mounted or unmounted.
    virtual void Watch(std::function<void()> changed) = 0;
    // Unmounts the card mounted at `mountRoot` and powers its reader off
    // where it can; `done` gets an empty text once it can be taken out, or
    // why not, in the program's language.
    virtual void Eject(const std::string& mountRoot, EjectDone done) = 0;
};

// The desktop's own: GIO's volume monitor. Its news and answers arrive
// through GLib's default main context, which the window's event loop runs;
// a program without one calls WaitForEject.
class DesktopCards : public CardService {
public:
    DesktopCards();
    ~DesktopCards() override;
    DesktopCards(const DesktopCards&) = delete;
    DesktopCards& operator=(const DesktopCards&) = delete;

    [[nodiscard]] std::vector<Card> Cards() override;
    void Watch(std::function<void()> changed) override;
    void Eject(const std::string& mountRoot, EjectDone done) override;

    // Ejects and runs GLib's default main context until the answer is in:
    // for the command line, which has no event loop.
    [[nodiscard]] std::string WaitForEject(const std::string& mountRoot);

    // The monitor and whom it tells; an ejection under way holds on to it
    // weakly, to answer no one once the service is gone.
    struct State;

private:
    std::shared_ptr<State> m_state;
};

// What the user is told once the card `label` can be taken out.
[[nodiscard]] std::string EjectedText(const std::string& label);

// The card whose pictures `folder` lies in (at or below its top folder), or
// nullptr.
[[nodiscard]] const Card* CardHolding(const std::vector<Card>& cards, const std::string& folder);

}  // namespace tessaly
