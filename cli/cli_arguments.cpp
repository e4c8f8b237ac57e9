/*
 * Turns the arguments of the run, undo and cameras verbs into request structs, without printing
 * anything or touching the disk. Each Parse function declares its options, lets Read parse them,
 * then checks and copies the values one after the other, stopping at the first thing wrong and
 * leaving its text in error. Callers must look at help and error before they use the request,
 * which may be only partly filled. Texts leave Qt through ArgumentBytes, since the parser holds
 * raw bytes as Latin-1 characters.
 */
#include "cli_arguments.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "texts.h"

namespace tessaly {
namespace {

QCommandLineOption Flag(const char* name) {
    return QCommandLineOption(QString::fromLatin1(name));
}

// The value name is what makes Qt expect a value after the option; the empty string before it is
// the description.
QCommandLineOption Valued(const char* name, const char* valueName) {
    return QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(valueName));
}

QCommandLineOption HelpOption() {
    return QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
}

// Why the parser refused the arguments, in the program's words.
std::string ParserError(const QCommandLineParser& parser) {
    // Qt gives the names without their dashes, so they are put back by length: x becomes -x, foo
    // becomes --foo. A long name typed with one dash is read as a run of single letters, so -copy
    // is reported as -c.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString& name = unknown.first();
        return FillText(Translate("CommandLine", "不明なオプションです: %1"),
                        {ArgumentBytes(name.size() == 1 ? "-" + name : "--" + name)});
    }
    // Reached when the options are known but used wrongly, as with --prefix at the end of the line
    // without a value.
    return FillText(Translate("CommandLine", "オプションの指定が正しくありません: %1"),
                    {ArgumentBytes(parser.errorText())});
}

// Parses the arguments with the verb's options and --help; false when the
// verb has nothing more to do: help was asked for, or the arguments are wrong.
template <typename Request>
bool Read(QCommandLineParser& parser, const QStringList& arguments, Parsed<Request>& parsed) {
    // Must come before parse, which refuses options it has not been told of. parse also takes the
    // first list element for the program name, so the verb there does not show up among the
    // positional arguments.
    parser.addOption(HelpOption());
    if (!parser.parse(arguments)) {
        parsed.error = ParserError(parser);
        return false;
    }
    // Looked at only after a successful parse: an unknown option beside --help gives the error,
    // not the help. The callers' later checks, such as the number of folders, are skipped when
    // help is asked for.
    parsed.help = parser.isSet(QStringLiteral("help"));
    return !parsed.help;
}

