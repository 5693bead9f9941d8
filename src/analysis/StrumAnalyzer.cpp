#include "StrumAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>

namespace corvale {

namespace {

// The partials read lie under this; the kept samples' band reaches it.
constexpr double kKeptHz = 2500.0;
// The kept rate is the input's divided by a whole factor, no lower than this.
constexpr double kLowestKeptRate = 7000.0;
constexpr double kHopSeconds = 0.1;
constexpr double kAttackSeconds = 0.1; // after the onset: the pick's noise and the strings' entries
constexpr double kShortestSeconds = 0.25;
constexpr double kLongestSeconds = 1.5;
constexpr double kSteadySeconds = 0.8;
// A new strum: a 10 ms slice this many times the recent slices' energy, and not too quiet.
constexpr double kOnsetRise = 6.0;
constexpr double kQuietestOnsetEnergy = 30.0 * 30.0; // a slice's mean square, -61 dB of full scale
constexpr double kQuietestPartial = 8.0; // the strongest partial's amplitude, -72 dB of full scale
constexpr double kOnsetsApartSeconds = 0.3;
// A string is searched this far either side of its note.
constexpr double kSearchCents = 60.0;
constexpr double kOutOfRangeCents = 55.0;
// A partial counts when it stands this far over the noise floor and not too far under the
// strongest partial of the strum.
constexpr double kOverNoise = 8.0;
constexpr double kUnderStrongestDb = -50.0;
// Partial 1 more than this under the string's strongest partial is placed by the fit instead.
constexpr double kPartialOneUsableDb = -30.0;
constexpr int kMostPartials = 16;
constexpr double kLargestInharmonicity = 0.01;
constexpr int kPasses = 3;

double fromDb(double db)
{
    return std::pow(10.0, db / 20.0);
}

double wrapPhase(double phase)
{
    return phase - 2.0 * std::numbers::pi * std::round(phase / (2.0 * std::numbers::pi));
}

std::int32_t keptFactor(std::int32_t sampleRate)
{
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(sampleRate / kLowestKeptRate));
}

std::size_t transformSize(std::int64_t longest)
{
    // Padded to twice the window or more, for bins close enough to find each peak's top.
    std::size_t size = 2;
    while (size < static_cast<std::size_t>(2 * longest))
        size *= 2;
    return size;
}

} // namespace

double StrumAnalyzer::StringFit::predict(int number) const
{
    return StiffString{partialOneHz, inharmonicity}.partialHz(number);
}

StrumAnalyzer::StrumAnalyzer(const std::array<double, kStrings>& targets, std::int32_t sampleRate)
    : m_sampleRate(std::max<std::int32_t>(1, sampleRate))
    , m_decimator(keptFactor(m_sampleRate), m_sampleRate, kKeptHz)
    , m_rate(static_cast<double>(m_sampleRate) / keptFactor(m_sampleRate))
    , m_hop(std::llround(kHopSeconds * m_rate))
    , m_skip(std::llround(kAttackSeconds * m_rate))
    , m_minLength(std::llround(kShortestSeconds * m_rate))
    , m_maxLength(std::llround(kLongestSeconds * m_rate))
    , m_fft(transformSize(m_maxLength))
    , m_targets(targets)
{
}

void StrumAnalyzer::setTargets(const std::array<double, kStrings>& hz)
{
    m_targets = hz;
    m_fits = {};
}

void StrumAnalyzer::reset()
{
    m_decimator.reset();
    m_kept.clear();
    m_keptEnd = 0;
    m_onset = -1;
    m_lastOnsetInput = -1;
    m_inputSamples = 0;
    m_sliceBaseline = 0.0;
    m_fits = {};
}

