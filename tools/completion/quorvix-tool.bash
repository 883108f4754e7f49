# bash completion for quorvix-tool. bash-completion loads it from its completions
# folder on first use; it stands alone too: source it from ~/.bashrc.

_quorvix_tool()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD-1]}
    COMPREPLY=()

    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W "lookup fable vocab where readings handout forms check make-book choose --help --version" -- "$cur"))
        return
    fi

    local command=${COMP_WORDS[1]} options="" takes_fable=0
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
        vocab) takes_fable=1 options="--new --tsv" ;;
        handout)
            takes_fable=1 options="-o --macrons --paper"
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
            if ((COMP_CWORD == 2)) || [[ $prev == -- && COMP_CWORD -eq 3 ]]; then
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
    for ((i = 2; i < COMP_CWORD; i++)); do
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
        local numbers
        printf -v numbers "%s " {1..31}
        COMPREPLY=($(compgen -W "$numbers" -- "$cur"))
    fi
}

complete -F _quorvix_tool quorvix-tool
