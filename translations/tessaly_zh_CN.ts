<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BackupCopies</name>
    <message>
        <source>2つ目の保存先: %1</source>
        <translation>第二目标位置：%1</translation>
    </message>
    <message numerus="yes">
        <source>2つ目の保存先にある%1個のファイルが置き換えられます。</source>
        <translation>
            <numerusform>第二目标位置中的 %1 个文件将被替换。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先で新ファイル名が重なるため処理されません。</source>
        <translation>
            <numerusform>%1 个文件的新文件名在第二目标位置中已被占用，将不会处理。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先では新ファイル名が長すぎるため処理されません。</source>
        <translation>
            <numerusform>%1 个文件的新文件名对第二目标位置而言过长，将不会处理。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先に同名のフォルダなどがあるため処理されません。</source>
        <translation>
            <numerusform>%1 个文件在第二目标位置中有同名的文件夹或其他项目，将不会处理。</numerusform>
        </translation>
    </message>
    <message>
        <source>先フォルダにあるため2つ目の保存先にだけコピーします</source>
        <translation>已在目标位置中：只复制到第二目标位置</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>2つ目の保存先を選択してください</source>
        <translation>请选择第二目标位置</translation>
    </message>
    <message>
        <source>2つ目の保存先が存在しません</source>
        <translation>第二目标位置不存在</translation>
    </message>
    <message>
        <source>2つ目の保存先が先フォルダと同一フォルダです</source>
        <translation>第二目标位置与目标文件夹相同</translation>
    </message>
    <message>
        <source>2つ目の保存先が元フォルダと同一フォルダです</source>
        <translation>第二目标位置与源文件夹相同</translation>
    </message>
    <message numerus="yes">
        <source>2つ目の保存先（%1）に%2個のファイルをコピーしました。</source>
        <translation>
            <numerusform>已将 %2 个文件复制到第二目标位置（%1）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>そのうち%1個を読み返して確かめました。</source>
        <translation>
            <numerusform>其中 %1 个已读回核对，与源文件一致。</numerusform>
        </translation>
    </message>
    <message>
        <source>新規フォルダを作成できません</source>
        <translation>无法创建新文件夹</translation>
    </message>
    <message>
        <source>日付ごとのフォルダの形式が正しくありません（空の部分、「.」「..」、先頭・末尾・連続の「/」は使えません）</source>
        <translation>按日期文件夹的格式无效（不允许空的部分、“.”、“..”，以及开头、结尾或重复的“/”）</translation>
    </message>
    <message>
        <source>日付ごとのフォルダ %1 を作成できません: %2</source>
        <translation>无法创建按日期文件夹 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>先フォルダにある%1個のファイルが置き換えられます。</source>
        <translation>
            <numerusform>目标文件夹中的 %1 个文件将被替换。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは移動先に同名のファイルがあるため移動されません。</source>
        <translation>
            <numerusform>%1 个文件在目标位置有同名文件，将不会移动。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは新ファイル名が重複するため処理されません。</source>
        <translation>
            <numerusform>%1 个文件的新文件名重复，将被跳过。</numerusform>
        </translation>
    </message>
    <message>
        <source>実行しますか？</source>
        <translation>现在执行吗？</translation>
    </message>
    <message>
        <source>元フォルダを選択してください</source>
        <translation>请选择源文件夹</translation>
    </message>
    <message>
        <source>先フォルダを選択してください</source>
        <translation>请选择目标文件夹</translation>
    </message>
    <message>
        <source>新規フォルダ名を入力してください</source>
        <translation>请输入新文件夹的名称</translation>
    </message>
    <message>
        <source>新規フォルダ名に使用できない文字が含まれています</source>
        <translation>新文件夹的名称包含不可用的字符</translation>
    </message>
    <message>
        <source>接頭文字に使用できない文字が含まれています</source>
        <translation>前缀包含不可用的字符</translation>
    </message>
    <message>
        <source>元フォルダが存在しません</source>
        <translation>源文件夹不存在</translation>
    </message>
    <message>
        <source>先フォルダが存在しません</source>
        <translation>目标文件夹不存在</translation>
    </message>
    <message>
        <source>番号桁数は、６桁以内にして下さい</source>
        <translation>编号最多使用 6 位数字</translation>
    </message>
    <message>
        <source>番号桁数は、１桁以上にして下さい</source>
        <translation>编号至少使用 1 位数字</translation>
    </message>
    <message>
        <source>元フォルダと先フォルダが同一フォルダです</source>
        <translation>源文件夹与目标文件夹是同一个文件夹</translation>
    </message>
    <message>
        <source>対象ファイルがありません</source>
        <translation>没有要处理的文件</translation>
    </message>
    <message>
        <source>付番可能数を超えています</source>
        <translation>文件数量超出了该位数所能编号的范围</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルが対象です。</source>
        <translation>
            <numerusform>已选择 %1 个文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>元フォルダと先フォルダが同一フォルダですが、実行しますか？</source>
        <translation>源文件夹与目标文件夹是同一个文件夹。仍要执行吗？</translation>
    </message>
    <message>
        <source>元ファイルをファイルを削除しませんが、実行しますか？</source>
        <translation>源文件将不会被删除。仍要执行吗？</translation>
    </message>
    <message>
        <source>接頭文字が未入力ですが、実行しますか？</source>
        <translation>尚未输入前缀。仍要执行吗？</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは新ファイル名が長すぎるため処理されません。</source>
        <translation>
            <numerusform>%1 个文件的新文件名过长，将不会处理。</numerusform>
        </translation>
    </message>
    <message>
        <source>先フォルダの file.txt はごみ箱に移し、新しい一覧にします。</source>
        <translation>目标文件夹中的 file.txt 将移到回收站，由新的列表取代。</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは先フォルダに同じ番号のファイルがあるため処理されません。</source>
        <translation>
            <numerusform>%1 个文件在目标位置已有相同编号的文件，将被跳过。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは先フォルダに同名のフォルダなどがあるため処理されません。</source>
        <translation>
            <numerusform>%1 个文件在目标位置有同名的文件夹或其他非文件项目，将被跳过。</numerusform>
        </translation>
    </message>
    <message>
        <source>作成したフォルダは削除しました。</source>
        <translation>已删除创建的文件夹。</translation>
    </message>
    <message>
        <source>%1 の空き容量が足りません（必要: %2、空き: %3）</source>
        <translation>%1 的可用空间不足（需要：%2，可用：%3）</translation>
    </message>
    <message>
        <source>フォルダ %1 に書き込めません: %2</source>
        <translation>无法写入文件夹 %1：%2</translation>
    </message>
    <message>
        <source>この実行で転送するファイルに file.txt があるため、一覧を書き込めません</source>
        <translation>本次执行要传输的文件中有名为 file.txt 的文件，无法写入列表</translation>
    </message>
    <message>
        <source>日付ごとのフォルダの形式が正しくありません（「%」の後に使えるのは Y、m、d、H、M、% だけです）</source>
        <translation>按日期文件夹的格式无效（“%”后只能使用 Y、m、d、H、M 和 %）</translation>
    </message>
    <message>
        <source>2つ目の保存先にない取り込み済みの%1個のファイルを2つ目の保存先にコピーします。</source>
        <translation>将把第二目标位置中缺少的 %1 个已导入文件复制到那里。</translation>
    </message>
