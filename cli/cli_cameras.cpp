// `tessaly cameras`: which cameras a batch comes from, before anything is
// named, each with its file count and its first and last capture time.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "camera_names.h"
#include "capture_cache.h"
#include "cli_commands.h"
#include "clock_text.h"
#include "escape.h"
#include "folder_scan.h"
#include "fs_services.h"
#include "scan_patterns.h"
#include "scan_report.h"
#include "texts.h"

namespace tessaly {
namespace {

// One camera of the batch: its files, and its first and last capture time.
struct CameraFiles {
    std::int32_t number = -1;  // see CameraNumber
    std::int32_t files = 0;
    std::int64_t first = kNoCaptureTime;  // the instant, with its clock
    std::int32_t firstOffset = 0;
    std::int64_t last = kNoCaptureTime;
    std::int32_t lastOffset = 0;
};

// The cameras of the catalog's files in the order of their first capture
// time; a camera whose files record no time, and the files that name no
// camera, come last.
std::vector<CameraFiles> CamerasOf(const FileCatalog& catalog) {
    std::map<std::int32_t, CameraFiles> byNumber;
    for (std::size_t i = 0; i < catalog.taken.size() && i < catalog.takenClock.size(); ++i) {
        const CaptureClock& clock = catalog.takenClock[i];
        CameraFiles& camera = byNumber[clock.camera];
        camera.number = clock.camera;
        ++camera.files;
        const std::int64_t taken = catalog.taken[i];
        if (taken == kNoCaptureTime) {
            continue;
        }
        if (camera.first == kNoCaptureTime || taken < camera.first) {
            camera.first = taken;
            camera.firstOffset = clock.offsetSeconds;
        }
        if (camera.last == kNoCaptureTime || taken > camera.last) {
            camera.last = taken;
            camera.lastOffset = clock.offsetSeconds;
        }
    }
    std::vector<CameraFiles> cameras;
    for (const auto& [number, camera] : byNumber) {
        cameras.push_back(camera);
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const CameraFiles& a, const CameraFiles& b) {
                         const bool aLast = a.number < 0 || a.first == kNoCaptureTime;
                         const bool bLast = b.number < 0 || b.first == kNoCaptureTime;
                         if (aLast != bLast) {
                             return bLast;
                         }
                         return !aLast && a.first < b.first;
                     });
    return cameras;
}

// The names of the cameras: make and model, with the body's serial number
// only where two bodies of one model share the batch.
std::vector<std::string> NamesOf(const std::vector<CameraFiles>& cameras) {
    std::vector<std::string> labels;
    std::vector<std::string> serials;
    for (const CameraFiles& camera : cameras) {
        const CameraName name = CameraOfNumber(camera.number);
        labels.push_back(CameraLabel(name));
        serials.push_back(name.serial);
    }
    std::vector<std::string> names = labels;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (cameras[i].number < 0) {
            names[i] = Translate("CommandLine", "（カメラ不明）");
            continue;
        }
        const auto bodies = std::count(labels.begin(), labels.end(), labels[i]);
        if (bodies > 1 && !serials[i].empty()) {
            names[i] += " #" + serials[i];
        }
    }
    return names;
}

}  // namespace

ExitStatus CamerasCommand(const CamerasRequest& request) {
    TerminalMessages messages;
    const std::string source = AbsoluteFolder(request.sourceFolder);
    if (!IsEnterableFolder(source)) {
        messages.Show(MessageIcon::Error, Translate("BatchRun", "元フォルダが存在しません"));
        return ExitStatus::Refused;
    }
    FileCatalog catalog;
    const std::int32_t count =
        ScanFolder(catalog, source, ScanPatterns::Media(), request.recursive ? 1 : 0);
    const bool problems = ScanProblemCount(catalog) > 0;
    if (problems) {
        messages.Show(MessageIcon::Warning, DescribeScanProblems(catalog, &messages));
    }
    ReadCaptureTimes(catalog, count);
    const std::vector<CameraFiles> cameras = CamerasOf(catalog);
    const std::vector<std::string> names = NamesOf(cameras);
    std::string out;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const CameraFiles& camera = cameras[i];
        const bool timed = camera.first != kNoCaptureTime;
        out.append(TerminalText(names[i]))
            .append("\t")
            .append(std::to_string(camera.files))
            .append("\t")
            .append(timed ? FormatClockTime(camera.first, camera.firstOffset) : "-")
            .append("\t")
            .append(timed ? FormatClockTime(camera.last, camera.lastOffset) : "-")
            .append("\n");
    }
    WriteOut(out);
    WriteErr(FillText(Translate("CommandLine", "%1個のファイル、%2台のカメラです。"),
                      {std::to_string(count),
                       std::to_string(
                           std::count_if(cameras.begin(), cameras.end(),
                                         [](const CameraFiles& c) { return c.number >= 0; }))}) +
             "\n");
    return problems ? ExitStatus::SomeFailed : ExitStatus::Success;
}

}  // namespace tessaly
