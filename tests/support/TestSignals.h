#pragma once

// Test signals made in code with fixed seeds, so every run and every machine sees the same
// samples and no binary fixtures are needed.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace corvale::testing {

inline std::int16_t toSample(double value)
{
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(value), -32768.0, 32767.0));
}

// amplitude * sin(2 pi f i / rate), rounded to the nearest integer.
inline std::vector<std::int16_t> sine(double frequencyHz, double amplitude = 8000.0, std::size_t count = 4410,
                                      double rate = 44100.0)
{
    std::vector<std::int16_t> block(count);
    for (std::size_t i = 0; i < count; ++i)
        block[i] = toSample(amplitude * std::sin(2.0 * std::numbers::pi * frequencyHz * static_cast<double>(i) / rate));
    return block;
}

// A plucked-string-like tone: a fundamental with decaying harmonics.
inline std::vector<std::int16_t> harmonics(double frequencyHz, double amplitude, std::size_t count = 4410,
                                           double rate = 44100.0)
{
    std::vector<std::int16_t> block(count);
    for (std::size_t i = 0; i < count; ++i) {
        double v = 0.0;
        for (int h = 1; h <= 6; ++h)
            v += amplitude / h * std::sin(2.0 * std::numbers::pi * h * frequencyHz * static_cast<double>(i) / rate + h);
        block[i] = toSample(v);
    }
    return block;
}

// Uniform noise over [-amplitude, amplitude]; mt19937's output is fixed by the standard and the
// mapping below is our own, so the samples are the same everywhere.
inline std::vector<std::int16_t> noise(std::uint32_t seed, std::int32_t amplitude, std::size_t count = 4410)
{
    std::mt19937 generator(seed);
    std::vector<std::int16_t> block(count);
    const std::uint32_t span = static_cast<std::uint32_t>(2 * amplitude + 1);
    for (auto& s : block)
        s = static_cast<std::int16_t>(static_cast<std::int32_t>(generator() % span) - amplitude);
    return block;
}

// A sine driven far past full scale: long runs at -32768 and 32767.
inline std::vector<std::int16_t> clipped(double frequencyHz, std::size_t count = 4410)
{
    return sine(frequencyHz, 200000.0, count);
}

inline std::vector<std::int16_t> mix(std::vector<std::int16_t> a, const std::vector<std::int16_t>& b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        a[i] = toSample(static_cast<double>(a[i]) + static_cast<double>(b[i]));
    return a;
}

} // namespace corvale::testing
