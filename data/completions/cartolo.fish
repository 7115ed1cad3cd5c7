# fish completion for cartolo

set -l commands info layout export print
set -l papers a3plus a3 a4 a5 photo13x18 photo10x15 letter legal tabloid photo4x6in photo5x7in photo8x10in
set -l layout_commands layout export print

complete -c cartolo -n "not __fish_seen_subcommand_from $commands" -a info -d 'Show the items each file gives'
complete -c cartolo -n "not __fish_seen_subcommand_from $commands" -a layout -d 'Print the layout as JSON'
complete -c cartolo -n "not __fish_seen_subcommand_from $commands" -a export -d 'Write one PDF'
complete -c cartolo -n "not __fish_seen_subcommand_from $commands" -a print -d 'Print every non-empty sheet'
complete -c cartolo -n "not __fish_seen_subcommand_from $commands" -s v -l version -d 'Show the version'
complete -c cartolo -s h -l help -d 'Show the help'

complete -c cartolo -n '__fish_seen_subcommand_from info' -l json -d 'One JSON object per line'

complete -c cartolo -n "__fish_seen_subcommand_from $layout_commands" -l paper -x -a "$papers" -d 'Paper format'
complete -c cartolo -n "__fish_seen_subcommand_from $layout_commands" -l landscape -d 'Landscape sheets'
complete -c cartolo -n "__fish_seen_subcommand_from $layout_commands" -l portrait -d 'Portrait sheets'
complete -c cartolo -n "__fish_seen_subcommand_from $layout_commands" -l borderless -d 'Use borderless paper when the printer has it'
complete -c cartolo -n "__fish_seen_subcommand_from $layout_commands" -l printer -x -a '(__fish_print_lpr_printers)' -d 'Printer to lay out for and print on'
complete -c cartolo -n "__fish_seen_subcommand_from $layout_commands" -l gap -x -d 'Spacing between arranged items (mm)'
complete -c cartolo -n "__fish_seen_subcommand_from $layout_commands" -l rotation -d 'Items may be turned by a quarter turn'
complete -c cartolo -n "__fish_seen_subcommand_from $layout_commands" -l no-rotation -d 'Items keep their orientation'
complete -c cartolo -n "__fish_seen_subcommand_from $layout_commands" -l from -x -a 'top bottom' -d 'Where placement starts'
complete -c cartolo -n "__fish_seen_subcommand_from $layout_commands" -l arrange -x -a 'none compact fill' -d 'Arrangement after the import'
complete -c cartolo -n "__fish_seen_subcommand_from $layout_commands" -l per-sheet -x -d 'Items per sheet for fill, 0 automatic'
complete -c cartolo -n "__fish_seen_subcommand_from $layout_commands" -l crop-marks -d 'Draw crop marks'
complete -c cartolo -n "__fish_seen_subcommand_from $layout_commands" -l fill-size -x -d 'Make every item exactly this size (e.g. 13x18cm), cropped'
complete -c cartolo -n "__fish_seen_subcommand_from $layout_commands" -l crop-to-cells -d 'With --arrange fill, every item takes its cell exactly'
complete -c cartolo -n '__fish_seen_subcommand_from layout' -l journal -d "The layout of the window's journal"
complete -c cartolo -n '__fish_seen_subcommand_from export' -s o -l output -r -F -d 'The PDF file to write'
complete -c cartolo -n '__fish_seen_subcommand_from print' -l copies -x -d 'Number of copies'