</context>
<context>
    <name>CaptureClock</name>
    <message>
        <source>EXIF（オフセットなし）</source>
        <translation>EXIF（无偏移）</translation>
    </message>
    <message>
        <source>EXIF（オフセット付き）</source>
        <translation>EXIF（含偏移）</translation>
    </message>
    <message>
        <source>動画（オフセット付き）</source>
        <translation>视频（含偏移）</translation>
    </message>
    <message>
        <source>動画（UTCとみなす）</source>
        <translation>视频（视为 UTC）</translation>
    </message>
    <message>
        <source>動画（現地時刻とみなす）</source>
        <translation>视频（视为本地时间）</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>修改时间</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>「%1」は使用中のため取り出せません。使っているプログラムを閉じてから、もう一度取り出してください。</source>
        <translation>“%1”正在使用，无法弹出。请关闭正在使用它的程序，然后再次弹出。</translation>
    </message>
    <message>
        <source>「%1」は次のプログラムが使っているため取り出せません。閉じてから、もう一度取り出してください。
%2</source>
        <translation>“%1”正被以下程序使用，无法弹出。请关闭这些程序，然后再次弹出。
%2</translation>
    </message>
    <message>
        <source>「%1」を取り出せませんでした: %2</source>
        <translation>无法弹出“%1”：%2</translation>
    </message>
    <message>
        <source>「%1」を取り出しました。カードを抜いてかまいません。</source>
        <translation>已弹出“%1”。现在可以取出存储卡了。</translation>
    </message>
