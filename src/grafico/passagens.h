// Where a chart's points have passed, against the angle: for each whole degree, the value drawn
// there, the segments that leave it for the angles up to ten degrees away and whether a point
// stood alone there. A point that comes back to an angle with the same value adds nothing, so
// that a drawing costs the degrees in view, however many runs back and forth passed there.
// Points whose value differs from their angle's first (no chart of the window has any) are kept
// aside, each segment and dot of theirs as it came. QT_QPA_PLATFORM=offscreen
// build/bench/bench_tick, "angle_repaint_us scale=1.00 runs=100000", without the kept image
// (imagemDasPassagens.h): 107 µs with these, 23,467 visiting every run of the history.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class Passagens
{
public:
    // Points further apart in degrees are not joined: a jump, or a step too large to trace.
    static constexpr std::int64_t maiorLigacao = 10;

    struct Ponto
    {
        std::int32_t angulo;
        double valor;
    };
    struct Segmento
    {
        Ponto de;
        Ponto ate;
    };
    // One degree's passages: bit maiorLigacao + d of `ligacoes` for a segment to angulo + d.
    struct Celula
    {
        std::int32_t angulo;
        double valor;
        std::uint32_t ligacoes;
        bool sozinho;
    };

    // What a point added to the drawing, if anything: a segment, a dot left alone, or both.
    struct Novidade
    {
        std::optional<Segmento> segmento;
        std::optional<Ponto> sozinho;
    };

    // The next point, in order; `cortado`: the series' line is cut before it.
    Novidade acrescentar(Ponto p, bool cortado);
    void limpar();
    std::size_t quantidade() const { return total; }

    // The degrees from de to ate that hold anything, in order.
    std::vector<Celula> celulas(std::int64_t de, std::int64_t ate) const;
    const std::vector<Segmento> &segmentosAvulsos() const { return avulsos; }
    const std::vector<Ponto> &pontosAvulsos() const { return sozinhosAvulsos; }
    // The last points at one place while nothing joins them yet: a dot unless they are a gap.
    std::optional<Ponto> pendente() const;

private:
    // A degree's cell within its block of 256 degrees, by its place there.
    struct Guardada
    {
        double valor;
        std::uint32_t ligacoes;
        std::uint8_t lugar;
        bool sozinho;
    };
    static constexpr int bitsDoBloco = 8;

    Guardada *celula(Ponto p);
    // Whether that was new.
    bool ligar(Ponto de, Ponto ate);
    bool deixarSozinho(Ponto p);

    // Blocks by angle >> bitsDoBloco, each its cells in order: few bytes a degree where the
    // points pass degree by degree, and no block for the degrees they never reach.
    std::map<std::int32_t, std::vector<Guardada>> blocos;
    std::vector<Segmento> avulsos;
    std::vector<Ponto> sozinhosAvulsos;
    std::size_t total = 0;
    Ponto anterior{};
    bool anteriorCortado = false;
    // Whether a segment reaches the points at the last place.
    bool ultimoLigado = false;
};
