// The window F1 opens: every shortcut of the main window's actions, the options only its menus
// offer, and the keys and mouse gestures its controls and figure take.
#pragma once

#include <QList>
#include <QString>

class QAction;
class QDialog;
class QFont;
class QWidget;

// Non-modal over `pai`, gone once closed; its text in `fonte`, its spacing `escala` window
// pixels per design pixel; `aviso`, if any, at its foot.
QDialog *criarJanelaDeAtalhos(QWidget *pai, const QList<QAction *> &acoes, const QFont &fonte,
                              double escala, const QString &aviso = {});
