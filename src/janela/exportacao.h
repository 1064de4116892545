// What a class keeps of the lesson: the window and the charts copied or saved as images, the
// charts' points saved as a spreadsheet, each through Qt's own dialog opening in the folder the
// last file of its kind went to.
#pragma once

#include "formatos.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Grafico;
class Graficos;
class QWidget;

class Exportacao : public QObject
{
    Q_OBJECT

public:
    enum class Arquivo { Imagem, Dados };

    // How the window is laid out: its scale, and laying it out again at a device pixel ratio
    // (none: its screen's).
    struct Janela
    {
        QWidget *widget;
        std::function<double()> escala;
        std::function<void(std::optional<double> razaoDePixels)> dispor;
    };

    Exportacao(Janela janela, const Graficos &graficos);

    void usarSeparadores(Separadores s) { separadores = s; }
    QString ultimaPasta(Arquivo tipo) const { return pastas.value(tipo); }
    void usarPasta(Arquivo tipo, const QString &pasta);

    void copiarJanela() const;
    void salvarImagem();
    void salvarDados();
    void copiarGrafico(Grafico *grafico) const;
    void salvarGrafico(Grafico *grafico);

signals:
    // A file was saved, so its folder is where the next of its kind goes.
    void pastaMudou();

private:
    // `gravar` says why it could not write the file, or nothing.
    void salvar(Arquivo tipo, const QString &titulo,
                const std::function<QString(const QString &caminho)> &gravar);
    QString escolherArquivo(const QString &titulo, Arquivo tipo) const;
    QString gravarDados(const QString &caminho) const;
    QString gravarNaImpressao(const std::function<QString(double razao)> &gravar) const;
    void avisarFalha(const QString &caminho, const QString &motivo) const;

    Janela janela;
    const Graficos &graficos;
    Separadores separadores;
    QHash<Arquivo, QString> pastas;
};
