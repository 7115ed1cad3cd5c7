<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>FileTypes</name>
    <message>
        <source>Images and PDFs (%1)</source>
        <translation>Bilder und PDFs (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ItemSources</name>
    <message>
        <source>%1 — page %2</source>
        <translation>%1 – Seite %2</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>not a picture or PDF</source>
        <translation>kein Bild und kein PDF</translation>
    </message>
    <message>
        <source>password-protected</source>
        <translation>passwortgeschützt</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>too large to decode</source>
        <translation>zu groß zum Dekodieren</translation>
    </message>
    <message>
        <source>no page with content</source>
        <translation>keine Seite mit Inhalt</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>LayoutModel</name>
    <message>
        <source>The sheet is empty: add an image or a PDF first.</source>
        <translation>Das Blatt ist leer: Fügen Sie zuerst ein Bild oder ein PDF hinzu.</translation>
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
        <translation>US Letter</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>US Legal</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloid</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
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
        <translation>Brieftaschenformat</translation>
    </message>
    <message>
        <source>Passport Photo</source>
        <translation>Passfoto</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Page %1 of “%2” is damaged: it was written as pixels at %3 dpi.</source>
        <translation>Seite %1 von „%2“ ist beschädigt: Sie wurde als Pixelbild mit %3 dpi geschrieben.</translation>
    </message>
    <message>
        <source>The sheet has no size.</source>
        <translation>Das Blatt hat keine Größe.</translation>
    </message>
    <message>
        <source>The page has no size.</source>
        <translation>Die Seite hat keine Größe.</translation>
    </message>
    <message>
        <source>The file could not be written completely: the disk may be full.</source>
        <translation>Die Datei konnte nicht vollständig geschrieben werden: Möglicherweise ist der Datenträger voll.</translation>
    </message>
    <message>
        <source>The temporary folder is full or cannot be written.</source>
        <translation>Der temporäre Ordner ist voll oder nicht beschreibbar.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>No printer is set up.</source>
        <translation>Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>The number of copies must be at least 1.</source>
        <translation>Die Anzahl der Kopien muss mindestens 1 sein.</translation>
    </message>
    <message>
        <source>The page range %1 to %2 is outside the %3 page(s).</source>
        <translation>Der Seitenbereich %1 bis %2 liegt außerhalb der %3 Seite(n).</translation>
    </message>
</context>
<context>
    <name>PrinterService</name>
    <message>
        <source>The printer lists no borderless %1 paper: the job asks for %2 paper.</source>
        <translation>Der Drucker führt kein randloses Papier im Format %1: Der Auftrag fordert Papier mit %2 an.</translation>
    </message>
    <message>
        <source>The printer lists no %1 paper: the job asks for %2 paper.</source>
        <translation>Der Drucker führt kein Papier im Format %1: Der Auftrag fordert Papier mit %2 an.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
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
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>The PDF file to write.</source>
        <translation>Die zu schreibende PDF-Datei.</translation>
    </message>
    <message>
        <source>The layout of the window&apos;s journal instead of files (read only).</source>
        <translation>Das Layout aus dem Journal des Fensters statt Dateien (nur lesend).</translation>
    </message>
    <message>
        <source>Number of copies (1 to 999).</source>
        <translation>Anzahl der Kopien (1 bis 999).</translation>
    </message>
    <message>
        <source>--output OUT.pdf is required</source>
        <translation>--output OUT.pdf ist erforderlich</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 to 999, not &quot;%1&quot;</source>
        <translation>--copies erwartet eine ganze Zahl von 1 bis 999, nicht „%1“</translation>
    </message>
    <message>
        <source>nothing to lay out: none of the files is a readable picture or PDF</source>
        <translation>nichts anzuordnen: Keine der Dateien ist ein lesbares Bild oder PDF</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and prints the layout as JSON.</source>
        <translation>Ordnet die Dateien auf Blättern an und gibt das Layout als JSON aus.</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and writes them as one PDF.</source>
        <translation>Ordnet die Dateien auf Blättern an und schreibt sie als ein PDF.</translation>
    </message>
    <message numerus="yes">
        <source>Writing %n page(s) to %1…</source>
        <translation>
            <numerusform>Schreibe %n Seite nach %1…</numerusform>
            <numerusform>Schreibe %n Seiten nach %1…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not written</source>
        <translation>%1 wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and prints every non-empty sheet.</source>
        <translation>Ordnet die Dateien auf Blättern an und druckt jedes nicht leere Blatt.</translation>
    </message>
    <message>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation>es gibt keinen Drucker namens „%1“</translation>
    </message>
    <message>
        <source>no printer is set up: add one in the system&apos;s printer settings, or name one with --printer</source>
        <translation>es ist kein Drucker eingerichtet: Fügen Sie einen in den Druckereinstellungen des Systems hinzu oder nennen Sie einen mit --printer</translation>
    </message>
    <message numerus="yes">
        <source>Sending %n page(s) to %1…</source>
        <translation>
            <numerusform>Sende %n Seite an %1…</numerusform>
            <numerusform>Sende %n Seiten an %1…</numerusform>
        </translation>
    </message>
    <message>
        <source>the sheets were not printed</source>
        <translation>die Blätter wurden nicht gedruckt</translation>
    </message>
    <message>
        <source>Paper: %1.</source>
        <translation>Papier: %1.</translation>
    </message>
    <message>
        <source>Landscape sheets.</source>
        <translation>Blätter im Querformat.</translation>
    </message>
    <message>
        <source>Portrait sheets.</source>
        <translation>Blätter im Hochformat.</translation>
    </message>
    <message>
        <source>Print on borderless paper when the printer has it.</source>
        <translation>Auf randlosem Papier drucken, wenn der Drucker es anbietet.</translation>
    </message>
    <message>
        <source>The printer to lay out for (and print on).</source>
        <translation>Der Drucker, für den angeordnet (und auf dem gedruckt) wird.</translation>
    </message>
    <message>
        <source>Spacing between arranged items, in millimetres.</source>
        <translation>Abstand zwischen angeordneten Elementen, in Millimetern.</translation>
    </message>
    <message>
        <source>Items may be turned by a quarter turn.</source>
        <translation>Elemente dürfen um eine Vierteldrehung gedreht werden.</translation>
    </message>
    <message>
        <source>Items keep their orientation.</source>
        <translation>Elemente behalten ihre Ausrichtung.</translation>
    </message>
    <message>
        <source>Where placement starts: top or bottom.</source>
        <translation>Wo die Platzierung beginnt: top (oben) oder bottom (unten).</translation>
    </message>
    <message>
        <source>none (default), compact or fill, over all sheets.</source>
        <translation>none (Standard), compact oder fill, über alle Blätter.</translation>
    </message>
    <message>
        <source>Items per sheet for fill; 0 is automatic.</source>
        <translation>Elemente pro Blatt für fill; 0 ist automatisch.</translation>
    </message>
    <message>
        <source>Draw crop marks.</source>
        <translation>Schnittmarken zeichnen.</translation>
    </message>
    <message>
        <source>Make every item exactly this size, e.g. 13x18cm, 5x7in or 51×51 (mm), the picture cropped centred.</source>
        <translation>Jedes Element genau auf diese Größe bringen, z. B. 13x18cm, 5x7in oder 51×51 (mm), das Bild mittig beschnitten.</translation>
    </message>
    <message>
        <source>With --arrange fill: every item takes its cell&apos;s exact size, cropped.</source>
        <translation>Mit --arrange fill: Jedes Element erhält genau die Größe seiner Zelle, beschnitten.</translation>
    </message>
    <message>
        <source>Pictures and PDF documents.</source>
        <translation>Bilder und PDF-Dokumente.</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other</source>
        <translation>--%1 und --%2 schließen sich gegenseitig aus</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot; (choose one of %2)</source>
        <translation>unbekanntes Papier „%1“ (wählen Sie eines von %2)</translation>
    </message>
    <message>
        <source>--gap takes a number of millimetres from 0 to 1000, not &quot;%1&quot;</source>
        <translation>--gap erwartet eine Anzahl Millimeter von 0 bis 1000, nicht „%1“</translation>
    </message>
    <message>
        <source>--from takes top or bottom, not &quot;%1&quot;</source>
        <translation>--from erwartet top oder bottom, nicht „%1“</translation>
    </message>
    <message>
        <source>--arrange takes none, compact or fill, not &quot;%1&quot;</source>
        <translation>--arrange erwartet none, compact oder fill, nicht „%1“</translation>
    </message>
    <message>
        <source>--per-sheet takes a whole number from 0 to 1000, not &quot;%1&quot;</source>
        <translation>--per-sheet erwartet eine ganze Zahl von 0 bis 1000, nicht „%1“</translation>
    </message>
    <message>
        <source>--fill-size takes a size such as 13x18cm, 5x7in or 89x127 (millimetres), not &quot;%1&quot;</source>
        <translation>--fill-size erwartet eine Größe wie 13x18cm, 5x7in oder 89x127 (Millimeter), nicht „%1“</translation>
    </message>
    <message>
        <source>--crop-to-cells works with --arrange fill</source>
        <translation>--crop-to-cells funktioniert nur mit --arrange fill</translation>
    </message>
    <message>
        <source>--journal takes no files</source>
        <translation>--journal akzeptiert keine Dateien</translation>
    </message>
    <message>
        <source>no files given</source>
        <translation>keine Dateien angegeben</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n file(s)…</source>
        <translation>
            <numerusform>Lese %n Datei…</numerusform>
            <numerusform>Lese %n Dateien…</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no layout journal in %1</source>
        <translation>in %1 gibt es kein Layout-Journal</translation>
    </message>
    <message>
        <source>%1 was written by a later version of Cartolo</source>
        <translation>%1 wurde von einer neueren Version von Cartolo geschrieben</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>Layout wiederherstellen</translation>
    </message>
    <message>
        <source>[--json] FILE...</source>
        <translation>[--json] FILE...</translation>
    </message>
    <message>
        <source>Show the items each picture or PDF gives: name, kind, size, pixels, colour profile</source>
        <translation>Die Elemente jedes Bilds oder PDFs anzeigen: Name, Art, Größe, Pixel, Farbprofil</translation>
    </message>
    <message>
        <source>[OPTIONS] FILE... | --journal</source>
        <translation>[OPTIONEN] FILE... | --journal</translation>
    </message>
    <message>
        <source>Lay the files out on sheets and print the layout as JSON</source>
        <translation>Die Dateien auf Blättern anordnen und das Layout als JSON ausgeben</translation>
    </message>
    <message>
        <source>[OPTIONS] --output OUT.pdf FILE...</source>
        <translation>[OPTIONEN] --output OUT.pdf FILE...</translation>
    </message>
    <message>
        <source>Lay the files out and write one PDF</source>
        <translation>Die Dateien anordnen und ein PDF schreiben</translation>
    </message>
    <message>
        <source>[OPTIONS] [--copies N] FILE...</source>
        <translation>[OPTIONEN] [--copies N] FILE...</translation>
    </message>
    <message>
        <source>Lay the files out and print every non-empty sheet</source>
        <translation>Die Dateien anordnen und jedes nicht leere Blatt drucken</translation>
    </message>
    <message>
        <source>Usage: cartolo [FILE...]
       cartolo COMMAND [ARGS]
       cartolo --help | --version</source>
        <translation>Aufruf: cartolo [FILE...]
        cartolo BEFEHL [ARGUMENTE]
        cartolo --help | --version</translation>
    </message>
    <message>
        <source>Turns pictures and PDF pages into print sheets. Without a command,
opens the window with the files.</source>
        <translation>Macht aus Bildern und PDF-Seiten Druckbögen. Ohne Befehl wird das
Fenster mit den Dateien geöffnet.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Diese Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Die Version anzeigen</translation>
    </message>
    <message>
        <source>cartolo: unknown command %1</source>
        <translation>cartolo: unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>cartolo: unknown option %1
Try &apos;cartolo --help&apos;.</source>
        <translation>cartolo: unbekannte Option %1
Versuchen Sie „cartolo --help“.</translation>
    </message>
</context>
<context>
    <name>cartolo info</name>
    <message>
        <source>grey ICC profile</source>
        <translation>Graustufen-ICC-Profil</translation>
    </message>
    <message>
        <source>RGB ICC profile</source>
        <translation>RGB-ICC-Profil</translation>
    </message>
    <message>
        <source>CMYK ICC profile</source>
        <translation>CMYK-ICC-Profil</translation>
    </message>
    <message>
        <source>  kind: %1
</source>
        <translation>  Art: %1
</translation>
    </message>
    <message>
        <source>PDF page</source>
        <translation>PDF-Seite</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>  size: %1 × %2 pt (%3)
</source>
        <translation>  Größe: %1 × %2 pt (%3)
</translation>
    </message>
    <message>
        <source>  pixels: %1 × %2 at %3 dpi
</source>
        <translation>  Pixel: %1 × %2 bei %3 dpi
</translation>
    </message>
    <message>
        <source>  profile: %1
</source>
        <translation>  Profil: %1
</translation>
    </message>
    <message>
        <source>none (sRGB)</source>
        <translation>keines (sRGB)</translation>
    </message>
    <message>
        <source>Usage: cartolo info [--json] FILE...
Shows the items each picture or PDF gives: name, kind, size, pixels,
resolution and colour profile.

Options:
  --json      One JSON object per item and line.
  -h, --help  Show this help.
</source>
        <translation>Aufruf: cartolo info [--json] FILE...
Zeigt die Elemente, die jedes Bild oder PDF ergibt: Name, Art, Größe, Pixel,
Auflösung und Farbprofil.

Optionen:
  --json      Ein JSON-Objekt pro Element und Zeile.
  -h, --help  Diese Hilfe anzeigen.
</translation>
    </message>
    <message>
        <source>cartolo info: unknown option %1</source>
        <translation>cartolo info: unbekannte Option %1</translation>
    </message>
    <message>
        <source>Usage: cartolo info [--json] FILE...</source>
        <translation>Aufruf: cartolo info [--json] FILE...</translation>
    </message>
    <message>
        <source>cartolo info: %1: no picture or PDF page could be read (%2)</source>
        <translation>cartolo info: %1: Es konnte kein Bild und keine PDF-Seite gelesen werden (%2)</translation>
    </message>
</context>
<context>
    <name>cartolo::EmptySheetHint</name>
    <message>
        <source>Drag images or PDFs here</source>
        <translation>Bilder oder PDFs hierher ziehen</translation>
    </message>
    <message>
        <source>or use Ctrl+O, Ctrl+V or “Open With” in the file manager</source>
        <translation>oder Strg+O, Strg+V oder „Öffnen mit“ in der Dateiverwaltung verwenden</translation>
    </message>
</context>
<context>
    <name>cartolo::InspectorView</name>
    <message>
        <source>No printer set up: margins estimated at %1.</source>
        <translation>Kein Drucker eingerichtet: Ränder auf %1 geschätzt.</translation>
    </message>
    <message>
        <source>The printer has no borderless %1: it will print with its margins.</source>
        <translation>Der Drucker hat kein randloses %1: Er druckt mit seinen Rändern.</translation>
    </message>
    <message>
        <source>Driver paper: %1</source>
        <translation>Treiberpapier: %1</translation>
    </message>
    <message>
        <source>Printable area %1 (to the edge)</source>
        <translation>Druckbereich %1 (bis zum Rand)</translation>
    </message>
    <message>
        <source>Printable area %1, margins %2</source>
        <translation>Druckbereich %1, Ränder %2</translation>
    </message>
    <message>
        <source>Printable area %1, margins %2–%3 %4</source>
        <translation>Druckbereich %1, Ränder %2–%3 %4</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Seitenformat</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Randlos</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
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
        <translation>Die Einheit aller Längen: Millimeter oder Zoll</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>From Left</source>
        <translation>Von links</translation>
    </message>
    <message>
        <source>From Top</source>
        <translation>Von oben</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>An Druckbereich anpassen</translation>
    </message>
    <message>
        <source>Fit Within %1</source>
        <translation>Einpassen in %1</translation>
    </message>
    <message>
        <source>Fill %1</source>
        <translation>Auf %1 zuschneiden</translation>
    </message>
    <message>
        <source>Remove Crop</source>
        <translation>Zuschnitt entfernen</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Left 90° (%1)</source>
        <translation>Um 90° nach links drehen (%1)</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate Right 90° (%1)</source>
        <translation>Um 90° nach rechts drehen (%1)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Left of the printable area</source>
        <translation>Links im Druckbereich</translation>
    </message>
    <message>
        <source>Horizontal center of the printable area</source>
        <translation>Horizontale Mitte des Druckbereichs</translation>
    </message>
    <message>
        <source>Right of the printable area</source>
        <translation>Rechts im Druckbereich</translation>
    </message>
    <message>
        <source>Top of the printable area</source>
        <translation>Oben im Druckbereich</translation>
    </message>
    <message>
        <source>Vertical center of the printable area</source>
        <translation>Vertikale Mitte des Druckbereichs</translation>
    </message>
    <message>
        <source>Bottom of the printable area</source>
        <translation>Unten im Druckbereich</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Selected Item</source>
        <translation>Ausgewähltes Element</translation>
    </message>
    <message>
        <source>%1 Items Selected</source>
        <translation>%1 Elemente ausgewählt</translation>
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
        <translation>Geringe Auflösung für diese Druckgröße</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>Druckauflösung</translation>
    </message>
    <message>
        <source>PDF page · original %1</source>
        <translation>PDF-Seite · Original %1</translation>
    </message>
    <message>
        <source>Partly outside the printable area</source>
        <translation>Teilweise außerhalb des Druckbereichs</translation>
    </message>
    <message>
        <source>Automatic Layout</source>
        <translation>Automatische Anordnung</translation>
    </message>
    <message>
        <source>Start From</source>
        <translation>Beginnen bei</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Automatic Rotation</source>
        <translation>Automatisch drehen</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Schnittmarken</translation>
    </message>
    <message>
        <source>Items per Sheet</source>
        <translation>Elemente pro Blatt</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Apply To</source>
        <translation>Anwenden auf</translation>
    </message>
    <message>
        <source>This Sheet</source>
        <translation>Dieses Blatt</translation>
    </message>
    <message>
        <source>All Sheets</source>
        <translation>Alle Blätter</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Keeps the sizes and groups the items to use as little paper as possible</source>
        <translation>Behält die Größen bei und gruppiert die Elemente so, dass möglichst wenig Papier verbraucht wird</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Enlarges the items in a grid that covers the sheet</source>
        <translation>Vergrößert die Elemente in einem Raster, das das Blatt ausfüllt</translation>
    </message>
    <message>
        <source>Crop to Cells</source>
        <translation>Auf Zellen zuschneiden</translation>
    </message>
    <message>
        <source>Fill gives every item its cell&apos;s exact size, the picture cropped centred</source>
        <translation>Füllen gibt jedem Element genau die Größe seiner Zelle, das Bild mittig beschnitten</translation>
    </message>
    <message>
        <source>Compact keeps the current sizes and uses as little paper as possible. Fill enlarges everything in a grid, with the chosen number of items per sheet.</source>
        <translation>Kompakt behält die aktuellen Größen bei und verbraucht möglichst wenig Papier. Füllen vergrößert alles in einem Raster mit der gewählten Anzahl Elemente pro Blatt.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>cartolo::LayoutModel</name>
    <message>
        <source>%1 landscape</source>
        <translation>%1 quer</translation>
    </message>
    <message>
        <source>%1 portrait</source>
        <translation>%1 hoch</translation>
    </message>
    <message>
        <source>borderless</source>
        <translation>randlos</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 Element</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>sheet %1 of %2</source>
        <translation>Blatt %1 von %2</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Remove Crop</source>
        <translation>Zuschnitt entfernen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>The crop was refused: it must be a part of the picture with an area.</source>
        <translation>Der Zuschnitt wurde abgelehnt: Er muss ein Teil des Bildes mit einer Fläche sein.</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Element löschen</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>Elemente löschen</translation>
    </message>
    <message>
        <source>Could not read “%1”.</source>
        <translation>„%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Choose images or PDFs to place on the sheet</source>
        <translation>Bilder oder PDFs zum Platzieren auf dem Blatt wählen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>No readable image or PDF among the chosen files.</source>
        <translation>Unter den gewählten Dateien ist kein lesbares Bild oder PDF.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Element hinzufügen</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>Elemente hinzufügen</translation>
    </message>
    <message>
        <source>Pasted Image</source>
        <translation>Eingefügtes Bild</translation>
    </message>
    <message>
        <source>The layout of the last session could not be read; it was set aside as layout.json.broken.</source>
        <translation>Das Layout der letzten Sitzung konnte nicht gelesen werden; es wurde als layout.json.broken beiseitegelegt.</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>Layout wiederherstellen</translation>
    </message>
    <message>
        <source>Restored the layout from the last session.</source>
        <translation>Das Layout der letzten Sitzung wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Reopen Last Layout</source>
        <translation>Letztes Layout wieder öffnen</translation>
    </message>
    <message>
        <source>The last layout could not be read.</source>
        <translation>Das letzte Layout konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>“%1” has no page %2 any more.</source>
        <translation>„%1“ hat keine Seite %2 mehr.</translation>
    </message>
    <message>
        <source>1 item lies outside the paper: it will not print.</source>
        <translation>1 Element liegt außerhalb des Papiers: Es wird nicht gedruckt.</translation>
    </message>
    <message numerus="yes">
        <source>%n items lie outside the paper: they will not print.</source>
        <translation>
            <numerusform>%n Element liegt außerhalb des Papiers: Es wird nicht gedruckt.</numerusform>
            <numerusform>%n Elemente liegen außerhalb des Papiers: Sie werden nicht gedruckt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cartolo %1</source>
        <translation>Cartolo %1</translation>
    </message>
    <message>
        <source>The sheet is empty: add an image or a PDF first.</source>
        <translation>Das Blatt ist leer: Fügen Sie zuerst ein Bild oder ein PDF hinzu.</translation>
    </message>
    <message>
        <source>The print server isn&apos;t answering: nothing was printed. Try again in a moment.</source>
        <translation>Der Druckserver antwortet nicht: Es wurde nichts gedruckt. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Couldn&apos;t print: %1</source>
        <translation>Drucken fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the PDF: %1</source>
        <translation>Das PDF konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>Blatt hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>Blatt duplizieren</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>Blatt löschen</translation>
    </message>
    <message>
        <source>Move Sheet</source>
        <translation>Blatt verschieben</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Neues Layout</translation>
    </message>
    <message>
        <source>Move to Sheet</source>
        <translation>Auf Blatt verschieben</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>1 item is larger than the printable area.</source>
        <translation>1 Element ist größer als der Druckbereich.</translation>
    </message>
    <message numerus="yes">
        <source>%n items are larger than the printable area.</source>
        <translation>
            <numerusform>%n Element ist größer als der Druckbereich.</numerusform>
            <numerusform>%n Elemente sind größer als der Druckbereich.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The layout now takes %n sheets.</source>
        <translation>
            <numerusform>Das Layout belegt jetzt %n Blatt.</numerusform>
            <numerusform>Das Layout belegt jetzt %n Blätter.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Added 1 sheet for what didn&apos;t fit.</source>
        <translation>1 Blatt für das hinzugefügt, was nicht passte.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n sheets for what didn&apos;t fit.</source>
        <translation>
            <numerusform>%n Blatt für das hinzugefügt, was nicht passte.</numerusform>
            <numerusform>%n Blätter für das hinzugefügt, was nicht passte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cartolo::MainWindow</name>
    <message>
        <source>Sheets</source>
        <translation>Blätter</translation>
    </message>
    <message>
        <source>Side panel</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Show or hide the side panel</source>
        <translation>Seitenleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>Seitenleiste anzeigen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Neues Layout</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Dateien hinzufügen…</translation>
    </message>
    <message>
        <source>Reopen Last Layout</source>
        <translation>Letztes Layout wieder öffnen</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDF exportieren…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>An&amp;ordnen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>An Druckbereich anpassen</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>&amp;Sheet</source>
        <translation>B&amp;latt</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>Blatt hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>Blatt duplizieren</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>Blatt löschen</translation>
    </message>
    <message>
        <source>Previous Sheet</source>
        <translation>Vorheriges Blatt</translation>
    </message>
    <message>
        <source>Next Sheet</source>
        <translation>Nächstes Blatt</translation>
    </message>
    <message>
        <source>Move Selection to New Sheet</source>
        <translation>Auswahl auf neues Blatt verschieben</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About Cartolo</source>
        <translation>Über Cartolo</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cartolo %1&lt;/h3&gt;&lt;p&gt;Turns pictures and PDF pages into print sheets.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Cartolo %1&lt;/h3&gt;&lt;p&gt;Macht aus Bildern und PDF-Seiten Druckbögen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add images or PDFs (%1)</source>
        <translation>Bilder oder PDFs hinzufügen (%1)</translation>
    </message>
    <message>
        <source>Add Sheet (%1)</source>
        <translation>Blatt hinzufügen (%1)</translation>
    </message>
    <message>
        <source>Rotate Left 90° (%1)</source>
        <translation>Um 90° nach links drehen (%1)</translation>
    </message>
    <message>
        <source>Rotate Right 90° (%1)</source>
        <translation>Um 90° nach rechts drehen (%1)</translation>
    </message>
    <message>
        <source>Delete the selected items</source>
        <translation>Ausgewählte Elemente löschen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print (%1)</source>
        <translation>Drucken (%1)</translation>
    </message>
</context>
<context>
    <name>cartolo::NoticeCapsule</name>
    <message numerus="yes">
        <source>and %n more files</source>
        <translation>
            <numerusform>und %n weitere Datei</numerusform>
            <numerusform>und %n weitere Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cartolo::PrintPreview</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Preview of the printed pages</source>
        <translation>Vorschau der gedruckten Seiten</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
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
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Dateien hinzufügen…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>An Druckbereich anpassen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Move to Sheet</source>
        <translation>Auf Blatt verschieben</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Blatt %1</translation>
    </message>
    <message>
        <source>New Sheet</source>
        <translation>Neues Blatt</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The clipboard holds no picture or file.</source>
        <translation>Die Zwischenablage enthält kein Bild und keine Datei.</translation>
    </message>
    <message>
        <source>%1 × %2 %3  ·  %4%</source>
        <translation>%1 × %2 %3  ·  %4 %</translation>
    </message>
    <message>
        <source>X %1  Y %2 %3</source>
        <translation>X %1  Y %2 %3</translation>
    </message>
    <message>
        <source>Crop X %1%  Y %2%</source>
        <translation>Zuschnitt X %1 %  Y %2 %</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>The current sheet and its items. Arrow keys move the selection, Page Up and Page Down change the sheet.</source>
        <translation>Das aktuelle Blatt und seine Elemente. Die Pfeiltasten verschieben die Auswahl, Bild auf und Bild ab wechseln das Blatt.</translation>
    </message>
</context>
<context>
    <name>cartolo::SheetStrip</name>
    <message>
        <source>Sheets</source>
        <translation>Blätter</translation>
    </message>
    <message>
        <source>Add Sheet (%1)</source>
        <translation>Blatt hinzufügen (%1)</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>Blatt hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>Blatt duplizieren</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>Blatt löschen</translation>
    </message>
</context>
<context>
    <name>cartolo::SheetTile</name>
    <message>
        <source>Sheet %1</source>
        <translation>Blatt %1</translation>
    </message>
</context>
<context>
    <name>cartolo::UpdateBanner</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Update ready</source>
        <translation>Aktualisierung bereit</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Cartolo %1 is ready and will install when you quit.</source>
        <translation>Cartolo %1 ist bereit und wird beim Beenden installiert.</translation>
    </message>
    <message>
        <source>Restarting closes the current layout.</source>
        <translation>Ein Neustart schließt das aktuelle Layout.</translation>
    </message>
</context>
<context>
    <name>cartolo::Updater</name>
    <message>
        <source>This copy is not an installed app</source>
        <translation>Diese Kopie ist keine installierte Anwendung</translation>
    </message>
    <message>
        <source>This copy has no key to verify updates</source>
        <translation>Diese Kopie hat keinen Schlüssel zum Prüfen von Aktualisierungen</translation>
    </message>
    <message>
        <source>Can&apos;t write to %1: update by hand</source>
        <translation>In %1 kann nicht geschrieben werden: Bitte von Hand aktualisieren</translation>
    </message>
    <message>
        <source>Another copy of Cartolo is updating itself</source>
        <translation>Eine andere Kopie von Cartolo aktualisiert sich gerade</translation>
    </message>
    <message>
        <source>The update server isn&apos;t responding: %1</source>
        <translation>Der Aktualisierungsserver antwortet nicht: %1</translation>
    </message>
    <message>
        <source>The update server returned an error</source>
        <translation>Der Aktualisierungsserver hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>The update server sent an invalid response</source>
        <translation>Der Aktualisierungsserver hat eine ungültige Antwort gesendet</translation>
    </message>
    <message>
        <source>Version %1 on the server isn&apos;t signed with the Cartolo key: not installing it</source>
        <translation>Version %1 auf dem Server ist nicht mit dem Cartolo-Schlüssel signiert: Sie wird nicht installiert</translation>
    </message>
    <message>
        <source>Version %1 requires Linux %2</source>
        <translation>Version %1 erfordert Linux %2</translation>
    </message>
    <message>
        <source>The downloaded update doesn&apos;t match the signed one: discarding it</source>
        <translation>Die heruntergeladene Aktualisierung stimmt nicht mit der signierten überein: Sie wird verworfen</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the update: %1</source>
        <translation>Die Aktualisierung konnte nicht heruntergeladen werden: %1</translation>
    </message>
    <message>
        <source>The server didn&apos;t provide the update</source>
        <translation>Der Server hat die Aktualisierung nicht geliefert</translation>
    </message>
    <message>
        <source>Couldn&apos;t extract the update</source>
        <translation>Die Aktualisierung konnte nicht entpackt werden</translation>
    </message>
    <message>
        <source>The update doesn&apos;t contain Cartolo build %1</source>
        <translation>Die Aktualisierung enthält nicht Cartolo Build %1</translation>
    </message>
    <message>
        <source>The app in the update is damaged (invalid code signature)</source>
        <translation>Die Anwendung in der Aktualisierung ist beschädigt (ungültige Codesignatur)</translation>
    </message>
    <message>
        <source>Cartolo %1 is ready and will install when you quit.</source>
        <translation>Cartolo %1 ist bereit und wird beim Beenden installiert.</translation>
    </message>
    <message>
        <source>Cartolo %1 is up to date.</source>
        <translation>Cartolo %1 ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Couldn&apos;t replace %1: %2</source>
        <translation>%1 konnte nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Update installed: reopen Cartolo by hand (%1)</source>
        <translation>Aktualisierung installiert: Öffnen Sie Cartolo von Hand erneut (%1)</translation>
    </message>
</context>
<context>
    <name>cartolo::WorkingIndicator</name>
    <message>
        <source>Working…</source>
        <translation>Wird bearbeitet…</translation>
    </message>
</context>
<context>
    <name>cartolo::app</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen…</translation>
    </message>
</context>
</TS>