void StrumAnalyzer::findOnset(std::span<const std::int16_t> block)
{
    const auto slice = static_cast<std::size_t>(std::max<std::int32_t>(1, m_sampleRate / 100));
    const auto apart = static_cast<std::int64_t>(kOnsetsApartSeconds * m_sampleRate);
    for (std::size_t start = 0; start < block.size(); start += slice) {
        const std::size_t end = std::min(block.size(), start + slice);
        double energy = 0.0;
        for (std::size_t i = start; i < end; ++i)
            energy += static_cast<double>(block[i]) * block[i];
        energy /= static_cast<double>(end - start);
        const std::int64_t at = m_inputSamples + static_cast<std::int64_t>(start);
        if (energy > kQuietestOnsetEnergy && energy > kOnsetRise * m_sliceBaseline
            && (m_lastOnsetInput < 0 || at - m_lastOnsetInput >= apart)) {
            m_lastOnsetInput = at;
            m_onset = at / m_decimator.factor();
            m_fits = {};
        }
        m_sliceBaseline = 0.8 * m_sliceBaseline + 0.2 * energy;
    }
    m_inputSamples += static_cast<std::int64_t>(block.size());
}

bool StrumAnalyzer::prepareWindows(std::int64_t length)
{
    const auto firstKept = m_keptEnd - static_cast<std::int64_t>(m_kept.size());
    if (m_keptEnd - m_hop - length < firstKept)
        return false;
    if (length != m_length) {
        m_length = length;
        m_window.resize(static_cast<std::size_t>(length));
        m_windowSum = 0.0;
        for (std::int64_t t = 0; t < length; ++t) {
            // Blackman: its side lobes stay 58 dB down, so a strong partial of one string hides
            // no weak one of another more than three bins away.
            const double phase = 2.0 * std::numbers::pi * static_cast<double>(t) / static_cast<double>(length);
            m_window[static_cast<std::size_t>(t)] = 0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2.0 * phase);
            m_windowSum += m_window[static_cast<std::size_t>(t)];
        }
    }
    // Padded with zeros to four equal quarters, for the transforms.
    m_quarter = (static_cast<std::size_t>(length) + 3) / 4;
    m_current.assign(4 * m_quarter, 0.0);
    m_previous.assign(4 * m_quarter, 0.0);
    const auto currentStart = static_cast<std::size_t>(m_keptEnd - length - firstKept);
    const auto previousStart = static_cast<std::size_t>(m_keptEnd - m_hop - length - firstKept);
    for (std::size_t t = 0; t < static_cast<std::size_t>(length); ++t) {
        m_current[t] = m_window[t] * m_kept[currentStart + t];
        m_previous[t] = m_window[t] * m_kept[previousStart + t];
    }

    m_spectrum.assign(m_fft.size(), {});
    for (std::size_t t = 0; t < static_cast<std::size_t>(length); ++t)
        m_spectrum[t] = m_current[t];
    m_fft.transform(m_spectrum);
    m_magnitude.resize(m_fft.size() / 2);
    m_peaks.assign(m_magnitude.size(), {});
    for (std::size_t k = 0; k < m_magnitude.size(); ++k)
        m_magnitude[k] = std::abs(m_spectrum[k]);

    const double binHz = m_rate / static_cast<double>(m_fft.size());
    const auto low = static_cast<std::size_t>(60.0 / binHz);
    const auto high = std::min(m_magnitude.size() - 1, static_cast<std::size_t>(kKeptHz / binHz));
    std::vector<double> band(m_magnitude.begin() + static_cast<std::ptrdiff_t>(low),
                             m_magnitude.begin() + static_cast<std::ptrdiff_t>(high));
    if (band.empty())
        return false;
    m_strongest = *std::max_element(band.begin(), band.end());
    std::nth_element(band.begin(), band.begin() + static_cast<std::ptrdiff_t>(band.size() / 2), band.end());
    m_noiseFloor = band[band.size() / 2];
    return true;
}

double StrumAnalyzer::magnitudeAt(double hz) const
{
    const double position = hz * static_cast<double>(m_fft.size()) / m_rate;
    const auto below = static_cast<std::size_t>(position);
    if (position < 0.0 || below + 1 >= m_magnitude.size())
        return 0.0;
    const double fraction = position - static_cast<double>(below);
    return m_magnitude[below] * (1.0 - fraction) + m_magnitude[below + 1] * fraction;
}

