<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>FileTypes</name>
    <message>
        <source>Images and PDFs (%1)</source>
        <translation>Images et PDF (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ItemSources</name>
    <message>
        <source>%1 — page %2</source>
        <translation>%1 — page %2</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>not a picture or PDF</source>
        <translation>ni une image ni un PDF</translation>
    </message>
    <message>
        <source>password-protected</source>
        <translation>protégé par mot de passe</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagé</translation>
    </message>
    <message>
        <source>too large to decode</source>
        <translation>trop grand pour être décodé</translation>
    </message>
    <message>
        <source>no page with content</source>
        <translation>aucune page avec du contenu</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>LayoutModel</name>
    <message>
        <source>The sheet is empty: add an image or a PDF first.</source>
        <translation>La feuille est vide : ajoutez d&apos;abord une image ou un PDF.</translation>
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
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>Legal US</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloïd</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre</translation>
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
        <translation>Format portefeuille</translation>
    </message>
    <message>
        <source>Passport Photo</source>
        <translation>Photo d&apos;identité</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>Page %1 of “%2” is damaged: it was written as pixels at %3 dpi.</source>
        <translation>La page %1 de « %2 » est endommagée : elle a été écrite en pixels à %3 ppp.</translation>
    </message>
    <message>
        <source>The sheet has no size.</source>
        <translation>La feuille n&apos;a pas de taille.</translation>
    </message>
    <message>
        <source>The page has no size.</source>
        <translation>La page n&apos;a pas de taille.</translation>
    </message>
    <message>
        <source>The file could not be written completely: the disk may be full.</source>
        <translation>Le fichier n&apos;a pas pu être entièrement écrit : le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>The temporary folder is full or cannot be written.</source>
        <translation>Le dossier temporaire est plein ou n&apos;est pas accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>No printer is set up.</source>
        <translation>Aucune imprimante n&apos;est configurée.</translation>
    </message>
    <message>
        <source>The number of copies must be at least 1.</source>
        <translation>Le nombre de copies doit être d&apos;au moins 1.</translation>
    </message>
    <message>
        <source>The page range %1 to %2 is outside the %3 page(s).</source>
        <translation>La plage de pages %1 à %2 est en dehors des %3 page(s).</translation>
    </message>
</context>
<context>
    <name>PrinterService</name>
    <message>
        <source>The printer lists no borderless %1 paper: the job asks for %2 paper.</source>
        <translation>L&apos;imprimante ne propose pas de papier %1 sans marges : la tâche demande du papier de %2.</translation>
    </message>
    <message>
        <source>The printer lists no %1 paper: the job asks for %2 paper.</source>
        <translation>L&apos;imprimante ne propose pas de papier %1 : la tâche demande du papier de %2.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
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
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>The PDF file to write.</source>
        <translation>Le fichier PDF à écrire.</translation>
    </message>
    <message>
        <source>The layout of the window&apos;s journal instead of files (read only).</source>
        <translation>La mise en page du journal de la fenêtre au lieu de fichiers (en lecture seule).</translation>
    </message>
    <message>
        <source>Number of copies (1 to 999).</source>
        <translation>Nombre de copies (1 à 999).</translation>
    </message>
    <message>
        <source>--output OUT.pdf is required</source>
        <translation>--output OUT.pdf est obligatoire</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 to 999, not &quot;%1&quot;</source>
        <translation>--copies attend un nombre entier de 1 à 999, pas « %1 »</translation>
    </message>
    <message>
        <source>nothing to lay out: none of the files is a readable picture or PDF</source>
        <translation>rien à mettre en page : aucun des fichiers n&apos;est une image ou un PDF lisible</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and prints the layout as JSON.</source>
        <translation>Met les fichiers en page sur des feuilles et affiche la mise en page en JSON.</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and writes them as one PDF.</source>
        <translation>Met les fichiers en page sur des feuilles et les écrit dans un seul PDF.</translation>
    </message>
    <message numerus="yes">
        <source>Writing %n page(s) to %1…</source>
        <translation>
            <numerusform>Écriture de %n page dans %1…</numerusform>
            <numerusform>Écriture de %n pages dans %1…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not written</source>
        <translation>%1 n&apos;a pas été écrit</translation>
    </message>
    <message>
        <source>Lays the files out on sheets and prints every non-empty sheet.</source>
        <translation>Met les fichiers en page sur des feuilles et imprime chaque feuille non vide.</translation>
    </message>
    <message>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation>il n&apos;y a pas d&apos;imprimante nommée « %1 »</translation>
    </message>
    <message>
        <source>no printer is set up: add one in the system&apos;s printer settings, or name one with --printer</source>
        <translation>aucune imprimante n&apos;est configurée : ajoutez-en une dans les paramètres d&apos;impression du système ou indiquez-en une avec --printer</translation>
    </message>
    <message numerus="yes">
        <source>Sending %n page(s) to %1…</source>
        <translation>
            <numerusform>Envoi de %n page à %1…</numerusform>
            <numerusform>Envoi de %n pages à %1…</numerusform>
        </translation>
    </message>
    <message>
        <source>the sheets were not printed</source>
        <translation>les feuilles n&apos;ont pas été imprimées</translation>
    </message>
    <message>
        <source>Paper: %1.</source>
        <translation>Papier : %1.</translation>
    </message>
    <message>
        <source>Landscape sheets.</source>
        <translation>Feuilles en paysage.</translation>
    </message>
    <message>
        <source>Portrait sheets.</source>
        <translation>Feuilles en portrait.</translation>
    </message>
    <message>
        <source>Print on borderless paper when the printer has it.</source>
        <translation>Imprimer sur du papier sans marges si l&apos;imprimante le propose.</translation>
    </message>
    <message>
        <source>The printer to lay out for (and print on).</source>
        <translation>L&apos;imprimante pour laquelle mettre en page (et sur laquelle imprimer).</translation>
    </message>
    <message>
        <source>Spacing between arranged items, in millimetres.</source>
        <translation>Espacement entre les éléments disposés, en millimètres.</translation>
    </message>
    <message>
        <source>Items may be turned by a quarter turn.</source>
        <translation>Les éléments peuvent être tournés d&apos;un quart de tour.</translation>
    </message>
    <message>
        <source>Items keep their orientation.</source>
        <translation>Les éléments gardent leur orientation.</translation>
    </message>
    <message>
        <source>Where placement starts: top or bottom.</source>
        <translation>Où le placement commence : top (haut) ou bottom (bas).</translation>
    </message>
    <message>
        <source>none (default), compact or fill, over all sheets.</source>
        <translation>none (par défaut), compact ou fill, sur toutes les feuilles.</translation>
    </message>
    <message>
        <source>Items per sheet for fill; 0 is automatic.</source>
        <translation>Éléments par feuille pour fill ; 0 est automatique.</translation>
    </message>
    <message>
        <source>Draw crop marks.</source>
        <translation>Dessiner les traits de coupe.</translation>
    </message>
    <message>
        <source>Make every item exactly this size, e.g. 13x18cm, 5x7in or 51×51 (mm), the picture cropped centred.</source>
        <translation>Donner à chaque élément exactement cette taille, p. ex. 13x18cm, 5x7in ou 51×51 (mm), l’image recadrée au centre.</translation>
    </message>
    <message>
        <source>With --arrange fill: every item takes its cell&apos;s exact size, cropped.</source>
        <translation>Avec --arrange fill : chaque élément prend exactement la taille de sa cellule, recadré.</translation>
    </message>
    <message>
        <source>Pictures and PDF documents.</source>
        <translation>Images et documents PDF.</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other</source>
        <translation>--%1 et --%2 s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot; (choose one of %2)</source>
        <translation>papier inconnu « %1 » (choisissez parmi %2)</translation>
    </message>
    <message>
        <source>--gap takes a number of millimetres from 0 to 1000, not &quot;%1&quot;</source>
        <translation>--gap attend un nombre de millimètres de 0 à 1000, pas « %1 »</translation>
    </message>
    <message>
        <source>--from takes top or bottom, not &quot;%1&quot;</source>
        <translation>--from attend top ou bottom, pas « %1 »</translation>
    </message>
    <message>
        <source>--arrange takes none, compact or fill, not &quot;%1&quot;</source>
        <translation>--arrange attend none, compact ou fill, pas « %1 »</translation>
    </message>
    <message>
        <source>--per-sheet takes a whole number from 0 to 1000, not &quot;%1&quot;</source>
        <translation>--per-sheet attend un nombre entier de 0 à 1000, pas « %1 »</translation>
    </message>
    <message>
        <source>--fill-size takes a size such as 13x18cm, 5x7in or 89x127 (millimetres), not &quot;%1&quot;</source>
        <translation>--fill-size attend une taille comme 13x18cm, 5x7in ou 89x127 (millimètres), pas « %1 »</translation>
    </message>
    <message>
        <source>--crop-to-cells works with --arrange fill</source>
        <translation>--crop-to-cells fonctionne avec --arrange fill</translation>
    </message>
    <message>
        <source>--journal takes no files</source>
        <translation>--journal n&apos;accepte pas de fichiers</translation>
    </message>
    <message>
        <source>no files given</source>
        <translation>aucun fichier indiqué</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n file(s)…</source>
        <translation>
            <numerusform>Lecture de %n fichier…</numerusform>
            <numerusform>Lecture de %n fichiers…</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no layout journal in %1</source>
        <translation>il n&apos;y a pas de journal de mise en page dans %1</translation>
    </message>
    <message>
        <source>%1 was written by a later version of Cartolo</source>
        <translation>%1 a été écrit par une version plus récente de Cartolo</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>Restaurer la mise en page</translation>
    </message>
    <message>
        <source>[--json] FILE...</source>
        <translation>[--json] FILE...</translation>
    </message>
    <message>
        <source>Show the items each picture or PDF gives: name, kind, size, pixels, colour profile</source>
        <translation>Afficher les éléments que donne chaque image ou PDF : nom, type, taille, pixels, profil de couleurs</translation>
    </message>
    <message>
        <source>[OPTIONS] FILE... | --journal</source>
        <translation>[OPTIONS] FILE... | --journal</translation>
    </message>
    <message>
        <source>Lay the files out on sheets and print the layout as JSON</source>
        <translation>Mettre les fichiers en page sur des feuilles et afficher la mise en page en JSON</translation>
    </message>
    <message>
        <source>[OPTIONS] --output OUT.pdf FILE...</source>
        <translation>[OPTIONS] --output OUT.pdf FILE...</translation>
    </message>
    <message>
        <source>Lay the files out and write one PDF</source>
        <translation>Mettre les fichiers en page et écrire un seul PDF</translation>
    </message>
    <message>
        <source>[OPTIONS] [--copies N] FILE...</source>
        <translation>[OPTIONS] [--copies N] FILE...</translation>
    </message>
    <message>
        <source>Lay the files out and print every non-empty sheet</source>
        <translation>Mettre les fichiers en page et imprimer chaque feuille non vide</translation>
    </message>
    <message>
        <source>Usage: cartolo [FILE...]
       cartolo COMMAND [ARGS]
       cartolo --help | --version</source>
        <translation>Utilisation : cartolo [FILE...]
              cartolo COMMANDE [ARGUMENTS]
              cartolo --help | --version</translation>
    </message>
    <message>
        <source>Turns pictures and PDF pages into print sheets. Without a command,
opens the window with the files.</source>
        <translation>Transforme des images et des pages PDF en feuilles à imprimer. Sans commande,
ouvre la fenêtre avec les fichiers.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Afficher cette aide</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Afficher la version</translation>
    </message>
    <message>
        <source>cartolo: unknown command %1</source>
        <translation>cartolo : commande inconnue %1</translation>
    </message>
    <message>
        <source>cartolo: unknown option %1
Try &apos;cartolo --help&apos;.</source>
        <translation>cartolo : option inconnue %1
Essayez « cartolo --help ».</translation>
    </message>
</context>
<context>
    <name>cartolo info</name>
    <message>
        <source>grey ICC profile</source>
        <translation>profil ICC en niveaux de gris</translation>
    </message>
    <message>
        <source>RGB ICC profile</source>
        <translation>profil ICC RVB</translation>
    </message>
    <message>
        <source>CMYK ICC profile</source>
        <translation>profil ICC CMJN</translation>
    </message>
    <message>
        <source>  kind: %1
</source>
        <translation>  type : %1
</translation>
    </message>
    <message>
        <source>PDF page</source>
        <translation>page PDF</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <source>  size: %1 × %2 pt (%3)
</source>
        <translation>  taille : %1 × %2 pt (%3)
</translation>
    </message>
    <message>
        <source>  pixels: %1 × %2 at %3 dpi
</source>
        <translation>  pixels : %1 × %2 à %3 ppp
</translation>
    </message>
    <message>
        <source>  profile: %1
</source>
        <translation>  profil : %1
</translation>
    </message>
    <message>
        <source>none (sRGB)</source>
        <translation>aucun (sRVB)</translation>
    </message>
    <message>
        <source>Usage: cartolo info [--json] FILE...
Shows the items each picture or PDF gives: name, kind, size, pixels,
resolution and colour profile.

Options:
  --json      One JSON object per item and line.
  -h, --help  Show this help.
</source>
        <translation>Utilisation : cartolo info [--json] FILE...
Affiche les éléments que donne chaque image ou PDF : nom, type, taille, pixels,
résolution et profil de couleurs.

Options :
  --json      Un objet JSON par élément et par ligne.
  -h, --help  Afficher cette aide.
</translation>
    </message>
    <message>
        <source>cartolo info: unknown option %1</source>
        <translation>cartolo info : option inconnue %1</translation>
    </message>
    <message>
        <source>Usage: cartolo info [--json] FILE...</source>
        <translation>Utilisation : cartolo info [--json] FILE...</translation>
    </message>
    <message>
        <source>cartolo info: %1: no picture or PDF page could be read (%2)</source>
        <translation>cartolo info : %1 : aucune image ni page PDF n&apos;a pu être lue (%2)</translation>
    </message>
</context>
<context>
    <name>cartolo::EmptySheetHint</name>
    <message>
        <source>Drag images or PDFs here</source>
        <translation>Glissez des images ou des PDF ici</translation>
    </message>
    <message>
        <source>or use Ctrl+O, Ctrl+V or “Open With” in the file manager</source>
        <translation>ou utilisez Ctrl+O, Ctrl+V ou « Ouvrir avec » dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>cartolo::InspectorView</name>
    <message>
        <source>No printer set up: margins estimated at %1.</source>
        <translation>Aucune imprimante configurée : marges estimées à %1.</translation>
    </message>
    <message>
        <source>The printer has no borderless %1: it will print with its margins.</source>
        <translation>L&apos;imprimante n&apos;a pas de %1 sans marges : elle imprimera avec ses marges.</translation>
    </message>
    <message>
        <source>Driver paper: %1</source>
        <translation>Papier du pilote : %1</translation>
    </message>
    <message>
        <source>Printable area %1 (to the edge)</source>
        <translation>Zone imprimable %1 (jusqu&apos;au bord)</translation>
    </message>
    <message>
        <source>Printable area %1, margins %2</source>
        <translation>Zone imprimable %1, marges %2</translation>
    </message>
    <message>
        <source>Printable area %1, margins %2–%3 %4</source>
        <translation>Zone imprimable %1, marges %2–%3 %4</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Sans marges</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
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
        <translation>L’unité de toutes les longueurs : millimètres ou pouces</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>From Left</source>
        <translation>Depuis la gauche</translation>
    </message>
    <message>
        <source>From Top</source>
        <translation>Depuis le haut</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>Ajuster à la zone imprimable</translation>
    </message>
    <message>
        <source>Fit Within %1</source>
        <translation>Ajuster dans %1</translation>
    </message>
    <message>
        <source>Fill %1</source>
        <translation>Remplir %1</translation>
    </message>
    <message>
        <source>Remove Crop</source>
        <translation>Supprimer le recadrage</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Rotate Left 90° (%1)</source>
        <translation>Tourner de 90° à gauche (%1)</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Rotate Right 90° (%1)</source>
        <translation>Tourner de 90° à droite (%1)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Left of the printable area</source>
        <translation>À gauche de la zone imprimable</translation>
    </message>
    <message>
        <source>Horizontal center of the printable area</source>
        <translation>Centre horizontal de la zone imprimable</translation>
    </message>
    <message>
        <source>Right of the printable area</source>
        <translation>À droite de la zone imprimable</translation>
    </message>
    <message>
        <source>Top of the printable area</source>
        <translation>En haut de la zone imprimable</translation>
    </message>
    <message>
        <source>Vertical center of the printable area</source>
        <translation>Centre vertical de la zone imprimable</translation>
    </message>
    <message>
        <source>Bottom of the printable area</source>
        <translation>En bas de la zone imprimable</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Selected Item</source>
        <translation>Élément sélectionné</translation>
    </message>
    <message>
        <source>%1 Items Selected</source>
        <translation>%1 éléments sélectionnés</translation>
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
        <translation>Résolution faible pour cette taille d&apos;impression</translation>
    </message>
    <message>
        <source>Print resolution</source>
        <translation>Résolution d&apos;impression</translation>
    </message>
    <message>
        <source>PDF page · original %1</source>
        <translation>Page PDF · original %1</translation>
    </message>
    <message>
        <source>Partly outside the printable area</source>
        <translation>En partie hors de la zone imprimable</translation>
    </message>
    <message>
        <source>Automatic Layout</source>
        <translation>Mise en page automatique</translation>
    </message>
    <message>
        <source>Start From</source>
        <translation>Commencer par</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Automatic Rotation</source>
        <translation>Rotation automatique</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Traits de coupe</translation>
    </message>
    <message>
        <source>Items per Sheet</source>
        <translation>Éléments par feuille</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Apply To</source>
        <translation>Appliquer à</translation>
    </message>
    <message>
        <source>This Sheet</source>
        <translation>Cette feuille</translation>
    </message>
    <message>
        <source>All Sheets</source>
        <translation>Toutes les feuilles</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Keeps the sizes and groups the items to use as little paper as possible</source>
        <translation>Garde les tailles et regroupe les éléments pour utiliser le moins de papier possible</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Enlarges the items in a grid that covers the sheet</source>
        <translation>Agrandit les éléments dans une grille qui couvre la feuille</translation>
    </message>
    <message>
        <source>Crop to Cells</source>
        <translation>Recadrer aux cellules</translation>
    </message>
    <message>
        <source>Fill gives every item its cell&apos;s exact size, the picture cropped centred</source>
        <translation>Remplir donne à chaque élément exactement la taille de sa cellule, l’image recadrée au centre</translation>
    </message>
    <message>
        <source>Compact keeps the current sizes and uses as little paper as possible. Fill enlarges everything in a grid, with the chosen number of items per sheet.</source>
        <translation>Compact garde les tailles actuelles et utilise le moins de papier possible. Remplir agrandit tout dans une grille, avec le nombre choisi d’éléments par feuille.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>cartolo::LayoutModel</name>
    <message>
        <source>%1 landscape</source>
        <translation>%1 paysage</translation>
    </message>
    <message>
        <source>%1 portrait</source>
        <translation>%1 portrait</translation>
    </message>
    <message>
        <source>borderless</source>
        <translation>sans marges</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>sheet %1 of %2</source>
        <translation>feuille %1 sur %2</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Remove Crop</source>
        <translation>Supprimer le recadrage</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>The crop was refused: it must be a part of the picture with an area.</source>
        <translation>Le recadrage a été refusé : il doit être une partie de l&apos;image ayant une surface.</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>Supprimer les éléments</translation>
    </message>
    <message>
        <source>Could not read “%1”.</source>
        <translation>Impossible de lire « %1 ».</translation>
    </message>
    <message>
        <source>Could not read “%1”: %2.</source>
        <translation>Impossible de lire « %1 » : %2.</translation>
    </message>
    <message>
        <source>Choose images or PDFs to place on the sheet</source>
        <translation>Choisissez des images ou des PDF à placer sur la feuille</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>No readable image or PDF among the chosen files.</source>
        <translation>Aucune image ni aucun PDF lisible parmi les fichiers choisis.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>Ajouter des éléments</translation>
    </message>
    <message>
        <source>Pasted Image</source>
        <translation>Image collée</translation>
    </message>
    <message>
        <source>The layout of the last session could not be read; it was set aside as layout.json.broken.</source>
        <translation>La mise en page de la dernière session n&apos;a pas pu être lue ; elle a été mise de côté sous le nom layout.json.broken.</translation>
    </message>
    <message>
        <source>Restore Layout</source>
        <translation>Restaurer la mise en page</translation>
    </message>
    <message>
        <source>Restored the layout from the last session.</source>
        <translation>La mise en page de la dernière session a été restaurée.</translation>
    </message>
    <message>
        <source>Reopen Last Layout</source>
        <translation>Rouvrir la dernière mise en page</translation>
    </message>
    <message>
        <source>The last layout could not be read.</source>
        <translation>La dernière mise en page n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>“%1” has no page %2 any more.</source>
        <translation>« %1 » n&apos;a plus de page %2.</translation>
    </message>
    <message>
        <source>1 item lies outside the paper: it will not print.</source>
        <translation>1 élément est en dehors du papier : il ne sera pas imprimé.</translation>
    </message>
    <message numerus="yes">
        <source>%n items lie outside the paper: they will not print.</source>
        <translation>
            <numerusform>%n élément est en dehors du papier : il ne sera pas imprimé.</numerusform>
            <numerusform>%n éléments sont en dehors du papier : ils ne seront pas imprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cartolo %1</source>
        <translation>Cartolo %1</translation>
    </message>
    <message>
        <source>The sheet is empty: add an image or a PDF first.</source>
        <translation>La feuille est vide : ajoutez d&apos;abord une image ou un PDF.</translation>
    </message>
    <message>
        <source>The print server isn&apos;t answering: nothing was printed. Try again in a moment.</source>
        <translation>Le serveur d&apos;impression ne répond pas : rien n&apos;a été imprimé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Couldn&apos;t print: %1</source>
        <translation>Impossible d&apos;imprimer : %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the PDF: %1</source>
        <translation>Impossible d&apos;enregistrer le PDF : %1</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>Ajouter une feuille</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>Dupliquer la feuille</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>Supprimer la feuille</translation>
    </message>
    <message>
        <source>Move Sheet</source>
        <translation>Déplacer la feuille</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Nouvelle mise en page</translation>
    </message>
    <message>
        <source>Move to Sheet</source>
        <translation>Déplacer vers la feuille</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>1 item is larger than the printable area.</source>
        <translation>1 élément est plus grand que la zone imprimable.</translation>
    </message>
    <message numerus="yes">
        <source>%n items are larger than the printable area.</source>
        <translation>
            <numerusform>%n élément est plus grand que la zone imprimable.</numerusform>
            <numerusform>%n éléments sont plus grands que la zone imprimable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The layout now takes %n sheets.</source>
        <translation>
            <numerusform>La mise en page occupe maintenant %n feuille.</numerusform>
            <numerusform>La mise en page occupe maintenant %n feuilles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Added 1 sheet for what didn&apos;t fit.</source>
        <translation>1 feuille ajoutée pour ce qui ne tenait pas.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n sheets for what didn&apos;t fit.</source>
        <translation>
            <numerusform>%n feuille ajoutée pour ce qui ne tenait pas.</numerusform>
            <numerusform>%n feuilles ajoutées pour ce qui ne tenait pas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cartolo::MainWindow</name>
    <message>
        <source>Sheets</source>
        <translation>Feuilles</translation>
    </message>
    <message>
        <source>Side panel</source>
        <translation>Panneau latéral</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Show or hide the side panel</source>
        <translation>Afficher ou masquer le panneau latéral</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>Afficher le panneau latéral</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Nouvelle mise en page</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Ajouter des fichiers…</translation>
    </message>
    <message>
        <source>Reopen Last Layout</source>
        <translation>Rouvrir la dernière mise en page</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Disposition</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>Ajuster à la zone imprimable</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>&amp;Sheet</source>
        <translation>Feu&amp;ille</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>Ajouter une feuille</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>Dupliquer la feuille</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>Supprimer la feuille</translation>
    </message>
    <message>
        <source>Previous Sheet</source>
        <translation>Feuille précédente</translation>
    </message>
    <message>
        <source>Next Sheet</source>
        <translation>Feuille suivante</translation>
    </message>
    <message>
        <source>Move Selection to New Sheet</source>
        <translation>Déplacer la sélection vers une nouvelle feuille</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>About Cartolo</source>
        <translation>À propos de Cartolo</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cartolo %1&lt;/h3&gt;&lt;p&gt;Turns pictures and PDF pages into print sheets.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Cartolo %1&lt;/h3&gt;&lt;p&gt;Transforme des images et des pages PDF en feuilles à imprimer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add images or PDFs (%1)</source>
        <translation>Ajouter des images ou des PDF (%1)</translation>
    </message>
    <message>
        <source>Add Sheet (%1)</source>
        <translation>Ajouter une feuille (%1)</translation>
    </message>
    <message>
        <source>Rotate Left 90° (%1)</source>
        <translation>Tourner de 90° à gauche (%1)</translation>
    </message>
    <message>
        <source>Rotate Right 90° (%1)</source>
        <translation>Tourner de 90° à droite (%1)</translation>
    </message>
    <message>
        <source>Delete the selected items</source>
        <translation>Supprimer les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print (%1)</source>
        <translation>Imprimer (%1)</translation>
    </message>
</context>
<context>
    <name>cartolo::NoticeCapsule</name>
    <message numerus="yes">
        <source>and %n more files</source>
        <translation>
            <numerusform>et %n autre fichier</numerusform>
            <numerusform>et %n autres fichiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cartolo::PrintPreview</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Preview of the printed pages</source>
        <translation>Aperçu des pages imprimées</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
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
        <translation>Feuille</translation>
    </message>
    <message>
        <source>Add Files…</source>
        <translation>Ajouter des fichiers…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Fit to Printable Area</source>
        <translation>Ajuster à la zone imprimable</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Move to Sheet</source>
        <translation>Déplacer vers la feuille</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Feuille %1</translation>
    </message>
    <message>
        <source>New Sheet</source>
        <translation>Nouvelle feuille</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The clipboard holds no picture or file.</source>
        <translation>Le presse-papiers ne contient ni image ni fichier.</translation>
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
        <translation>Recadrage X %1 %  Y %2 %</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>The current sheet and its items. Arrow keys move the selection, Page Up and Page Down change the sheet.</source>
        <translation>La feuille actuelle et ses éléments. Les touches fléchées déplacent la sélection, Page précédente et Page suivante changent de feuille.</translation>
    </message>
</context>
<context>
    <name>cartolo::SheetStrip</name>
    <message>
        <source>Sheets</source>
        <translation>Feuilles</translation>
    </message>
    <message>
        <source>Add Sheet (%1)</source>
        <translation>Ajouter une feuille (%1)</translation>
    </message>
    <message>
        <source>Add Sheet</source>
        <translation>Ajouter une feuille</translation>
    </message>
    <message>
        <source>Duplicate Sheet</source>
        <translation>Dupliquer la feuille</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Déplacer vers la gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Déplacer vers la droite</translation>
    </message>
    <message>
        <source>Delete Sheet</source>
        <translation>Supprimer la feuille</translation>
    </message>
</context>
<context>
    <name>cartolo::SheetTile</name>
    <message>
        <source>Sheet %1</source>
        <translation>Feuille %1</translation>
    </message>
</context>
<context>
    <name>cartolo::UpdateBanner</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message>
        <source>Update ready</source>
        <translation>Mise à jour prête</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Cartolo %1 is ready and will install when you quit.</source>
        <translation>Cartolo %1 est prêt et sera installé quand vous quitterez.</translation>
    </message>
    <message>
        <source>Restarting closes the current layout.</source>
        <translation>Le redémarrage ferme la mise en page actuelle.</translation>
    </message>
</context>
<context>
    <name>cartolo::Updater</name>
    <message>
        <source>This copy is not an installed app</source>
        <translation>Cette copie n&apos;est pas une application installée</translation>
    </message>
    <message>
        <source>This copy has no key to verify updates</source>
        <translation>Cette copie n&apos;a pas de clé pour vérifier les mises à jour</translation>
    </message>
    <message>
        <source>Can&apos;t write to %1: update by hand</source>
        <translation>Impossible d&apos;écrire dans %1 : mettez à jour manuellement</translation>
    </message>
    <message>
        <source>Another copy of Cartolo is updating itself</source>
        <translation>Une autre copie de Cartolo est en cours de mise à jour</translation>
    </message>
    <message>
        <source>The update server isn&apos;t responding: %1</source>
        <translation>Le serveur de mise à jour ne répond pas : %1</translation>
    </message>
    <message>
        <source>The update server returned an error</source>
        <translation>Le serveur de mise à jour a renvoyé une erreur</translation>
    </message>
    <message>
        <source>The update server sent an invalid response</source>
        <translation>Le serveur de mise à jour a envoyé une réponse non valide</translation>
    </message>
    <message>
        <source>Version %1 on the server isn&apos;t signed with the Cartolo key: not installing it</source>
        <translation>La version %1 sur le serveur n&apos;est pas signée avec la clé de Cartolo : elle ne sera pas installée</translation>
    </message>
    <message>
        <source>Version %1 requires Linux %2</source>
        <translation>La version %1 nécessite Linux %2</translation>
    </message>
    <message>
        <source>The downloaded update doesn&apos;t match the signed one: discarding it</source>
        <translation>La mise à jour téléchargée ne correspond pas à celle signée : elle est abandonnée</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the update: %1</source>
        <translation>Impossible de télécharger la mise à jour : %1</translation>
    </message>
    <message>
        <source>The server didn&apos;t provide the update</source>
        <translation>Le serveur n&apos;a pas fourni la mise à jour</translation>
    </message>
    <message>
        <source>Couldn&apos;t extract the update</source>
        <translation>Impossible d&apos;extraire la mise à jour</translation>
    </message>
    <message>
        <source>The update doesn&apos;t contain Cartolo build %1</source>
        <translation>La mise à jour ne contient pas la version de compilation %1 de Cartolo</translation>
    </message>
    <message>
        <source>The app in the update is damaged (invalid code signature)</source>
        <translation>L&apos;application de la mise à jour est endommagée (signature de code non valide)</translation>
    </message>
    <message>
        <source>Cartolo %1 is ready and will install when you quit.</source>
        <translation>Cartolo %1 est prêt et sera installé quand vous quitterez.</translation>
    </message>
    <message>
        <source>Cartolo %1 is up to date.</source>
        <translation>Cartolo %1 est à jour.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message>
        <source>Couldn&apos;t replace %1: %2</source>
        <translation>Impossible de remplacer %1 : %2</translation>
    </message>
    <message>
        <source>Update installed: reopen Cartolo by hand (%1)</source>
        <translation>Mise à jour installée : rouvrez Cartolo manuellement (%1)</translation>
    </message>
</context>
<context>
    <name>cartolo::WorkingIndicator</name>
    <message>
        <source>Working…</source>
        <translation>Traitement…</translation>
    </message>
</context>
<context>
    <name>cartolo::app</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
</context>
</TS>
