# bash completion for cartolo

_cartolo()
{
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    local command=${COMP_WORDS[1]}
    local papers="a3plus a3 a4 a5 photo13x18 photo10x15 letter legal tabloid photo4x6in photo5x7in photo8x10in"
    local layout_options="--paper --landscape --portrait --borderless --printer --gap --rotation
        --no-rotation --from --arrange --per-sheet --crop-marks --fill-size --crop-to-cells --help"

    if [ "$COMP_CWORD" -eq 1 ]; then
        if [[ $cur == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "--help --version" -- "$cur")
        else
            mapfile -t COMPREPLY < <(compgen -W "info layout export print" -- "$cur")
            compopt -o filenames 2>/dev/null
            mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <(compgen -f -- "$cur")
        fi
        return
    fi

    case $prev in
        --paper)
            mapfile -t COMPREPLY < <(compgen -W "$papers" -- "$cur")
            return ;;
        --from)
            mapfile -t COMPREPLY < <(compgen -W "top bottom" -- "$cur")
            return ;;
        --arrange)
            mapfile -t COMPREPLY < <(compgen -W "none compact fill" -- "$cur")
            return ;;
        --printer)
            mapfile -t COMPREPLY < <(compgen -W "$(lpstat -e 2>/dev/null)" -- "$cur")
            return ;;
        --gap | --per-sheet | --copies | --fill-size)
            return ;;
        -o | --output)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
    esac

    if [[ $cur == -* ]]; then
        local options
        case $command in
            info) options="--json --help" ;;
            layout) options="$layout_options --journal" ;;
            export) options="$layout_options --output" ;;
            print) options="$layout_options --copies" ;;
        esac
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}
complete -F _cartolo cartolo
