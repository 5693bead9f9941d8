#include "FundamentalTracker.h"

#include "PhaseAdvance.h"
#include "SpectralWindows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace corvale {

namespace {

constexpr std::size_t kLanes = 16;
constexpr std::size_t kChains = 4;
constexpr std::size_t kStep = kLanes * kChains;
// Phases taken across the block: five places leave one degree of freedom over the cubic.
constexpr int kPlaces = 6;
// The cubic's phase advance is trusted only near the seed: further off, the seed named another
// partial or the phases did not unwrap.
constexpr double kMaxCentsFromSeed = 40.0;
// Over this many radians of misfit the phases do not belong to one partial.
constexpr double kMaxMisfitRadians = 0.25;
// Phases that bend with a vibrato lie further than this from the best quadratic, and the cubic
// fits them that many times better; noise alone fits both alike.
constexpr double kQuadraticMisfitRadians = 0.004;
constexpr double kCubicGain = 2.5;

// A period this share off the table's moves the second partial a hundredth of the way to the
// next zero: still some 80 dB down.
constexpr double kKeepPeriodShare = 0.004;

struct Sums {
    double re = 0.0;
    double im = 0.0;
    double power = 0.0;
};

// The dot products of n samples (n a multiple of kStep: the tables end in zeros) with the window's
// two tables, and with the window alone for the signal's power; the samples are widened to float
// in the same pass. Independent chains of sums keep the vector unit from waiting on the one
// before; the CPU's widest unit is picked at load time.
// (Not under ThreadSanitizer: the clones' resolver runs before its runtime is up.)
#if defined(__GNUC__)
using Floats = float __attribute__((vector_size(kLanes * sizeof(float))));
using Shorts = std::int16_t __attribute__((vector_size(kLanes * sizeof(std::int16_t))));

#if defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
Sums windowSums(const std::int16_t* x, const float* re, const float* im, const float* weight, std::size_t n,
                bool power)
{
    std::array<Floats, kChains> accRe{}, accIm{}, accPower{};
    for (std::size_t i = 0; i < n; i += kStep) {
        for (std::size_t c = 0; c < kChains; ++c) {
            const std::size_t at = i + c * kLanes;
            Shorts samples;
            Floats r, m, w;
            std::memcpy(&samples, x + at, sizeof samples);
            std::memcpy(&r, re + at, sizeof r);
            std::memcpy(&m, im + at, sizeof m);
            const Floats v = __builtin_convertvector(samples, Floats);
            accRe[c] += v * r;
            accIm[c] += v * m;
            if (power) {
                std::memcpy(&w, weight + at, sizeof w);
                accPower[c] += v * v * w;
            }
        }
    }
    Sums sums;
    for (std::size_t c = 1; c < kChains; ++c) {
        accRe[0] += accRe[c];
        accIm[0] += accIm[c];
        accPower[0] += accPower[c];
    }
    for (std::size_t l = 0; l < kLanes; ++l) {
        sums.re += accRe[0][l];
        sums.im += accIm[0][l];
        sums.power += accPower[0][l];
    }
    return sums;
}
#else
Sums windowSums(const std::int16_t* x, const float* re, const float* im, const float* weight, std::size_t n, bool power)
{
    std::array<float, kStep> accRe{}, accIm{}, accPower{};
    for (std::size_t i = 0; i < n; i += kStep) {
        for (std::size_t l = 0; l < kStep; ++l) {
            const auto v = static_cast<float>(x[i + l]);
            accRe[l] += v * re[i + l];
            accIm[l] += v * im[i + l];
            accPower[l] += power ? v * v * weight[i + l] : 0.0f;
        }
    }
    Sums sums;
    for (std::size_t l = 0; l < kStep; ++l) {
        sums.re += accRe[l];
        sums.im += accIm[l];
        sums.power += accPower[l];
    }
    return sums;
}
#endif

// Least-squares polynomial of `degree` (at most 3) through (u, y); false when the points cannot
// carry one.
bool fitPolynomial(const std::array<double, kPlaces>& u, const std::array<double, kPlaces>& y, int degree,
                   std::array<double, 4>& coefficients)
{
    const int terms = degree + 1;
    std::array<std::array<double, 5>, 4> m{};
    for (int i = 0; i < kPlaces; ++i) {
        std::array<double, 4> powers{1.0, u[i], u[i] * u[i], u[i] * u[i] * u[i]};
        for (int r = 0; r < terms; ++r) {
            for (int c = 0; c < terms; ++c)
                m[r][c] += powers[r] * powers[c];
            m[r][4] += powers[r] * y[i];
        }
    }
    for (int col = 0; col < terms; ++col) {
        int pivot = col;
        for (int r = col + 1; r < terms; ++r) {
            if (std::abs(m[r][col]) > std::abs(m[pivot][col]))
                pivot = r;
        }
        if (!(std::abs(m[pivot][col]) > 1e-12))
            return false;
        std::swap(m[col], m[pivot]);
        for (int r = 0; r < terms; ++r) {
            if (r == col)
                continue;
            const double f = m[r][col] / m[col][col];
            for (int c = col; c < terms; ++c)
                m[r][c] -= f * m[col][c];
            m[r][4] -= f * m[col][4];
        }
    }
    coefficients = {};
    for (int r = 0; r < terms; ++r)
        coefficients[r] = m[r][4] / m[r][r];
    return true;
}

double polynomialAt(const std::array<double, 4>& c, double u)
{
    return c[0] + u * (c[1] + u * (c[2] + u * c[3]));
}

double misfitOf(const std::array<double, 4>& c, const std::array<double, kPlaces>& u,
                const std::array<double, kPlaces>& y)
{
    double misfit = 0.0;
    for (int i = 0; i < kPlaces; ++i)
        misfit = std::max(misfit, std::abs(polynomialAt(c, u[i]) - y[i]));
    return misfit;
}

} // namespace