</context>
<context>
    <name>CatalogOrder</name>
    <message>
        <source>１０万件を超えるソート出来ません</source>
        <translation>无法对超过 100,000 个文件排序</translation>
    </message>
    <message>
        <source>ソート用メモリを確保できません</source>
        <translation>内存不足，无法对文件排序</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>未知选项：%1</translation>
    </message>
    <message>
        <source>オプションの指定が正しくありません: %1</source>
        <translation>选项无效：%1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>--%1 には %2 のどれかを指定してください</source>
        <translation>--%1 的取值须为 %2 之一</translation>
    </message>
    <message>
        <source>--ext、--all、--media、--pattern はどれか一つだけ指定してください</source>
        <translation>--ext、--all、--media 和 --pattern 只能指定其中一个</translation>
    </message>
    <message>
        <source>--pattern にワイルドカードを指定してください</source>
        <translation>--pattern 需要一个通配符模式</translation>
    </message>
    <message>
        <source>--ext に拡張子を指定してください</source>
        <translation>--ext 需要一个扩展名</translation>
    </message>
    <message>
        <source>--copy と --move は同時に指定できません</source>
        <translation>--copy 和 --move 不能同时指定</translation>
    </message>
    <message>
        <source>--copy か --move のどちらかを指定してください</source>
        <translation>请指定 --copy 或 --move</translation>
    </message>
    <message>
        <source>元フォルダと先フォルダを指定してください</source>
        <translation>请指定源文件夹和目标文件夹</translation>
    </message>
    <message>
        <source>余分な引数があります: %1</source>
        <translation>多余的参数：%1</translation>
    </message>
    <message>
        <source>--%1 には0以上の整数を指定してください</source>
        <translation>--%1 需要一个大于或等于 0 的整数</translation>
    </message>
    <message>
        <source>元に戻す実行の記録を指定してください</source>
        <translation>请指定要撤销的执行的日志</translation>
    </message>
    <message>
        <source>%1 いいえ（--force がありません）</source>
        <translation>%1 否（未指定 --force）</translation>
    </message>
    <message>
        <source>%1 はい（--force）</source>
        <translation>%1 是（--force）</translation>
    </message>
    <message>
        <source>%1 はい（--apply）</source>
        <translation>%1 是（--apply）</translation>
    </message>
    <message>
        <source>試行のみです。ファイルは変更していません。実行するには --apply を付けてください。</source>
        <translation>仅为试运行：没有更改任何文件。加上 --apply 即可执行。</translation>
    </message>
    <message>
        <source>元に戻せる実行がありません</source>
        <translation>没有可撤销的执行</translation>
    </message>
    <message>
        <source>実行の記録を読み込めません: %1</source>
        <translation>无法读取执行的日志：%1</translation>
    </message>
    <message>
        <source>記録: %1</source>
        <translation>日志：%1</translation>
    </message>
    <message>
        <source>試行のみです。ファイルは変更していません。元に戻すには --apply を付けてください。</source>
        <translation>仅为试运行：没有更改任何文件。加上 --apply 即可撤销。</translation>
    </message>
    <message>
        <source>詳しくは tessaly --help を見てください。</source>
        <translation>更多信息请参阅 tessaly --help。</translation>
    </message>
    <message>
        <source>不明なコマンドです: %1</source>
        <translation>未知命令：%1</translation>
    </message>
    <message>
        <source>処理中 %1/%2 (%3%)</source>
        <translation>正在处理 %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>--%1 は一度だけ指定してください</source>
        <translation>--%1 只能指定一次</translation>
    </message>
    <message>
        <source>--start には0以上の整数か next を指定してください</source>
        <translation>--start 需要一个大于或等于 0 的整数，或 next</translation>
    </message>
    <message>
        <source>元フォルダを指定してください</source>
        <translation>请指定源文件夹</translation>
    </message>
    <message>
        <source>（カメラ不明）</source>
        <translation>（未知相机）</translation>
    </message>
    <message>
        <source>%1個のファイル、%2台のカメラです。</source>
        <translation>%1 个文件，%2 台相机。</translation>
    </message>
    <message>
        <source>カードは見つかりません。</source>
        <translation>未找到已挂载的存储卡。</translation>
    </message>
    <message>
        <source>%1	%2	空き %3 / %4	%5個のファイル</source>
        <translation>%1	%2	可用 %3 / %4	%5 个文件</translation>
    </message>
    <message>
        <source>元フォルダはカードにないため、取り出しませんでした。</source>
        <translation>源文件夹不在存储卡上，因此未弹出。</translation>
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
        <translation>用法：
  tessaly [文件夹]                           打开对话框（以“文件夹”为源文件夹）
  tessaly run (--copy | --move) [选项] 源 目标
  tessaly undo [--apply] [--json] [日志]     撤销上一次执行（或“日志”所记录的执行）
  tessaly cards                              显示已挂载的存储卡
  tessaly cameras [--recursive] 源           按相机显示照片和视频的文件数，
                                             以及最早和最晚的拍摄时间
  tessaly --help | --version

