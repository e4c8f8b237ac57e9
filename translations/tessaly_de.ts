<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BackupCopies</name>
    <message>
        <source>2つ目の保存先: %1</source>
        <translation>Zweites Ziel: %1</translation>
    </message>
    <message numerus="yes">
        <source>2つ目の保存先にある%1個のファイルが置き換えられます。</source>
        <translation>
            <numerusform>%1 Datei im zweiten Ziel wird ersetzt.</numerusform>
            <numerusform>%1 Dateien im zweiten Ziel werden ersetzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先で新ファイル名が重なるため処理されません。</source>
        <translation>
            <numerusform>%1 Datei wird nicht verarbeitet, weil ihr neuer Name im zweiten Ziel schon vergeben ist.</numerusform>
            <numerusform>%1 Dateien werden nicht verarbeitet, weil ihre neuen Namen im zweiten Ziel schon vergeben sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先では新ファイル名が長すぎるため処理されません。</source>
        <translation>
            <numerusform>%1 Datei wird nicht verarbeitet, weil ihr neuer Name für das zweite Ziel zu lang ist.</numerusform>
            <numerusform>%1 Dateien werden nicht verarbeitet, weil ihre neuen Namen für das zweite Ziel zu lang sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先に同名のフォルダなどがあるため処理されません。</source>
        <translation>
            <numerusform>%1 Datei wird nicht verarbeitet, weil im zweiten Ziel ein Ordner oder anderes Element gleichen Namens liegt.</numerusform>
            <numerusform>%1 Dateien werden nicht verarbeitet, weil im zweiten Ziel Ordner oder andere Elemente gleichen Namens liegen.</numerusform>
        </translation>
    </message>
    <message>
        <source>先フォルダにあるため2つ目の保存先にだけコピーします</source>
        <translation>Bereits im Ziel: nur in das zweite Ziel kopiert</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>2つ目の保存先を選択してください</source>
        <translation>Bitte wählen Sie das zweite Ziel aus</translation>
    </message>
    <message>
        <source>2つ目の保存先が存在しません</source>
        <translation>Das zweite Ziel existiert nicht</translation>
    </message>
    <message>
        <source>2つ目の保存先が先フォルダと同一フォルダです</source>
        <translation>Das zweite Ziel ist der Zielordner</translation>
    </message>
    <message>
        <source>2つ目の保存先が元フォルダと同一フォルダです</source>
        <translation>Das zweite Ziel ist der Quellordner</translation>
    </message>
    <message numerus="yes">
        <source>2つ目の保存先（%1）に%2個のファイルをコピーしました。</source>
        <translation>
            <numerusform>%2 Datei in das zweite Ziel (%1) kopiert.</numerusform>
            <numerusform>%2 Dateien in das zweite Ziel (%1) kopiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>そのうち%1個を読み返して確かめました。</source>
        <translation>
            <numerusform>Davon wurde %1 zurückgelesen und als gleich mit der Quelle bestätigt.</numerusform>
            <numerusform>Davon wurden %1 zurückgelesen und als gleich mit ihren Quellen bestätigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>新規フォルダを作成できません</source>
        <translation>Der neue Ordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>日付ごとのフォルダの形式が正しくありません（空の部分、「.」「..」、先頭・末尾・連続の「/」は使えません）</source>
        <translation>Das Muster der Ordner nach Datum ist ungültig (nicht erlaubt sind leere Teile, „.“, „..“ sowie ein „/“ am Anfang, am Ende oder doppelt)</translation>
    </message>
    <message>
        <source>日付ごとのフォルダ %1 を作成できません: %2</source>
        <translation>Der Datumsordner %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>先フォルダにある%1個のファイルが置き換えられます。</source>
        <translation>
            <numerusform>%1 Datei im Zielordner wird ersetzt.</numerusform>
            <numerusform>%1 Dateien im Zielordner werden ersetzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは移動先に同名のファイルがあるため移動されません。</source>
        <translation>
            <numerusform>%1 Datei wird nicht verschoben, weil im Ziel eine Datei gleichen Namens liegt.</numerusform>
            <numerusform>%1 Dateien werden nicht verschoben, weil im Ziel Dateien gleichen Namens liegen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは新ファイル名が重複するため処理されません。</source>
        <translation>
            <numerusform>%1 Datei wird übersprungen, weil ihr neuer Name doppelt vergeben ist.</numerusform>
            <numerusform>%1 Dateien werden übersprungen, weil ihre neuen Namen doppelt vergeben sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>実行しますか？</source>
        <translation>Jetzt ausführen?</translation>
    </message>
    <message>
        <source>元フォルダを選択してください</source>
        <translation>Wählen Sie den Quellordner aus</translation>
    </message>
    <message>
        <source>先フォルダを選択してください</source>
        <translation>Wählen Sie den Zielordner aus</translation>
    </message>
    <message>
        <source>新規フォルダ名を入力してください</source>
        <translation>Geben Sie den Namen des neuen Ordners ein</translation>
    </message>
    <message>
        <source>新規フォルダ名に使用できない文字が含まれています</source>
        <translation>Der Name des neuen Ordners enthält unzulässige Zeichen</translation>
    </message>
    <message>
        <source>接頭文字に使用できない文字が含まれています</source>
        <translation>Das Präfix enthält unzulässige Zeichen</translation>
    </message>
    <message>
        <source>元フォルダが存在しません</source>
        <translation>Der Quellordner existiert nicht</translation>
    </message>
    <message>
        <source>先フォルダが存在しません</source>
        <translation>Der Zielordner existiert nicht</translation>
    </message>
    <message>
        <source>番号桁数は、６桁以内にして下さい</source>
        <translation>Die Nummer darf höchstens 6 Stellen haben</translation>
    </message>
    <message>
        <source>番号桁数は、１桁以上にして下さい</source>
        <translation>Die Nummer braucht mindestens 1 Stelle</translation>
    </message>
    <message>
        <source>元フォルダと先フォルダが同一フォルダです</source>
        <translation>Quell- und Zielordner sind derselbe Ordner</translation>
    </message>
    <message>
        <source>対象ファイルがありません</source>
        <translation>Es gibt keine Dateien zu verarbeiten</translation>
    </message>
    <message>
        <source>付番可能数を超えています</source>
        <translation>Es gibt mehr Dateien, als die Stellen nummerieren können</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルが対象です。</source>
        <translation>
            <numerusform>%1 Datei ausgewählt.</numerusform>
            <numerusform>%1 Dateien ausgewählt.</numerusform>
        </translation>
    </message>
    <message>
        <source>元フォルダと先フォルダが同一フォルダですが、実行しますか？</source>
        <translation>Quell- und Zielordner sind derselbe Ordner. Trotzdem ausführen?</translation>
    </message>
    <message>
        <source>元ファイルをファイルを削除しませんが、実行しますか？</source>
        <translation>Die Quelldateien werden nicht gelöscht. Trotzdem ausführen?</translation>
    </message>
    <message>
        <source>接頭文字が未入力ですが、実行しますか？</source>
        <translation>Es wurde kein Präfix eingegeben. Trotzdem ausführen?</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは新ファイル名が長すぎるため処理されません。</source>
        <translation>
            <numerusform>%1 Datei wird nicht verarbeitet, weil ihr neuer Name zu lang ist.</numerusform>
            <numerusform>%1 Dateien werden nicht verarbeitet, weil ihre neuen Namen zu lang sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>先フォルダの file.txt はごみ箱に移し、新しい一覧にします。</source>
        <translation>Die Datei file.txt im Zielordner kommt in den Papierkorb, eine neue Liste tritt an ihre Stelle.</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは先フォルダに同じ番号のファイルがあるため処理されません。</source>
        <translation>
            <numerusform>%1 Datei wird übersprungen, weil im Ziel eine Datei mit ihrer Nummer liegt.</numerusform>
            <numerusform>%1 Dateien werden übersprungen, weil im Ziel Dateien mit ihren Nummern liegen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは先フォルダに同名のフォルダなどがあるため処理されません。</source>
        <translation>
            <numerusform>%1 Datei wird übersprungen, weil im Ziel ein Ordner oder ein anderes Element, das keine Datei ist, ihren Namen trägt.</numerusform>
            <numerusform>%1 Dateien werden übersprungen, weil im Ziel Ordner oder andere Elemente, die keine Dateien sind, ihre Namen tragen.</numerusform>
        </translation>
    </message>
    <message>
        <source>作成したフォルダは削除しました。</source>
        <translation>Die angelegten Ordner wurden wieder gelöscht.</translation>
    </message>
    <message>
        <source>%1 の空き容量が足りません（必要: %2、空き: %3）</source>
        <translation>Nicht genug freier Speicherplatz in %1 (benötigt: %2, frei: %3)</translation>
    </message>
    <message>
        <source>フォルダ %1 に書き込めません: %2</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>この実行で転送するファイルに file.txt があるため、一覧を書き込めません</source>
        <translation>Die Liste kann nicht geschrieben werden, weil eine von diesem Lauf übertragene Datei file.txt heißt</translation>
    </message>
    <message>
        <source>日付ごとのフォルダの形式が正しくありません（「%」の後に使えるのは Y、m、d、H、M、% だけです）</source>
        <translation>Das Muster der Ordner nach Datum ist ungültig (nach „%“ sind nur Y, m, d, H, M und % erlaubt)</translation>
    </message>
    <message>
        <source>2つ目の保存先にない取り込み済みの%1個のファイルを2つ目の保存先にコピーします。</source>
        <translation>%1 bereits importierte Datei(en), die im zweiten Ziel fehlen, werden dorthin kopiert.</translation>
    </message>
