<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BackupCopies</name>
    <message>
        <source>2つ目の保存先: %1</source>
        <translation>Segundo destino: %1</translation>
    </message>
    <message numerus="yes">
        <source>2つ目の保存先にある%1個のファイルが置き換えられます。</source>
        <translation>
            <numerusform>%1 arquivo no segundo destino será substituído.</numerusform>
            <numerusform>%1 arquivos no segundo destino serão substituídos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先で新ファイル名が重なるため処理されません。</source>
        <translation>
            <numerusform>%1 arquivo não será processado porque seu novo nome já está em uso no segundo destino.</numerusform>
            <numerusform>%1 arquivos não serão processados porque seus novos nomes já estão em uso no segundo destino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先では新ファイル名が長すぎるため処理されません。</source>
        <translation>
            <numerusform>%1 arquivo não será processado porque seu novo nome é longo demais para o segundo destino.</numerusform>
            <numerusform>%1 arquivos não serão processados porque seus novos nomes são longos demais para o segundo destino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先に同名のフォルダなどがあるため処理されません。</source>
        <translation>
            <numerusform>%1 arquivo não será processado porque há uma pasta ou outro item com o mesmo nome no segundo destino.</numerusform>
            <numerusform>%1 arquivos não serão processados porque há pastas ou outros itens com os mesmos nomes no segundo destino.</numerusform>
        </translation>
    </message>
    <message>
        <source>先フォルダにあるため2つ目の保存先にだけコピーします</source>
        <translation>Já está no destino: copiado só para o segundo destino</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>2つ目の保存先を選択してください</source>
        <translation>Selecione o segundo destino</translation>
    </message>
    <message>
        <source>2つ目の保存先が存在しません</source>
        <translation>O segundo destino não existe</translation>
    </message>
    <message>
        <source>2つ目の保存先が先フォルダと同一フォルダです</source>
        <translation>O segundo destino é a pasta de destino</translation>
    </message>
    <message>
        <source>2つ目の保存先が元フォルダと同一フォルダです</source>
        <translation>O segundo destino é a pasta de origem</translation>
    </message>
    <message numerus="yes">
        <source>2つ目の保存先（%1）に%2個のファイルをコピーしました。</source>
        <translation>
            <numerusform>%2 arquivo copiado para o segundo destino (%1).</numerusform>
            <numerusform>%2 arquivos copiados para o segundo destino (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>そのうち%1個を読み返して確かめました。</source>
        <translation>
            <numerusform>%1 deles foi relido e confere com a origem.</numerusform>
            <numerusform>%1 deles foram relidos e conferem com as origens.</numerusform>
        </translation>
    </message>
    <message>
        <source>新規フォルダを作成できません</source>
        <translation>Não é possível criar a nova pasta</translation>
    </message>
    <message>
        <source>日付ごとのフォルダの形式が正しくありません（空の部分、「.」「..」、先頭・末尾・連続の「/」は使えません）</source>
        <translation>O padrão das pastas por data não é válido (não são permitidos uma parte vazia, &quot;.&quot;, &quot;..&quot; nem uma &quot;/&quot; no início, no fim ou duplicada)</translation>
    </message>
    <message>
        <source>日付ごとのフォルダ %1 を作成できません: %2</source>
        <translation>Não é possível criar a pasta por data %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>先フォルダにある%1個のファイルが置き換えられます。</source>
        <translation>
            <numerusform>%1 arquivo na pasta de destino será substituído.</numerusform>
            <numerusform>%1 arquivos na pasta de destino serão substituídos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは移動先に同名のファイルがあるため移動されません。</source>
        <translation>
            <numerusform>%1 arquivo não será movido, pois há um arquivo com o mesmo nome no destino.</numerusform>
            <numerusform>%1 arquivos não serão movidos, pois há arquivos com os mesmos nomes no destino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは新ファイル名が重複するため処理されません。</source>
        <translation>
            <numerusform>%1 arquivo será ignorado, pois seu novo nome está repetido.</numerusform>
            <numerusform>%1 arquivos serão ignorados, pois seus novos nomes estão repetidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>実行しますか？</source>
        <translation>Executar agora?</translation>
    </message>
    <message>
        <source>元フォルダを選択してください</source>
        <translation>Escolha a pasta de origem</translation>
    </message>
    <message>
        <source>先フォルダを選択してください</source>
        <translation>Escolha a pasta de destino</translation>
    </message>
    <message>
        <source>新規フォルダ名を入力してください</source>
        <translation>Digite o nome da nova pasta</translation>
    </message>
    <message>
        <source>新規フォルダ名に使用できない文字が含まれています</source>
        <translation>O nome da nova pasta contém caracteres não permitidos</translation>
    </message>
    <message>
        <source>接頭文字に使用できない文字が含まれています</source>
        <translation>O prefixo contém caracteres não permitidos</translation>
    </message>
    <message>
        <source>元フォルダが存在しません</source>
        <translation>A pasta de origem não existe</translation>
    </message>
    <message>
        <source>先フォルダが存在しません</source>
        <translation>A pasta de destino não existe</translation>
    </message>
    <message>
        <source>番号桁数は、６桁以内にして下さい</source>
        <translation>Use no máximo 6 dígitos para o número</translation>
    </message>
    <message>
        <source>番号桁数は、１桁以上にして下さい</source>
        <translation>Use pelo menos 1 dígito para o número</translation>
    </message>
    <message>
        <source>元フォルダと先フォルダが同一フォルダです</source>
        <translation>As pastas de origem e de destino são a mesma pasta</translation>
    </message>
    <message>
        <source>対象ファイルがありません</source>
        <translation>Não há arquivos para processar</translation>
    </message>
    <message>
        <source>付番可能数を超えています</source>
        <translation>Há mais arquivos do que os dígitos conseguem numerar</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルが対象です。</source>
        <translation>
            <numerusform>%1 arquivo selecionado.</numerusform>
            <numerusform>%1 arquivos selecionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>元フォルダと先フォルダが同一フォルダですが、実行しますか？</source>
        <translation>As pastas de origem e de destino são a mesma pasta. Executar mesmo assim?</translation>
    </message>
    <message>
        <source>元ファイルをファイルを削除しませんが、実行しますか？</source>
        <translation>Os arquivos de origem não serão excluídos. Executar mesmo assim?</translation>
    </message>
    <message>
        <source>接頭文字が未入力ですが、実行しますか？</source>
        <translation>Nenhum prefixo foi digitado. Executar mesmo assim?</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは新ファイル名が長すぎるため処理されません。</source>
        <translation>
            <numerusform>%1 arquivo não será processado porque seu novo nome é longo demais.</numerusform>
            <numerusform>%1 arquivos não serão processados porque seus novos nomes são longos demais.</numerusform>
        </translation>
    </message>
    <message>
        <source>先フォルダの file.txt はごみ箱に移し、新しい一覧にします。</source>
        <translation>O arquivo file.txt na pasta de destino vai para a lixeira e uma nova lista toma o seu lugar.</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは先フォルダに同じ番号のファイルがあるため処理されません。</source>
        <translation>
            <numerusform>%1 arquivo será ignorado, pois há um arquivo com o seu número no destino.</numerusform>
            <numerusform>%1 arquivos serão ignorados, pois há arquivos com os seus números no destino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは先フォルダに同名のフォルダなどがあるため処理されません。</source>
        <translation>
            <numerusform>%1 arquivo será ignorado, pois no destino uma pasta ou outro item que não é arquivo tem o seu nome.</numerusform>
            <numerusform>%1 arquivos serão ignorados, pois no destino pastas ou outros itens que não são arquivos têm os seus nomes.</numerusform>
        </translation>
    </message>
    <message>
        <source>作成したフォルダは削除しました。</source>
        <translation>As pastas criadas foram excluídas.</translation>
    </message>
    <message>
        <source>%1 の空き容量が足りません（必要: %2、空き: %3）</source>
        <translation>Não há espaço livre suficiente em %1 (necessário: %2, livre: %3)</translation>
    </message>
    <message>
        <source>フォルダ %1 に書き込めません: %2</source>
        <translation>Não é possível gravar na pasta %1: %2</translation>
    </message>
    <message>
        <source>この実行で転送するファイルに file.txt があるため、一覧を書き込めません</source>
        <translation>Não é possível gravar a lista, pois um arquivo transferido por esta execução se chama file.txt</translation>
    </message>
    <message>
        <source>日付ごとのフォルダの形式が正しくありません（「%」の後に使えるのは Y、m、d、H、M、% だけです）</source>
        <translation>O padrão das pastas por data não é válido (depois de &quot;%&quot; só são permitidos Y, m, d, H, M e %)</translation>
    </message>
    <message>
        <source>2つ目の保存先にない取り込み済みの%1個のファイルを2つ目の保存先にコピーします。</source>
        <translation>%1 arquivo(s) já importado(s) que faltam no segundo destino serão copiados para lá.</translation>
    </message>
</context>
<context>
    <name>CaptureClock</name>
    <message>
        <source>EXIF（オフセットなし）</source>
        <translation>EXIF (sem deslocamento)</translation>
    </message>
    <message>
        <source>EXIF（オフセット付き）</source>
        <translation>EXIF com deslocamento</translation>
    </message>
    <message>
        <source>動画（オフセット付き）</source>
        <translation>vídeo com deslocamento</translation>
    </message>
    <message>
        <source>動画（UTCとみなす）</source>
        <translation>vídeo como UTC</translation>
    </message>
    <message>
        <source>動画（現地時刻とみなす）</source>
        <translation>vídeo como horário local</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>data de modificação</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>「%1」は使用中のため取り出せません。使っているプログラムを閉じてから、もう一度取り出してください。</source>
        <translation>Não é possível ejetar “%1” enquanto ele está em uso. Feche os programas que o estão usando e ejete-o novamente.</translation>
    </message>
    <message>
        <source>「%1」は次のプログラムが使っているため取り出せません。閉じてから、もう一度取り出してください。
%2</source>
        <translation>Não é possível ejetar “%1”: estes programas o estão usando. Feche-os e ejete-o novamente.
%2</translation>
    </message>
    <message>
        <source>「%1」を取り出せませんでした: %2</source>
        <translation>Não foi possível ejetar “%1”: %2</translation>
    </message>
    <message>
        <source>「%1」を取り出しました。カードを抜いてかまいません。</source>
        <translation>“%1” foi ejetado. Agora você pode remover o cartão.</translation>
    </message>
</context>
<context>
    <name>CatalogOrder</name>
    <message>
        <source>１０万件を超えるソート出来ません</source>
        <translation>Não é possível ordenar mais de 100.000 arquivos</translation>
    </message>
    <message>
        <source>ソート用メモリを確保できません</source>
        <translation>Não há memória suficiente para ordenar os arquivos</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>opção desconhecida: %1</translation>
    </message>
    <message>
        <source>オプションの指定が正しくありません: %1</source>
        <translation>as opções não são válidas: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>--%1 には %2 のどれかを指定してください</source>
        <translation>--%1 aceita um destes valores: %2</translation>
    </message>
    <message>
        <source>--ext、--all、--media、--pattern はどれか一つだけ指定してください</source>
        <translation>informe só uma entre --ext, --all, --media e --pattern</translation>
    </message>
    <message>
        <source>--pattern にワイルドカードを指定してください</source>
        <translation>--pattern requer um padrão com curingas</translation>
    </message>
    <message>
        <source>--ext に拡張子を指定してください</source>
        <translation>--ext requer uma extensão</translation>
    </message>
    <message>
        <source>--copy と --move は同時に指定できません</source>
        <translation>--copy e --move não podem ser informados juntos</translation>
    </message>
    <message>
        <source>--copy か --move のどちらかを指定してください</source>
        <translation>informe --copy ou --move</translation>
    </message>
    <message>
        <source>元フォルダと先フォルダを指定してください</source>
        <translation>informe a pasta de origem e a pasta de destino</translation>
    </message>
    <message>
        <source>余分な引数があります: %1</source>
        <translation>argumento a mais: %1</translation>
    </message>
    <message>
        <source>--%1 には0以上の整数を指定してください</source>
        <translation>--%1 requer um número inteiro maior ou igual a 0</translation>
    </message>
    <message>
        <source>元に戻す実行の記録を指定してください</source>
        <translation>informe o registro da execução a desfazer</translation>
    </message>
    <message>
        <source>%1 いいえ（--force がありません）</source>
        <translation>%1 Não (sem --force)</translation>
    </message>
    <message>
        <source>%1 はい（--force）</source>
        <translation>%1 Sim (--force)</translation>
    </message>
    <message>
        <source>%1 はい（--apply）</source>
        <translation>%1 Sim (--apply)</translation>
    </message>
    <message>
        <source>試行のみです。ファイルは変更していません。実行するには --apply を付けてください。</source>
        <translation>Apenas um teste: nenhum arquivo foi alterado. Adicione --apply para executar.</translation>
    </message>
    <message>
        <source>元に戻せる実行がありません</source>
        <translation>Não há execução para desfazer</translation>
    </message>
    <message>
        <source>実行の記録を読み込めません: %1</source>
        <translation>Não é possível ler o registro da execução: %1</translation>
    </message>
    <message>
        <source>記録: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>試行のみです。ファイルは変更していません。元に戻すには --apply を付けてください。</source>
        <translation>Apenas um teste: nenhum arquivo foi alterado. Adicione --apply para desfazer.</translation>
    </message>
    <message>
        <source>詳しくは tessaly --help を見てください。</source>
        <translation>Veja tessaly --help para saber mais.</translation>
    </message>
    <message>
        <source>不明なコマンドです: %1</source>
        <translation>comando desconhecido: %1</translation>
    </message>
    <message>
        <source>処理中 %1/%2 (%3%)</source>
        <translation>Processando %1/%2 (%3%)</translation>
    </message>
    <message>
        <source>--%1 は一度だけ指定してください</source>
        <translation>informe --%1 só uma vez</translation>
    </message>
    <message>
        <source>--start には0以上の整数か next を指定してください</source>
        <translation>--start requer um número inteiro maior ou igual a 0, ou next</translation>
    </message>
    <message>
        <source>元フォルダを指定してください</source>
        <translation>informe a pasta de origem</translation>
    </message>
    <message>
        <source>（カメラ不明）</source>
        <translation>(câmera desconhecida)</translation>
    </message>
    <message>
        <source>%1個のファイル、%2台のカメラです。</source>
        <translation>%1 arquivo(s) de %2 câmera(s).</translation>
    </message>
    <message>
        <source>カードは見つかりません。</source>
        <translation>Nenhum cartão montado.</translation>
    </message>
    <message>
        <source>%1	%2	空き %3 / %4	%5個のファイル</source>
        <translation>%1	%2	%3 livres de %4	%5 arquivos</translation>
    </message>
    <message>
        <source>元フォルダはカードにないため、取り出しませんでした。</source>
        <translation>A pasta de origem não está em um cartão; nada foi ejetado.</translation>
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
  tessaly [PASTA]                            abre o diálogo (com PASTA como
                                             origem)
  tessaly run (--copy | --move) [opções] ORIGEM DESTINO
  tessaly undo [--apply] [--json] [REGISTRO]  desfaz a última execução (ou a de
                                             REGISTRO)
  tessaly cards                              mostra os cartões montados
  tessaly cameras [--recursive] ORIGEM       lista as câmeras das fotos e vídeos
                                             de ORIGEM, cada uma com seu número
                                             de arquivos e a primeira e a última
                                             data de captura
  tessaly --help | --version

Sem --apply, run não grava nada e mostra uma linha por arquivo: seu estado, o
arquivo de origem, &quot; -&gt; &quot; e o novo nome. Arquivos e pastas cujos nomes começam
com . só são pegos por um padrão que também comece com .

Opções de run:
  --copy                     copia os arquivos
  --move                     move os arquivos (exclui os arquivos de origem)
  --ext EXT                  pega os arquivos com a extensão EXT (padrão: jpg);
                             repita-a, ou dê uma lista como jpg,jpeg, para várias
  --all                      pega todos os arquivos
  --media                    pega fotos, arquivos RAW, vídeos e os arquivos
                             auxiliares de suas capturas (.xmp .thm .aae), sem o
                             resto do conteúdo do cartão
  --pattern PADRÃO           pega os arquivos que correspondem aos curingas (* e ?)
  --recursive                procura também nas subpastas
  --sort name|natural|date|taken|none
                             ordem: por nome, por nome lendo números como números,
                             por data de modificação, por data de captura, como
                             encontrados (padrão: name)
  --video-time auto|utc|local
                             como --sort taken lê o horário de gravação de um
                             vídeo: como o fabricante o grava, como UTC, como
                             horário local (padrão: auto)
  --prefix TEXTO             o prefixo
  --start N|next             o primeiro número (padrão: 1); next continua a
                             numeração do prefixo e dos dígitos em DESTINO
  --digits N                 o número de dígitos (padrão: 5)
  --keep-names               mantém os nomes
  --group                    dá um só número aos arquivos cujos nomes são iguais
                             até o primeiro . (IMG_0001.CR2 e IMG_0001.JPG)
  --skip-imported            deixa de fora os arquivos cujo conteúdo um arquivo de
                             DESTINO ou um arquivo anterior do lote já tem
  --verify                   relê cada cópia do disco e a compara com sua origem
                             (mover para outro sistema de arquivos sempre faz isso)
  --backup PASTA             copia também cada arquivo, com o mesmo nome, para o
                             segundo destino PASTA (ao mover, uma origem só é
                             excluída depois que suas duas cópias foram relidas e
                             conferem)
  --ext-case keep|lower|upper
                             extensão: como está, minúsculas, maiúsculas
                             (padrão: lower)
  --new-folder NOME          cria a nova pasta NOME em DESTINO e põe os arquivos
                             nela
  --date-folders PADRÃO      põe cada arquivo na pasta que PADRÃO indica para sua
                             data: %Y %m %d %H %M são o ano, o mês, o dia, a
                             hora e o minuto da captura, pelo relógio do local
                             da captura (senão, da modificação), %% é %, / cria
                             uma pasta abaixo (p. ex., %Y/%m-%d)
  --show-times               acrescenta a cada linha do teste a data de captura
                             que a ordem e as pastas por data usam, como foi
                             lida e a câmera
  --list-file                grava a lista de arquivos file.txt
  --eject                    ejeta o cartão de ORIGEM quando todos os arquivos
                             tiverem sido processados
  --apply                    executa
  --force                    executa mesmo com conflitos de nomes (uma cópia
                             substitui; mover para um nome em uso e nomes
                             repetidos são ignorados e informados)
  --json                     grava um objeto JSON por linha

Opções de undo:
  --apply                    desfaz (sem ela, só mostra o que seria desfeito)
  --json                     grava um objeto JSON por linha

Status de saída:
  0  sucesso
  1  recusado antes da execução (nada foi gravado)
  2  erro na linha de comando
  3  executado, mas alguns arquivos não puderam ser processados ou algumas pastas
     não puderam ser lidas
  4  não foi possível iniciar (o registro não pode ser lido, ...)

Veja man tessaly para saber mais.
</translation>
    </message>
    <message>
        <source>画面がないため、ダイアログを開けません。端末では tessaly run (--copy | --move) 元フォルダ 先フォルダ を使ってください。</source>
        <translation>Não há tela para abrir a janela. Em um terminal, use tessaly run (--copy | --move) ORIGEM DESTINO.</translation>
    </message>
    <message>
        <source>run、undo、cameras か cards を指定してください</source>
        <translation>informe run, undo, cameras ou cards</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>2つ目の保存先</source>
        <translation>Segunda cópia</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>2つ目の保存先を選択</source>
        <translation>Escolher o segundo destino</translation>
    </message>
    <message>
        <source>元フォルダ参照</source>
        <translation>Origem...</translation>
    </message>
    <message>
        <source>先フォルダ参照</source>
        <translation>Destino...</translation>
    </message>
    <message>
        <source>新規フォルダ作成</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>日付ごとのフォルダ</source>
        <translation>Pastas por data</translation>
    </message>
    <message>
        <source>元ファイルを削除する</source>
        <translation>Excluir originais</translation>
    </message>
    <message>
        <source>サブフォルダも検索する</source>
        <translation>Incluir subpastas</translation>
    </message>
    <message>
        <source>リネームしない</source>
        <translation>Manter nomes</translation>
    </message>
    <message>
        <source>更新テキストを作成する</source>
        <translation>Gravar uma lista</translation>
    </message>
    <message>
        <source>対象の選択方法</source>
        <translation>Arquivos a pegar</translation>
    </message>
    <message>
        <source>拡張子指定</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>その他拡張子</source>
        <translation>Outra</translation>
    </message>
    <message>
        <source>全ファイル</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>ワイルドカード指定</source>
        <translation>Curingas</translation>
    </message>
    <message>
        <source>リネーム規則</source>
        <translation>Novos nomes</translation>
    </message>
    <message>
        <source>接頭文字</source>
        <translation>Prefixo</translation>
    </message>
    <message>
        <source>開始番号</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>番号桁数</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>拡張子変換</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>小文字</source>
        <translation>Minúsc.</translation>
    </message>
    <message>
        <source>大文字</source>
        <translation>Maiúsc.</translation>
    </message>
    <message>
        <source>ソート順</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>名前順</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>自然順</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>更新日</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>撮影日時</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>ソート無し</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>リスト更新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>選択ファイル削除</source>
        <translation>Excluir arquivo</translation>
    </message>
    <message>
        <source>対象ファイル削除</source>
        <translation>Excluir todos</translation>
    </message>
    <message>
        <source>未検索</source>
        <translation>Não pesquisado</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>画像情報エリア</source>
        <translation>Informações da imagem</translation>
    </message>
    <message>
        <source>プレビューエリア</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>進捗状況</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>フォルダ名</source>
        <translation>Nome da pasta</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>%1を削除してもよろしいですか？</source>
        <translation>Excluir %1?</translation>
    </message>
    <message numerus="yes">
        <source>対象となっている%1ファイルを全て削除してもよろしいですか？</source>
        <translation>
            <numerusform>Excluir o arquivo listado (%1)?</numerusform>
            <numerusform>Excluir todos os %1 arquivos listados?</numerusform>
        </translation>
    </message>
    <message>
        <source>フォルダ%1を削除しますか？</source>
        <translation>Excluir a pasta %1?</translation>
    </message>
    <message>
        <source>フォルダを削除できません</source>
        <translation>Não é possível excluir a pasta</translation>
    </message>
    <message>
        <source>元フォルダ名</source>
        <translation>Pasta de origem</translation>
    </message>
    <message>
        <source>元ファイル名</source>
        <translation>Arquivo de origem</translation>
    </message>
    <message>
        <source>先ファイル名</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>先フォルダ名</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>フォルダを選択してください</source>
        <translation>Escolher uma pasta</translation>
    </message>
    <message>
        <source>100,000個のファイルが対象です。</source>
        <translation>100.000 arquivos selecionados.</translation>
    </message>
    <message>
        <source>このファイルはプレビューできません</source>
        <translation>Não é possível visualizar este arquivo</translation>
    </message>
    <message>
        <source>撮影日時が無いため更新日時で並べています</source>
        <translation>Sem data de captura: ordenado pela data de modificação</translation>
    </message>
    <message>
        <source>撮影日時 %1</source>
        <translation>Capturado em %1</translation>
    </message>
    <message>
        <source>ファイル名を取得できませんでした。</source>
        <translation>Não foi possível ler o nome do arquivo.</translation>
    </message>
    <message>
        <source>ファイル一覧</source>
        <translation>Lista de arquivos</translation>
    </message>
    <message>
        <source>終了しますか？</source>
        <translation>Sair do programa?</translation>
    </message>
    <message>
        <source>このファイルはオープンできません</source>
        <translation>Não é possível abrir este arquivo</translation>
    </message>
    <message>
        <source>拡張子%1に関連付けられたプログラムでオープンしますか？</source>
        <translation>Abrir com o programa associado à extensão %1?</translation>
    </message>
    <message>
        <source>%1のオープン処理でエラーが発生しました。エラーコード=%2</source>
        <translation>Ocorreu um erro ao abrir %1. Código de erro=%2</translation>
    </message>
    <message>
        <source>続き</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>同じ名前の組を同じ番号にする</source>
        <translation>Um número por captura</translation>
    </message>
    <message>
        <source>取り込み済みを除く</source>
        <translation>Ignorar já importados</translation>
    </message>
    <message>
        <source>100,000個が対象です（取り込み済み100,000個を除く）</source>
        <translation>100.000 arquivos selecionados (100.000 já importados)</translation>
    </message>
    <message>
        <source>開始番号を先フォルダの続きにする</source>
        <translation>Continuar a numeração do destino</translation>
    </message>
    <message>
        <source>撮影日時 %1（動画の記録時刻をUTCとみなした推定）</source>
        <translation>Capturado em %1 (estimativa: horário de gravação do vídeo lido como UTC)</translation>
    </message>
    <message>
        <source>撮影日時 %1（動画の記録時刻を現地時刻とみなした推定）</source>
        <translation>Capturado em %1 (estimativa: horário de gravação do vídeo lido como horário local)</translation>
    </message>
    <message>
        <source>写真と動画</source>
        <translation>Fotos e vídeos</translation>
    </message>
    <message>
        <source>撮影日時順での動画の記録時刻の読み方</source>
        <translation>Como a ordem por data de captura lê o horário de gravação de um vídeo</translation>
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
        <translation>Como a ordem por data de captura lê o horário de gravação de um vídeo: como o fabricante o grava, como UTC ou como horário local</translation>
    </message>
    <message>
        <source>100,000個が対象です（取り込み済みと重複100,000個を除く）</source>
        <translation>100.000 arquivos (sem 100.000 importados ou repetidos)</translation>
    </message>
    <message>
        <source>コピーを検証する</source>
        <translation>Verificar cópias</translation>
    </message>
    <message>
        <source>取り込む</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>取り出し</source>
        <translation>Ejetar</translation>
    </message>
    <message>
        <source>カード</source>
        <translation>Cartão</translation>
    </message>
    <message>
        <source>カード「%1」（%2）</source>
        <translation>Cartão “%1” (%2)</translation>
    </message>
    <message>
        <source>カード「%1」（%2、%3個のファイル）</source>
        <translation>Cartão “%1” (%2, %3 arquivos)</translation>
    </message>
    <message>
        <source>%Y 年、%m 月、%d 日、%H 時、%M 分（撮影地の時計での撮影日時、なければ更新日時）、%% は %、/ で下のフォルダ</source>
        <translation>%Y ano, %m mês, %d dia, %H hora, %M minuto (da captura, pelo relógio do local da captura, senão da modificação), %% é %, / cria uma pasta abaixo</translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message numerus="yes">
        <source>%1個が対象です（取り込み済み%2個を除く）</source>
        <translation>
            <numerusform>%1 arquivo selecionado (%2 já importados)</numerusform>
            <numerusform>%1 arquivos selecionados (%2 já importados)</numerusform>
        </translation>
    </message>
    <message>
        <source>対象ファイルはすべて取り込み済みです</source>
        <translation>Todos os arquivos já foram importados</translation>
    </message>
    <message numerus="yes">
        <source>%1個が対象です（重複%2個を除く）</source>
        <translation>
            <numerusform>%1 arquivo selecionado (%2 repetidos)</numerusform>
            <numerusform>%1 arquivos selecionados (%2 repetidos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個が対象です（取り込み済みと重複%2個を除く）</source>
        <translation>
            <numerusform>%1 arquivo (sem %2 importados ou repetidos)</numerusform>
            <numerusform>%1 arquivos (sem %2 importados ou repetidos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>この実行で転送したファイルに file.txt があるため、一覧を書き込みませんでした</source>
        <translation>A lista não foi gravada, pois um arquivo transferido por esta execução se chama file.txt</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>元ファイルが残っているコピーのため、削除しました</source>
        <translation>excluído: uma cópia cujo arquivo de origem ainda existe</translation>
    </message>
    <message>
        <source>途中まで書き込まれたファイルのため、削除しました</source>
        <translation>excluído: um arquivo incompleto</translation>
    </message>
    <message>
        <source>実行の記録にあるフォルダの外のため、何もしていません</source>
        <translation>deixado como está: fora das pastas que o registro da execução indica</translation>
    </message>
    <message>
        <source>記録と同じファイルか確かめられないため、何もしていません（元の名前: %1）</source>
        <translation>deixado como está: o registro não consegue confirmar que é o arquivo registrado (seu nome antes da execução: %1)</translation>
    </message>
    <message>
        <source>記録と違うファイルのため、何もしていません</source>
        <translation>deixado como está: não é o arquivo que o registro anotou</translation>
    </message>
    <message>
        <source>フォルダが見つからないため、次回の起動時にもう一度確かめます</source>
        <translation>pasta não encontrada: será verificada de novo na próxima inicialização</translation>
    </message>
    <message>
        <source>前回の実行が途中で終わっていました。</source>
        <translation>A última execução foi interrompida.</translation>
    </message>
    <message>
        <source>移動の途中で終わり元ファイルが残っているため、コピーとして記録しました（元ファイル: %1）</source>
        <translation>registrado como cópia: a movimentação foi interrompida antes de o arquivo de origem ser removido (arquivo de origem: %1)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>（ファイルは次の名前で残っています: %1）</source>
        <translation> (o arquivo continua com este nome: %1)</translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>Interrompido</translation>
    </message>
    <message numerus="yes">
        <source>ほか%1個</source>
        <translation>
            <numerusform>e mais %1</numerusform>
            <numerusform>e mais %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>ホームフォルダがわからないため、実行の記録を置くフォルダがありません。HOME か XDG_STATE_HOME に絶対パスを指定してください</source>
        <translation>Não há pasta para guardar os registros das execuções: a pasta pessoal é desconhecida. Defina HOME ou XDG_STATE_HOME como um caminho absoluto</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 はシンボリックリンクです。リンクを削除してください</source>
        <translation>A pasta de registros %1 é um link simbólico. Remova o link</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 はフォルダではありません。削除してください</source>
        <translation>A pasta de registros %1 não é uma pasta. Remova-a</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 の所有者が別のユーザーです。中の記録を確かめてから、フォルダを削除してください</source>
        <translation>A pasta de registros %1 pertence a outro usuário. Confira os registros nela e depois remova a pasta</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 には別のユーザーも書き込めます。中の記録を確かめてから、書き込みを禁止してください（chmod 700）</source>
        <translation>Outros usuários podem gravar na pasta de registros %1. Confira os registros nela e depois impeça isso (chmod 700)</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 を使えません: %2</source>
        <translation>Não é possível usar a pasta de registros %1: %2</translation>
    </message>
    <message>
        <source>実行の記録がシンボリックリンクです</source>
        <translation>O registro é um link simbólico</translation>
    </message>
    <message>
        <source>実行の記録が通常のファイルではありません</source>
        <translation>O registro não é um arquivo comum</translation>
    </message>
    <message>
        <source>実行の記録の所有者が別のユーザーです</source>
        <translation>O registro pertence a outro usuário</translation>
    </message>
    <message>
        <source>実行の記録が大きすぎます（上限 %1 MiB）</source>
        <translation>O registro é grande demais (no máximo %1 MiB)</translation>
    </message>
    <message>
        <source>実行の記録を作成できないため、実行しませんでした（記録がないと元に戻せません）。
%1</source>
        <translation>Nada foi feito: não é possível criar o registro da execução e, sem ele, a execução não poderia ser desfeita.
%1</translation>
    </message>
    <message>
        <source>絶対パスではありません: %1</source>
        <translation>Não é um caminho absoluto: %1</translation>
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
        <translation>Substitui o arquivo de mesmo nome na pasta de destino</translation>
    </message>
    <message>
        <source>移動先に同名のファイルがあるため移動しません</source>
        <translation>Não movido: há um arquivo com o mesmo nome no destino</translation>
    </message>
    <message>
        <source>新ファイル名が重複しています</source>
        <translation>O novo nome está repetido</translation>
    </message>
    <message>
        <source>新ファイル名が長すぎます</source>
        <translation>O novo nome de arquivo é longo demais</translation>
    </message>
    <message>
        <source>先フォルダに同じ番号のファイルがあります</source>
        <translation>Há um arquivo com este número no destino</translation>
    </message>
    <message>
        <source>先フォルダに同名のフォルダなどがあるため処理しません</source>
        <translation>Ignorado: no destino uma pasta ou outro item que não é arquivo tem este nome</translation>
    </message>
    <message>
        <source>先フォルダに同じ内容のファイルがあるため除きます</source>
        <translation>Ignorado: há um arquivo com o mesmo conteúdo no destino</translation>
    </message>
    <message>
        <source>同じ内容のファイルがこの中の前にあるため除きます</source>
        <translation>Ignorado: o mesmo conteúdo aparece antes neste lote</translation>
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
        <translation>Não resta nada a desfazer</translation>
    </message>
    <message>
        <source>実行後に名前が変わったか削除されています</source>
        <translation>Renomeado ou excluído desde a execução</translation>
    </message>
    <message>
        <source>コピー後に変更されたため削除しません</source>
        <translation>Não excluído: alterado desde que foi copiado</translation>
    </message>
    <message>
        <source>戻しましたが、移動先のファイルを削除できません: %1</source>
        <translation>Movido de volta, mas não é possível excluir o arquivo no destino: %1</translation>
    </message>
    <message>
        <source>元の場所に同じ名前のファイルがあります</source>
        <translation>Há um arquivo com o mesmo nome no local original</translation>
    </message>
    <message>
        <source>実行の記録を読めません</source>
        <translation>Não é possível ler o registro da execução</translation>
    </message>
    <message>
        <source>元に戻しました</source>
        <translation>Desfeito</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは元に戻していません。</source>
        <translation>
            <numerusform>%1 arquivo não desfeito.</numerusform>
            <numerusform>%1 arquivos não desfeitos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを元に戻せませんでした。</source>
        <translation>
            <numerusform>Não foi possível desfazer %1 arquivo.</numerusform>
            <numerusform>Não foi possível desfazer %1 arquivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>前回の実行が途中で終わっていたため、%1個のファイルを本来の名前に戻しました。</source>
        <translation>
            <numerusform>A última execução foi interrompida: %1 arquivo recebeu de volta seu nome correto.</numerusform>
            <numerusform>A última execução foi interrompida: %1 arquivos receberam de volta seus nomes corretos.</numerusform>
        </translation>
    </message>
    <message>
        <source>一覧の作成後に変更されたため削除しません</source>
        <translation>Não excluído porque foi alterado depois que a lista foi gravada</translation>
    </message>
    <message>
        <source>この実行はまだ終わっていません。終わってから元に戻してください</source>
        <translation>Esta execução ainda não terminou. Desfaça-a quando ela terminar</translation>
    </message>
    <message>
        <source>%1 の実行を元に戻しますか？
%2 → %3</source>
        <translation>Desfazer a execução de %1?
%2 → %3</translation>
    </message>
    <message>
        <source>作成したフォルダ %1 は残します（%2）</source>
        <translation>A pasta %1 que a execução criou permanece (%2)</translation>
    </message>
    <message numerus="yes">
        <source>作成した%1個のフォルダを削除します</source>
        <translation>
            <numerusform>Remove %1 pasta que a execução criou</numerusform>
            <numerusform>Remove %1 pastas que a execução criou</numerusform>
        </translation>
    </message>
    <message>
        <source>実行後に使われているため</source>
        <translation>ela foi usada desde a execução</translation>
    </message>
    <message>
        <source>実行が作成したフォルダではなくなっているため</source>
        <translation>ela não é mais a pasta que a execução criou</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを元の場所に戻します</source>
        <translation>
            <numerusform>%1 arquivo voltará para onde estava</numerusform>
            <numerusform>%1 arquivos voltarão para onde estavam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のコピーを削除します</source>
        <translation>
            <numerusform>%1 cópia será excluída</numerusform>
            <numerusform>%1 cópias serão excluídas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個の記録は実行のフォルダの外を指しているため使いません</source>
        <translation>
            <numerusform>%1 entrada aponta para fora das pastas da execução e não é usada</numerusform>
            <numerusform>%1 entradas apontam para fora das pastas da execução e não são usadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個の置き換えたファイルを元に戻します</source>
        <translation>
            <numerusform>%1 arquivo substituído voltará</numerusform>
            <numerusform>%1 arquivos substituídos voltarão</numerusform>
        </translation>
    </message>
    <message>
        <source>%1個のファイルは元に戻せません:</source>
        <translation>Não é possível desfazer %1 arquivo(s):</translation>
    </message>
    <message>
        <source>置き換えた後に保管場所から移されたか削除されています</source>
        <translation>Movido ou excluído do local onde estava guardado depois da substituição</translation>
    </message>
    <message>
        <source>記録に作成したフォルダの識別情報がないため</source>
        <translation>o registro não identifica a pasta que a execução criou</translation>
    </message>
</context>
<context>
    <name>ScanReport</name>
    <message numerus="yes">
        <source>読み取れないフォルダまたはファイルが%1個あります。その中のファイルは対象になっていません。</source>
        <translation>
            <numerusform>Não foi possível ler %1 pasta ou arquivo; os arquivos nela não estão incluídos.</numerusform>
            <numerusform>Não foi possível ler %1 pastas ou arquivos; os arquivos neles não estão incluídos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>新しいファイル名として使えない名前です</source>
        <translation>O nome não pode ser usado como novo nome de arquivo</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>同じ名前の元ファイルが残るため処理しません</source>
        <translation>Ignorado: um arquivo de origem com o mesmo nome permanece no lugar</translation>
    </message>
    <message>
        <source>コピーしましたが、元ファイルを削除できません: %1</source>
        <translation>Copiado, mas não é possível excluir o arquivo de origem: %1</translation>
    </message>
    <message>
        <source>処理が完了しました</source>
        <translation>Concluído</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを処理しました。</source>
        <translation>
            <numerusform>%1 arquivo processado.</numerusform>
            <numerusform>%1 arquivos processados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは処理していません。</source>
        <translation>
            <numerusform>%1 arquivo não processado.</numerusform>
            <numerusform>%1 arquivos não processados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを処理できませんでした。</source>
        <translation>
            <numerusform>Não foi possível processar %1 arquivo.</numerusform>
            <numerusform>Não foi possível processar %1 arquivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>実行の確認後に先フォルダに同名のファイルが作られたため処理しません</source>
        <translation>Não processado porque um arquivo com o mesmo nome foi criado na pasta de destino depois que a execução foi confirmada</translation>
    </message>
    <message>
        <source>置き換えるファイルをごみ箱に移せません: %1</source>
        <translation>Não é possível mover para a lixeira o arquivo a ser substituído: %1</translation>
    </message>
    <message>
        <source>ごみ箱を使えないため、置き換えたファイルを次の名前で残しました:</source>
        <translation>Não há lixeira utilizável; os arquivos substituídos foram mantidos com estes nomes:</translation>
    </message>
    <message>
        <source>コピーを読み返した内容が元ファイルと違うため元ファイルを残します</source>
        <translation>A cópia relida difere do arquivo original; por isso o original foi mantido</translation>
    </message>
    <message>
        <source>コピーを読み返した内容が元ファイルと違うためコピーを削除しました</source>
        <translation>A cópia relida difere do arquivo original; por isso a cópia foi removida</translation>
    </message>
    <message>
        <source>%1。コピーを削除できません: %2</source>
        <translation>%1. Não é possível remover a cópia: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1個のコピーを読み返して元ファイルと同じことを確かめました。</source>
        <translation>
            <numerusform>%1 cópia relida confere com o arquivo original.</numerusform>
            <numerusform>%1 cópias relidas conferem com os arquivos originais.</numerusform>
        </translation>
    </message>
    <message>
        <source>どのファイルも処理できませんでした</source>
        <translation>Nenhum arquivo pôde ser processado</translation>
    </message>
</context>
</TS>
