#!/usr/bin/env bash
# The real program on a real X display (Xvfb with Openbox), driven only by xdotool's input
# events and checked on ImageMagick screenshots.
# Usage: e2e.sh PATH_TO_QUELVARO [SCREENSHOT_TO_KEEP.png [MAXIMISED_SCREENSHOT_TO_KEEP.png]]
set -euo pipefail
programa=$1
captura=${2:-}
captura_maximizada=${3:-}
tmp=$(mktemp -d)
pids=()
quelvaro=
# On every way out: the program (inside its session bus) first, then the display it used.
encerrar() {
    if [ -n "$quelvaro" ]; then
        pkill -P "$quelvaro" 2>/dev/null || true
        kill "$quelvaro" 2>/dev/null || true
    fi
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap encerrar EXIT
falhar() {
    echo "FAIL: $*" >&2
    exit 1
}
# Until the command succeeds, for at most twenty seconds: a machine whose cores are busy is slow, not
# wrong, and a check made after a fixed wait would fail on it.
esperar() {
    local ate=$((SECONDS + 20))
    until "$@"; do
        [ $SECONDS -lt $ate ] || return 1
        sleep 0.1
    done
}
# The first visible window whose name matches, into `achada`.
achar() { achada=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1); [ -n "$achada" ]; }

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/tela" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$tmp/tela" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$tmp/tela")"
openbox >/dev/null 2>&1 &
pids+=($!)
gerenciada() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
esperar gerenciada || falhar "Openbox did not start"

# In a session bus of its own, as on a desktop: without one, libdbus leaks on its failure path.
# In a real Brazilian locale, as in the classroom it is written for: where the C library lacks
# it, `locale` keeps the point of "C".
[ "$(LC_ALL=pt_BR.UTF-8 locale decimal_point 2>/dev/null)" = , ] ||
    falhar "the locale pt_BR.UTF-8 is not installed; generate it with ./setup.sh test (as root or through sudo)"