</context>
<context>
    <name>CaptureClock</name>
    <message>
        <source>EXIF（オフセットなし）</source>
        <translation>EXIF (ohne Offset)</translation>
    </message>
    <message>
        <source>EXIF（オフセット付き）</source>
        <translation>EXIF mit Offset</translation>
    </message>
    <message>
        <source>動画（オフセット付き）</source>
        <translation>Video mit Offset</translation>
    </message>
    <message>
        <source>動画（UTCとみなす）</source>
        <translation>Video als UTC</translation>
    </message>
    <message>
        <source>動画（現地時刻とみなす）</source>
        <translation>Video als Ortszeit</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>Änderungszeit</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>「%1」は使用中のため取り出せません。使っているプログラムを閉じてから、もう一度取り出してください。</source>
        <translation>„%1“ wird gerade verwendet und kann nicht ausgeworfen werden. Schließen Sie die Programme, die darauf zugreifen, und werfen Sie die Karte dann erneut aus.</translation>
    </message>
    <message>
        <source>「%1」は次のプログラムが使っているため取り出せません。閉じてから、もう一度取り出してください。
%2</source>
        <translation>„%1“ kann nicht ausgeworfen werden, weil diese Programme darauf zugreifen. Schließen Sie sie und werfen Sie die Karte dann erneut aus.