不加 --apply 时，run 不写入任何内容，而是为每个文件输出一行：其状态、源文件、
&quot; -&gt; &quot; 和新文件名。名称以 . 开头的文件和文件夹，只有以 . 开头的模式才会选取。

run 的选项：
  --copy                     复制文件
  --move                     移动文件（删除源文件）
  --ext 扩展名               选取该扩展名的文件（默认：jpg）；可重复指定，
                             或给出 jpg,jpeg 这样的列表以选取多个
  --all                      选取所有文件
  --media                    选取照片、RAW 文件、视频及其拍摄的附属文件
                             （.xmp .thm .aae），不选取存储卡上的其他文件
  --pattern 模式             选取与通配符（* 和 ?）匹配的文件
  --recursive                也搜索子文件夹
  --sort name|natural|date|taken|none
                             顺序：按名称、按名称（数字按数值比较）、按修改时间、
                             按拍摄时间、按找到的顺序（默认：name）
  --video-time auto|utc|local
                             --sort taken 如何读取视频的录制时间：按制造商的写法、
                             作为 UTC、作为本地时间（默认：auto）
  --prefix 文本              前缀
  --start N|next             起始编号（默认：1）；next 接续目标中相同前缀和位数的编号
  --digits N                 编号位数（默认：5）
  --keep-names               保留文件名
  --group                    名称在第一个 . 之前相同的文件（IMG_0001.CR2 和
                             IMG_0001.JPG）使用同一个编号
  --skip-imported            跳过内容已存在于目标中某个文件或本批中较早文件的文件
  --verify                   从磁盘读回每个副本并与源文件比较（移动到其他文件系统时
                             总会这样做）
  --backup 文件夹            另将每个文件以相同名称复制到第二目标位置“文件夹”（移动时，
                             只有两个副本都读回核对一致后才删除源文件）
  --ext-case keep|lower|upper
                             扩展名：保持不变、小写、大写（默认：lower）
  --new-folder 名称          在目标中新建文件夹“名称”，并将文件放入其中
  --date-folders 模式        将每个文件放入“模式”按其日期指定的文件夹：
                             %Y %m %d %H %M 为拍摄（按拍摄地时钟，否则为修改）
                             的年、月、日、时、分，%% 表示 %，/ 表示下一级文件夹
                             （例如 %Y/%m-%d）
  --show-times               在试运行的每一行中加入排序和按日期文件夹
                             所用的拍摄时间、其读取方式以及相机
  --list-file                写入文件列表 file.txt
  --eject                    全部文件处理完成后，弹出源文件夹所在的
                             存储卡
  --apply                    执行
  --force                    即使名称冲突也执行（复制时替换；移动到已占用的名称
                             以及重复的名称会被跳过并报告）
  --json                     每行输出一个 JSON 对象

undo 的选项：
  --apply                    撤销（不加时只显示将要撤销的内容）
  --json                     每行输出一个 JSON 对象

退出状态：
  0  成功
  1  执行前被拒绝（未写入任何内容）
  2  命令行有误
  3  已执行，但有些文件未能处理或有些文件夹未能读取
  4  无法开始（无法读取日志等）

