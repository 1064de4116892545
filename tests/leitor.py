#!/usr/bin/python3
# What a screen reader reads, asked now, of the first object of the program that bears the name
# given: its description, on one line. An event that tells of a new description can come too late
# on a busy machine; the object itself always has the last one.
import sys

import pyatspi


def procurar(objeto, nome, profundidade=0):
    if objeto is None or profundidade > 16:
        return None
    if objeto.name == nome:
        return objeto
    for i in range(objeto.childCount):
        achado = procurar(objeto.getChildAtIndex(i), nome, profundidade + 1)
        if achado is not None:
            return achado
    return None


try:
    objeto = procurar(pyatspi.Registry.getDesktop(0), sys.argv[1])
except Exception:
    objeto = None
if objeto is None:
    sys.exit(1)
print(objeto.description)