%2</translation>
    </message>
    <message>
        <source>「%1」を取り出せませんでした: %2</source>
        <translation>„%1“ konnte nicht ausgeworfen werden: %2</translation>
    </message>
    <message>
        <source>「%1」を取り出しました。カードを抜いてかまいません。</source>
        <translation>„%1“ wurde ausgeworfen. Sie können die Karte jetzt herausnehmen.</translation>
    </message>
</context>
<context>
    <name>CatalogOrder</name>
    <message>
        <source>１０万件を超えるソート出来ません</source>
        <translation>Mehr als 100.000 Dateien können nicht sortiert werden</translation>
    </message>
    <message>
        <source>ソート用メモリを確保できません</source>
        <translation>Der Arbeitsspeicher reicht nicht aus, um die Dateien zu sortieren</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>unbekannte Option: %1</translation>
    </message>
    <message>
        <source>オプションの指定が正しくありません: %1</source>
        <translation>die Optionen sind ungültig: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>--%1 には %2 のどれかを指定してください</source>
        <translation>--%1 erwartet einen der Werte %2</translation>
    </message>
    <message>
        <source>--ext、--all、--media、--pattern はどれか一つだけ指定してください</source>
        <translation>nur eine von --ext, --all, --media und --pattern angeben</translation>
    </message>
    <message>
        <source>--pattern にワイルドカードを指定してください</source>
        <translation>--pattern erwartet ein Platzhaltermuster</translation>
    </message>
    <message>
        <source>--ext に拡張子を指定してください</source>
        <translation>--ext erwartet eine Dateiendung</translation>
    </message>
    <message>
        <source>--copy と --move は同時に指定できません</source>
        <translation>--copy und --move können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>--copy か --move のどちらかを指定してください</source>
        <translation>--copy oder --move angeben</translation>
    </message>
    <message>
        <source>元フォルダと先フォルダを指定してください</source>
        <translation>Quellordner und Zielordner angeben</translation>
    </message>
    <message>
        <source>余分な引数があります: %1</source>
        <translation>überzähliges Argument: %1</translation>
    </message>
    <message>
        <source>--%1 には0以上の整数を指定してください</source>
        <translation>--%1 erwartet eine ganze Zahl ab 0</translation>
    </message>
    <message>
        <source>元に戻す実行の記録を指定してください</source>
        <translation>das Protokoll des rückgängig zu machenden Laufs angeben</translation>
    </message>
    <message>
        <source>%1 いいえ（--force がありません）</source>
        <translation>%1 Nein (kein --force)</translation>
    </message>
    <message>
        <source>%1 はい（--force）</source>
        <translation>%1 Ja (--force)</translation>
    </message>
    <message>
        <source>%1 はい（--apply）</source>
        <translation>%1 Ja (--apply)</translation>
    </message>
    <message>
        <source>試行のみです。ファイルは変更していません。実行するには --apply を付けてください。</source>
        <translation>Nur ein Probelauf: Keine Datei wurde verändert. Mit --apply ausführen.</translation>
    </message>
    <message>
        <source>元に戻せる実行がありません</source>
        <translation>Es gibt keinen Lauf, der rückgängig gemacht werden kann</translation>
    </message>
    <message>
        <source>実行の記録を読み込めません: %1</source>
        <translation>Das Protokoll des Laufs kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>記録: %1</source>
        <translation>Protokoll: %1</translation>
    </message>
    <message>
        <source>試行のみです。ファイルは変更していません。元に戻すには --apply を付けてください。</source>
        <translation>Nur ein Probelauf: Keine Datei wurde verändert. Mit --apply rückgängig machen.</translation>
    </message>
    <message>
        <source>詳しくは tessaly --help を見てください。</source>
        <translation>Mehr unter tessaly --help.</translation>
    </message>
    <message>
        <source>不明なコマンドです: %1</source>
        <translation>unbekannter Befehl: %1</translation>
    </message>
    <message>
        <source>処理中 %1/%2 (%3%)</source>
        <translation>In Arbeit %1/%2 (%3 %)</translation>
    </message>
    <message>
        <source>--%1 は一度だけ指定してください</source>
        <translation>--%1 nur einmal angeben</translation>
    </message>
    <message>
        <source>--start には0以上の整数か next を指定してください</source>
        <translation>--start erwartet eine ganze Zahl ab 0 oder next</translation>
    </message>
    <message>
        <source>元フォルダを指定してください</source>
        <translation>Quellordner angeben</translation>
    </message>
    <message>
        <source>（カメラ不明）</source>
        <translation>(unbekannte Kamera)</translation>
    </message>
    <message>
        <source>%1個のファイル、%2台のカメラです。</source>
        <translation>%1 Datei(en) von %2 Kamera(s).</translation>
    </message>
    <message>
        <source>カードは見つかりません。</source>
        <translation>Es ist keine Karte eingehängt.</translation>
    </message>
    <message>
        <source>%1	%2	空き %3 / %4	%5個のファイル</source>
        <translation>%1	%2	%3 frei von %4	%5 Dateien</translation>
    </message>
    <message>
        <source>元フォルダはカードにないため、取り出しませんでした。</source>
        <translation>Der Quellordner liegt nicht auf einer Karte; es wurde nichts ausgeworfen.</translation>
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
        <translation>Aufruf:
  tessaly [ORDNER]                           öffnet den Dialog (mit ORDNER als
                                             Quelle)
  tessaly run (--copy | --move) [Optionen] QUELLE ZIEL
  tessaly undo [--apply] [--json] [PROTOKOLL]  macht den letzten Lauf (oder den
                                             Lauf von PROTOKOLL) rückgängig
  tessaly cards                              zeigt die eingehängten Karten an
  tessaly cameras [--recursive] QUELLE       zeigt für die Fotos und Videos je
                                             Kamera die Zahl der Dateien und
                                             die erste und letzte Aufnahmezeit
  tessaly --help | --version

