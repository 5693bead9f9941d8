#pragma once

// Partial 1 of a string, measured on its own.
//
// A real string is inharmonic: its upper partials run sharp of whole multiples of the
// fundamental, and a reading of the period (which all partials share only on an ideal string)
// follows them, several cents sharp on a low string. A tuner is true when it shows partial 1.
// Seeded by the period the estimator found, the tracker
//  1. rounds the seed's period to whole samples, P, and mixes the signal down by rate / P: partial
//     1 lands near 0 Hz and every other partial near a multiple of rate / P;
//  2. sums it under a window of three boxcars of P samples (a quadratic spline 3P - 2 samples
//     long) whose spectrum has triple zeros at every multiple of rate / P: the other partials, the
//     mirror image of partial 1 and a seed some cents off all fall into those zeros, however
//     strong the upper partials are and however stretched;
//  3. takes the phase of partial 1 under that window at several places from the block's start
//     (a window half in the previous block when the two follow each other) to its end, unwraps
//     it, fits a quadratic (a cubic where a vibrato bends it) and reads the phase advance from the first sample of the
//     block to the last: the mean frequency of the block's own samples, as exact on a vibrato as on a steady tone.
// It also tells how strong partial 1 is against the whole signal under the window, so that the
// caller can decide whether the measurement holds (a fundamental far under the upper partials
// or under the noise does not) and whether a note is there at all.
//
// The window table depends only on P and is kept between blocks; a block costs a few dot products
// of 3P samples.

#include <cstdint>
#include <span>
#include <vector>

namespace corvale {

struct FundamentalMeasurement {
    double frequencyHz = 0.0; // partial 1's mean frequency over the block; 0 when not measured
    double levelDb = -300.0; // partial 1's power against the signal's under the window, dB
    bool measured = false;
};

class FundamentalTracker {
public:
    // Partial 1 this many dB or more under the signal cannot be measured to a tenth of a cent.
    static constexpr double kMeasurableDb = -30.0;

    // Measures partial 1 near seedHz (within a semitone or so) in `block`. The previous block
    // handed to keep() lends the first window its first half when it is long enough.
    FundamentalMeasurement measure(std::span<const std::int16_t> block, double seedHz, std::int32_t sampleRate);

    // Partial 1's power against the signal's, dB, under one window in the middle of the block,
    // for a partial at `hz`: a check that a note is there, not a measurement.
    double levelDb(std::span<const std::int16_t> block, double hz, std::int32_t sampleRate);

    // Remembers `block` as the one before the next; call it for every block, read or not, so that
    // only blocks that follow each other are joined.
    void keep(std::span<const std::int16_t> block);
    // The next block does not follow the last one kept.
    void forget();

private:
    bool prepare(double hz, std::int32_t sampleRate, std::size_t blockSize);

    std::int32_t m_period = 0; // P of the table
    std::size_t m_length = 0; // the window's samples; the tables are padded with zeros past them
    std::vector<float> m_re; // window x cos, normalised so that the window sums to 1
    std::vector<float> m_im; // window x -sin
    std::vector<float> m_weight;
    std::vector<std::int16_t> m_signal; // the previous block's tail and the block
    std::vector<std::int16_t> m_previous;
};

} // namespace corvale
