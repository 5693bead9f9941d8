#pragma once

#include <complex>
#include <cstddef>
#include <span>
#include <vector>

namespace corvale {

// An in-place radix-2 Fourier transform of one fixed power-of-two size, its twiddles computed
// once. The strum analysis needs one a block, of a few thousand points.
class Fft {
public:
    explicit Fft(std::size_t size);

    std::size_t size() const { return m_size; }
    // data.size() must be size().
    void transform(std::vector<std::complex<double>>& data) const;
    // The first size() / 2 bins of the transform of `input` padded with zeros to size() (no
    // longer than that), by a transform of half the size: the even samples as the real parts,
    // the odd ones as the imaginary parts, taken apart after.
    void transformReal(std::span<const double> input, std::vector<std::complex<double>>& bins) const;

private:
    // The butterflies over `data` of `size` points, in bit-reversed order, with every
    // `twiddleStep`-th twiddle.
    void butterflies(std::vector<std::complex<double>>& data, std::size_t size, std::size_t twiddleStep) const;

    std::size_t m_size;
    std::vector<std::complex<double>> m_twiddles; // e^(-2 pi i k / size), k < size / 2
    std::vector<std::size_t> m_reversed; // bit-reversed index of each position
    std::vector<std::size_t> m_halfReversed; // the same for half the size
};

} // namespace corvale
