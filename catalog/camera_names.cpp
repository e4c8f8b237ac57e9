/*
 * Gives each distinct make, model and serial a number and turns the number back into the camera,
 * through one table shared by the whole process and guarded by a mutex. A number is a position in
 * a vector that only grows, so it stays valid until the process ends. Labels are built from the
 * camera alone, without the table.
 */
#include "camera_names.h"

#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tessaly {
namespace {

constexpr std::size_t kMaxCameras = 65536;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether text begins with word, letter case aside, followed by its end or a blank.
bool BeginsWithWord(std::string_view text, std::string_view word) {
    if (word.empty() || text.size() < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[i]) != Lower(word[i])) {
            return false;
        }
    }
    // The size test comes first, so the index stays within text. Make "Canon" matches model "Canon
    // EOS R5" but not "CanonX".
    return text.size() == word.size() || text[word.size()] == ' ';
}

class CameraTable {
public:
    std::int32_t NumberOf(const CameraName& camera) {
        std::string key = camera.make;
        // The zero bytes keep the parts apart: "AB" with "C" and "A" with "BC" would otherwise
        // share a key.
        key.append(1, '\0').append(camera.model).append(1, '\0').append(camera.serial);
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_numbers.find(key); found != m_numbers.end()) {
            return found->second;
        }
        // Tested after the look-up, so a full table still answers for the cameras it holds.
        if (m_cameras.size() >= kMaxCameras) {
            return -1;
        }
        const auto number = static_cast<std::int32_t>(m_cameras.size());
        m_cameras.push_back(camera);
        m_numbers.emplace(std::move(key), number);
        return number;
    }

    // Returns a copy, because another thread's push_back may move the elements once the lock is
    // released.
    CameraName Of(std::int32_t number) {
        const std::lock_guard lock(m_mutex);
        return number >= 0 && static_cast<std::size_t>(number) < m_cameras.size()
                   ? m_cameras[static_cast<std::size_t>(number)]
                   : CameraName{};
    }

private:
    std::mutex m_mutex;
    std::vector<CameraName> m_cameras;
    std::unordered_map<std::string, std::int32_t> m_numbers;
};

CameraTable& Table() {
    static CameraTable table;
    return table;
}

}  // namespace

std::int32_t CameraNumber(const CameraName& camera) {
    if (camera.make.empty() && camera.model.empty() && camera.serial.empty()) {
        return -1;
    }
    return Table().NumberOf(camera);
}

CameraName CameraOfNumber(std::int32_t number) {
    return Table().Of(number);
}

std::string CameraLabel(const CameraName& camera) {
    if (camera.make.empty() || camera.model.empty()) {
        return camera.make.empty() ? camera.model : camera.make;
    }
    const std::string_view make = camera.make;
    // For a make without a blank, find gives npos and substr keeps it whole.
    const std::string_view firstWord = make.substr(0, make.find(' '));
    if (BeginsWithWord(camera.model, make) || BeginsWithWord(camera.model, firstWord)) {
        return camera.model;
    }
    return camera.make + " " + camera.model;
}

}  // namespace tessaly