// A whole decimal number of the 32-bit range, nothing else.
std::optional<std::int32_t> WholeNumber(const QString& text) {
    // Ten digits are enough for 2147483647 and keep the sum at 9999999999 or less, so 64 bits
    // cannot overflow before the range check. Leading zeros count too: 007 is 7, but eleven digits
    // are refused however small the value. Signs and spaces fail in the loop, so -1 and +1 are no
    // numbers.
    if (text.isEmpty() || text.size() > 10) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - '0');
    }
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Sets value from an option that names one of a few choices (the first
// when the option is not given); false, with the error, when it names none.
template <typename Value>
bool Choose(const QCommandLineParser& parser, const char* name,
            std::initializer_list<std::pair<const char*, Value>> choices, Value& value,
            std::string& error) {
    const QString key = QString::fromLatin1(name);
    // The first choice doubles as the default, so the order of a caller's list matters. The
    // default runs through the same loop and matches at once.
    const QString given = parser.isSet(key) ? parser.value(key) : choices.begin()->first;
    std::string words;
    for (const auto& [word, choice] : choices) {
        if (given == QLatin1String(word)) {
            value = choice;
            return true;
        }
        // The words passed over are gathered for the error, so a wrong --ext-case is answered with
        // lower, keep and upper. value is then left as it was.
        words.append(words.empty() ? "" : Translate("CommandLine", "、")).append(word);
    }
    error = FillText(Translate("CommandLine", "--%1 には %2 のどれかを指定してください"),
                     {name, words});
    return false;
}

// The file selection: extensions, every file, or a pattern; "*.jpg" when
// none is given, as the dialog starts. --ext may be given again and again,
// each time with one extension or a list of them ("jpg,jpeg" or "jpg;jpeg").
ScanPatterns SelectionPattern(const QCommandLineParser& parser, std::string& error) {
    const bool ext = parser.isSet(QStringLiteral("ext"));
    const bool all = parser.isSet(QStringLiteral("all"));
    const bool media = parser.isSet(QStringLiteral("media"));
    const bool pattern = parser.isSet(QStringLiteral("pattern"));
    if (int(ext) + int(all) + int(media) + int(pattern) > 1) {
        error = Translate("CommandLine",
                          "--ext、--all、--media、--pattern はどれか一つだけ指定してください");
        return {};
    }
    if (all) {
        return "*";
    }
    if (media) {
        return ScanPatterns::Media();
    }
    if (pattern) {
        std::string glob = ArgumentBytes(parser.value(QStringLiteral("pattern")));
        // The glob is returned even when empty; the caller goes by error, not by the pattern.
        if (glob.empty()) {
            error = Translate("CommandLine", "--pattern にワイルドカードを指定してください");
        }
        return glob;
    }
    if (!ext) {
        return "*.jpg";
    }
    std::vector<std::string> patterns;
    for (const QString& value : parser.values(QStringLiteral("ext"))) {
        std::string extension = ArgumentBytes(value);
        if (!IsExtensionList(extension) && extension.starts_with('.')) {
            extension.erase(0, 1);  // "--ext .png" means what "--ext png" does
        }
        // An empty value adds nothing and is an error only if no other --ext gave a pattern: --ext
        // "" --ext png still selects png.
        if (extension.empty()) {
            continue;
        }
        const ScanPatterns given = ExtensionPatterns(extension);
        for (const std::string& one : given.List()) {
            if (std::find(patterns.begin(), patterns.end(), one) == patterns.end()) {
                patterns.push_back(one);
            }
        }
    }
    if (patterns.empty()) {
        error = Translate("CommandLine", "--ext に拡張子を指定してください");
        return {};
    }
    return patterns.size() == 1 ? ScanPatterns(std::move(patterns.front()))
                                : ScanPatterns(std::move(patterns));
}

// The options that take one value: given twice, which one was meant is unclear.
constexpr const char* kSingleValued[] = {"prefix",   "sort",        "digits",  "start",
                                         "ext-case", "new-folder",  "pattern", "video-time",
                                         "backup",   "date-folders"};

// Returns the error for the first repeated option in the order of kSingleValued, or an empty
// string. It has to run before the values are read, since the parser's value gives the last one
// and would hide the others. Names added to that list must be declared in ParseRunArguments, as Qt
// warns when asked for an undeclared option.
std::string RepeatedOption(const QCommandLineParser& parser) {
    for (const char* name : kSingleValued) {
        if (parser.values(QString::fromLatin1(name)).size() > 1) {
            return FillText(Translate("CommandLine", "--%1 は一度だけ指定してください"), {name});
        }
    }
    return {};
}

}  // namespace

// Undoes the one-QChar-per-byte form: a UTF-8 あ arrives as U+00E3 U+0081 U+0082 and leaves as the
// bytes E3 81 82. Calling toStdString on the QString itself would encode each of the three as
// UTF-8 again.
std::string ArgumentBytes(const QString& argument) {
    return argument.toLatin1().toStdString();
}

