<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>FileTypes</name>
    <message>
        <source>Images and PDFs (%1)</source>
        <translation>Imagens e PDFs (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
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
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>not a picture or PDF</source>
        <translation>não é uma imagem nem um PDF</translation>
    </message>
    <message>
        <source>password-protected</source>
        <translation>protegido por senha</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danificado</translation>
    </message>
    <message>
        <source>too large to decode</source>
        <translation>grande demais para decodificar</translation>
    </message>
    <message>
        <source>no page with content</source>
        <translation>nenhuma página com conteúdo</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memória insuficiente</translation>
    </message>
</context>
<context>
    <name>LayoutModel</name>
    <message>
        <source>The sheet is empty: add an image or a PDF first.</source>
        <translation>A folha está vazia: primeiro adicione uma imagem ou um PDF.</translation>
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
        <translation>Carta (EUA)</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>Ofício (EUA)</translation>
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
        <translation>Ofício</translation>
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
        <translation>Tamanho carteira</translation>
    </message>
    <message>
        <source>Passport Photo</source>
        <translation>Foto de passaporte</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Page %1 of “%2” is damaged: it was written as pixels at %3 dpi.</source>
        <translation>A página %1 de “%2” está danificada: foi gravada como pixels a %3 dpi.</translation>
    </message>
    <message>
        <source>The sheet has no size.</source>
        <translation>A folha não tem tamanho.</translation>
    </message>
    <message>
        <source>The page has no size.</source>
        <translation>A página não tem tamanho.</translation>
    </message>
    <message>
        <source>The file could not be written completely: the disk may be full.</source>
        <translation>Não foi possível gravar o arquivo por completo: o disco pode estar cheio.</translation>
    </message>
    <message>
        <source>The temporary folder is full or cannot be written.</source>
        <translation>A pasta temporária está cheia ou não pode ser gravada.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>No printer is set up.</source>
        <translation>Nenhuma impressora está configurada.</translation>
    </message>
    <message>
        <source>The number of copies must be at least 1.</source>
        <translation>O número de cópias deve ser pelo menos 1.</translation>
    </message>
    <message>
        <source>The page range %1 to %2 is outside the %3 page(s).</source>
        <translation>O intervalo de páginas %1 a %2 está fora da(s) %3 página(s).</translation>
    </message>
</context>
<context>
    <name>PrinterService</name>
    <message>
        <source>The printer lists no borderless %1 paper: the job asks for %2 paper.</source>
        <translation>A impressora não lista papel %1 sem bordas: o trabalho pede papel de %2.</translation>
    </message>
    <message>
        <source>The printer lists no %1 paper: the job asks for %2 paper.</source>
        <translation>A impressora não lista papel %1: o trabalho pede papel de %2.</translation>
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
        <translation>Mostrar esta ajuda.</translation>
    </message>
    <message>
        <source>The PDF file to write.</source>
        <translation>O arquivo PDF a ser gravado.</translation>
    </message>
    <message>
        <source>The layout of the window&apos;s journal instead of files (read only).</source>
        <translation>O layout do registro da janela em vez de arquivos (somente leitura).</translation>
    </message>
    <message>
        <source>Number of copies (1 to 999).</source>
        <translation>Número de cópias (1 a 999).</translation>
    </message>
    <message>
        <source>--output OUT.pdf is required</source>
        <translation>--output OUT.pdf é obrigatório</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 to 999, not &quot;%1&quot;</source>
        <translation>--copies aceita um número inteiro de 1 a 999, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nothing to lay out: none of the files is a readable picture or PDF</source>
        <translation>nada para dispor: nenhum dos arquivos é uma imagem ou um PDF legível</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and prints the layout as JSON.</source>
        <translation>Dispõe os arquivos em folhas e exibe o layout como JSON.</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and writes them as one PDF.</source>
        <translation>Dispõe os arquivos em folhas e os grava como um único PDF.</translation>
    </message>
    <message numerus="yes">
        <source>Writing %n page(s) to %1…</source>
        <translation>
            <numerusform>Gravando %n página em %1…</numerusform>
            <numerusform>Gravando %n páginas em %1…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not written</source>
        <translation>%1 não foi gravado</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and prints every non-empty sheet.</source>
        <translation>Dispõe os arquivos em folhas e imprime cada folha não vazia.</translation>
    </message>
    <message>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation>não há nenhuma impressora chamada &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no printer is set up: add one in the system&apos;s printer settings, or name one with --printer</source>
        <translation>nenhuma impressora está configurada: adicione uma nas configurações de impressora do sistema ou indique uma com --printer</translation>
    </message>
    <message numerus="yes">
        <source>Sending %n page(s) to %1…</source>
        <translation>
            <numerusform>Enviando %n página para %1…</numerusform>
            <numerusform>Enviando %n páginas para %1…</numerusform>
        </translation>
    </message>
    <message>
        <source>the sheets were not printed</source>
        <translation>as folhas não foram impressas</translation>
    </message>
    <message>
        <source>Paper: %1.</source>
        <translation>Papel: %1.</translation>
    </message>
    <message>
        <source>Landscape sheets.</source>
        <translation>Folhas em paisagem.</translation>
    </message>
    <message>
        <source>Portrait sheets.</source>
        <translation>Folhas em retrato.</translation>
    </message>
    <message>
        <source>Print on borderless paper when the printer has it.</source>
        <translation>Imprimir em papel sem bordas quando a impressora o tiver.</translation>
    </message>
    <message>
        <source>The printer to lay out for (and print on).</source>
        <translation>A impressora para a qual dispor (e na qual imprimir).</translation>
    </message>
    <message>
        <source>Spacing between arranged items, in millimetres.</source>
        <translation>Espaçamento entre os itens organizados, em milímetros.</translation>
    </message>
    <message>
        <source>Items may be turned by a quarter turn.</source>
        <translation>Os itens podem ser girados em um quarto de volta.</translation>
    </message>
    <message>
        <source>Items keep their orientation.</source>
        <translation>Os itens mantêm sua orientação.</translation>
    </message>
    <message>
        <source>Where placement starts: top or bottom.</source>
        <translation>Onde a colocação começa: top (em cima) ou bottom (embaixo).</translation>
    </message>
    <message>
        <source>none (default), compact or fill, over all sheets.</source>
        <translation>none (padrão), compact ou fill, em todas as folhas.</translation>
    </message>
    <message>
        <source>Items per sheet for fill; 0 is automatic.</source>
        <translation>Itens por folha para fill; 0 é automático.</translation>
    </message>
    <message>
        <source>Draw crop marks.</source>
        <translation>Desenhar marcas de corte.</translation>
    </message>
    <message>
        <source>Make every item exactly this size, e.g. 13x18cm, 5x7in or 51×51 (mm), the picture cropped centred.</source>
        <translation>Dar a cada item exatamente este tamanho, p. ex. 13x18cm, 5x7in ou 51×51 (mm), com a imagem recortada no centro.</translation>
    </message>
    <message>
        <source>With --arrange fill: every item takes its cell&apos;s exact size, cropped.</source>
        <translation>Com --arrange fill: cada item assume o tamanho exato da sua célula, recortado.</translation>
    </message>
    <message>
        <source>Pictures and PDF documents.</source>
        <translation>Imagens e documentos PDF.</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other</source>
        <translation>--%1 e --%2 são mutuamente exclusivos</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot; (choose one of %2)</source>
        <translation>papel desconhecido &quot;%1&quot; (escolha um de %2)</translation>
    </message>
    <message>
        <source>--gap takes a number of millimetres from 0 to 1000, not &quot;%1&quot;</source>
        <translation>--gap aceita um número de milímetros de 0 a 1000, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--from takes top or bottom, not &quot;%1&quot;</source>
        <translation>--from aceita top ou bottom, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--arrange takes none, compact or fill, not &quot;%1&quot;</source>
        <translation>--arrange aceita none, compact ou fill, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--per-sheet takes a whole number from 0 to 1000, not &quot;%1&quot;</source>
        <translation>--per-sheet aceita um número inteiro de 0 a 1000, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--fill-size takes a size such as 13x18cm, 5x7in or 89x127 (millimetres), not &quot;%1&quot;</source>
        <translation>--fill-size aceita um tamanho como 13x18cm, 5x7in ou 89x127 (milímetros), não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--crop-to-cells works with --arrange fill</source>
        <translation>--crop-to-cells funciona com --arrange fill</translation>
    </message>
    <message>
        <source>--journal takes no files</source>
        <translation>--journal não aceita arquivos</translation>
    </message>
    <message>
        <source>no files given</source>
        <translation>nenhum arquivo informado</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n file(s)…</source>
        <translation>
            <numerusform>Lendo %n arquivo…</numerusform>
            <numerusform>Lendo %n arquivos…</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no layout journal in %1</source>
        <translation>não há registro de layout em %1</translation>
    </message>
    <message>
        <source>%1 was written by a later version of Cartolo</source>
        <translation>%1 foi gravado por uma versão mais recente do Cartolo</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>não é possível ler %1</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>Restaurar layout</translation>
    </message>
    <message>
        <source>[--json] FILE...</source>
        <translation>[--json] FILE...</translation>
    </message>
    <message>
        <source>Show the items each picture or PDF gives: name, kind, size, pixels, colour profile</source>
        <translation>Mostrar os itens que cada imagem ou PDF gera: nome, tipo, tamanho, pixels, perfil de cor</translation>
    </message>
    <message>
        <source>[OPTIONS] FILE... | --journal</source>
        <translation>[OPÇÕES] FILE... | --journal</translation>
    </message>
    <message>
        <source>Lay the files out on sheets and print the layout as JSON</source>
        <translation>Dispor os arquivos em folhas e exibir o layout como JSON</translation>
    </message>
    <message>
        <source>[OPTIONS] --output OUT.pdf FILE...</source>
        <translation>[OPÇÕES] --output OUT.pdf FILE...</translation>
    </message>
    <message>
        <source>Lay the files out and write one PDF</source>
        <translation>Dispor os arquivos e gravar um único PDF</translation>
    </message>
    <message>
        <source>[OPTIONS] [--copies N] FILE...</source>
        <translation>[OPÇÕES] [--copies N] FILE...</translation>
    </message>
    <message>
        <source>Lay the files out and print every non-empty sheet</source>
        <translation>Dispor os arquivos e imprimir cada folha não vazia</translation>
    </message>
    <message>
        <source>Usage: cartolo [FILE...]
       cartolo COMMAND [ARGS]
       cartolo --help | --version</source>
        <translation>Uso: cartolo [FILE...]
     cartolo COMANDO [ARGUMENTOS]
     cartolo --help | --version</translation>
    </message>
    <message>
        <source>Turns pictures and PDF pages into print sheets. Without a command,
opens the window with the files.</source>
        <translation>Transforma imagens e páginas PDF em folhas para impressão. Sem um comando,
abre a janela com os arquivos.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Mostrar esta ajuda</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Mostrar a versão</translation>
    </message>
    <message>
        <source>cartolo: unknown command %1</source>
        <translation>cartolo: comando desconhecido %1</translation>
    </message>
    <message>
        <source>cartolo: unknown option %1
Try &apos;cartolo --help&apos;.</source>
        <translation>cartolo: opção desconhecida %1
Tente &quot;cartolo --help&quot;.</translation>
    </message>
</context>
<context>
    <name>cartolo info</name>
    <message>
        <source>grey ICC profile</source>
        <translation>perfil ICC em tons de cinza</translation>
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
        <translation>imagem</translation>
    </message>
    <message>
        <source>  size: %1 × %2 pt (%3)
</source>
        <translation>  tamanho: %1 × %2 pt (%3)
</translation>
    </message>
    <message>
        <source>  pixels: %1 × %2 at %3 dpi
</source>
        <translation>  pixels: %1 × %2 a %3 dpi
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
        <translation>nenhum (sRGB)</translation>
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
Mostra os itens que cada imagem ou PDF gera: nome, tipo, tamanho, pixels,
resolução e perfil de cor.

Opções:
  --json      Um objeto JSON por item e linha.
  -h, --help  Mostrar esta ajuda.
</translation>
    </message>
    <message>
        <source>cartolo info: unknown option %1</source>
        <translation>cartolo info: opção desconhecida %1</translation>
    </message>
    <message>
        <source>Usage: cartolo info [--json] FILE...</source>
        <translation>Uso: cartolo info [--json] FILE...</translation>
    </message>
    <message>
        <source>cartolo info: %1: no picture or PDF page could be read (%2)</source>
        <translation>cartolo info: %1: não foi possível ler nenhuma imagem ou página PDF (%2)</translation>
    </message>
</context>
<context>
    <name>cartolo::EmptySheetHint</name>
    <message>
        <source>Drag images or PDFs here</source>
        <translation>Arraste imagens ou PDFs para cá</translation>
    </message>
    <message>
        <source>or use Ctrl+O, Ctrl+V or “Open With” in the file manager</source>
        <translation>ou use Ctrl+O, Ctrl+V ou “Abrir com” no gerenciador de arquivos</translation>
    </message>
</context>
<context>
    <name>cartolo::InspectorView</name>
    <message>
        <source>No printer set up: margins estimated at %1.</source>
        <translation>Nenhuma impressora configurada: margens estimadas em %1.</translation>
    </message>
    <message>
        <source>The printer has no borderless %1: it will print with its margins.</source>
        <translation>A impressora não tem %1 sem bordas: vai imprimir com as margens dela.</translation>
    </message>
    <message>
        <source>Driver paper: %1</source>
        <translation>Papel do driver: %1</translation>
    </message>
    <message>
        <source>Printable area %1 (to the edge)</source>
        <translation>Área imprimível %1 (até a borda)</translation>
    </message>
    <message>
        <source>Printable area %1, margins %2</source>
        <translation>Área imprimível %1, margens %2</translation>
    </message>
    <message>
        <source>Printable area %1, margins %2–%3 %4</source>
        <translation>Área imprimível %1, margens %2–%3 %4</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspetor</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Folha</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Tamanho do papel</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Sem bordas</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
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
        <translation>A unidade de todos os comprimentos: milímetros ou polegadas</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Polegadas</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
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
        <translation>Da esquerda</translation>
    </message>
    <message>
        <source>From Top</source>
        <translation>De cima</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>Ajustar à área imprimível</translation>
    </message>
    <message>
        <source>Fit Within %1</source>
        <translation>Ajustar dentro de %1</translation>
    </message>
    <message>
        <source>Fill %1</source>
        <translation>Preencher %1</translation>
    </message>
    <message>
        <source>Remove Crop</source>
        <translation>Remover recorte</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>Rotate Left 90° (%1)</source>
        <translation>Girar 90° para a esquerda (%1)</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>Rotate Right 90° (%1)</source>
        <translation>Girar 90° para a direita (%1)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Left of the printable area</source>
        <translation>À esquerda da área imprimível</translation>
    </message>
    <message>
        <source>Horizontal center of the printable area</source>
        <translation>Centro horizontal da área imprimível</translation>
    </message>
    <message>
        <source>Right of the printable area</source>
        <translation>À direita da área imprimível</translation>
    </message>
    <message>
        <source>Top of the printable area</source>
        <translation>Topo da área imprimível</translation>
    </message>
    <message>
        <source>Vertical center of the printable area</source>
        <translation>Centro vertical da área imprimível</translation>
    </message>
    <message>
        <source>Bottom of the printable area</source>
        <translation>Base da área imprimível</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alinhar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Selected Item</source>
        <translation>Item selecionado</translation>
    </message>
    <message>
        <source>%1 Items Selected</source>
        <translation>%1 itens selecionados</translation>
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
        <translation>Resolução baixa para este tamanho de impressão</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>Resolução de impressão</translation>
    </message>
    <message>
        <source>PDF page · original %1</source>
        <translation>Página PDF · original %1</translation>
    </message>
    <message>
        <source>Partly outside the printable area</source>
        <translation>Parcialmente fora da área imprimível</translation>
    </message>
    <message>
        <source>Automatic Layout</source>
        <translation>Layout automático</translation>
    </message>
    <message>
        <source>Start From</source>
        <translation>Começar de</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>Automatic Rotation</source>
        <translation>Rotação automática</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>Items per Sheet</source>
        <translation>Itens por folha</translation>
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
        <translation>Esta folha</translation>
    </message>
    <message>
        <source>All Sheets</source>
        <translation>Todas as folhas</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Keeps the sizes and groups the items to use as little paper as possible</source>
        <translation>Mantém os tamanhos e agrupa os itens para usar o mínimo de papel possível</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Enlarges the items in a grid that covers the sheet</source>
        <translation>Amplia os itens em uma grade que cobre a folha</translation>
    </message>
    <message>
        <source>Crop to Cells</source>
        <translation>Recortar às células</translation>
    </message>
    <message>
        <source>Fill gives every item its cell&apos;s exact size, the picture cropped centred</source>
        <translation>Preencher dá a cada item o tamanho exato da sua célula, com a imagem recortada no centro</translation>
    </message>
    <message>
        <source>Compact keeps the current sizes and uses as little paper as possible. Fill enlarges everything in a grid, with the chosen number of items per sheet.</source>
        <translation>Compacto mantém os tamanhos atuais e usa o mínimo de papel possível. Preencher amplia tudo em uma grade, com o número escolhido de itens por folha.</translation>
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
        <translation>%1 paisagem</translation>
    </message>
    <message>
        <source>%1 portrait</source>
        <translation>%1 retrato</translation>
    </message>
    <message>
        <source>borderless</source>
        <translation>sem bordas</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>sheet %1 of %2</source>
        <translation>folha %1 de %2</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alinhar</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Remove Crop</source>
        <translation>Remover recorte</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>The crop was refused: it must be a part of the picture with an area.</source>
        <translation>O recorte foi recusado: ele deve ser uma parte da imagem com área.</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Excluir item</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>Excluir itens</translation>
    </message>
    <message>
        <source>Could not read “%1”.</source>
        <translation>Não foi possível ler “%1”.</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2.</source>
        <translation>Não foi possível ler “%1”: %2.</translation>
    </message>
    <message>
        <source>Choose images or PDFs to place on the sheet</source>
        <translation>Escolha imagens ou PDFs para colocar na folha</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>No readable image or PDF among the chosen files.</source>
        <translation>Nenhuma imagem ou PDF legível entre os arquivos escolhidos.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Adicionar item</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>Adicionar itens</translation>
    </message>
    <message>
        <source>Pasted Image</source>
        <translation>Imagem colada</translation>
    </message>
    <message>
        <source>The layout of the last session could not be read; it was set aside as layout.json.broken.</source>
        <translation>Não foi possível ler o layout da última sessão; ele foi deixado de lado como layout.json.broken.</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>Restaurar layout</translation>
    </message>
    <message>
        <source>Restored the layout from the last session.</source>
        <translation>O layout da última sessão foi restaurado.</translation>
    </message>
    <message>
        <source>Reopen Last Layout</source>
        <translation>Reabrir último layout</translation>
    </message>
    <message>
        <source>The last layout could not be read.</source>
        <translation>Não foi possível ler o último layout.</translation>
    </message>
    <message>
        <source>“%1” has no page %2 any more.</source>
        <translation>“%1” não tem mais a página %2.</translation>
    </message>
    <message>
        <source>1 item lies outside the paper: it will not print.</source>
        <translation>1 item está fora do papel: não será impresso.</translation>
    </message>
    <message numerus="yes">
        <source>%n items lie outside the paper: they will not print.</source>
        <translation>
            <numerusform>%n item está fora do papel: não será impresso.</numerusform>
            <numerusform>%n itens estão fora do papel: não serão impressos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cartolo %1</source>
        <translation>Cartolo %1</translation>
    </message>
    <message>
        <source>The sheet is empty: add an image or a PDF first.</source>
        <translation>A folha está vazia: primeiro adicione uma imagem ou um PDF.</translation>
    </message>
    <message>
        <source>The print server isn&apos;t answering: nothing was printed. Try again in a moment.</source>
        <translation>O servidor de impressão não está respondendo: nada foi impresso. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Couldn&apos;t print: %1</source>
        <translation>Não foi possível imprimir: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the PDF: %1</source>
        <translation>Não foi possível salvar o PDF: %1</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>Adicionar folha</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>Duplicar folha</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>Excluir folha</translation>
    </message>
    <message>
        <source>Move Sheet</source>
        <translation>Mover folha</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Novo layout</translation>
    </message>
    <message>
        <source>Move to Sheet</source>
        <translation>Mover para a folha</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>1 item is larger than the printable area.</source>
        <translation>1 item é maior que a área imprimível.</translation>
    </message>
    <message numerus="yes">
        <source>%n items are larger than the printable area.</source>
        <translation>
            <numerusform>%n item é maior que a área imprimível.</numerusform>
            <numerusform>%n itens são maiores que a área imprimível.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The layout now takes %n sheets.</source>
        <translation>
            <numerusform>O layout agora ocupa %n folha.</numerusform>
            <numerusform>O layout agora ocupa %n folhas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Added 1 sheet for what didn&apos;t fit.</source>
        <translation>1 folha adicionada para o que não coube.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n sheets for what didn&apos;t fit.</source>
        <translation>
            <numerusform>%n folha adicionada para o que não coube.</numerusform>
            <numerusform>%n folhas adicionadas para o que não coube.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cartolo::MainWindow</name>
    <message>
        <source>Sheets</source>
        <translation>Folhas</translation>
    </message>
    <message>
        <source>Side panel</source>
        <translation>Painel lateral</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Show or hide the side panel</source>
        <translation>Mostrar ou ocultar o painel lateral</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>Mostrar painel lateral</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Novo layout</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Adicionar arquivos…</translation>
    </message>
    <message>
        <source>Reopen Last Layout</source>
        <translation>Reabrir último layout</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Organizar</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>Ajustar à área imprimível</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Centralizar horizontalmente</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Alinhar ao topo</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Centralizar verticalmente</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alinhar à base</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>&amp;Sheet</source>
        <translation>&amp;Folha</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>Adicionar folha</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>Duplicar folha</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>Excluir folha</translation>
    </message>
    <message>
        <source>Previous Sheet</source>
        <translation>Folha anterior</translation>
    </message>
    <message>
        <source>Next Sheet</source>
        <translation>Próxima folha</translation>
    </message>
    <message>
        <source>Move Selection to New Sheet</source>
        <translation>Mover seleção para nova folha</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>About Cartolo</source>
        <translation>Sobre o Cartolo</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cartolo %1&lt;/h3&gt;&lt;p&gt;Turns pictures and PDF pages into print sheets.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Cartolo %1&lt;/h3&gt;&lt;p&gt;Transforma imagens e páginas PDF em folhas para impressão.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add images or PDFs (%1)</source>
        <translation>Adicionar imagens ou PDFs (%1)</translation>
    </message>
    <message>
        <source>Add Sheet (%1)</source>
        <translation>Adicionar folha (%1)</translation>
    </message>
    <message>
        <source>Rotate Left 90° (%1)</source>
        <translation>Girar 90° para a esquerda (%1)</translation>
    </message>
    <message>
        <source>Rotate Right 90° (%1)</source>
        <translation>Girar 90° para a direita (%1)</translation>
    </message>
    <message>
        <source>Delete the selected items</source>
        <translation>Excluir os itens selecionados</translation>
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
            <numerusform>e mais %n arquivo</numerusform>
            <numerusform>e mais %n arquivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cartolo::PrintPreview</name>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Preview of the printed pages</source>
        <translation>Pré-visualização das páginas impressas</translation>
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
        <translation>Folha</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Adicionar arquivos…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>Ajustar à área imprimível</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Move to Sheet</source>
        <translation>Mover para a folha</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Folha %1</translation>
    </message>
    <message>
        <source>New Sheet</source>
        <translation>Nova folha</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>The clipboard holds no picture or file.</source>
        <translation>A área de transferência não contém imagem nem arquivo.</translation>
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
        <translation>Recorte X %1%  Y %2%</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>The current sheet and its items. Arrow keys move the selection, Page Up and Page Down change the sheet.</source>
        <translation>A folha atual e seus itens. As teclas de seta movem a seleção; Page Up e Page Down mudam de folha.</translation>
    </message>
</context>
<context>
    <name>cartolo::SheetStrip</name>
    <message>
        <source>Sheets</source>
        <translation>Folhas</translation>
    </message>
    <message>
        <source>Add Sheet (%1)</source>
        <translation>Adicionar folha (%1)</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>Adicionar folha</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>Duplicar folha</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>Excluir folha</translation>
    </message>
</context>
<context>
    <name>cartolo::SheetTile</name>
    <message>
        <source>Sheet %1</source>
        <translation>Folha %1</translation>
    </message>
</context>
<context>
    <name>cartolo::UpdateBanner</name>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Update ready</source>
        <translation>Atualização pronta</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Cartolo %1 is ready and will install when you quit.</source>
        <translation>O Cartolo %1 está pronto e será instalado quando você sair.</translation>
    </message>
    <message>
        <source>Restarting closes the current layout.</source>
        <translation>Reiniciar fecha o layout atual.</translation>
    </message>
</context>
<context>
    <name>cartolo::Updater</name>
    <message>
        <source>This copy is not an installed app</source>
        <translation>Esta cópia não é um aplicativo instalado</translation>
    </message>
    <message>
        <source>This copy has no key to verify updates</source>
        <translation>Esta cópia não tem chave para verificar atualizações</translation>
    </message>
    <message>
        <source>Can&apos;t write to %1: update by hand</source>
        <translation>Não é possível gravar em %1: atualize manualmente</translation>
    </message>
    <message>
        <source>Another copy of Cartolo is updating itself</source>
        <translation>Outra cópia do Cartolo está se atualizando</translation>
    </message>
    <message>
        <source>The update server isn&apos;t responding: %1</source>
        <translation>O servidor de atualizações não está respondendo: %1</translation>
    </message>
    <message>
        <source>The update server returned an error</source>
        <translation>O servidor de atualizações retornou um erro</translation>
    </message>
    <message>
        <source>The update server sent an invalid response</source>
        <translation>O servidor de atualizações enviou uma resposta inválida</translation>
    </message>
    <message>
        <source>Version %1 on the server isn&apos;t signed with the Cartolo key: not installing it</source>
        <translation>A versão %1 no servidor não está assinada com a chave do Cartolo: ela não será instalada</translation>
    </message>
    <message>
        <source>Version %1 requires Linux %2</source>
        <translation>A versão %1 requer Linux %2</translation>
    </message>
    <message>
        <source>The downloaded update doesn&apos;t match the signed one: discarding it</source>
        <translation>A atualização baixada não corresponde à assinada: ela será descartada</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the update: %1</source>
        <translation>Não foi possível baixar a atualização: %1</translation>
    </message>
    <message>
        <source>The server didn&apos;t provide the update</source>
        <translation>O servidor não forneceu a atualização</translation>
    </message>
    <message>
        <source>Couldn&apos;t extract the update</source>
        <translation>Não foi possível extrair a atualização</translation>
    </message>
    <message>
        <source>The update doesn&apos;t contain Cartolo build %1</source>
        <translation>A atualização não contém a compilação %1 do Cartolo</translation>
    </message>
    <message>
        <source>The app in the update is damaged (invalid code signature)</source>
        <translation>O aplicativo da atualização está danificado (assinatura de código inválida)</translation>
    </message>
    <message>
        <source>Cartolo %1 is ready and will install when you quit.</source>
        <translation>O Cartolo %1 está pronto e será instalado quando você sair.</translation>
    </message>
    <message>
        <source>Cartolo %1 is up to date.</source>
        <translation>O Cartolo %1 está atualizado.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Couldn&apos;t replace %1: %2</source>
        <translation>Não foi possível substituir %1: %2</translation>
    </message>
    <message>
        <source>Update installed: reopen Cartolo by hand (%1)</source>
        <translation>Atualização instalada: reabra o Cartolo manualmente (%1)</translation>
    </message>
</context>
<context>
    <name>cartolo::WorkingIndicator</name>
    <message>
        <source>Working…</source>
        <translation>Processando…</translation>
    </message>
</context>
<context>
    <name>cartolo::app</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
</context>
</TS>
