#include "DetectPitch.h"

#include "DifferenceTable.h"

#include <vector>

namespace corvale {

namespace {

struct Dip {
    std::int32_t edge = -1;
    std::int32_t end = -1;
    bool found() const { return edge >= 0; }
};

// First falling edge at or after `from` (and at least lag 2) whose dip ends before lag N. Values
// equal to the threshold stay inside the dip.
Dip findDip(std::span<const float> D, std::int32_t N, std::int32_t from, float threshold)
{
    std::int32_t j = from;
    while (j <= N) {
        if (D[j] < threshold && D[j - 1] > threshold) {
            std::int32_t e = j + 1;
            while (e <= N && !(D[e] > threshold))
                ++e;
            if (e < N)
                return {j, e};
            // Everything from j to e - 1 lies at or below the threshold, so the next possible
            // edge is after e.
            j = e + 1;
            continue;
        }
        ++j;
    }
    return {};
}

float threshold(std::int32_t k, std::int32_t M)
{
    return static_cast<float>(static_cast<double>(k * M) * 0.1);
}

// The sum of the positive samples of x[first..last], accumulated in single precision with each
// addition rounded. While the exact sum stays within 2^24, every partial sum (they only grow) is an
// integer that a float holds exactly, so the integer sum is the same value and much quicker.
float positiveSumSingle(std::span<const std::int16_t> block, std::int32_t first, std::int32_t last)
{
    std::int64_t exact = 0;
    for (std::int32_t i = first; i <= last; ++i)
        exact += block[i] > 0 ? block[i] : 0;
    if (exact <= (std::int64_t{1} << 24))
        return static_cast<float>(exact);

    float sum = 0.0f;
    for (std::int32_t i = first; i <= last; ++i) {
        if (block[i] > 0)
            sum = sum + static_cast<float>(block[i]);
    }
    return sum;
}

} // namespace

bool LevelBalanced(std::span<const std::int16_t> block, std::int32_t N)
{
    const float s1 = positiveSumSingle(block, 0, N);
    const float s2 = positiveSumSingle(block, N + 1, 2 * N);
    // Both means divide by N, although the first range holds N + 1 samples.
    const float a1 = static_cast<float>(static_cast<double>(s1) / static_cast<double>(N));
    const float a2 = static_cast<float>(static_cast<double>(s2) / static_cast<double>(N));
    const float low = static_cast<float>(static_cast<double>(a2) - static_cast<double>(a2) * 0.5);
    const float high = static_cast<float>(static_cast<double>(a2) * 0.5 + static_cast<double>(a2));
    return low < a1 && a1 < high;
}

PitchAnalysis AnalyseDifferenceTable(std::span<const float> D, std::int32_t sampleRate)
{
    PitchAnalysis result;
    if (D.size() < 2)
        return result;
    const auto N = static_cast<std::int32_t>(D.size() - 1);

    std::int32_t M = 0;
    for (const float value : D) {
        if (value > static_cast<float>(M))
            M = static_cast<std::int32_t>(value);
    }
    result.tableMax = M;

    // Detection at 10, 20, then 30 per cent; the later passes start at lag 3.
    Dip detection;
    std::int32_t k = 1;
    for (; k <= 3; ++k) {
        detection = findDip(D, N, k == 1 ? 2 : 3, threshold(k, M));
        if (detection.found())
            break;
    }
    if (!detection.found())
        return result;
    result.detectionStep = k;
    result.detectionEdge = detection.edge;
    result.detectionEnd = detection.end;

    // Measurement one step higher, always from lag 2.
    const Dip measurement = findDip(D, N, 2, threshold(k + 1, M));
    if (!measurement.found())
        return result;
    result.measurementEdge = measurement.edge;
    result.measurementEnd = measurement.end;

    // The period is the middle of the edge and the first lag back above the threshold.
    const std::int32_t j = measurement.edge;
    const std::int32_t e = measurement.end;
    const float period = static_cast<float>(static_cast<double>(e - j) / 2.0 + static_cast<double>(j));
    result.periodSamples = period;
    result.frequencyHz = static_cast<float>(static_cast<double>(sampleRate) / static_cast<double>(period));
    return result;
}

PitchAnalysis AnalysePitch(std::span<const std::int16_t> block, std::int32_t N, std::int32_t sampleRate,
                           std::vector<float>& table, TableKernel kernel)
{
    table.clear();
    if (N < 1 || N > kMaxWindow || block.size() < 2 * static_cast<std::size_t>(N) + 1)
        return {};
    if (!LevelBalanced(block, N))
        return {};

    std::vector<std::int32_t> sums(static_cast<std::size_t>(N) + 1);
    if (kernel == TableKernel::Fast)
        DifferenceTableFast(block, N, sums);
    else
        DifferenceTablePlain(block, N, sums);

    // Each sum is rounded to single as it is stored; a sum above 2^24 loses its lowest bits.
    table.resize(sums.size());
    for (std::size_t j = 0; j < sums.size(); ++j)
        table[j] = static_cast<float>(sums[j]);

    PitchAnalysis result = AnalyseDifferenceTable(table, sampleRate);
    result.levelBalanced = true;
    return result;
}

PitchAnalysis AnalysePitch(std::span<const std::int16_t> block, std::int32_t N, std::int32_t sampleRate,
                           TableKernel kernel)
{
    std::vector<float> table;
    return AnalysePitch(block, N, sampleRate, table, kernel);
}

float DetectPitch(std::span<const std::int16_t> block, std::int32_t N, std::int32_t sampleRate)
{
    return AnalysePitch(block, N, sampleRate, TableKernel::Fast).frequencyHz;
}

float DetectPitchPlain(std::span<const std::int16_t> block, std::int32_t N, std::int32_t sampleRate)
{
    return AnalysePitch(block, N, sampleRate, TableKernel::Plain).frequencyHz;
}

} // namespace corvale