更多信息请参阅 man tessaly。
</translation>
    </message>
    <message>
        <source>画面がないため、ダイアログを開けません。端末では tessaly run (--copy | --move) 元フォルダ 先フォルダ を使ってください。</source>
        <translation>没有显示器，无法打开对话框。在终端中请使用 tessaly run (--copy | --move) 源 目标。</translation>
    </message>
    <message>
        <source>run、undo、cameras か cards を指定してください</source>
        <translation>请指定 run、undo、cameras 或 cards</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>2つ目の保存先</source>
        <translation>第二份副本</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>2つ目の保存先を選択</source>
        <translation>选择第二目标位置</translation>
    </message>
    <message>
        <source>元フォルダ参照</source>
        <translation>源文件夹...</translation>
    </message>
    <message>
        <source>先フォルダ参照</source>
        <translation>目标文件夹...</translation>
    </message>
    <message>
        <source>新規フォルダ作成</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>日付ごとのフォルダ</source>
        <translation>按日期分文件夹</translation>
    </message>
    <message>
        <source>元ファイルを削除する</source>
        <translation>删除源文件</translation>
    </message>
    <message>
        <source>サブフォルダも検索する</source>
        <translation>包括子文件夹</translation>
    </message>
    <message>
        <source>リネームしない</source>
        <translation>保留文件名</translation>
    </message>
    <message>
        <source>更新テキストを作成する</source>
        <translation>写入文件列表</translation>
    </message>
    <message>
        <source>対象の選択方法</source>
        <translation>选取对象</translation>
    </message>
    <message>
        <source>拡張子指定</source>
        <translation>扩展名</translation>
    </message>
    <message>
        <source>その他拡張子</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>全ファイル</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>ワイルドカード指定</source>
        <translation>通配符</translation>
    </message>
    <message>
        <source>リネーム規則</source>
        <translation>重命名规则</translation>
    </message>
    <message>
        <source>接頭文字</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>開始番号</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>番号桁数</source>
        <translation>位数</translation>
    </message>
    <message>
        <source>拡張子変換</source>
        <translation>扩展名转换</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>不变</translation>
    </message>
    <message>
        <source>小文字</source>
        <translation>小写</translation>
    </message>
    <message>
        <source>大文字</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>ソート順</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>名前順</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>自然順</source>
        <translation>自然</translation>
    </message>
    <message>
        <source>更新日</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>撮影日時</source>
        <translation>拍摄时间</translation>
    </message>
    <message>
        <source>ソート無し</source>
        <translation>不排序</translation>
    </message>
    <message>
        <source>リスト更新</source>
        <translation>刷新列表</translation>
    </message>
    <message>
        <source>選択ファイル削除</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <source>対象ファイル削除</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>未検索</source>
        <translation>尚未搜索</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>画像情報エリア</source>
        <translation>图像信息</translation>
    </message>
    <message>
        <source>プレビューエリア</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>進捗状況</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>执行</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>フォルダ名</source>
        <translation>文件夹名</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>%1を削除してもよろしいですか？</source>
        <translation>要删除 %1 吗？</translation>
    </message>
    <message numerus="yes">
        <source>対象となっている%1ファイルを全て削除してもよろしいですか？</source>
        <translation>
            <numerusform>要删除列出的全部 %1 个文件吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>フォルダ%1を削除しますか？</source>
        <translation>要删除文件夹 %1 吗？</translation>
    </message>
    <message>
        <source>フォルダを削除できません</source>
        <translation>无法删除文件夹</translation>
    </message>
    <message>
        <source>元フォルダ名</source>
        <translation>源文件夹</translation>
    </message>
    <message>
        <source>元ファイル名</source>
        <translation>源文件名</translation>
    </message>
    <message>
        <source>先ファイル名</source>
        <translation>新文件名</translation>
    </message>
    <message>
        <source>先フォルダ名</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>フォルダを選択してください</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>100,000個のファイルが対象です。</source>
        <translation>已选择 100,000 个文件。</translation>
    </message>
    <message>
        <source>このファイルはプレビューできません</source>
        <translation>无法预览此文件</translation>
    </message>
    <message>
        <source>撮影日時が無いため更新日時で並べています</source>
        <translation>没有拍摄时间：按修改时间排列</translation>
    </message>
    <message>
        <source>撮影日時 %1</source>
        <translation>拍摄时间 %1</translation>
    </message>
    <message>
        <source>ファイル名を取得できませんでした。</source>
        <translation>无法获取文件名。</translation>
    </message>
    <message>
        <source>ファイル一覧</source>
        <translation>文件列表</translation>
    </message>
    <message>
        <source>終了しますか？</source>
        <translation>要退出程序吗？</translation>
    </message>
    <message>
        <source>このファイルはオープンできません</source>
        <translation>无法打开此文件</translation>
    </message>
    <message>
        <source>拡張子%1に関連付けられたプログラムでオープンしますか？</source>
        <translation>要用与扩展名 %1 关联的程序打开吗？</translation>
    </message>
    <message>
        <source>%1のオープン処理でエラーが発生しました。エラーコード=%2</source>
        <translation>打开 %1 时出错。错误代码=%2</translation>
    </message>
    <message>
        <source>続き</source>
        <translation>接续</translation>
    </message>
    <message>
        <source>同じ名前の組を同じ番号にする</source>
        <translation>同名的一组使用同一编号</translation>
    </message>
    <message>
        <source>取り込み済みを除く</source>
        <translation>跳过已导入的文件</translation>
    </message>
    <message>
        <source>100,000個が対象です（取り込み済み100,000個を除く）</source>
        <translation>已选择 100,000 个文件（不含已导入的 100,000 个）</translation>
    </message>
    <message>
        <source>開始番号を先フォルダの続きにする</source>
        <translation>起始编号接续目标文件夹</translation>
    </message>
    <message>
        <source>撮影日時 %1（動画の記録時刻をUTCとみなした推定）</source>
        <translation>拍摄时间 %1（推测：将视频的录制时间视为 UTC）</translation>
    </message>
    <message>
        <source>撮影日時 %1（動画の記録時刻を現地時刻とみなした推定）</source>
        <translation>拍摄时间 %1（推测：将视频的录制时间视为本地时间）</translation>
    </message>
    <message>
        <source>写真と動画</source>
        <translation>照片和视频</translation>
    </message>
    <message>
        <source>撮影日時順での動画の記録時刻の読み方</source>
        <translation>按拍摄时间排序时如何读取视频的录制时间</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>現地</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>撮影日時順で、動画の記録時刻をメーカーに合わせて読むか、UTCか現地時刻として読むか</source>
        <translation>按拍摄时间排序时，视频的录制时间是按制造商的写法读取，还是作为 UTC 或本地时间读取</translation>
    </message>
    <message>
        <source>100,000個が対象です（取り込み済みと重複100,000個を除く）</source>
        <translation>已选择 100,000 个文件（不含已导入和重复的 100,000 个）</translation>
    </message>
    <message>
        <source>コピーを検証する</source>
        <translation>校验副本</translation>
    </message>
    <message>
        <source>取り込む</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>取り出し</source>
        <translation>弹出</translation>
    </message>
    <message>
        <source>カード</source>
        <translation>存储卡</translation>
    </message>
    <message>
        <source>カード「%1」（%2）</source>
        <translation>存储卡“%1”（%2）</translation>
    </message>
    <message>
        <source>カード「%1」（%2、%3個のファイル）</source>
        <translation>存储卡“%1”（%2，%3 个文件）</translation>
    </message>
    <message>
        <source>%Y 年、%m 月、%d 日、%H 時、%M 分（撮影地の時計での撮影日時、なければ更新日時）、%% は %、/ で下のフォルダ</source>
        <translation>%Y 年、%m 月、%d 日、%H 时、%M 分（按拍摄地时钟的拍摄时间，没有则为修改时间），%% 表示 %，/ 表示下一级文件夹</translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message numerus="yes">
        <source>%1個が対象です（取り込み済み%2個を除く）</source>
        <translation>
            <numerusform>已选择 %1 个文件（不含已导入的 %2 个）</numerusform>
        </translation>
    </message>
    <message>
        <source>対象ファイルはすべて取り込み済みです</source>
        <translation>所有文件都已导入</translation>
    </message>
    <message numerus="yes">
        <source>%1個が対象です（重複%2個を除く）</source>
        <translation>
            <numerusform>已选择 %1 个文件（不含重复的 %2 个）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個が対象です（取り込み済みと重複%2個を除く）</source>
        <translation>
            <numerusform>已选择 %1 个文件（不含已导入和重复的 %2 个）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>この実行で転送したファイルに file.txt があるため、一覧を書き込みませんでした</source>
        <translation>由于本次执行传输的某个文件名为 file.txt，未写入列表</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>元ファイルが残っているコピーのため、削除しました</source>
        <translation>已删除：源文件仍在的副本</translation>
    </message>
    <message>
        <source>途中まで書き込まれたファイルのため、削除しました</source>
        <translation>已删除：未完成的文件</translation>
    </message>
    <message>
        <source>実行の記録にあるフォルダの外のため、何もしていません</source>
        <translation>未处理：位于执行日志所列的文件夹之外</translation>
    </message>
    <message>
        <source>記録と同じファイルか確かめられないため、何もしていません（元の名前: %1）</source>
        <translation>未处理：日志无法确认它就是所记录的文件（执行前的名称：%1）</translation>
    </message>
    <message>
        <source>記録と違うファイルのため、何もしていません</source>
        <translation>未处理：不是日志所记录的文件</translation>
    </message>
    <message>
        <source>フォルダが見つからないため、次回の起動時にもう一度確かめます</source>
        <translation>未找到文件夹：将在下次启动时再次检查</translation>
    </message>
    <message>
        <source>前回の実行が途中で終わっていました。</source>
        <translation>上一次执行中途中断了。</translation>
    </message>
    <message>
        <source>移動の途中で終わり元ファイルが残っているため、コピーとして記録しました（元ファイル: %1）</source>
        <translation>记录为副本：移动在删除源文件之前中断（源文件：%1）</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>（ファイルは次の名前で残っています: %1）</source>
        <translation>（文件仍保留为此名称：%1）</translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>已中止</translation>
    </message>
    <message numerus="yes">
        <source>ほか%1個</source>
        <translation>
            <numerusform>另有 %1 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>ホームフォルダがわからないため、実行の記録を置くフォルダがありません。HOME か XDG_STATE_HOME に絶対パスを指定してください</source>
        <translation>没有保存执行日志的文件夹：主文件夹未知。请将 HOME 或 XDG_STATE_HOME 设为绝对路径</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 はシンボリックリンクです。リンクを削除してください</source>
        <translation>日志文件夹 %1 是符号链接。请删除该链接</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 はフォルダではありません。削除してください</source>
        <translation>日志文件夹 %1 不是文件夹。请将其删除</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 の所有者が別のユーザーです。中の記録を確かめてから、フォルダを削除してください</source>
        <translation>日志文件夹 %1 属于其他用户。请检查其中的日志，然后删除该文件夹</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 には別のユーザーも書き込めます。中の記録を確かめてから、書き込みを禁止してください（chmod 700）</source>
        <translation>其他用户可以写入日志文件夹 %1。请检查其中的日志，然后禁止写入（chmod 700）</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 を使えません: %2</source>
        <translation>无法使用日志文件夹 %1：%2</translation>
    </message>
    <message>
        <source>実行の記録がシンボリックリンクです</source>
        <translation>日志是符号链接</translation>
    </message>
    <message>
        <source>実行の記録が通常のファイルではありません</source>
        <translation>日志不是普通文件</translation>
    </message>
    <message>
        <source>実行の記録の所有者が別のユーザーです</source>
        <translation>日志属于其他用户</translation>
    </message>
    <message>
        <source>実行の記録が大きすぎます（上限 %1 MiB）</source>
        <translation>日志过大（最多 %1 MiB）</translation>
    </message>
    <message>
        <source>実行の記録を作成できないため、実行しませんでした（記録がないと元に戻せません）。