void FundamentalTracker::keep(std::span<const std::int16_t> block)
{
    m_previous.assign(block.begin(), block.end());
}

void FundamentalTracker::forget()
{
    m_previous.clear();
}

bool FundamentalTracker::prepare(double hz, std::int32_t sampleRate, std::size_t blockSize)
{
    if (!(hz > 0.0) || sampleRate <= 0)
        return false;
    const double periodSamples = sampleRate / hz;
    if (!(periodSamples >= 8.0) || periodSamples * 3.0 > static_cast<double>(blockSize))
        return false;
    // Any whole period within a sample of the seed's puts the other partials into the window's
    // zeros; keeping the table's while it is that close spares rebuilding it for a pitch that
    // wavers across a rounding boundary.
    if (m_period > 0 && std::abs(periodSamples - m_period) < kKeepPeriodShare * m_period)
        return true;
    const auto P = static_cast<std::int32_t>(std::lround(periodSamples));
    const std::vector<double> w = TripleBoxcarWeights(P);
    const std::size_t length = w.size();
    m_weight.assign(length, 0.0f);
    double total = 0.0;
    for (const double weight : w)
        total += weight;
    m_re.resize(length);
    m_im.resize(length);
    // The mixing repeats every P samples: one turn of cosines and sines serves all three.
    const double omega = 2.0 * std::numbers::pi / P;
    std::vector<double> cosines(static_cast<std::size_t>(P)), sines(static_cast<std::size_t>(P));
    for (std::int32_t n = 0; n < P; ++n) {
        cosines[static_cast<std::size_t>(n)] = std::cos(omega * n);
        sines[static_cast<std::size_t>(n)] = std::sin(omega * n);
    }
    for (std::size_t n = 0; n < length; ++n) {
        const std::size_t phase = n % static_cast<std::size_t>(P);
        m_re[n] = static_cast<float>(w[n] / total * cosines[phase]);
        m_im[n] = static_cast<float>(-w[n] / total * sines[phase]);
        m_weight[n] = static_cast<float>(w[n] / total);
    }
    const std::size_t padded = (length + kStep - 1) / kStep * kStep;
    m_re.resize(padded, 0.0f);
    m_im.resize(padded, 0.0f);
    m_weight.resize(padded, 0.0f);
    m_length = length;
    m_period = P;
    return true;
}

double FundamentalTracker::levelDb(std::span<const std::int16_t> block, double hz, std::int32_t sampleRate)
{
    if (!prepare(hz, sampleRate, block.size()))
        return -300.0;
    const std::size_t length = m_length;
    const std::size_t start = (block.size() - length) / 2;
    m_signal.assign(block.begin() + static_cast<std::ptrdiff_t>(start),
                    block.begin() + static_cast<std::ptrdiff_t>(start + length));
    m_signal.resize(m_re.size(), 0);
    const Sums s = windowSums(m_signal.data(), m_re.data(), m_im.data(), m_weight.data(), m_re.size(), true);
    const double partial = 2.0 * (s.re * s.re + s.im * s.im);
    if (!(s.power > 0.0) || !(partial > 0.0))
        return -300.0;
    return 10.0 * std::log10(std::min(1.0, partial / s.power));
}