void StrumAnalyzer::transformAt(double hz, std::complex<double>& now, std::complex<double>& before) const
{
    // Goertzel's recursion, one multiplication a sample, over four quarters of each window at
    // once (eight chains that do not wait on each other); each quarter's sum is turned back to
    // the window's start.
    const double omega = 2.0 * std::numbers::pi * hz / m_rate;
    const double coefficient = 2.0 * std::cos(omega);
    const std::size_t quarter = m_quarter;
    std::array<double, 8> last{};
    std::array<double, 8> previous{};
    for (std::size_t t = 0; t < quarter; ++t) {
        for (std::size_t q = 0; q < 4; ++q) {
            const double nowNext = m_current[q * quarter + t] + coefficient * last[q] - previous[q];
            previous[q] = last[q];
            last[q] = nowNext;
            const double beforeNext = m_previous[q * quarter + t] + coefficient * last[4 + q] - previous[4 + q];
            previous[4 + q] = last[4 + q];
            last[4 + q] = beforeNext;
        }
    }
    const std::complex<double> back = std::polar(1.0, -omega);
    now = {};
    before = {};
    for (std::size_t q = 0; q < 4; ++q) {
        const std::complex<double> turn = std::polar(1.0, -omega * static_cast<double>(q * quarter + quarter - 1));
        now += turn * (last[q] - back * previous[q]);
        before += turn * (last[4 + q] - back * previous[4 + q]);
    }
}

std::complex<double> StrumAnalyzer::windowResponse(double hz) const
{
    const auto length = static_cast<double>(m_length);
    // The sum of e^(-i theta t) over the window's samples, and the Blackman window's three
    // cosines as shifted copies of it.
    const auto sum = [length](double theta) {
        const std::complex<double> one{1.0, 0.0};
        const std::complex<double> denominator = one - std::polar(1.0, -theta);
        if (std::abs(denominator) < 1e-12)
            return std::complex<double>{length, 0.0};
        return (one - std::polar(1.0, -theta * length)) / denominator;
    };
    const double theta = 2.0 * std::numbers::pi * hz / m_rate;
    const double shift = 2.0 * std::numbers::pi / length;
    return 0.42 * sum(theta) - 0.25 * (sum(theta - shift) + sum(theta + shift))
        + 0.04 * (sum(theta - 2.0 * shift) + sum(theta + 2.0 * shift));
}

double StrumAnalyzer::apartHz() const
{
    return 3.0 * resolutionHz() + 0.3;
}

double StrumAnalyzer::unresolvedHz() const
{
    return 1.5 * resolutionHz();
}

double StrumAnalyzer::resolutionHz() const
{
    return m_rate / static_cast<double>(m_length);
}

namespace {

// Solves a x = y for a small square complex system; false when it is close to singular against
// `scale`, the size of a well-separated system's pivots.
bool solve(std::vector<std::vector<std::complex<double>>> a, std::vector<std::complex<double>>& y, double scale)
{
    const std::size_t n = y.size();
    for (std::size_t column = 0; column < n; ++column) {
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < n; ++row)
            if (std::abs(a[row][column]) > std::abs(a[pivot][column]))
                pivot = row;
        if (std::abs(a[pivot][column]) < 0.1 * scale)
            return false;
        std::swap(a[pivot], a[column]);
        std::swap(y[pivot], y[column]);
        for (std::size_t row = column + 1; row < n; ++row) {
            const std::complex<double> factor = a[row][column] / a[column][column];
            for (std::size_t k = column; k < n; ++k)
                a[row][k] -= factor * a[column][k];
            y[row] -= factor * y[column];
        }
    }
    for (std::size_t row = n; row-- > 0;) {
        for (std::size_t k = row + 1; k < n; ++k)
            y[row] -= a[row][k] * y[k];
        y[row] /= a[row][row];
    }
    return true;
}

} // namespace

