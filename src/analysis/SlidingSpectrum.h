#pragma once

// The strum's spectrum: a Blackman window over the newest samples and the same window a hop
// earlier, the newer one's magnitudes by a padded transform (where the peaks are), and the
// transform of both at any one frequency (how a partial's phase advances between them).

#include "Fft.h"

#include <complex>
#include <cstdint>
#include <span>
#include <vector>

namespace corvale {

class SlidingSpectrum {
public:
    // `rate`: of the samples; `hop`: samples between the two windows; `longest`: the longest
    // window taken; the noise floor and the strongest peak are judged from 60 Hz to `topHz`.
    SlidingSpectrum(double rate, std::int64_t hop, std::int64_t longest, double topHz);

    // Windows the last `length` of `samples`, and the `length` a hop before them; false where
    // `samples` is too short for both, or the band holds no bins.
    bool take(std::span<const float> samples, std::int64_t length);

    double rate() const { return m_rate; }
    double hopSeconds() const { return static_cast<double>(m_hop) / m_rate; }
    std::int64_t length() const { return m_length; }
    double windowSum() const { return m_windowSum; }
    double binHz() const { return m_rate / static_cast<double>(m_fft.size()); }
    double resolutionHz() const { return m_rate / static_cast<double>(m_length); } // one over the window
    // The band's median and largest bin magnitude.
    double noiseFloor() const { return m_noiseFloor; }
    double strongest() const { return m_strongest; }

    // The newer window's magnitude in each bin, and between bins, by straight lines.
    const std::vector<double>& magnitudes() const { return m_magnitude; }
    double magnitudeAt(double hz) const;
    // The transforms of the newer window and the older one at `hz`.
    void transformAt(double hz, std::complex<double>& now, std::complex<double>& before) const;
    // The window's own transform `hz` away from a component.
    std::complex<double> windowResponse(double hz) const;

private:
    double m_rate;
    std::int64_t m_hop;
    double m_topHz;
    Fft m_fft;

    std::int64_t m_length = 0;
    std::vector<double> m_window;
    double m_windowSum = 0.0;
    std::size_t m_quarter = 0;
    std::vector<double> m_current; // window x samples, ending with the newest
    // It and the same one hop earlier, each in four quarters padded with zeros, interleaved
    // step by step.
    std::vector<double> m_lanes;
    std::vector<std::complex<double>> m_spectrum;
    std::vector<double> m_magnitude;
    double m_noiseFloor = 0.0;
    double m_strongest = 0.0;
};

} // namespace corvale