Ohne --apply schreibt run nichts und gibt je Datei eine Zeile aus: ihren
Zustand, die Quelldatei, &quot; -&gt; &quot; und den neuen Namen. Dateien und Ordner, deren
Namen mit . beginnen, werden nur von einem Muster erfasst, das ebenfalls mit .
beginnt.

Optionen von run:
  --copy                     kopiert die Dateien
  --move                     verschiebt die Dateien (löscht die Quelldateien)
  --ext ENDUNG               nimmt die Dateien mit der Endung ENDUNG (Standard: jpg);
                             für mehrere erneut angeben oder als Liste wie jpg,jpeg
  --all                      nimmt alle Dateien
  --media                    nimmt Fotos, RAW-Dateien, Videos und die Begleitdateien
                             ihrer Aufnahmen (.xmp .thm .aae), ohne die übrigen
                             Dateien der Speicherkarte
  --pattern MUSTER           nimmt die Dateien, die auf die Platzhalter (* und ?)
                             passen
  --recursive                durchsucht auch die Unterordner
  --sort name|natural|date|taken|none
                             Reihenfolge: nach Name, nach Name mit Zahlen als
                             Zahlen, nach Änderungszeit, nach Aufnahmezeit, wie
                             gefunden (Standard: name)
  --video-time auto|utc|local
                             wie --sort taken die Aufnahmezeit eines Videos liest:
                             wie sein Hersteller sie schreibt, als UTC, als
                             Ortszeit (Standard: auto)
  --prefix TEXT              das Präfix
  --start N|next             die erste Nummer (Standard: 1); next setzt die Nummern
                             von Präfix und Stellenzahl in ZIEL fort
  --digits N                 die Anzahl der Stellen (Standard: 5)
  --keep-names               behält die Namen bei
  --group                    gibt Dateien, deren Namen bis zum ersten . gleich sind
                             (IMG_0001.CR2 und IMG_0001.JPG), eine Nummer
  --skip-imported            lässt Dateien aus, deren Inhalt schon eine Datei in
                             ZIEL oder eine frühere Datei des Stapels hat
  --verify                   liest jede Kopie vom Datenträger zurück und vergleicht
                             sie mit ihrer Quelle (ein Verschieben auf ein anderes
                             Dateisystem tut das immer)
  --backup ORDNER            kopiert jede Datei zusätzlich unter demselben Namen in
                             das zweite Ziel ORDNER (ein Verschieben löscht eine
                             Quelle erst, wenn beide Kopien zurückgelesen und als
                             gleich bestätigt sind)
  --ext-case keep|lower|upper
                             Dateiendung: unverändert, klein, groß (Standard: lower)
  --new-folder NAME          legt in ZIEL den neuen Ordner NAME an und legt die
                             Dateien dort ab
  --date-folders MUSTER      legt jede Datei in den Ordner, den MUSTER für ihr
                             Datum nennt: %Y %m %d %H %M sind Jahr, Monat, Tag,
                             Stunde und Minute der Aufnahme in der Ortszeit des
                             Aufnahmeorts (sonst der Änderung), %% ist %,
                             / legt einen Unterordner an (z. B. %Y/%m-%d)
  --show-times               ergänzt jede Zeile des Probelaufs um die von
                             Reihenfolge und Datumsordnern verwendete
                             Aufnahmezeit, ihre Lesart und die Kamera
  --list-file                schreibt die Dateiliste file.txt
  --eject                    wirft die Karte von QUELLE aus, sobald alle
                             Dateien verarbeitet sind
  --apply                    führt aus
  --force                    führt auch bei Namenskonflikten aus (eine Kopie ersetzt;
                             ein Verschieben auf einen vergebenen Namen und doppelt
                             vergebene Namen werden übersprungen und gemeldet)
  --json                     schreibt je Zeile ein JSON-Objekt

Optionen von undo:
  --apply                    macht rückgängig (ohne zeigt es nur, was rückgängig
                             gemacht würde)
  --json                     schreibt je Zeile ein JSON-Objekt

Exit-Status:
  0  Erfolg
  1  vor dem Lauf abgelehnt (nichts wurde geschrieben)
  2  Fehler in der Befehlszeile
  3  ausgeführt, aber einige Dateien konnten nicht verarbeitet oder einige Ordner
     nicht gelesen werden
  4  Start nicht möglich (das Protokoll kann nicht gelesen werden, ...)

