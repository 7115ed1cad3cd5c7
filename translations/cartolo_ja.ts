<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>FileTypes</name>
    <message>
        <source>Images and PDFs (%1)</source>
        <translation>画像と PDF (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>ItemSources</name>
    <message>
        <source>%1 — page %2</source>
        <translation>%1 — %2 ページ</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>not a picture or PDF</source>
        <translation>画像でも PDF でもありません</translation>
    </message>
    <message>
        <source>password-protected</source>
        <translation>パスワードで保護されています</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>破損しています</translation>
    </message>
    <message>
        <source>too large to decode</source>
        <translation>大きすぎてデコードできません</translation>
    </message>
    <message>
        <source>no page with content</source>
        <translation>内容のあるページがありません</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>メモリが足りません</translation>
    </message>
</context>
<context>
    <name>LayoutModel</name>
    <message>
        <source>The sheet is empty: add an image or a PDF first.</source>
        <translation>シートが空です。先に画像か PDF を追加してください。</translation>
    </message>
</context>
<context>
    <name>PaperFormat</name>
    <message>
        <source>%1 × %2 in</source>
        <translation>%1 × %2 in</translation>
    </message>
    <message>
        <source>13 × 18 cm</source>
        <translation>13 × 18 cm</translation>
    </message>
    <message>
        <source>10 × 15 cm</source>
        <translation>10 × 15 cm</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US レター</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>US リーガル</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>タブロイド</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>レター</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>リーガル</translation>
    </message>
    <message>
        <source>4×6 in</source>
        <translation>4×6 in</translation>
    </message>
    <message>
        <source>5×7 in</source>
        <translation>5×7 in</translation>
    </message>
    <message>
        <source>8×10 in</source>
        <translation>8×10 in</translation>
    </message>
    <message>
        <source>9 × 13 cm</source>
        <translation>9 × 13 cm</translation>
    </message>
    <message>
        <source>15 × 20 cm</source>
        <translation>15 × 20 cm</translation>
    </message>
    <message>
        <source>20 × 25 cm</source>
        <translation>20 × 25 cm</translation>
    </message>
    <message>
        <source>20 × 30 cm</source>
        <translation>20 × 30 cm</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>ウォレットサイズ</translation>
    </message>
    <message>
        <source>Passport Photo</source>
        <translation>パスポート写真</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Page %1 of “%2” is damaged: it was written as pixels at %3 dpi.</source>
        <translation>「%2」の %1 ページ目は破損しています。%3 dpi の画像として書き出しました。</translation>
    </message>
    <message>
        <source>The sheet has no size.</source>
        <translation>シートにサイズがありません。</translation>
    </message>
    <message>
        <source>The page has no size.</source>
        <translation>ページにサイズがありません。</translation>
    </message>
    <message>
        <source>The file could not be written completely: the disk may be full.</source>
        <translation>ファイルを最後まで書き込めませんでした。ディスクがいっぱいの可能性があります。</translation>
    </message>
    <message>
        <source>The temporary folder is full or cannot be written.</source>
        <translation>一時フォルダーがいっぱいか、書き込みできません。</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>No printer is set up.</source>
        <translation>プリンターが設定されていません。</translation>
    </message>
    <message>
        <source>The number of copies must be at least 1.</source>
        <translation>部数は 1 以上にしてください。</translation>
    </message>
    <message>
        <source>The page range %1 to %2 is outside the %3 page(s).</source>
        <translation>ページ範囲 %1～%2 が全 %3 ページの範囲外です。</translation>
    </message>
</context>
<context>
    <name>PrinterService</name>
    <message>
        <source>The printer lists no borderless %1 paper: the job asks for %2 paper.</source>
        <translation>このプリンターにはフチなしの %1 用紙がありません。ジョブは %2 の用紙を要求します。</translation>
    </message>
    <message>
        <source>The printer lists no %1 paper: the job asks for %2 paper.</source>
        <translation>このプリンターには %1 用紙がありません。ジョブは %2 の用紙を要求します。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export PDF</source>
        <translation>PDF を書き出す</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 × %2 %3</source>
        <translation>%1 × %2 %3</translation>
    </message>
</context>
<context>
    <name>cartolo</name>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>The PDF file to write.</source>
        <translation>書き出す PDF ファイル。</translation>
    </message>
    <message>
        <source>The layout of the window&apos;s journal instead of files (read only).</source>
        <translation>ファイルの代わりにウィンドウのジャーナルのレイアウト（読み取り専用）。</translation>
    </message>
    <message>
        <source>Number of copies (1 to 999).</source>
        <translation>部数（1～999）。</translation>
    </message>
    <message>
        <source>--output OUT.pdf is required</source>
        <translation>--output OUT.pdf が必要です</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 to 999, not &quot;%1&quot;</source>
        <translation>--copies には 1～999 の整数を指定します（「%1」は無効です）</translation>
    </message>
    <message>
        <source>nothing to lay out: none of the files is a readable picture or PDF</source>
        <translation>レイアウトするものがありません。読み込める画像や PDF がありません</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and prints the layout as JSON.</source>
        <translation>ファイルをシートにレイアウトし、そのレイアウトを JSON で出力します。</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and writes them as one PDF.</source>
        <translation>ファイルをシートにレイアウトし、1 つの PDF に書き出します。</translation>
    </message>
    <message numerus="yes">
        <source>Writing %n page(s) to %1…</source>
        <translation>
            <numerusform>%n ページを %1 に書き出しています…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not written</source>
        <translation>%1 は書き出されませんでした</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and prints every non-empty sheet.</source>
        <translation>ファイルをシートにレイアウトし、空でないシートをすべて印刷します。</translation>
    </message>
    <message>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation>「%1」という名前のプリンターはありません</translation>
    </message>
    <message>
        <source>no printer is set up: add one in the system&apos;s printer settings, or name one with --printer</source>
        <translation>プリンターが設定されていません。システムのプリンター設定で追加するか、--printer で指定してください</translation>
    </message>
    <message numerus="yes">
        <source>Sending %n page(s) to %1…</source>
        <translation>
            <numerusform>%n ページを %1 に送信しています…</numerusform>
        </translation>
    </message>
    <message>
        <source>the sheets were not printed</source>
        <translation>シートは印刷されませんでした</translation>
    </message>
    <message>
        <source>Paper: %1.</source>
        <translation>用紙: %1。</translation>
    </message>
    <message>
        <source>Landscape sheets.</source>
        <translation>横向きのシート。</translation>
    </message>
    <message>
        <source>Portrait sheets.</source>
        <translation>縦向きのシート。</translation>
    </message>
    <message>
        <source>Print on borderless paper when the printer has it.</source>
        <translation>プリンターが対応していればフチなし用紙に印刷します。</translation>
    </message>
    <message>
        <source>The printer to lay out for (and print on).</source>
        <translation>レイアウト（と印刷）に使うプリンター。</translation>
    </message>
    <message>
        <source>Spacing between arranged items, in millimetres.</source>
        <translation>配置するアイテムの間隔（ミリメートル）。</translation>
    </message>
    <message>
        <source>Items may be turned by a quarter turn.</source>
        <translation>アイテムを 90° 回転してもよいことにします。</translation>
    </message>
    <message>
        <source>Items keep their orientation.</source>
        <translation>アイテムの向きを変えません。</translation>
    </message>
    <message>
        <source>Where placement starts: top or bottom.</source>
        <translation>配置を始める位置: top（上）または bottom（下）。</translation>
    </message>
    <message>
        <source>none (default), compact or fill, over all sheets.</source>
        <translation>none（既定）、compact、fill のいずれか。すべてのシートに適用します。</translation>
    </message>
    <message>
        <source>Items per sheet for fill; 0 is automatic.</source>
        <translation>fill で 1 シートに置くアイテム数。0 は自動。</translation>
    </message>
    <message>
        <source>Draw crop marks.</source>
        <translation>トンボを描きます。</translation>
    </message>
    <message>
        <source>Make every item exactly this size, e.g. 13x18cm, 5x7in or 51×51 (mm), the picture cropped centred.</source>
        <translation>すべてのアイテムをこのサイズ（例: 13x18cm、5x7in、51×51（mm））にし、画像を中央でトリミングします。</translation>
    </message>
    <message>
        <source>With --arrange fill: every item takes its cell&apos;s exact size, cropped.</source>
        <translation>--arrange fill と一緒に使うと、各アイテムをセルと同じサイズにトリミングします。</translation>
    </message>
    <message>
        <source>Pictures and PDF documents.</source>
        <translation>画像と PDF 文書。</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other</source>
        <translation>--%1 と --%2 は同時に指定できません</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot; (choose one of %2)</source>
        <translation>不明な用紙「%1」（%2 から選んでください）</translation>
    </message>
    <message>
        <source>--gap takes a number of millimetres from 0 to 1000, not &quot;%1&quot;</source>
        <translation>--gap には 0～1000 のミリメートル数を指定します（「%1」は無効です）</translation>
    </message>
    <message>
        <source>--from takes top or bottom, not &quot;%1&quot;</source>
        <translation>--from には top か bottom を指定します（「%1」は無効です）</translation>
    </message>
    <message>
        <source>--arrange takes none, compact or fill, not &quot;%1&quot;</source>
        <translation>--arrange には none、compact、fill のいずれかを指定します（「%1」は無効です）</translation>
    </message>
    <message>
        <source>--per-sheet takes a whole number from 0 to 1000, not &quot;%1&quot;</source>
        <translation>--per-sheet には 0～1000 の整数を指定します（「%1」は無効です）</translation>
    </message>
    <message>
        <source>--fill-size takes a size such as 13x18cm, 5x7in or 89x127 (millimetres), not &quot;%1&quot;</source>
        <translation>--fill-size には 13x18cm、5x7in、89x127（ミリメートル）のようなサイズを指定します（「%1」は無効です）</translation>
    </message>
    <message>
        <source>--crop-to-cells works with --arrange fill</source>
        <translation>--crop-to-cells は --arrange fill と一緒に使います</translation>
    </message>
    <message>
        <source>--journal takes no files</source>
        <translation>--journal にはファイルを指定できません</translation>
    </message>
    <message>
        <source>no files given</source>
        <translation>ファイルが指定されていません</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n file(s)…</source>
        <translation>
            <numerusform>%n 個のファイルを読み込んでいます…</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no layout journal in %1</source>
        <translation>%1 にレイアウトのジャーナルがありません</translation>
    </message>
    <message>
        <source>%1 was written by a later version of Cartolo</source>
        <translation>%1 は新しいバージョンの Cartolo で書き出されています</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>レイアウトを復元</translation>
    </message>
    <message>
        <source>[--json] FILE...</source>
        <translation>[--json] FILE...</translation>
    </message>
    <message>
        <source>Show the items each picture or PDF gives: name, kind, size, pixels, colour profile</source>
        <translation>各画像や PDF から得られるアイテムを表示します: 名前、種類、サイズ、ピクセル、カラープロファイル</translation>
    </message>
    <message>
        <source>[OPTIONS] FILE... | --journal</source>
        <translation>[オプション] FILE... | --journal</translation>
    </message>
    <message>
        <source>Lay the files out on sheets and print the layout as JSON</source>
        <translation>ファイルをシートにレイアウトし、そのレイアウトを JSON で出力します</translation>
    </message>
    <message>
        <source>[OPTIONS] --output OUT.pdf FILE...</source>
        <translation>[オプション] --output OUT.pdf FILE...</translation>
    </message>
    <message>
        <source>Lay the files out and write one PDF</source>
        <translation>ファイルをレイアウトして 1 つの PDF に書き出します</translation>
    </message>
    <message>
        <source>[OPTIONS] [--copies N] FILE...</source>
        <translation>[オプション] [--copies N] FILE...</translation>
    </message>
    <message>
        <source>Lay the files out and print every non-empty sheet</source>
        <translation>ファイルをレイアウトし、空でないシートをすべて印刷します</translation>
    </message>
    <message>
        <source>Usage: cartolo [FILE...]
       cartolo COMMAND [ARGS]
       cartolo --help | --version</source>
        <translation>使い方: cartolo [FILE...]
        cartolo コマンド [引数]
        cartolo --help | --version</translation>
    </message>
    <message>
        <source>Turns pictures and PDF pages into print sheets. Without a command,
opens the window with the files.</source>
        <translation>画像や PDF のページを印刷用のシートにまとめます。コマンドを指定しないと、
ファイルを開いたウィンドウを表示します。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>このヘルプを表示します</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>バージョンを表示します</translation>
    </message>
    <message>
        <source>cartolo: unknown command %1</source>
        <translation>cartolo: 不明なコマンド %1</translation>
    </message>
    <message>
        <source>cartolo: unknown option %1
Try &apos;cartolo --help&apos;.</source>
        <translation>cartolo: 不明なオプション %1
「cartolo --help」を試してください。</translation>
    </message>
</context>
<context>
    <name>cartolo info</name>
    <message>
        <source>grey ICC profile</source>
        <translation>グレースケール ICC プロファイル</translation>
    </message>
    <message>
        <source>RGB ICC profile</source>
        <translation>RGB ICC プロファイル</translation>
    </message>
    <message>
        <source>CMYK ICC profile</source>
        <translation>CMYK ICC プロファイル</translation>
    </message>
    <message>
        <source>  kind: %1
</source>
        <translation>  種類: %1
</translation>
    </message>
    <message>
        <source>PDF page</source>
        <translation>PDF ページ</translation>
    </message>
    <message>
        <source>image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>  size: %1 × %2 pt (%3)
</source>
        <translation>  サイズ: %1 × %2 pt（%3）
</translation>
    </message>
    <message>
        <source>  pixels: %1 × %2 at %3 dpi
</source>
        <translation>  ピクセル: %1 × %2（%3 dpi）
</translation>
    </message>
    <message>
        <source>  profile: %1
</source>
        <translation>  プロファイル: %1
</translation>
    </message>
    <message>
        <source>none (sRGB)</source>
        <translation>なし（sRGB）</translation>
    </message>
    <message>
        <source>Usage: cartolo info [--json] FILE...
Shows the items each picture or PDF gives: name, kind, size, pixels,
resolution and colour profile.

Options:
  --json      One JSON object per item and line.
  -h, --help  Show this help.
</source>
        <translation>使い方: cartolo info [--json] FILE...
各画像や PDF から得られるアイテムを表示します: 名前、種類、サイズ、ピクセル、
解像度、カラープロファイル。

オプション:
  --json      アイテムごとに 1 行の JSON オブジェクトを出力します。
  -h, --help  このヘルプを表示します。
</translation>
    </message>
    <message>
        <source>cartolo info: unknown option %1</source>
        <translation>cartolo info: 不明なオプション %1</translation>
    </message>
    <message>
        <source>Usage: cartolo info [--json] FILE...</source>
        <translation>使い方: cartolo info [--json] FILE...</translation>
    </message>
    <message>
        <source>cartolo info: %1: no picture or PDF page could be read (%2)</source>
        <translation>cartolo info: %1: 画像も PDF ページも読み込めませんでした（%2）</translation>
    </message>
</context>
<context>
    <name>cartolo::EmptySheetHint</name>
    <message>
        <source>Drag images or PDFs here</source>
        <translation>ここに画像か PDF をドラッグ</translation>
    </message>
    <message>
        <source>or use Ctrl+O, Ctrl+V or “Open With” in the file manager</source>
        <translation>または Ctrl+O、Ctrl+V、ファイルマネージャーの「別のアプリで開く」を使います</translation>
    </message>
</context>
<context>
    <name>cartolo::InspectorView</name>
    <message>
        <source>No printer set up: margins estimated at %1.</source>
        <translation>プリンターが設定されていません。余白は %1 と見積もっています。</translation>
    </message>
    <message>
        <source>The printer has no borderless %1: it will print with its margins.</source>
        <translation>このプリンターにはフチなしの %1 がありません。余白付きで印刷されます。</translation>
    </message>
    <message>
        <source>Driver paper: %1</source>
        <translation>ドライバーの用紙: %1</translation>
    </message>
    <message>
        <source>Printable area %1 (to the edge)</source>
        <translation>印刷可能領域 %1（端まで）</translation>
    </message>
    <message>
        <source>Printable area %1, margins %2</source>
        <translation>印刷可能領域 %1、余白 %2</translation>
    </message>
    <message>
        <source>Printable area %1, margins %2–%3 %4</source>
        <translation>印刷可能領域 %1、余白 %2～%3 %4</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>インスペクター</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>シート</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>フチなし</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>The unit of every length: millimetres or inches</source>
        <translation>すべての長さの単位: ミリメートルまたはインチ</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>From Left</source>
        <translation>左から</translation>
    </message>
    <message>
        <source>From Top</source>
        <translation>上から</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>印刷可能領域に合わせる</translation>
    </message>
    <message>
        <source>Fit Within %1</source>
        <translation>%1 に収める</translation>
    </message>
    <message>
        <source>Fill %1</source>
        <translation>%1 に合わせてトリミング</translation>
    </message>
    <message>
        <source>Remove Crop</source>
        <translation>トリミングを解除</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate Left 90° (%1)</source>
        <translation>左に 90° 回転（%1）</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Rotate Right 90° (%1)</source>
        <translation>右に 90° 回転（%1）</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Left of the printable area</source>
        <translation>印刷可能領域の左</translation>
    </message>
    <message>
        <source>Horizontal center of the printable area</source>
        <translation>印刷可能領域の左右中央</translation>
    </message>
    <message>
        <source>Right of the printable area</source>
        <translation>印刷可能領域の右</translation>
    </message>
    <message>
        <source>Top of the printable area</source>
        <translation>印刷可能領域の上</translation>
    </message>
    <message>
        <source>Vertical center of the printable area</source>
        <translation>印刷可能領域の上下中央</translation>
    </message>
    <message>
        <source>Bottom of the printable area</source>
        <translation>印刷可能領域の下</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>整列</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Selected Item</source>
        <translation>選択したアイテム</translation>
    </message>
    <message>
        <source>%1 Items Selected</source>
        <translation>%1 個のアイテムを選択中</translation>
    </message>
    <message>
        <source>%1 × %2 px ·</source>
        <translation>%1 × %2 px ·</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1 ppi</translation>
    </message>
    <message>
        <source>Low resolution for this print size</source>
        <translation>この印刷サイズには解像度が低すぎます</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>印刷解像度</translation>
    </message>
    <message>
        <source>PDF page · original %1</source>
        <translation>PDF ページ · 元のサイズ %1</translation>
    </message>
    <message>
        <source>Partly outside the printable area</source>
        <translation>一部が印刷可能領域の外にあります</translation>
    </message>
    <message>
        <source>Automatic Layout</source>
        <translation>自動レイアウト</translation>
    </message>
    <message>
        <source>Start From</source>
        <translation>開始位置</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Automatic Rotation</source>
        <translation>自動回転</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>トンボ</translation>
    </message>
    <message>
        <source>Items per Sheet</source>
        <translation>1 シートのアイテム数</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Apply To</source>
        <translation>適用先</translation>
    </message>
    <message>
        <source>This Sheet</source>
        <translation>このシート</translation>
    </message>
    <message>
        <source>All Sheets</source>
        <translation>すべてのシート</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>コンパクト</translation>
    </message>
    <message>
        <source>Keeps the sizes and groups the items to use as little paper as possible</source>
        <translation>サイズを保ったまま、用紙ができるだけ少なくなるようにアイテムをまとめます</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>敷き詰め</translation>
    </message>
    <message>
        <source>Enlarges the items in a grid that covers the sheet</source>
        <translation>シート全体を覆うグリッドにアイテムを拡大して並べます</translation>
    </message>
    <message>
        <source>Crop to Cells</source>
        <translation>セルに合わせてトリミング</translation>
    </message>
    <message>
        <source>Fill gives every item its cell&apos;s exact size, the picture cropped centred</source>
        <translation>敷き詰めでは、各アイテムをセルと同じサイズにし、画像を中央でトリミングします</translation>
    </message>
    <message>
        <source>Compact keeps the current sizes and uses as little paper as possible. Fill enlarges everything in a grid, with the chosen number of items per sheet.</source>
        <translation>コンパクトは現在のサイズのまま、用紙ができるだけ少なくなるように並べます。敷き詰めは、選んだ 1 シートのアイテム数でグリッドにすべてを拡大して並べます。</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>cartolo::LayoutModel</name>
    <message>
        <source>%1 landscape</source>
        <translation>%1 横</translation>
    </message>
    <message>
        <source>%1 portrait</source>
        <translation>%1 縦</translation>
    </message>
    <message>
        <source>borderless</source>
        <translation>フチなし</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 個のアイテム</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 個のアイテム</numerusform>
        </translation>
    </message>
    <message>
        <source>sheet %1 of %2</source>
        <translation>シート %1/%2</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>整列</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Remove Crop</source>
        <translation>トリミングを解除</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>The crop was refused: it must be a part of the picture with an area.</source>
        <translation>トリミングできませんでした。画像の中の面積のある範囲を指定してください。</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>アイテムを削除</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>アイテムを削除</translation>
    </message>
    <message>
        <source>Could not read “%1”.</source>
        <translation>「%1」を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2.</source>
        <translation>「%1」を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>Choose images or PDFs to place on the sheet</source>
        <translation>シートに配置する画像か PDF を選んでください</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>No readable image or PDF among the chosen files.</source>
        <translation>選んだファイルに読み込める画像や PDF がありません。</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>アイテムを追加</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>アイテムを追加</translation>
    </message>
    <message>
        <source>Pasted Image</source>
        <translation>貼り付けた画像</translation>
    </message>
    <message>
        <source>The layout of the last session could not be read; it was set aside as layout.json.broken.</source>
        <translation>前回のセッションのレイアウトを読み込めませんでした。layout.json.broken として退避しました。</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>レイアウトを復元</translation>
    </message>
    <message>
        <source>Restored the layout from the last session.</source>
        <translation>前回のセッションのレイアウトを復元しました。</translation>
    </message>
    <message>
        <source>Reopen Last Layout</source>
        <translation>前回のレイアウトを開き直す</translation>
    </message>
    <message>
        <source>The last layout could not be read.</source>
        <translation>前回のレイアウトを読み込めませんでした。</translation>
    </message>
    <message>
        <source>“%1” has no page %2 any more.</source>
        <translation>「%1」には %2 ページ目がもうありません。</translation>
    </message>
    <message>
        <source>1 item lies outside the paper: it will not print.</source>
        <translation>1 個のアイテムが用紙の外にあります。印刷されません。</translation>
    </message>
    <message numerus="yes">
        <source>%n items lie outside the paper: they will not print.</source>
        <translation>
            <numerusform>%n 個のアイテムが用紙の外にあります。印刷されません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cartolo %1</source>
        <translation>Cartolo %1</translation>
    </message>
    <message>
        <source>The sheet is empty: add an image or a PDF first.</source>
        <translation>シートが空です。先に画像か PDF を追加してください。</translation>
    </message>
    <message>
        <source>The print server isn&apos;t answering: nothing was printed. Try again in a moment.</source>
        <translation>印刷サーバーが応答しません。何も印刷されていません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t print: %1</source>
        <translation>印刷できませんでした: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the PDF: %1</source>
        <translation>PDF を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>シートを追加</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>シートを複製</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>シートを削除</translation>
    </message>
    <message>
        <source>Move Sheet</source>
        <translation>シートを移動</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>新しいレイアウト</translation>
    </message>
    <message>
        <source>Move to Sheet</source>
        <translation>シートへ移動</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>コンパクト</translation>
    </message>
    <message>
        <source>1 item is larger than the printable area.</source>
        <translation>1 個のアイテムが印刷可能領域より大きいです。</translation>
    </message>
    <message numerus="yes">
        <source>%n items are larger than the printable area.</source>
        <translation>
            <numerusform>%n 個のアイテムが印刷可能領域より大きいです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The layout now takes %n sheets.</source>
        <translation>
            <numerusform>レイアウトは %n 枚のシートになりました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>敷き詰め</translation>
    </message>
    <message>
        <source>Added 1 sheet for what didn&apos;t fit.</source>
        <translation>収まらなかった分のシートを 1 枚追加しました。</translation>
    </message>
    <message numerus="yes">
        <source>Added %n sheets for what didn&apos;t fit.</source>
        <translation>
            <numerusform>収まらなかった分のシートを %n 枚追加しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cartolo::MainWindow</name>
    <message>
        <source>Sheets</source>
        <translation>シート</translation>
    </message>
    <message>
        <source>Side panel</source>
        <translation>サイドパネル</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Show or hide the side panel</source>
        <translation>サイドパネルの表示／非表示</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>サイドパネルを表示</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>新しいレイアウト</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>ファイルを追加…</translation>
    </message>
    <message>
        <source>Reopen Last Layout</source>
        <translation>前回のレイアウトを開き直す</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF を書き出す…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>配置(&amp;A)</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>印刷可能領域に合わせる</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>左右中央揃え</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>上下中央揃え</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>下揃え</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>コンパクト</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>敷き詰め</translation>
    </message>
    <message>
        <source>&amp;Sheet</source>
        <translation>シート(&amp;S)</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>シートを追加</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>シートを複製</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>シートを削除</translation>
    </message>
    <message>
        <source>Previous Sheet</source>
        <translation>前のシート</translation>
    </message>
    <message>
        <source>Next Sheet</source>
        <translation>次のシート</translation>
    </message>
    <message>
        <source>Move Selection to New Sheet</source>
        <translation>選択範囲を新しいシートへ移動</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>About Cartolo</source>
        <translation>Cartolo について</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cartolo %1&lt;/h3&gt;&lt;p&gt;Turns pictures and PDF pages into print sheets.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Cartolo %1&lt;/h3&gt;&lt;p&gt;画像や PDF のページを印刷用のシートにまとめます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add images or PDFs (%1)</source>
        <translation>画像か PDF を追加（%1）</translation>
    </message>
    <message>
        <source>Add Sheet (%1)</source>
        <translation>シートを追加（%1）</translation>
    </message>
    <message>
        <source>Rotate Left 90° (%1)</source>
        <translation>左に 90° 回転（%1）</translation>
    </message>
    <message>
        <source>Rotate Right 90° (%1)</source>
        <translation>右に 90° 回転（%1）</translation>
    </message>
    <message>
        <source>Delete the selected items</source>
        <translation>選択したアイテムを削除</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print (%1)</source>
        <translation>印刷（%1）</translation>
    </message>
</context>
<context>
    <name>cartolo::NoticeCapsule</name>
    <message numerus="yes">
        <source>and %n more files</source>
        <translation>
            <numerusform>ほか %n 個のファイル</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cartolo::PrintPreview</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Preview of the printed pages</source>
        <translation>印刷されるページのプレビュー</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
</context>
<context>
    <name>cartolo::SheetCanvasView</name>
    <message>
        <source>%1, %2 × %3 mm</source>
        <translation>%1、%2 × %3 mm</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>シート</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>ファイルを追加…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択範囲</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>印刷可能領域に合わせる</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Move to Sheet</source>
        <translation>シートへ移動</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>シート %1</translation>
    </message>
    <message>
        <source>New Sheet</source>
        <translation>新しいシート</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>The clipboard holds no picture or file.</source>
        <translation>クリップボードに画像もファイルもありません。</translation>
    </message>
    <message>
        <source>%1 × %2 %3  ·  %4%</source>
        <translation>%1 × %2 %3  ·  %4%</translation>
    </message>
    <message>
        <source>X %1  Y %2 %3</source>
        <translation>X %1  Y %2 %3</translation>
    </message>
    <message>
        <source>Crop X %1%  Y %2%</source>
        <translation>トリミング X %1%  Y %2%</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>The current sheet and its items. Arrow keys move the selection, Page Up and Page Down change the sheet.</source>
        <translation>現在のシートとそのアイテム。矢印キーで選択範囲を移動し、Page Up と Page Down でシートを切り替えます。</translation>
    </message>
</context>
<context>
    <name>cartolo::SheetStrip</name>
    <message>
        <source>Sheets</source>
        <translation>シート</translation>
    </message>
    <message>
        <source>Add Sheet (%1)</source>
        <translation>シートを追加（%1）</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>シートを追加</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>シートを複製</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>シートを削除</translation>
    </message>
</context>
<context>
    <name>cartolo::SheetTile</name>
    <message>
        <source>Sheet %1</source>
        <translation>シート %1</translation>
    </message>
</context>
<context>
    <name>cartolo::UpdateBanner</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェア・アップデート</translation>
    </message>
    <message>
        <source>Update ready</source>
        <translation>アップデートの準備ができました</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Cartolo %1 is ready and will install when you quit.</source>
        <translation>Cartolo %1 の準備ができました。終了時にインストールされます。</translation>
    </message>
    <message>
        <source>Restarting closes the current layout.</source>
        <translation>再起動すると現在のレイアウトは閉じられます。</translation>
    </message>
</context>
<context>
    <name>cartolo::Updater</name>
    <message>
        <source>This copy is not an installed app</source>
        <translation>このコピーはインストールされたアプリではありません</translation>
    </message>
    <message>
        <source>This copy has no key to verify updates</source>
        <translation>このコピーにはアップデートを検証する鍵がありません</translation>
    </message>
    <message>
        <source>Can&apos;t write to %1: update by hand</source>
        <translation>%1 に書き込めません。手動でアップデートしてください</translation>
    </message>
    <message>
        <source>Another copy of Cartolo is updating itself</source>
        <translation>別の Cartolo がアップデート中です</translation>
    </message>
    <message>
        <source>The update server isn&apos;t responding: %1</source>
        <translation>アップデートサーバーが応答しません: %1</translation>
    </message>
    <message>
        <source>The update server returned an error</source>
        <translation>アップデートサーバーがエラーを返しました</translation>
    </message>
    <message>
        <source>The update server sent an invalid response</source>
        <translation>アップデートサーバーから無効な応答がありました</translation>
    </message>
    <message>
        <source>Version %1 on the server isn&apos;t signed with the Cartolo key: not installing it</source>
        <translation>サーバー上のバージョン %1 は Cartolo の鍵で署名されていないため、インストールしません</translation>
    </message>
    <message>
        <source>Version %1 requires Linux %2</source>
        <translation>バージョン %1 には Linux %2 が必要です</translation>
    </message>
    <message>
        <source>The downloaded update doesn&apos;t match the signed one: discarding it</source>
        <translation>ダウンロードしたアップデートが署名されたものと一致しないため、破棄します</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the update: %1</source>
        <translation>アップデートをダウンロードできませんでした: %1</translation>
    </message>
    <message>
        <source>The server didn&apos;t provide the update</source>
        <translation>サーバーからアップデートが提供されませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t extract the update</source>
        <translation>アップデートを展開できませんでした</translation>
    </message>
    <message>
        <source>The update doesn&apos;t contain Cartolo build %1</source>
        <translation>アップデートに Cartolo ビルド %1 が含まれていません</translation>
    </message>
    <message>
        <source>The app in the update is damaged (invalid code signature)</source>
        <translation>アップデート内のアプリが破損しています（コード署名が無効です）</translation>
    </message>
    <message>
        <source>Cartolo %1 is ready and will install when you quit.</source>
        <translation>Cartolo %1 の準備ができました。終了時にインストールされます。</translation>
    </message>
    <message>
        <source>Cartolo %1 is up to date.</source>
        <translation>Cartolo %1 は最新です。</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェア・アップデート</translation>
    </message>
    <message>
        <source>Couldn&apos;t replace %1: %2</source>
        <translation>%1 を置き換えられませんでした: %2</translation>
    </message>
    <message>
        <source>Update installed: reopen Cartolo by hand (%1)</source>
        <translation>アップデートをインストールしました。Cartolo を手動で開き直してください（%1）</translation>
    </message>
</context>
<context>
    <name>cartolo::WorkingIndicator</name>
    <message>
        <source>Working…</source>
        <translation>処理中…</translation>
    </message>
</context>
<context>
    <name>cartolo::app</name>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
</context>
</TS>
