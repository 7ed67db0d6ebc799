# bash completion for tintora-cli: its commands, each command's options and their values.
_tintora_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local command="" word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        case $word in code | decode | header | preview) command=$word; break ;; esac
    done

    case $prev in
    --rule) COMPREPLY=($(compgen -W 'floor shift round' -- "$cur")); return ;;
    --style) COMPREPLY=($(compgen -W 'define const constexpr enum rust lvgl' -- "$cur")); return ;;
    --format) COMPREPLY=($(compgen -W 'rgb565 bgr565 rgb555 argb1555 rgb444 argb4444 rgb332 rgb666 rgb888 grey8 grey4 grey2 grey1' -- "$cur")); return ;;
    --eol) COMPREPLY=($(compgen -W 'lf crlf' -- "$cur")); return ;;
    --color) COMPREPLY=($(compgen -W 'auto always never' -- "$cur")); return ;;
    -o | --output) COMPREPLY=($(compgen -f -- "$cur")); return ;;
    --prefix) return ;;
    esac

    local options
    case $command in
    "") COMPREPLY=($(compgen -W 'code decode header preview -h --help -V --version' -- "$cur")); return ;;
    code) options='--format --rule --swap --bgr --decimal --color' ;;
    decode) options='--format --swap --bgr --color' ;;
    header) options='--format --rule --swap --bgr --decimal -o --output --style --prefix --guard --guard= --comment
                     --comment= --eol --sanitize --check' ;;
    preview) options='--format --rule --swap --bgr -o --output' ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options -h --help" -- "$cur"))
        [[ ${COMPREPLY[*]} == *= ]] && compopt -o nospace
    elif [[ $command == header || $command == preview ]]; then
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}
complete -o filenames -F _tintora_cli tintora-cli
