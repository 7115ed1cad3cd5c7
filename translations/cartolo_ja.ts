<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>FileTypes</name>
    <message>
        <source>Images and PDFs (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemSources</name>
    <message>
        <source>%1 — page %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a picture or PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password-protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large to decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no page with content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutModel</name>
    <message>
        <source>The sheet is empty: add an image or a PDF first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaperFormat</name>
    <message>
        <source>%1 × %2 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13 × 18 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 × 15 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4×6 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5×7 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8×10 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 × 13 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 × 20 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 × 25 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 × 30 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passport Photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Page %1 of “%2” is damaged: it was written as pixels at %3 dpi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet has no size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page has no size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written completely: the disk may be full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temporary folder is full or cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>No printer is set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of copies must be at least 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page range %1 to %2 is outside the %3 page(s).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterService</name>
    <message>
        <source>The printer lists no borderless %1 paper: the job asks for %2 paper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer lists no %1 paper: the job asks for %2 paper.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cartolo</name>
    <message>
        <source>Show this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layout of the window&apos;s journal instead of files (read only).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of copies (1 to 999).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output OUT.pdf is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 to 999, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to lay out: none of the files is a readable picture or PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lays the files out on sheets and prints the layout as JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lays the files out on sheets and writes them as one PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Writing %n page(s) to %1…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lays the files out on sheets and prints every non-empty sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no printer is set up: add one in the system&apos;s printer settings, or name one with --printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Sending %n page(s) to %1…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the sheets were not printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape sheets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait sheets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print on borderless paper when the printer has it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer to lay out for (and print on).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing between arranged items, in millimetres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items may be turned by a quarter turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items keep their orientation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where placement starts: top or bottom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none (default), compact or fill, over all sheets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items per sheet for fill; 0 is automatic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw crop marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make every item exactly this size, e.g. 13x18cm, 5x7in or 51×51 (mm), the picture cropped centred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --arrange fill: every item takes its cell&apos;s exact size, cropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures and PDF documents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot; (choose one of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--gap takes a number of millimetres from 0 to 1000, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from takes top or bottom, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--arrange takes none, compact or fill, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--per-sheet takes a whole number from 0 to 1000, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fill-size takes a size such as 13x18cm, 5x7in or 89x127 (millimetres), not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--crop-to-cells works with --arrange fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--journal takes no files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no files given</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Reading %n file(s)…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>there is no layout journal in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was written by a later version of Cartolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[--json] FILE...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the items each picture or PDF gives: name, kind, size, pixels, colour profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[OPTIONS] FILE... | --journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay the files out on sheets and print the layout as JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[OPTIONS] --output OUT.pdf FILE...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay the files out and write one PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[OPTIONS] [--copies N] FILE...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay the files out and print every non-empty sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: cartolo [FILE...]
       cartolo COMMAND [ARGS]
       cartolo --help | --version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns pictures and PDF pages into print sheets. Without a command,
opens the window with the files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cartolo: unknown command %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cartolo: unknown option %1
Try &apos;cartolo --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cartolo info</name>
    <message>
        <source>grey ICC profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB ICC profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMYK ICC profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  kind: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  size: %1 × %2 pt (%3)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  pixels: %1 × %2 at %3 dpi
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  profile: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none (sRGB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: cartolo info [--json] FILE...
Shows the items each picture or PDF gives: name, kind, size, pixels,
resolution and colour profile.

Options:
  --json      One JSON object per item and line.
  -h, --help  Show this help.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cartolo info: unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: cartolo info [--json] FILE...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cartolo info: %1: no picture or PDF page could be read (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cartolo::EmptySheetHint</name>
    <message>
        <source>Drag images or PDFs here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or use Ctrl+O, Ctrl+V or “Open With” in the file manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cartolo::InspectorView</name>
    <message>
        <source>No printer set up: margins estimated at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer has no borderless %1: it will print with its margins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver paper: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printable area %1 (to the edge)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printable area %1, margins %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printable area %1, margins %2–%3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit of every length: millimetres or inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Within %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Left 90° (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Right 90° (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left of the printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal center of the printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right of the printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top of the printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical center of the printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom of the printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Items Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 px ·</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low resolution for this print size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF page · original %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partly outside the printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items per Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the sizes and groups the items to use as little paper as possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarges the items in a grid that covers the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop to Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill gives every item its cell&apos;s exact size, the picture cropped centred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact keeps the current sizes and uses as little paper as possible. Fill enlarges everything in a grid, with the chosen number of items per sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cartolo::LayoutModel</name>
    <message>
        <source>%1 landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>borderless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 item</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>sheet %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The crop was refused: it must be a part of the picture with an area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read “%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose images or PDFs to place on the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readable image or PDF among the chosen files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasted Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layout of the last session could not be read; it was set aside as layout.json.broken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored the layout from the last session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen Last Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last layout could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” has no page %2 any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 item lies outside the paper: it will not print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items lie outside the paper: they will not print.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cartolo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet is empty: add an image or a PDF first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server isn&apos;t answering: nothing was printed. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t print: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save the PDF: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 item is larger than the printable area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items are larger than the printable area.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The layout now takes %n sheets.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added 1 sheet for what didn&apos;t fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Added %n sheets for what didn&apos;t fit.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cartolo::MainWindow</name>
    <message>
        <source>Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the side panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen Last Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selection to New Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Cartolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cartolo %1&lt;/h3&gt;&lt;p&gt;Turns pictures and PDF pages into print sheets.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add images or PDFs (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sheet (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Left 90° (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Right 90° (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cartolo::NoticeCapsule</name>
    <message numerus="yes">
        <source>and %n more files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cartolo::PrintPreview</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of the printed pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cartolo::SheetCanvasView</name>
    <message>
        <source>%1, %2 × %3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no picture or file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 %3  ·  %4%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X %1  Y %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop X %1%  Y %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current sheet and its items. Arrow keys move the selection, Page Up and Page Down change the sheet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cartolo::SheetStrip</name>
    <message>
        <source>Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sheet (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cartolo::SheetTile</name>
    <message>
        <source>Sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cartolo::UpdateBanner</name>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartolo %1 is ready and will install when you quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restarting closes the current layout.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cartolo::Updater</name>
    <message>
        <source>This copy is not an installed app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy has no key to verify updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t write to %1: update by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another copy of Cartolo is updating itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server isn&apos;t responding: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server returned an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server sent an invalid response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 on the server isn&apos;t signed with the Cartolo key: not installing it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 requires Linux %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded update doesn&apos;t match the signed one: discarding it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t download the update: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server didn&apos;t provide the update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t extract the update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update doesn&apos;t contain Cartolo build %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app in the update is damaged (invalid code signature)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartolo %1 is ready and will install when you quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartolo %1 is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t replace %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update installed: reopen Cartolo by hand (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cartolo::WorkingIndicator</name>
    <message>
        <source>Working…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cartolo::app</name>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