%1</source>
        <translation>未执行任何操作：无法创建执行日志，没有它就无法撤销本次执行。
%1</translation>
    </message>
    <message>
        <source>絶対パスではありません: %1</source>
        <translation>不是绝对路径：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>RunPlan</name>
    <message>
        <source>先フォルダの同名ファイルを置き換えます</source>
        <translation>将替换目标文件夹中的同名文件</translation>
    </message>
    <message>
        <source>移動先に同名のファイルがあるため移動しません</source>
        <translation>未移动：目标位置有同名文件</translation>
    </message>
    <message>
        <source>新ファイル名が重複しています</source>
        <translation>新文件名重复</translation>
    </message>
    <message>
        <source>新ファイル名が長すぎます</source>
        <translation>新文件名过长</translation>
    </message>
    <message>
        <source>先フォルダに同じ番号のファイルがあります</source>
        <translation>目标位置已有此编号的文件</translation>
    </message>
    <message>
        <source>先フォルダに同名のフォルダなどがあるため処理しません</source>
        <translation>已跳过：目标位置有同名的文件夹或其他非文件项目</translation>
    </message>
    <message>
        <source>先フォルダに同じ内容のファイルがあるため除きます</source>
        <translation>已跳过：目标位置有内容相同的文件</translation>
    </message>
    <message>
        <source>同じ内容のファイルがこの中の前にあるため除きます</source>
        <translation>已跳过：本批中较早的文件内容相同</translation>
    </message>
