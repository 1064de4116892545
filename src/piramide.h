// The values of a growing series with min/max summaries over blocks of 64, 512, 4096, ...
// values, so that any range of them is summarised by visiting a few dozen nodes.
#pragma once

#include <algorithm>
#include <array>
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
    std::size_t tamanho() const { return quantidade; }
    double valor(std::size_t i) const { return *endereco(i); }
    Faixa faixaTotal() const;

    // Visits the values first..ultimo (inclusive). `usarResumo(const Resumo &)` is offered the
    // summary of each block, or of the part of a block in range, and returns false to have it
    // opened; `usarValor(double)` then takes its values one by one.
    template <class Visitante>
    void percorrer(std::size_t primeiro, std::size_t ultimo, Visitante &visitante) const
    {
        if (primeiro > ultimo || ultimo >= quantidade)
            return;
        constexpr std::size_t folha = std::size_t{1} << bitsDaFolha;
        if (primeiro / folha == ultimo / folha) {
            visitarParte(primeiro, ultimo, visitante);
            return;
        }
        // The partial leaves at the ends on their own, the whole leaves between them as the few
        // nodes that cover them, climbing from the leaves: a range costs its own logarithm.
        if (primeiro % folha != 0) {
            visitarParte(primeiro, (primeiro / folha + 1) * folha - 1, visitante);
            primeiro = (primeiro / folha + 1) * folha;
        }
        if (ultimo % folha != folha - 1 && ultimo != quantidade - 1) {
            visitarParte(ultimo / folha * folha, ultimo, visitante);
            ultimo = ultimo / folha * folha - 1;
        }
        // Node indices one past the last, so that the range can close without underflow.
        constexpr std::size_t ramos = std::size_t{1} << bitsDoRamo;
        std::size_t de = primeiro / folha;
        std::size_t fim = ultimo / folha + 1;
        for (std::size_t nivel = 0; de < fim; ++nivel, de /= ramos, fim /= ramos) {
            while (de < fim && de % ramos != 0)
                visitarNo(nivel, de++, primeiro, ultimo, visitante);
            while (de < fim && fim % ramos != 0)
                visitarNo(nivel, --fim, primeiro, ultimo, visitante);
        }
    }

private:
    // Eight children a node: few levels, and the siblings a range takes lie side by side.
    static constexpr int bitsDaFolha = 6;
    static constexpr int bitsDoRamo = 3;
    static constexpr int bitsDoBloco = 16;

    static int bitsDoNivel(std::size_t nivel)
    {
        return bitsDaFolha + bitsDoRamo * static_cast<int>(nivel);
    }

    const double *endereco(std::size_t i) const
    {
        return &blocos[i >> bitsDoBloco][i & ((std::size_t{1} << bitsDoBloco) - 1)];
    }

    // Values de..ate of one leaf, which lie side by side in one block.
    template <class Visitante>
    void visitarParte(std::size_t de, std::size_t ate, Visitante &visitante) const
    {
        const double *v = endereco(de);
        const std::size_t n = ate - de + 1;
        double menor = v[0];
        double maior = v[0];
        for (std::size_t k = 1; k < n; ++k) {
            menor = v[k] < menor ? v[k] : menor;
            maior = v[k] > maior ? v[k] : maior;
        }
        Resumo parte;
        if (classeDe(menor) == ordinaria && classeDe(maior) == ordinaria) {
            parte[ordinaria] = {menor, maior};
        } else {
            for (std::size_t k = 0; k < n; ++k)
                parte[classeDe(v[k])].incluir(v[k]);
        }
        if (visitante.usarResumo(parte))
            return;
        for (std::size_t k = 0; k < n; ++k)
            visitante.usarValor(v[k]);
    }

    // Node `no` of level `nivel`, opened into its children when its summary is refused.
    template <class Visitante>
    void visitarNo(std::size_t nivel, std::size_t no, std::size_t primeiro, std::size_t ultimo,
                   Visitante &visitante) const
    {
        const int bits = bitsDoNivel(nivel);
        const std::size_t inicio = no << bits;
        const std::size_t fim = std::min(((no + 1) << bits) - 1, quantidade - 1);
        if (no >= niveis[nivel].tamanho() || fim < primeiro || inicio > ultimo)
            return;
        if (primeiro <= inicio && fim <= ultimo && visitante.usarResumo(niveis[nivel].resumo(no)))
            return;
        if (nivel == 0) {
            visitarParte(std::max(primeiro, inicio), std::min(ultimo, fim), visitante);
            return;
        }
        for (std::size_t filho = 0; filho < (std::size_t{1} << bitsDoRamo); ++filho)
            visitarNo(nivel - 1, (no << bitsDoRamo) + filho, primeiro, ultimo, visitante);
    }

    // One level's nodes. The ordinary ranges, which nearly every visit reads, lie apart from
    // the poles' so that a visit brings a third of the memory into the cache.
    class Nivel
    {
    public:
        std::size_t tamanho() const { return ordinarias.size(); }
        Resumo resumo(std::size_t no) const
        {
            Resumo r;
            r[ordinaria] = ordinarias[no];
            if (temEnormes[no]) {
                r[negativaEnorme] = enormes[no][0];
                r[positivaEnorme] = enormes[no][1];
            }
            return r;
        }
        void acrescentarNo(const Resumo &r);
        void incluir(std::size_t no, double v);

    private:
        std::vector<Faixa> ordinarias;
        std::vector<std::array<Faixa, 2>> enormes;
        std::vector<bool> temEnormes;
    };

    // niveis[k] node j summarises the values j << (6 + 3k) up to ((j + 1) << (6 + 3k)) - 1; the
    // top level has a single node.
    // Blocks of 65,536 values: growing never moves or doubles what is stored.
    std::vector<std::unique_ptr<double[]>> blocos;
    std::size_t quantidade = 0;
    std::vector<Nivel> niveis;
};
