#!/usr/bin/python3
# What a screen reader hears: every object that takes the focus, as "role: name", and every new
# description, as "description: name: description", one a line, until SIGTERM. An event whose
# source the bus cannot resolve is heard as "?".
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


def ouvir_descricao(evento):
    try:
        fonte = evento.source
        linha = "description: %s: %s" % (fonte.name, fonte.description)
    except Exception:
        linha = "?"
    print(linha, flush=True)


def parar(*_):
    pyatspi.Registry.stop()


signal.signal(signal.SIGTERM, parar)
pyatspi.Registry.registerEventListener(ouvir, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(ouvir_descricao, "object:property-change:accessible-description")
print("ouvindo", flush=True)
pyatspi.Registry.start()
sys.exit(0)