</context>
<context>
    <name>RunUndo</name>
    <message>
        <source>2つ目の保存先: %1</source>
        <translation>第二目标位置：%1</translation>
    </message>
    <message>
        <source>元に戻せるものがありません</source>
        <translation>没有可撤销的内容了</translation>
    </message>
    <message>
        <source>実行後に名前が変わったか削除されています</source>
        <translation>执行后已被重命名或删除</translation>
    </message>
    <message>
        <source>コピー後に変更されたため削除しません</source>
        <translation>未删除：复制后已被更改</translation>
    </message>
    <message>
        <source>戻しましたが、移動先のファイルを削除できません: %1</source>
        <translation>已移回，但无法删除目标位置中的文件：%1</translation>
    </message>
    <message>
        <source>元の場所に同じ名前のファイルがあります</source>
        <translation>原位置有同名文件</translation>
    </message>
    <message>
        <source>実行の記録を読めません</source>
        <translation>无法读取执行的日志</translation>
    </message>
    <message>
        <source>元に戻しました</source>
        <translation>已撤销</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは元に戻していません。</source>
        <translation>
            <numerusform>%1 个文件未撤销。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを元に戻せませんでした。</source>
        <translation>
            <numerusform>%1 个文件无法撤销。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>前回の実行が途中で終わっていたため、%1個のファイルを本来の名前に戻しました。</source>
        <translation>
            <numerusform>上一次执行中途中断，已将 %1 个文件恢复为原本的名称。</numerusform>
        </translation>
    </message>
    <message>
        <source>一覧の作成後に変更されたため削除しません</source>
        <translation>列表写入后已被更改，因此未删除</translation>
    </message>
    <message>
        <source>この実行はまだ終わっていません。終わってから元に戻してください</source>
        <translation>此次执行尚未结束。请在结束后再撤销</translation>
    </message>
    <message>
        <source>%1 の実行を元に戻しますか？
