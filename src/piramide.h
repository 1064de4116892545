// The values of a growing series with min/max summaries over blocks of 64, 128, 256, ...
// values, so that any range of them is summarised by visiting a few dozen nodes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <limits>
#include <vector>

class Piramide
{
public:
    struct Faixa
    {
        double menor = std::numeric_limits<double>::infinity();
        double maior = -std::numeric_limits<double>::infinity();

        bool vazia() const { return menor > maior; }
        void incluir(double v)
        {
            menor = std::min(menor, v);
            maior = std::max(maior, v);
        }
        void incluir(const Faixa &outra);
    };

    // Tangent poles lie orders of magnitude beyond every other value. Kept in classes of their
    // own, they do not stretch the range of the ordinary values beside them.
    static constexpr double limiteOrdinario = 1e6;
    enum Classe { negativaEnorme, ordinaria, positivaEnorme };
    using Resumo = std::array<Faixa, 3>;
    static Classe classeDe(double v)
    {
        if (v <= -limiteOrdinario)
            return negativaEnorme;
        return v >= limiteOrdinario ? positivaEnorme : ordinaria;
    }

    void acrescentar(double v);
    void limpar();
    std::size_t tamanho() const { return valores.size(); }
    double valor(std::size_t i) const { return valores[i]; }
    Faixa faixaTotal() const;

    // Visits the values first..ultimo (inclusive). `usarResumo(const Resumo &)` is offered the
    // summary of each block, or of the part of a block in range, and returns false to have it
    // opened; `usarValor(double)` then takes its values one by one.
    template <class Visitante>
    void percorrer(std::size_t primeiro, std::size_t ultimo, Visitante &visitante) const
    {
        if (niveis.empty() || primeiro > ultimo)
            return;
        visitarNo(niveis.size() - 1, 0, primeiro, ultimo, visitante);
    }

private:
    static constexpr int bitsDaFolha = 6;

    template <class Visitante>
    void visitarNo(std::size_t nivel, std::size_t no, std::size_t primeiro, std::size_t ultimo,
                   Visitante &visitante) const
    {
        const int bits = bitsDaFolha + static_cast<int>(nivel);
        const std::size_t inicio = no << bits;
        const std::size_t fim = std::min(((no + 1) << bits) - 1, valores.size() - 1);
        if (no >= niveis[nivel].size() || fim < primeiro || inicio > ultimo)
            return;
        if (primeiro <= inicio && fim <= ultimo && visitante.usarResumo(niveis[nivel][no]))
            return;
        if (nivel == 0) {
            const std::size_t de = std::max(primeiro, inicio);
            const std::size_t ate = std::min(ultimo, fim);
            Resumo parte;
            for (std::size_t i = de; i <= ate; ++i)
                parte[classeDe(valores[i])].incluir(valores[i]);
            if (visitante.usarResumo(parte))
                return;
            for (std::size_t i = de; i <= ate; ++i)
                visitante.usarValor(valores[i]);
            return;
        }
        visitarNo(nivel - 1, 2 * no, primeiro, ultimo, visitante);
        visitarNo(nivel - 1, 2 * no + 1, primeiro, ultimo, visitante);
    }

    // niveis[k][j] summarises the values j << (6 + k) up to ((j + 1) << (6 + k)) - 1; the top
    // level has a single node.
    std::deque<double> valores;
    std::vector<std::vector<Resumo>> niveis;
};
