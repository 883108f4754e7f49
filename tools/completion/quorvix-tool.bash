# bash completion for quorvix-tool. bash-completion loads it from its completions
# folder on first use; it stands alone too: source it from ~/.bashrc.

_quorvix_tool()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD-1]}
    COMPREPLY=()

    # --book FOLDER may come before the command: the command is the word after it.
    local at=1 book=.
    if [[ ${COMP_WORDS[1]} == --book ]]; then
        if ((COMP_CWORD == 2)); then
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -d -- "$cur"))
            return
        fi
        at=3 book=${COMP_WORDS[2]}
    fi

    if ((COMP_CWORD == at)); then
        local first="lookup fable vocab where readings handout forms check make-book choose"
        ((at == 1)) && first+=" --book --help --version"
        COMPREPLY=($(compgen -W "$first" -- "$cur"))
        return
    fi
    ((COMP_CWORD > at)) || return

    local command=${COMP_WORDS[at]} options="" takes_fable=0
    case $command in
        fable | readings) takes_fable=1 ;;
        choose) takes_fable=1 options="--unsure" ;;
        make-book)
            if [[ $prev == --collatinus ]]; then
                compopt -o filenames 2>/dev/null
                COMPREPLY=($(compgen -d -- "$cur"))
                return
            fi
            if [[ $cur == -* && $prev != -o && $prev != --lexicon ]]; then
                COMPREPLY=($(compgen -W "--lexicon --collatinus -o" -- "$cur"))
                return
            fi
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return
            ;;
        vocab) takes_fable=1 options="--new --tsv --anki --macrons" ;;
        handout)
            takes_fable=1 options="-o --macrons --all --plain --paper"
            if [[ $prev == -o ]]; then
                compopt -o filenames 2>/dev/null
                COMPREPLY=($(compgen -f -- "$cur"))
                return
            fi
            if [[ $prev == --paper ]]; then
                COMPREPLY=($(compgen -W "a4 letter" -- "$cur"))
                return
            fi
            ;;
        lookup) options="--parse --at" ;;
        check)
            if [[ $prev == --parser-timeout ]]; then
                return
            fi
            if [[ $cur == -* && $prev != -- ]]; then
                COMPREPLY=($(compgen -W "--parser-timeout" -- "$cur"))
                return
            fi
            if ((COMP_CWORD == at + 1)) || [[ $prev == -- && COMP_CWORD -eq at+2 ]] ||
                [[ ${COMP_WORDS[at+1]} == --parser-timeout* && $prev != -* ]]; then
                compopt -o filenames 2>/dev/null
                COMPREPLY=($(compgen -d -- "$cur"))
            fi
            return
            ;;
        *) return ;;
    esac

    # What the command line holds already: its fable number and the options given; after
    # "--" every word is an operand.
    local i word have_fable=0 given=" " operands=0
    for ((i = at + 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if ((!operands)) && [[ $word == -- ]]; then
            operands=1
        elif ((!operands)) && [[ $word == -* ]]; then
            given+="$word "
        elif [[ ${COMP_WORDS[i-1]} != -o && ${COMP_WORDS[i-1]} != --paper ]]; then
            have_fable=1
        fi
    done

    if ((!operands)) && [[ $cur == -* ]]; then
        local option left=()
        for option in $options; do
            [[ $given == *" $option "* ]] || left+=("$option")
        done
        COMPREPLY=($(compgen -W "${left[*]}" -- "$cur"))
    elif ((takes_fable && !have_fable)); then
        # As many fables as the book's fable file ends notes ("#" lines), or the 31 of the
        # installed book where the folder has none.
        local count numbers
        count=$(grep -c '^#' "$book/quorvix.txt" 2>/dev/null)
        [[ $count =~ ^[0-9]+$ ]] && ((count > 0)) || count=31
        printf -v numbers "%s " $(seq 1 "$count")
        COMPREPLY=($(compgen -W "$numbers" -- "$cur"))
    fi
}

complete -F _quorvix_tool quorvix-tool
