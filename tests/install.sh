#!/usr/bin/env bash
# Installs a build into a scratch prefix and packs it as a .deb, then checks what landed where.
# Usage: install.sh BUILD_DIR
set -euo pipefail
construcao=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falhar() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$construcao" --prefix "$tmp/usr" >/dev/null
instalados=(bin/quelvaro share/applications/quelvaro.desktop
    share/icons/hicolor/scalable/apps/quelvaro.svg share/metainfo/io.github.quelvaro.metainfo.xml)
for arquivo in "${instalados[@]}"; do
    [ -f "$tmp/usr/$arquivo" ] || falhar "not installed: $arquivo"
done
[ -x "$tmp/usr/bin/quelvaro" ] || falhar "program not executable"
entrada=$tmp/usr/share/applications/quelvaro.desktop
desktop-file-validate "$entrada" || falhar "desktop entry does not validate"
grep -qx 'Categories=Education;Math;' "$entrada" || falhar "categories"
grep -qx 'Name=Aula de Quelvaro' "$entrada" || falhar "name"
appstreamcli validate --no-net "$tmp/usr/share/metainfo/io.github.quelvaro.metainfo.xml" ||
    falhar "AppStream metainfo does not validate"
convert "$tmp/usr/share/icons/hicolor/scalable/apps/quelvaro.svg" "$tmp/icone.png" ||
    falhar "icon does not render"

(cd "$construcao" && cpack -G DEB -B "$tmp/pacote" >/dev/null)
pacote=$(ls "$tmp"/pacote/quelvaro_*.deb)
dependencias=$(dpkg-deb -f "$pacote" Depends)
for d in libqt6widgets6 libqcustomplot2.1-qt6; do
    [[ "$dependencias" == *"$d"* ]] || falhar "package does not depend on $d: $dependencias"
done
conteudo=$(dpkg-deb -c "$pacote")
for arquivo in "${instalados[@]}"; do
    [[ "$conteudo" == *"./usr/$arquivo"* ]] || falhar "not in the package: $arquivo"
done
echo "install: 1 passed, 0 failed"
