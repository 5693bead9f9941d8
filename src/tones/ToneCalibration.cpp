#include "ToneCalibration.h"

#include "FundamentalTracker.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace corvale {

namespace {

// Readings further off than this from the key are no partial 1 of it.
constexpr double kMaxErrorCents = 40.0;
constexpr std::size_t kMedianHalf = 2;
constexpr std::size_t kHoldSteps = 20;
// The gain stays within these bounds whatever a broken measurement says.
constexpr double kMinGain = 0.05;
constexpr double kMaxGain = 40.0;

double median(std::vector<float> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

double ToneCalibration::CentsFrom440(double hz)
{
    return 1200.0 * std::log2(hz / 440.0);
}

int ToneCalibration::WholeCentsFor(double wantedCents)
{
    return static_cast<int>(std::lround(wantedCents));
}

int ToneCalibration::WholeCentsWanted(const KeyMeasurement& measured, double wantedCents)
{
    if (measured.errorCents.empty())
        return WholeCentsFor(wantedCents);
    return WholeCentsFor(wantedCents - median(measured.errorCents));
}

bool ToneCalibration::SameZone(int a, int b)
{
    auto zone = [](int cents) { return static_cast<int>(std::floor((cents + 50.0) / 100.0)); };
    return zone(a) == zone(b);
}

KeyMeasurement ToneCalibration::Measure(int key, int tunedCents, std::span<const float> render)
{
    KeyMeasurement result;
    result.key = key;
    result.tunedCents = tunedCents;
    for (const float v : render)
        result.peak = std::max(result.peak, static_cast<double>(std::abs(v)));
    if (result.peak <= 0.0)
        return result;

    // The tracker reads 16-bit blocks: the render, brought to half of full scale.
    const double scale = 16384.0 / result.peak;
    std::vector<std::int16_t> samples(render.size());
    std::transform(render.begin(), render.end(), samples.begin(),
                   [scale](float v) { return static_cast<std::int16_t>(std::lround(v * scale)); });

    const double keyHz = 440.0 * std::exp2((key - 69) / 12.0 + tunedCents / 1200.0);
    FundamentalTracker tracker;
    std::vector<std::optional<float>> steps;
    // Each step is measured over itself and a period and a half either side, so that the
    // tracker's windows (three periods long) fit also on a low string at a low reference.
    const auto period = static_cast<std::size_t>(std::lround(kSampleRate / keyHz));
    const std::size_t span = std::min(samples.size(), kStepFrames + 3 * period);
    for (std::size_t at = 0; at + kStepFrames <= samples.size(); at += kStepFrames) {
        const std::size_t centre = at + kStepFrames / 2;
        const std::size_t from = std::min(centre > span / 2 ? centre - span / 2 : 0, samples.size() - span);
        const FundamentalMeasurement m = tracker.measure(std::span<const std::int16_t>(samples.data() + from, span),
                                                         keyHz, kSampleRate);
        const double cents = m.measured ? 1200.0 * std::log2(m.frequencyHz / keyHz) : 0.0;
        // The first step holds the attack, whose pitch is no partial 1 yet.
        if (at > 0 && m.measured && std::abs(cents) <= kMaxErrorCents)
            steps.emplace_back(static_cast<float>(cents));
        else
            steps.emplace_back();
    }
    const auto first = std::find_if(steps.begin(), steps.end(), [](const auto& s) { return s.has_value(); });
    if (first == steps.end())
        return result;

    // Before the first measured step the note is taken to sound as there; a step that could not
    // be measured as the one before it.
    std::vector<float> raw;
    float last = **first;
    for (const auto& s : steps) {
        if (s)
            last = *s;
        raw.push_back(last);
    }
    // A running median of five keeps a misread step from being played and keeps the steps
    // where a sample's loop begins.
    result.errorCents.resize(raw.size() + 1);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const std::size_t from = i < kMedianHalf ? 0 : i - kMedianHalf;
        const std::size_t to = std::min(raw.size(), i + kMedianHalf + 1);
        result.errorCents[i] = static_cast<float>(median(std::vector<float>(
            raw.begin() + static_cast<std::ptrdiff_t>(from), raw.begin() + static_cast<std::ptrdiff_t>(to))));
    }
    // Past the render the sample plays its loop: what its last second sounded.
    const std::size_t tail = std::min(raw.size(), kHoldSteps);
    result.errorCents.back() = static_cast<float>(
        median(std::vector<float>(raw.end() - static_cast<std::ptrdiff_t>(tail), raw.end())));
    return result;
}

KeyCorrection ToneCalibration::Correct(const KeyMeasurement& measured, double wantedCents)
{
    KeyCorrection correction;
    correction.key = measured.key;
    if (measured.errorCents.empty()) {
        correction.wholeCents = WholeCentsFor(wantedCents);
        correction.restCents = {static_cast<float>(wantedCents - correction.wholeCents)};
        return correction;
    }
    // The key sounds at tunedCents + error(t): whole cents take the typical error, the fine
    // stage the rest at each step.
    correction.wholeCents = WholeCentsWanted(measured, wantedCents);
    if (!SameZone(correction.wholeCents, measured.tunedCents))
        correction.wholeCents = measured.tunedCents; // the measurement holds for this zone only
    correction.restCents.reserve(measured.errorCents.size());
    for (const float error : measured.errorCents)
        correction.restCents.push_back(static_cast<float>(wantedCents - correction.wholeCents - error));
    return correction;
}

double ToneCalibration::GainFor(std::span<const KeyMeasurement> measured, double renderedGain)
{
    double sumDb = 0.0;
    int count = 0;
    for (const KeyMeasurement& m : measured) {
        if (m.peak <= 0.0)
            continue;
        sumDb += 20.0 * std::log10(m.peak);
        ++count;
    }
    if (count == 0)
        return renderedGain;
    const double gain = renderedGain * std::pow(10.0, (kTargetPeakDb - sumDb / count) / 20.0);
    return std::clamp(gain, kMinGain, kMaxGain);
}

} // namespace corvale