bool StrumAnalyzer::measurePeak(double hz, double reachHz, const std::vector<double>& beside, Partial& partial) const
{
    const double binHz = m_rate / static_cast<double>(m_fft.size());
    const auto first = static_cast<std::int64_t>(std::floor((hz - reachHz) / binHz));
    const auto last = static_cast<std::int64_t>(std::ceil((hz + reachHz) / binHz));
    std::int64_t best = -1;
    for (std::int64_t k = std::max<std::int64_t>(1, first);
         k <= last && k + 1 < static_cast<std::int64_t>(m_magnitude.size()); ++k) {
        const auto at = static_cast<std::size_t>(k);
        if (m_magnitude[at] >= m_magnitude[at - 1] && m_magnitude[at] > m_magnitude[at + 1]
            && (best < 0 || m_magnitude[at] > m_magnitude[static_cast<std::size_t>(best)]))
            best = k;
    }
    if (best < 0)
        return false;
    const auto at = static_cast<std::size_t>(best);
    if (beside.empty() && m_peaks[at].done) {
        partial = m_peaks[at].partial;
        return m_peaks[at].holds;
    }
    // The top of the peak between bins, from the log magnitudes either side.
    const double left = std::log(m_magnitude[at - 1] + 1e-12);
    const double middle = std::log(m_magnitude[at] + 1e-12);
    const double right = std::log(m_magnitude[at + 1] + 1e-12);
    const double curvature = left - 2.0 * middle + right;
    const double offset = curvature < 0.0 ? std::clamp(0.5 * (left - right) / curvature, -0.5, 0.5) : 0.0;
    double estimate = (static_cast<double>(best) + offset) * binHz;
    const double hopSeconds = static_cast<double>(m_hop) / m_rate;

    Partial measured;
    if (beside.empty()) {
        // A partial at f turns by 2 pi f hop between the two windows.
        bool holds = false;
        std::complex<double> now;
        std::complex<double> before;
        transformAt(estimate, now, before);
        if (std::abs(now) > 0.0 && std::abs(before) > 0.0) {
            const double deviation = wrapPhase(std::arg(now * std::conj(before))
                                               - 2.0 * std::numbers::pi * estimate * hopSeconds);
            measured.hz = estimate + deviation / (2.0 * std::numbers::pi * hopSeconds);
            measured.amplitude = 2.0 * std::abs(now) / m_windowSum;
            // Two components in one peak turn by neither's rate; such a peak is not one partial.
            holds = std::abs(measured.hz - estimate) <= 0.5 * resolutionHz();
        }
        m_peaks[at] = {true, holds, measured};
        partial = measured;
        return holds;
    }

    // Shared with other strings' partials at known places: the amplitudes of all of them at
    // once, in both windows, from the transforms at each one's frequency; then this one's turn.
    const std::size_t n = beside.size() + 1;
    std::vector<std::complex<double>> besideNow(n);
    std::vector<std::complex<double>> besideBefore(n);
    for (std::size_t row = 1; row < n; ++row)
        transformAt(beside[row - 1], besideNow[row], besideBefore[row]);
    for (int round = 0; round < 2; ++round) {
        for (const double other : beside)
            if (std::abs(other - estimate) < unresolvedHz())
                return false;
        std::vector<double> places{estimate};
        places.insert(places.end(), beside.begin(), beside.end());
        std::vector<std::vector<std::complex<double>>> response(n, std::vector<std::complex<double>>(n));
        std::vector<std::complex<double>> now = besideNow;
        std::vector<std::complex<double>> before = besideBefore;
        transformAt(estimate, now[0], before[0]);
        for (std::size_t row = 0; row < n; ++row)
            for (std::size_t column = 0; column < n; ++column)
                response[row][column] = windowResponse(places[row] - places[column]);
        if (!solve(response, now, m_windowSum) || !solve(response, before, m_windowSum))
            return false;
        if (std::abs(now[0]) <= 0.0 || std::abs(before[0]) <= 0.0)
            return false;
        const double deviation = wrapPhase(std::arg(now[0] * std::conj(before[0]))
                                           - 2.0 * std::numbers::pi * estimate * hopSeconds);
        const double next = estimate + deviation / (2.0 * std::numbers::pi * hopSeconds);
        if (std::abs(next - hz) > reachHz + 0.5 * resolutionHz())
            return false;
        measured.hz = next;
        measured.amplitude = 2.0 * std::abs(now[0]);
        estimate = next;
    }
    for (const double other : beside)
        if (std::abs(other - estimate) < unresolvedHz())
            return false;
    partial = measured;
    return true;
}

