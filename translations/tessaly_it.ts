<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BackupCopies</name>
    <message>
        <source>2つ目の保存先: %1</source>
        <translation>Seconda destinazione: %1</translation>
    </message>
    <message numerus="yes">
        <source>2つ目の保存先にある%1個のファイルが置き換えられます。</source>
        <translation>
            <numerusform>%1 file nella seconda destinazione verrà sostituito.</numerusform>
            <numerusform>%1 file nella seconda destinazione verranno sostituiti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先で新ファイル名が重なるため処理されません。</source>
        <translation>
            <numerusform>%1 file non verrà elaborato perché il suo nuovo nome è già occupato nella seconda destinazione.</numerusform>
            <numerusform>%1 file non verranno elaborati perché i loro nuovi nomi sono già occupati nella seconda destinazione.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先では新ファイル名が長すぎるため処理されません。</source>
        <translation>
            <numerusform>%1 file non verrà elaborato perché il suo nuovo nome è troppo lungo per la seconda destinazione.</numerusform>
            <numerusform>%1 file non verranno elaborati perché i loro nuovi nomi sono troppo lunghi per la seconda destinazione.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先に同名のフォルダなどがあるため処理されません。</source>
        <translation>
            <numerusform>%1 file non verrà elaborato perché nella seconda destinazione c&apos;è una cartella o un altro elemento con lo stesso nome.</numerusform>
            <numerusform>%1 file non verranno elaborati perché nella seconda destinazione ci sono cartelle o altri elementi con gli stessi nomi.</numerusform>
        </translation>
    </message>
    <message>
        <source>先フォルダにあるため2つ目の保存先にだけコピーします</source>
        <translation>Già nella destinazione: copiato solo nella seconda destinazione</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>2つ目の保存先を選択してください</source>
        <translation>Selezionare la seconda destinazione</translation>
    </message>
    <message>
        <source>2つ目の保存先が存在しません</source>
        <translation>La seconda destinazione non esiste</translation>
    </message>
    <message>
        <source>2つ目の保存先が先フォルダと同一フォルダです</source>
        <translation>La seconda destinazione è la cartella di destinazione</translation>
    </message>
    <message>
        <source>2つ目の保存先が元フォルダと同一フォルダです</source>
        <translation>La seconda destinazione è la cartella di origine</translation>
    </message>
    <message numerus="yes">
        <source>2つ目の保存先（%1）に%2個のファイルをコピーしました。</source>
        <translation>
            <numerusform>%2 file copiato nella seconda destinazione (%1).</numerusform>
            <numerusform>%2 file copiati nella seconda destinazione (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>そのうち%1個を読み返して確かめました。</source>
        <translation>
            <numerusform>%1 di essi è stato riletto e trovato uguale all&apos;origine.</numerusform>
            <numerusform>%1 di essi sono stati riletti e trovati uguali alle origini.</numerusform>
        </translation>
    </message>
    <message>
        <source>新規フォルダを作成できません</source>
        <translation>Impossibile creare la nuova cartella</translation>
    </message>
    <message>
        <source>日付ごとのフォルダの形式が正しくありません（空の部分、「.」「..」、先頭・末尾・連続の「/」は使えません）</source>
        <translation>Lo schema delle cartelle per data non è valido (non sono ammessi parti vuote, &quot;.&quot;, &quot;..&quot; e una &quot;/&quot; iniziale, finale o doppia)</translation>
    </message>
    <message>
        <source>日付ごとのフォルダ %1 を作成できません: %2</source>
        <translation>Impossibile creare la cartella per data %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>先フォルダにある%1個のファイルが置き換えられます。</source>
        <translation>
            <numerusform>%1 file nella cartella di destinazione verrà sostituito.</numerusform>
            <numerusform>%1 file nella cartella di destinazione verranno sostituiti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは移動先に同名のファイルがあるため移動されません。</source>
        <translation>
            <numerusform>%1 file non verrà spostato, perché nella destinazione c&apos;è un file con lo stesso nome.</numerusform>
            <numerusform>%1 file non verranno spostati, perché nella destinazione ci sono file con gli stessi nomi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは新ファイル名が重複するため処理されません。</source>
        <translation>
            <numerusform>%1 file verrà saltato, perché il suo nuovo nome è ripetuto.</numerusform>
            <numerusform>%1 file verranno saltati, perché i loro nuovi nomi sono ripetuti.</numerusform>
        </translation>
    </message>
    <message>
        <source>実行しますか？</source>
        <translation>Eseguire ora?</translation>
    </message>
    <message>
        <source>元フォルダを選択してください</source>
        <translation>Scegliere la cartella di origine</translation>
    </message>
    <message>
        <source>先フォルダを選択してください</source>
        <translation>Scegliere la cartella di destinazione</translation>
    </message>
    <message>
        <source>新規フォルダ名を入力してください</source>
        <translation>Inserire il nome della nuova cartella</translation>
    </message>
    <message>
        <source>新規フォルダ名に使用できない文字が含まれています</source>
        <translation>Il nome della nuova cartella contiene caratteri non consentiti</translation>
    </message>
    <message>
        <source>接頭文字に使用できない文字が含まれています</source>
        <translation>Il prefisso contiene caratteri non consentiti</translation>
    </message>
    <message>
        <source>元フォルダが存在しません</source>
        <translation>La cartella di origine non esiste</translation>
    </message>
    <message>
        <source>先フォルダが存在しません</source>
        <translation>La cartella di destinazione non esiste</translation>
    </message>
    <message>
        <source>番号桁数は、６桁以内にして下さい</source>
        <translation>Usare al massimo 6 cifre per il numero</translation>
    </message>
    <message>
        <source>番号桁数は、１桁以上にして下さい</source>
        <translation>Usare almeno 1 cifra per il numero</translation>
    </message>
    <message>
        <source>元フォルダと先フォルダが同一フォルダです</source>
        <translation>Le cartelle di origine e di destinazione sono la stessa cartella</translation>
    </message>
    <message>
        <source>対象ファイルがありません</source>
        <translation>Non ci sono file da elaborare</translation>
    </message>
    <message>
        <source>付番可能数を超えています</source>
        <translation>Ci sono più file di quanti le cifre ne possano numerare</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルが対象です。</source>
        <translation>
            <numerusform>%1 file selezionato.</numerusform>
            <numerusform>%1 file selezionati.</numerusform>
        </translation>
    </message>
    <message>
        <source>元フォルダと先フォルダが同一フォルダですが、実行しますか？</source>
        <translation>Le cartelle di origine e di destinazione sono la stessa cartella. Eseguire comunque?</translation>
    </message>
    <message>
        <source>元ファイルをファイルを削除しませんが、実行しますか？</source>
        <translation>I file di origine non verranno eliminati. Eseguire comunque?</translation>
    </message>
    <message>
        <source>接頭文字が未入力ですが、実行しますか？</source>
        <translation>Non è stato inserito alcun prefisso. Eseguire comunque?</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは新ファイル名が長すぎるため処理されません。</source>
        <translation>
            <numerusform>%1 file non verrà elaborato perché il suo nuovo nome è troppo lungo.</numerusform>
            <numerusform>%1 file non verranno elaborati perché i loro nuovi nomi sono troppo lunghi.</numerusform>
        </translation>
    </message>
    <message>
        <source>先フォルダの file.txt はごみ箱に移し、新しい一覧にします。</source>
        <translation>Il file file.txt nella cartella di destinazione va nel cestino e un nuovo elenco ne prende il posto.</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは先フォルダに同じ番号のファイルがあるため処理されません。</source>
        <translation>
            <numerusform>%1 file verrà saltato, perché nella destinazione c&apos;è un file con il suo numero.</numerusform>
            <numerusform>%1 file verranno saltati, perché nella destinazione ci sono file con i loro numeri.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは先フォルダに同名のフォルダなどがあるため処理されません。</source>
        <translation>
            <numerusform>%1 file verrà saltato, perché nella destinazione una cartella o un altro elemento che non è un file ha il suo nome.</numerusform>
            <numerusform>%1 file verranno saltati, perché nella destinazione cartelle o altri elementi che non sono file hanno i loro nomi.</numerusform>
        </translation>
    </message>
    <message>
        <source>作成したフォルダは削除しました。</source>
        <translation>Le cartelle create sono state eliminate.</translation>
    </message>
    <message>
        <source>%1 の空き容量が足りません（必要: %2、空き: %3）</source>
        <translation>Spazio libero insufficiente in %1 (necessario: %2, libero: %3)</translation>
    </message>
    <message>
        <source>フォルダ %1 に書き込めません: %2</source>
        <translation>Impossibile scrivere nella cartella %1: %2</translation>
    </message>
    <message>
        <source>この実行で転送するファイルに file.txt があるため、一覧を書き込めません</source>
        <translation>Impossibile scrivere l&apos;elenco, perché un file trasferito da questa esecuzione si chiama file.txt</translation>
    </message>
    <message>
        <source>日付ごとのフォルダの形式が正しくありません（「%」の後に使えるのは Y、m、d、H、M、% だけです）</source>
        <translation>Lo schema delle cartelle per data non è valido (dopo &quot;%&quot; sono ammessi solo Y, m, d, H, M e %)</translation>
    </message>
    <message>
        <source>2つ目の保存先にない取り込み済みの%1個のファイルを2つ目の保存先にコピーします。</source>
        <translation>%1 file già importati che mancano nella seconda destinazione verranno copiati lì.</translation>
    </message>
</context>
<context>
    <name>CaptureClock</name>
    <message>
        <source>EXIF（オフセットなし）</source>
        <translation>EXIF (senza offset)</translation>
    </message>
    <message>
        <source>EXIF（オフセット付き）</source>
        <translation>EXIF con offset</translation>
    </message>
    <message>
        <source>動画（オフセット付き）</source>
        <translation>video con offset</translation>
    </message>
    <message>
        <source>動画（UTCとみなす）</source>
        <translation>video come UTC</translation>
    </message>
    <message>
        <source>動画（現地時刻とみなす）</source>
        <translation>video come ora locale</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>data di modifica</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>「%1」は使用中のため取り出せません。使っているプログラムを閉じてから、もう一度取り出してください。</source>
        <translation>Impossibile espellere “%1” perché è in uso. Chiudere i programmi che lo stanno usando, poi espellere di nuovo la scheda.</translation>
    </message>
    <message>
        <source>「%1」は次のプログラムが使っているため取り出せません。閉じてから、もう一度取り出してください。
%2</source>
        <translation>Impossibile espellere “%1”: questi programmi lo stanno usando. Chiuderli, poi espellere di nuovo la scheda.
%2</translation>
    </message>
    <message>
        <source>「%1」を取り出せませんでした: %2</source>
        <translation>Impossibile espellere “%1”: %2</translation>
    </message>
    <message>
        <source>「%1」を取り出しました。カードを抜いてかまいません。</source>
        <translation>Espulsione di “%1” completata. Ora è possibile estrarre la scheda.</translation>
    </message>
</context>
<context>
    <name>CatalogOrder</name>
    <message>
        <source>１０万件を超えるソート出来ません</source>
        <translation>Impossibile ordinare più di 100.000 file</translation>
    </message>
    <message>
        <source>ソート用メモリを確保できません</source>
        <translation>Memoria insufficiente per ordinare i file</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>opzione sconosciuta: %1</translation>
    </message>
    <message>
        <source>オプションの指定が正しくありません: %1</source>
        <translation>le opzioni non sono valide: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>--%1 には %2 のどれかを指定してください</source>
        <translation>--%1 accetta uno tra %2</translation>
    </message>
    <message>
        <source>--ext、--all、--media、--pattern はどれか一つだけ指定してください</source>
        <translation>indicare solo una tra --ext, --all, --media e --pattern</translation>
    </message>
    <message>
        <source>--pattern にワイルドカードを指定してください</source>
        <translation>--pattern richiede uno schema con caratteri jolly</translation>
    </message>
    <message>
        <source>--ext に拡張子を指定してください</source>
        <translation>--ext richiede un&apos;estensione</translation>
    </message>
    <message>
        <source>--copy と --move は同時に指定できません</source>
        <translation>--copy e --move non possono essere indicati insieme</translation>
    </message>
    <message>
        <source>--copy か --move のどちらかを指定してください</source>
        <translation>indicare --copy o --move</translation>
    </message>
    <message>
        <source>元フォルダと先フォルダを指定してください</source>
        <translation>indicare la cartella di origine e la cartella di destinazione</translation>
    </message>
    <message>
        <source>余分な引数があります: %1</source>
        <translation>argomento in più: %1</translation>
    </message>
    <message>
        <source>--%1 には0以上の整数を指定してください</source>
        <translation>--%1 richiede un numero intero maggiore o uguale a 0</translation>
    </message>
    <message>
        <source>元に戻す実行の記録を指定してください</source>
        <translation>indicare il registro dell&apos;esecuzione da annullare</translation>
    </message>
    <message>
        <source>%1 いいえ（--force がありません）</source>
        <translation>%1 No (senza --force)</translation>
    </message>
    <message>
        <source>%1 はい（--force）</source>
        <translation>%1 Sì (--force)</translation>
    </message>
    <message>
        <source>%1 はい（--apply）</source>
        <translation>%1 Sì (--apply)</translation>
    </message>
    <message>
        <source>試行のみです。ファイルは変更していません。実行するには --apply を付けてください。</source>
        <translation>Solo una prova: nessun file è stato modificato. Aggiungere --apply per eseguire.</translation>
    </message>
    <message>
        <source>元に戻せる実行がありません</source>
        <translation>Non c&apos;è alcuna esecuzione da annullare</translation>
    </message>
    <message>
        <source>実行の記録を読み込めません: %1</source>
        <translation>Impossibile leggere il registro dell&apos;esecuzione: %1</translation>
    </message>
    <message>
        <source>記録: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>試行のみです。ファイルは変更していません。元に戻すには --apply を付けてください。</source>
        <translation>Solo una prova: nessun file è stato modificato. Aggiungere --apply per annullare.</translation>
    </message>
    <message>
        <source>詳しくは tessaly --help を見てください。</source>
        <translation>Vedere tessaly --help per maggiori informazioni.</translation>
    </message>
    <message>
        <source>不明なコマンドです: %1</source>
        <translation>comando sconosciuto: %1</translation>
    </message>
    <message>
        <source>処理中 %1/%2 (%3%)</source>
        <translation>Elaborazione %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>--%1 は一度だけ指定してください</source>
        <translation>indicare --%1 una sola volta</translation>
    </message>
    <message>
        <source>--start には0以上の整数か next を指定してください</source>
        <translation>--start richiede un numero intero maggiore o uguale a 0, oppure next</translation>
    </message>
    <message>
        <source>元フォルダを指定してください</source>
        <translation>indicare la cartella di origine</translation>
    </message>
    <message>
        <source>（カメラ不明）</source>
        <translation>(fotocamera sconosciuta)</translation>
    </message>
    <message>
        <source>%1個のファイル、%2台のカメラです。</source>
        <translation>%1 file da %2 fotocamera/e.</translation>
    </message>
    <message>
        <source>カードは見つかりません。</source>
        <translation>Nessuna scheda montata.</translation>
    </message>
    <message>
        <source>%1	%2	空き %3 / %4	%5個のファイル</source>
        <translation>%1	%2	%3 liberi su %4	%5 file</translation>
    </message>
    <message>
        <source>元フォルダはカードにないため、取り出しませんでした。</source>
        <translation>La cartella di origine non si trova su una scheda; non è stato espulso nulla.</translation>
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
        <translation>Uso:
  tessaly [CARTELLA]                         apre la finestra di dialogo (con
                                             CARTELLA come origine)
  tessaly run (--copy | --move) [opzioni] ORIGINE DEST
  tessaly undo [--apply] [--json] [REGISTRO]  annulla l&apos;ultima esecuzione (o
                                             quella di REGISTRO)
  tessaly cards                              mostra le schede montate
  tessaly cameras [--recursive] ORIGINE      elenca le fotocamere delle foto e
                                             dei video in ORIGINE, ognuna con il
                                             numero di file e le date del primo
                                             e dell&apos;ultimo scatto
  tessaly --help | --version

Senza --apply, run non scrive nulla e stampa una riga per file: il suo stato,
il file di origine, &quot; -&gt; &quot; e il nuovo nome. I file e le cartelle il cui nome
inizia con . vengono presi solo da uno schema che inizia anch&apos;esso con .

Opzioni di run:
  --copy                     copia i file
  --move                     sposta i file (elimina i file di origine)
  --ext EST                  prende i file con l&apos;estensione EST (predefinito: jpg);
                             ripeterla, o dare un elenco come jpg,jpeg, per più
                             estensioni
  --all                      prende tutti i file
  --media                    prende foto, file RAW, video e i file accessori dei
                             loro scatti (.xmp .thm .aae), lasciando fuori il resto
                             della scheda
  --pattern SCHEMA           prende i file che corrispondono ai caratteri jolly
                             (* e ?)
  --recursive                cerca anche nelle sottocartelle
  --sort name|natural|date|taken|none
                             ordine: per nome, per nome leggendo i numeri come
                             numeri, per data di modifica, per data di scatto,
                             come trovati (predefinito: name)
  --video-time auto|utc|local
                             come --sort taken legge l&apos;ora di registrazione di un
                             video: come la scrive il produttore, come UTC, come
                             ora locale (predefinito: auto)
  --prefix TESTO             il prefisso
  --start N|next             il primo numero (predefinito: 1); next prosegue la
                             numerazione del prefisso e delle cifre in DEST
  --digits N                 il numero di cifre (predefinito: 5)
  --keep-names               mantiene i nomi
  --group                    dà un solo numero ai file i cui nomi sono uguali fino
                             al primo . (IMG_0001.CR2 e IMG_0001.JPG)
  --skip-imported            esclude i file il cui contenuto è già in un file di
                             DEST o in un file precedente del gruppo
  --verify                   rilegge ogni copia dal disco e la confronta con la sua
                             origine (uno spostamento su un altro file system lo fa
                             sempre)
  --backup CARTELLA          copia anche ogni file, con lo stesso nome, nella
                             seconda destinazione CARTELLA (uno spostamento elimina
                             un&apos;origine solo dopo che entrambe le copie sono state
                             rilette e trovate uguali)
  --ext-case keep|lower|upper
                             estensione: invariata, minuscola, maiuscola
                             (predefinito: lower)
  --new-folder NOME          crea la nuova cartella NOME in DEST e vi mette i file
  --date-folders SCHEMA      mette ogni file nella cartella che SCHEMA indica per la
                             sua data: %Y %m %d %H %M sono anno, mese, giorno,
                             ora e minuto dello scatto, secondo l&apos;orologio del
                             luogo dello scatto (altrimenti della modifica),
                             %% è %, / crea una cartella sotto
                             (ad es. %Y/%m-%d)
  --show-times               aggiunge a ogni riga della prova la data di scatto
                             usata dall&apos;ordine e dalle cartelle per data, come
                             è stata letta e la fotocamera
  --list-file                scrive l&apos;elenco dei file file.txt
  --eject                    espelle la scheda di ORIGINE una volta elaborati
                             tutti i file
  --apply                    esegue
  --force                    esegue anche in caso di conflitti di nomi (una copia
                             sostituisce; uno spostamento su un nome occupato e i
                             nomi ripetuti vengono saltati e segnalati)
  --json                     scrive un oggetto JSON per riga

Opzioni di undo:
  --apply                    annulla (senza, mostra solo cosa verrebbe annullato)
  --json                     scrive un oggetto JSON per riga

Stato di uscita:
  0  successo
  1  rifiutato prima dell&apos;esecuzione (non è stato scritto nulla)
  2  errore nella riga di comando
  3  eseguito, ma alcuni file non sono stati elaborati o alcune cartelle non sono
     state lette
  4  avvio impossibile (il registro non è leggibile, ...)

Vedere man tessaly per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>画面がないため、ダイアログを開けません。端末では tessaly run (--copy | --move) 元フォルダ 先フォルダ を使ってください。</source>
        <translation>Non c&apos;è uno schermo su cui aprire la finestra. In un terminale, usare tessaly run (--copy | --move) ORIGINE DEST.</translation>
    </message>
    <message>
        <source>run、undo、cameras か cards を指定してください</source>
        <translation>indicare run, undo, cameras o cards</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>2つ目の保存先</source>
        <translation>Seconda copia</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>2つ目の保存先を選択</source>
        <translation>Scegli la seconda destinazione</translation>
    </message>
    <message>
        <source>元フォルダ参照</source>
        <translation>Origine...</translation>
    </message>
    <message>
        <source>先フォルダ参照</source>
        <translation>Destinazione...</translation>
    </message>
    <message>
        <source>新規フォルダ作成</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>日付ごとのフォルダ</source>
        <translation>Cartelle per data</translation>
    </message>
    <message>
        <source>元ファイルを削除する</source>
        <translation>Elimina originali</translation>
    </message>
    <message>
        <source>サブフォルダも検索する</source>
        <translation>Includi sottocartelle</translation>
    </message>
    <message>
        <source>リネームしない</source>
        <translation>Mantieni nomi</translation>
    </message>
    <message>
        <source>更新テキストを作成する</source>
        <translation>Scrivi un elenco</translation>
    </message>
    <message>
        <source>対象の選択方法</source>
        <translation>File da prendere</translation>
    </message>
    <message>
        <source>拡張子指定</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>その他拡張子</source>
        <translation>Altra</translation>
    </message>
    <message>
        <source>全ファイル</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>ワイルドカード指定</source>
        <translation>Caratteri jolly</translation>
    </message>
    <message>
        <source>リネーム規則</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>接頭文字</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>開始番号</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>番号桁数</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>拡張子変換</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>小文字</source>
        <translation>Minusc.</translation>
    </message>
    <message>
        <source>大文字</source>
        <translation>Maiusc.</translation>
    </message>
    <message>
        <source>ソート順</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>名前順</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>自然順</source>
        <translation>Naturale</translation>
    </message>
    <message>
        <source>更新日</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>撮影日時</source>
        <translation>Scatto</translation>
    </message>
    <message>
        <source>ソート無し</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>リスト更新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>選択ファイル削除</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>対象ファイル削除</source>
        <translation>Elimina tutti</translation>
    </message>
    <message>
        <source>未検索</source>
        <translation>Non cercato</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>画像情報エリア</source>
        <translation>Informazioni immagine</translation>
    </message>
    <message>
        <source>プレビューエリア</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>進捗状況</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>フォルダ名</source>
        <translation>Nome cartella</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>%1を削除してもよろしいですか？</source>
        <translation>Eliminare %1?</translation>
    </message>
    <message numerus="yes">
        <source>対象となっている%1ファイルを全て削除してもよろしいですか？</source>
        <translation>
            <numerusform>Eliminare il file elencato (%1)?</numerusform>
            <numerusform>Eliminare tutti i %1 file elencati?</numerusform>
        </translation>
    </message>
    <message>
        <source>フォルダ%1を削除しますか？</source>
        <translation>Eliminare la cartella %1?</translation>
    </message>
    <message>
        <source>フォルダを削除できません</source>
        <translation>Impossibile eliminare la cartella</translation>
    </message>
    <message>
        <source>元フォルダ名</source>
        <translation>Cartella di origine</translation>
    </message>
    <message>
        <source>元ファイル名</source>
        <translation>File di origine</translation>
    </message>
    <message>
        <source>先ファイル名</source>
        <translation>Nuovo nome</translation>
    </message>
    <message>
        <source>先フォルダ名</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>フォルダを選択してください</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>100,000個のファイルが対象です。</source>
        <translation>100.000 file selezionati.</translation>
    </message>
    <message>
        <source>このファイルはプレビューできません</source>
        <translation>Anteprima non disponibile</translation>
    </message>
    <message>
        <source>撮影日時が無いため更新日時で並べています</source>
        <translation>Nessuna data di scatto: ordinato per data di modifica</translation>
    </message>
    <message>
        <source>撮影日時 %1</source>
        <translation>Scattato il %1</translation>
    </message>
    <message>
        <source>ファイル名を取得できませんでした。</source>
        <translation>Impossibile leggere il nome del file.</translation>
    </message>
    <message>
        <source>ファイル一覧</source>
        <translation>Elenco file</translation>
    </message>
    <message>
        <source>終了しますか？</source>
        <translation>Uscire dal programma?</translation>
    </message>
    <message>
        <source>このファイルはオープンできません</source>
        <translation>Impossibile aprire questo file</translation>
    </message>
    <message>
        <source>拡張子%1に関連付けられたプログラムでオープンしますか？</source>
        <translation>Aprirlo con il programma associato all&apos;estensione %1?</translation>
    </message>
    <message>
        <source>%1のオープン処理でエラーが発生しました。エラーコード=%2</source>
        <translation>Si è verificato un errore durante l&apos;apertura di %1. Codice di errore=%2</translation>
    </message>
    <message>
        <source>続き</source>
        <translation>Segue</translation>
    </message>
    <message>
        <source>同じ名前の組を同じ番号にする</source>
        <translation>Un numero per scatto</translation>
    </message>
    <message>
        <source>取り込み済みを除く</source>
        <translation>Escludi già importati</translation>
    </message>
    <message>
        <source>100,000個が対象です（取り込み済み100,000個を除く）</source>
        <translation>100.000 file selezionati (100.000 già importati)</translation>
    </message>
    <message>
        <source>開始番号を先フォルダの続きにする</source>
        <translation>Prosegui la numerazione della destinazione</translation>
    </message>
    <message>
        <source>撮影日時 %1（動画の記録時刻をUTCとみなした推定）</source>
        <translation>Scattato il %1 (stima: ora di registrazione del video letta come UTC)</translation>
    </message>
    <message>
        <source>撮影日時 %1（動画の記録時刻を現地時刻とみなした推定）</source>
        <translation>Scattato il %1 (stima: ora di registrazione del video letta come ora locale)</translation>
    </message>
    <message>
        <source>写真と動画</source>
        <translation>Foto e video</translation>
    </message>
    <message>
        <source>撮影日時順での動画の記録時刻の読み方</source>
        <translation>Come l&apos;ordine per data di scatto legge l&apos;ora di registrazione di un video</translation>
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
        <translation>Locale</translation>
    </message>
    <message>
        <source>撮影日時順で、動画の記録時刻をメーカーに合わせて読むか、UTCか現地時刻として読むか</source>
        <translation>Come l&apos;ordine per data di scatto legge l&apos;ora di registrazione di un video: come la scrive il produttore, come UTC o come ora locale</translation>
    </message>
    <message>
        <source>100,000個が対象です（取り込み済みと重複100,000個を除く）</source>
        <translation>100.000 file selezionati (100.000 importati o ripetuti)</translation>
    </message>
    <message>
        <source>コピーを検証する</source>
        <translation>Verifica copie</translation>
    </message>
    <message>
        <source>取り込む</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>取り出し</source>
        <translation>Espelli</translation>
    </message>
    <message>
        <source>カード</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>カード「%1」（%2）</source>
        <translation>Scheda “%1” (%2)</translation>
    </message>
    <message>
        <source>カード「%1」（%2、%3個のファイル）</source>
        <translation>Scheda “%1” (%2, %3 file)</translation>
    </message>
    <message>
        <source>%Y 年、%m 月、%d 日、%H 時、%M 分（撮影地の時計での撮影日時、なければ更新日時）、%% は %、/ で下のフォルダ</source>
        <translation>%Y anno, %m mese, %d giorno, %H ora, %M minuto (dello scatto, secondo l&apos;orologio del luogo dello scatto, altrimenti della modifica), %% è %, / crea una cartella sotto</translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message numerus="yes">
        <source>%1個が対象です（取り込み済み%2個を除く）</source>
        <translation>
            <numerusform>%1 file selezionato (%2 già importati)</numerusform>
            <numerusform>%1 file selezionati (%2 già importati)</numerusform>
        </translation>
    </message>
    <message>
        <source>対象ファイルはすべて取り込み済みです</source>
        <translation>Tutti i file sono già stati importati</translation>
    </message>
    <message numerus="yes">
        <source>%1個が対象です（重複%2個を除く）</source>
        <translation>
            <numerusform>%1 file selezionato (%2 ripetuti)</numerusform>
            <numerusform>%1 file selezionati (%2 ripetuti)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個が対象です（取り込み済みと重複%2個を除く）</source>
        <translation>
            <numerusform>%1 file selezionato (%2 importati o ripetuti)</numerusform>
            <numerusform>%1 file selezionati (%2 importati o ripetuti)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>この実行で転送したファイルに file.txt があるため、一覧を書き込みませんでした</source>
        <translation>L&apos;elenco non è stato scritto, perché un file trasferito da questa esecuzione si chiama file.txt</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>元ファイルが残っているコピーのため、削除しました</source>
        <translation>eliminato: una copia il cui file di origine è ancora presente</translation>
    </message>
    <message>
        <source>途中まで書き込まれたファイルのため、削除しました</source>
        <translation>eliminato: un file incompleto</translation>
    </message>
    <message>
        <source>実行の記録にあるフォルダの外のため、何もしていません</source>
        <translation>lasciato com&apos;è: fuori dalle cartelle indicate dal registro dell&apos;esecuzione</translation>
    </message>
    <message>
        <source>記録と同じファイルか確かめられないため、何もしていません（元の名前: %1）</source>
        <translation>lasciato com&apos;è: il registro non può confermare che sia il file registrato (il suo nome prima dell&apos;esecuzione: %1)</translation>
    </message>
    <message>
        <source>記録と違うファイルのため、何もしていません</source>
        <translation>lasciato com&apos;è: non è il file registrato nel registro</translation>
    </message>
    <message>
        <source>フォルダが見つからないため、次回の起動時にもう一度確かめます</source>
        <translation>cartella non trovata: verrà ricontrollata al prossimo avvio</translation>
    </message>
    <message>
        <source>前回の実行が途中で終わっていました。</source>
        <translation>L&apos;ultima esecuzione è stata interrotta.</translation>
    </message>
    <message>
        <source>移動の途中で終わり元ファイルが残っているため、コピーとして記録しました（元ファイル: %1）</source>
        <translation>registrato come copia: lo spostamento si è interrotto prima che il file di origine fosse rimosso (file di origine: %1)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>（ファイルは次の名前で残っています: %1）</source>
        <translation> (il file resta con questo nome: %1)</translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>Interrotto</translation>
    </message>
    <message numerus="yes">
        <source>ほか%1個</source>
        <translation>
            <numerusform>e %1 altro</numerusform>
            <numerusform>e altri %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>ホームフォルダがわからないため、実行の記録を置くフォルダがありません。HOME か XDG_STATE_HOME に絶対パスを指定してください</source>
        <translation>Non c&apos;è alcuna cartella in cui tenere i registri delle esecuzioni: la cartella home è sconosciuta. Impostare HOME o XDG_STATE_HOME su un percorso assoluto</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 はシンボリックリンクです。リンクを削除してください</source>
        <translation>La cartella dei registri %1 è un collegamento simbolico. Rimuovere il collegamento</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 はフォルダではありません。削除してください</source>
        <translation>La cartella dei registri %1 non è una cartella. Rimuoverla</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 の所有者が別のユーザーです。中の記録を確かめてから、フォルダを削除してください</source>
        <translation>La cartella dei registri %1 appartiene a un altro utente. Controllare i registri che contiene, poi rimuovere la cartella</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 には別のユーザーも書き込めます。中の記録を確かめてから、書き込みを禁止してください（chmod 700）</source>
        <translation>Altri utenti possono scrivere nella cartella dei registri %1. Controllare i registri che contiene, poi impedirlo (chmod 700)</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 を使えません: %2</source>
        <translation>Impossibile usare la cartella dei registri %1: %2</translation>
    </message>
    <message>
        <source>実行の記録がシンボリックリンクです</source>
        <translation>Il registro è un collegamento simbolico</translation>
    </message>
    <message>
        <source>実行の記録が通常のファイルではありません</source>
        <translation>Il registro non è un file normale</translation>
    </message>
    <message>
        <source>実行の記録の所有者が別のユーザーです</source>
        <translation>Il registro appartiene a un altro utente</translation>
    </message>
    <message>
        <source>実行の記録が大きすぎます（上限 %1 MiB）</source>
        <translation>Il registro è troppo grande (al massimo %1 MiB)</translation>
    </message>
    <message>
        <source>実行の記録を作成できないため、実行しませんでした（記録がないと元に戻せません）。
%1</source>
        <translation>Non è stato fatto nulla: impossibile creare il registro dell&apos;esecuzione, e senza di esso l&apos;esecuzione non potrebbe essere annullata.
%1</translation>
    </message>
    <message>
        <source>絶対パスではありません: %1</source>
        <translation>Non è un percorso assoluto: %1</translation>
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
        <translation>Sostituisce il file con lo stesso nome nella cartella di destinazione</translation>
    </message>
    <message>
        <source>移動先に同名のファイルがあるため移動しません</source>
        <translation>Non spostato: nella destinazione c&apos;è un file con lo stesso nome</translation>
    </message>
    <message>
        <source>新ファイル名が重複しています</source>
        <translation>Il nuovo nome è ripetuto</translation>
    </message>
    <message>
        <source>新ファイル名が長すぎます</source>
        <translation>Il nuovo nome del file è troppo lungo</translation>
    </message>
    <message>
        <source>先フォルダに同じ番号のファイルがあります</source>
        <translation>Nella destinazione c&apos;è un file con questo numero</translation>
    </message>
    <message>
        <source>先フォルダに同名のフォルダなどがあるため処理しません</source>
        <translation>Saltato: nella destinazione una cartella o un altro elemento che non è un file ha questo nome</translation>
    </message>
    <message>
        <source>先フォルダに同じ内容のファイルがあるため除きます</source>
        <translation>Saltato: nella destinazione c&apos;è un file con lo stesso contenuto</translation>
    </message>
    <message>
        <source>同じ内容のファイルがこの中の前にあるため除きます</source>
        <translation>Saltato: lo stesso contenuto compare prima in questo gruppo</translation>
    </message>
</context>
<context>
    <name>RunUndo</name>
    <message>
        <source>2つ目の保存先: %1</source>
        <translation>Seconda destinazione: %1</translation>
    </message>
    <message>
        <source>元に戻せるものがありません</source>
        <translation>Non resta nulla da annullare</translation>
    </message>
    <message>
        <source>実行後に名前が変わったか削除されています</source>
        <translation>Rinominato o eliminato dopo l&apos;esecuzione</translation>
    </message>
    <message>
        <source>コピー後に変更されたため削除しません</source>
        <translation>Non eliminato: modificato dopo la copia</translation>
    </message>
    <message>
        <source>戻しましたが、移動先のファイルを削除できません: %1</source>
        <translation>Riportato indietro, ma impossibile eliminare il file nella destinazione: %1</translation>
    </message>
    <message>
        <source>元の場所に同じ名前のファイルがあります</source>
        <translation>Nella posizione originale c&apos;è un file con lo stesso nome</translation>
    </message>
    <message>
        <source>実行の記録を読めません</source>
        <translation>Impossibile leggere il registro dell&apos;esecuzione</translation>
    </message>
    <message>
        <source>元に戻しました</source>
        <translation>Annullato</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは元に戻していません。</source>
        <translation>
            <numerusform>%1 file non annullato.</numerusform>
            <numerusform>%1 file non annullati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを元に戻せませんでした。</source>
        <translation>
            <numerusform>Impossibile annullare %1 file.</numerusform>
            <numerusform>Impossibile annullare %1 file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>前回の実行が途中で終わっていたため、%1個のファイルを本来の名前に戻しました。</source>
        <translation>
            <numerusform>L&apos;ultima esecuzione è stata interrotta: %1 file ha riavuto il suo nome corretto.</numerusform>
            <numerusform>L&apos;ultima esecuzione è stata interrotta: %1 file hanno riavuto i loro nomi corretti.</numerusform>
        </translation>
    </message>
    <message>
        <source>一覧の作成後に変更されたため削除しません</source>
        <translation>Non eliminato perché modificato dopo la scrittura dell&apos;elenco</translation>
    </message>
    <message>
        <source>この実行はまだ終わっていません。終わってから元に戻してください</source>
        <translation>Questa esecuzione non è ancora terminata. Annullarla una volta terminata</translation>
    </message>
    <message>
        <source>%1 の実行を元に戻しますか？
%2 → %3</source>
        <translation>Annullare l&apos;esecuzione del %1?
%2 → %3</translation>
    </message>
    <message>
        <source>作成したフォルダ %1 は残します（%2）</source>
        <translation>La cartella %1 creata dall&apos;esecuzione resta (%2)</translation>
    </message>
    <message numerus="yes">
        <source>作成した%1個のフォルダを削除します</source>
        <translation>
            <numerusform>Rimuove %1 cartella creata dall&apos;esecuzione</numerusform>
            <numerusform>Rimuove %1 cartelle create dall&apos;esecuzione</numerusform>
        </translation>
    </message>
    <message>
        <source>実行後に使われているため</source>
        <translation>è stata usata dopo l&apos;esecuzione</translation>
    </message>
    <message>
        <source>実行が作成したフォルダではなくなっているため</source>
        <translation>non è più la cartella creata dall&apos;esecuzione</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを元の場所に戻します</source>
        <translation>
            <numerusform>%1 file tornerà dove si trovava</numerusform>
            <numerusform>%1 file torneranno dove si trovavano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のコピーを削除します</source>
        <translation>
            <numerusform>%1 copia verrà eliminata</numerusform>
            <numerusform>%1 copie verranno eliminate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個の記録は実行のフォルダの外を指しているため使いません</source>
        <translation>
            <numerusform>%1 voce punta fuori dalle cartelle dell&apos;esecuzione e non viene usata</numerusform>
            <numerusform>%1 voci puntano fuori dalle cartelle dell&apos;esecuzione e non vengono usate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個の置き換えたファイルを元に戻します</source>
        <translation>
            <numerusform>%1 file sostituito tornerà</numerusform>
            <numerusform>%1 file sostituiti torneranno</numerusform>
        </translation>
    </message>
    <message>
        <source>%1個のファイルは元に戻せません:</source>
        <translation>Impossibile ripristinare %1 file:</translation>
    </message>
    <message>
        <source>置き換えた後に保管場所から移されたか削除されています</source>
        <translation>Spostato o eliminato dal luogo in cui era conservato dopo la sostituzione</translation>
    </message>
    <message>
        <source>記録に作成したフォルダの識別情報がないため</source>
        <translation>il registro non identifica la cartella creata dall&apos;esecuzione</translation>
    </message>
</context>
<context>
    <name>ScanReport</name>
    <message numerus="yes">
        <source>読み取れないフォルダまたはファイルが%1個あります。その中のファイルは対象になっていません。</source>
        <translation>
            <numerusform>Impossibile leggere %1 cartella o file; i file che contiene non sono inclusi.</numerusform>
            <numerusform>Impossibile leggere %1 cartelle o file; i file che contengono non sono inclusi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>新しいファイル名として使えない名前です</source>
        <translation>Il nome non può essere usato come nuovo nome di file</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>同じ名前の元ファイルが残るため処理しません</source>
        <translation>Saltato: un file di origine con lo stesso nome resta al suo posto</translation>
    </message>
    <message>
        <source>コピーしましたが、元ファイルを削除できません: %1</source>
        <translation>Copiato, ma impossibile eliminare il file di origine: %1</translation>
    </message>
    <message>
        <source>処理が完了しました</source>
        <translation>Fatto</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを処理しました。</source>
        <translation>
            <numerusform>%1 file elaborato.</numerusform>
            <numerusform>%1 file elaborati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは処理していません。</source>
        <translation>
            <numerusform>%1 file non elaborato.</numerusform>
            <numerusform>%1 file non elaborati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを処理できませんでした。</source>
        <translation>
            <numerusform>Impossibile elaborare %1 file.</numerusform>
            <numerusform>Impossibile elaborare %1 file.</numerusform>
        </translation>
    </message>
    <message>
        <source>実行の確認後に先フォルダに同名のファイルが作られたため処理しません</source>
        <translation>Non elaborato perché un file con lo stesso nome è stato creato nella cartella di destinazione dopo la conferma dell&apos;esecuzione</translation>
    </message>
    <message>
        <source>置き換えるファイルをごみ箱に移せません: %1</source>
        <translation>Impossibile spostare nel cestino il file da sostituire: %1</translation>
    </message>
    <message>
        <source>ごみ箱を使えないため、置き換えたファイルを次の名前で残しました:</source>
        <translation>Non c&apos;è un cestino utilizzabile; i file sostituiti sono stati conservati con questi nomi:</translation>
    </message>
    <message>
        <source>コピーを読み返した内容が元ファイルと違うため元ファイルを残します</source>
        <translation>La copia riletta è diversa dal file originale, quindi il file originale viene mantenuto</translation>
    </message>
    <message>
        <source>コピーを読み返した内容が元ファイルと違うためコピーを削除しました</source>
        <translation>La copia riletta è diversa dal file originale, quindi la copia è stata rimossa</translation>
    </message>
    <message>
        <source>%1。コピーを削除できません: %2</source>
        <translation>%1. Impossibile rimuovere la copia: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1個のコピーを読み返して元ファイルと同じことを確かめました。</source>
        <translation>
            <numerusform>%1 copia riletta e trovata uguale al file originale.</numerusform>
            <numerusform>%1 copie rilette e trovate uguali ai file originali.</numerusform>
        </translation>
    </message>
    <message>
        <source>どのファイルも処理できませんでした</source>
        <translation>Non è stato possibile elaborare alcun file</translation>
    </message>
</context>
</TS>
