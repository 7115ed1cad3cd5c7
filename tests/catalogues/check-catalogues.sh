#!/usr/bin/env bash
# check-catalogues.sh SOURCE_DIR BUILD_DIR CARTOLO: the AppStream metainfo
# validates without a warning and offers what the desktop entry opens, the
# manual page renders without a warning and names every paper and option,
# the completions offer every paper, and `cmake --install` puts each file in
# its place.
set -uo pipefail

src=$1
build=$2
cartolo=$3
failures=0
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cd "$stage" || exit 1 # file completions look here
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

metainfo=$src/data/org.cartolo.Cartolo.metainfo.xml
desktop=$src/data/org.cartolo.Cartolo.desktop
manpage=$src/docs/cartolo.1
completions=$src/data/completions

# The metainfo: no error, no warning (infos and pedantic hints are allowed).
report=$(appstreamcli validate --no-net "$metainfo" 2>&1)
status=$?
if [ $status -ne 0 ] || grep -qE '^[EW]:' <<<"$report"; then
  fail "appstreamcli validate (status $status):"$'\n'"$report"
fi
desktop_types=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort)
provided_types=$(sed -n 's:.*<mediatype>\(.*\)</mediatype>.*:\1:p' "$metainfo" | sort)
[ -n "$desktop_types" ] && [ "$desktop_types" = "$provided_types" ] \
  || fail "the metainfo provides other types than the desktop entry opens:"$'\n'"$(diff <(echo "$desktop_types") <(echo "$provided_types"))"

# The manual page: man's own warnings, and groff's.
warnings=$(MANWIDTH=80 man --warnings -l "$manpage" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man --warnings -l cartolo.1:"$'\n'"$warnings"
rendered=$(MANWIDTH=80 man -l "$manpage" 2>/dev/null)

# The papers as the program knows them: it lists every one for an unknown paper.
papers=$("$cartolo" layout --paper none x.jpg 2>&1 | sed -n 's/.*(choose one of \(.*\))$/\1/p' | tr -d ',' | xargs -n1 | sort)
[ "$(wc -l <<<"$papers")" -ge 6 ] || fail "cartolo names no papers for --paper: $papers"

options=$("$cartolo" layout --help; "$cartolo" export --help; "$cartolo" print --help; "$cartolo" info --help)
for option in $(grep -oE -- '--[a-z][a-z-]*' <<<"$options" | sort -u); do
  grep -qF -- "$option" <<<"$rendered" || fail "the manual page does not name $option"
  grep -qF -- "$option" "$completions/cartolo.bash" || fail "the bash completion does not offer $option"
  grep -qF -- "${option#--}" "$completions/cartolo.fish" || fail "the fish completion does not offer $option"
  grep -qF -- "$option" "$completions/_cartolo" || fail "the zsh completion does not offer $option"
done
for paper in $papers; do
  grep -qw -- "$paper" <<<"$rendered" || fail "the manual page does not name the paper $paper"
  grep -qw -- "$paper" "$completions/_cartolo" || fail "the zsh completion does not offer the paper $paper"
  grep -qw -- "$paper" "$completions/cartolo.fish" || fail "the fish completion does not offer the paper $paper"
done

# bash: what the completion really offers after --paper and as a command.
complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _cartolo; printf "%s\n" "${COMPREPLY[@]}"' \
    _ "$completions/cartolo.bash" "$@" 2>&1 | sort
}
[ "$(complete_words cartolo layout --paper '')" = "$papers" ] \
  || fail "bash completes --paper with: $(complete_words cartolo layout --paper '' | xargs)"
[ "$(complete_words cartolo export --paper a | xargs)" = "$(grep '^a' <<<"$papers" | xargs)" ] \
  || fail "bash completes --paper a with: $(complete_words cartolo export --paper a | xargs)"
[ "$(complete_words cartolo la)" = layout ] || fail "bash completes la with: $(complete_words cartolo la | xargs)"
[ "$(complete_words cartolo print --cop)" = --copies ] || fail "bash completes print --cop with: $(complete_words cartolo print --cop | xargs)"

if command -v zsh >/dev/null; then
  zsh -n "$completions/_cartolo" 2>&1 || fail "zsh -n _cartolo"
fi
if command -v fish >/dev/null; then
  fish --no-execute "$completions/cartolo.fish" 2>&1 || fail "fish --no-execute cartolo.fish"
fi

# Everything lands where desktops, man and the shells look.
if DESTDIR=$stage cmake --install "$build" --prefix /usr >"$stage/install.log" 2>&1; then
  for file in bin/cartolo share/applications/org.cartolo.Cartolo.desktop share/metainfo/org.cartolo.Cartolo.metainfo.xml \
      share/man/man1/cartolo.1 share/bash-completion/completions/cartolo share/zsh/site-functions/_cartolo \
      share/fish/vendor_completions.d/cartolo.fish share/icons/hicolor/scalable/apps/org.cartolo.Cartolo.svg \
      share/cartolo/translations/cartolo_{de,fr,es,it,pt_BR,ja}.qm; do
    [ -f "$stage/usr/$file" ] || fail "cmake --install leaves out /usr/$file"
  done
else
  fail "cmake --install:"$'\n'"$(cat "$stage/install.log")"
fi

[ $failures -eq 0 ] && echo "catalogues: all checks passed"
exit $((failures > 0))
