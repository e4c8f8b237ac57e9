#pragma once

#include <optional>
#include <string>

class QWidget;

namespace tessaly {

// Lets the user choose a folder. Tests answer with a scripted fake.
class FolderPicker {
public:
    virtual ~FolderPicker() = default;

    // A modal chooser over owner that offers folders only and opens at
    // `current` (the bytes of a path, possibly empty). The chosen folder's
    // path, or nothing when the user cancelled.
    [[nodiscard]] virtual std::optional<std::string> PickFolder(QWidget* owner,
                                                                const std::string& current) = 0;
};

// The toolkit's folder dialog, titled "フォルダを選択してください".
class CFolderDialogPicker : public FolderPicker {
public:
    [[nodiscard]] std::optional<std::string> PickFolder(QWidget* owner,
                                                        const std::string& current) override;
};

}  // namespace tessaly
