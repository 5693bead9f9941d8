#include "ToneCalibration.h"

#include "DetectPitch.h"
#include "FundamentalTracker.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace corvale {

namespace {

// Readings further off than this from where partial 1 was found are no partial 1 of it.
constexpr double kMaxErrorCents = 40.0;
// The note is held from here on: its attack is over.
constexpr std::size_t kHeldFrom = ToneCalibration::kSampleRate / 10;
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

namespace {

// Partial 1 step by step, seeded at `seedHz`, in cents against `keyHz`; a step stays empty where
// the reading is no partial 1 (further than `windowCents` from the seed, or beyond correction).
std::vector<std::optional<float>> measureSteps(std::span<const std::int16_t> samples, double keyHz, double seedHz,
                                               double windowCents)
{
    FundamentalTracker tracker;
    std::vector<std::optional<float>> steps;
    const double seedCents = 1200.0 * std::log2(seedHz / keyHz);
    // Each step is measured over itself and a period and a half either side, so that the
    // tracker's windows (three periods long) fit also on a low string at a low reference.
    const auto period = static_cast<std::size_t>(std::lround(ToneCalibration::kSampleRate / seedHz));
    const std::size_t span = std::min(samples.size(), ToneCalibration::kStepFrames + 3 * period);
    for (std::size_t at = 0; at + ToneCalibration::kStepFrames <= samples.size(); at += ToneCalibration::kStepFrames) {
        const std::size_t centre = at + ToneCalibration::kStepFrames / 2;
        const std::size_t from = std::min(centre > span / 2 ? centre - span / 2 : 0, samples.size() - span);
        const FundamentalMeasurement m = tracker.measure(samples.subspan(from, span), seedHz,
                                                         ToneCalibration::kSampleRate);
        const double cents = m.measured ? 1200.0 * std::log2(m.frequencyHz / keyHz) : 0.0;
        // The first step holds the attack, whose pitch is no partial 1 yet.
        if (at > 0 && m.measured && std::abs(cents - seedCents) <= windowCents
            && std::abs(cents) <= ToneCalibration::kMaxCorrectableCents)
            steps.emplace_back(static_cast<float>(cents));
        else
            steps.emplace_back();
    }
    return steps;
}

std::optional<double> medianOf(const std::vector<std::optional<float>>& steps)
{
    std::vector<float> values;
    for (const auto& s : steps)
        if (s)
            values.push_back(*s);
    if (values.empty())
        return std::nullopt;
    return median(std::move(values));
}

} // namespace

KeyMeasurement ToneCalibration::Measure(int key, int tunedCents, std::span<const float> render)
{
    KeyMeasurement result;
    result.key = key;
    result.tunedCents = tunedCents;
    double heldPeak = 0.0;
    for (std::size_t i = 0; i < render.size(); ++i) {
        const double v = std::abs(static_cast<double>(render[i]));
        result.peak = std::max(result.peak, v);
        if (i >= kHeldFrom)
            heldPeak = std::max(heldPeak, v);
    }
    result.silent = heldPeak < kSilentPeak;
    if (result.silent)
        return result;

    // The tracker reads 16-bit blocks: the render, brought to half of full scale.
    const double scale = 16384.0 / result.peak;
    std::vector<std::int16_t> samples(render.size());
    std::transform(render.begin(), render.end(), samples.begin(),
                   [scale](float v) { return static_cast<std::int16_t>(std::lround(v * scale)); });

    const double keyHz = 440.0 * std::exp2((key - 69) / 12.0 + tunedCents / 1200.0);
    // The tracker measures near its seed: seeded where the estimator hears the held note when
    // that is within a correction's reach of the key (a sample far off its key), else at the key.
    const std::size_t block = std::min<std::size_t>(samples.size() - kHeldFrom, 4410);
    const float heard = DetectPitch(std::span<const std::int16_t>(samples.data() + kHeldFrom, block), 1498,
                                    kSampleRate);
    const double heardCents = heard > 0.0f ? 1200.0 * std::log2(static_cast<double>(heard) / keyHz) : 0.0;
    const double seedHz = std::abs(heardCents) <= kMaxCorrectableCents ? keyHz * std::exp2(heardCents / 1200.0) : keyHz;
    std::vector<std::optional<float>> steps = measureSteps(samples, keyHz, seedHz, kMaxErrorCents);
    // Seeded again where partial 1 was found, the tracker's zeros sit on its other partials.
    if (const auto found = medianOf(steps); found && std::abs(*found - 1200.0 * std::log2(seedHz / keyHz)) > 5.0)
        steps = measureSteps(samples, keyHz, keyHz * std::exp2(*found / 1200.0), kMaxErrorCents);
    const auto first = std::find_if(steps.begin(), steps.end(), [](const auto& s) { return s.has_value(); });
    if (first == steps.end()) {
        // Partial 1 is nowhere near the key: the estimator says where the note is.
        if (heard > 0.0f)
            result.uncorrectableCents = heardCents;
        return result;
    }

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
    double loudest = 0.0;
    for (const KeyMeasurement& m : measured)
        loudest = std::max(loudest, m.peak);
    if (loudest <= 0.0)
        return renderedGain;
    const double gain = renderedGain * std::pow(10.0, kTargetPeakDb / 20.0) / loudest;
    return std::clamp(gain, kMinGain, kMaxGain);
}

} // namespace corvale
