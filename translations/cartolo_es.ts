<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>FileTypes</name>
    <message>
        <source>Images and PDFs (%1)</source>
        <translation>Imágenes y PDF (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ItemSources</name>
    <message>
        <source>%1 — page %2</source>
        <translation>%1 — página %2</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>not a picture or PDF</source>
        <translation>no es una imagen ni un PDF</translation>
    </message>
    <message>
        <source>password-protected</source>
        <translation>protegido con contraseña</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>too large to decode</source>
        <translation>demasiado grande para decodificar</translation>
    </message>
    <message>
        <source>no page with content</source>
        <translation>ninguna página con contenido</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>LayoutModel</name>
    <message>
        <source>The sheet is empty: add an image or a PDF first.</source>
        <translation>La hoja está vacía: primero añada una imagen o un PDF.</translation>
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
        <translation>Carta (EE. UU.)</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>Legal (EE. UU.)</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloide</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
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
        <translation>Tamaño cartera</translation>
    </message>
    <message>
        <source>Passport Photo</source>
        <translation>Foto de pasaporte</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Page %1 of “%2” is damaged: it was written as pixels at %3 dpi.</source>
        <translation>La página %1 de «%2» está dañada: se escribió como píxeles a %3 ppp.</translation>
    </message>
    <message>
        <source>The sheet has no size.</source>
        <translation>La hoja no tiene tamaño.</translation>
    </message>
    <message>
        <source>The page has no size.</source>
        <translation>La página no tiene tamaño.</translation>
    </message>
    <message>
        <source>The file could not be written completely: the disk may be full.</source>
        <translation>No se pudo escribir el archivo por completo: puede que el disco esté lleno.</translation>
    </message>
    <message>
        <source>The temporary folder is full or cannot be written.</source>
        <translation>La carpeta temporal está llena o no se puede escribir en ella.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>No printer is set up.</source>
        <translation>No hay ninguna impresora configurada.</translation>
    </message>
    <message>
        <source>The number of copies must be at least 1.</source>
        <translation>El número de copias debe ser al menos 1.</translation>
    </message>
    <message>
        <source>The page range %1 to %2 is outside the %3 page(s).</source>
        <translation>El intervalo de páginas %1 a %2 está fuera de las %3 página(s).</translation>
    </message>
</context>
<context>
    <name>PrinterService</name>
    <message>
        <source>The printer lists no borderless %1 paper: the job asks for %2 paper.</source>
        <translation>La impresora no ofrece papel %1 sin bordes: el trabajo pide papel de %2.</translation>
    </message>
    <message>
        <source>The printer lists no %1 paper: the job asks for %2 paper.</source>
        <translation>La impresora no ofrece papel %1: el trabajo pide papel de %2.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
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
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>The PDF file to write.</source>
        <translation>El archivo PDF que se escribirá.</translation>
    </message>
    <message>
        <source>The layout of the window&apos;s journal instead of files (read only).</source>
        <translation>La composición del diario de la ventana en lugar de archivos (solo lectura).</translation>
    </message>
    <message>
        <source>Number of copies (1 to 999).</source>
        <translation>Número de copias (1 a 999).</translation>
    </message>
    <message>
        <source>--output OUT.pdf is required</source>
        <translation>se requiere --output OUT.pdf</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 to 999, not &quot;%1&quot;</source>
        <translation>--copies admite un número entero de 1 a 999, no «%1»</translation>
    </message>
    <message>
        <source>nothing to lay out: none of the files is a readable picture or PDF</source>
        <translation>nada que componer: ninguno de los archivos es una imagen o un PDF legible</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and prints the layout as JSON.</source>
        <translation>Compone los archivos en hojas y muestra la composición como JSON.</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and writes them as one PDF.</source>
        <translation>Compone los archivos en hojas y los escribe como un único PDF.</translation>
    </message>
    <message numerus="yes">
        <source>Writing %n page(s) to %1…</source>
        <translation>
            <numerusform>Escribiendo %n página en %1…</numerusform>
            <numerusform>Escribiendo %n páginas en %1…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not written</source>
        <translation>no se escribió %1</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and prints every non-empty sheet.</source>
        <translation>Compone los archivos en hojas e imprime todas las hojas que no estén vacías.</translation>
    </message>
    <message>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation>no hay ninguna impresora llamada «%1»</translation>
    </message>
    <message>
        <source>no printer is set up: add one in the system&apos;s printer settings, or name one with --printer</source>
        <translation>no hay ninguna impresora configurada: añada una en la configuración de impresoras del sistema o indique una con --printer</translation>
    </message>
    <message numerus="yes">
        <source>Sending %n page(s) to %1…</source>
        <translation>
            <numerusform>Enviando %n página a %1…</numerusform>
            <numerusform>Enviando %n páginas a %1…</numerusform>
        </translation>
    </message>
    <message>
        <source>the sheets were not printed</source>
        <translation>las hojas no se imprimieron</translation>
    </message>
    <message>
        <source>Paper: %1.</source>
        <translation>Papel: %1.</translation>
    </message>
    <message>
        <source>Landscape sheets.</source>
        <translation>Hojas en horizontal.</translation>
    </message>
    <message>
        <source>Portrait sheets.</source>
        <translation>Hojas en vertical.</translation>
    </message>
    <message>
        <source>Print on borderless paper when the printer has it.</source>
        <translation>Imprimir en papel sin bordes si la impresora lo admite.</translation>
    </message>
    <message>
        <source>The printer to lay out for (and print on).</source>
        <translation>La impresora para la que se compone (y en la que se imprime).</translation>
    </message>
    <message>
        <source>Spacing between arranged items, in millimetres.</source>
        <translation>Espacio entre los elementos organizados, en milímetros.</translation>
    </message>
    <message>
        <source>Items may be turned by a quarter turn.</source>
        <translation>Los elementos pueden girarse un cuarto de vuelta.</translation>
    </message>
    <message>
        <source>Items keep their orientation.</source>
        <translation>Los elementos mantienen su orientación.</translation>
    </message>
    <message>
        <source>Where placement starts: top or bottom.</source>
        <translation>Dónde empieza la colocación: top (arriba) o bottom (abajo).</translation>
    </message>
    <message>
        <source>none (default), compact or fill, over all sheets.</source>
        <translation>none (predeterminado), compact o fill, en todas las hojas.</translation>
    </message>
    <message>
        <source>Items per sheet for fill; 0 is automatic.</source>
        <translation>Elementos por hoja para fill; 0 es automático.</translation>
    </message>
    <message>
        <source>Draw crop marks.</source>
        <translation>Dibujar marcas de corte.</translation>
    </message>
    <message>
        <source>Make every item exactly this size, e.g. 13x18cm, 5x7in or 51×51 (mm), the picture cropped centred.</source>
        <translation>Dar a cada elemento exactamente este tamaño, p. ej. 13x18cm, 5x7in o 51×51 (mm), con la imagen recortada al centro.</translation>
    </message>
    <message>
        <source>With --arrange fill: every item takes its cell&apos;s exact size, cropped.</source>
        <translation>Con --arrange fill: cada elemento toma el tamaño exacto de su celda, recortado.</translation>
    </message>
    <message>
        <source>Pictures and PDF documents.</source>
        <translation>Imágenes y documentos PDF.</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other</source>
        <translation>--%1 y --%2 se excluyen mutuamente</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot; (choose one of %2)</source>
        <translation>papel desconocido «%1» (elija uno de %2)</translation>
    </message>
    <message>
        <source>--gap takes a number of millimetres from 0 to 1000, not &quot;%1&quot;</source>
        <translation>--gap admite un número de milímetros de 0 a 1000, no «%1»</translation>
    </message>
    <message>
        <source>--from takes top or bottom, not &quot;%1&quot;</source>
        <translation>--from admite top o bottom, no «%1»</translation>
    </message>
    <message>
        <source>--arrange takes none, compact or fill, not &quot;%1&quot;</source>
        <translation>--arrange admite none, compact o fill, no «%1»</translation>
    </message>
    <message>
        <source>--per-sheet takes a whole number from 0 to 1000, not &quot;%1&quot;</source>
        <translation>--per-sheet admite un número entero de 0 a 1000, no «%1»</translation>
    </message>
    <message>
        <source>--fill-size takes a size such as 13x18cm, 5x7in or 89x127 (millimetres), not &quot;%1&quot;</source>
        <translation>--fill-size admite un tamaño como 13x18cm, 5x7in o 89x127 (milímetros), no «%1»</translation>
    </message>
    <message>
        <source>--crop-to-cells works with --arrange fill</source>
        <translation>--crop-to-cells funciona con --arrange fill</translation>
    </message>
    <message>
        <source>--journal takes no files</source>
        <translation>--journal no admite archivos</translation>
    </message>
    <message>
        <source>no files given</source>
        <translation>no se indicó ningún archivo</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n file(s)…</source>
        <translation>
            <numerusform>Leyendo %n archivo…</numerusform>
            <numerusform>Leyendo %n archivos…</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no layout journal in %1</source>
        <translation>no hay ningún diario de composición en %1</translation>
    </message>
    <message>
        <source>%1 was written by a later version of Cartolo</source>
        <translation>%1 fue escrito por una versión más reciente de Cartolo</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>Restaurar la composición</translation>
    </message>
    <message>
        <source>[--json] FILE...</source>
        <translation>[--json] FILE...</translation>
    </message>
    <message>
        <source>Show the items each picture or PDF gives: name, kind, size, pixels, colour profile</source>
        <translation>Mostrar los elementos que da cada imagen o PDF: nombre, tipo, tamaño, píxeles, perfil de color</translation>
    </message>
    <message>
        <source>[OPTIONS] FILE... | --journal</source>
        <translation>[OPCIONES] FILE... | --journal</translation>
    </message>
    <message>
        <source>Lay the files out on sheets and print the layout as JSON</source>
        <translation>Componer los archivos en hojas y mostrar la composición como JSON</translation>
    </message>
    <message>
        <source>[OPTIONS] --output OUT.pdf FILE...</source>
        <translation>[OPCIONES] --output OUT.pdf FILE...</translation>
    </message>
    <message>
        <source>Lay the files out and write one PDF</source>
        <translation>Componer los archivos y escribir un único PDF</translation>
    </message>
    <message>
        <source>[OPTIONS] [--copies N] FILE...</source>
        <translation>[OPCIONES] [--copies N] FILE...</translation>
    </message>
    <message>
        <source>Lay the files out and print every non-empty sheet</source>
        <translation>Componer los archivos e imprimir todas las hojas que no estén vacías</translation>
    </message>
    <message>
        <source>Usage: cartolo [FILE...]
       cartolo COMMAND [ARGS]
       cartolo --help | --version</source>
        <translation>Uso: cartolo [FILE...]
     cartolo ORDEN [ARGUMENTOS]
     cartolo --help | --version</translation>
    </message>
    <message>
        <source>Turns pictures and PDF pages into print sheets. Without a command,
opens the window with the files.</source>
        <translation>Convierte imágenes y páginas PDF en hojas para imprimir. Sin una orden,
abre la ventana con los archivos.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Mostrar esta ayuda</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Mostrar la versión</translation>
    </message>
    <message>
        <source>cartolo: unknown command %1</source>
        <translation>cartolo: orden desconocida %1</translation>
    </message>
    <message>
        <source>cartolo: unknown option %1
Try &apos;cartolo --help&apos;.</source>
        <translation>cartolo: opción desconocida %1
Pruebe «cartolo --help».</translation>
    </message>
</context>
<context>
    <name>cartolo info</name>
    <message>
        <source>grey ICC profile</source>
        <translation>perfil ICC de escala de grises</translation>
    </message>
    <message>
        <source>RGB ICC profile</source>
        <translation>perfil ICC RGB</translation>
    </message>
    <message>
        <source>CMYK ICC profile</source>
        <translation>perfil ICC CMYK</translation>
    </message>
    <message>
        <source>  kind: %1
</source>
        <translation>  tipo: %1
</translation>
    </message>
    <message>
        <source>PDF page</source>
        <translation>página PDF</translation>
    </message>
    <message>
        <source>image</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>  size: %1 × %2 pt (%3)
</source>
        <translation>  tamaño: %1 × %2 pt (%3)
</translation>
    </message>
    <message>
        <source>  pixels: %1 × %2 at %3 dpi
</source>
        <translation>  píxeles: %1 × %2 a %3 ppp
</translation>
    </message>
    <message>
        <source>  profile: %1
</source>
        <translation>  perfil: %1
</translation>
    </message>
    <message>
        <source>none (sRGB)</source>
        <translation>ninguno (sRGB)</translation>
    </message>
    <message>
        <source>Usage: cartolo info [--json] FILE...
Shows the items each picture or PDF gives: name, kind, size, pixels,
resolution and colour profile.

Options:
  --json      One JSON object per item and line.
  -h, --help  Show this help.
</source>
        <translation>Uso: cartolo info [--json] FILE...
Muestra los elementos que da cada imagen o PDF: nombre, tipo, tamaño, píxeles,
resolución y perfil de color.

Opciones:
  --json      Un objeto JSON por elemento y línea.
  -h, --help  Mostrar esta ayuda.
</translation>
    </message>
    <message>
        <source>cartolo info: unknown option %1</source>
        <translation>cartolo info: opción desconocida %1</translation>
    </message>
    <message>
        <source>Usage: cartolo info [--json] FILE...</source>
        <translation>Uso: cartolo info [--json] FILE...</translation>
    </message>
    <message>
        <source>cartolo info: %1: no picture or PDF page could be read (%2)</source>
        <translation>cartolo info: %1: no se pudo leer ninguna imagen ni página PDF (%2)</translation>
    </message>
</context>
<context>
    <name>cartolo::EmptySheetHint</name>
    <message>
        <source>Drag images or PDFs here</source>
        <translation>Arrastre imágenes o PDF aquí</translation>
    </message>
    <message>
        <source>or use Ctrl+O, Ctrl+V or “Open With” in the file manager</source>
        <translation>o use Ctrl+O, Ctrl+V o «Abrir con» en el gestor de archivos</translation>
    </message>
</context>
<context>
    <name>cartolo::InspectorView</name>
    <message>
        <source>No printer set up: margins estimated at %1.</source>
        <translation>No hay ninguna impresora configurada: márgenes estimados en %1.</translation>
    </message>
    <message>
        <source>The printer has no borderless %1: it will print with its margins.</source>
        <translation>La impresora no tiene %1 sin bordes: imprimirá con sus márgenes.</translation>
    </message>
    <message>
        <source>Driver paper: %1</source>
        <translation>Papel del controlador: %1</translation>
    </message>
    <message>
        <source>Printable area %1 (to the edge)</source>
        <translation>Área imprimible %1 (hasta el borde)</translation>
    </message>
    <message>
        <source>Printable area %1, margins %2</source>
        <translation>Área imprimible %1, márgenes %2</translation>
    </message>
    <message>
        <source>Printable area %1, margins %2–%3 %4</source>
        <translation>Área imprimible %1, márgenes %2–%3 %4</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Sin bordes</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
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
        <translation>La unidad de todas las longitudes: milímetros o pulgadas</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>From Left</source>
        <translation>Desde la izquierda</translation>
    </message>
    <message>
        <source>From Top</source>
        <translation>Desde arriba</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>Ajustar al área imprimible</translation>
    </message>
    <message>
        <source>Fit Within %1</source>
        <translation>Ajustar dentro de %1</translation>
    </message>
    <message>
        <source>Fill %1</source>
        <translation>Rellenar %1</translation>
    </message>
    <message>
        <source>Remove Crop</source>
        <translation>Quitar recorte</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Left 90° (%1)</source>
        <translation>Girar 90° a la izquierda (%1)</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate Right 90° (%1)</source>
        <translation>Girar 90° a la derecha (%1)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Left of the printable area</source>
        <translation>A la izquierda del área imprimible</translation>
    </message>
    <message>
        <source>Horizontal center of the printable area</source>
        <translation>Centro horizontal del área imprimible</translation>
    </message>
    <message>
        <source>Right of the printable area</source>
        <translation>A la derecha del área imprimible</translation>
    </message>
    <message>
        <source>Top of the printable area</source>
        <translation>Arriba del área imprimible</translation>
    </message>
    <message>
        <source>Vertical center of the printable area</source>
        <translation>Centro vertical del área imprimible</translation>
    </message>
    <message>
        <source>Bottom of the printable area</source>
        <translation>Abajo del área imprimible</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Selected Item</source>
        <translation>Elemento seleccionado</translation>
    </message>
    <message>
        <source>%1 Items Selected</source>
        <translation>%1 elementos seleccionados</translation>
    </message>
    <message>
        <source>%1 × %2 px ·</source>
        <translation>%1 × %2 px ·</translation>
    </message>
    <message>
        <source>%1 ppi</source>
        <translation>%1 ppp</translation>
    </message>
    <message>
        <source>Low resolution for this print size</source>
        <translation>Resolución baja para este tamaño de impresión</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>Resolución de impresión</translation>
    </message>
    <message>
        <source>PDF page · original %1</source>
        <translation>Página PDF · original %1</translation>
    </message>
    <message>
        <source>Partly outside the printable area</source>
        <translation>Parcialmente fuera del área imprimible</translation>
    </message>
    <message>
        <source>Automatic Layout</source>
        <translation>Composición automática</translation>
    </message>
    <message>
        <source>Start From</source>
        <translation>Empezar desde</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Automatic Rotation</source>
        <translation>Rotación automática</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>Items per Sheet</source>
        <translation>Elementos por hoja</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Apply To</source>
        <translation>Aplicar a</translation>
    </message>
    <message>
        <source>This Sheet</source>
        <translation>Esta hoja</translation>
    </message>
    <message>
        <source>All Sheets</source>
        <translation>Todas las hojas</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Keeps the sizes and groups the items to use as little paper as possible</source>
        <translation>Mantiene los tamaños y agrupa los elementos para usar el menor papel posible</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Enlarges the items in a grid that covers the sheet</source>
        <translation>Amplía los elementos en una cuadrícula que cubre la hoja</translation>
    </message>
    <message>
        <source>Crop to Cells</source>
        <translation>Recortar a las celdas</translation>
    </message>
    <message>
        <source>Fill gives every item its cell&apos;s exact size, the picture cropped centred</source>
        <translation>Rellenar da a cada elemento el tamaño exacto de su celda, con la imagen recortada al centro</translation>
    </message>
    <message>
        <source>Compact keeps the current sizes and uses as little paper as possible. Fill enlarges everything in a grid, with the chosen number of items per sheet.</source>
        <translation>Compacto mantiene los tamaños actuales y usa el menor papel posible. Rellenar amplía todo en una cuadrícula, con el número elegido de elementos por hoja.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>cartolo::LayoutModel</name>
    <message>
        <source>%1 landscape</source>
        <translation>%1 horizontal</translation>
    </message>
    <message>
        <source>%1 portrait</source>
        <translation>%1 vertical</translation>
    </message>
    <message>
        <source>borderless</source>
        <translation>sin bordes</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>sheet %1 of %2</source>
        <translation>hoja %1 de %2</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Remove Crop</source>
        <translation>Quitar recorte</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>The crop was refused: it must be a part of the picture with an area.</source>
        <translation>Se rechazó el recorte: debe ser una parte de la imagen con superficie.</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>Eliminar elementos</translation>
    </message>
    <message>
        <source>Could not read “%1”.</source>
        <translation>No se pudo leer «%1».</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2.</source>
        <translation>No se pudo leer «%1»: %2.</translation>
    </message>
    <message>
        <source>Choose images or PDFs to place on the sheet</source>
        <translation>Elija imágenes o PDF para colocar en la hoja</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>No readable image or PDF among the chosen files.</source>
        <translation>No hay ninguna imagen ni PDF legible entre los archivos elegidos.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>Añadir elementos</translation>
    </message>
    <message>
        <source>Pasted Image</source>
        <translation>Imagen pegada</translation>
    </message>
    <message>
        <source>The layout of the last session could not be read; it was set aside as layout.json.broken.</source>
        <translation>No se pudo leer la composición de la última sesión; se ha apartado como layout.json.broken.</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>Restaurar la composición</translation>
    </message>
    <message>
        <source>Restored the layout from the last session.</source>
        <translation>Se ha restaurado la composición de la última sesión.</translation>
    </message>
    <message>
        <source>Reopen Last Layout</source>
        <translation>Volver a abrir la última composición</translation>
    </message>
    <message>
        <source>The last layout could not be read.</source>
        <translation>No se pudo leer la última composición.</translation>
    </message>
    <message>
        <source>“%1” has no page %2 any more.</source>
        <translation>«%1» ya no tiene página %2.</translation>
    </message>
    <message>
        <source>1 item lies outside the paper: it will not print.</source>
        <translation>1 elemento está fuera del papel: no se imprimirá.</translation>
    </message>
    <message numerus="yes">
        <source>%n items lie outside the paper: they will not print.</source>
        <translation>
            <numerusform>%n elemento está fuera del papel: no se imprimirá.</numerusform>
            <numerusform>%n elementos están fuera del papel: no se imprimirán.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cartolo %1</source>
        <translation>Cartolo %1</translation>
    </message>
    <message>
        <source>The sheet is empty: add an image or a PDF first.</source>
        <translation>La hoja está vacía: primero añada una imagen o un PDF.</translation>
    </message>
    <message>
        <source>The print server isn&apos;t answering: nothing was printed. Try again in a moment.</source>
        <translation>El servidor de impresión no responde: no se ha imprimido nada. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Couldn&apos;t print: %1</source>
        <translation>No se pudo imprimir: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the PDF: %1</source>
        <translation>No se pudo guardar el PDF: %1</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>Añadir hoja</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>Duplicar hoja</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>Eliminar hoja</translation>
    </message>
    <message>
        <source>Move Sheet</source>
        <translation>Mover hoja</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Nueva composición</translation>
    </message>
    <message>
        <source>Move to Sheet</source>
        <translation>Mover a la hoja</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>1 item is larger than the printable area.</source>
        <translation>1 elemento es más grande que el área imprimible.</translation>
    </message>
    <message numerus="yes">
        <source>%n items are larger than the printable area.</source>
        <translation>
            <numerusform>%n elemento es más grande que el área imprimible.</numerusform>
            <numerusform>%n elementos son más grandes que el área imprimible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The layout now takes %n sheets.</source>
        <translation>
            <numerusform>La composición ocupa ahora %n hoja.</numerusform>
            <numerusform>La composición ocupa ahora %n hojas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Added 1 sheet for what didn&apos;t fit.</source>
        <translation>Se añadió 1 hoja para lo que no cabía.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n sheets for what didn&apos;t fit.</source>
        <translation>
            <numerusform>Se añadió %n hoja para lo que no cabía.</numerusform>
            <numerusform>Se añadieron %n hojas para lo que no cabía.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cartolo::MainWindow</name>
    <message>
        <source>Sheets</source>
        <translation>Hojas</translation>
    </message>
    <message>
        <source>Side panel</source>
        <translation>Panel lateral</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Show or hide the side panel</source>
        <translation>Mostrar u ocultar el panel lateral</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>Mostrar panel lateral</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Nueva composición</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Añadir archivos…</translation>
    </message>
    <message>
        <source>Reopen Last Layout</source>
        <translation>Volver a abrir la última composición</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Organizar</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>Ajustar al área imprimible</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>&amp;Sheet</source>
        <translation>&amp;Hoja</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>Añadir hoja</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>Duplicar hoja</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>Eliminar hoja</translation>
    </message>
    <message>
        <source>Previous Sheet</source>
        <translation>Hoja anterior</translation>
    </message>
    <message>
        <source>Next Sheet</source>
        <translation>Hoja siguiente</translation>
    </message>
    <message>
        <source>Move Selection to New Sheet</source>
        <translation>Mover la selección a una hoja nueva</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>About Cartolo</source>
        <translation>Acerca de Cartolo</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cartolo %1&lt;/h3&gt;&lt;p&gt;Turns pictures and PDF pages into print sheets.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Cartolo %1&lt;/h3&gt;&lt;p&gt;Convierte imágenes y páginas PDF en hojas para imprimir.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add images or PDFs (%1)</source>
        <translation>Añadir imágenes o PDF (%1)</translation>
    </message>
    <message>
        <source>Add Sheet (%1)</source>
        <translation>Añadir hoja (%1)</translation>
    </message>
    <message>
        <source>Rotate Left 90° (%1)</source>
        <translation>Girar 90° a la izquierda (%1)</translation>
    </message>
    <message>
        <source>Rotate Right 90° (%1)</source>
        <translation>Girar 90° a la derecha (%1)</translation>
    </message>
    <message>
        <source>Delete the selected items</source>
        <translation>Eliminar los elementos seleccionados</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print (%1)</source>
        <translation>Imprimir (%1)</translation>
    </message>
</context>
<context>
    <name>cartolo::NoticeCapsule</name>
    <message numerus="yes">
        <source>and %n more files</source>
        <translation>
            <numerusform>y %n archivo más</numerusform>
            <numerusform>y %n archivos más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cartolo::PrintPreview</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Preview of the printed pages</source>
        <translation>Vista previa de las páginas impresas</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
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
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Añadir archivos…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>Ajustar al área imprimible</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Move to Sheet</source>
        <translation>Mover a la hoja</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Hoja %1</translation>
    </message>
    <message>
        <source>New Sheet</source>
        <translation>Hoja nueva</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>The clipboard holds no picture or file.</source>
        <translation>El portapapeles no contiene ninguna imagen ni archivo.</translation>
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
        <translation>Recorte X %1 %  Y %2 %</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>The current sheet and its items. Arrow keys move the selection, Page Up and Page Down change the sheet.</source>
        <translation>La hoja actual y sus elementos. Las teclas de flecha mueven la selección; Re Pág y Av Pág cambian de hoja.</translation>
    </message>
</context>
<context>
    <name>cartolo::SheetStrip</name>
    <message>
        <source>Sheets</source>
        <translation>Hojas</translation>
    </message>
    <message>
        <source>Add Sheet (%1)</source>
        <translation>Añadir hoja (%1)</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>Añadir hoja</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>Duplicar hoja</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>Eliminar hoja</translation>
    </message>
</context>
<context>
    <name>cartolo::SheetTile</name>
    <message>
        <source>Sheet %1</source>
        <translation>Hoja %1</translation>
    </message>
</context>
<context>
    <name>cartolo::UpdateBanner</name>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Update ready</source>
        <translation>Actualización lista</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Cartolo %1 is ready and will install when you quit.</source>
        <translation>Cartolo %1 está listo y se instalará al salir.</translation>
    </message>
    <message>
        <source>Restarting closes the current layout.</source>
        <translation>Al reiniciar se cierra la composición actual.</translation>
    </message>
</context>
<context>
    <name>cartolo::Updater</name>
    <message>
        <source>This copy is not an installed app</source>
        <translation>Esta copia no es una aplicación instalada</translation>
    </message>
    <message>
        <source>This copy has no key to verify updates</source>
        <translation>Esta copia no tiene ninguna clave para verificar actualizaciones</translation>
    </message>
    <message>
        <source>Can&apos;t write to %1: update by hand</source>
        <translation>No se puede escribir en %1: actualice a mano</translation>
    </message>
    <message>
        <source>Another copy of Cartolo is updating itself</source>
        <translation>Otra copia de Cartolo se está actualizando</translation>
    </message>
    <message>
        <source>The update server isn&apos;t responding: %1</source>
        <translation>El servidor de actualizaciones no responde: %1</translation>
    </message>
    <message>
        <source>The update server returned an error</source>
        <translation>El servidor de actualizaciones devolvió un error</translation>
    </message>
    <message>
        <source>The update server sent an invalid response</source>
        <translation>El servidor de actualizaciones envió una respuesta no válida</translation>
    </message>
    <message>
        <source>Version %1 on the server isn&apos;t signed with the Cartolo key: not installing it</source>
        <translation>La versión %1 del servidor no está firmada con la clave de Cartolo: no se instalará</translation>
    </message>
    <message>
        <source>Version %1 requires Linux %2</source>
        <translation>La versión %1 requiere Linux %2</translation>
    </message>
    <message>
        <source>The downloaded update doesn&apos;t match the signed one: discarding it</source>
        <translation>La actualización descargada no coincide con la firmada: se descarta</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the update: %1</source>
        <translation>No se pudo descargar la actualización: %1</translation>
    </message>
    <message>
        <source>The server didn&apos;t provide the update</source>
        <translation>El servidor no proporcionó la actualización</translation>
    </message>
    <message>
        <source>Couldn&apos;t extract the update</source>
        <translation>No se pudo extraer la actualización</translation>
    </message>
    <message>
        <source>The update doesn&apos;t contain Cartolo build %1</source>
        <translation>La actualización no contiene la compilación %1 de Cartolo</translation>
    </message>
    <message>
        <source>The app in the update is damaged (invalid code signature)</source>
        <translation>La aplicación de la actualización está dañada (firma de código no válida)</translation>
    </message>
    <message>
        <source>Cartolo %1 is ready and will install when you quit.</source>
        <translation>Cartolo %1 está listo y se instalará al salir.</translation>
    </message>
    <message>
        <source>Cartolo %1 is up to date.</source>
        <translation>Cartolo %1 está actualizado.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Couldn&apos;t replace %1: %2</source>
        <translation>No se pudo reemplazar %1: %2</translation>
    </message>
    <message>
        <source>Update installed: reopen Cartolo by hand (%1)</source>
        <translation>Actualización instalada: vuelva a abrir Cartolo a mano (%1)</translation>
    </message>
</context>
<context>
    <name>cartolo::WorkingIndicator</name>
    <message>
        <source>Working…</source>
        <translation>Procesando…</translation>
    </message>
</context>
<context>
    <name>cartolo::app</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
</context>
</TS>