Mehr unter man tessaly.
</translation>
    </message>
    <message>
        <source>画面がないため、ダイアログを開けません。端末では tessaly run (--copy | --move) 元フォルダ 先フォルダ を使ってください。</source>
        <translation>Es gibt keinen Bildschirm, auf dem sich das Fenster öffnen ließe. Verwenden Sie im Terminal tessaly run (--copy | --move) QUELLE ZIEL.</translation>
    </message>
    <message>
        <source>run、undo、cameras か cards を指定してください</source>
        <translation>run, undo, cameras oder cards angeben</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>2つ目の保存先</source>
        <translation>Zweite Kopie</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>2つ目の保存先を選択</source>
        <translation>Zweites Ziel auswählen</translation>
    </message>
    <message>
        <source>元フォルダ参照</source>
        <translation>Quelle…</translation>
    </message>
    <message>
        <source>先フォルダ参照</source>
        <translation>Ziel…</translation>
    </message>
    <message>
        <source>新規フォルダ作成</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>日付ごとのフォルダ</source>
        <translation>Ordner je Datum</translation>
    </message>
    <message>
        <source>元ファイルを削除する</source>
        <translation>Quelldateien löschen</translation>
    </message>
    <message>
        <source>サブフォルダも検索する</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>リネームしない</source>
        <translation>Namen behalten</translation>
    </message>
    <message>
        <source>更新テキストを作成する</source>
        <translation>Dateiliste schreiben</translation>
    </message>
    <message>
        <source>対象の選択方法</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>拡張子指定</source>
        <translation>Endung</translation>
    </message>
    <message>
        <source>その他拡張子</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>全ファイル</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>ワイルドカード指定</source>
        <translation>Platzhalter</translation>
    </message>
    <message>
        <source>リネーム規則</source>
        <translation>Neue Namen</translation>
    </message>
    <message>
        <source>接頭文字</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>開始番号</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>番号桁数</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>拡張子変換</source>
        <translation>Endung</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>小文字</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>大文字</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>ソート順</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>名前順</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>自然順</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>更新日</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>撮影日時</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>ソート無し</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>リスト更新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>選択ファイル削除</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>対象ファイル削除</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>未検索</source>
        <translation>Nicht gesucht</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>画像情報エリア</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>プレビューエリア</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>進捗状況</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>フォルダ名</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1を削除してもよろしいですか？</source>
        <translation>%1 löschen?</translation>
    </message>
    <message numerus="yes">
        <source>対象となっている%1ファイルを全て削除してもよろしいですか？</source>
        <translation>
            <numerusform>Die %1 aufgelistete Datei löschen?</numerusform>
            <numerusform>Alle %1 aufgelisteten Dateien löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>フォルダ%1を削除しますか？</source>
        <translation>Den Ordner %1 löschen?</translation>
    </message>
    <message>
        <source>フォルダを削除できません</source>
        <translation>Der Ordner kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>元フォルダ名</source>
        <translation>Quellordner</translation>
    </message>
    <message>
        <source>元ファイル名</source>
        <translation>Quelldatei</translation>
    </message>
    <message>
        <source>先ファイル名</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>先フォルダ名</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>フォルダを選択してください</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>100,000個のファイルが対象です。</source>
        <translation>100.000 Dateien ausgewählt.</translation>
    </message>
    <message>
        <source>このファイルはプレビューできません</source>
        <translation>Keine Vorschau für diese Datei</translation>
    </message>
    <message>
        <source>撮影日時が無いため更新日時で並べています</source>
        <translation>Keine Aufnahmezeit: nach Änderungszeit eingeordnet</translation>
    </message>
    <message>
        <source>撮影日時 %1</source>
        <translation>Aufgenommen %1</translation>
    </message>
    <message>
        <source>ファイル名を取得できませんでした。</source>
        <translation>Der Dateiname konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>ファイル一覧</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <source>終了しますか？</source>
        <translation>Das Programm beenden?</translation>
    </message>
    <message>
        <source>このファイルはオープンできません</source>
        <translation>Diese Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>拡張子%1に関連付けられたプログラムでオープンしますか？</source>
        <translation>Mit dem Programm öffnen, das der Endung %1 zugeordnet ist?</translation>
    </message>
    <message>
        <source>%1のオープン処理でエラーが発生しました。エラーコード=%2</source>
        <translation>Beim Öffnen von %1 ist ein Fehler aufgetreten. Fehlercode=%2</translation>
    </message>
    <message>
        <source>続き</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>同じ名前の組を同じ番号にする</source>
        <translation>Eine Nummer je Aufnahme</translation>
    </message>
    <message>
        <source>取り込み済みを除く</source>
        <translation>Bereits Importierte auslassen</translation>
    </message>
    <message>
        <source>100,000個が対象です（取り込み済み100,000個を除く）</source>
        <translation>100.000 Dateien ausgewählt (100.000 schon importiert)</translation>
    </message>
    <message>
        <source>開始番号を先フォルダの続きにする</source>
        <translation>Nummerierung im Ziel fortsetzen</translation>
    </message>
    <message>
        <source>撮影日時 %1（動画の記録時刻をUTCとみなした推定）</source>
        <translation>Aufgenommen %1 (geschätzt: Aufnahmezeit des Videos als UTC gelesen)</translation>
    </message>
    <message>
        <source>撮影日時 %1（動画の記録時刻を現地時刻とみなした推定）</source>
        <translation>Aufgenommen %1 (geschätzt: Aufnahmezeit des Videos als Ortszeit gelesen)</translation>
    </message>
    <message>
        <source>写真と動画</source>
        <translation>Fotos und Videos</translation>
    </message>
    <message>
        <source>撮影日時順での動画の記録時刻の読み方</source>
        <translation>Wie die Sortierung nach Aufnahmezeit die Aufnahmezeit eines Videos liest</translation>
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
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>撮影日時順で、動画の記録時刻をメーカーに合わせて読むか、UTCか現地時刻として読むか</source>
        <translation>Wie die Sortierung nach Aufnahmezeit die Aufnahmezeit eines Videos liest: wie sein Hersteller sie schreibt, als UTC oder als Ortszeit</translation>
    </message>
    <message>
        <source>100,000個が対象です（取り込み済みと重複100,000個を除く）</source>
        <translation>100.000 ausgewählt (100.000 importiert oder doppelt)</translation>
    </message>
    <message>
        <source>コピーを検証する</source>
        <translation>Kopien prüfen</translation>
    </message>
    <message>
        <source>取り込む</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>取り出し</source>
        <translation>Auswerfen</translation>
    </message>
    <message>
        <source>カード</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>カード「%1」（%2）</source>
        <translation>Karte „%1“ (%2)</translation>
    </message>
    <message>
        <source>カード「%1」（%2、%3個のファイル）</source>
        <translation>Karte „%1“ (%2, %3 Dateien)</translation>
    </message>
    <message>
        <source>%Y 年、%m 月、%d 日、%H 時、%M 分（撮影地の時計での撮影日時、なければ更新日時）、%% は %、/ で下のフォルダ</source>
        <translation>%Y Jahr, %m Monat, %d Tag, %H Stunde, %M Minute (der Aufnahme in der Ortszeit des Aufnahmeorts, sonst der Änderung), %% ist %, / legt einen Unterordner an</translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message numerus="yes">
        <source>%1個が対象です（取り込み済み%2個を除く）</source>
        <translation>
            <numerusform>%1 Datei ausgewählt (%2 schon importiert)</numerusform>
            <numerusform>%1 Dateien ausgewählt (%2 schon importiert)</numerusform>
        </translation>
    </message>
    <message>
        <source>対象ファイルはすべて取り込み済みです</source>
        <translation>Alle Dateien wurden bereits importiert</translation>
    </message>
    <message numerus="yes">
        <source>%1個が対象です（重複%2個を除く）</source>
        <translation>
            <numerusform>%1 Datei ausgewählt (%2 doppelt)</numerusform>
            <numerusform>%1 Dateien ausgewählt (%2 doppelt)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個が対象です（取り込み済みと重複%2個を除く）</source>
        <translation>
            <numerusform>%1 ausgewählt (%2 importiert oder doppelt)</numerusform>
            <numerusform>%1 ausgewählt (%2 importiert oder doppelt)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>この実行で転送したファイルに file.txt があるため、一覧を書き込みませんでした</source>
        <translation>Die Liste wurde nicht geschrieben, weil eine von diesem Lauf übertragene Datei file.txt heißt</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>元ファイルが残っているコピーのため、削除しました</source>
        <translation>gelöscht: eine Kopie, deren Quelldatei noch vorhanden ist</translation>
    </message>
    <message>
        <source>途中まで書き込まれたファイルのため、削除しました</source>
        <translation>gelöscht: eine unvollständige Datei</translation>
    </message>
    <message>
        <source>実行の記録にあるフォルダの外のため、何もしていません</source>
        <translation>unverändert gelassen: außerhalb der Ordner, die das Protokoll des Laufs nennt</translation>
    </message>
    <message>
        <source>記録と同じファイルか確かめられないため、何もしていません（元の名前: %1）</source>
        <translation>unverändert gelassen: das Protokoll kann nicht bestätigen, dass es die erfasste Datei ist (ihr Name vor dem Lauf: %1)</translation>
    </message>
    <message>
        <source>記録と違うファイルのため、何もしていません</source>
        <translation>unverändert gelassen: nicht die Datei, die das Protokoll erfasst hat</translation>
    </message>
    <message>
        <source>フォルダが見つからないため、次回の起動時にもう一度確かめます</source>
        <translation>Ordner nicht gefunden: wird beim nächsten Start erneut geprüft</translation>
    </message>
    <message>
        <source>前回の実行が途中で終わっていました。</source>
        <translation>Der letzte Lauf wurde unterbrochen.</translation>
    </message>
    <message>
        <source>移動の途中で終わり元ファイルが残っているため、コピーとして記録しました（元ファイル: %1）</source>
        <translation>als Kopie erfasst: das Verschieben brach ab, bevor die Quelldatei entfernt wurde (Quelldatei: %1)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>（ファイルは次の名前で残っています: %1）</source>
        <translation> (die Datei bleibt unter diesem Namen erhalten: %1)</translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>Abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>ほか%1個</source>
        <translation>
            <numerusform>und %1 weiterer</numerusform>
            <numerusform>und %1 weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>ホームフォルダがわからないため、実行の記録を置くフォルダがありません。HOME か XDG_STATE_HOME に絶対パスを指定してください</source>
        <translation>Es gibt keinen Ordner für die Protokolle der Läufe: der Benutzerordner ist unbekannt. Setzen Sie HOME oder XDG_STATE_HOME auf einen absoluten Pfad</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 はシンボリックリンクです。リンクを削除してください</source>
        <translation>Der Protokollordner %1 ist eine symbolische Verknüpfung. Entfernen Sie die Verknüpfung</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 はフォルダではありません。削除してください</source>
        <translation>Der Protokollordner %1 ist kein Ordner. Entfernen Sie ihn</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 の所有者が別のユーザーです。中の記録を確かめてから、フォルダを削除してください</source>
        <translation>Der Protokollordner %1 gehört einem anderen Benutzer. Prüfen Sie die Protokolle darin und entfernen Sie dann den Ordner</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 には別のユーザーも書き込めます。中の記録を確かめてから、書き込みを禁止してください（chmod 700）</source>
        <translation>Andere Benutzer können in den Protokollordner %1 schreiben. Prüfen Sie die Protokolle darin und unterbinden Sie das dann (chmod 700)</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 を使えません: %2</source>
        <translation>Der Protokollordner %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>実行の記録がシンボリックリンクです</source>
        <translation>Das Protokoll ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>実行の記録が通常のファイルではありません</source>
        <translation>Das Protokoll ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>実行の記録の所有者が別のユーザーです</source>
        <translation>Das Protokoll gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>実行の記録が大きすぎます（上限 %1 MiB）</source>
        <translation>Das Protokoll ist zu groß (höchstens %1 MiB)</translation>
    </message>
    <message>
        <source>実行の記録を作成できないため、実行しませんでした（記録がないと元に戻せません）。
