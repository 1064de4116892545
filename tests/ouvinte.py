#!/usr/bin/python3
# What a screen reader hears: every object that takes the focus, as "role: name", one a line,
# until SIGTERM. An event whose source the bus cannot resolve is heard as "?".
import signal
import sys

import pyatspi


def ouvir(evento):
    if not evento.detail1:
        return
    try:
        fonte = evento.source
        linha = "%s: %s" % (fonte.getRoleName(), fonte.name)
    except Exception:
        linha = "?"
    print(linha, flush=True)


def parar(*_):
    pyatspi.Registry.stop()


signal.signal(signal.SIGTERM, parar)
pyatspi.Registry.registerEventListener(ouvir, "object:state-changed:focused")
print("ouvindo", flush=True)
pyatspi.Registry.start()
sys.exit(0)
