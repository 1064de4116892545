// Files written whole or not at all: a widget's or a chart's image in the format its name's
// extension says, and text made line by line.
#pragma once

#include <QFileDevice>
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

// What a failed save tells of its folder and of the error, to say why in the user's words.
struct Situacao
{
    bool pastaExiste = true;
    bool pastaGravavel = true;
    QFileDevice::FileError erro = QFileDevice::NoError;
    QString doSistema; // the system's own words, for any other cause
};

// Why a file could not be written in `pasta`, in Portuguese: "a pasta “/tmp/x” não existe".
QString motivoDaFalha(const QString &pasta, const Situacao &situacao);

// SVG and PDF as vectors, any other extension as an image (PNG, JPG, BMP) at `razao` pixels per
// pixel. Each returns why the file could not be written, leaving no file, or nothing where it
// was written whole.
QString gravarWidget(QWidget *widget, const QString &caminho, qreal razao);
QString gravarGrafico(QCustomPlot *grafico, const QString &caminho, qreal razao);
QString gravarLinhas(const QString &caminho, std::size_t quantas,
                     const std::function<QString(std::size_t)> &linha);