%2 → %3</source>
        <translation>要撤销 %1 的执行吗？
%2 → %3</translation>
    </message>
    <message>
        <source>作成したフォルダ %1 は残します（%2）</source>
        <translation>保留本次执行创建的文件夹 %1（%2）</translation>
    </message>
    <message numerus="yes">
        <source>作成した%1個のフォルダを削除します</source>
        <translation>
            <numerusform>删除本次执行创建的 %1 个文件夹</numerusform>
        </translation>
    </message>
    <message>
        <source>実行後に使われているため</source>
        <translation>执行后已被使用</translation>
    </message>
    <message>
        <source>実行が作成したフォルダではなくなっているため</source>
        <translation>已不是本次执行创建的文件夹</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを元の場所に戻します</source>
        <translation>
            <numerusform>%1 个文件将回到原来的位置</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のコピーを削除します</source>
        <translation>
            <numerusform>将删除 %1 个副本</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個の記録は実行のフォルダの外を指しているため使いません</source>
        <translation>
            <numerusform>%1 条记录指向执行的文件夹之外，不予使用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個の置き換えたファイルを元に戻します</source>
        <translation>
            <numerusform>%1 个被替换的文件将被恢复</numerusform>
        </translation>
    </message>
    <message>
        <source>%1個のファイルは元に戻せません:</source>
        <translation>%1 个文件无法撤销：</translation>
    </message>
    <message>
        <source>置き換えた後に保管場所から移されたか削除されています</source>
        <translation>替换后已从保管位置移走或删除</translation>
    </message>
    <message>
        <source>記録に作成したフォルダの識別情報がないため</source>
        <translation>日志中没有所创建文件夹的标识信息</translation>
    </message>
</context>
<context>
    <name>ScanReport</name>
    <message numerus="yes">
        <source>読み取れないフォルダまたはファイルが%1個あります。その中のファイルは対象になっていません。</source>
        <translation>
            <numerusform>有 %1 个文件夹或文件无法读取，其中的文件未被选取。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>新しいファイル名として使えない名前です</source>
        <translation>该名称不能用作新文件名</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>同じ名前の元ファイルが残るため処理しません</source>
        <translation>已跳过：同名的源文件仍在原处</translation>
    </message>
    <message>
        <source>コピーしましたが、元ファイルを削除できません: %1</source>
        <translation>已复制，但无法删除源文件：%1</translation>
    </message>
    <message>
        <source>処理が完了しました</source>
        <translation>处理完成</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを処理しました。</source>
        <translation>
            <numerusform>已处理 %1 个文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは処理していません。</source>
        <translation>
            <numerusform>%1 个文件未处理。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを処理できませんでした。</source>
        <translation>
            <numerusform>%1 个文件无法处理。</numerusform>
        </translation>
    </message>
    <message>
        <source>実行の確認後に先フォルダに同名のファイルが作られたため処理しません</source>
        <translation>确认执行后目标文件夹中新建了同名文件，因此未处理</translation>
    </message>
    <message>
        <source>置き換えるファイルをごみ箱に移せません: %1</source>
        <translation>无法将要替换的文件移到回收站：%1</translation>
    </message>
    <message>
        <source>ごみ箱を使えないため、置き換えたファイルを次の名前で残しました:</source>
        <translation>没有可用的回收站，被替换的文件已以下列名称保留：</translation>
    </message>
    <message>
        <source>コピーを読み返した内容が元ファイルと違うため元ファイルを残します</source>
        <translation>读回的副本与原文件不一致，因此保留原文件</translation>
    </message>
    <message>
        <source>コピーを読み返した内容が元ファイルと違うためコピーを削除しました</source>
        <translation>读回的副本与原文件不一致，因此已删除副本</translation>
    </message>
    <message>
        <source>%1。コピーを削除できません: %2</source>
        <translation>%1。无法删除副本：%2</translation>
    </message>
    <message numerus="yes">
        <source>%1個のコピーを読み返して元ファイルと同じことを確かめました。</source>
        <translation>
            <numerusform>已读回 %1 个副本，确认与原文件一致。</numerusform>
        </translation>
    </message>
    <message>
        <source>どのファイルも処理できませんでした</source>
        <translation>没有任何文件处理成功</translation>
    </message>
</context>
</TS>
