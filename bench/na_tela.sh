#!/usr/bin/env bash
# The real program on a real X display (Xvfb 1920 x 1080 with Openbox) at a 10 ms tick: the share
# of one core it takes (utime + stime of /proc/PID/stat over the wall time) and the ticks it
# delivers a second (the angle's readout, read through AT-SPI, at step 1 one degree a tick), at
# the design size, maximised, maximised following the last turns and maximised against the angle.
# Two programs are interleaved, A B A B, so that a machine's other load weighs on both alike.
# Optionally the program is confined to a share of a core by a cgroup's CPU quota, and the
# program and the display are pinned each to a core of their own.
# Prints one line a measurement and a summary; it measures, it never fails on a figure.
# Usage: na_tela.sh [--rodadas N] [--janela S] [--aquecimento S] [--cpu P[,P...]] [--nucleos C,X]
#                   [--modos design,maximised,following,against_angle] [NAME=]PROGRAM [[NAME=]PROGRAM]
# --cpu 100 (the default) leaves the program unconfined; --nucleos pins it to core C, Xvfb to X.
set -euo pipefail

rodadas=3
janela_s=20
aquecimento_s=5
limites=100
modos=design,maximised,following,against_angle
nucleos=
nomes=()
programas=()

uso() {
    sed -n '10,12p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}
while [ $# -gt 0 ]; do
    case $1 in
    --rodadas) rodadas=$2; shift 2 ;;
    --janela) janela_s=$2; shift 2 ;;
    --aquecimento) aquecimento_s=$2; shift 2 ;;
    --cpu) limites=$2; shift 2 ;;
    --modos) modos=$2; shift 2 ;;
    --nucleos) nucleos=$2; shift 2 ;;
    -h | --help) uso ;;
    -*) uso ;;
    *)
        if [[ $1 =~ ^([A-Za-z0-9_.-]+)=(.+)$ ]]; then
            nomes+=("${BASH_REMATCH[1]}")
            programas+=("$(realpath "${BASH_REMATCH[2]}")")
        else
            nomes+=("$(printf "\\x$(printf %x $((65 + ${#nomes[@]})))")")
            programas+=("$(realpath "$1")")
        fi
        shift
        ;;
    esac
done
[ ${#programas[@]} -ge 1 ] && [ ${#programas[@]} -le 2 ] || uso
for p in "${programas[@]}"; do [ -x "$p" ] || { echo "na_tela: not a program: $p" >&2; exit 2; }; done
[ -z "$nucleos" ] || [[ $nucleos =~ ^[0-9]+,[0-9]+$ ]] || uso

tmp=$(mktemp -d /tmp/na_tela.XXXXXX)
pids=()
sessao=
grupo=
tique=$(getconf CLK_TCK)
resultados=$tmp/resultados

# Every process of the session's tree, deepest first, so that none is left behind its parent.
descendentes() {
    local filho
    for filho in $(pgrep -P "$1" 2>/dev/null || true); do
        descendentes "$filho"
        echo "$filho"
    done
}
# The accessibility bus and registry its session bus started, which leave its tree on starting.
do_barramento() {
    local barramento environ
    barramento=$(cat "$tmp/bus" 2>/dev/null) || return 0
    [ -n "$barramento" ] || return 0
    for environ in /proc/[0-9]*/environ; do
        tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "DBUS_SESSION_BUS_ADDRESS=$barramento" &&
            basename "$(dirname "$environ")"
    done
    return 0
}
encerrar_sessao() {
    [ -n "$sessao" ] || return 0
    local todos
    todos="$(descendentes "$sessao") $(do_barramento)"
    # The program first: its session bus then ends with it.
    [ -z "${quelvaro:-}" ] || kill "$quelvaro" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$sessao" 2>/dev/null || break; sleep 0.1; done
    for pid in $todos $sessao; do kill "$pid" 2>/dev/null || true; done
    wait "$sessao" 2>/dev/null || true
    sessao=
    quelvaro=
}
encerrar() {
    [ -z "${ouvinte:-}" ] || kill "$ouvinte" 2>/dev/null || true
    encerrar_sessao
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    [ -z "$grupo" ] || rmdir "$grupo" 2>/dev/null || true
    rm -rf "$tmp"
}
trap encerrar EXIT
trap 'exit 130' INT TERM
falhar() {
    echo "na_tela: $*" >&2
    exit 1
}
# Until the command succeeds, for at most twenty seconds: a busy machine is slow, not wrong.
esperar() {
    local ate=$((SECONDS + 20))
    until "$@"; do
        [ $SECONDS -lt $ate ] || return 1
        sleep 0.1
    done
}

# What a screen reader can ask of the program: the angle's readout with the time it was read, a
# control's text, the focus given to a control; or, until SIGTERM, what takes the focus.
cat >"$tmp/leitor.py" <<'PYTHON'
import signal
import sys
import time

import pyatspi


def programa(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    sys.exit("no application of pid %d on the accessibility bus" % pid)


def achar(app, teste):
    achado = pyatspi.findDescendant(app, lambda a: a is not None and teste(a))
    if achado is None:
        sys.exit("not found")
    return achado


ordem, pid = sys.argv[1], int(sys.argv[2])
app = programa(pid)
if ordem == "angulo":
    rotulo = achar(app, lambda a: (a.name or "").startswith("Ângulo:"))
    nome = rotulo.name
    print("%.6f %s" % (time.monotonic(), nome))
elif ordem == "texto":
    caixa = achar(app, lambda a: a.name == sys.argv[3])
    try:
        print(caixa.queryText().getText(0, -1))
    except NotImplementedError:
        print(caixa.name)
elif ordem == "focar":
    achar(app, lambda a: a.name == sys.argv[3]).queryComponent().grabFocus()
elif ordem == "ouvir":
    def ouvir(evento):
        if evento.detail1:
            try:
                print("%s: %s" % (evento.source.getRoleName(), evento.source.name), flush=True)
            except Exception:
                print("?", flush=True)

    signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
    pyatspi.Registry.registerEventListener(ouvir, "object:state-changed:focused")
    print("ouvindo", flush=True)
    pyatspi.Registry.start()
PYTHON
ler() { DBUS_SESSION_BUS_ADDRESS=$(cat "$tmp/bus") /usr/bin/python3 "$tmp/leitor.py" "$1" "$quelvaro" "${@:2}" 2>/dev/null; }

# The first free display of :71 to :79.
iniciar_tela() {
    local n
    for n in $(seq 71 79); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp 2>"$tmp/xvfb-erros" &
        local x=$!
        existe_tela() { [ -e "/tmp/.X11-unix/X$n" ]; }
        if esperar existe_tela && kill -0 "$x" 2>/dev/null; then
            pids+=("$x")
            [ -z "$nucleos" ] || taskset -p -c "${nucleos#*,}" "$x" >/dev/null
            xvfb=$x
            export DISPLAY=:$n
            return 0
        fi
        kill "$x" 2>/dev/null || true
    done
    falhar "no free display among :71 to :79"
}
# Openbox with its own configuration plus one key that maximises: its defaults have none.
iniciar_gerente() {
    sed 's|</keyboard>|<keybind key="W-Up"><action name="Maximize"/></keybind></keyboard>|' \
        /etc/xdg/openbox/rc.xml >"$tmp/openbox.xml"
    openbox --config-file "$tmp/openbox.xml" >/dev/null 2>&1 &
    pids+=($!)
    gerenciada() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    esperar gerenciada || falhar "Openbox did not start"
}

# How a share of a core can be imposed here: a cgroup v2 cpu.max, a v1 CFS quota, a systemd
# scope, or not at all.
escolher_limitador() {
    limitador=nenhum
    if grep -qw cpu /sys/fs/cgroup/cgroup.controllers 2>/dev/null &&
        mkdir "/sys/fs/cgroup/na_tela.$$" 2>/dev/null; then
        rmdir "/sys/fs/cgroup/na_tela.$$"
        limitador=v2
    elif [ -w /sys/fs/cgroup/cpu/cpu.cfs_quota_us ] || mkdir "/sys/fs/cgroup/cpu/na_tela.$$" 2>/dev/null; then
        rmdir "/sys/fs/cgroup/cpu/na_tela.$$" 2>/dev/null || true
        limitador=v1
    elif command -v systemd-run >/dev/null &&
        systemctl is-system-running 2>/dev/null | grep -Eq 'running|degraded'; then
        limitador=systemd
    fi
}
# The program into a new group allowed P percent of a core.
confinar() {
    local p=$1
    case $limitador in
    v2)
        grupo=/sys/fs/cgroup/na_tela.$$
        mkdir -p "$grupo"
        grep -qw cpu /sys/fs/cgroup/cgroup.subtree_control || echo +cpu >/sys/fs/cgroup/cgroup.subtree_control
        echo "$((p * 1000)) 100000" >"$grupo/cpu.max"
        ;;
    v1)
        grupo=/sys/fs/cgroup/cpu/na_tela.$$
        mkdir -p "$grupo"
        echo 100000 >"$grupo/cpu.cfs_period_us"
        echo "$((p * 1000))" >"$grupo/cpu.cfs_quota_us"
        ;;
    *) return 0 ;;
    esac
    echo "$quelvaro" >"$grupo/cgroup.procs"
}

# The command-line switches a program knows: one that has them prints them in its help and
# exits, one that has none ignores the help's and opens its window, which the time limit ends.
declare -A switches
conhecer() {
    switches[$1]=$(XDG_CONFIG_HOME=$tmp/ajuda LC_ALL=pt_BR.UTF-8 timeout 10 "$2" --help 2>/dev/null |
        grep -o -- '--[a-z-]*' | tr '\n' ' ' || true)
}

medida() { xwininfo -id "$janela" | awk -F: "/$1/ {print \$2}" | tr -d ' '; }
achar_janela() { janela=$(xdotool search --onlyvisible --name '^Aula de Quelvaro$' 2>/dev/null | head -n 1); [ -n "$janela" ]; }
# On the accessibility bus: the readout is named only once it shows an angle.
no_barramento() { ler texto Iniciar >/dev/null; }
larga() { [ "$(medida Width)" -eq 1920 ]; }
maximizar() {
    if command -v wmctrl >/dev/null; then
        wmctrl -i -r "$janela" -b add,maximized_vert,maximized_horz
    else
        xdotool windowactivate --sync "$janela" key super+Up
    fi
    esperar larga
}
# Design pixel to window pixel, as the program scales and centres its design.
no_desenho() {
    local w h
    w=$(medida Width)
    h=$(medida Height)
    awk -v w="$w" -v h="$h" -v x="$1" -v y="$2" 'BEGIN {
        s = w / 792 < h / 551 ? w / 792 : h / 551
        printf "%d %d", int((w - int(792 * s + 0.5)) / 2) + int(x * s + 0.5),
            int((h - int(551 * s + 0.5)) / 2) + int(y * s + 0.5) }'
}
# A program without the switch: the same option from a chart's menu, its entry pressed once a
# screen reader hears it has the focus (a popup menu is not in the program's tree). The menu is
# found by the program's process: its window class follows the file's name.
ouvinte=
pelo_menu() {
    local item=$1 x y achado=
    read -r x y < <(no_desenho 600 100)
    aberto() { xdotool search --onlyvisible --pid "$quelvaro" 2>/dev/null | grep -qvx "$janela"; }
    fechado() { ! aberto; }
    ouvindo() { grep -q '^ouvindo$' "$tmp/ouvido"; }
    ouviu_mais() { [ "$(wc -l <"$tmp/ouvido")" -gt "$1" ]; }
    : >"$tmp/ouvido"
    DBUS_SESSION_BUS_ADDRESS=$(cat "$tmp/bus") /usr/bin/python3 "$tmp/leitor.py" ouvir "$quelvaro" \
        >"$tmp/ouvido" 2>/dev/null &
    ouvinte=$!
    esperar ouvindo || return 1
    # By a pixel beside it first: --sync waits for a move.
    xdotool mousemove --window "$janela" --sync $((x + 1)) "$y"
    xdotool mousemove --window "$janela" --sync "$x" "$y" click 3
    esperar aberto || return 1
    for _ in $(seq 8); do
        local antes
        antes=$(wc -l <"$tmp/ouvido")
        xdotool key Down
        esperar ouviu_mais "$antes" || break
        if [ "$(tail -n 1 "$tmp/ouvido")" = "menu item: $item" ]; then
            xdotool key Return
            achado=1
            break
        fi
    done
    [ -n "$achado" ] || xdotool key Escape
    kill "$ouvinte" 2>/dev/null || true
    wait "$ouvinte" 2>/dev/null || true
    ouvinte=
    esperar fechado && [ -n "$achado" ]
}
intervalo_e() { [ "$(ler texto 'Intervalo em milissegundos')" = "$1" ]; }
# The angle's readout in whole degrees, and the monotonic time it was read at.
angulo_agora() {
    local linha
    linha=$(ler angulo) || return 1
    instante_lido=${linha%% *}
    # "Ângulo: 1234 graus ou 21,54 radianos", its thousands grouped or not.
    angulo_lido=$(echo "${linha#* }" | sed -n 's/^Ângulo: *\(-\{0,1\}[0-9][0-9.]*\) .*/\1/p' | tr -d .)
    [ -n "$angulo_lido" ]
}
andando() {
    angulo_agora || return 1
    local antes=$angulo_lido
    sleep 0.3
    angulo_agora && [ "$angulo_lido" -gt "$antes" ]
}
# A process's processor time in clock ticks, from after its name, which may hold spaces.
tempo_de() { sed 's/^.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
agora_ns() { date +%s%N; }

# One run: start, size, mode, the 10 ms tick, warm-up, then the window of measure.
relatar() { echo "$*" | tee -a "$resultados"; }
medir() {
    local nome=$1 programa=$2 modo=$3 cpu=$4
    local opcoes=() prefixo=() erro= mostrado=
    local rotulo="na_tela program=$nome mode=$modo cpu=$cpu"
    case $modo in
    following) [[ " ${switches[$nome]} " != *" --acompanhar "* ]] || opcoes+=(--acompanhar) ;;
    against_angle)
        [[ " ${switches[$nome]} " == *" --graficos-do-angulo "* ]] ||
            { relatar "$rotulo error=no_such_mode"; return 0; }
        opcoes+=(--graficos-do-angulo)
        ;;
    esac
    [ "$cpu" -ge 100 ] || [ "$limitador" != systemd ] ||
        prefixo=(systemd-run --quiet --scope -p "CPUQuota=$cpu%" --)
    rm -rf "$tmp/config" "$tmp/bus" "$tmp/pid"
    # Started the first time, in a session bus of its own with the accessibility bus on it, as
    # e2e.sh does.
    XDG_CONFIG_HOME=$tmp/config LC_ALL=pt_BR.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "${prefixo[@]}" dbus-run-session -- bash -c \
        'echo "$DBUS_SESSION_BUS_ADDRESS" >"$1"; echo $$ >"$2"; exec "${@:3}"' quelvaro \
        "$tmp/bus" "$tmp/pid" "$programa" "${opcoes[@]}" >/dev/null 2>"$tmp/erros" &
    sessao=$!
    tem_pid() { [ -s "$tmp/pid" ] && [ -s "$tmp/bus" ]; }
    esperar tem_pid || erro=no_process
    [ -n "$erro" ] || quelvaro=$(cat "$tmp/pid")
    [ -n "$erro" ] || [ -z "$nucleos" ] || taskset -a -p -c "${nucleos%,*}" "$quelvaro" >/dev/null ||
        erro=not_pinned
    [ -n "$erro" ] || esperar achar_janela || erro=no_window
    [ -n "$erro" ] || esperar no_barramento || erro=not_on_the_accessibility_bus
    if [ -z "$erro" ] && [ "$modo" != design ]; then
        maximizar || erro="not_maximised_width=$(medida Width)"
    fi
    if [ -z "$erro" ] && [ "$modo" = following ] && [ ${#opcoes[@]} -eq 0 ]; then
        pelo_menu "Acompanhar as últimas voltas" || erro=following_not_set_from_the_menu
        mostrado+=" set_from=menu"
    fi
    if [ -z "$erro" ]; then
        # Page Down twice from 100 ms reaches the least interval, 10 ms.
        ler focar 'Intervalo em milissegundos'
        xdotool windowactivate --sync "$janela" key --delay 100 Page_Down Page_Down
        # Some builds show 10 in a form of their own ("1,"): what was shown goes into the line,
        # and the ticks a second tell the interval.
        esperar intervalo_e 10 || mostrado+=" interval_shown=$(ler texto 'Intervalo em milissegundos')"
    fi
    if [ -z "$erro" ]; then
        ler focar Iniciar
        xdotool windowactivate --sync "$janela" key space
        esperar andando || erro=not_ticking
    fi
    if [ -z "$erro" ] && [ "$cpu" -lt 100 ] && [ "$limitador" != systemd ]; then
        confinar "$cpu" || erro=not_confined
    fi
    if [ -z "$erro" ]; then
        sleep "$aquecimento_s"
        angulo_agora || erro=no_readout
    fi
    if [ -z "$erro" ]; then
        local a1=$angulo_lido i1=$instante_lido t1 p1 x1 t2 p2 x2
        # The program's and the display's times, read between the readouts: what answering the
        # reader costs falls outside them.
        t1=$(agora_ns); p1=$(tempo_de "$quelvaro"); x1=$(tempo_de "$xvfb")
        sleep "$janela_s"
        t2=$(agora_ns); p2=$(tempo_de "$quelvaro"); x2=$(tempo_de "$xvfb")
        if angulo_agora; then
            relatar "$(awk -v r="$rotulo" -v a1="$a1" -v a2="$angulo_lido" -v i1="$i1" -v i2="$instante_lido" \
                -v t1="$t1" -v t2="$t2" -v p1="$p1" -v p2="$p2" -v x1="$x1" -v x2="$x2" -v hz="$tique" \
                -v w="$(medida Width)" -v h="$(medida Height)" 'BEGIN {
                s = (t2 - t1) / 1e9
                printf "%s share=%.3f ticks_per_second=%.1f xvfb_share=%.3f window=%dx%d\n", r,
                    (p2 - p1) / hz / s, (a2 - a1) / (i2 - i1), (x2 - x1) / hz / s, w, h }')$mostrado"
        else
            erro=no_readout
        fi
    fi
    [ -z "$erro" ] || relatar "$rotulo error=$erro"
    encerrar_sessao
    [ -z "$grupo" ] || { rmdir "$grupo" 2>/dev/null || true; grupo=; }
}

# Each program and mode's lowest, median and highest, per limit: on a shared machine one round
# can be far off the others.
resumir() {
    echo "summary (min-median-max over the rounds):"
    awk '
    function mediana(k,    i, j, t, a) {
        for (i = 1; i <= n[k]; i++) a[i] = s[k, i]
        for (i = 2; i <= n[k]; i++)
            for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return n[k] % 2 ? a[(n[k] + 1) / 2] : (a[n[k] / 2] + a[n[k] / 2 + 1]) / 2
    }
    /^na_tela / && !/error=/ {
        for (i = 2; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
        k = v["program"] " " v["mode"] " cpu=" v["cpu"]
        if (!(k in n)) { ordem[++m] = k; smin[k] = smax[k] = v["share"]; tmin[k] = tmax[k] = v["ticks_per_second"] }
        s[k, ++n[k]] = v["share"]
        if (v["share"] < smin[k]) smin[k] = v["share"]; if (v["share"] > smax[k]) smax[k] = v["share"]
        if (v["ticks_per_second"] < tmin[k]) tmin[k] = v["ticks_per_second"]
        if (v["ticks_per_second"] > tmax[k]) tmax[k] = v["ticks_per_second"]
    } END {
        for (j = 1; j <= m; j++) { k = ordem[j]
            printf "  %-40s n=%d share=%.3f-%.3f-%.3f ticks_per_second=%.1f-%.1f\n", k, n[k], smin[k], mediana(k), smax[k], tmin[k], tmax[k] }
    }' "$resultados"
}

[ "$(LC_ALL=pt_BR.UTF-8 locale decimal_point 2>/dev/null)" = , ] ||
    falhar "the locale pt_BR.UTF-8 is not installed; generate it with ./setup.sh test"
[ -x /usr/libexec/at-spi-bus-launcher ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    falhar "no at-spi2-core or python3-pyatspi; install them with ./setup.sh test"
iniciar_tela
iniciar_gerente
escolher_limitador
for i in "${!programas[@]}"; do
    conhecer "${nomes[i]}" "${programas[i]}"
    echo "na_tela ${nomes[i]} = ${programas[i]} switches: ${switches[${nomes[i]}]:-none}"
done
echo "na_tela display=$DISPLAY rounds=$rodadas warm_up=${aquecimento_s}s window=${janela_s}s clk_tck=$tique limiter=$limitador cores=${nucleos:-any}"
IFS=, read -r -a lista_de_limites <<<"$limites"
IFS=, read -r -a lista_de_modos <<<"$modos"
for cpu in "${lista_de_limites[@]}"; do
    if [ "$cpu" -lt 100 ] && [ "$limitador" = nenhum ]; then
        echo "na_tela cpu=$cpu error=no_way_to_confine_here"
        continue
    fi
    for rodada in $(seq "$rodadas"); do
        for modo in "${lista_de_modos[@]}"; do
            for i in "${!programas[@]}"; do
                medir "${nomes[i]}" "${programas[i]}" "$modo" "$cpu"
            done
        done
    done
done
resumir