%1</source>
        <translation>Es wurde nichts ausgeführt: Das Protokoll des Laufs kann nicht angelegt werden, und ohne es ließe sich der Lauf nicht rückgängig machen.
%1</translation>
    </message>
    <message>
        <source>絶対パスではありません: %1</source>
        <translation>Kein absoluter Pfad: %1</translation>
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
        <translation>Ersetzt die gleichnamige Datei im Zielordner</translation>
    </message>
    <message>
        <source>移動先に同名のファイルがあるため移動しません</source>
        <translation>Nicht verschoben: im Ziel liegt eine Datei gleichen Namens</translation>
    </message>
    <message>
        <source>新ファイル名が重複しています</source>
        <translation>Der neue Name ist doppelt vergeben</translation>
    </message>
    <message>
        <source>新ファイル名が長すぎます</source>
        <translation>Der neue Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>先フォルダに同じ番号のファイルがあります</source>
        <translation>Im Ziel liegt eine Datei mit dieser Nummer</translation>
    </message>
    <message>
        <source>先フォルダに同名のフォルダなどがあるため処理しません</source>
        <translation>Übersprungen: im Ziel trägt ein Ordner oder ein anderes Element, das keine Datei ist, diesen Namen</translation>
    </message>
    <message>
        <source>先フォルダに同じ内容のファイルがあるため除きます</source>
        <translation>Übersprungen: im Ziel liegt eine Datei mit gleichem Inhalt</translation>
    </message>
    <message>
        <source>同じ内容のファイルがこの中の前にあるため除きます</source>
        <translation>Übersprungen: derselbe Inhalt kommt früher in diesem Stapel vor</translation>
    </message>