FundamentalMeasurement FundamentalTracker::measure(std::span<const std::int16_t> block, double seedHz,
                                                   std::int32_t sampleRate)
{
    FundamentalMeasurement result;
    if (!prepare(seedHz, sampleRate, block.size()))
        return result;
    const std::size_t length = m_length;
    const std::size_t half = (length - 1) / 2;
    const std::size_t B = block.size();

    // The signal from half a window before the block's start when the previous block lends it.
    const bool joined = m_previous.size() >= half;
    const std::size_t lead = joined ? half : 0;
    m_signal.resize(lead + B);
    std::copy(m_previous.end() - static_cast<std::ptrdiff_t>(lead), m_previous.end(), m_signal.begin());
    std::copy(block.begin(), block.end(), m_signal.begin() + static_cast<std::ptrdiff_t>(lead));

    // Window starts in m_signal; a window starting at s is centred on block sample s - lead + half.
    const std::size_t lastStart = m_signal.size() - length;
    // The tables' zeros past the window read this far past the signal.
    m_signal.resize(m_signal.size() + (m_re.size() - length), 0);
    if (lastStart < B / 3)
        return result;

    const std::int32_t P = m_period;
    const double omega = 2.0 * std::numbers::pi / P;
    std::array<double, kPlaces> u{}, phase{};
    double power = 0.0, partial = 0.0;
    for (int i = 0; i < kPlaces; ++i) {
        const std::size_t start = lastStart * static_cast<std::size_t>(i) / (kPlaces - 1);
        const bool middle = i == kPlaces / 2;
        const Sums s = windowSums(m_signal.data() + start, m_re.data(), m_im.data(), m_weight.data(), m_re.size(),
                                  middle);
        // The tables start their mixing phase at the window's first sample; the signal's own
        // mixing phase there is omega * start.
        const double mixing = omega * static_cast<double>(start % static_cast<std::size_t>(P));
        phase[i] = std::atan2(s.im, s.re) - mixing;
        const double centre = static_cast<double>(start) - static_cast<double>(lead) + static_cast<double>(half);
        u[i] = centre / static_cast<double>(B);
        if (middle) {
            power = s.power;
            partial = 2.0 * (s.re * s.re + s.im * s.im);
        }
    }
    if (power > 0.0 && partial > 0.0)
        result.levelDb = 10.0 * std::log10(std::min(1.0, partial / power));
    for (int i = 1; i < kPlaces; ++i)
        phase[i] = phase[i - 1] + WrapPhase(phase[i] - phase[i - 1]);

    // A steady or steadily gliding partial has a quadratic phase, and a quadratic through six
    // phases is little moved by noise; a vibrato bends it further, and only a cubic follows it to
    // the block's edges.
    std::array<double, 4> fit{};
    if (!fitPolynomial(u, phase, 2, fit))
        return result;
    double misfit = misfitOf(fit, u, phase);
    std::array<double, 4> cubic{};
    if (misfit > kQuadraticMisfitRadians && fitPolynomial(u, phase, 3, cubic)) {
        const double cubicMisfit = misfitOf(cubic, u, phase);
        if (misfit > kCubicGain * cubicMisfit) {
            fit = cubic;
            misfit = cubicMisfit;
        }
    }

    // The phase advance from the first sample of the block to the one after its last.
    const double advance = polynomialAt(fit, 1.0) - polynomialAt(fit, 0.0);
    const double hz = (omega + advance / static_cast<double>(B)) * sampleRate / (2.0 * std::numbers::pi);
    if (!(hz > 0.0))
        return result;
    const double centsFromSeed = 1200.0 * std::log2(hz / seedHz);
    if (misfit > kMaxMisfitRadians || std::abs(centsFromSeed) > kMaxCentsFromSeed || result.levelDb < kMeasurableDb)
        return result;
    result.frequencyHz = hz;
    result.measured = true;
    return result;
}

} // namespace corvale