std::vector<double> StrumAnalyzer::neighbours(double hz, double apart, std::size_t string,
                                              const std::array<StringFit, kStrings>& others) const
{
    std::vector<double> found;
    for (std::size_t j = 0; j < kStrings; ++j) {
        const StringFit& other = others[j];
        if (j == string || !other.present || other.partialOneHz <= 0.0)
            continue;
        const int nearest = static_cast<int>(std::lround(hz / other.partialOneHz));
        for (int number = std::max(1, nearest - 1); number <= nearest + 1; ++number)
            if (std::abs(other.predict(number) - hz) < apart)
                found.push_back(other.predict(number));
    }
    return found;
}

double StrumAnalyzer::coarsePartialOne(std::size_t string, const std::array<StringFit, kStrings>& others) const
{
    const double target = m_targets[string];
    const double prior = others[string].present ? others[string].inharmonicity : 0.0;
    double bestScore = 0.0;
    double bestCents = 0.0;
    for (double cents = -kSearchCents; cents <= kSearchCents; cents += 1.0) {
        StringFit candidate;
        candidate.partialOneHz = target * std::pow(2.0, cents / 1200.0);
        candidate.inharmonicity = prior;
        double score = 0.0;
        for (int number = 1; number <= 4; ++number) {
            const double hz = candidate.predict(number);
            if (hz < kKeptHz && neighbours(hz, apartHz(), string, others).empty())
                score += std::sqrt(magnitudeAt(hz));
        }
        if (score > bestScore) {
            bestScore = score;
            bestCents = cents;
        }
    }
    if (bestScore <= 0.0)
        return 0.0;
    return target * std::pow(2.0, bestCents / 1200.0);
}

