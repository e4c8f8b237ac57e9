#pragma once

#include <gtest/gtest.h>

#include <ctime>

#include "batch_run.h"
#include "import_run.h"
#include "run_plan.h"
#include "temp_folder.h"

namespace tessaly::test {

// Two modification times an hour apart, for runs ordered by date.
inline constexpr time_t kOlder = 1058510786;  // 2003/07/18
inline constexpr time_t kNewer = kOlder + 3600;

// A progress sink that shows nothing.
class NoProgress : public ProgressSink {
public:
    void SetRange(std::int32_t) override {}
    void SetPosition(std::int32_t) override {}
};

// Scans, plans and runs as 実行 does once every question was answered Yes;
// the plan the questions were asked from goes to plan when it is given.
inline BatchReport RunConfirmed(const RunOptions& options, RunPlan* plan = nullptr) {
    FileCatalog catalog;
    RecordingSink messages;
    const std::int32_t count = ScanForRun(catalog, options, messages);
    EXPECT_GT(count, 0);
    if (plan != nullptr) {
        PlanRunNames(catalog, options);
        *plan = PlanImportRun(catalog, count, options.TargetFolder(), options.deleteSource);
    }
    NoProgress progress;
    return RunBatch(catalog, count, options, progress);
}

}  // namespace tessaly::test
