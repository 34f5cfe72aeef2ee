# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
# bash completion for zelvar-convert: options, currency codes, files after --input.
_zelvar_convert()
{
    local cur prev
    cur="${COMP_WORDS[COMP_CWORD]}"
    prev="${COMP_WORDS[COMP_CWORD-1]}"
    local codes="DEM BEF ESP FRF IEP ITL LXG NLG ATS PTE FIM EUR"
    case "$prev" in
        --input)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
        --delimiter)
            mapfile -t COMPREPLY < <(compgen -W "\; , '\\t' |" -- "$cur")
            return ;;
        --column)
            return ;;
    esac
    local w
    for w in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        [ "$w" = "--" ] && { mapfile -t COMPREPLY < <(compgen -W "$codes" -- "${cur^^}"); return; }
    done
    if [[ "$cur" == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "--full --all --input --csv --delimiter --column
            --header --help --version --" -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -W "$codes" -- "${cur^^}")
    fi
}
complete -F _zelvar_convert zelvar-convert
