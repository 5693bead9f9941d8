/*
 * Computes a radix-2 Fourier transform from tables built in the constructor. Both transforms put
 * their input in bit-reversed order and then run the same butterflies, which rely on that order.
 * The real one packs its samples into half as many complex points and separates the spectrum
 * afterwards. The tables stay constant after construction, and the work is done in the caller's
 * vector.
 */
#include "Fft.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace corvale {

namespace {

// Mirrors the low bits of each index: for size 8, 3 (011) maps to 6 (110). Size 1 has no bits and
// gives just 0.
std::vector<std::size_t> bitReversed(std::size_t size)
{
    std::size_t bits = 0;
    while ((std::size_t{1} << bits) < size)
        ++bits;
    std::vector<std::size_t> reversed(size);
    for (std::size_t i = 0; i < size; ++i) {
        std::size_t r = 0;
        for (std::size_t b = 0; b < bits; ++b)
            r |= ((i >> b) & 1U) << (bits - 1 - b);
        reversed[i] = r;
    }
    return reversed;
}

} // namespace

Fft::Fft(std::size_t size)
    : m_size(size)
    , m_twiddles(size / 2)
{
    // A power of two shares no bit with the number below it: 8 & 7 is 0, but 12 & 11 is 8 and
    // throws.
    if (size < 2 || (size & (size - 1)) != 0)
        throw std::invalid_argument("Fft: the size must be a power of two");
    for (std::size_t k = 0; k < size / 2; ++k)
        m_twiddles[k] = std::polar(1.0, -2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size));
    m_reversed = bitReversed(size);
    m_halfReversed = bitReversed(size / 2);
}

void Fft::butterflies(std::vector<std::complex<double>>& data, std::size_t size, std::size_t twiddleStep) const
{
    for (std::size_t half = 1; half < size; half *= 2) {
        // The twiddles are spaced for the full size, so shorter passes skip through them: with 8
        // points and half = 2, k = 1 uses entry 2, which is -i.
        const std::size_t stride = twiddleStep * (size / (2 * half));
        for (std::size_t start = 0; start < size; start += 2 * half) {
            for (std::size_t k = 0; k < half; ++k) {
                const std::complex<double> odd = m_twiddles[k * stride] * data[start + k + half];
                data[start + k + half] = data[start + k] - odd;
                data[start + k] += odd;
            }
        }
    }
}

void Fft::transform(std::vector<std::complex<double>>& data) const
{
    // Swapping only when i is the smaller index handles each pair once; a second swap would undo
    // the first.
    for (std::size_t i = 0; i < m_size; ++i)
        if (i < m_reversed[i])
            std::swap(data[i], data[m_reversed[i]]);
    butterflies(data, m_size, 1);
}

void Fft::transformReal(std::span<const double> input, std::vector<std::complex<double>>& bins) const
{
    const std::size_t half = m_size / 2;
    bins.assign(half, {});
    const auto sample = [&input](std::size_t t) { return t < input.size() ? input[t] : 0.0; };
    for (std::size_t i = 0; i < half; ++i)
        bins[m_halfReversed[i]] = {sample(2 * i), sample(2 * i + 1)};
    butterflies(bins, half, 2);
    // Z = E + i O, with E and O the transforms of the even and the odd samples; X[k] = E[k] +
    // W^k O[k], and X[half - k] from the same pair of bins.
    const std::complex<double> first = bins[0];
    // Bin 0 has no mirror partner in the array; its even and odd sums are the real and imaginary
    // parts.
    bins[0] = {first.real() + first.imag(), 0.0};
    // At k = half / 2 both writes hit the same bin with the same value.
    for (std::size_t k = 1; k <= half / 2; ++k) {
        const std::complex<double> z = bins[k];
        const std::complex<double> mirror = std::conj(bins[half - k]);
        const std::complex<double> even = 0.5 * (z + mirror);
        const std::complex<double> odd = std::complex<double>{0.0, -0.5} * (z - mirror);
        const std::complex<double> turned = m_twiddles[k] * odd;
        bins[k] = even + turned;
        bins[half - k] = std::conj(even - turned);
    }
}

} // namespace corvale