Parsed<RunRequest> ParseRunArguments(const QStringList& arguments) {
    Parsed<RunRequest> parsed;
    QCommandLineParser parser;
    parser.addOptions({Flag("copy"),
                       Flag("move"),
                       Valued("ext", "EXT"),
                       Flag("all"),
                       Flag("media"),
                       Valued("pattern", "GLOB"),
                       Valued("video-time", "CLOCK"),
                       Flag("recursive"),
                       Valued("sort", "ORDER"),
                       Valued("prefix", "TEXT"),
                       Valued("start", "N"),
                       Valued("digits", "N"),
                       Flag("keep-names"),
                       Valued("ext-case", "CASE"),
                       Valued("new-folder", "NAME"),
                       Flag("list-file"),
                       Flag("apply"),
                       Flag("force"),
                       Flag("json"),
                       Flag("group"),
                       Flag("skip-imported")});
    parser.addOption(Flag("verify"));
    parser.addOption(Valued("backup", "DIR"));
    parser.addOption(Valued("date-folders", "PATTERN"));
    parser.addOption(Flag("eject"));
    parser.addOption(Flag("show-times"));
    if (!Read(parser, arguments, parsed)) {
        return parsed;
    }
    // A reference into the result, so that whatever a helper writes here is returned with parsed.
    std::string& error = parsed.error;
    error = RepeatedOption(parser);
    if (!error.empty()) {
        return parsed;
    }
    RunRequest& request = parsed.request;
    RunOptions& options = request.options;

    const bool copy = parser.isSet(QStringLiteral("copy"));
    const bool move = parser.isSet(QStringLiteral("move"));
    // Equal means both or neither; copy then tells which of the two errors applies.
    if (copy == move) {
        error = copy ? Translate("CommandLine", "--copy と --move は同時に指定できません")
                     : Translate("CommandLine", "--copy か --move のどちらかを指定してください");
        return parsed;
    }
    options.mode = move ? RunMode::Move : RunMode::Copy;

    const QStringList folders = parser.positionalArguments();
    if (folders.size() != 2) {
        error = folders.size() < 2
                    ? Translate("CommandLine", "元フォルダと先フォルダを指定してください")
                    : FillText(Translate("CommandLine", "余分な引数があります: %1"),
                               {ArgumentBytes(folders.at(2))});
        return parsed;
    }
    options.sourceFolder = ArgumentBytes(folders.at(0));
    options.destFolder = ArgumentBytes(folders.at(1));

    options.pattern = SelectionPattern(parser, error);
    if (!error.empty()) {
        return parsed;
    }
    options.subfolders = parser.isSet(QStringLiteral("recursive"));

    // name stands first and so is what a run without --sort gets; --video-time and --ext-case fall
    // back the same way to auto and lower.
    if (!Choose(parser, "sort",
                {{"name", SortMode::SortByName},
                 {"natural", SortMode::SortNatural},
                 {"date", SortMode::SortByDate},
                 {"taken", SortMode::SortByTaken},
                 {"none", SortMode::SortNone}},
                options.sortMode, error)) {
        return parsed;
    }
    if (!Choose(parser, "video-time",
                {{"auto", VideoTime::Auto}, {"utc", VideoTime::Utc}, {"local", VideoTime::Local}},
                options.videoTime, error)) {
        return parsed;
    }

    options.prefix = ArgumentBytes(parser.value(QStringLiteral("prefix")));
    // Both numbers go through one loop; comparing target with the address of options.start tells
    // which one is being read. An absent option leaves its RunOptions default alone.
    for (const auto& [name, target] :
         {std::pair{"start", &options.start}, std::pair{"digits", &options.digits}}) {
        const QString key = QString::fromLatin1(name);
        if (!parser.isSet(key)) {
            continue;
        }
        // next is accepted for --start only and leaves options.start untouched; --digits next goes
        // on to WholeNumber and is refused.
        if (target == &options.start && parser.value(key) == QLatin1String("next")) {
            options.startNext = true;  // found once the destination has been checked
            continue;
        }
        const std::optional<std::int32_t> value = WholeNumber(parser.value(key));
        if (!value) {
            error =
                target == &options.start
                    ? Translate("CommandLine", "--start には0以上の整数か next を指定してください")
                    : FillText(Translate("CommandLine", "--%1 には0以上の整数を指定してください"),
                               {name});
            return parsed;
        }
        *target = *value;
    }
    options.renameEnabled = !parser.isSet(QStringLiteral("keep-names"));

    if (!Choose(parser, "ext-case",
                {{"lower", ExtensionCase::ExtLower},
                 {"keep", ExtensionCase::ExtKeep},
                 {"upper", ExtensionCase::ExtUpper}},
                options.extCase, error)) {
        return parsed;
    }

    // Kept as a flag and a text, so that --new-folder "" (given, but empty) stays distinct from no
    // --new-folder at all. --backup is stored the same way.
    options.newFolder = parser.isSet(QStringLiteral("new-folder"));
    options.newFolderName = ArgumentBytes(parser.value(QStringLiteral("new-folder")));
    options.writeList = parser.isSet(QStringLiteral("list-file"));
    options.groupShots = parser.isSet(QStringLiteral("group"));
    options.skipImported = parser.isSet(QStringLiteral("skip-imported"));
    options.verify = parser.isSet(QStringLiteral("verify"));
    options.backup = parser.isSet(QStringLiteral("backup"));
    options.backupFolder = ArgumentBytes(parser.value(QStringLiteral("backup")));
    options.dateFolders = parser.isSet(QStringLiteral("date-folders"));
    // Assigned only when given, so that the pattern RunOptions starts with is not overwritten by
    // the empty string the parser returns for an absent option.
    if (options.dateFolders) {
        options.datePattern = ArgumentBytes(parser.value(QStringLiteral("date-folders")));
    }
    request.apply = parser.isSet(QStringLiteral("apply"));
    request.force = parser.isSet(QStringLiteral("force"));
    request.json = parser.isSet(QStringLiteral("json"));
    request.eject = parser.isSet(QStringLiteral("eject"));
    request.showTimes = parser.isSet(QStringLiteral("show-times"));
    return parsed;
}

