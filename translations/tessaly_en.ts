<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BackupCopies</name>
    <message>
        <source>先フォルダにあるため2つ目の保存先にだけコピーします</source>
        <translation>In the destination already: copied to the second destination only</translation>
    </message>
    <message>
        <source>2つ目の保存先: %1</source>
        <translation>Second destination: %1</translation>
    </message>
    <message numerus="yes">
        <source>2つ目の保存先にある%1個のファイルが置き換えられます。</source>
        <translation>
            <numerusform>%1 file in the second destination will be replaced.</numerusform>
            <numerusform>%1 files in the second destination will be replaced.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先で新ファイル名が重なるため処理されません。</source>
        <translation>
            <numerusform>%1 file will not be processed because its new name is taken in the second destination.</numerusform>
            <numerusform>%1 files will not be processed because their new names are taken in the second destination.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先では新ファイル名が長すぎるため処理されません。</source>
        <translation>
            <numerusform>%1 file will not be processed because its new name is too long for the second destination.</numerusform>
            <numerusform>%1 files will not be processed because their new names are too long for the second destination.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先に同名のフォルダなどがあるため処理されません。</source>
        <translation>
            <numerusform>%1 file will not be processed because a folder or other item of the same name is in the second destination.</numerusform>
            <numerusform>%1 files will not be processed because folders or other items of the same names are in the second destination.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>2つ目の保存先を選択してください</source>
        <translation>Please select the second destination</translation>
    </message>
    <message>
        <source>2つ目の保存先が存在しません</source>
        <translation>The second destination does not exist</translation>
    </message>
    <message>
        <source>2つ目の保存先が先フォルダと同一フォルダです</source>
        <translation>The second destination is the destination folder</translation>
    </message>
    <message>
        <source>2つ目の保存先が元フォルダと同一フォルダです</source>
        <translation>The second destination is the source folder</translation>
    </message>
    <message>
        <source>2つ目の保存先にない取り込み済みの%1個のファイルを2つ目の保存先にコピーします。</source>
        <translation>%1 file(s) already imported that the second destination lacks will be copied there.</translation>
    </message>
    <message numerus="yes">
        <source>2つ目の保存先（%1）に%2個のファイルをコピーしました。</source>
        <translation>
            <numerusform>Copied %2 file to the second destination (%1).</numerusform>
            <numerusform>Copied %2 files to the second destination (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>そのうち%1個を読み返して確かめました。</source>
        <translation>
            <numerusform>%1 of them was read back and found equal to its source.</numerusform>
            <numerusform>%1 of them were read back and found equal to their sources.</numerusform>
        </translation>
    </message>
    <message>
        <source>新規フォルダを作成できません</source>
        <translation>The new folder cannot be created</translation>
    </message>
    <message>
        <source>日付ごとのフォルダの形式が正しくありません（空の部分、「.」「..」、先頭・末尾・連続の「/」は使えません）</source>
        <translation>The pattern of the folders by date is not valid (an empty part, &quot;.&quot;, &quot;..&quot;, and a leading, trailing or doubled &quot;/&quot; are not allowed)</translation>
    </message>
    <message>
        <source>日付ごとのフォルダの形式が正しくありません（「%」の後に使えるのは Y、m、d、H、M、% だけです）</source>
        <translation>The pattern of the folders by date is not valid (after &quot;%&quot; only Y, m, d, H, M and % may follow)</translation>
    </message>
    <message>
        <source>日付ごとのフォルダ %1 を作成できません: %2</source>
        <translation>The folder by date %1 cannot be created: %2</translation>
    </message>
    <message numerus="yes">
        <source>先フォルダにある%1個のファイルが置き換えられます。</source>
        <translation>
            <numerusform>%1 file in the destination folder will be replaced.</numerusform>
            <numerusform>%1 files in the destination folder will be replaced.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは移動先に同名のファイルがあるため移動されません。</source>
        <translation>
            <numerusform>%1 file will not be moved, as a file of the same name is in the destination.</numerusform>
            <numerusform>%1 files will not be moved, as files of the same names are in the destination.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは新ファイル名が重複するため処理されません。</source>
        <translation>
            <numerusform>%1 file will be skipped, as its new name is taken twice.</numerusform>
            <numerusform>%1 files will be skipped, as their new names are taken twice.</numerusform>
        </translation>
    </message>
    <message>
        <source>実行しますか？</source>
        <translation>Run now?</translation>
    </message>
    <message>
        <source>元フォルダを選択してください</source>
        <translation>Choose the source folder</translation>
    </message>
    <message>
        <source>先フォルダを選択してください</source>
        <translation>Choose the destination folder</translation>
    </message>
    <message>
        <source>新規フォルダ名を入力してください</source>
        <translation>Enter the name of the new folder</translation>
    </message>
    <message>
        <source>新規フォルダ名に使用できない文字が含まれています</source>
        <translation>The name of the new folder contains characters that cannot be used</translation>
    </message>
    <message>
        <source>接頭文字に使用できない文字が含まれています</source>
        <translation>The prefix contains characters that cannot be used</translation>
    </message>
    <message>
        <source>元フォルダが存在しません</source>
        <translation>The source folder does not exist</translation>
    </message>
    <message>
        <source>先フォルダが存在しません</source>
        <translation>The destination folder does not exist</translation>
    </message>
    <message>
        <source>番号桁数は、６桁以内にして下さい</source>
        <translation>Use no more than 6 digits for the number</translation>
    </message>
    <message>
        <source>番号桁数は、１桁以上にして下さい</source>
        <translation>Use at least 1 digit for the number</translation>
    </message>
    <message>
        <source>元フォルダと先フォルダが同一フォルダです</source>
        <translation>The source and destination folders are the same folder</translation>
    </message>
    <message>
        <source>対象ファイルがありません</source>
        <translation>There are no files to process</translation>
    </message>
    <message>
        <source>付番可能数を超えています</source>
        <translation>There are more files than the digits can number</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルが対象です。</source>
        <translation>
            <numerusform>%1 file selected.</numerusform>
            <numerusform>%1 files selected.</numerusform>
        </translation>
    </message>
    <message>
        <source>元フォルダと先フォルダが同一フォルダですが、実行しますか？</source>
        <translation>The source and destination folders are the same folder. Run anyway?</translation>
    </message>
    <message>
        <source>元ファイルをファイルを削除しませんが、実行しますか？</source>
        <translation>The source files will not be deleted. Run anyway?</translation>
    </message>
    <message>
        <source>接頭文字が未入力ですが、実行しますか？</source>
        <translation>No prefix has been entered. Run anyway?</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは新ファイル名が長すぎるため処理されません。</source>
        <translation>
            <numerusform>%1 file will not be processed because its new name is too long.</numerusform>
            <numerusform>%1 files will not be processed because their new names are too long.</numerusform>
        </translation>
    </message>
    <message>
        <source>先フォルダの file.txt はごみ箱に移し、新しい一覧にします。</source>
        <translation>The file.txt in the destination folder goes to the trash and a new list takes its place.</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは先フォルダに同じ番号のファイルがあるため処理されません。</source>
        <translation>
            <numerusform>%1 file will be skipped, as a file with its number is in the destination.</numerusform>
            <numerusform>%1 files will be skipped, as files with their numbers are in the destination.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは先フォルダに同名のフォルダなどがあるため処理されません。</source>
        <translation>
            <numerusform>%1 file will be skipped, as a folder or another item that is not a file has its name in the destination.</numerusform>
            <numerusform>%1 files will be skipped, as folders or other items that are not files have their names in the destination.</numerusform>
        </translation>
    </message>
    <message>
        <source>作成したフォルダは削除しました。</source>
        <translation>The folders it made were removed again.</translation>
    </message>
    <message>
        <source>%1 の空き容量が足りません（必要: %2、空き: %3）</source>
        <translation>Not enough free space in %1 (needed: %2, free: %3)</translation>
    </message>
    <message>
        <source>フォルダ %1 に書き込めません: %2</source>
        <translation>Cannot write into the folder %1: %2</translation>
    </message>
    <message>
        <source>この実行で転送するファイルに file.txt があるため、一覧を書き込めません</source>
        <translation>A file of this run is named file.txt, so the list cannot be written</translation>
    </message>
</context>
<context>
    <name>CaptureClock</name>
    <message>
        <source>EXIF（オフセットなし）</source>
        <translation>EXIF (no offset)</translation>
    </message>
    <message>
        <source>EXIF（オフセット付き）</source>
        <translation>EXIF with offset</translation>
    </message>
    <message>
        <source>動画（オフセット付き）</source>
        <translation>movie with offset</translation>
    </message>
    <message>
        <source>動画（UTCとみなす）</source>
        <translation>movie as UTC</translation>
    </message>
    <message>
        <source>動画（現地時刻とみなす）</source>
        <translation>movie as local time</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>file time</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>「%1」は使用中のため取り出せません。使っているプログラムを閉じてから、もう一度取り出してください。</source>
        <translation>“%1” cannot be ejected while it is in use. Close the programs using it, then eject it again.</translation>
    </message>
    <message>
        <source>「%1」は次のプログラムが使っているため取り出せません。閉じてから、もう一度取り出してください。
%2</source>
        <translation>“%1” cannot be ejected: these programs are using it. Close them, then eject it again.
%2</translation>
    </message>
    <message>
        <source>「%1」を取り出せませんでした: %2</source>
        <translation>“%1” could not be ejected: %2</translation>
    </message>
    <message>
        <source>「%1」を取り出しました。カードを抜いてかまいません。</source>
        <translation>“%1” has been ejected. You can take the card out now.</translation>
    </message>
</context>
<context>
    <name>CatalogOrder</name>
    <message>
        <source>１０万件を超えるソート出来ません</source>
        <translation>More than 100,000 files cannot be sorted</translation>
    </message>
    <message>
        <source>ソート用メモリを確保できません</source>
        <translation>There is not enough memory to sort the files</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>オプションの指定が正しくありません: %1</source>
        <translation>the options are not valid: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>--%1 には %2 のどれかを指定してください</source>
        <translation>--%1 takes one of %2</translation>
    </message>
    <message>
        <source>--ext、--all、--media、--pattern はどれか一つだけ指定してください</source>
        <translation>give only one of --ext, --all, --media and --pattern</translation>
    </message>
    <message>
        <source>--pattern にワイルドカードを指定してください</source>
        <translation>--pattern takes a wildcard pattern</translation>
    </message>
    <message>
        <source>--ext に拡張子を指定してください</source>
        <translation>--ext takes an extension</translation>
    </message>
    <message>
        <source>--copy と --move は同時に指定できません</source>
        <translation>--copy and --move cannot be given together</translation>
    </message>
    <message>
        <source>--copy か --move のどちらかを指定してください</source>
        <translation>give --copy or --move</translation>
    </message>
    <message>
        <source>元フォルダと先フォルダを指定してください</source>
        <translation>give the source folder and the destination folder</translation>
    </message>
    <message>
        <source>余分な引数があります: %1</source>
        <translation>extra argument: %1</translation>
    </message>
    <message>
        <source>--%1 には0以上の整数を指定してください</source>
        <translation>--%1 takes a whole number of 0 or more</translation>
    </message>
    <message>
        <source>元に戻す実行の記録を指定してください</source>
        <translation>give the journal of the run to undo</translation>
    </message>
    <message>
        <source>%1 いいえ（--force がありません）</source>
        <translation>%1 No (no --force)</translation>
    </message>
    <message>
        <source>%1 はい（--force）</source>
        <translation>%1 Yes (--force)</translation>
    </message>
    <message>
        <source>%1 はい（--apply）</source>
        <translation>%1 Yes (--apply)</translation>
    </message>
    <message>
        <source>試行のみです。ファイルは変更していません。実行するには --apply を付けてください。</source>
        <translation>Trial only: no file has been changed. Add --apply to run.</translation>
    </message>
    <message>
        <source>元に戻せる実行がありません</source>
        <translation>There is no run to undo</translation>
    </message>
    <message>
        <source>実行の記録を読み込めません: %1</source>
        <translation>The journal of the run cannot be read: %1</translation>
    </message>
    <message>
        <source>記録: %1</source>
        <translation>Journal: %1</translation>
    </message>
    <message>
        <source>試行のみです。ファイルは変更していません。元に戻すには --apply を付けてください。</source>
        <translation>Trial only: no file has been changed. Add --apply to undo.</translation>
    </message>
    <message>
        <source>詳しくは tessaly --help を見てください。</source>
        <translation>See tessaly --help for more.</translation>
    </message>
    <message>
        <source>不明なコマンドです: %1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>処理中 %1/%2 (%3%)</source>
        <translation>Working %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>--%1 は一度だけ指定してください</source>
        <translation>give --%1 only once</translation>
    </message>
    <message>
        <source>--start には0以上の整数か next を指定してください</source>
        <translation>give --start a whole number of 0 or more, or next</translation>
    </message>
    <message>
        <source>カードは見つかりません。</source>
        <translation>No card is mounted.</translation>
    </message>
    <message>
        <source>%1	%2	空き %3 / %4	%5個のファイル</source>
        <translation>%1	%2	%3 free of %4	%5 files</translation>
    </message>
    <message>
        <source>元フォルダはカードにないため、取り出しませんでした。</source>
        <translation>The source folder is not on a card; nothing was ejected.</translation>
    </message>
    <message>
        <source>使い方:
  tessaly [フォルダ]                          ダイアログを開きます（フォルダを元フォルダにして）
  tessaly run (--copy | --move) [オプション] 元フォルダ 先フォルダ
  tessaly undo [--apply] [--json] [記録]      直前の実行（または記録の実行）を元に戻します
  tessaly cards                              マウントされているカードを表示します
  tessaly cameras [--recursive] 元フォルダ    写真と動画のカメラごとに、ファイル数と最初と
                                             最後の撮影日時を表示します
  tessaly --help | --version

run は --apply がなければ何も書き込まず、ファイルごとに状態、元ファイル、
&quot; -&gt; &quot;、新ファイル名を1行ずつ表示します。名前が . で始まるファイルとフォルダは、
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
</source>
        <translation>Usage:
  tessaly [FOLDER]                           opens the dialog (with FOLDER as the source)
  tessaly run (--copy | --move) [options] SOURCE DEST
  tessaly undo [--apply] [--json] [JOURNAL]  undoes the last run (or the run of JOURNAL)
  tessaly cards                              lists the cards that are mounted
  tessaly cameras [--recursive] SOURCE       lists the cameras of the photos and videos in
                                             SOURCE, each with its file count and its first
                                             and last capture time
  tessaly --help | --version

Without --apply, run writes nothing and prints one line per file: its state,
the source file, &quot; -&gt; &quot; and the new name. Files and folders whose names
begin with . are taken only by a pattern that begins with . too.

Options of run:
  --copy                     copies the files
  --move                     moves the files (deletes the source files)
  --ext EXT                  takes the files with the extension EXT (default: jpg);
                             give it again, or a list such as jpg,jpeg, for several
  --all                      takes every file
  --media                    takes photos, raw files, videos and the sidecars of their
                             shots (.xmp .thm .aae), leaving the card&apos;s clutter out
  --pattern GLOB             takes the files that match the wildcards (* and ?)
  --recursive                searches the subfolders too
  --sort name|natural|date|taken|none
                             order: by name, by name with numbers read as numbers,
                             by modification time, by the time taken, as found
                             (default: name)
  --video-time auto|utc|local
                             how --sort taken reads a video&apos;s recorded time: as
                             its maker writes it, as UTC, as local time (default: auto)
  --prefix TEXT              the prefix
  --start N|next             the first number (default: 1); next continues the
                             numbers of the prefix and digit count in DEST
  --digits N                 the number of digits (default: 5)
  --keep-names               keeps the names
  --group                    gives files whose names are equal up to their first .
                             (IMG_0001.CR2 and IMG_0001.JPG) one number
  --skip-imported            leaves out files whose content a file in DEST has, and
                             files whose content an earlier file of the batch has
  --verify                   reads every copy back from the disk and compares it with
                             its source (a move to another file system always does)
  --backup DIR               also copies every file into the second destination DIR under
                             the same name (a move removes a source only once both its
                             copies were read back and found equal)
  --ext-case keep|lower|upper
                             extension: as it is, lower case, upper case (default: lower)
  --new-folder NAME          makes the new folder NAME in DEST and puts the files there
  --date-folders PATTERN     puts each file into the folder PATTERN names for its date:
                             %Y %m %d %H %M are the year, month, day, hour and minute
                             it was taken, as the clock showed them where it was taken
                             (else modified), %% is %, / makes a folder below (e.g.
                             %Y/%m-%d)
  --show-times               adds to each row of the dry run the capture time the order
                             and the folders by date use, how it was read, and the camera
  --list-file                writes the file list file.txt
  --eject                    ejects the card of SOURCE once every file is done
  --apply                    runs
  --force                    runs even where names clash (a copy replaces; a move onto
                             a taken name and names taken twice are skipped and reported)
  --json                     writes one JSON object per line

Options of undo:
  --apply                    undoes (without it, only shows what would be undone)
  --json                     writes one JSON object per line

Exit status:
  0  success
  1  refused before the run (nothing was written)
  2  error in the command line
  3  ran, but some files could not be processed or some folders could not be read
  4  could not start (the journal cannot be read, ...)

See man tessaly for more.
</translation>
    </message>
    <message>
        <source>（カメラ不明）</source>
        <translation>(unknown camera)</translation>
    </message>
    <message>
        <source>%1個のファイル、%2台のカメラです。</source>
        <translation>%1 file(s) from %2 camera(s).</translation>
    </message>
    <message>
        <source>画面がないため、ダイアログを開けません。端末では tessaly run (--copy | --move) 元フォルダ 先フォルダ を使ってください。</source>
        <translation>There is no display to open the window on. In a terminal, use tessaly run (--copy | --move) SOURCE DEST.</translation>
    </message>
    <message>
        <source>元フォルダを指定してください</source>
        <translation>give the source folder</translation>
    </message>
    <message>
        <source>run、undo、cameras か cards を指定してください</source>
        <translation>give run, undo, cameras or cards</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>2つ目の保存先</source>
        <translation>Second copy</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>2つ目の保存先を選択</source>
        <translation>Choose the second destination</translation>
    </message>
    <message>
        <source>元フォルダ参照</source>
        <translation>Source...</translation>
    </message>
    <message>
        <source>先フォルダ参照</source>
        <translation>Destination...</translation>
    </message>
    <message>
        <source>新規フォルダ作成</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>日付ごとのフォルダ</source>
        <translation>Folders by date</translation>
    </message>
    <message>
        <source>%Y 年、%m 月、%d 日、%H 時、%M 分（撮影地の時計での撮影日時、なければ更新日時）、%% は %、/ で下のフォルダ</source>
        <translation>%Y year, %m month, %d day, %H hour, %M minute (when taken, by the clock where it was taken; else when modified), %% is %, / makes a folder below</translation>
    </message>
    <message>
        <source>元ファイルを削除する</source>
        <translation>Delete source files</translation>
    </message>
    <message>
        <source>サブフォルダも検索する</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>リネームしない</source>
        <translation>Keep names</translation>
    </message>
    <message>
        <source>更新テキストを作成する</source>
        <translation>Write a file list</translation>
    </message>
    <message>
        <source>対象の選択方法</source>
        <translation>Files to take</translation>
    </message>
    <message>
        <source>拡張子指定</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>その他拡張子</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>全ファイル</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>ワイルドカード指定</source>
        <translation>Wildcard</translation>
    </message>
    <message>
        <source>リネーム規則</source>
        <translation>New names</translation>
    </message>
    <message>
        <source>接頭文字</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>開始番号</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>番号桁数</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>拡張子変換</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>小文字</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>大文字</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>ソート順</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>名前順</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>自然順</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>更新日</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>撮影日時</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>ソート無し</source>
        <translation>None</translation>
    </message>
    <message>
        <source>リスト更新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>選択ファイル削除</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>対象ファイル削除</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>未検索</source>
        <translation>Not searched</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>画像情報エリア</source>
        <translation>Picture information</translation>
    </message>
    <message>
        <source>プレビューエリア</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>進捗状況</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>フォルダ名</source>
        <translation>Folder name</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>%1を削除してもよろしいですか？</source>
        <translation>Delete %1?</translation>
    </message>
    <message numerus="yes">
        <source>対象となっている%1ファイルを全て削除してもよろしいですか？</source>
        <translation>
            <numerusform>Delete the %1 listed file?</numerusform>
            <numerusform>Delete all %1 listed files?</numerusform>
        </translation>
    </message>
    <message>
        <source>フォルダ%1を削除しますか？</source>
        <translation>Delete the folder %1?</translation>
    </message>
    <message>
        <source>フォルダを削除できません</source>
        <translation>The folder cannot be deleted</translation>
    </message>
    <message>
        <source>元フォルダ名</source>
        <translation>Source folder</translation>
    </message>
    <message>
        <source>元ファイル名</source>
        <translation>Source file</translation>
    </message>
    <message>
        <source>先ファイル名</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>先フォルダ名</source>
        <translation>Destination folder</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>フォルダを選択してください</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>100,000個のファイルが対象です。</source>
        <translation>100,000 files selected.</translation>
    </message>
    <message>
        <source>このファイルはプレビューできません</source>
        <translation>This file cannot be previewed</translation>
    </message>
    <message>
        <source>撮影日時が無いため更新日時で並べています</source>
        <translation>No time taken: ordered by its modification time</translation>
    </message>
    <message>
        <source>撮影日時 %1</source>
        <translation>Taken %1</translation>
    </message>
    <message>
        <source>ファイル名を取得できませんでした。</source>
        <translation>The file name could not be read.</translation>
    </message>
    <message>
        <source>ファイル一覧</source>
        <translation>File list</translation>
    </message>
    <message>
        <source>終了しますか？</source>
        <translation>Exit the program?</translation>
    </message>
    <message>
        <source>このファイルはオープンできません</source>
        <translation>This file cannot be opened</translation>
    </message>
    <message>
        <source>拡張子%1に関連付けられたプログラムでオープンしますか？</source>
        <translation>Open it with the program associated with the extension %1?</translation>
    </message>
    <message>
        <source>%1のオープン処理でエラーが発生しました。エラーコード=%2</source>
        <translation>An error occurred while opening %1. Error code=%2</translation>
    </message>
    <message>
        <source>続き</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>同じ名前の組を同じ番号にする</source>
        <translation>One number per shot</translation>
    </message>
    <message>
        <source>取り込み済みを除く</source>
        <translation>Skip files already imported</translation>
    </message>
    <message>
        <source>100,000個が対象です（取り込み済み100,000個を除く）</source>
        <translation>100,000 files selected (100,000 already imported)</translation>
    </message>
    <message>
        <source>開始番号を先フォルダの続きにする</source>
        <translation>Continue the numbering of the destination</translation>
    </message>
    <message>
        <source>撮影日時 %1（動画の記録時刻をUTCとみなした推定）</source>
        <translation>Taken %1 (a guess: the video&apos;s recorded time read as UTC)</translation>
    </message>
    <message>
        <source>撮影日時 %1（動画の記録時刻を現地時刻とみなした推定）</source>
        <translation>Taken %1 (a guess: the video&apos;s recorded time read as local time)</translation>
    </message>
    <message>
        <source>写真と動画</source>
        <translation>Photos and videos</translation>
    </message>
    <message>
        <source>撮影日時順での動画の記録時刻の読み方</source>
        <translation>How the order by time taken reads a video&apos;s recorded time</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>現地</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>撮影日時順で、動画の記録時刻をメーカーに合わせて読むか、UTCか現地時刻として読むか</source>
        <translation>How the order by time taken reads a video&apos;s recorded time: as its maker writes it, as UTC, or as local time</translation>
    </message>
    <message>
        <source>100,000個が対象です（取り込み済みと重複100,000個を除く）</source>
        <translation>100,000 files selected (100,000 imported or repeated)</translation>
    </message>
    <message>
        <source>コピーを検証する</source>
        <translation>Verify copies</translation>
    </message>
    <message>
        <source>取り込む</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>取り出し</source>
        <translation>Eject</translation>
    </message>
    <message>
        <source>カード</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>カード「%1」（%2）</source>
        <translation>Card “%1” (%2)</translation>
    </message>
    <message>
        <source>カード「%1」（%2、%3個のファイル）</source>
        <translation>Card “%1” (%2, %3 files)</translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message numerus="yes">
        <source>%1個が対象です（取り込み済み%2個を除く）</source>
        <translation>
            <numerusform>%1 file selected (%2 already imported)</numerusform>
            <numerusform>%1 files selected (%2 already imported)</numerusform>
        </translation>
    </message>
    <message>
        <source>対象ファイルはすべて取り込み済みです</source>
        <translation>Every file has been imported already</translation>
    </message>
    <message numerus="yes">
        <source>%1個が対象です（重複%2個を除く）</source>
        <translation>
            <numerusform>%1 file selected (%2 repeated)</numerusform>
            <numerusform>%1 files selected (%2 repeated)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個が対象です（取り込み済みと重複%2個を除く）</source>
        <translation>
            <numerusform>%1 file selected (%2 imported or repeated)</numerusform>
            <numerusform>%1 files selected (%2 imported or repeated)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>この実行で転送したファイルに file.txt があるため、一覧を書き込みませんでした</source>
        <translation>The list was not written, as a file this run transferred is named file.txt</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>元ファイルが残っているコピーのため、削除しました</source>
        <translation>deleted: a copy whose source file is still there</translation>
    </message>
    <message>
        <source>途中まで書き込まれたファイルのため、削除しました</source>
        <translation>deleted: an unfinished file</translation>
    </message>
    <message>
        <source>実行の記録にあるフォルダの外のため、何もしていません</source>
        <translation>left alone: outside the folders the journal of the run names</translation>
    </message>
    <message>
        <source>記録と同じファイルか確かめられないため、何もしていません（元の名前: %1）</source>
        <translation>left alone: the journal cannot confirm it is the file it recorded (its name before the run: %1)</translation>
    </message>
    <message>
        <source>記録と違うファイルのため、何もしていません</source>
        <translation>left alone: not the file the journal recorded</translation>
    </message>
    <message>
        <source>フォルダが見つからないため、次回の起動時にもう一度確かめます</source>
        <translation>folder not found: checked again at the next start</translation>
    </message>
    <message>
        <source>前回の実行が途中で終わっていました。</source>
        <translation>The last run was interrupted.</translation>
    </message>
    <message>
        <source>移動の途中で終わり元ファイルが残っているため、コピーとして記録しました（元ファイル: %1）</source>
        <translation>recorded as a copy: the move was cut off before its source file was removed (source file: %1)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>（ファイルは次の名前で残っています: %1）</source>
        <translation> (the file remains under this name: %1)</translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>Stopped</translation>
    </message>
    <message numerus="yes">
        <source>ほか%1個</source>
        <translation>
            <numerusform>and %1 more</numerusform>
            <numerusform>and %1 more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>ホームフォルダがわからないため、実行の記録を置くフォルダがありません。HOME か XDG_STATE_HOME に絶対パスを指定してください</source>
        <translation>There is no folder to keep the journals of runs in: the home folder is unknown. Set HOME or XDG_STATE_HOME to an absolute path</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 はシンボリックリンクです。リンクを削除してください</source>
        <translation>The journal folder %1 is a symbolic link. Remove the link</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 はフォルダではありません。削除してください</source>
        <translation>The journal folder %1 is not a folder. Remove it</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 の所有者が別のユーザーです。中の記録を確かめてから、フォルダを削除してください</source>
        <translation>The journal folder %1 belongs to another user. Check the journals in it, then remove the folder</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 には別のユーザーも書き込めます。中の記録を確かめてから、書き込みを禁止してください（chmod 700）</source>
        <translation>Other users can write into the journal folder %1. Check the journals in it, then forbid that (chmod 700)</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 を使えません: %2</source>
        <translation>The journal folder %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>実行の記録がシンボリックリンクです</source>
        <translation>The journal is a symbolic link</translation>
    </message>
    <message>
        <source>実行の記録が通常のファイルではありません</source>
        <translation>The journal is not a regular file</translation>
    </message>
    <message>
        <source>実行の記録の所有者が別のユーザーです</source>
        <translation>The journal belongs to another user</translation>
    </message>
    <message>
        <source>実行の記録が大きすぎます（上限 %1 MiB）</source>
        <translation>The journal is too large (at most %1 MiB)</translation>
    </message>
    <message>
        <source>実行の記録を作成できないため、実行しませんでした（記録がないと元に戻せません）。
%1</source>
        <translation>Nothing was done: the journal of the run cannot be created, and without it the run could not be undone.
%1</translation>
    </message>
    <message>
        <source>絶対パスではありません: %1</source>
        <translation>Not an absolute path: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>RunPlan</name>
    <message>
        <source>先フォルダの同名ファイルを置き換えます</source>
        <translation>Replaces the file of the same name in the destination folder</translation>
    </message>
    <message>
        <source>移動先に同名のファイルがあるため移動しません</source>
        <translation>Not moved: a file of the same name is in the destination</translation>
    </message>
    <message>
        <source>新ファイル名が重複しています</source>
        <translation>The new name is taken twice</translation>
    </message>
    <message>
        <source>新ファイル名が長すぎます</source>
        <translation>The new file name is too long</translation>
    </message>
    <message>
        <source>先フォルダに同じ番号のファイルがあります</source>
        <translation>A file with this number is in the destination</translation>
    </message>
    <message>
        <source>先フォルダに同名のフォルダなどがあるため処理しません</source>
        <translation>Skipped: a folder or another item that is not a file has this name in the destination</translation>
    </message>
    <message>
        <source>先フォルダに同じ内容のファイルがあるため除きます</source>
        <translation>Skipped: a file with the same content is in the destination</translation>
    </message>
    <message>
        <source>同じ内容のファイルがこの中の前にあるため除きます</source>
        <translation>Skipped: the same content is earlier in this batch</translation>
    </message>
</context>
<context>
    <name>RunUndo</name>
    <message>
        <source>2つ目の保存先: %1</source>
        <translation>Second destination: %1</translation>
    </message>
    <message>
        <source>元に戻せるものがありません</source>
        <translation>There is nothing left to undo</translation>
    </message>
    <message>
        <source>実行後に名前が変わったか削除されています</source>
        <translation>Renamed or deleted since the run</translation>
    </message>
    <message>
        <source>コピー後に変更されたため削除しません</source>
        <translation>Not deleted: changed since it was copied</translation>
    </message>
    <message>
        <source>戻しましたが、移動先のファイルを削除できません: %1</source>
        <translation>Moved back, but the file in the destination cannot be deleted: %1</translation>
    </message>
    <message>
        <source>元の場所に同じ名前のファイルがあります</source>
        <translation>A file of the same name is in the original place</translation>
    </message>
    <message>
        <source>実行の記録を読めません</source>
        <translation>The journal of the run cannot be read</translation>
    </message>
    <message>
        <source>元に戻しました</source>
        <translation>Undone</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは元に戻していません。</source>
        <translation>
            <numerusform>%1 file not undone.</numerusform>
            <numerusform>%1 files not undone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを元に戻せませんでした。</source>
        <translation>
            <numerusform>%1 file could not be undone.</numerusform>
            <numerusform>%1 files could not be undone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>前回の実行が途中で終わっていたため、%1個のファイルを本来の名前に戻しました。</source>
        <translation>
            <numerusform>The last run was interrupted: %1 file has been given back its proper name.</numerusform>
            <numerusform>The last run was interrupted: %1 files have been given back their proper names.</numerusform>
        </translation>
    </message>
    <message>
        <source>一覧の作成後に変更されたため削除しません</source>
        <translation>Not deleted because it was changed after the list was written</translation>
    </message>
    <message>
        <source>この実行はまだ終わっていません。終わってから元に戻してください</source>
        <translation>This run has not finished yet. Undo it once it has finished</translation>
    </message>
    <message>
        <source>%1 の実行を元に戻しますか？
%2 → %3</source>
        <translation>Undo the run of %1?
%2 → %3</translation>
    </message>
    <message>
        <source>作成したフォルダ %1 は残します（%2）</source>
        <translation>The folder %1 that the run made stays (%2)</translation>
    </message>
    <message numerus="yes">
        <source>作成した%1個のフォルダを削除します</source>
        <translation>
            <numerusform>Removes %1 folder that the run made</numerusform>
            <numerusform>Removes %1 folders that the run made</numerusform>
        </translation>
    </message>
    <message>
        <source>実行後に使われているため</source>
        <translation>it has been used since the run</translation>
    </message>
    <message>
        <source>実行が作成したフォルダではなくなっているため</source>
        <translation>it is no longer the folder the run made</translation>
    </message>
    <message>
        <source>記録に作成したフォルダの識別情報がないため</source>
        <translation>the journal does not record which folder the run made</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを元の場所に戻します</source>
        <translation>
            <numerusform>%1 file will go back to where it was</numerusform>
            <numerusform>%1 files will go back to where they were</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のコピーを削除します</source>
        <translation>
            <numerusform>%1 copy will be deleted</numerusform>
            <numerusform>%1 copies will be deleted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個の記録は実行のフォルダの外を指しているため使いません</source>
        <translation>
            <numerusform>%1 record points outside the run&apos;s folders and is not used</numerusform>
            <numerusform>%1 records point outside the run&apos;s folders and are not used</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個の置き換えたファイルを元に戻します</source>
        <translation>
            <numerusform>%1 replaced file will come back</numerusform>
            <numerusform>%1 replaced files will come back</numerusform>
        </translation>
    </message>
    <message>
        <source>%1個のファイルは元に戻せません:</source>
        <translation>%1 files will not go back:</translation>
    </message>
    <message>
        <source>置き換えた後に保管場所から移されたか削除されています</source>
        <translation>Moved or deleted from where it was kept since the run</translation>
    </message>
</context>
<context>
    <name>ScanReport</name>
    <message numerus="yes">
        <source>読み取れないフォルダまたはファイルが%1個あります。その中のファイルは対象になっていません。</source>
        <translation>
            <numerusform>%1 folder or file could not be read; the files in it are not included.</numerusform>
            <numerusform>%1 folders or files could not be read; the files in them are not included.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>新しいファイル名として使えない名前です</source>
        <translation>The name cannot be used as a new file name</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>同じ名前の元ファイルが残るため処理しません</source>
        <translation>Skipped: a source file of the same name stays in place</translation>
    </message>
    <message>
        <source>コピーしましたが、元ファイルを削除できません: %1</source>
        <translation>Copied, but the source file cannot be deleted: %1</translation>
    </message>
    <message>
        <source>処理が完了しました</source>
        <translation>Done</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを処理しました。</source>
        <translation>
            <numerusform>%1 file processed.</numerusform>
            <numerusform>%1 files processed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは処理していません。</source>
        <translation>
            <numerusform>%1 file not processed.</numerusform>
            <numerusform>%1 files not processed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを処理できませんでした。</source>
        <translation>
            <numerusform>%1 file could not be processed.</numerusform>
            <numerusform>%1 files could not be processed.</numerusform>
        </translation>
    </message>
    <message>
        <source>実行の確認後に先フォルダに同名のファイルが作られたため処理しません</source>
        <translation>Not processed because a file of the same name was created in the destination folder after the run was confirmed</translation>
    </message>
    <message>
        <source>置き換えるファイルをごみ箱に移せません: %1</source>
        <translation>The file to be replaced cannot be moved to the trash: %1</translation>
    </message>
    <message>
        <source>ごみ箱を使えないため、置き換えたファイルを次の名前で残しました:</source>
        <translation>There is no usable trash; the replaced files were kept under these names:</translation>
    </message>
    <message>
        <source>コピーを読み返した内容が元ファイルと違うため元ファイルを残します</source>
        <translation>The copy read back differs from the original file, so the original file is kept</translation>
    </message>
    <message>
        <source>コピーを読み返した内容が元ファイルと違うためコピーを削除しました</source>
        <translation>The copy read back differs from the original file, so the copy was removed</translation>
    </message>
    <message>
        <source>%1。コピーを削除できません: %2</source>
        <translation>%1. The copy cannot be removed: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1個のコピーを読み返して元ファイルと同じことを確かめました。</source>
        <translation>
            <numerusform>%1 copy read back and found to match the original file.</numerusform>
            <numerusform>%1 copies read back and found to match the original files.</numerusform>
        </translation>
    </message>
    <message>
        <source>どのファイルも処理できませんでした</source>
        <translation>No file could be done</translation>
    </message>
</context>
</TS>
