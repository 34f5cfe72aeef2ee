# SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
# SPDX-License-Identifier: MIT
# bash completion for zelvar-convert: options, currency codes, files after FROM TO and --input.
# The codes are the currency table's (a test compares them with the program's help).
_zelvar_convert()
{
    local cur prev
    cur="${COMP_WORDS[COMP_CWORD]}"
    prev="${COMP_WORDS[COMP_CWORD-1]}"
    local codes="EUR DEM BEF ESP FRF IEP ITL LUF NLG ATS PTE FIM GRD SIT CYP MTL SKK EEK LVL LTL HRK BGN"
    case "$prev" in
        --input)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
        --delimiter)
            mapfile -t COMPREPLY < <(compgen -W "\; , '\\t' |" -- "$cur")
            return ;;
        --column|--from-column)
            return ;;
        --euro-decimals)
            mapfile -t COMPREPLY < <(compgen -W "3 4 5 6 7 8 9 10" -- "$cur")
            return ;;
        --exchange|--umtausch)
            # Its one operand: a national currency, the euro has nothing to exchange.
            mapfile -t COMPREPLY < <(compgen -W "${codes#EUR }" -- "${cur^^}")
            return ;;
    esac
    # The operands so far: after "--" every word is one; option values are none.
    local w operands=() ended=
    local k
    for ((k = 1; k < COMP_CWORD; k++)); do
        w="${COMP_WORDS[k]}"
        if [ -z "$ended" ]; then
            case "$w" in
                --) ended=1; continue ;;
                --input|--delimiter|--column|--from-column|--euro-decimals) ((k++)); continue ;;
                -*) continue ;;
            esac
        fi
        operands+=("$w")
    done
    # FROM TO [FILE...] when the first operand is a code: files from the third on.
    if ((${#operands[@]} >= 2)) && [[ " $codes " == *" ${operands[0]^^} "* ]]; then
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
    fi
    if [ -z "$ended" ] && [[ "$cur" == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "--full --all --input --csv --delimiter --column
            --from-column --replace --header --legal --euro-decimals --plain --as-window --list
            --exchange --umtausch --help --version --" \
            -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -W "$codes" -- "${cur^^}")
    fi
}
complete -F _zelvar_convert zelvar-convert