// At most one journal may be named, and naming none is valid: request.journal then stays empty.
Parsed<UndoRequest> ParseUndoArguments(const QStringList& arguments) {
    Parsed<UndoRequest> parsed;
    QCommandLineParser parser;
    parser.addOptions({Flag("apply"), Flag("json")});
    if (!Read(parser, arguments, parsed)) {
        return parsed;
    }
    const QStringList journals = parser.positionalArguments();
    if (journals.size() > 1) {
        parsed.error = FillText(Translate("CommandLine", "余分な引数があります: %1"),
                                {ArgumentBytes(journals.at(1))});
        return parsed;
    }
    parsed.request.apply = parser.isSet(QStringLiteral("apply"));
    parsed.request.json = parser.isSet(QStringLiteral("json"));
    if (!journals.isEmpty()) {
        parsed.request.journal = ArgumentBytes(journals.first());
        // An empty argument would look the same as none and so stand for the newest run; undo ""
        // is refused instead, as when a shell variable turns out to be unset.
        if (parsed.request.journal.empty()) {
            parsed.error = Translate("CommandLine", "元に戻す実行の記録を指定してください");
        }
    }
    return parsed;
}

Parsed<CamerasRequest> ParseCamerasArguments(const QStringList& arguments) {
    Parsed<CamerasRequest> parsed;
    QCommandLineParser parser;
    parser.addOption(Flag("recursive"));
    if (!Read(parser, arguments, parsed)) {
        return parsed;
    }
    const QStringList folders = parser.positionalArguments();
    // Past this check the list is either empty or has a second entry, so at(1) below is in range.
    if (folders.size() != 1) {
        parsed.error = folders.isEmpty()
                           ? Translate("CommandLine", "元フォルダを指定してください")
                           : FillText(Translate("CommandLine", "余分な引数があります: %1"),
                                      {ArgumentBytes(folders.at(1))});
        return parsed;
    }
    parsed.request.sourceFolder = ArgumentBytes(folders.first());
    parsed.request.recursive = parser.isSet(QStringLiteral("recursive"));
    return parsed;
}

}  // namespace tessaly
