<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BackupCopies</name>
    <message>
        <source>2つ目の保存先: %1</source>
        <translation>Segundo destino: %1</translation>
    </message>
    <message numerus="yes">
        <source>2つ目の保存先にある%1個のファイルが置き換えられます。</source>
        <translation>
            <numerusform>%1 archivo del segundo destino se reemplazará.</numerusform>
            <numerusform>%1 archivos del segundo destino se reemplazarán.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先で新ファイル名が重なるため処理されません。</source>
        <translation>
            <numerusform>%1 archivo no se procesará porque su nuevo nombre ya está ocupado en el segundo destino.</numerusform>
            <numerusform>%1 archivos no se procesarán porque sus nuevos nombres ya están ocupados en el segundo destino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先では新ファイル名が長すぎるため処理されません。</source>
        <translation>
            <numerusform>%1 archivo no se procesará porque su nuevo nombre es demasiado largo para el segundo destino.</numerusform>
            <numerusform>%1 archivos no se procesarán porque sus nuevos nombres son demasiado largos para el segundo destino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先に同名のフォルダなどがあるため処理されません。</source>
        <translation>
            <numerusform>%1 archivo no se procesará porque en el segundo destino hay una carpeta u otro elemento con el mismo nombre.</numerusform>
            <numerusform>%1 archivos no se procesarán porque en el segundo destino hay carpetas u otros elementos con los mismos nombres.</numerusform>
        </translation>
    </message>
    <message>
        <source>先フォルダにあるため2つ目の保存先にだけコピーします</source>
        <translation>Ya está en el destino: se copia solo al segundo destino</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>2つ目の保存先を選択してください</source>
        <translation>Seleccione el segundo destino</translation>
    </message>
    <message>
        <source>2つ目の保存先が存在しません</source>
        <translation>El segundo destino no existe</translation>
    </message>
    <message>
        <source>2つ目の保存先が先フォルダと同一フォルダです</source>
        <translation>El segundo destino es la carpeta de destino</translation>
    </message>
    <message>
        <source>2つ目の保存先が元フォルダと同一フォルダです</source>
        <translation>El segundo destino es la carpeta de origen</translation>
    </message>
    <message numerus="yes">
        <source>2つ目の保存先（%1）に%2個のファイルをコピーしました。</source>
        <translation>
            <numerusform>Se copió %2 archivo en el segundo destino (%1).</numerusform>
            <numerusform>Se copiaron %2 archivos en el segundo destino (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>そのうち%1個を読み返して確かめました。</source>
        <translation>
            <numerusform>%1 de ellos se releyó y resultó igual a su origen.</numerusform>
            <numerusform>%1 de ellos se releyeron y resultaron iguales a sus orígenes.</numerusform>
        </translation>
    </message>
    <message>
        <source>新規フォルダを作成できません</source>
        <translation>No se puede crear la carpeta nueva</translation>
    </message>
    <message>
        <source>日付ごとのフォルダの形式が正しくありません（空の部分、「.」「..」、先頭・末尾・連続の「/」は使えません）</source>
        <translation>El patrón de las carpetas por fecha no es válido (no se admiten partes vacías, «.», «..» ni una «/» al principio, al final o repetida)</translation>
    </message>
    <message>
        <source>日付ごとのフォルダ %1 を作成できません: %2</source>
        <translation>No se puede crear la carpeta por fecha %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>先フォルダにある%1個のファイルが置き換えられます。</source>
        <translation>
            <numerusform>%1 archivo de la carpeta de destino se reemplazará.</numerusform>
            <numerusform>%1 archivos de la carpeta de destino se reemplazarán.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは移動先に同名のファイルがあるため移動されません。</source>
        <translation>
            <numerusform>%1 archivo no se moverá, porque en el destino hay un archivo con el mismo nombre.</numerusform>
            <numerusform>%1 archivos no se moverán, porque en el destino hay archivos con los mismos nombres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは新ファイル名が重複するため処理されません。</source>
        <translation>
            <numerusform>%1 archivo se omitirá, porque su nuevo nombre está repetido.</numerusform>
            <numerusform>%1 archivos se omitirán, porque sus nuevos nombres están repetidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>実行しますか？</source>
        <translation>¿Ejecutar ahora?</translation>
    </message>
    <message>
        <source>元フォルダを選択してください</source>
        <translation>Elija la carpeta de origen</translation>
    </message>
    <message>
        <source>先フォルダを選択してください</source>
        <translation>Elija la carpeta de destino</translation>
    </message>
    <message>
        <source>新規フォルダ名を入力してください</source>
        <translation>Escriba el nombre de la carpeta nueva</translation>
    </message>
    <message>
        <source>新規フォルダ名に使用できない文字が含まれています</source>
        <translation>El nombre de la carpeta nueva contiene caracteres no permitidos</translation>
    </message>
    <message>
        <source>接頭文字に使用できない文字が含まれています</source>
        <translation>El prefijo contiene caracteres no permitidos</translation>
    </message>
    <message>
        <source>元フォルダが存在しません</source>
        <translation>La carpeta de origen no existe</translation>
    </message>
    <message>
        <source>先フォルダが存在しません</source>
        <translation>La carpeta de destino no existe</translation>
    </message>
    <message>
        <source>番号桁数は、６桁以内にして下さい</source>
        <translation>Use como máximo 6 dígitos para el número</translation>
    </message>
    <message>
        <source>番号桁数は、１桁以上にして下さい</source>
        <translation>Use al menos 1 dígito para el número</translation>
    </message>
    <message>
        <source>元フォルダと先フォルダが同一フォルダです</source>
        <translation>Las carpetas de origen y de destino son la misma carpeta</translation>
    </message>
    <message>
        <source>対象ファイルがありません</source>
        <translation>No hay archivos que procesar</translation>
    </message>
    <message>
        <source>付番可能数を超えています</source>
        <translation>Hay más archivos de los que pueden numerarse con esos dígitos</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルが対象です。</source>
        <translation>
            <numerusform>%1 archivo seleccionado.</numerusform>
            <numerusform>%1 archivos seleccionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>元フォルダと先フォルダが同一フォルダですが、実行しますか？</source>
        <translation>Las carpetas de origen y de destino son la misma carpeta. ¿Ejecutar de todos modos?</translation>
    </message>
    <message>
        <source>元ファイルをファイルを削除しませんが、実行しますか？</source>
        <translation>Los archivos de origen no se eliminarán. ¿Ejecutar de todos modos?</translation>
    </message>
    <message>
        <source>接頭文字が未入力ですが、実行しますか？</source>
        <translation>No se ha escrito ningún prefijo. ¿Ejecutar de todos modos?</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは新ファイル名が長すぎるため処理されません。</source>
        <translation>
            <numerusform>%1 archivo no se procesará porque su nuevo nombre es demasiado largo.</numerusform>
            <numerusform>%1 archivos no se procesarán porque sus nuevos nombres son demasiado largos.</numerusform>
        </translation>
    </message>
    <message>
        <source>先フォルダの file.txt はごみ箱に移し、新しい一覧にします。</source>
        <translation>El archivo file.txt de la carpeta de destino va a la papelera y una lista nueva ocupa su lugar.</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは先フォルダに同じ番号のファイルがあるため処理されません。</source>
        <translation>
            <numerusform>%1 archivo se omitirá, porque en el destino hay un archivo con su número.</numerusform>
            <numerusform>%1 archivos se omitirán, porque en el destino hay archivos con sus números.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは先フォルダに同名のフォルダなどがあるため処理されません。</source>
        <translation>
            <numerusform>%1 archivo se omitirá, porque en el destino una carpeta u otro elemento que no es un archivo tiene su nombre.</numerusform>
            <numerusform>%1 archivos se omitirán, porque en el destino carpetas u otros elementos que no son archivos tienen sus nombres.</numerusform>
        </translation>
    </message>
    <message>
        <source>作成したフォルダは削除しました。</source>
        <translation>Se han eliminado las carpetas creadas.</translation>
    </message>
    <message>
        <source>%1 の空き容量が足りません（必要: %2、空き: %3）</source>
        <translation>No hay espacio libre suficiente en %1 (necesario: %2, libre: %3)</translation>
    </message>
    <message>
        <source>フォルダ %1 に書き込めません: %2</source>
        <translation>No se puede escribir en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>この実行で転送するファイルに file.txt があるため、一覧を書き込めません</source>
        <translation>No se puede escribir la lista porque un archivo que transfiere esta ejecución se llama file.txt</translation>
    </message>
    <message>
        <source>日付ごとのフォルダの形式が正しくありません（「%」の後に使えるのは Y、m、d、H、M、% だけです）</source>
        <translation>El patrón de las carpetas por fecha no es válido (después de «%» solo se admiten Y, m, d, H, M y %)</translation>
    </message>
    <message>
        <source>2つ目の保存先にない取り込み済みの%1個のファイルを2つ目の保存先にコピーします。</source>
        <translation>Se copiarán al segundo destino %1 archivo(s) ya importado(s) que le faltan.</translation>
    </message>
</context>
<context>
    <name>CaptureClock</name>
    <message>
        <source>EXIF（オフセットなし）</source>
        <translation>EXIF (sin desfase)</translation>
    </message>
    <message>
        <source>EXIF（オフセット付き）</source>
        <translation>EXIF con desfase</translation>
    </message>
    <message>
        <source>動画（オフセット付き）</source>
        <translation>vídeo con desfase</translation>
    </message>
    <message>
        <source>動画（UTCとみなす）</source>
        <translation>vídeo como UTC</translation>
    </message>
    <message>
        <source>動画（現地時刻とみなす）</source>
        <translation>vídeo como hora local</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>fecha de modificación</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>「%1」は使用中のため取り出せません。使っているプログラムを閉じてから、もう一度取り出してください。</source>
        <translation>«%1» no se puede expulsar mientras está en uso. Cierre los programas que lo usan y vuelva a expulsarlo.</translation>
    </message>
    <message>
        <source>「%1」は次のプログラムが使っているため取り出せません。閉じてから、もう一度取り出してください。
%2</source>
        <translation>«%1» no se puede expulsar: estos programas lo están usando. Ciérrelos y vuelva a expulsarlo.
%2</translation>
    </message>
    <message>
        <source>「%1」を取り出せませんでした: %2</source>
        <translation>No se pudo expulsar «%1»: %2</translation>
    </message>
    <message>
        <source>「%1」を取り出しました。カードを抜いてかまいません。</source>
        <translation>Se ha expulsado «%1». Ya puede sacar la tarjeta.</translation>
    </message>
</context>
<context>
    <name>CatalogOrder</name>
    <message>
        <source>１０万件を超えるソート出来ません</source>
        <translation>No se pueden ordenar más de 100.000 archivos</translation>
    </message>
    <message>
        <source>ソート用メモリを確保できません</source>
        <translation>No hay memoria suficiente para ordenar los archivos</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message>
        <source>オプションの指定が正しくありません: %1</source>
        <translation>las opciones no son válidas: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>--%1 には %2 のどれかを指定してください</source>
        <translation>--%1 admite uno de estos valores: %2</translation>
    </message>
    <message>
        <source>--ext、--all、--media、--pattern はどれか一つだけ指定してください</source>
        <translation>indique solo una de --ext, --all, --media y --pattern</translation>
    </message>
    <message>
        <source>--pattern にワイルドカードを指定してください</source>
        <translation>--pattern requiere un patrón con comodines</translation>
    </message>
    <message>
        <source>--ext に拡張子を指定してください</source>
        <translation>--ext requiere una extensión</translation>
    </message>
    <message>
        <source>--copy と --move は同時に指定できません</source>
        <translation>--copy y --move no pueden indicarse a la vez</translation>
    </message>
    <message>
        <source>--copy か --move のどちらかを指定してください</source>
        <translation>indique --copy o --move</translation>
    </message>
    <message>
        <source>元フォルダと先フォルダを指定してください</source>
        <translation>indique la carpeta de origen y la carpeta de destino</translation>
    </message>
    <message>
        <source>余分な引数があります: %1</source>
        <translation>argumento de más: %1</translation>
    </message>
    <message>
        <source>--%1 には0以上の整数を指定してください</source>
        <translation>--%1 requiere un número entero igual o mayor que 0</translation>
    </message>
    <message>
        <source>元に戻す実行の記録を指定してください</source>
        <translation>indique el registro de la ejecución que desea deshacer</translation>
    </message>
    <message>
        <source>%1 いいえ（--force がありません）</source>
        <translation>%1 No (sin --force)</translation>
    </message>
    <message>
        <source>%1 はい（--force）</source>
        <translation>%1 Sí (--force)</translation>
    </message>
    <message>
        <source>%1 はい（--apply）</source>
        <translation>%1 Sí (--apply)</translation>
    </message>
    <message>
        <source>試行のみです。ファイルは変更していません。実行するには --apply を付けてください。</source>
        <translation>Solo una prueba: no se ha modificado ningún archivo. Añada --apply para ejecutar.</translation>
    </message>
    <message>
        <source>元に戻せる実行がありません</source>
        <translation>No hay ninguna ejecución que deshacer</translation>
    </message>
    <message>
        <source>実行の記録を読み込めません: %1</source>
        <translation>No se puede leer el registro de la ejecución: %1</translation>
    </message>
    <message>
        <source>記録: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>試行のみです。ファイルは変更していません。元に戻すには --apply を付けてください。</source>
        <translation>Solo una prueba: no se ha modificado ningún archivo. Añada --apply para deshacer.</translation>
    </message>
    <message>
        <source>詳しくは tessaly --help を見てください。</source>
        <translation>Consulte tessaly --help para más información.</translation>
    </message>
    <message>
        <source>不明なコマンドです: %1</source>
        <translation>orden desconocida: %1</translation>
    </message>
    <message>
        <source>処理中 %1/%2 (%3%)</source>
        <translation>Procesando %1/%2 (%3 %)</translation>
    </message>
    <message>
        <source>--%1 は一度だけ指定してください</source>
        <translation>indique --%1 solo una vez</translation>
    </message>
    <message>
        <source>--start には0以上の整数か next を指定してください</source>
        <translation>--start requiere un número entero igual o mayor que 0, o next</translation>
    </message>
    <message>
        <source>元フォルダを指定してください</source>
        <translation>indique la carpeta de origen</translation>
    </message>
    <message>
        <source>（カメラ不明）</source>
        <translation>(cámara desconocida)</translation>
    </message>
    <message>
        <source>%1個のファイル、%2台のカメラです。</source>
        <translation>%1 archivo(s) de %2 cámara(s).</translation>
    </message>
    <message>
        <source>カードは見つかりません。</source>
        <translation>No hay ninguna tarjeta montada.</translation>
    </message>
    <message>
        <source>%1	%2	空き %3 / %4	%5個のファイル</source>
        <translation>%1	%2	%3 libres de %4	%5 archivos</translation>
    </message>
    <message>
        <source>元フォルダはカードにないため、取り出しませんでした。</source>
        <translation>La carpeta de origen no está en una tarjeta; no se ha expulsado nada.</translation>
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
  tessaly [CARPETA]                          abre el diálogo (con CARPETA como
                                             origen)
  tessaly run (--copy | --move) [opciones] ORIGEN DESTINO
  tessaly undo [--apply] [--json] [REGISTRO]  deshace la última ejecución (o la
                                             de REGISTRO)
  tessaly cards                              muestra las tarjetas montadas
  tessaly cameras [--recursive] ORIGEN       muestra las cámaras de las fotos y
                                             vídeos de ORIGEN, cada una con su
                                             número de archivos y las fechas de
                                             su primera y su última captura
  tessaly --help | --version

Sin --apply, run no escribe nada e imprime una línea por archivo: su estado,
el archivo de origen, &quot; -&gt; &quot; y el nombre nuevo. Los archivos y carpetas cuyos
nombres empiezan por . solo los toma un patrón que también empiece por .

Opciones de run:
  --copy                     copia los archivos
  --move                     mueve los archivos (elimina los archivos de origen)
  --ext EXT                  toma los archivos con la extensión EXT (predeterminado:
                             jpg); repítala, o dé una lista como jpg,jpeg, para
                             varias
  --all                      toma todos los archivos
  --media                    toma fotos, archivos RAW, vídeos y los archivos
                             auxiliares de sus tomas (.xmp .thm .aae), sin el resto
                             del contenido de la tarjeta
  --pattern PATRÓN           toma los archivos que coinciden con los comodines
                             (* y ?)
  --recursive                busca también en las subcarpetas
  --sort name|natural|date|taken|none
                             orden: por nombre, por nombre leyendo los números como
                             números, por fecha de modificación, por fecha de
                             captura, tal como se encuentran (predeterminado: name)
  --video-time auto|utc|local
                             cómo lee --sort taken la hora de grabación de un vídeo:
                             como la escribe su fabricante, como UTC, como hora
                             local (predeterminado: auto)
  --prefix TEXTO             el prefijo
  --start N|next             el primer número (predeterminado: 1); next continúa la
                             numeración del prefijo y de los dígitos en DESTINO
  --digits N                 el número de dígitos (predeterminado: 5)
  --keep-names               conserva los nombres
  --group                    da un solo número a los archivos cuyos nombres son
                             iguales hasta el primer . (IMG_0001.CR2 e IMG_0001.JPG)
  --skip-imported            omite los archivos cuyo contenido ya tiene un archivo
                             de DESTINO o un archivo anterior del lote
  --verify                   relee cada copia del disco y la compara con su origen
                             (mover a otro sistema de archivos siempre lo hace)
  --backup CARPETA           copia además cada archivo, con el mismo nombre, en el
                             segundo destino CARPETA (al mover, un origen solo se
                             elimina cuando sus dos copias se han releído y
                             resultan iguales)
  --ext-case keep|lower|upper
                             extensión: sin cambios, minúsculas, mayúsculas
                             (predeterminado: lower)
  --new-folder NOMBRE        crea la carpeta nueva NOMBRE en DESTINO y pone allí
                             los archivos
  --date-folders PATRÓN      pone cada archivo en la carpeta que PATRÓN indica para
                             su fecha: %Y %m %d %H %M son el año, el mes, el
                             día, la hora y el minuto de captura según el reloj
                             del lugar de captura (si no, de modificación),
                             %% es %, / crea una carpeta debajo
                             (p. ej., %Y/%m-%d)
  --show-times               añade a cada línea de la prueba la fecha de
                             captura que usan el orden y las carpetas por
                             fecha, cómo se leyó y la cámara
  --list-file                escribe la lista de archivos file.txt
  --eject                    expulsa la tarjeta de ORIGEN cuando todos los
                             archivos se han procesado
  --apply                    ejecuta
  --force                    ejecuta aunque haya nombres en conflicto (una copia
                             reemplaza; mover a un nombre ocupado y los nombres
                             repetidos se omiten y se informa de ellos)
  --json                     escribe un objeto JSON por línea

Opciones de undo:
  --apply                    deshace (sin ella, solo muestra lo que se desharía)
  --json                     escribe un objeto JSON por línea

Estado de salida:
  0  éxito
  1  rechazado antes de la ejecución (no se escribió nada)
  2  error en la línea de órdenes
  3  ejecutado, pero algunos archivos no se pudieron procesar o algunas carpetas
     no se pudieron leer
  4  no se pudo iniciar (no se puede leer el registro, ...)

Consulte man tessaly para más información.
</translation>
    </message>
    <message>
        <source>画面がないため、ダイアログを開けません。端末では tessaly run (--copy | --move) 元フォルダ 先フォルダ を使ってください。</source>
        <translation>No hay ninguna pantalla en la que abrir la ventana. En un terminal, use tessaly run (--copy | --move) ORIGEN DESTINO.</translation>
    </message>
    <message>
        <source>run、undo、cameras か cards を指定してください</source>
        <translation>indique run, undo, cameras o cards</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>2つ目の保存先</source>
        <translation>Segunda copia</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>2つ目の保存先を選択</source>
        <translation>Elegir el segundo destino</translation>
    </message>
    <message>
        <source>元フォルダ参照</source>
        <translation>Origen...</translation>
    </message>
    <message>
        <source>先フォルダ参照</source>
        <translation>Destino...</translation>
    </message>
    <message>
        <source>新規フォルダ作成</source>
        <translation>Carpeta nueva</translation>
    </message>
    <message>
        <source>日付ごとのフォルダ</source>
        <translation>Carpetas por fecha</translation>
    </message>
    <message>
        <source>元ファイルを削除する</source>
        <translation>Eliminar originales</translation>
    </message>
    <message>
        <source>サブフォルダも検索する</source>
        <translation>Incluir subcarpetas</translation>
    </message>
    <message>
        <source>リネームしない</source>
        <translation>Conservar nombres</translation>
    </message>
    <message>
        <source>更新テキストを作成する</source>
        <translation>Escribir una lista</translation>
    </message>
    <message>
        <source>対象の選択方法</source>
        <translation>Archivos que tomar</translation>
    </message>
    <message>
        <source>拡張子指定</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>その他拡張子</source>
        <translation>Otra</translation>
    </message>
    <message>
        <source>全ファイル</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>ワイルドカード指定</source>
        <translation>Comodines</translation>
    </message>
    <message>
        <source>リネーム規則</source>
        <translation>Nombres nuevos</translation>
    </message>
    <message>
        <source>接頭文字</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>開始番号</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>番号桁数</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>拡張子変換</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>小文字</source>
        <translation>Minúsc.</translation>
    </message>
    <message>
        <source>大文字</source>
        <translation>Mayúsc.</translation>
    </message>
    <message>
        <source>ソート順</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>名前順</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>自然順</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>更新日</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>撮影日時</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>ソート無し</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>リスト更新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>選択ファイル削除</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>対象ファイル削除</source>
        <translation>Eliminar todos</translation>
    </message>
    <message>
        <source>未検索</source>
        <translation>Sin buscar</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>画像情報エリア</source>
        <translation>Información de la imagen</translation>
    </message>
    <message>
        <source>プレビューエリア</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>進捗状況</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>フォルダ名</source>
        <translation>Nombre de carpeta</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>%1を削除してもよろしいですか？</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message numerus="yes">
        <source>対象となっている%1ファイルを全て削除してもよろしいですか？</source>
        <translation>
            <numerusform>¿Eliminar el archivo de la lista (%1)?</numerusform>
            <numerusform>¿Eliminar los %1 archivos de la lista?</numerusform>
        </translation>
    </message>
    <message>
        <source>フォルダ%1を削除しますか？</source>
        <translation>¿Eliminar la carpeta %1?</translation>
    </message>
    <message>
        <source>フォルダを削除できません</source>
        <translation>No se puede eliminar la carpeta</translation>
    </message>
    <message>
        <source>元フォルダ名</source>
        <translation>Carpeta de origen</translation>
    </message>
    <message>
        <source>元ファイル名</source>
        <translation>Archivo de origen</translation>
    </message>
    <message>
        <source>先ファイル名</source>
        <translation>Nombre nuevo</translation>
    </message>
    <message>
        <source>先フォルダ名</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>フォルダを選択してください</source>
        <translation>Elegir una carpeta</translation>
    </message>
    <message>
        <source>100,000個のファイルが対象です。</source>
        <translation>100.000 archivos seleccionados.</translation>
    </message>
    <message>
        <source>このファイルはプレビューできません</source>
        <translation>No hay vista previa de este archivo</translation>
    </message>
    <message>
        <source>撮影日時が無いため更新日時で並べています</source>
        <translation>Sin fecha de captura: ordenado por su fecha de modificación</translation>
    </message>
    <message>
        <source>撮影日時 %1</source>
        <translation>Capturado el %1</translation>
    </message>
    <message>
        <source>ファイル名を取得できませんでした。</source>
        <translation>No se pudo leer el nombre del archivo.</translation>
    </message>
    <message>
        <source>ファイル一覧</source>
        <translation>Lista de archivos</translation>
    </message>
    <message>
        <source>終了しますか？</source>
        <translation>¿Salir del programa?</translation>
    </message>
    <message>
        <source>このファイルはオープンできません</source>
        <translation>No se puede abrir este archivo</translation>
    </message>
    <message>
        <source>拡張子%1に関連付けられたプログラムでオープンしますか？</source>
        <translation>¿Abrirlo con el programa asociado a la extensión %1?</translation>
    </message>
    <message>
        <source>%1のオープン処理でエラーが発生しました。エラーコード=%2</source>
        <translation>Se produjo un error al abrir %1. Código de error=%2</translation>
    </message>
    <message>
        <source>続き</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>同じ名前の組を同じ番号にする</source>
        <translation>Un número por toma</translation>
    </message>
    <message>
        <source>取り込み済みを除く</source>
        <translation>Omitir ya importados</translation>
    </message>
    <message>
        <source>100,000個が対象です（取り込み済み100,000個を除く）</source>
        <translation>100.000 archivos seleccionados (100.000 ya importados)</translation>
    </message>
    <message>
        <source>開始番号を先フォルダの続きにする</source>
        <translation>Continuar la numeración del destino</translation>
    </message>
    <message>
        <source>撮影日時 %1（動画の記録時刻をUTCとみなした推定）</source>
        <translation>Capturado el %1 (estimado: hora de grabación del vídeo leída como UTC)</translation>
    </message>
    <message>
        <source>撮影日時 %1（動画の記録時刻を現地時刻とみなした推定）</source>
        <translation>Capturado el %1 (estimado: hora de grabación del vídeo leída como hora local)</translation>
    </message>
    <message>
        <source>写真と動画</source>
        <translation>Fotos y vídeos</translation>
    </message>
    <message>
        <source>撮影日時順での動画の記録時刻の読み方</source>
        <translation>Cómo lee el orden por fecha de captura la hora de grabación de un vídeo</translation>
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
        <translation>Cómo lee el orden por fecha de captura la hora de grabación de un vídeo: como la escribe su fabricante, como UTC o como hora local</translation>
    </message>
    <message>
        <source>100,000個が対象です（取り込み済みと重複100,000個を除く）</source>
        <translation>100.000 archivos (sin 100.000 importados o repetidos)</translation>
    </message>
    <message>
        <source>コピーを検証する</source>
        <translation>Verificar copias</translation>
    </message>
    <message>
        <source>取り込む</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>取り出し</source>
        <translation>Expulsar</translation>
    </message>
    <message>
        <source>カード</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>カード「%1」（%2）</source>
        <translation>Tarjeta «%1» (%2)</translation>
    </message>
    <message>
        <source>カード「%1」（%2、%3個のファイル）</source>
        <translation>Tarjeta «%1» (%2, %3 archivos)</translation>
    </message>
    <message>
        <source>%Y 年、%m 月、%d 日、%H 時、%M 分（撮影地の時計での撮影日時、なければ更新日時）、%% は %、/ で下のフォルダ</source>
        <translation>%Y año, %m mes, %d día, %H hora, %M minuto (de captura, según el reloj del lugar de captura; si no, de modificación), %% es %, / crea una carpeta debajo</translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message numerus="yes">
        <source>%1個が対象です（取り込み済み%2個を除く）</source>
        <translation>
            <numerusform>%1 archivo seleccionado (%2 ya importados)</numerusform>
            <numerusform>%1 archivos seleccionados (%2 ya importados)</numerusform>
        </translation>
    </message>
    <message>
        <source>対象ファイルはすべて取り込み済みです</source>
        <translation>Todos los archivos ya se han importado</translation>
    </message>
    <message numerus="yes">
        <source>%1個が対象です（重複%2個を除く）</source>
        <translation>
            <numerusform>%1 archivo seleccionado (%2 repetidos)</numerusform>
            <numerusform>%1 archivos seleccionados (%2 repetidos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個が対象です（取り込み済みと重複%2個を除く）</source>
        <translation>
            <numerusform>%1 archivo (sin %2 importados o repetidos)</numerusform>
            <numerusform>%1 archivos (sin %2 importados o repetidos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>この実行で転送したファイルに file.txt があるため、一覧を書き込みませんでした</source>
        <translation>No se escribió la lista porque un archivo transferido en esta ejecución se llama file.txt</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>元ファイルが残っているコピーのため、削除しました</source>
        <translation>eliminado: una copia cuyo archivo de origen sigue ahí</translation>
    </message>
    <message>
        <source>途中まで書き込まれたファイルのため、削除しました</source>
        <translation>eliminado: un archivo incompleto</translation>
    </message>
    <message>
        <source>実行の記録にあるフォルダの外のため、何もしていません</source>
        <translation>sin tocar: fuera de las carpetas que nombra el registro de la ejecución</translation>
    </message>
    <message>
        <source>記録と同じファイルか確かめられないため、何もしていません（元の名前: %1）</source>
        <translation>sin tocar: el registro no puede confirmar que sea el archivo que anotó (su nombre antes de la ejecución: %1)</translation>
    </message>
    <message>
        <source>記録と違うファイルのため、何もしていません</source>
        <translation>sin tocar: no es el archivo que anotó el registro</translation>
    </message>
    <message>
        <source>フォルダが見つからないため、次回の起動時にもう一度確かめます</source>
        <translation>carpeta no encontrada: se volverá a comprobar en el próximo inicio</translation>
    </message>
    <message>
        <source>前回の実行が途中で終わっていました。</source>
        <translation>La última ejecución se interrumpió.</translation>
    </message>
    <message>
        <source>移動の途中で終わり元ファイルが残っているため、コピーとして記録しました（元ファイル: %1）</source>
        <translation>anotado como copia: el movimiento se interrumpió antes de quitar el archivo de origen (archivo de origen: %1)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>（ファイルは次の名前で残っています: %1）</source>
        <translation> (el archivo sigue con este nombre: %1)</translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>Detenido</translation>
    </message>
    <message numerus="yes">
        <source>ほか%1個</source>
        <translation>
            <numerusform>y %1 más</numerusform>
            <numerusform>y %1 más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>ホームフォルダがわからないため、実行の記録を置くフォルダがありません。HOME か XDG_STATE_HOME に絶対パスを指定してください</source>
        <translation>No hay ninguna carpeta donde guardar los registros de las ejecuciones: se desconoce la carpeta personal. Asigne a HOME o XDG_STATE_HOME una ruta absoluta</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 はシンボリックリンクです。リンクを削除してください</source>
        <translation>La carpeta de registros %1 es un enlace simbólico. Elimine el enlace</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 はフォルダではありません。削除してください</source>
        <translation>La carpeta de registros %1 no es una carpeta. Elimínela</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 の所有者が別のユーザーです。中の記録を確かめてから、フォルダを削除してください</source>
        <translation>La carpeta de registros %1 pertenece a otro usuario. Revise los registros que contiene y luego elimine la carpeta</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 には別のユーザーも書き込めます。中の記録を確かめてから、書き込みを禁止してください（chmod 700）</source>
        <translation>Otros usuarios pueden escribir en la carpeta de registros %1. Revise los registros que contiene y luego impídalo (chmod 700)</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 を使えません: %2</source>
        <translation>No se puede usar la carpeta de registros %1: %2</translation>
    </message>
    <message>
        <source>実行の記録がシンボリックリンクです</source>
        <translation>El registro es un enlace simbólico</translation>
    </message>
    <message>
        <source>実行の記録が通常のファイルではありません</source>
        <translation>El registro no es un archivo normal</translation>
    </message>
    <message>
        <source>実行の記録の所有者が別のユーザーです</source>
        <translation>El registro pertenece a otro usuario</translation>
    </message>
    <message>
        <source>実行の記録が大きすぎます（上限 %1 MiB）</source>
        <translation>El registro es demasiado grande (%1 MiB como máximo)</translation>
    </message>
    <message>
        <source>実行の記録を作成できないため、実行しませんでした（記録がないと元に戻せません）。
%1</source>
        <translation>No se hizo nada: no se puede crear el registro de la ejecución y, sin él, la ejecución no se podría deshacer.
%1</translation>
    </message>
    <message>
        <source>絶対パスではありません: %1</source>
        <translation>No es una ruta absoluta: %1</translation>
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
        <translation>Reemplaza el archivo del mismo nombre en la carpeta de destino</translation>
    </message>
    <message>
        <source>移動先に同名のファイルがあるため移動しません</source>
        <translation>No movido: en el destino hay un archivo con el mismo nombre</translation>
    </message>
    <message>
        <source>新ファイル名が重複しています</source>
        <translation>El nombre nuevo está repetido</translation>
    </message>
    <message>
        <source>新ファイル名が長すぎます</source>
        <translation>El nombre de archivo nuevo es demasiado largo</translation>
    </message>
    <message>
        <source>先フォルダに同じ番号のファイルがあります</source>
        <translation>En el destino hay un archivo con este número</translation>
    </message>
    <message>
        <source>先フォルダに同名のフォルダなどがあるため処理しません</source>
        <translation>Omitido: en el destino una carpeta u otro elemento que no es un archivo tiene este nombre</translation>
    </message>
    <message>
        <source>先フォルダに同じ内容のファイルがあるため除きます</source>
        <translation>Omitido: en el destino hay un archivo con el mismo contenido</translation>
    </message>
    <message>
        <source>同じ内容のファイルがこの中の前にあるため除きます</source>
        <translation>Omitido: el mismo contenido aparece antes en este lote</translation>
    </message>
</context>
<context>
    <name>RunUndo</name>
    <message>
        <source>2つ目の保存先: %1</source>
        <translation>Segundo destino: %1</translation>
    </message>
    <message>
        <source>元に戻せるものがありません</source>
        <translation>No queda nada que deshacer</translation>
    </message>
    <message>
        <source>実行後に名前が変わったか削除されています</source>
        <translation>Renombrado o eliminado desde la ejecución</translation>
    </message>
    <message>
        <source>コピー後に変更されたため削除しません</source>
        <translation>No eliminado: ha cambiado desde que se copió</translation>
    </message>
    <message>
        <source>戻しましたが、移動先のファイルを削除できません: %1</source>
        <translation>Devuelto a su sitio, pero no se puede eliminar el archivo del destino: %1</translation>
    </message>
    <message>
        <source>元の場所に同じ名前のファイルがあります</source>
        <translation>En la ubicación original hay un archivo con el mismo nombre</translation>
    </message>
    <message>
        <source>実行の記録を読めません</source>
        <translation>No se puede leer el registro de la ejecución</translation>
    </message>
    <message>
        <source>元に戻しました</source>
        <translation>Deshecho</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは元に戻していません。</source>
        <translation>
            <numerusform>%1 archivo sin deshacer.</numerusform>
            <numerusform>%1 archivos sin deshacer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを元に戻せませんでした。</source>
        <translation>
            <numerusform>%1 archivo no se pudo deshacer.</numerusform>
            <numerusform>%1 archivos no se pudieron deshacer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>前回の実行が途中で終わっていたため、%1個のファイルを本来の名前に戻しました。</source>
        <translation>
            <numerusform>La última ejecución se interrumpió: %1 archivo ha recuperado su nombre correcto.</numerusform>
            <numerusform>La última ejecución se interrumpió: %1 archivos han recuperado sus nombres correctos.</numerusform>
        </translation>
    </message>
    <message>
        <source>一覧の作成後に変更されたため削除しません</source>
        <translation>No eliminado porque cambió después de escribirse la lista</translation>
    </message>
    <message>
        <source>この実行はまだ終わっていません。終わってから元に戻してください</source>
        <translation>Esta ejecución aún no ha terminado. Deshágala cuando haya terminado</translation>
    </message>
    <message>
        <source>%1 の実行を元に戻しますか？
%2 → %3</source>
        <translation>¿Deshacer la ejecución del %1?
%2 → %3</translation>
    </message>
    <message>
        <source>作成したフォルダ %1 は残します（%2）</source>
        <translation>La carpeta %1 que creó la ejecución se conserva (%2)</translation>
    </message>
    <message numerus="yes">
        <source>作成した%1個のフォルダを削除します</source>
        <translation>
            <numerusform>Elimina %1 carpeta que creó la ejecución</numerusform>
            <numerusform>Elimina %1 carpetas que creó la ejecución</numerusform>
        </translation>
    </message>
    <message>
        <source>実行後に使われているため</source>
        <translation>se ha usado desde la ejecución</translation>
    </message>
    <message>
        <source>実行が作成したフォルダではなくなっているため</source>
        <translation>ya no es la carpeta que creó la ejecución</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを元の場所に戻します</source>
        <translation>
            <numerusform>%1 archivo volverá a su ubicación original</numerusform>
            <numerusform>%1 archivos volverán a su ubicación original</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のコピーを削除します</source>
        <translation>
            <numerusform>Se eliminará %1 copia</numerusform>
            <numerusform>Se eliminarán %1 copias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個の記録は実行のフォルダの外を指しているため使いません</source>
        <translation>
            <numerusform>%1 entrada apunta fuera de las carpetas de la ejecución y no se usa</numerusform>
            <numerusform>%1 entradas apuntan fuera de las carpetas de la ejecución y no se usan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個の置き換えたファイルを元に戻します</source>
        <translation>
            <numerusform>%1 archivo reemplazado volverá</numerusform>
            <numerusform>%1 archivos reemplazados volverán</numerusform>
        </translation>
    </message>
    <message>
        <source>%1個のファイルは元に戻せません:</source>
        <translation>%1 archivo(s) no volverán a su sitio:</translation>
    </message>
    <message>
        <source>置き換えた後に保管場所から移されたか削除されています</source>
        <translation>Movido o eliminado del lugar donde se guardaba después de reemplazarse</translation>
    </message>
    <message>
        <source>記録に作成したフォルダの識別情報がないため</source>
        <translation>el registro no identifica la carpeta que creó la ejecución</translation>
    </message>
</context>
<context>
    <name>ScanReport</name>
    <message numerus="yes">
        <source>読み取れないフォルダまたはファイルが%1個あります。その中のファイルは対象になっていません。</source>
        <translation>
            <numerusform>No se pudo leer %1 carpeta o archivo; los archivos que contiene no se incluyen.</numerusform>
            <numerusform>No se pudieron leer %1 carpetas o archivos; los archivos que contienen no se incluyen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>新しいファイル名として使えない名前です</source>
        <translation>El nombre no se puede usar como nombre de archivo nuevo</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>同じ名前の元ファイルが残るため処理しません</source>
        <translation>Omitido: un archivo de origen con el mismo nombre sigue en su sitio</translation>
    </message>
    <message>
        <source>コピーしましたが、元ファイルを削除できません: %1</source>
        <translation>Copiado, pero no se puede eliminar el archivo de origen: %1</translation>
    </message>
    <message>
        <source>処理が完了しました</source>
        <translation>Listo</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを処理しました。</source>
        <translation>
            <numerusform>%1 archivo procesado.</numerusform>
            <numerusform>%1 archivos procesados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは処理していません。</source>
        <translation>
            <numerusform>%1 archivo sin procesar.</numerusform>
            <numerusform>%1 archivos sin procesar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを処理できませんでした。</source>
        <translation>
            <numerusform>%1 archivo no se pudo procesar.</numerusform>
            <numerusform>%1 archivos no se pudieron procesar.</numerusform>
        </translation>
    </message>
    <message>
        <source>実行の確認後に先フォルダに同名のファイルが作られたため処理しません</source>
        <translation>No procesado porque se creó un archivo con el mismo nombre en la carpeta de destino después de confirmar la ejecución</translation>
    </message>
    <message>
        <source>置き換えるファイルをごみ箱に移せません: %1</source>
        <translation>No se puede mover a la papelera el archivo que se va a reemplazar: %1</translation>
    </message>
    <message>
        <source>ごみ箱を使えないため、置き換えたファイルを次の名前で残しました:</source>
        <translation>No hay una papelera utilizable; los archivos reemplazados se conservaron con estos nombres:</translation>
    </message>
    <message>
        <source>コピーを読み返した内容が元ファイルと違うため元ファイルを残します</source>
        <translation>La copia releída no coincide con el archivo original, así que se conserva el original</translation>
    </message>
    <message>
        <source>コピーを読み返した内容が元ファイルと違うためコピーを削除しました</source>
        <translation>La copia releída no coincide con el archivo original, así que se eliminó la copia</translation>
    </message>
    <message>
        <source>%1。コピーを削除できません: %2</source>
        <translation>%1. No se puede eliminar la copia: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1個のコピーを読み返して元ファイルと同じことを確かめました。</source>
        <translation>
            <numerusform>%1 copia releída y comprobada igual al archivo original.</numerusform>
            <numerusform>%1 copias releídas y comprobadas iguales a los archivos originales.</numerusform>
        </translation>
    </message>
    <message>
        <source>どのファイルも処理できませんでした</source>
        <translation>No se pudo procesar ningún archivo</translation>
    </message>
</context>
</TS>
