// The values of a growing series with min/max summaries over blocks of 64, 512, 4096, ...
// values, so that the extremes of any range are found by visiting a few dozen nodes:
// QT_QPA_PLATFORM=offscreen build/bench/bench_tick, "tick_us points=10000000", 199 µs with,
// 297 reading each range value by value.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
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

    void acrescentar(double v);
    void limpar();
    std::size_t tamanho() const { return quantidade; }
    double valor(std::size_t i) const { return *endereco(i); }
    Faixa faixaTotal() const;
    // The extremes of the values primeiro..ultimo (inclusive).
    Faixa faixa(std::size_t primeiro, std::size_t ultimo) const;

private:
    // Leaves of 64 values with eight children a node: few levels, and the siblings a range
    // takes lie side by side.
    static constexpr int bitsDaFolha = 6;
    static constexpr int bitsDoRamo = 3;
    static constexpr std::size_t folha = std::size_t{1} << bitsDaFolha;
    static constexpr std::size_t ramos = std::size_t{1} << bitsDoRamo;
    // Values are stored in blocks of 65,536: growing never moves or doubles what is stored.
    static constexpr int bitsDoBloco = 16;
    static constexpr std::size_t bloco = std::size_t{1} << bitsDoBloco;

    static int bitsDoNivel(std::size_t nivel)
    {
        return bitsDaFolha + bitsDoRamo * static_cast<int>(nivel);
    }
    const double *endereco(std::size_t i) const { return &blocos[i >> bitsDoBloco][i % bloco]; }
    // Values de..ate of one leaf, which lie side by side in one block.
    void incluirValores(Faixa &faixa, std::size_t de, std::size_t ate) const;

    std::vector<std::unique_ptr<double[]>> blocos;
    std::size_t quantidade = 0;
    // niveis[k][j] summarises the values j << (6 + 3k) up to ((j + 1) << (6 + 3k)) - 1; the
    // top level has a single node.
    std::vector<std::vector<Faixa>> niveis;
};