StrumAnalyzer::StringFit StrumAnalyzer::fitString(std::size_t string,
                                                  const std::array<StringFit, kStrings>& others) const
{
    StringFit fit;
    const double coarse = coarsePartialOne(string, others);
    if (coarse <= 0.0)
        return fit;
    fit.partialOneHz = coarse;
    fit.inharmonicity = others[string].present ? others[string].inharmonicity : 0.0;

    const double noise = 2.0 * m_noiseFloor / m_windowSum;
    const double threshold = std::max(kOverNoise * noise, fromDb(kUnderStrongestDb) * 2.0 * m_strongest / m_windowSum);
    const int count = std::min(kMostPartials, static_cast<int>(kKeptHz / m_targets[string]));
    double partialOne = 0.0;
    double partialOneAmplitude = 0.0;
    double loudest = 0.0;
    for (int number = 1; number <= count; ++number) {
        const double predicted = fit.predict(number);
        if (predicted >= kKeptHz)
            break;
        // Until two partials fix the stretch, the prediction widens with the partial number.
        const double spread = fit.partials.size() >= 2 ? 0.004 : 0.006 + 0.0002 * number * number;
        const double reach = std::max(0.75 * resolutionHz(), spread * predicted);
        Partial partial;
        if (!measurePeak(predicted, reach, neighbours(predicted, apartHz() + reach, string, others), partial))
            continue;
        if (partial.amplitude < threshold)
            continue;
        partial.number = number;
        fit.partials.push_back(partial);
        loudest = std::max(loudest, partial.amplitude);
        if (number == 1) {
            partialOne = partial.hz;
            partialOneAmplitude = partial.amplitude;
        }
        // Partial 1 and the stretch from the partials so far: (f_h / h)^2 = c0 + c1 h^2.
        if (fit.partials.size() >= 2) {
            if (const std::optional<StiffString> line = StiffString::Fit(fit.partials, kLargestInharmonicity)) {
                fit.inharmonicity = line->inharmonicity;
                fit.partialOneHz = line->partialOneHz;
            }
        } else {
            fit.partialOneHz = partial.hz / (fit.predict(number) / fit.partialOneHz);
        }
    }
    const bool partialOneHolds = partialOne > 0.0 && partialOneAmplitude >= fromDb(kPartialOneUsableDb) * loudest;
    if (partialOneHolds)
        fit.partialOneHz = partialOne;
    // A string is there when its partial 1 is, or, where another string's partial hides it, when
    // two of its own are: the upper partials alone would find a string an octave or a twelfth
    // under every note of the strum.
    // A string heard only in every second (or third) of its partials is another string an
    // octave (or a twelfth) above: partials that share a factor do not make a string.
    int common = 0;
    for (const Partial& p : fit.partials)
        common = std::gcd(common, p.number);
    // Where partial 1 is hidden the fit alone places it: three partials, each where the fit says
    // (two, once the window is long enough to hold their places steady), or the string is not read.
    bool consistent = fit.partials.size() >= 3
        || (fit.partials.size() == 2 && static_cast<double>(m_length) >= kSteadySeconds * m_rate);
    for (const Partial& p : fit.partials)
        consistent = consistent && std::abs(p.hz - fit.predict(p.number)) < 0.5 * resolutionHz();
    const bool partialOneHidden = partialOne <= 0.0 && consistent && common == 1
        && !neighbours(fit.partialOneHz, apartHz(), string, others).empty();
    fit.present = partialOne > 0.0 ? partialOneHolds || fit.partials.size() >= 2 : partialOneHidden;
    if (fit.present) {
        const double cents = 1200.0 * std::log2(fit.partialOneHz / m_targets[string]);
        if (!(std::abs(cents) <= kOutOfRangeCents))
            fit.present = false;
    }
    return fit;
}

StrumReading StrumAnalyzer::analyse(std::span<const std::int16_t> block)
{
    StrumReading reading;
    findOnset(block);
    const std::size_t before = m_kept.size();
    m_decimator.process(block, m_kept);
    m_keptEnd += static_cast<std::int64_t>(m_kept.size() - before);
    const auto keep = static_cast<std::size_t>(m_maxLength + m_hop + 1);
    if (m_kept.size() > 2 * keep)
        m_kept.erase(m_kept.begin(), m_kept.end() - static_cast<std::ptrdiff_t>(keep));

    if (m_onset < 0)
        return reading;
    const std::int64_t length = std::min(m_maxLength, m_keptEnd - (m_onset + m_skip) - m_hop);
    if (length < m_minLength || !prepareWindows(length)) {
        m_fits = {};
        return reading;
    }
    if (2.0 * m_strongest / m_windowSum < kQuietestPartial) {
        m_fits = {};
        return reading;
    }

    std::array<StringFit, kStrings> fits = m_fits;
    for (int pass = 0; pass < kPasses; ++pass) {
        std::array<StringFit, kStrings> next;
        for (std::size_t string = 0; string < kStrings; ++string)
            next[string] = fitString(string, fits);
        // Settled once no string comes or goes and none moves by a thousandth of a hertz.
        bool settled = true;
        for (std::size_t string = 0; string < kStrings; ++string)
            settled = settled && next[string].present == fits[string].present
                && std::abs(next[string].partialOneHz - fits[string].partialOneHz) < 1e-3;
        fits = std::move(next);
        if (settled)
            break;
    }
    m_fits = fits;
    for (std::size_t string = 0; string < kStrings; ++string) {
        if (!fits[string].present)
            continue;
        StringReading& out = reading.strings[string];
        out.present = true;
        out.hz = fits[string].partialOneHz;
        out.cents = 1200.0 * std::log2(out.hz / m_targets[string]);
    }
    return reading;
}

} // namespace corvale
