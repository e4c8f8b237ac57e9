#!/bin/bash
# Loads the bash completion the way bash does and asks it for the verbs, each
# verb's options and each option's values; all of them must be what
# `tessaly run --help` lists, no more and no less.
#   check_completion.sh COMPLETION_FILE TESSALY_BINARY
set -u
completion=$1
tessaly=$2
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! bash -n "$completion"; then
    echo "FAIL: $completion does not parse"
    exit 1
fi
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion || exit 1
# shellcheck disable=SC1090
source "$completion" || exit 1

# complete WORD... : what the completion offers for the last word, sorted, one
# line, as bash would ask for it after "tessaly WORD...".
complete_words() {
    COMP_WORDS=(tessaly "$@")
    COMP_CWORD=$#
    COMP_LINE="tessaly $*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _tessaly tessaly "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

# The help in the C locale; its sections "run のオプション:" and "undo のオプション:"
# list one option a line, with its values as "a|b|c" where they are a choice.
help=$(LC_ALL=C LANGUAGE= "$tessaly" --help) || { echo "FAIL: tessaly --help"; exit 1; }
section() {
    printf '%s\n' "$help" | sed -n "/^$1 のオプション:/,/^\$/p" | grep -E '^  --'
}

expect() {
    local what=$1 expected=$2 actual=$3
    if [ "$expected" != "$actual" ]; then
        fail "$what: expected [$expected], completion offers [$actual]"
    fi
}

sorted() { printf '%s\n' "$@" | sort | tr '\n' ' ' | sed 's/ $//'; }

# The verbs are the words after "tessaly" in the usage lines.
verbs=$(printf '%s\n' "$help" | sed -n 's/^  tessaly \([a-z][a-z]*\).*/\1/p')
# shellcheck disable=SC2086
expect "verbs" "$(sorted $verbs --help --version)" "$(complete_words '')"

for verb in run undo; do
    lines=$(section "$verb")
    options=$(printf '%s\n' "$lines" | awk '{print $1}')
    # shellcheck disable=SC2086
    expect "$verb options" "$(sorted $options --help)" "$(complete_words "$verb" --)"
    while read -r option value _; do
        case $value in
            *'|'*)
                # A choice: its lower-case words are completed; N in N|next is typed.
                choices=$(printf '%s\n' "${value//|/ }" | tr ' ' '\n' | grep -E '^[a-z]+$')
                # shellcheck disable=SC2086
                expect "$verb $option" "$(sorted $choices)" "$(complete_words "$verb" "$option" '')"
                ;;
            [A-Z]*)
                # A free value (a name, a number, a pattern): nothing but folders
                # where it is one, and no option offered in its place.
                offered=$(complete_words "$verb" "$option" '-')
                [ -z "$offered" ] || fail "$verb $option offers [$offered] for its value"
                ;;
        esac
    done <<<"$lines"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "the completion offers what the help lists"
