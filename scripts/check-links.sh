#!/usr/bin/env bash
# Every relative link of the Markdown notes must reach a file, and a link to
# a heading must reach a heading of that file (GitHub's anchor rule: lower
# case, punctuation dropped, spaces as hyphens).
set -uo pipefail
cd "$(dirname "$0")/.."
anchor() { tr 'A-Z' 'a-z' | sed -E 's/[^[:alnum:] _-]//g; s/ /-/g'; }
bad=0
for md in README.md docs/*.md; do
  dir=$(dirname "$md")
  while IFS= read -r link; do
    target=${link%%#*}
    frag=""; [[ $link == *"#"* ]] && frag=${link#*#}
    case $target in http://*|https://*|mailto:*) continue ;; esac
    file=$md; [ -n "$target" ] && file="$dir/$target"
    if [ ! -e "$file" ]; then echo "$md: ligação quebrada: $link"; bad=1; continue; fi
    if [ -n "$frag" ]; then
      if ! grep -E '^#+ ' "$file" | sed -E 's/^#+ //' | anchor | grep -qx -- "$frag"; then
        echo "$md: título inexistente: $link"; bad=1
      fi
    fi
  done < <(grep -oE '\]\([^)]+\)' "$md" | sed -E 's/^\]\(//; s/\)$//')
done
exit $bad
