<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackupCopies</name>
    <message>
        <source>2つ目の保存先: %1</source>
        <translation>Seconde destination&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>2つ目の保存先にある%1個のファイルが置き換えられます。</source>
        <translation>
            <numerusform>%1 fichier de la seconde destination sera remplacé.</numerusform>
            <numerusform>%1 fichiers de la seconde destination seront remplacés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先で新ファイル名が重なるため処理されません。</source>
        <translation>
            <numerusform>%1 fichier ne sera pas traité, car son nouveau nom est déjà pris dans la seconde destination.</numerusform>
            <numerusform>%1 fichiers ne seront pas traités, car leurs nouveaux noms sont déjà pris dans la seconde destination.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先では新ファイル名が長すぎるため処理されません。</source>
        <translation>
            <numerusform>%1 fichier ne sera pas traité, car son nouveau nom est trop long pour la seconde destination.</numerusform>
            <numerusform>%1 fichiers ne seront pas traités, car leurs nouveaux noms sont trop longs pour la seconde destination.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは2つ目の保存先に同名のフォルダなどがあるため処理されません。</source>
        <translation>
            <numerusform>%1 fichier ne sera pas traité, car un dossier ou un autre élément du même nom se trouve dans la seconde destination.</numerusform>
            <numerusform>%1 fichiers ne seront pas traités, car des dossiers ou d’autres éléments des mêmes noms se trouvent dans la seconde destination.</numerusform>
        </translation>
    </message>
    <message>
        <source>先フォルダにあるため2つ目の保存先にだけコピーします</source>
        <translation>Déjà dans la destination&#xa0;: copié dans la seconde destination seulement</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>2つ目の保存先を選択してください</source>
        <translation>Veuillez choisir la seconde destination</translation>
    </message>
    <message>
        <source>2つ目の保存先が存在しません</source>
        <translation>La seconde destination n’existe pas</translation>
    </message>
    <message>
        <source>2つ目の保存先が先フォルダと同一フォルダです</source>
        <translation>La seconde destination est le dossier de destination</translation>
    </message>
    <message>
        <source>2つ目の保存先が元フォルダと同一フォルダです</source>
        <translation>La seconde destination est le dossier source</translation>
    </message>
    <message numerus="yes">
        <source>2つ目の保存先（%1）に%2個のファイルをコピーしました。</source>
        <translation>
            <numerusform>%2 fichier copié dans la seconde destination (%1).</numerusform>
            <numerusform>%2 fichiers copiés dans la seconde destination (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>そのうち%1個を読み返して確かめました。</source>
        <translation>
            <numerusform>%1 d’entre eux a été relu et trouvé identique à sa source.</numerusform>
            <numerusform>%1 d’entre eux ont été relus et trouvés identiques à leurs sources.</numerusform>
        </translation>
    </message>
    <message>
        <source>新規フォルダを作成できません</source>
        <translation>Impossible de créer le nouveau dossier</translation>
    </message>
    <message>
        <source>日付ごとのフォルダの形式が正しくありません（空の部分、「.」「..」、先頭・末尾・連続の「/」は使えません）</source>
        <translation>Le modèle des dossiers par date n’est pas valide (une partie vide, «&#xa0;.&#xa0;», «&#xa0;..&#xa0;» et un «&#xa0;/&#xa0;» au début, à la fin ou en double ne sont pas autorisés)</translation>
    </message>
    <message>
        <source>日付ごとのフォルダ %1 を作成できません: %2</source>
        <translation>Impossible de créer le dossier par date %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>先フォルダにある%1個のファイルが置き換えられます。</source>
        <translation>
            <numerusform>%1 fichier du dossier de destination sera remplacé.</numerusform>
            <numerusform>%1 fichiers du dossier de destination seront remplacés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは移動先に同名のファイルがあるため移動されません。</source>
        <translation>
            <numerusform>%1 fichier ne sera pas déplacé, car un fichier du même nom se trouve dans la destination.</numerusform>
            <numerusform>%1 fichiers ne seront pas déplacés, car des fichiers des mêmes noms se trouvent dans la destination.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは新ファイル名が重複するため処理されません。</source>
        <translation>
            <numerusform>%1 fichier sera ignoré, car son nouveau nom est pris deux fois.</numerusform>
            <numerusform>%1 fichiers seront ignorés, car leurs nouveaux noms sont pris deux fois.</numerusform>
        </translation>
    </message>
    <message>
        <source>実行しますか？</source>
        <translation>Lancer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>元フォルダを選択してください</source>
        <translation>Choisissez le dossier source</translation>
    </message>
    <message>
        <source>先フォルダを選択してください</source>
        <translation>Choisissez le dossier de destination</translation>
    </message>
    <message>
        <source>新規フォルダ名を入力してください</source>
        <translation>Saisissez le nom du nouveau dossier</translation>
    </message>
    <message>
        <source>新規フォルダ名に使用できない文字が含まれています</source>
        <translation>Le nom du nouveau dossier contient des caractères non autorisés</translation>
    </message>
    <message>
        <source>接頭文字に使用できない文字が含まれています</source>
        <translation>Le préfixe contient des caractères non autorisés</translation>
    </message>
    <message>
        <source>元フォルダが存在しません</source>
        <translation>Le dossier source n’existe pas</translation>
    </message>
    <message>
        <source>先フォルダが存在しません</source>
        <translation>Le dossier de destination n’existe pas</translation>
    </message>
    <message>
        <source>番号桁数は、６桁以内にして下さい</source>
        <translation>Le numéro ne peut pas dépasser 6 chiffres</translation>
    </message>
    <message>
        <source>番号桁数は、１桁以上にして下さい</source>
        <translation>Le numéro doit avoir au moins 1 chiffre</translation>
    </message>
    <message>
        <source>元フォルダと先フォルダが同一フォルダです</source>
        <translation>Les dossiers source et de destination sont le même dossier</translation>
    </message>
    <message>
        <source>対象ファイルがありません</source>
        <translation>Il n’y a aucun fichier à traiter</translation>
    </message>
    <message>
        <source>付番可能数を超えています</source>
        <translation>Il y a plus de fichiers que les chiffres ne permettent d’en numéroter</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルが対象です。</source>
        <translation>
            <numerusform>%1 fichier sélectionné.</numerusform>
            <numerusform>%1 fichiers sélectionnés.</numerusform>
        </translation>
    </message>
    <message>
        <source>元フォルダと先フォルダが同一フォルダですが、実行しますか？</source>
        <translation>Les dossiers source et de destination sont le même dossier. Lancer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>元ファイルをファイルを削除しませんが、実行しますか？</source>
        <translation>Les fichiers source ne seront pas supprimés. Lancer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>接頭文字が未入力ですが、実行しますか？</source>
        <translation>Aucun préfixe n’a été saisi. Lancer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは新ファイル名が長すぎるため処理されません。</source>
        <translation>
            <numerusform>%1 fichier ne sera pas traité, car son nouveau nom est trop long.</numerusform>
            <numerusform>%1 fichiers ne seront pas traités, car leurs nouveaux noms sont trop longs.</numerusform>
        </translation>
    </message>
    <message>
        <source>先フォルダの file.txt はごみ箱に移し、新しい一覧にします。</source>
        <translation>Le fichier file.txt du dossier de destination va à la corbeille et une nouvelle liste le remplace.</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは先フォルダに同じ番号のファイルがあるため処理されません。</source>
        <translation>
            <numerusform>%1 fichier sera ignoré, car un fichier portant son numéro se trouve dans la destination.</numerusform>
            <numerusform>%1 fichiers seront ignorés, car des fichiers portant leurs numéros se trouvent dans la destination.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは先フォルダに同名のフォルダなどがあるため処理されません。</source>
        <translation>
            <numerusform>%1 fichier sera ignoré, car un dossier ou un autre élément qui n’est pas un fichier porte son nom dans la destination.</numerusform>
            <numerusform>%1 fichiers seront ignorés, car des dossiers ou d’autres éléments qui ne sont pas des fichiers portent leurs noms dans la destination.</numerusform>
        </translation>
    </message>
    <message>
        <source>作成したフォルダは削除しました。</source>
        <translation>Les dossiers créés ont été supprimés.</translation>
    </message>
    <message>
        <source>%1 の空き容量が足りません（必要: %2、空き: %3）</source>
        <translation>Espace libre insuffisant sur %1 (nécessaire&#xa0;: %2, libre&#xa0;: %3)</translation>
    </message>
    <message>
        <source>フォルダ %1 に書き込めません: %2</source>
        <translation>Impossible d’écrire dans le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>この実行で転送するファイルに file.txt があるため、一覧を書き込めません</source>
        <translation>Impossible d’écrire la liste, car un fichier transféré par cette exécution s’appelle file.txt</translation>
    </message>
    <message>
        <source>日付ごとのフォルダの形式が正しくありません（「%」の後に使えるのは Y、m、d、H、M、% だけです）</source>
        <translation>Le modèle des dossiers par date n’est pas valide (après «&#xa0;%&#xa0;», seuls Y, m, d, H, M et % sont autorisés)</translation>
    </message>
    <message>
        <source>2つ目の保存先にない取り込み済みの%1個のファイルを2つ目の保存先にコピーします。</source>
        <translation>%1 fichier(s) déjà importé(s) absent(s) de la seconde destination y seront copiés.</translation>
    </message>
</context>
<context>
    <name>CaptureClock</name>
    <message>
        <source>EXIF（オフセットなし）</source>
        <translation>EXIF (sans décalage)</translation>
    </message>
    <message>
        <source>EXIF（オフセット付き）</source>
        <translation>EXIF avec décalage</translation>
    </message>
    <message>
        <source>動画（オフセット付き）</source>
        <translation>vidéo avec décalage</translation>
    </message>
    <message>
        <source>動画（UTCとみなす）</source>
        <translation>vidéo lue en UTC</translation>
    </message>
    <message>
        <source>動画（現地時刻とみなす）</source>
        <translation>vidéo lue en heure locale</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>date de modification</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>「%1」は使用中のため取り出せません。使っているプログラムを閉じてから、もう一度取り出してください。</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être éjecté tant qu’il est utilisé. Fermez les programmes qui l’utilisent, puis éjectez-le à nouveau.</translation>
    </message>
    <message>
        <source>「%1」は次のプログラムが使っているため取り出せません。閉じてから、もう一度取り出してください。
%2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être éjecté&#xa0;: ces programmes l’utilisent. Fermez-les, puis éjectez-le à nouveau.
%2</translation>
    </message>
    <message>
        <source>「%1」を取り出せませんでした: %2</source>
        <translation>Impossible d’éjecter «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>「%1」を取り出しました。カードを抜いてかまいません。</source>
        <translation>«&#xa0;%1&#xa0;» a été éjecté. Vous pouvez retirer la carte.</translation>
    </message>
</context>
<context>
    <name>CatalogOrder</name>
    <message>
        <source>１０万件を超えるソート出来ません</source>
        <translation>Impossible de trier plus de 100&#x202f;000 fichiers</translation>
    </message>
    <message>
        <source>ソート用メモリを確保できません</source>
        <translation>Mémoire insuffisante pour trier les fichiers</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>不明なオプションです: %1</source>
        <translation>option inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>オプションの指定が正しくありません: %1</source>
        <translation>les options ne sont pas valides&#xa0;: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>--%1 には %2 のどれかを指定してください</source>
        <translation>--%1 accepte l’une des valeurs %2</translation>
    </message>
    <message>
        <source>--ext、--all、--media、--pattern はどれか一つだけ指定してください</source>
        <translation>indiquez une seule option parmi --ext, --all, --media et --pattern</translation>
    </message>
    <message>
        <source>--pattern にワイルドカードを指定してください</source>
        <translation>--pattern attend un motif avec caractères génériques</translation>
    </message>
    <message>
        <source>--ext に拡張子を指定してください</source>
        <translation>--ext attend une extension</translation>
    </message>
    <message>
        <source>--copy と --move は同時に指定できません</source>
        <translation>--copy et --move ne peuvent pas être indiqués ensemble</translation>
    </message>
    <message>
        <source>--copy か --move のどちらかを指定してください</source>
        <translation>indiquez --copy ou --move</translation>
    </message>
    <message>
        <source>元フォルダと先フォルダを指定してください</source>
        <translation>indiquez le dossier source et le dossier de destination</translation>
    </message>
    <message>
        <source>余分な引数があります: %1</source>
        <translation>argument en trop&#xa0;: %1</translation>
    </message>
    <message>
        <source>--%1 には0以上の整数を指定してください</source>
        <translation>--%1 attend un nombre entier supérieur ou égal à 0</translation>
    </message>
    <message>
        <source>元に戻す実行の記録を指定してください</source>
        <translation>indiquez le journal de l’exécution à annuler</translation>
    </message>
    <message>
        <source>%1 いいえ（--force がありません）</source>
        <translation>%1 Non (pas de --force)</translation>
    </message>
    <message>
        <source>%1 はい（--force）</source>
        <translation>%1 Oui (--force)</translation>
    </message>
    <message>
        <source>%1 はい（--apply）</source>
        <translation>%1 Oui (--apply)</translation>
    </message>
    <message>
        <source>試行のみです。ファイルは変更していません。実行するには --apply を付けてください。</source>
        <translation>Simple essai&#xa0;: aucun fichier n’a été modifié. Ajoutez --apply pour lancer.</translation>
    </message>
    <message>
        <source>元に戻せる実行がありません</source>
        <translation>Il n’y a aucune exécution à annuler</translation>
    </message>
    <message>
        <source>実行の記録を読み込めません: %1</source>
        <translation>Impossible de lire le journal de l’exécution&#xa0;: %1</translation>
    </message>
    <message>
        <source>記録: %1</source>
        <translation>Journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>試行のみです。ファイルは変更していません。元に戻すには --apply を付けてください。</source>
        <translation>Simple essai&#xa0;: aucun fichier n’a été modifié. Ajoutez --apply pour annuler.</translation>
    </message>
    <message>
        <source>詳しくは tessaly --help を見てください。</source>
        <translation>Voir tessaly --help pour en savoir plus.</translation>
    </message>
    <message>
        <source>不明なコマンドです: %1</source>
        <translation>commande inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>処理中 %1/%2 (%3%)</source>
        <translation>En cours %1/%2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>--%1 は一度だけ指定してください</source>
        <translation>n’indiquez --%1 qu’une seule fois</translation>
    </message>
    <message>
        <source>--start には0以上の整数か next を指定してください</source>
        <translation>--start attend un nombre entier supérieur ou égal à 0, ou next</translation>
    </message>
    <message>
        <source>元フォルダを指定してください</source>
        <translation>indiquez le dossier source</translation>
    </message>
    <message>
        <source>（カメラ不明）</source>
        <translation>(appareil inconnu)</translation>
    </message>
    <message>
        <source>%1個のファイル、%2台のカメラです。</source>
        <translation>%1 fichier(s) de %2 appareil(s).</translation>
    </message>
    <message>
        <source>カードは見つかりません。</source>
        <translation>Aucune carte n’est montée.</translation>
    </message>
    <message>
        <source>%1	%2	空き %3 / %4	%5個のファイル</source>
        <translation>%1	%2	%3 libres sur %4	%5 fichiers</translation>
    </message>
    <message>
        <source>元フォルダはカードにないため、取り出しませんでした。</source>
        <translation>Le dossier source n’est pas sur une carte&#xa0;; rien n’a été éjecté.</translation>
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
        <translation>Utilisation&#xa0;:
  tessaly [DOSSIER]                          ouvre la boîte de dialogue (avec
                                             DOSSIER comme source)
  tessaly run (--copy | --move) [options] SOURCE DEST
  tessaly undo [--apply] [--json] [JOURNAL]  annule la dernière exécution (ou
                                             celle de JOURNAL)
  tessaly cards                              affiche les cartes montées
  tessaly cameras [--recursive] SOURCE       liste les appareils des photos et
                                             vidéos de SOURCE, chacun avec son
                                             nombre de fichiers et ses première
                                             et dernière dates de prise de vue
  tessaly --help | --version

Sans --apply, run n’écrit rien et affiche une ligne par fichier&#xa0;: son état,
le fichier source, « -&gt; » et le nouveau nom. Les fichiers et dossiers dont le
nom commence par . ne sont pris que par un motif qui commence lui aussi par .

Options de run&#xa0;:
  --copy                     copie les fichiers
  --move                     déplace les fichiers (supprime les fichiers source)
  --ext EXT                  prend les fichiers d’extension EXT (par défaut&#xa0;: jpg)&#xa0;;
                             répétez-la, ou donnez une liste comme jpg,jpeg, pour
                             plusieurs
  --all                      prend tous les fichiers
  --media                    prend les photos, fichiers RAW, vidéos et fichiers
                             annexes de leurs prises (.xmp .thm .aae), sans le
                             reste du contenu de la carte
  --pattern MOTIF            prend les fichiers qui correspondent aux caractères
                             génériques (* et ?)
  --recursive                cherche aussi dans les sous-dossiers
  --sort name|natural|date|taken|none
                             ordre&#xa0;: par nom, par nom avec les nombres lus comme
                             nombres, par date de modification, par date de prise
                             de vue, tel que trouvé (par défaut&#xa0;: name)
  --video-time auto|utc|local
                             comment --sort taken lit l’heure d’enregistrement
                             d’une vidéo&#xa0;: comme son fabricant l’écrit, en UTC, en
                             heure locale (par défaut&#xa0;: auto)
  --prefix TEXTE             le préfixe
  --start N|next             le premier numéro (par défaut&#xa0;: 1)&#xa0;; next poursuit
                             la numérotation du préfixe et du nombre de chiffres
                             dans DEST
  --digits N                 le nombre de chiffres (par défaut&#xa0;: 5)
  --keep-names               conserve les noms
  --group                    donne un seul numéro aux fichiers dont les noms sont
                             égaux jusqu’au premier . (IMG_0001.CR2 et IMG_0001.JPG)
  --skip-imported            écarte les fichiers dont un fichier de DEST ou un
                             fichier précédent du lot a déjà le contenu
  --verify                   relit chaque copie depuis le disque et la compare à sa
                             source (un déplacement vers un autre système de
                             fichiers le fait toujours)
  --backup DOSSIER           copie aussi chaque fichier, sous le même nom, dans la
                             seconde destination DOSSIER (un déplacement ne
                             supprime une source qu’une fois ses deux copies
                             relues et trouvées identiques)
  --ext-case keep|lower|upper
                             extension&#xa0;: inchangée, en minuscules, en majuscules
                             (par défaut&#xa0;: lower)
  --new-folder NOM           crée le nouveau dossier NOM dans DEST et y place les
                             fichiers
  --date-folders MODÈLE      place chaque fichier dans le dossier que MODÈLE nomme
                             pour sa date&#xa0;: %Y %m %d %H %M sont l’année, le
                             mois, le jour, l’heure et la minute de la prise de
                             vue, à l’heure du lieu de la prise (sinon de la
                             modification), %% donne %, / crée un sous-dossier
                             (p.&#xa0;ex. %Y/%m-%d)
  --show-times               ajoute à chaque ligne de l’essai la date de prise
                             de vue qu’utilisent l’ordre et les dossiers par
                             date, la façon dont elle a été lue, et l’appareil
  --list-file                écrit la liste des fichiers file.txt
  --eject                    éjecte la carte de SOURCE une fois tous les
                             fichiers traités
  --apply                    lance l’exécution
  --force                    lance même en cas de conflit de noms (une copie
                             remplace&#xa0;; un déplacement vers un nom pris et les noms
                             pris deux fois sont ignorés et signalés)
  --json                     écrit un objet JSON par ligne

Options de undo&#xa0;:
  --apply                    annule (sans elle, montre seulement ce qui serait annulé)
  --json                     écrit un objet JSON par ligne

Code de sortie&#xa0;:
  0  succès
  1  refus avant l’exécution (rien n’a été écrit)
  2  erreur dans la ligne de commande
  3  exécuté, mais certains fichiers n’ont pas pu être traités ou certains dossiers
     n’ont pas pu être lus
  4  démarrage impossible (le journal est illisible, …)

Voir man tessaly pour en savoir plus.
</translation>
    </message>
    <message>
        <source>画面がないため、ダイアログを開けません。端末では tessaly run (--copy | --move) 元フォルダ 先フォルダ を使ってください。</source>
        <translation>Aucun écran sur lequel ouvrir la fenêtre. Dans un terminal, utilisez tessaly run (--copy | --move) SOURCE DEST.</translation>
    </message>
    <message>
        <source>run、undo、cameras か cards を指定してください</source>
        <translation>indiquez run, undo, cameras ou cards</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>2つ目の保存先</source>
        <translation>Seconde copie</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>2つ目の保存先を選択</source>
        <translation>Choisir la seconde destination</translation>
    </message>
    <message>
        <source>元フォルダ参照</source>
        <translation>Source…</translation>
    </message>
    <message>
        <source>先フォルダ参照</source>
        <translation>Destination…</translation>
    </message>
    <message>
        <source>新規フォルダ作成</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>日付ごとのフォルダ</source>
        <translation>Dossiers par date</translation>
    </message>
    <message>
        <source>元ファイルを削除する</source>
        <translation>Supprimer les sources</translation>
    </message>
    <message>
        <source>サブフォルダも検索する</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>リネームしない</source>
        <translation>Garder les noms</translation>
    </message>
    <message>
        <source>更新テキストを作成する</source>
        <translation>Écrire une liste</translation>
    </message>
    <message>
        <source>対象の選択方法</source>
        <translation>Fichiers à prendre</translation>
    </message>
    <message>
        <source>拡張子指定</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>その他拡張子</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>全ファイル</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>ワイルドカード指定</source>
        <translation>Caractères génériques</translation>
    </message>
    <message>
        <source>リネーム規則</source>
        <translation>Nouveaux noms</translation>
    </message>
    <message>
        <source>接頭文字</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>開始番号</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>番号桁数</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>拡張子変換</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>小文字</source>
        <translation>Minusc.</translation>
    </message>
    <message>
        <source>大文字</source>
        <translation>Majusc.</translation>
    </message>
    <message>
        <source>ソート順</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>名前順</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>自然順</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>更新日</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>撮影日時</source>
        <translation>Prise de vue</translation>
    </message>
    <message>
        <source>ソート無し</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>リスト更新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>選択ファイル削除</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>対象ファイル削除</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>未検索</source>
        <translation>Pas de recherche</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>画像情報エリア</source>
        <translation>Informations sur l’image</translation>
    </message>
    <message>
        <source>プレビューエリア</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>進捗状況</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>フォルダ名</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>%1を削除してもよろしいですか？</source>
        <translation>Supprimer %1&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>対象となっている%1ファイルを全て削除してもよろしいですか？</source>
        <translation>
            <numerusform>Supprimer le fichier listé (%1)&#xa0;?</numerusform>
            <numerusform>Supprimer les %1 fichiers listés&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>フォルダ%1を削除しますか？</source>
        <translation>Supprimer le dossier %1&#xa0;?</translation>
    </message>
    <message>
        <source>フォルダを削除できません</source>
        <translation>Impossible de supprimer le dossier</translation>
    </message>
    <message>
        <source>元フォルダ名</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>元ファイル名</source>
        <translation>Fichier source</translation>
    </message>
    <message>
        <source>先ファイル名</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>先フォルダ名</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>更新日時</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>フォルダを選択してください</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>100,000個のファイルが対象です。</source>
        <translation>100&#x202f;000 fichiers sélectionnés.</translation>
    </message>
    <message>
        <source>このファイルはプレビューできません</source>
        <translation>Aperçu impossible pour ce fichier</translation>
    </message>
    <message>
        <source>撮影日時が無いため更新日時で並べています</source>
        <translation>Pas de date de prise de vue&#xa0;: classé selon sa date de modification</translation>
    </message>
    <message>
        <source>撮影日時 %1</source>
        <translation>Pris le %1</translation>
    </message>
    <message>
        <source>ファイル名を取得できませんでした。</source>
        <translation>Impossible de lire le nom du fichier.</translation>
    </message>
    <message>
        <source>ファイル一覧</source>
        <translation>Liste des fichiers</translation>
    </message>
    <message>
        <source>終了しますか？</source>
        <translation>Quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <source>このファイルはオープンできません</source>
        <translation>Impossible d’ouvrir ce fichier</translation>
    </message>
    <message>
        <source>拡張子%1に関連付けられたプログラムでオープンしますか？</source>
        <translation>L’ouvrir avec le programme associé à l’extension %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1のオープン処理でエラーが発生しました。エラーコード=%2</source>
        <translation>Une erreur s’est produite à l’ouverture de %1. Code d’erreur = %2</translation>
    </message>
    <message>
        <source>続き</source>
        <translation>Suite</translation>
    </message>
    <message>
        <source>同じ名前の組を同じ番号にする</source>
        <translation>Un numéro par prise</translation>
    </message>
    <message>
        <source>取り込み済みを除く</source>
        <translation>Ignorer les fichiers déjà importés</translation>
    </message>
    <message>
        <source>100,000個が対象です（取り込み済み100,000個を除く）</source>
        <translation>100&#x202f;000 fichiers sélectionnés (100&#x202f;000 déjà importés)</translation>
    </message>
    <message>
        <source>開始番号を先フォルダの続きにする</source>
        <translation>Poursuivre la numérotation de la destination</translation>
    </message>
    <message>
        <source>撮影日時 %1（動画の記録時刻をUTCとみなした推定）</source>
        <translation>Pris le %1 (estimation&#xa0;: heure d’enregistrement de la vidéo lue en UTC)</translation>
    </message>
    <message>
        <source>撮影日時 %1（動画の記録時刻を現地時刻とみなした推定）</source>
        <translation>Pris le %1 (estimation&#xa0;: heure d’enregistrement de la vidéo lue en heure locale)</translation>
    </message>
    <message>
        <source>写真と動画</source>
        <translation>Photos et vidéos</translation>
    </message>
    <message>
        <source>撮影日時順での動画の記録時刻の読み方</source>
        <translation>Comment le tri par date de prise de vue lit l’heure d’enregistrement d’une vidéo</translation>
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
        <translation>Comment le tri par date de prise de vue lit l’heure d’enregistrement d’une vidéo&#xa0;: comme son fabricant l’écrit, en UTC ou en heure locale</translation>
    </message>
    <message>
        <source>100,000個が対象です（取り込み済みと重複100,000個を除く）</source>
        <translation>100&#x202f;000 fichiers (hors 100&#x202f;000 importés ou en double)</translation>
    </message>
    <message>
        <source>コピーを検証する</source>
        <translation>Vérifier copies</translation>
    </message>
    <message>
        <source>取り込む</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>取り出し</source>
        <translation>Éjecter</translation>
    </message>
    <message>
        <source>カード</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>カード「%1」（%2）</source>
        <translation>Carte «&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>カード「%1」（%2、%3個のファイル）</source>
        <translation>Carte «&#xa0;%1&#xa0;» (%2, %3 fichiers)</translation>
    </message>
    <message>
        <source>%Y 年、%m 月、%d 日、%H 時、%M 分（撮影地の時計での撮影日時、なければ更新日時）、%% は %、/ で下のフォルダ</source>
        <translation>%Y année, %m mois, %d jour, %H heure, %M minute (de prise de vue, à l’heure du lieu de la prise, sinon de modification), %% donne %, / crée un sous-dossier</translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message numerus="yes">
        <source>%1個が対象です（取り込み済み%2個を除く）</source>
        <translation>
            <numerusform>%1 fichier sélectionné (%2 déjà importés)</numerusform>
            <numerusform>%1 fichiers sélectionnés (%2 déjà importés)</numerusform>
        </translation>
    </message>
    <message>
        <source>対象ファイルはすべて取り込み済みです</source>
        <translation>Tous les fichiers ont déjà été importés</translation>
    </message>
    <message numerus="yes">
        <source>%1個が対象です（重複%2個を除く）</source>
        <translation>
            <numerusform>%1 fichier sélectionné (%2 en double)</numerusform>
            <numerusform>%1 fichiers sélectionnés (%2 en double)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個が対象です（取り込み済みと重複%2個を除く）</source>
        <translation>
            <numerusform>%1 fichier (hors %2 importés ou en double)</numerusform>
            <numerusform>%1 fichiers (hors %2 importés ou en double)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>この実行で転送したファイルに file.txt があるため、一覧を書き込みませんでした</source>
        <translation>La liste n’a pas été écrite, car un fichier transféré par cette exécution s’appelle file.txt</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>元ファイルが残っているコピーのため、削除しました</source>
        <translation>supprimé&#xa0;: une copie dont le fichier source est toujours là</translation>
    </message>
    <message>
        <source>途中まで書き込まれたファイルのため、削除しました</source>
        <translation>supprimé&#xa0;: un fichier inachevé</translation>
    </message>
    <message>
        <source>実行の記録にあるフォルダの外のため、何もしていません</source>
        <translation>laissé tel quel&#xa0;: hors des dossiers que nomme le journal de l’exécution</translation>
    </message>
    <message>
        <source>記録と同じファイルか確かめられないため、何もしていません（元の名前: %1）</source>
        <translation>laissé tel quel&#xa0;: le journal ne peut pas confirmer qu’il s’agit du fichier enregistré (son nom avant l’exécution&#xa0;: %1)</translation>
    </message>
    <message>
        <source>記録と違うファイルのため、何もしていません</source>
        <translation>laissé tel quel&#xa0;: ce n’est pas le fichier enregistré par le journal</translation>
    </message>
    <message>
        <source>フォルダが見つからないため、次回の起動時にもう一度確かめます</source>
        <translation>dossier introuvable&#xa0;: vérifié à nouveau au prochain démarrage</translation>
    </message>
    <message>
        <source>前回の実行が途中で終わっていました。</source>
        <translation>La dernière exécution a été interrompue.</translation>
    </message>
    <message>
        <source>移動の途中で終わり元ファイルが残っているため、コピーとして記録しました（元ファイル: %1）</source>
        <translation>enregistré comme copie&#xa0;: le déplacement a été interrompu avant la suppression du fichier source (fichier source&#xa0;: %1)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>（ファイルは次の名前で残っています: %1）</source>
        <translation> (le fichier reste sous ce nom&#xa0;: %1)</translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>Arrêté</translation>
    </message>
    <message numerus="yes">
        <source>ほか%1個</source>
        <translation>
            <numerusform>et %1 autre</numerusform>
            <numerusform>et %1 autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>ホームフォルダがわからないため、実行の記録を置くフォルダがありません。HOME か XDG_STATE_HOME に絶対パスを指定してください</source>
        <translation>Aucun dossier pour conserver les journaux des exécutions&#xa0;: le dossier personnel est inconnu. Donnez à HOME ou XDG_STATE_HOME un chemin absolu</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 はシンボリックリンクです。リンクを削除してください</source>
        <translation>Le dossier des journaux %1 est un lien symbolique. Supprimez le lien</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 はフォルダではありません。削除してください</source>
        <translation>Le dossier des journaux %1 n’est pas un dossier. Supprimez-le</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 の所有者が別のユーザーです。中の記録を確かめてから、フォルダを削除してください</source>
        <translation>Le dossier des journaux %1 appartient à un autre utilisateur. Vérifiez les journaux qu’il contient, puis supprimez le dossier</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 には別のユーザーも書き込めます。中の記録を確かめてから、書き込みを禁止してください（chmod 700）</source>
        <translation>D’autres utilisateurs peuvent écrire dans le dossier des journaux %1. Vérifiez les journaux qu’il contient, puis interdisez-le (chmod 700)</translation>
    </message>
    <message>
        <source>実行の記録のフォルダ %1 を使えません: %2</source>
        <translation>Impossible d’utiliser le dossier des journaux %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>実行の記録がシンボリックリンクです</source>
        <translation>Le journal est un lien symbolique</translation>
    </message>
    <message>
        <source>実行の記録が通常のファイルではありません</source>
        <translation>Le journal n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>実行の記録の所有者が別のユーザーです</source>
        <translation>Le journal appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>実行の記録が大きすぎます（上限 %1 MiB）</source>
        <translation>Le journal est trop volumineux (%1&#xa0;Mio au maximum)</translation>
    </message>
    <message>
        <source>実行の記録を作成できないため、実行しませんでした（記録がないと元に戻せません）。
%1</source>
        <translation>Rien n’a été fait&#xa0;: impossible de créer le journal de l’exécution, et sans lui l’exécution ne pourrait pas être annulée.
%1</translation>
    </message>
    <message>
        <source>絶対パスではありません: %1</source>
        <translation>Pas un chemin absolu&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RunPlan</name>
    <message>
        <source>先フォルダの同名ファイルを置き換えます</source>
        <translation>Remplace le fichier du même nom dans le dossier de destination</translation>
    </message>
    <message>
        <source>移動先に同名のファイルがあるため移動しません</source>
        <translation>Non déplacé&#xa0;: un fichier du même nom se trouve dans la destination</translation>
    </message>
    <message>
        <source>新ファイル名が重複しています</source>
        <translation>Le nouveau nom est pris deux fois</translation>
    </message>
    <message>
        <source>新ファイル名が長すぎます</source>
        <translation>Le nouveau nom de fichier est trop long</translation>
    </message>
    <message>
        <source>先フォルダに同じ番号のファイルがあります</source>
        <translation>Un fichier portant ce numéro se trouve dans la destination</translation>
    </message>
    <message>
        <source>先フォルダに同名のフォルダなどがあるため処理しません</source>
        <translation>Ignoré&#xa0;: un dossier ou un autre élément qui n’est pas un fichier porte ce nom dans la destination</translation>
    </message>
    <message>
        <source>先フォルダに同じ内容のファイルがあるため除きます</source>
        <translation>Ignoré&#xa0;: un fichier de même contenu se trouve dans la destination</translation>
    </message>
    <message>
        <source>同じ内容のファイルがこの中の前にあるため除きます</source>
        <translation>Ignoré&#xa0;: le même contenu figure plus tôt dans ce lot</translation>
    </message>
</context>
<context>
    <name>RunUndo</name>
    <message>
        <source>2つ目の保存先: %1</source>
        <translation>Seconde destination&#xa0;: %1</translation>
    </message>
    <message>
        <source>元に戻せるものがありません</source>
        <translation>Il ne reste rien à annuler</translation>
    </message>
    <message>
        <source>実行後に名前が変わったか削除されています</source>
        <translation>Renommé ou supprimé depuis l’exécution</translation>
    </message>
    <message>
        <source>コピー後に変更されたため削除しません</source>
        <translation>Non supprimé&#xa0;: modifié depuis sa copie</translation>
    </message>
    <message>
        <source>戻しましたが、移動先のファイルを削除できません: %1</source>
        <translation>Remis en place, mais impossible de supprimer le fichier de la destination&#xa0;: %1</translation>
    </message>
    <message>
        <source>元の場所に同じ名前のファイルがあります</source>
        <translation>Un fichier du même nom se trouve à l’emplacement d’origine</translation>
    </message>
    <message>
        <source>実行の記録を読めません</source>
        <translation>Impossible de lire le journal de l’exécution</translation>
    </message>
    <message>
        <source>元に戻しました</source>
        <translation>Annulé</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは元に戻していません。</source>
        <translation>
            <numerusform>%1 fichier non annulé.</numerusform>
            <numerusform>%1 fichiers non annulés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを元に戻せませんでした。</source>
        <translation>
            <numerusform>%1 fichier n’a pas pu être annulé.</numerusform>
            <numerusform>%1 fichiers n’ont pas pu être annulés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>前回の実行が途中で終わっていたため、%1個のファイルを本来の名前に戻しました。</source>
        <translation>
            <numerusform>La dernière exécution a été interrompue&#xa0;: %1 fichier a retrouvé son vrai nom.</numerusform>
            <numerusform>La dernière exécution a été interrompue&#xa0;: %1 fichiers ont retrouvé leur vrai nom.</numerusform>
        </translation>
    </message>
    <message>
        <source>一覧の作成後に変更されたため削除しません</source>
        <translation>Non supprimé, car modifié après l’écriture de la liste</translation>
    </message>
    <message>
        <source>この実行はまだ終わっていません。終わってから元に戻してください</source>
        <translation>Cette exécution n’est pas encore terminée. Annulez-la une fois qu’elle sera terminée</translation>
    </message>
    <message>
        <source>%1 の実行を元に戻しますか？
%2 → %3</source>
        <translation>Annuler l’exécution du %1&#xa0;?
%2 → %3</translation>
    </message>
    <message>
        <source>作成したフォルダ %1 は残します（%2）</source>
        <translation>Le dossier %1 créé par l’exécution est conservé (%2)</translation>
    </message>
    <message numerus="yes">
        <source>作成した%1個のフォルダを削除します</source>
        <translation>
            <numerusform>Supprime %1 dossier créé par l’exécution</numerusform>
            <numerusform>Supprime %1 dossiers créés par l’exécution</numerusform>
        </translation>
    </message>
    <message>
        <source>実行後に使われているため</source>
        <translation>il a été utilisé depuis l’exécution</translation>
    </message>
    <message>
        <source>実行が作成したフォルダではなくなっているため</source>
        <translation>ce n’est plus le dossier créé par l’exécution</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを元の場所に戻します</source>
        <translation>
            <numerusform>%1 fichier retournera à son emplacement d’origine</numerusform>
            <numerusform>%1 fichiers retourneront à leur emplacement d’origine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のコピーを削除します</source>
        <translation>
            <numerusform>%1 copie sera supprimée</numerusform>
            <numerusform>%1 copies seront supprimées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個の記録は実行のフォルダの外を指しているため使いません</source>
        <translation>
            <numerusform>%1 entrée pointe hors des dossiers de l’exécution et n’est pas utilisée</numerusform>
            <numerusform>%1 entrées pointent hors des dossiers de l’exécution et ne sont pas utilisées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個の置き換えたファイルを元に戻します</source>
        <translation>
            <numerusform>%1 fichier remplacé sera rétabli</numerusform>
            <numerusform>%1 fichiers remplacés seront rétablis</numerusform>
        </translation>
    </message>
    <message>
        <source>%1個のファイルは元に戻せません:</source>
        <translation>Annulation impossible pour %1 fichier(s)&#xa0;:</translation>
    </message>
    <message>
        <source>置き換えた後に保管場所から移されたか削除されています</source>
        <translation>Déplacé ou supprimé de son lieu de conservation depuis le remplacement</translation>
    </message>
    <message>
        <source>記録に作成したフォルダの識別情報がないため</source>
        <translation>le journal n’identifie pas le dossier créé par l’exécution</translation>
    </message>
</context>
<context>
    <name>ScanReport</name>
    <message numerus="yes">
        <source>読み取れないフォルダまたはファイルが%1個あります。その中のファイルは対象になっていません。</source>
        <translation>
            <numerusform>%1 dossier ou fichier n’a pas pu être lu&#xa0;; les fichiers qu’il contient ne sont pas inclus.</numerusform>
            <numerusform>%1 dossiers ou fichiers n’ont pas pu être lus&#xa0;; les fichiers qu’ils contiennent ne sont pas inclus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>新しいファイル名として使えない名前です</source>
        <translation>Ce nom ne peut pas servir de nouveau nom de fichier</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>同じ名前の元ファイルが残るため処理しません</source>
        <translation>Ignoré&#xa0;: un fichier source du même nom reste en place</translation>
    </message>
    <message>
        <source>コピーしましたが、元ファイルを削除できません: %1</source>
        <translation>Copié, mais impossible de supprimer le fichier source&#xa0;: %1</translation>
    </message>
    <message>
        <source>処理が完了しました</source>
        <translation>Terminé</translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを処理しました。</source>
        <translation>
            <numerusform>%1 fichier traité.</numerusform>
            <numerusform>%1 fichiers traités.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルは処理していません。</source>
        <translation>
            <numerusform>%1 fichier non traité.</numerusform>
            <numerusform>%1 fichiers non traités.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1個のファイルを処理できませんでした。</source>
        <translation>
            <numerusform>%1 fichier n’a pas pu être traité.</numerusform>
            <numerusform>%1 fichiers n’ont pas pu être traités.</numerusform>
        </translation>
    </message>
    <message>
        <source>実行の確認後に先フォルダに同名のファイルが作られたため処理しません</source>
        <translation>Non traité, car un fichier du même nom a été créé dans le dossier de destination après la confirmation de l’exécution</translation>
    </message>
    <message>
        <source>置き換えるファイルをごみ箱に移せません: %1</source>
        <translation>Impossible de mettre à la corbeille le fichier à remplacer&#xa0;: %1</translation>
    </message>
    <message>
        <source>ごみ箱を使えないため、置き換えたファイルを次の名前で残しました:</source>
        <translation>Aucune corbeille utilisable&#xa0;; les fichiers remplacés ont été conservés sous ces noms&#xa0;:</translation>
    </message>
    <message>
        <source>コピーを読み返した内容が元ファイルと違うため元ファイルを残します</source>
        <translation>La copie relue diffère du fichier d’origine&#xa0;: le fichier d’origine est conservé</translation>
    </message>
    <message>
        <source>コピーを読み返した内容が元ファイルと違うためコピーを削除しました</source>
        <translation>La copie relue diffère du fichier d’origine&#xa0;: la copie a été supprimée</translation>
    </message>
    <message>
        <source>%1。コピーを削除できません: %2</source>
        <translation>%1. Impossible de supprimer la copie&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1個のコピーを読み返して元ファイルと同じことを確かめました。</source>
        <translation>
            <numerusform>%1 copie relue et trouvée identique au fichier d’origine.</numerusform>
            <numerusform>%1 copies relues et trouvées identiques aux fichiers d’origine.</numerusform>
        </translation>
    </message>
    <message>
        <source>どのファイルも処理できませんでした</source>
        <translation>Aucun fichier n’a pu être traité</translation>
    </message>
</context>
</TS>
