#pragma once

#include <QStringList>

#include <string>

#include "batch_run.h"

namespace tessaly {

// What `tessaly run` was asked to do.
struct RunRequest {
    RunOptions options;
    bool apply = false;  // without it nothing is written: the plan is shown
    bool force = false;  // go on despite clashes
    bool json = false;   // one JSON object per line
    bool eject = false;  // once the whole run is done, eject the card of the source
    // The dry run's rows tell the capture time each file was placed by.
    bool showTimes = false;
};

// What `tessaly undo` was asked to do.
struct UndoRequest {
    bool apply = false;
    bool json = false;    // one JSON object per line
    std::string journal;  // empty: the newest run
};

// What `tessaly cameras` was asked to do.
struct CamerasRequest {
    std::string sourceFolder;
    bool recursive = false;
};

// The result of reading a verb's arguments: the request, or that help was
// asked for, or why the arguments are wrong (a text for the user).
template <typename Request>
struct Parsed {
    Request request;
    bool help = false;
    std::string error;
};

// Each argument is one QChar per byte of argv (Latin-1), so that names come
// back byte for byte whatever they hold. The list starts with the verb.
[[nodiscard]] Parsed<RunRequest> ParseRunArguments(const QStringList& arguments);
[[nodiscard]] Parsed<UndoRequest> ParseUndoArguments(const QStringList& arguments);
[[nodiscard]] Parsed<CamerasRequest> ParseCamerasArguments(const QStringList& arguments);

// The bytes an argument was given as.
[[nodiscard]] std::string ArgumentBytes(const QString& argument);

}  // namespace tessaly
