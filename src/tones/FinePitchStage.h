#pragma once

// A fine pitch shift after the synthesiser, for what its key tuning cannot do.
//
// The synthesiser plays a key at whole cents only; the rest of a reference tone's correction
// (a fraction of a cent, and wherever a sample drifts over the note) is applied here, by reading
// the synthesiser's output at a rate a little off one: a shift of c cents reads 2^(c/1200) input
// samples per output sample, through a four-point cubic (Catmull-Rom) interpolation. The shift
// follows a schedule of cents per step, restarted by each strike of a note; the last step holds
// on. At no shift the stage passes its input through sample for sample.

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace corvale {

class FinePitchStage {
public:
    // Fills `into` with the next input samples.
    using Source = std::function<void(std::span<float> into)>;

    explicit FinePitchStage(std::size_t stepFrames);

    // A note was struck: its schedule of cents, per step of input from now on.
    void strike(std::vector<float> centsPerStep);

    // The next output samples, pulling from `source` what they need.
    void render(std::span<float> out, const Source& source);

    // The shift in cents now.
    float centsNow() const;

private:
    static constexpr std::size_t kChunk = 64; // output samples per shift update

    void pull(std::size_t needed, const Source& source);

    std::size_t m_stepFrames;
    std::vector<float> m_schedule;
    double m_sinceStrike = 0.0; // input samples since the strike
    std::vector<float> m_input; // m_input[0] is the sample before the one at m_position's floor
    double m_position = 1.0; // of the next output sample, in m_input
};

} // namespace corvale