</context>
<context>
    <name>RunUndo</name>
    <message>
        <source>2つ目の保存先: %1</source>
        <translation>Zweites Ziel: %1</translation>
    </message>
    <message>
        <source>元に戻せるものがありません</source>
        <translation>Es gibt nichts mehr rückgängig zu machen</translation>
    </message>
    <message>
        <source>実行後に名前が変わったか削除されています</source>
        <translation>Seit dem Lauf umbenannt oder gelöscht</translation>
    </message>
    <message>
        <source>コピー後に変更されたため削除しません</source>
        <translation>Nicht gelöscht: seit dem Kopieren verändert</translation>
    </message>
    <message>
        <source>戻しましたが、移動先のファイルを削除できません: %1</source>
        <translation>Zurückverschoben, aber die Datei im Ziel kann nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>元の場所に同じ名前のファイルがあります</source>
        <translation>Am ursprünglichen Ort liegt eine Datei gleichen Namens</translation>
    </message>
    <message>
        <source>実行の記録を読めません</source>
        <translation>Das Protokoll des Laufs kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>元に戻しました</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは元に戻していません。</source>
        <translation>
            <numerusform>%1 Datei nicht rückgängig gemacht.</numerusform>
            <numerusform>%1 Dateien nicht rückgängig gemacht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを元に戻せませんでした。</source>
        <translation>
            <numerusform>%1 Datei konnte nicht rückgängig gemacht werden.</numerusform>
            <numerusform>%1 Dateien konnten nicht rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>前回の実行が途中で終わっていたため、%1個のファイルを本来の名前に戻しました。</source>
        <translation>
            <numerusform>Der letzte Lauf wurde unterbrochen: %1 Datei hat ihren richtigen Namen zurückerhalten.</numerusform>
            <numerusform>Der letzte Lauf wurde unterbrochen: %1 Dateien haben ihre richtigen Namen zurückerhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>一覧の作成後に変更されたため削除しません</source>
        <translation>Nicht gelöscht, weil sie nach dem Schreiben der Liste geändert wurde</translation>
    </message>
    <message>
        <source>この実行はまだ終わっていません。終わってから元に戻してください</source>
        <translation>Dieser Lauf ist noch nicht beendet. Machen Sie ihn rückgängig, sobald er beendet ist</translation>
    </message>
    <message>
        <source>%1 の実行を元に戻しますか？
%2 → %3</source>
        <translation>Den Lauf vom %1 rückgängig machen?
