// Files written whole or not at all: a widget's or a chart's image in the format its name's
// extension says, and text made line by line.
#pragma once

#include <QImage>
#include <QString>

#include <cstddef>
#include <functional>

class QCustomPlot;
class QDateTime;
class QWidget;

// The name a save dialog offers: quelvaro-2026-12-24-1015.png.
QString nomeDatado(const QDateTime &quando, const QString &extensao);

// At `razao` image pixels per pixel of the widget.
QImage imagemDoWidget(QWidget *widget, qreal razao);
QImage imagemDoGrafico(QCustomPlot *grafico, qreal razao);

// SVG and PDF as vectors, any other extension as an image (PNG, JPG, BMP) at `razao` pixels per
// pixel. False, leaving no file, where the file cannot be written.
bool gravarWidget(QWidget *widget, const QString &caminho, qreal razao);
bool gravarGrafico(QCustomPlot *grafico, const QString &caminho, qreal razao);
bool gravarLinhas(const QString &caminho, std::size_t quantas,
                  const std::function<QString(std::size_t)> &linha);