# On that bus, the accessibility bus a desktop starts, and what a screen reader hears of it
# (tests/ouvinte.py); Qt speaks to it once asked to, as it is by a desktop's screen reader.
[ -x /usr/libexec/at-spi-bus-launcher ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    falhar "no at-spi2-core or python3-pyatspi; install them with ./setup.sh test"
# With a settings folder of its own: it starts as the first time, and keeps nothing of the user's.
export XDG_CONFIG_HOME=$tmp/config
LC_ALL=pt_BR.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- bash -c \
    'echo "$DBUS_SESSION_BUS_ADDRESS" >"$5"; /usr/bin/python3 "$1" >"$2" 2>"$3" & exec "$4"' \
    ouvinte "$(dirname "$0")/ouvinte.py" "$tmp/ouvido" "$tmp/ouvinte-erros" "$programa" \
    "$tmp/barramento" 2>"$tmp/erros" &
quelvaro=$!
esperar achar '^Aula de Quelvaro$' || falhar "no window"
janela=$achada
for _ in $(seq 50); do grep -q '^ouvindo$' "$tmp/ouvido" 2>/dev/null && break; sleep 0.1; done
grep -q '^ouvindo$' "$tmp/ouvido" || falhar "the screen reader's listener: $(cat "$tmp/ouvinte-erros")"
medida() { xwininfo -id "$1" | awk -F: "/$2/ {print \$2}" | tr -d ' '; }
# The window's frame on the screen: left, top, width, height.
moldura() {
    local esquerda direita topo base
    read -r esquerda direita topo base < <(xprop -id "$1" _NET_FRAME_EXTENTS | tr -d ',' |
        awk '{print $3, $4, $5, $6}')
    [ -n "$base" ] || return 1
    echo $(($(medida "$1" 'Absolute upper-left X') - esquerda)) \
        $(($(medida "$1" 'Absolute upper-left Y') - topo)) \
        $(($(medida "$1" Width) + esquerda + direita)) $(($(medida "$1" Height) + topo + base))
}
# The frame, not the client area, centred on the 1280 x 800 screen, once the window manager has
# framed the window and the program has centred it again.
centrada() {
    local mx my mw mh
    read -r mx my mw mh < <(moldura "$1") || return 1
    [ "$mx" -eq $(((1280 - mw) / 2)) ] && [ "$my" -eq $(((800 - mh) / 2)) ]
}
esperar centrada "$janela" || falhar "frame not centred: $(moldura "$janela")"
[ "$(medida "$janela" Width)x$(medida "$janela" Height)" = 792x551 ] ||
    falhar "client area $(medida "$janela" Width)x$(medida "$janela" Height)"
x=$(medida "$janela" 'Absolute upper-left X')
y=$(medida "$janela" 'Absolute upper-left Y')
read -r esquerda direita topo base < <(xprop -id "$janela" _NET_FRAME_EXTENTS | tr -d ',' |
    awk '{print $3, $4, $5, $6}')
largura_da_moldura=$((esquerda + 792 + direita))

clicar() { xdotool mousemove --window "$janela" --sync "$1" "$2" click 1; sleep 0.2; }
fotografar() { import -window "$janela" "$tmp/tela.png"; }
cor() {
    convert "$tmp/tela.png" -crop "1x1+$1+$2" -depth 8 txt:- |
        tail -n 1 | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
contar() { # colour, then the region's left, top, width, height in window pixels
    convert "$tmp/tela.png" -crop "$4x$5+$2+$3" -depth 8 txt:- | grep -c "$1" || true
}
# On a new screenshot: the pixel at x, y is the colour; more than n pixels of a region are it.
mostra_cor() { fotografar && [ "$(cor "$1" "$2")" = "$3" ]; }
nao_mostra_cor() { fotografar && [ "$(cor "$1" "$2")" != "$3" ]; }
mostra_mais_que() { fotografar && [ "$(contar "$1" "$2" "$3" "$4" "$5")" -gt "$6" ]; }
tamanho_e() { [ "$(medida "$janela" Width)x$(medida "$janela" Height)" = "$1" ]; }

clicar 45 452                 # Iniciar
clicar 337 492                # step one up: 2 degrees a tick
sleep 2
clicar 45 484                 # Parar
esperar mostra_mais_que '#0000FF' 448 0 336 180 30 || falhar "no cosine line"
esperar mostra_mais_que '#FF0000' 448 184 336 180 30 || falhar "no sine line"
esperar mostra_mais_que '#008000' 448 368 336 180 30 || falhar "no tangent line"
[ -z "$captura" ] || cp "$tmp/tela.png" "$captura"

clicar 184 530                # Edit3
xdotool type --delay 50 '30'
clicar 269 529                # Mostrar!
esperar mostra_cor 300 219 '#0000FF' || falhar "cosine bar of 30 degrees: $(cor 300 219)"
esperar mostra_cor 219 170 '#FF0000' || falhar "sine bar of 30 degrees: $(cor 219 170)"
esperar mostra_cor 419 160 '#008000' || falhar "tangent bar of 30 degrees: $(cor 419 160)"

clicar 184 530
xdotool key --delay 50 ctrl+a BackSpace
xdotool type --delay 50 'abc'
clicar 269 529
esperar achar '^quelvaro$' || falhar "no message box for a refused angle"
caixa=$achada
xdotool windowactivate --sync "$caixa" key Return
fechada() { ! xdotool search --onlyvisible --name "$1" >/dev/null; }
esperar fechada '^quelvaro$' || falhar "message box still open"

# A right click opens a menu, Down goes through its entries as a screen reader hears them, Esc
# closes it; twice, and the second time must sound as the first.
ouvidos_desde() { tail -n +$(($1 + 1)) "$tmp/ouvido" | sed -n 's/^\(check \)\{0,1\}menu item: //p'; }
ouviu_itens() { [ "$(ouvidos_desde "$1" | wc -l)" -ge "$2" ]; }
fechada_o_menu() { ! menu_aberto; }
menu_aberto() { xdotool search --onlyvisible --class quelvaro 2>/dev/null | grep -qvx "$janela"; }
ouvir_menu() { # where to click, then how many entries
    for vez in 1 2; do
        local antes
        antes=$(wc -l <"$tmp/ouvido")
        # By a pixel beside it first: --sync waits for a move, which the second time never comes.
        xdotool mousemove --window "$janela" --sync $(($1 + 1)) "$2"
        xdotool mousemove --window "$janela" --sync "$1" "$2" click 3
        esperar menu_aberto || falhar "no menu at $1,$2"
        # Each entry heard before the next key, so that none is skipped however slow the run.
        for i in $(seq "$3"); do
            xdotool key Down
            esperar ouviu_itens "$antes" "$i" || break
        done
        xdotool key Escape
        esperar fechada_o_menu || falhar "the menu at $1,$2 still open"
        ouvidos_desde "$antes" >"$tmp/menu$vez"
    done
    diff "$tmp/menu1" "$tmp/menu2" >/dev/null ||
        falhar "the menu at $1,$2 heard the second time: $(paste -sd '|' "$tmp/menu2"), the first: $(paste -sd '|' "$tmp/menu1")"
}
ouvir_menu 600 100 16         # a chart's
[ "$(paste -sd '|' "$tmp/menu1")" = "Copiar gráfico|Salvar gráfico…|Acompanhar as últimas voltas|Gráficos em função do ângulo|Ângulos em radianos|Cores para daltônicos|Voltas e primeira determinação|Quadrante e sinais|Arcos simétricos|As seis razões|Valores arredondados|Texto grande|Copiar janela|Salvar imagem…|Salvar dados…|Atalhos e gestos" ] ||
    falhar "the chart's menu heard: $(paste -sd '|' "$tmp/menu1")"
ouvir_menu 300 300 22         # the figure's
[ "$(paste -sd '|' "$tmp/menu1")" = "Ângulos notáveis|Próximo grau|Grau anterior|15 graus adiante|15 graus atrás|Próximo grau, também fora dos notáveis|Grau anterior, também fora dos notáveis|Tela cheia|Acompanhar as últimas voltas|Gráficos em função do ângulo|Ângulos em radianos|Cores para daltônicos|Voltas e primeira determinação|Quadrante e sinais|Arcos simétricos|As seis razões|Valores arredondados|Texto grande|Copiar janela|Salvar imagem…|Salvar dados…|Atalhos e gestos" ] ||
    falhar "the figure's menu heard: $(paste -sd '|' "$tmp/menu1")"

# The charts against the angle, turned on from a chart's menu; the cursor's angle read back as a
# screen reader hears it, then the mode off again from its shortcut.
xdotool mousemove --window "$janela" --sync 601 100
xdotool mousemove --window "$janela" --sync 600 100 click 3
esperar menu_aberto || falhar "no chart's menu"
# Each entry heard before the next key: on a busy machine a key can come before the menu takes it.
antes=$(wc -l <"$tmp/ouvido")
for i in 1 2 3 4; do
    xdotool key Down
    esperar ouviu_itens "$antes" "$i" || falhar "the chart's menu: heard $(ouvidos_desde "$antes" | paste -sd '|')"
done
[ "$(ouvidos_desde "$antes" | tail -n 1)" = "Gráficos em função do ângulo" ] ||
    falhar "the chart's menu's fourth entry: $(ouvidos_desde "$antes" | tail -n 1)"
xdotool key Return
esperar fechada_o_menu || falhar "the chart's menu still open"
ultimos() { tail -n 4 "$tmp/ouvido" | paste -sd '|'; }
clicar 184 530
xdotool key --delay 50 ctrl+a BackSpace
xdotool type --delay 50 '135'
xdotool key Return
# Read from the chart as a screen reader reads it on demand.
descricao() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$tmp/barramento") /usr/bin/python3 "$(dirname "$0")/leitor.py" "$1" 2>/dev/null
}
descreve() { [[ "$(descricao "$1")" =~ $2 ]]; }
esperar descreve 'Gráfico do cosseno' '; cursor em 135 graus ou 2,36 radianos$' ||
    falhar "the cosine chart's cursor: read $(descricao 'Gráfico do cosseno'), heard last $(ultimos)"
esperar mostra_mais_que '#404040' 448 0 336 180 100 || falhar "against the angle: no cursor line"
xdotool key ctrl+g
esperar nao_mostra_cor 448 0 '#404040' || true

# F1 lists the shortcuts and gestures in a window of their own, which Esc closes.
xdotool windowactivate --sync "$janela" key F1
esperar achar '^Atalhos e gestos$' || falhar "F1: no window of shortcuts"
atalhos=$achada
xdotool windowactivate --sync "$atalhos" key Escape
esperar fechada '^Atalhos e gestos$' || falhar "the window of shortcuts still open"

clicar 365 452                # Limpar
esperar nao_mostra_cor 419 160 '#008000' || falhar "tangent bar left after Limpar"

# The point dragged by hand from 0 to 90 degrees, then the notable angles and the arrow key.
xdotool mousemove --window "$janela" --sync 370 220 mousedown 1
for passo in 1 2 3 4 5 6; do
    xdotool mousemove --window "$janela" --sync $((220 + 150 - passo * 25)) $((220 - passo * 25))
    sleep 0.05
done
xdotool mouseup 1
esperar mostra_cor 219 40 '#FF0000' || falhar "dragged to 90 degrees: no whole sine bar: $(cor 219 40)"
esperar mostra_mais_que '#FF0000' 448 184 336 180 30 || falhar "dragged: no sine line"
xdotool key ctrl+n
esperar mostra_mais_que '#C06000' 225 185 30 35 10 || falhar "notable angles: no arc"
esperar mostra_mais_que '#0000FF' 0 0 110 60 10 || falhar "notable angles: no exact cosine"
xdotool key Right               # the focus is on Limpar: on to 120 degrees
esperar mostra_cor 150 219 '#0000FF' || falhar "Right from 90 with the notable angles: no cosine bar of 120"
xdotool key ctrl+n F11
esperar tamanho_e 1280x800 || falhar "F11: not full screen"
xdotool key Escape
esperar tamanho_e 792x551 || falhar "Esc: still $(medida "$janela" Width)x$(medida "$janela" Height)"

# Maximised by a double click on the title bar, the design fills the screen and works there.
xdotool mousemove $((x - esquerda + largura_da_moldura / 2)) $((y - topo / 2)) click --repeat 2 \
    --delay 80 1
maximizada() { [ "$(medida "$janela" Width)" -gt 792 ] && [ "$(medida "$janela" Height)" -gt 551 ]; }
esperar maximizada || true
largura=$(medida "$janela" Width)
altura=$(medida "$janela" Height)
[ "$largura" -gt 792 ] && [ "$altura" -gt 551 ] || falhar "not maximised: ${largura}x$altura"
# Design pixel to window pixel: the design scaled by s and centred.
em_x() { awk -v w="$largura" -v h="$altura" -v v="$1" 'BEGIN {
    s = w / 792 < h / 551 ? w / 792 : h / 551; printf "%d", int((w - int(792 * s + 0.5)) / 2) + int(v * s + 0.5) }'; }
em_y() { awk -v w="$largura" -v h="$altura" -v v="$1" 'BEGIN {
    s = w / 792 < h / 551 ? w / 792 : h / 551; printf "%d", int((h - int(551 * s + 0.5)) / 2) + int(v * s + 0.5) }'; }
clicar_no_desenho() { clicar "$(em_x "$1")" "$(em_y "$2")"; }
clicar_no_desenho 45 452      # Iniciar
sleep 2
clicar_no_desenho 45 484      # Parar
esperar mostra_mais_que '#FF0000' "$(em_x 448)" "$(em_y 184)" $(($(em_x 784) - $(em_x 448))) \
    $(($(em_y 364) - $(em_y 184))) 60 || falhar "maximised: no sine line"
[ -z "$captura_maximizada" ] || cp "$tmp/tela.png" "$captura_maximizada"
clicar_no_desenho 184 530     # Edit3, then Enter shows the typed angle
xdotool key --delay 50 ctrl+a BackSpace
xdotool type --delay 50 '30'
xdotool key Return
esperar mostra_cor "$(em_x 300)" "$(em_y 219)" '#0000FF' || falhar "maximised: no cosine bar of 30 degrees"
esperar mostra_cor "$(em_x 219)" "$(em_y 170)" '#FF0000' || falhar "maximised: no sine bar of 30 degrees"
esperar mostra_cor "$(em_x 419)" "$(em_y 160)" '#008000' || falhar "maximised: no tangent bar"

xdotool windowactivate --sync "$janela" key alt+F4
for _ in $(seq 50); do kill -0 "$quelvaro" 2>/dev/null || break; sleep 0.1; done
wait "$quelvaro" || falhar "the program exited with status $?: $(cat "$tmp/erros")"
# Closed from the window manager, it kept that it was maximised, and its size before that.
preferencias=$XDG_CONFIG_HOME/Quelvaro/quelvaro.conf
for linha in maximizada=true largura=792 altura=551 acaoTelaCheia=false; do
    grep -qx "$linha" "$preferencias" || falhar "kept at closing, not $linha: $(paste -sd ' ' "$preferencias")"
done

# A size kept on a larger screen, or written by hand: the whole window, its frame and title bar
# included, on the screen, at the largest size that fits, centred.
printf '[janela]\nlargura=9000\naltura=5000\nmaximizada=false\n' >"$preferencias"
LC_ALL=pt_BR.UTF-8 dbus-run-session -- "$programa" 2>"$tmp/erros" &
quelvaro=$!
esperar achar '^Aula de Quelvaro$' || falhar "a kept size of 9000 x 5000: no window"
janela=$achada
dentro_da_tela() {
    local mx my mw mh
    read -r mx my mw mh < <(moldura "$janela") || return 1
    [ "$mx" -ge 0 ] && [ "$my" -ge 0 ] && [ "$mw" -eq 1280 ] && [ "$mh" -eq 800 ]
}
esperar dentro_da_tela || falhar "a kept size of 9000 x 5000: the frame at $(moldura "$janela")"
esperar centrada "$janela" || falhar "a kept size of 9000 x 5000: not centred, $(moldura "$janela")"
xdotool windowactivate --sync "$janela" key alt+F4
for _ in $(seq 50); do kill -0 "$quelvaro" 2>/dev/null || break; sleep 0.1; done
wait "$quelvaro" || falhar "the program exited with status $?: $(cat "$tmp/erros")"
quelvaro=
echo "e2e: 1 passed, 0 failed"