%2 → %3</translation>
    </message>
    <message>
        <source>作成したフォルダ %1 は残します（%2）</source>
        <translation>Der vom Lauf angelegte Ordner %1 bleibt erhalten (%2)</translation>
    </message>
    <message numerus="yes">
        <source>作成した%1個のフォルダを削除します</source>
        <translation>
            <numerusform>Entfernt %1 vom Lauf angelegten Ordner</numerusform>
            <numerusform>Entfernt %1 vom Lauf angelegte Ordner</numerusform>
        </translation>
    </message>
    <message>
        <source>実行後に使われているため</source>
        <translation>er wurde seit dem Lauf benutzt</translation>
    </message>
    <message>
        <source>実行が作成したフォルダではなくなっているため</source>
        <translation>er ist nicht mehr der vom Lauf angelegte Ordner</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを元の場所に戻します</source>
        <translation>
            <numerusform>%1 Datei kommt an ihren ursprünglichen Ort zurück</numerusform>
            <numerusform>%1 Dateien kommen an ihren ursprünglichen Ort zurück</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のコピーを削除します</source>
        <translation>
            <numerusform>%1 Kopie wird gelöscht</numerusform>
            <numerusform>%1 Kopien werden gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個の記録は実行のフォルダの外を指しているため使いません</source>
        <translation>
            <numerusform>%1 Eintrag zeigt aus den Ordnern des Laufs hinaus und wird nicht verwendet</numerusform>
            <numerusform>%1 Einträge zeigen aus den Ordnern des Laufs hinaus und werden nicht verwendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個の置き換えたファイルを元に戻します</source>
        <translation>
            <numerusform>%1 ersetzte Datei kommt zurück</numerusform>
            <numerusform>%1 ersetzte Dateien kommen zurück</numerusform>
        </translation>
    </message>
    <message>
        <source>%1個のファイルは元に戻せません:</source>
        <translation>Für %1 Datei(en) ist kein Rückgängigmachen möglich:</translation>
    </message>
    <message>
        <source>置き換えた後に保管場所から移されたか削除されています</source>
        <translation>Nach dem Ersetzen vom Aufbewahrungsort verschoben oder gelöscht</translation>
    </message>
    <message>
        <source>記録に作成したフォルダの識別情報がないため</source>
        <translation>das Protokoll enthält keine Kennung des angelegten Ordners</translation>
    </message>
</context>
<context>
    <name>ScanReport</name>
    <message numerus="yes">
        <source>読み取れないフォルダまたはファイルが%1個あります。その中のファイルは対象になっていません。</source>
        <translation>
            <numerusform>%1 Ordner oder Datei konnte nicht gelesen werden; die Dateien darin sind nicht enthalten.</numerusform>
            <numerusform>%1 Ordner oder Dateien konnten nicht gelesen werden; die Dateien darin sind nicht enthalten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>新しいファイル名として使えない名前です</source>
        <translation>Der Name kann nicht als neuer Dateiname verwendet werden</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>同じ名前の元ファイルが残るため処理しません</source>
        <translation>Übersprungen: eine gleichnamige Quelldatei bleibt an ihrem Platz</translation>
    </message>
    <message>
        <source>コピーしましたが、元ファイルを削除できません: %1</source>
        <translation>Kopiert, aber die Quelldatei kann nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>処理が完了しました</source>
        <translation>Fertig</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを処理しました。</source>
        <translation>
            <numerusform>%1 Datei verarbeitet.</numerusform>
            <numerusform>%1 Dateien verarbeitet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは処理していません。</source>
        <translation>
            <numerusform>%1 Datei nicht verarbeitet.</numerusform>
            <numerusform>%1 Dateien nicht verarbeitet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを処理できませんでした。</source>
        <translation>
            <numerusform>%1 Datei konnte nicht verarbeitet werden.</numerusform>
            <numerusform>%1 Dateien konnten nicht verarbeitet werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>実行の確認後に先フォルダに同名のファイルが作られたため処理しません</source>
        <translation>Nicht verarbeitet, weil nach dem Bestätigen des Laufs eine gleichnamige Datei im Zielordner angelegt wurde</translation>
    </message>
    <message>
        <source>置き換えるファイルをごみ箱に移せません: %1</source>
        <translation>Die zu ersetzende Datei kann nicht in den Papierkorb verschoben werden: %1</translation>
    </message>
    <message>
        <source>ごみ箱を使えないため、置き換えたファイルを次の名前で残しました:</source>
        <translation>Es gibt keinen nutzbaren Papierkorb; die ersetzten Dateien wurden unter diesen Namen behalten:</translation>
    </message>
    <message>
        <source>コピーを読み返した内容が元ファイルと違うため元ファイルを残します</source>
        <translation>Die zurückgelesene Kopie weicht von der Originaldatei ab, daher bleibt die Originaldatei erhalten</translation>
    </message>
    <message>
        <source>コピーを読み返した内容が元ファイルと違うためコピーを削除しました</source>
        <translation>Die zurückgelesene Kopie weicht von der Originaldatei ab, daher wurde die Kopie entfernt</translation>
    </message>
    <message>
        <source>%1。コピーを削除できません: %2</source>
        <translation>%1. Die Kopie kann nicht entfernt werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1個のコピーを読み返して元ファイルと同じことを確かめました。</source>
        <translation>
            <numerusform>%1 Kopie zurückgelesen und als gleich mit der Originaldatei bestätigt.</numerusform>
            <numerusform>%1 Kopien zurückgelesen und als gleich mit den Originaldateien bestätigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>どのファイルも処理できませんでした</source>
        <translation>Keine Datei konnte verarbeitet werden</translation>
    </message>
</context>
</TS>
