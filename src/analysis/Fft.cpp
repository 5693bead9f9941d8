#include "Fft.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace corvale {

Fft::Fft(std::size_t size)
    : m_size(size)
    , m_twiddles(size / 2)
    , m_reversed(size)
{
    if (size < 2 || (size & (size - 1)) != 0)
        throw std::invalid_argument("Fft: the size must be a power of two");
    for (std::size_t k = 0; k < size / 2; ++k)
        m_twiddles[k] = std::polar(1.0, -2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size));
    std::size_t bits = 0;
    while ((std::size_t{1} << bits) < size)
        ++bits;
    for (std::size_t i = 0; i < size; ++i) {
        std::size_t r = 0;
        for (std::size_t b = 0; b < bits; ++b)
            r |= ((i >> b) & 1U) << (bits - 1 - b);
        m_reversed[i] = r;
    }
}

void Fft::transform(std::vector<std::complex<double>>& data) const
{
    for (std::size_t i = 0; i < m_size; ++i)
        if (i < m_reversed[i])
            std::swap(data[i], data[m_reversed[i]]);
    for (std::size_t half = 1; half < m_size; half *= 2) {
        const std::size_t stride = m_size / (2 * half);
        for (std::size_t start = 0; start < m_size; start += 2 * half) {
            for (std::size_t k = 0; k < half; ++k) {
                const std::complex<double> odd = m_twiddles[k * stride] * data[start + k + half];
                data[start + k + half] = data[start + k] - odd;
                data[start + k] += odd;
            }
        }
    }
}

} // namespace corvale
