/*
 * Sorts a process's arguments between the dialog and the terminal, and runs the terminal side.
 * FolderToOpen and IsCommandLine look at the raw arguments only, and IsCommandLine asks
 * FolderToOpen first, so that a folder to open is not taken for a mistyped verb. RunCommandLine
 * lets Qt parse just the options before the verb, and the verb's own arguments go to a parser for
 * that verb. For run, undo and cameras, Dispatch turns the parsed result into an error, the help
 * or a call of the command, and each path ends in an exit status.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QStringList>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "cli_commands.h"
#include "escape.h"
#include "run_undo.h"
#include "text_routines.h"
#include "texts.h"

namespace tessaly {
namespace {

// Printed through Translate with the same "CommandLine" context as named here; the two must stay
// equal. The option and exit status lists are plain text, so a change to either in code needs a
// change here too.
constexpr const char* kHelp = TESSALY_TEXT("CommandLine", R"(使い方:
  tessaly [フォルダ]                          ダイアログを開きます（フォルダを元フォルダにして）
  tessaly run (--copy | --move) [オプション] 元フォルダ 先フォルダ
  tessaly undo [--apply] [--json] [記録]      直前の実行（または記録の実行）を元に戻します
  tessaly cards                              マウントされているカードを表示します
  tessaly cameras [--recursive] 元フォルダ    写真と動画のカメラごとに、ファイル数と最初と
                                             最後の撮影日時を表示します
  tessaly --help | --version

run は --apply がなければ何も書き込まず、ファイルごとに状態、元ファイル、
" -> "、新ファイル名を1行ずつ表示します。名前が . で始まるファイルとフォルダは、
パターンが . で始まるときだけ対象になります。

run のオプション:
  --copy                     ファイルをコピーします
  --move                     ファイルを移動します（元ファイルを削除します）
  --ext EXT                  拡張子 EXT のファイルが対象です（既定: jpg）。繰り返すか
                             jpg,jpeg のように , か ; で区切ると複数指定できます
  --all                      全ファイルが対象です
  --media                    写真、RAW、動画と、その組のサイドカー（.xmp .thm .aae）が
                             対象です（カードの管理ファイルなどは除きます）
  --pattern GLOB             ワイルドカード（* と ?）に合うファイルが対象です
  --recursive                サブフォルダも検索します
  --sort name|natural|date|taken|none
                             並び順: 名前順、自然順（番号を数として）、更新日時順、
                             撮影日時順、並べ替えなし（既定: name）
  --video-time auto|utc|local
                             撮影日時順での動画の記録時刻の読み方: メーカーに合わせる、
                             UTC、現地時刻（既定: auto）
  --prefix TEXT              接頭文字
  --start N|next             開始番号（既定: 1）。next は先フォルダにある同じ接頭文字と
                             桁数の番号の続きです
  --digits N                 番号桁数（既定: 5）
  --keep-names               リネームしません
  --group                    名前が最初の . まで同じファイル（IMG_0001.CR2 と
                             IMG_0001.JPG など）を同じ番号にします
  --skip-imported            先フォルダに同じ内容のファイルがあるファイルと、この中の
                             前のファイルと同じ内容のファイルを除きます
  --verify                   コピーをディスクから読み返して元ファイルと比べます（別の
                             ファイルシステムへの移動では指定がなくても比べます）
  --backup DIR               2つ目の保存先 DIR にも同じ名前でコピーします（移動では
                             両方のコピーを読み返して確かめてから元ファイルを削除します）
  --ext-case keep|lower|upper
                             拡張子: そのまま、小文字、大文字（既定: lower）
  --new-folder NAME          先フォルダに新規フォルダ NAME を作成して、そこへ入れます
  --date-folders PATTERN     日付ごとのフォルダに入れます。PATTERN の %Y %m %d %H %M は
                             撮影日時（撮影地の時計のまま。なければ更新日時）の年・月・
                             日・時・分、%% は %、/ は下のフォルダです（例: %Y/%m-%d）
  --show-times               試行の各行に、並び順と日付ごとのフォルダが使う撮影日時、
                             その読み方、カメラを加えます
  --list-file                更新テキスト file.txt を作成します
  --eject                    すべて処理できたら、元フォルダのカードを取り出します
  --apply                    実行します
  --force                    ファイル名が衝突していても実行します（コピーは置き換え、
                             移動と重複する名前は処理せずに報告します）
  --json                     1行に1つの JSON オブジェクトで出力します

undo のオプション:
  --apply                    元に戻します（なければ元に戻す内容を表示するだけです）
  --json                     1行に1つの JSON オブジェクトで出力します

終了ステータス:
  0  成功
  1  実行前に中止しました（何も書き込んでいません）
  2  コマンドラインの誤り
  3  実行しましたが、処理できなかったファイルか読み取れないフォルダがあります
  4  開始できませんでした（記録を読み込めないなど）

詳しくは man tessaly を見てください。
)");

constexpr std::string_view kVersion = "tessaly " TESSALY_VERSION "\n";

// A verb handled in RunCommandLine belongs here as well: otherwise `tessaly cards`, typed where a
// folder named cards exists, would open the dialog on that folder.
bool IsVerb(std::string_view word) {
    return word == "run" || word == "undo" || word == "cameras" || word == "cards";
}

int UsageError(const std::string& error) {
    // The error may echo an argument, which may hold anything.
    WriteErr("tessaly: " + TerminalText(error) + "\n" +
             Translate("CommandLine", "詳しくは tessaly --help を見てください。") + "\n");
    return static_cast<int>(ExitStatus::Usage);
}

// An error is looked at before the help flag, so a result with both set ends as a usage error. The
// command runs only when neither is set. Parser and command must agree on Request, as it is
// deduced from both.
template <typename Request>
int Dispatch(const Parsed<Request>& parsed, ExitStatus (*command)(const Request&)) {
    if (!parsed.error.empty()) {
        return UsageError(parsed.error);
    }
    if (parsed.help) {
        WriteOut(Translate("CommandLine", kHelp));
        return static_cast<int>(ExitStatus::Success);
    }
    return static_cast<int>(command(parsed.request));
}

}  // namespace

std::optional<std::string> FolderToOpen(int argc, char** argv) {
    if (argc != 2) {
        return std::nullopt;
    }
    const std::string_view argument = argv[1];
    // The empty test has to come before front(), which is undefined on an empty view. A verb wins
    // over a folder of the same name; `./run` still opens that folder.
    if (argument.empty() || argument.front() == '-' || IsVerb(argument)) {
        return std::nullopt;
    }
    std::error_code error;
    // With the error_code overload, a path that cannot be examined counts as no folder instead of
    // throwing.
    if (!std::filesystem::is_directory(argument, error)) {
        return std::nullopt;
    }
    const std::filesystem::path absolute = std::filesystem::absolute(argument, error);
    if (error) {
        return std::nullopt;
    }
    std::string folder = absolute.lexically_normal().string();
    // Normalizing keeps a trailing slash: "/media/card/" stays as it is, and "." in /home/u
    // becomes "/home/u/". The slash is dropped, except from the root, which is nothing but that
    // slash.
    if (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

bool IsCommandLine(int argc, char** argv) {
    if (argc < 2 || FolderToOpen(argc, argv)) {
        return false;
    }
    const std::string_view first = argv[1];
    // So `-platform` goes to the dialog, while `-h`, `--json`, an empty argument and an unknown
    // word such as `rnu` go to RunCommandLine, which can report them.
    return first == "-h" || first.empty() || first.front() != '-' || first.starts_with("--");
}

int NoDisplay() {
    WriteErr("tessaly: " +
             Translate("CommandLine",
                       "画面がないため、ダイアログを開けません。端末では "
                       "tessaly run (--copy | --move) 元フォルダ 先フォルダ を使ってください。") +
             "\n" + Translate("CommandLine", "詳しくは tessaly --help を見てください。") + "\n");
    return static_cast<int>(ExitStatus::Usage);
}

int RunCommandLine(int argc, char** argv) {
    // One character per byte: every argument comes back as the bytes it was.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // A byte above 0x7F becomes one character of its own, so a three-byte UTF-8 letter is
        // three characters here. Text taken back from the parser therefore goes through
        // ArgumentBytes before it is shown.
        arguments.append(QString::fromLatin1(argv[i]));
    }
    QCommandLineParser parser;
    parser.addOptions({QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}),
                       QCommandLineOption(QStringLiteral("version"))});
    // Everything from the verb on belongs to the verb.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // parse() only reports failure, where process() would print and exit by itself.
    if (!parser.parse(arguments)) {
        // The names come without dashes. The list is empty for other errors, such as a value given
        // to --version, and then Qt's own text is used.
        const QStringList unknown = parser.unknownOptionNames();
        return UsageError(unknown.isEmpty()
                              ? ArgumentBytes(parser.errorText())
                              : FillText(Translate("CommandLine", "不明なオプションです: %1"),
                                         {"--" + ArgumentBytes(unknown.first())}));
    }
    const QStringList verbAndArguments = parser.positionalArguments();
    // Only without a verb: `tessaly run --help` leaves --help among the verb's arguments, and
    // `tessaly --help run` falls through to the usage error below.
    if (parser.isSet(QStringLiteral("help")) && verbAndArguments.isEmpty()) {
        WriteOut(Translate("CommandLine", kHelp));
        return static_cast<int>(ExitStatus::Success);
    }
    if (parser.isSet(QStringLiteral("version")) && verbAndArguments.isEmpty()) {
        WriteOut(kVersion);
        return static_cast<int>(ExitStatus::Success);
    }
    // Past this point the list has at least one element, which first() below relies on.
    if (verbAndArguments.isEmpty() || parser.isSet(QStringLiteral("help")) ||
        parser.isSet(QStringLiteral("version"))) {
        return UsageError(
            Translate("CommandLine", "run、undo、cameras か cards を指定してください"));
    }
    const QString& verb = verbAndArguments.first();
    // This happens before the verb's arguments are parsed, so also for a trial without --apply,
    // for `run --help` and for a line that proves to be wrong. The verbs cards and cameras skip
    // it.
    if (verb == QLatin1String("run") || verb == QLatin1String("undo")) {
        // Files that an interrupted run left under held names go back first,
        // as at the start of the dialog.
        const TerminalMessages terminal;
        if (const std::string recovered = RecoverInterruptedRuns(&terminal); !recovered.empty()) {
            WriteErr(TerminalBlock(recovered) + "\n");
        }
    }
    if (verb == QLatin1String("run")) {
        return Dispatch(ParseRunArguments(verbAndArguments), &RunCommand);
    }
    if (verb == QLatin1String("undo")) {
        return Dispatch(ParseUndoArguments(verbAndArguments), &UndoCommand);
    }
    if (verb == QLatin1String("cards")) {
        // Element 0 is the verb itself, so a size above 1 means an extra argument. This verb has
        // no parser, and even `cards --help` ends here.
        if (verbAndArguments.size() > 1) {
            return UsageError(FillText(Translate("CommandLine", "不明なオプションです: %1"),
                                       {ArgumentBytes(verbAndArguments.at(1))}));
        }
        return static_cast<int>(CardsCommand());
    }
    if (verb == QLatin1String("cameras")) {
        return Dispatch(ParseCamerasArguments(verbAndArguments), &CamerasCommand);
    }
    // A mistyped folder path ends here too, as IsCommandLine sends any word that is no existing
    // folder this way.
    return UsageError(
        FillText(Translate("CommandLine", "不明なコマンドです: %1"), {ArgumentBytes(verb)}));
}

}  // namespace tessaly
