#pragma once

#include <string_view>
#include <vector>

#include "message_sink.h"

namespace tessaly::bench {

// Nothing should be shown while benchmarking: whatever is shown goes to
// stderr, every question is answered No, and `shown` tells that it happened.
class StderrSink : public MessageSink {
public:
    void Show(MessageIcon icon, std::string_view text) override;
    bool Ask(std::string_view text) override;

    bool shown = false;
};

double Median(std::vector<double> values);

// The whole process's peak resident memory so far.
double PeakRssMegabytes();

}  // namespace tessaly::bench
