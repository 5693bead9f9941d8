#pragma once

#include <complex>
#include <cstddef>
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

private:
    std::size_t m_size;
    std::vector<std::complex<double>> m_twiddles; // e^(-2 pi i k / size), k < size / 2
    std::vector<std::size_t> m_reversed; // bit-reversed index of each position
};

} // namespace corvale
