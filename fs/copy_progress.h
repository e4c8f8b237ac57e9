#pragma once

#include <cstdint>

namespace tessaly {

// Where the copy of one large file tells how far it has come: a run's
// progress sink listens, so the bar moves within the file's own step.
class CopyProgress {
public:
    virtual ~CopyProgress() = default;
    virtual void SetFilePart(std::int64_t done, std::int64_t total) {
        static_cast<void>(done);
        static_cast<void>(total);
    }
};

}  // namespace tessaly
