#!/usr/bin/env bash
# Installs what Aula de Quelvaro needs from Debian's packages, builds it, then starts the program
# (./setup.sh run) or runs the whole test suite headless (./setup.sh test): the Release build's
# tests, the same tests under the sanitizers, then a minute of fuzzing for each fuzz target.
set -euo pipefail
cd "$(dirname "$0")"

programa=(cmake make g++ qt6-base-dev libqcustomplot-dev qt6-svg-dev libqt6svg6 qt6-translations-l10n fonts-dejavu-core
    fonts-wine fonts-liberation2)
testes=(xvfb xauth xdotool x11-utils imagemagick openbox dbus-daemon desktop-file-utils appstream procps clang-format
    clang clang-tidy libclang-rt-dev locales librsvg2-bin poppler-utils at-spi2-core python3-pyatspi)
# The locales the program's users have, and the tests run under; C needs none.
locais=(pt_BR.UTF-8 de_DE.UTF-8 en_US.UTF-8 fr_FR.UTF-8 pt_PT.UTF-8 de_CH.UTF-8)

como_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "setup.sh: installing needs root or sudo: $*" >&2
        exit 1
    fi
}

instalar_faltantes() {
    if ! command -v dpkg-query >/dev/null; then
        echo "setup.sh: not a Debian system; make sure these are installed: $*" >&2
        return
    fi
    local faltam=()
    for pacote in "$@"; do
        dpkg-query -W -f='${Status}' "$pacote" 2>/dev/null | grep -q 'install ok installed' ||
            faltam+=("$pacote")
    done
    if [ ${#faltam[@]} -eq 0 ]; then
        echo "setup.sh: all needed packages are installed."
        return
    fi
    echo "setup.sh: installing ${faltam[*]}"
    como_root apt-get update -qq
    como_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${faltam[@]}"
}

# "pt_BR.UTF-8" is listed by `locale -a` as "pt_BR.utf8".
falta_local() {
    local nome="${1%.UTF-8}.utf8"
    ! locale -a 2>/dev/null | grep -qx "$nome"
}

gerar_locais() {
    local faltam=()
    for local in "${locais[@]}"; do
        falta_local "$local" && faltam+=("$local")
    done
    if [ ${#faltam[@]} -eq 0 ]; then
        echo "setup.sh: the locales ${locais[*]} are installed."
        return
    fi
    echo "setup.sh: generating the locales ${faltam[*]}"
    for local in "${faltam[@]}"; do
        como_root localedef -i "${local%.UTF-8}" -c -f UTF-8 -A /usr/share/locale/locale.alias "$local"
    done
}

construir() {
    echo "setup.sh: building (Release) in build/"
    cmake --preset release
    cmake --build --preset release -j"$(nproc)"
}

case "${1:-}" in
run)
    instalar_faltantes "${programa[@]}"
    construir
    exec build/src/quelvaro
    ;;
test)
    instalar_faltantes "${programa[@]}" "${testes[@]}"
    gerar_locais
    construir
    ctest --preset release -j"$(nproc)"
    echo "setup.sh: clang-tidy on the project's sources (.clang-tidy)"
    run-clang-tidy -p build -quiet "$PWD/(src|tests|bench)/.*\.cpp\$" >build/clang-tidy.log 2>&1 || {
        cat build/clang-tidy.log
        exit 1
    }
    echo "setup.sh: the suite again under AddressSanitizer and UndefinedBehaviorSanitizer"
    cmake --preset asan
    cmake --build --preset asan -j"$(nproc)"
    ctest --preset asan -j"$(nproc)"
    echo "setup.sh: fuzzing the typed-number conversion and the number texts"
    cmake --preset fuzz
    cmake --build --preset fuzz -j"$(nproc)"
    ctest --preset fuzz -j"$(nproc)"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
