<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>FileTypes</name>
    <message>
        <source>Images and PDFs (%1)</source>
        <translation>Immagini e PDF (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>ItemSources</name>
    <message>
        <source>%1 — page %2</source>
        <translation>%1 — pagina %2</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>non trovato</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>not a picture or PDF</source>
        <translation>non è un&apos;immagine né un PDF</translation>
    </message>
    <message>
        <source>password-protected</source>
        <translation>protetto da password</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danneggiato</translation>
    </message>
    <message>
        <source>too large to decode</source>
        <translation>troppo grande per la decodifica</translation>
    </message>
    <message>
        <source>no page with content</source>
        <translation>nessuna pagina con contenuto</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insufficiente</translation>
    </message>
</context>
<context>
    <name>LayoutModel</name>
    <message>
        <source>The sheet is empty: add an image or a PDF first.</source>
        <translation>Il foglio è vuoto: aggiungere prima un&apos;immagine o un PDF.</translation>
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
        <translation>Lettera USA</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>Legal USA</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloid</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettera</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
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
        <translation>Formato portafoglio</translation>
    </message>
    <message>
        <source>Passport Photo</source>
        <translation>Fototessera</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Page %1 of “%2” is damaged: it was written as pixels at %3 dpi.</source>
        <translation>La pagina %1 di «%2» è danneggiata: è stata scritta come pixel a %3 dpi.</translation>
    </message>
    <message>
        <source>The sheet has no size.</source>
        <translation>Il foglio non ha dimensioni.</translation>
    </message>
    <message>
        <source>The page has no size.</source>
        <translation>La pagina non ha dimensioni.</translation>
    </message>
    <message>
        <source>The file could not be written completely: the disk may be full.</source>
        <translation>Non è stato possibile scrivere il file per intero: il disco potrebbe essere pieno.</translation>
    </message>
    <message>
        <source>The temporary folder is full or cannot be written.</source>
        <translation>La cartella temporanea è piena o non è scrivibile.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>No printer is set up.</source>
        <translation>Nessuna stampante configurata.</translation>
    </message>
    <message>
        <source>The number of copies must be at least 1.</source>
        <translation>Il numero di copie deve essere almeno 1.</translation>
    </message>
    <message>
        <source>The page range %1 to %2 is outside the %3 page(s).</source>
        <translation>L&apos;intervallo di pagine da %1 a %2 è al di fuori delle %3 pagine.</translation>
    </message>
</context>
<context>
    <name>PrinterService</name>
    <message>
        <source>The printer lists no borderless %1 paper: the job asks for %2 paper.</source>
        <translation>La stampante non elenca carta %1 senza bordi: il lavoro richiede carta da %2.</translation>
    </message>
    <message>
        <source>The printer lists no %1 paper: the job asks for %2 paper.</source>
        <translation>La stampante non elenca carta %1: il lavoro richiede carta da %2.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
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
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>The PDF file to write.</source>
        <translation>Il file PDF da scrivere.</translation>
    </message>
    <message>
        <source>The layout of the window&apos;s journal instead of files (read only).</source>
        <translation>L&apos;impaginazione del registro della finestra invece dei file (sola lettura).</translation>
    </message>
    <message>
        <source>Number of copies (1 to 999).</source>
        <translation>Numero di copie (da 1 a 999).</translation>
    </message>
    <message>
        <source>--output OUT.pdf is required</source>
        <translation>--output OUT.pdf è obbligatorio</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 to 999, not &quot;%1&quot;</source>
        <translation>--copies accetta un numero intero da 1 a 999, non «%1»</translation>
    </message>
    <message>
        <source>nothing to lay out: none of the files is a readable picture or PDF</source>
        <translation>niente da impaginare: nessuno dei file è un&apos;immagine o un PDF leggibile</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and prints the layout as JSON.</source>
        <translation>Impagina i file su fogli e stampa l&apos;impaginazione come JSON.</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and writes them as one PDF.</source>
        <translation>Impagina i file su fogli e li scrive come un unico PDF.</translation>
    </message>
    <message numerus="yes">
        <source>Writing %n page(s) to %1…</source>
        <translation>
            <numerusform>Scrittura di %n pagina in %1…</numerusform>
            <numerusform>Scrittura di %n pagine in %1…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not written</source>
        <translation>%1 non è stato scritto</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and prints every non-empty sheet.</source>
        <translation>Impagina i file su fogli e stampa ogni foglio non vuoto.</translation>
    </message>
    <message>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation>non esiste una stampante di nome «%1»</translation>
    </message>
    <message>
        <source>no printer is set up: add one in the system&apos;s printer settings, or name one with --printer</source>
        <translation>nessuna stampante configurata: aggiungerne una nelle impostazioni di stampa del sistema o indicarne una con --printer</translation>
    </message>
    <message numerus="yes">
        <source>Sending %n page(s) to %1…</source>
        <translation>
            <numerusform>Invio di %n pagina a %1…</numerusform>
            <numerusform>Invio di %n pagine a %1…</numerusform>
        </translation>
    </message>
    <message>
        <source>the sheets were not printed</source>
        <translation>i fogli non sono stati stampati</translation>
    </message>
    <message>
        <source>Paper: %1.</source>
        <translation>Carta: %1.</translation>
    </message>
    <message>
        <source>Landscape sheets.</source>
        <translation>Fogli in orizzontale.</translation>
    </message>
    <message>
        <source>Portrait sheets.</source>
        <translation>Fogli in verticale.</translation>
    </message>
    <message>
        <source>Print on borderless paper when the printer has it.</source>
        <translation>Stampa su carta senza bordi se la stampante la prevede.</translation>
    </message>
    <message>
        <source>The printer to lay out for (and print on).</source>
        <translation>La stampante per cui impaginare (e su cui stampare).</translation>
    </message>
    <message>
        <source>Spacing between arranged items, in millimetres.</source>
        <translation>Spaziatura tra gli elementi disposti, in millimetri.</translation>
    </message>
    <message>
        <source>Items may be turned by a quarter turn.</source>
        <translation>Gli elementi possono essere ruotati di un quarto di giro.</translation>
    </message>
    <message>
        <source>Items keep their orientation.</source>
        <translation>Gli elementi mantengono il loro orientamento.</translation>
    </message>
    <message>
        <source>Where placement starts: top or bottom.</source>
        <translation>Dove inizia il posizionamento: top (in alto) o bottom (in basso).</translation>
    </message>
    <message>
        <source>none (default), compact or fill, over all sheets.</source>
        <translation>none (predefinito), compact o fill, su tutti i fogli.</translation>
    </message>
    <message>
        <source>Items per sheet for fill; 0 is automatic.</source>
        <translation>Elementi per foglio per fill; 0 è automatico.</translation>
    </message>
    <message>
        <source>Draw crop marks.</source>
        <translation>Disegna i segni di taglio.</translation>
    </message>
    <message>
        <source>Make every item exactly this size, e.g. 13x18cm, 5x7in or 51×51 (mm), the picture cropped centred.</source>
        <translation>Dare a ogni elemento esattamente questa dimensione, ad es. 13x18cm, 5x7in o 51×51 (mm), con l’immagine ritagliata al centro.</translation>
    </message>
    <message>
        <source>With --arrange fill: every item takes its cell&apos;s exact size, cropped.</source>
        <translation>Con --arrange fill: ogni elemento prende le dimensioni esatte della sua cella, ritagliato.</translation>
    </message>
    <message>
        <source>Pictures and PDF documents.</source>
        <translation>Immagini e documenti PDF.</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other</source>
        <translation>--%1 e --%2 si escludono a vicenda</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot; (choose one of %2)</source>
        <translation>carta sconosciuta «%1» (scegliere tra %2)</translation>
    </message>
    <message>
        <source>--gap takes a number of millimetres from 0 to 1000, not &quot;%1&quot;</source>
        <translation>--gap accetta un numero di millimetri da 0 a 1000, non «%1»</translation>
    </message>
    <message>
        <source>--from takes top or bottom, not &quot;%1&quot;</source>
        <translation>--from accetta top o bottom, non «%1»</translation>
    </message>
    <message>
        <source>--arrange takes none, compact or fill, not &quot;%1&quot;</source>
        <translation>--arrange accetta none, compact o fill, non «%1»</translation>
    </message>
    <message>
        <source>--per-sheet takes a whole number from 0 to 1000, not &quot;%1&quot;</source>
        <translation>--per-sheet accetta un numero intero da 0 a 1000, non «%1»</translation>
    </message>
    <message>
        <source>--fill-size takes a size such as 13x18cm, 5x7in or 89x127 (millimetres), not &quot;%1&quot;</source>
        <translation>--fill-size accetta una dimensione come 13x18cm, 5x7in o 89x127 (millimetri), non «%1»</translation>
    </message>
    <message>
        <source>--crop-to-cells works with --arrange fill</source>
        <translation>--crop-to-cells funziona con --arrange fill</translation>
    </message>
    <message>
        <source>--journal takes no files</source>
        <translation>--journal non accetta file</translation>
    </message>
    <message>
        <source>no files given</source>
        <translation>nessun file indicato</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n file(s)…</source>
        <translation>
            <numerusform>Lettura di %n file…</numerusform>
            <numerusform>Lettura di %n file…</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no layout journal in %1</source>
        <translation>non esiste un registro di impaginazione in %1</translation>
    </message>
    <message>
        <source>%1 was written by a later version of Cartolo</source>
        <translation>%1 è stato scritto da una versione più recente di Cartolo</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>impossibile leggere %1</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>Ripristina l&apos;impaginazione</translation>
    </message>
    <message>
        <source>[--json] FILE...</source>
        <translation>[--json] FILE...</translation>
    </message>
    <message>
        <source>Show the items each picture or PDF gives: name, kind, size, pixels, colour profile</source>
        <translation>Mostra gli elementi che dà ogni immagine o PDF: nome, tipo, dimensioni, pixel, profilo colore</translation>
    </message>
    <message>
        <source>[OPTIONS] FILE... | --journal</source>
        <translation>[OPZIONI] FILE... | --journal</translation>
    </message>
    <message>
        <source>Lay the files out on sheets and print the layout as JSON</source>
        <translation>Impaginare i file su fogli e stampare l&apos;impaginazione come JSON</translation>
    </message>
    <message>
        <source>[OPTIONS] --output OUT.pdf FILE...</source>
        <translation>[OPZIONI] --output OUT.pdf FILE...</translation>
    </message>
    <message>
        <source>Lay the files out and write one PDF</source>
        <translation>Impaginare i file e scrivere un unico PDF</translation>
    </message>
    <message>
        <source>[OPTIONS] [--copies N] FILE...</source>
        <translation>[OPZIONI] [--copies N] FILE...</translation>
    </message>
    <message>
        <source>Lay the files out and print every non-empty sheet</source>
        <translation>Impaginare i file e stampare ogni foglio non vuoto</translation>
    </message>
    <message>
        <source>Usage: cartolo [FILE...]
       cartolo COMMAND [ARGS]
       cartolo --help | --version</source>
        <translation>Utilizzo: cartolo [FILE...]
          cartolo COMANDO [ARGOMENTI]
          cartolo --help | --version</translation>
    </message>
    <message>
        <source>Turns pictures and PDF pages into print sheets. Without a command,
opens the window with the files.</source>
        <translation>Trasforma immagini e pagine PDF in fogli da stampare. Senza un comando,
apre la finestra con i file.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Mostra questo aiuto</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Mostra la versione</translation>
    </message>
    <message>
        <source>cartolo: unknown command %1</source>
        <translation>cartolo: comando sconosciuto %1</translation>
    </message>
    <message>
        <source>cartolo: unknown option %1
Try &apos;cartolo --help&apos;.</source>
        <translation>cartolo: opzione sconosciuta %1
Provare «cartolo --help».</translation>
    </message>
</context>
<context>
    <name>cartolo info</name>
    <message>
        <source>grey ICC profile</source>
        <translation>profilo ICC in scala di grigi</translation>
    </message>
    <message>
        <source>RGB ICC profile</source>
        <translation>profilo ICC RGB</translation>
    </message>
    <message>
        <source>CMYK ICC profile</source>
        <translation>profilo ICC CMYK</translation>
    </message>
    <message>
        <source>  kind: %1
</source>
        <translation>  tipo: %1
</translation>
    </message>
    <message>
        <source>PDF page</source>
        <translation>pagina PDF</translation>
    </message>
    <message>
        <source>image</source>
        <translation>immagine</translation>
    </message>
    <message>
        <source>  size: %1 × %2 pt (%3)
</source>
        <translation>  dimensioni: %1 × %2 pt (%3)
</translation>
    </message>
    <message>
        <source>  pixels: %1 × %2 at %3 dpi
</source>
        <translation>  pixel: %1 × %2 a %3 dpi
</translation>
    </message>
    <message>
        <source>  profile: %1
</source>
        <translation>  profilo: %1
</translation>
    </message>
    <message>
        <source>none (sRGB)</source>
        <translation>nessuno (sRGB)</translation>
    </message>
    <message>
        <source>Usage: cartolo info [--json] FILE...
Shows the items each picture or PDF gives: name, kind, size, pixels,
resolution and colour profile.

Options:
  --json      One JSON object per item and line.
  -h, --help  Show this help.
</source>
        <translation>Utilizzo: cartolo info [--json] FILE...
Mostra gli elementi che dà ogni immagine o PDF: nome, tipo, dimensioni, pixel,
risoluzione e profilo colore.

Opzioni:
  --json      Un oggetto JSON per elemento e riga.
  -h, --help  Mostra questo aiuto.
</translation>
    </message>
    <message>
        <source>cartolo info: unknown option %1</source>
        <translation>cartolo info: opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>Usage: cartolo info [--json] FILE...</source>
        <translation>Utilizzo: cartolo info [--json] FILE...</translation>
    </message>
    <message>
        <source>cartolo info: %1: no picture or PDF page could be read (%2)</source>
        <translation>cartolo info: %1: impossibile leggere un&apos;immagine o una pagina PDF (%2)</translation>
    </message>
</context>
<context>
    <name>cartolo::EmptySheetHint</name>
    <message>
        <source>Drag images or PDFs here</source>
        <translation>Trascina qui immagini o PDF</translation>
    </message>
    <message>
        <source>or use Ctrl+O, Ctrl+V or “Open With” in the file manager</source>
        <translation>oppure usa Ctrl+O, Ctrl+V o «Apri con» nel gestore file</translation>
    </message>
</context>
<context>
    <name>cartolo::InspectorView</name>
    <message>
        <source>No printer set up: margins estimated at %1.</source>
        <translation>Nessuna stampante configurata: margini stimati a %1.</translation>
    </message>
    <message>
        <source>The printer has no borderless %1: it will print with its margins.</source>
        <translation>La stampante non ha %1 senza bordi: stamperà con i suoi margini.</translation>
    </message>
    <message>
        <source>Driver paper: %1</source>
        <translation>Carta del driver: %1</translation>
    </message>
    <message>
        <source>Printable area %1 (to the edge)</source>
        <translation>Area stampabile %1 (fino al bordo)</translation>
    </message>
    <message>
        <source>Printable area %1, margins %2</source>
        <translation>Area stampabile %1, margini %2</translation>
    </message>
    <message>
        <source>Printable area %1, margins %2–%3 %4</source>
        <translation>Area stampabile %1, margini %2–%3 %4</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Ispettore</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Foglio</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Formato carta</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Senza bordi</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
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
        <translation>L’unità di tutte le lunghezze: millimetri o pollici</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimetri</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>From Left</source>
        <translation>Da sinistra</translation>
    </message>
    <message>
        <source>From Top</source>
        <translation>Dall&apos;alto</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>Adatta all&apos;area stampabile</translation>
    </message>
    <message>
        <source>Fit Within %1</source>
        <translation>Adatta entro %1</translation>
    </message>
    <message>
        <source>Fill %1</source>
        <translation>Riempi %1</translation>
    </message>
    <message>
        <source>Remove Crop</source>
        <translation>Rimuovi ritaglio</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate Left 90° (%1)</source>
        <translation>Ruota di 90° a sinistra (%1)</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Rotate Right 90° (%1)</source>
        <translation>Ruota di 90° a destra (%1)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Left of the printable area</source>
        <translation>A sinistra dell&apos;area stampabile</translation>
    </message>
    <message>
        <source>Horizontal center of the printable area</source>
        <translation>Centro orizzontale dell&apos;area stampabile</translation>
    </message>
    <message>
        <source>Right of the printable area</source>
        <translation>A destra dell&apos;area stampabile</translation>
    </message>
    <message>
        <source>Top of the printable area</source>
        <translation>In alto nell&apos;area stampabile</translation>
    </message>
    <message>
        <source>Vertical center of the printable area</source>
        <translation>Centro verticale dell&apos;area stampabile</translation>
    </message>
    <message>
        <source>Bottom of the printable area</source>
        <translation>In basso nell&apos;area stampabile</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Allinea</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Selected Item</source>
        <translation>Elemento selezionato</translation>
    </message>
    <message>
        <source>%1 Items Selected</source>
        <translation>%1 elementi selezionati</translation>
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
        <translation>Risoluzione bassa per queste dimensioni di stampa</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>Risoluzione di stampa</translation>
    </message>
    <message>
        <source>PDF page · original %1</source>
        <translation>Pagina PDF · originale %1</translation>
    </message>
    <message>
        <source>Partly outside the printable area</source>
        <translation>Parzialmente fuori dall&apos;area stampabile</translation>
    </message>
    <message>
        <source>Automatic Layout</source>
        <translation>Impaginazione automatica</translation>
    </message>
    <message>
        <source>Start From</source>
        <translation>Inizia da</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>Automatic Rotation</source>
        <translation>Rotazione automatica</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Segni di taglio</translation>
    </message>
    <message>
        <source>Items per Sheet</source>
        <translation>Elementi per foglio</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Apply To</source>
        <translation>Applica a</translation>
    </message>
    <message>
        <source>This Sheet</source>
        <translation>Questo foglio</translation>
    </message>
    <message>
        <source>All Sheets</source>
        <translation>Tutti i fogli</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compatto</translation>
    </message>
    <message>
        <source>Keeps the sizes and groups the items to use as little paper as possible</source>
        <translation>Mantiene le dimensioni e raggruppa gli elementi per usare meno carta possibile</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempi</translation>
    </message>
    <message>
        <source>Enlarges the items in a grid that covers the sheet</source>
        <translation>Ingrandisce gli elementi in una griglia che copre il foglio</translation>
    </message>
    <message>
        <source>Crop to Cells</source>
        <translation>Ritaglia alle celle</translation>
    </message>
    <message>
        <source>Fill gives every item its cell&apos;s exact size, the picture cropped centred</source>
        <translation>Riempi dà a ogni elemento le dimensioni esatte della sua cella, con l’immagine ritagliata al centro</translation>
    </message>
    <message>
        <source>Compact keeps the current sizes and uses as little paper as possible. Fill enlarges everything in a grid, with the chosen number of items per sheet.</source>
        <translation>Compatto mantiene le dimensioni attuali e usa meno carta possibile. Riempi ingrandisce tutto in una griglia, con il numero scelto di elementi per foglio.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>cartolo::LayoutModel</name>
    <message>
        <source>%1 landscape</source>
        <translation>%1 orizzontale</translation>
    </message>
    <message>
        <source>%1 portrait</source>
        <translation>%1 verticale</translation>
    </message>
    <message>
        <source>borderless</source>
        <translation>senza bordi</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>sheet %1 of %2</source>
        <translation>foglio %1 di %2</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Allinea</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Remove Crop</source>
        <translation>Rimuovi ritaglio</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>The crop was refused: it must be a part of the picture with an area.</source>
        <translation>Il ritaglio è stato rifiutato: deve essere una parte dell&apos;immagine con un&apos;area.</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Porta sullo sfondo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Elimina elemento</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>Elimina elementi</translation>
    </message>
    <message>
        <source>Could not read “%1”.</source>
        <translation>Impossibile leggere «%1».</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2.</source>
        <translation>Impossibile leggere «%1»: %2.</translation>
    </message>
    <message>
        <source>Choose images or PDFs to place on the sheet</source>
        <translation>Scegli immagini o PDF da inserire nel foglio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>No readable image or PDF among the chosen files.</source>
        <translation>Nessuna immagine o PDF leggibile tra i file scelti.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Aggiungi elemento</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>Aggiungi elementi</translation>
    </message>
    <message>
        <source>Pasted Image</source>
        <translation>Immagine incollata</translation>
    </message>
    <message>
        <source>The layout of the last session could not be read; it was set aside as layout.json.broken.</source>
        <translation>Impossibile leggere l&apos;impaginazione dell&apos;ultima sessione; è stata messa da parte come layout.json.broken.</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>Ripristina l&apos;impaginazione</translation>
    </message>
    <message>
        <source>Restored the layout from the last session.</source>
        <translation>L&apos;impaginazione dell&apos;ultima sessione è stata ripristinata.</translation>
    </message>
    <message>
        <source>Reopen Last Layout</source>
        <translation>Riapri l&apos;ultima impaginazione</translation>
    </message>
    <message>
        <source>The last layout could not be read.</source>
        <translation>Impossibile leggere l&apos;ultima impaginazione.</translation>
    </message>
    <message>
        <source>“%1” has no page %2 any more.</source>
        <translation>«%1» non ha più la pagina %2.</translation>
    </message>
    <message>
        <source>1 item lies outside the paper: it will not print.</source>
        <translation>1 elemento è fuori dalla carta: non verrà stampato.</translation>
    </message>
    <message numerus="yes">
        <source>%n items lie outside the paper: they will not print.</source>
        <translation>
            <numerusform>%n elemento è fuori dalla carta: non verrà stampato.</numerusform>
            <numerusform>%n elementi sono fuori dalla carta: non verranno stampati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cartolo %1</source>
        <translation>Cartolo %1</translation>
    </message>
    <message>
        <source>The sheet is empty: add an image or a PDF first.</source>
        <translation>Il foglio è vuoto: aggiungere prima un&apos;immagine o un PDF.</translation>
    </message>
    <message>
        <source>The print server isn&apos;t answering: nothing was printed. Try again in a moment.</source>
        <translation>Il server di stampa non risponde: non è stato stampato nulla. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Couldn&apos;t print: %1</source>
        <translation>Impossibile stampare: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the PDF: %1</source>
        <translation>Impossibile salvare il PDF: %1</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>Aggiungi foglio</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>Duplica foglio</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>Elimina foglio</translation>
    </message>
    <message>
        <source>Move Sheet</source>
        <translation>Sposta foglio</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Nuova impaginazione</translation>
    </message>
    <message>
        <source>Move to Sheet</source>
        <translation>Sposta nel foglio</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compatto</translation>
    </message>
    <message>
        <source>1 item is larger than the printable area.</source>
        <translation>1 elemento è più grande dell&apos;area stampabile.</translation>
    </message>
    <message numerus="yes">
        <source>%n items are larger than the printable area.</source>
        <translation>
            <numerusform>%n elemento è più grande dell&apos;area stampabile.</numerusform>
            <numerusform>%n elementi sono più grandi dell&apos;area stampabile.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The layout now takes %n sheets.</source>
        <translation>
            <numerusform>L&apos;impaginazione ora occupa %n foglio.</numerusform>
            <numerusform>L&apos;impaginazione ora occupa %n fogli.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempi</translation>
    </message>
    <message>
        <source>Added 1 sheet for what didn&apos;t fit.</source>
        <translation>Aggiunto 1 foglio per ciò che non entrava.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n sheets for what didn&apos;t fit.</source>
        <translation>
            <numerusform>Aggiunto %n foglio per ciò che non entrava.</numerusform>
            <numerusform>Aggiunti %n fogli per ciò che non entrava.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cartolo::MainWindow</name>
    <message>
        <source>Sheets</source>
        <translation>Fogli</translation>
    </message>
    <message>
        <source>Side panel</source>
        <translation>Pannello laterale</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Show or hide the side panel</source>
        <translation>Mostra o nascondi il pannello laterale</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>Mostra pannello laterale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Nuova impaginazione</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Aggiungi file…</translation>
    </message>
    <message>
        <source>Reopen Last Layout</source>
        <translation>Riapri l&apos;ultima impaginazione</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Esporta PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Disponi</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>Adatta all&apos;area stampabile</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Porta sullo sfondo</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compatto</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempi</translation>
    </message>
    <message>
        <source>&amp;Sheet</source>
        <translation>F&amp;oglio</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>Aggiungi foglio</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>Duplica foglio</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>Elimina foglio</translation>
    </message>
    <message>
        <source>Previous Sheet</source>
        <translation>Foglio precedente</translation>
    </message>
    <message>
        <source>Next Sheet</source>
        <translation>Foglio successivo</translation>
    </message>
    <message>
        <source>Move Selection to New Sheet</source>
        <translation>Sposta la selezione in un nuovo foglio</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>About Cartolo</source>
        <translation>Informazioni su Cartolo</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cartolo %1&lt;/h3&gt;&lt;p&gt;Turns pictures and PDF pages into print sheets.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Cartolo %1&lt;/h3&gt;&lt;p&gt;Trasforma immagini e pagine PDF in fogli da stampare.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add images or PDFs (%1)</source>
        <translation>Aggiungi immagini o PDF (%1)</translation>
    </message>
    <message>
        <source>Add Sheet (%1)</source>
        <translation>Aggiungi foglio (%1)</translation>
    </message>
    <message>
        <source>Rotate Left 90° (%1)</source>
        <translation>Ruota di 90° a sinistra (%1)</translation>
    </message>
    <message>
        <source>Rotate Right 90° (%1)</source>
        <translation>Ruota di 90° a destra (%1)</translation>
    </message>
    <message>
        <source>Delete the selected items</source>
        <translation>Elimina gli elementi selezionati</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print (%1)</source>
        <translation>Stampa (%1)</translation>
    </message>
</context>
<context>
    <name>cartolo::NoticeCapsule</name>
    <message numerus="yes">
        <source>and %n more files</source>
        <translation>
            <numerusform>e %n altro file</numerusform>
            <numerusform>e altri %n file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cartolo::PrintPreview</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Preview of the printed pages</source>
        <translation>Anteprima delle pagine stampate</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
</context>
<context>
    <name>cartolo::SheetCanvasView</name>
    <message>
        <source>%1, %2 × %3 mm</source>
        <translation>%1, %2 × %3 mm</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Foglio</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Aggiungi file…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>Adatta all&apos;area stampabile</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Move to Sheet</source>
        <translation>Sposta nel foglio</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Foglio %1</translation>
    </message>
    <message>
        <source>New Sheet</source>
        <translation>Nuovo foglio</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Porta sullo sfondo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>The clipboard holds no picture or file.</source>
        <translation>Gli appunti non contengono immagini né file.</translation>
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
        <translation>Ritaglio X %1%  Y %2%</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>The current sheet and its items. Arrow keys move the selection, Page Up and Page Down change the sheet.</source>
        <translation>Il foglio corrente e i suoi elementi. I tasti freccia spostano la selezione, Pag su e Pag giù cambiano foglio.</translation>
    </message>
</context>
<context>
    <name>cartolo::SheetStrip</name>
    <message>
        <source>Sheets</source>
        <translation>Fogli</translation>
    </message>
    <message>
        <source>Add Sheet (%1)</source>
        <translation>Aggiungi foglio (%1)</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>Aggiungi foglio</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>Duplica foglio</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>Elimina foglio</translation>
    </message>
</context>
<context>
    <name>cartolo::SheetTile</name>
    <message>
        <source>Sheet %1</source>
        <translation>Foglio %1</translation>
    </message>
</context>
<context>
    <name>cartolo::UpdateBanner</name>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Update ready</source>
        <translation>Aggiornamento pronto</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Cartolo %1 is ready and will install when you quit.</source>
        <translation>Cartolo %1 è pronto e verrà installato all&apos;uscita.</translation>
    </message>
    <message>
        <source>Restarting closes the current layout.</source>
        <translation>Il riavvio chiude l&apos;impaginazione corrente.</translation>
    </message>
</context>
<context>
    <name>cartolo::Updater</name>
    <message>
        <source>This copy is not an installed app</source>
        <translation>Questa copia non è un&apos;applicazione installata</translation>
    </message>
    <message>
        <source>This copy has no key to verify updates</source>
        <translation>Questa copia non ha una chiave per verificare gli aggiornamenti</translation>
    </message>
    <message>
        <source>Can&apos;t write to %1: update by hand</source>
        <translation>Impossibile scrivere in %1: aggiornare a mano</translation>
    </message>
    <message>
        <source>Another copy of Cartolo is updating itself</source>
        <translation>Un&apos;altra copia di Cartolo si sta aggiornando</translation>
    </message>
    <message>
        <source>The update server isn&apos;t responding: %1</source>
        <translation>Il server degli aggiornamenti non risponde: %1</translation>
    </message>
    <message>
        <source>The update server returned an error</source>
        <translation>Il server degli aggiornamenti ha restituito un errore</translation>
    </message>
    <message>
        <source>The update server sent an invalid response</source>
        <translation>Il server degli aggiornamenti ha inviato una risposta non valida</translation>
    </message>
    <message>
        <source>Version %1 on the server isn&apos;t signed with the Cartolo key: not installing it</source>
        <translation>La versione %1 sul server non è firmata con la chiave di Cartolo: non verrà installata</translation>
    </message>
    <message>
        <source>Version %1 requires Linux %2</source>
        <translation>La versione %1 richiede Linux %2</translation>
    </message>
    <message>
        <source>The downloaded update doesn&apos;t match the signed one: discarding it</source>
        <translation>L&apos;aggiornamento scaricato non corrisponde a quello firmato: viene scartato</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the update: %1</source>
        <translation>Impossibile scaricare l&apos;aggiornamento: %1</translation>
    </message>
    <message>
        <source>The server didn&apos;t provide the update</source>
        <translation>Il server non ha fornito l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Couldn&apos;t extract the update</source>
        <translation>Impossibile estrarre l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>The update doesn&apos;t contain Cartolo build %1</source>
        <translation>L&apos;aggiornamento non contiene la build %1 di Cartolo</translation>
    </message>
    <message>
        <source>The app in the update is damaged (invalid code signature)</source>
        <translation>L&apos;applicazione nell&apos;aggiornamento è danneggiata (firma del codice non valida)</translation>
    </message>
    <message>
        <source>Cartolo %1 is ready and will install when you quit.</source>
        <translation>Cartolo %1 è pronto e verrà installato all&apos;uscita.</translation>
    </message>
    <message>
        <source>Cartolo %1 is up to date.</source>
        <translation>Cartolo %1 è aggiornato.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Couldn&apos;t replace %1: %2</source>
        <translation>Impossibile sostituire %1: %2</translation>
    </message>
    <message>
        <source>Update installed: reopen Cartolo by hand (%1)</source>
        <translation>Aggiornamento installato: riaprire Cartolo a mano (%1)</translation>
    </message>
</context>
<context>
    <name>cartolo::WorkingIndicator</name>
    <message>
        <source>Working…</source>
        <translation>Elaborazione…</translation>
    </message>
</context>
<context>
    <name>cartolo::app</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
</context>
</TS>
