#include "StrumAnalyzer.h"

#include "JointPartialFit.h"
#include "SpectrumPeak.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>
#include <utility>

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
// From this long a window on, the strings' entries lie far enough back for their levels to tell
// one that only rings along.
constexpr double kPastEntriesSeconds = 0.6;
constexpr double kQuietestPartial = 8.0; // the strongest partial's amplitude, -72 dB of full scale
// A string is searched this far either side of its note.
constexpr double kSearchCents = 60.0;
// A partial counts when it stands this far over the noise floor and not too far under the
// strongest partial of the strum.
constexpr double kOverNoise = 8.0;
constexpr double kUnderStrongestDb = -50.0;
// A string's lowest partials, those it is searched and told apart by.
constexpr int kFirstPartials = 4;
// A guitar string's stiffness lies well under this. A fit past it comes of a recorded string's
// partial 2 a few cents off the law, or of another string's partial in the way, and would put
// the string's upper partials tens of cents from where they are: its collisions with the other
// strings would be missed, and they would be read from its harmonics.
constexpr double kLargestInharmonicity = 0.001;
// Fitted in a long window to fewer than a string's first four partials, a stiffness rests on a
// recorded string's strays from the law (a nylon E2's partial 3 lies 7 cents sharp, which the law
// explains only by a stiffness of 0.001) and throws the predictions of the partials above tens of
// cents off, where the walk loses them and the others take them for their own; until then it
// stays under this, over any guitar string's own. In a short window, where few partials stand
// clear yet, it is left free.
constexpr double kEarlyInharmonicity = 5e-4;
constexpr int kPasses = 3;
// A coarse search this far from where the string was found in the last pass.
constexpr double kRewalkCents = 3.0;
// The partials of a lower string not read that are looked for under a string read, those the
// string does not share: an octave under, its odd partials from 3 (above 11, a recorded string's
// partials stray too far from the law to be placed); a twelfth under (an A2 under E4), its
// partials 1 and 2 (its 4 and 5 lie among the other strings').
struct LowerString {
    int times; // the string's note over the lower one's
    int first;
    int last;
};
constexpr std::array<LowerString, 2> kLowerStrings{{{2, 3, 11}, {3, 1, 2}}};
// A lower string's partial 2, 3 or 4 off the law: a recorded string's partials stray 3 to 8
// cents, and its fitted stiffness places them a few cents further off, so within this of a
// string's partial 1 it may be that peak. It is where it leaves its place by the law empty: fitted
// jointly with the peak, it holds under this share of the weaker of the lower string's partials
// either side of it, and the peak is no more than so many times as strong as that one (a played
// string's own partial 1 far over them is its own). A muted E4 was read 45 cents sharp for 0.6 s
// from an E2's partial 4 that lay 9 cents off the law, which left E2's place by the law at a
// hundredth of its neighbours'; a played E4 9 cents from an E2's partial 4 on the law left it at
// 1.7 to 2.4 times their weaker one.
constexpr double kAstrayCents = 12.0;
constexpr double kAstrayShare = 0.15;
constexpr double kAstrayLevel = 3.0;
// In resolutions of the window, between partial 1 read as measured and another string's partial.
constexpr double kPartialOneClear = 2.0;
// Another string's partial this close to partial 1 (in resolutions) may be what was measured.
constexpr double kBesideResolutions = 3.0;
// Where a string's own first four partials lie, for the strongest peak among them.
constexpr double kNearbyFrom = 0.9;
constexpr double kNearbyTo = 4.2;
// A peg turned: a partial of the string's own this far off in the newest samples from where the
// whole window has it, in so many blocks running.
constexpr double kRecentSeconds = 0.3;
constexpr double kTurnedCents = 4.0;
constexpr int kTurnedBlocks = 2;
constexpr double kTurnReachCents = 60.0;
constexpr int kTurnPartials = 4;
constexpr double kTurnUnderStrongestDb = -30.0;
constexpr double kTurnNewShare = 0.5;
// A partial a few times over the noise wanders by itself in so short a window: the noise turns
// its phase by about the noise over its amplitude, radians a hop. A turn stands this many such
// wanderings clear (a steel E2's partial 1 18 dB over noise at -50 dBFS wandered 4 to 10 cents).
constexpr double kTurnOverWander = 3.0;
// A string with no partial clear in the newest samples is followed where a window this long
// tells its partial 1 from the others' (a B3 15 cents off its note lies 2 Hz from a low E's
// partial 3), once the whole window is so many times as long: shorter, the two lag alike. A turn
// shows as the two windows' partial 1 this far apart, two blocks running and no further from
// block to block than a peg turns it, not on a peak the whole window held all along (a steel D4
// 30 cents flat was read 35 cents sharp from another string's), and where another of the
// string's partials moved the same way by at least this share (partial 1 of a string off the law
// beats against a partial beside it that the law places a few cents off: a D3 on D2's partial 2
// swung 2 cents in the shorter window). It is let go once the whole window reads within this of
// the shorter one; where the shorter one loses the string meanwhile, once the whole window reads
// within a cent of where the shorter one last put it, stops moving, or after so many blocks. The
// shorter window looks for partial 1 as far from the whole one's reading as a turn takes it.
constexpr double kMiddleSeconds = 0.9;
constexpr double kMiddleOver = 1.5;
constexpr double kMiddleCents = 1.0;
constexpr int kMiddleBlocks = 2;
constexpr double kMiddleStepCents = 8.0;
constexpr double kMiddleShare = 0.25;
constexpr double kMiddleCaughtUpCents = 0.2;
constexpr double kMiddleStillCents = 0.1;
constexpr int kMiddleLostBlocks = 8;
constexpr double kMiddleReachCents = 40.0;

// A string that the long window found only ringing along in so many blocks running before it
// started over for another string rings along until the next strum: judged afresh in the new
// window, a muted B3 ringing along in Drop D lay 22 to 25 dB under the E4 beside it, where a
// played string may lie, after 28 dB in the long window, and was shown for a second. Not kept
// without a window started over: there the long window's own judgement goes on, and kept, the
// played strings it took for ringing along for a while stayed hidden (on the clean electric
// guitars, 88 more of their blocks said "-"). After fewer blocks, a nylon string played in a room
// that the long window had taken for ringing along for a moment stayed hidden.
constexpr int kAlongBlocks = 6;

// Closer than this in `spectrum`, two partials share a peak.
double apartIn(const SlidingSpectrum& spectrum)
{
    return 3.0 * spectrum.resolutionHz() + 0.3;
}

// The weakest partial that counts in `spectrum`: this far over the noise floor, and no further
// than `underStrongestDb` under the strongest partial.
double weakestIn(const SlidingSpectrum& spectrum, double underStrongestDb)
{
    const double noise = 2.0 * spectrum.noiseFloor() / spectrum.windowSum();
    return std::max(kOverNoise * noise,
                    std::pow(10.0, underStrongestDb / 20.0) * 2.0 * spectrum.strongest() / spectrum.windowSum());
}

// The p of the simplest ratio p/q over 1 (q up to 4, p up to 8) within a string's search of
// `ratio`: a string of a note that many times another's has its partials q, 2q, ... on that
// string's p, 2p, ...; 0 where there is none.
int sharedEvery(double ratio)
{
    for (int q = 1; q <= 4; ++q)
        for (int p = q + 1; p <= 8; ++p)
            if (std::gcd(p, q) == 1 && std::abs(1200.0 * std::log2(ratio * q / p)) <= kSearchCents)
                return p;
    return 0;
}

// How far the nearest of `others` lies from `hz`; 0 where there are none.
double nearestApart(double hz, const std::vector<double>& others)
{
    double nearest = 0.0;
    for (const double other : others)
        if (nearest == 0.0 || std::abs(other - hz) < nearest)
            nearest = std::abs(other - hz);
    return nearest;
}

bool anyWithin(double hz, const std::vector<double>& others, double apart)
{
    return std::any_of(others.begin(), others.end(), [&](double other) { return std::abs(other - hz) < apart; });
}

// Partial 1 and the stretch from the partials found so far, the newest partial `number` at `hz`.
void restretch(StringEvidence& evidence, int number, double hz)
{
    StiffString& fit = evidence.fit;
    if (evidence.partials.size() < 2) {
        fit.partialOneHz = hz / (fit.partialHz(number) / fit.partialOneHz);
        return;
    }
    const double largest = evidence.partials.size() >= static_cast<std::size_t>(kFirstPartials) || !evidence.longWindow
        ? kLargestInharmonicity
        : kEarlyInharmonicity;
    if (const std::optional<StiffString> line = StiffString::Fit(evidence.partials, largest))
        fit = *line;
}

std::int32_t keptFactor(std::int32_t sampleRate)
{
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(sampleRate / kLowestKeptRate));
}

} // namespace

void StrumAnalyzer::StringFit::place()
{
    const StiffString string{partialOneHz, inharmonicity};
    for (int number = 1; number <= kPlaced; ++number)
        placed[static_cast<std::size_t>(number)] = string.partialHz(number);
    isPlaced = true;
}

double StrumAnalyzer::StringFit::predict(int number) const
{
    if (isPlaced && number >= 1 && number <= kPlaced)
        return placed[static_cast<std::size_t>(number)];
    return StiffString{partialOneHz, inharmonicity}.partialHz(number);
}

void StrumAnalyzer::StringFit::partialsNear(double hz, double apartHz, int lowest, std::vector<double>& near) const
{
    // A stiff string's upper partials lie sharp of whole multiples, so the one nearest `hz` may be
    // a number either side of the quotient.
    const int nearest = static_cast<int>(std::lround(hz / partialOneHz));
    for (int number = std::max(lowest, nearest - 1); number <= nearest + 1; ++number)
        if (std::abs(predict(number) - hz) < apartHz)
            near.push_back(predict(number));
}

StrumAnalyzer::StrumAnalyzer(const std::array<double, kStrings>& targets, std::int32_t sampleRate)
    : m_sampleRate(std::max<std::int32_t>(1, sampleRate))
    , m_decimator(keptFactor(m_sampleRate), m_sampleRate, kKeptHz)
    , m_onsets(m_sampleRate)
    , m_rate(static_cast<double>(m_sampleRate) / keptFactor(m_sampleRate))
    , m_hop(std::llround(kHopSeconds * m_rate))
    , m_skip(std::llround(kAttackSeconds * m_rate))
    , m_minLength(std::llround(kShortestSeconds * m_rate))
    , m_maxLength(std::llround(kLongestSeconds * m_rate))
    , m_spectrum(m_rate, m_hop, m_maxLength, kKeptHz)
    , m_recentLength(std::llround(kRecentSeconds * m_rate))
    , m_recent(m_rate, m_hop, m_recentLength, kKeptHz)
    , m_middleLength(std::llround(kMiddleSeconds * m_rate))
    , m_middle(m_rate, m_hop, m_middleLength, kKeptHz)
    , m_targets(targets)
{
}

void StrumAnalyzer::setTargets(const std::array<double, kStrings>& hz)
{
    m_targets = hz;
    m_fits = {};
    m_readLength = 0; // nothing read yet against these notes
    forgetTurn();
}

void StrumAnalyzer::reset()
{
    m_decimator.reset();
    m_onsets.reset();
    m_kept.clear();
    m_keptEnd = 0;
    m_onset = -1;
    m_readLength = 0;
    m_fits = {};
    forgetTurn();
}

void StrumAnalyzer::forgetTurn()
{
    m_moved = {};
    m_turned = -1;
    m_holding = {};
    m_alongBlocks = {};
    m_alongKept = {};
    m_middleFollow = {};
}

double StrumAnalyzer::apartHz() const
{
    return apartIn(m_spectrum);
}

bool StrumAnalyzer::measurePeak(double hz, double reachHz, const std::vector<double>& beside, Partial& partial) const
{
    const std::optional<std::size_t> bin = StrongestPeakBin(m_spectrum, hz, reachHz);
    if (!bin)
        return false;
    if (!beside.empty())
        return FitJointly(m_spectrum, PeakVertexHz(m_spectrum, *bin), hz, reachHz, beside, partial);
    // Strings whose partials share no peak with another's meet the same lone peaks again and
    // again; each is measured once a block.
    CachedPeak& cached = m_peaks[*bin];
    if (!cached.done) {
        cached.holds = MeasureLonePeak(m_spectrum, PeakVertexHz(m_spectrum, *bin), cached.partial);
        cached.done = true;
    }
    partial = cached.partial;
    return cached.holds;
}

std::vector<double> StrumAnalyzer::neighbours(double hz, double apart, std::size_t string,
                                              const std::array<StringFit, kStrings>& others) const
{
    std::vector<double> found;
    for (std::size_t j = 0; j < kStrings; ++j) {
        const StringFit& other = others[j];
        if (j != string && other.present && other.partialOneHz > 0.0)
            other.partialsNear(hz, apart, 1, found);
    }
    return found;
}

double StrumAnalyzer::strongestNearby(double targetHz, const std::vector<Partial>& own) const
{
    // The string's own peaks left out: where they share a lobe with another string's (an octave
    // string on its lower octave's), the peak holds the string's own part too.
    const std::vector<double>& magnitudes = m_spectrum.magnitudes();
    const double binHz = m_spectrum.binHz();
    const double apart = apartHz();
    const auto to = std::min(magnitudes.size(), static_cast<std::size_t>(kNearbyTo * targetHz / binHz));
    double strongest = 0.0;
    for (auto bin = static_cast<std::size_t>(kNearbyFrom * targetHz / binHz); bin < to; ++bin) {
        const double hz = static_cast<double>(bin) * binHz;
        if (std::none_of(own.begin(), own.end(), [&](const Partial& p) { return std::abs(p.hz - hz) < apart; }))
            strongest = std::max(strongest, magnitudes[bin]);
    }
    return 2.0 * strongest / m_spectrum.windowSum();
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
        for (int number = 1; number <= kFirstPartials; ++number) {
            const double hz = candidate.predict(number);
            if (hz < kKeptHz && neighbours(hz, apartHz(), string, others).empty())
                score += std::sqrt(m_spectrum.magnitudeAt(hz));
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

StringEvidence StrumAnalyzer::walkPartials(std::size_t string, double partialOneHz,
                                           const std::array<StringFit, kStrings>& others) const
{
    StringEvidence evidence;
    evidence.targetHz = m_targets[string];
    evidence.resolutionHz = m_spectrum.resolutionHz();
    evidence.longWindow = static_cast<double>(m_spectrum.length()) >= kSteadySeconds * m_rate;
    evidence.startedOver = m_turned >= 0;
    evidence.pastEntries = static_cast<double>(m_spectrum.length()) >= kPastEntriesSeconds * m_rate;
    evidence.fit.partialOneHz = partialOneHz;
    evidence.fit.inharmonicity = others[string].present ? others[string].inharmonicity : 0.0;

    const double threshold = weakestIn(m_spectrum, kUnderStrongestDb);
    const int count = std::min(kMostPartials, static_cast<int>(kKeptHz / m_targets[string]));
    for (int number = 1; number <= count && evidence.fit.partialHz(number) < kKeptHz; ++number)
        walkPartial(string, number, threshold, others, evidence);
    lookAround(string, others, evidence);
    return evidence;
}

void StrumAnalyzer::walkPartial(std::size_t string, int number, double threshold,
                                const std::array<StringFit, kStrings>& others, StringEvidence& evidence) const
{
    const double predicted = evidence.fit.partialHz(number);
    // Until two partials fix the stretch, the prediction widens with the partial number.
    const double spread = evidence.partials.size() >= 2 ? 0.004 : 0.006 + 0.0002 * number * number;
    const double reach = std::max(0.75 * m_spectrum.resolutionHz(), spread * predicted);
    Partial partial;
    const std::vector<double> beside = neighbours(predicted, apartHz() + reach, string, others);
    if (!measurePeak(predicted, reach, beside, partial) || partial.amplitude < threshold)
        return;
    // Partial 1 is read as it is measured, so it must stand clear of the partial beside it:
    // closer, the joint fit still holds but leans a cent towards the other (an octave string over
    // its lower octave's partial 2), and the fit of the partials above places it better. Where
    // that fit places it cents from there, on a recorded string, neither can be trusted
    // (`StringPresence`).
    if (number == 1 && anyWithin(partial.hz, beside, kPartialOneClear * m_spectrum.resolutionHz())) {
        evidence.partialOneLeaningHz = partial.hz;
        return;
    }
    partial.number = number;
    partial.alone = beside.empty();
    evidence.partials.push_back(partial);
    if (number == 1) {
        evidence.partialOneHz = partial.hz;
        evidence.partialOneAmplitude = partial.amplitude;
        evidence.partialOneBesideHz = nearestApart(
            partial.hz, neighbours(partial.hz, kBesideResolutions * m_spectrum.resolutionHz(), string, others));
    }
    restretch(evidence, number, partial.hz);
}

void StrumAnalyzer::lookAround(std::size_t string, const std::array<StringFit, kStrings>& others,
                               StringEvidence& evidence) const
{
    const StiffString& fit = evidence.fit;
    const std::vector<double> hiding = neighbours(fit.partialOneHz, apartHz(), string, others);
    evidence.partialOneShared = !hiding.empty();
    evidence.partialOneHiddenByHz = nearestApart(fit.partialOneHz, hiding);
    evidence.partialTwoShared = !neighbours(fit.partialHz(2), apartHz(), string, others).empty();
    evidence.strongestNearby = strongestNearby(m_targets[string], evidence.partials);
    for (std::size_t j = 0; j < kStrings; ++j)
        if (j != string && others[j].cannotTell && m_targets[j] > m_targets[string])
            if (const int every = sharedEvery(m_targets[j] / m_targets[string]); every > 0)
                evidence.untoldMultiples.push_back(every);
}

StrumAnalyzer::StringFit StrumAnalyzer::fitString(std::size_t string,
                                                  const std::array<StringFit, kStrings>& others) const
{
    StringFit fit;
    fit.searched = true;
    const double coarse = coarsePartialOne(string, others);
    if (coarse <= 0.0)
        return fit;
    StringEvidence evidence = walkPartials(string, coarse, others);
    StringVerdict verdict = JudgeString(evidence);
    walkFromLastPlace(string, coarse, others, evidence, verdict);
    fit.present = verdict.present;
    fit.partialOneHz = verdict.partialOneHz;
    fit.cannotTell = verdict.cannotTell;
    fit.ringingAlong = verdict.ringingAlong;
    fit.doubtful = verdict.doubtful;
    fit.level = StringLevel(evidence);
    fit.sounding = verdict.present || verdict.cannotTell;
    for (const Partial& partial : evidence.partials)
        fit.found[static_cast<std::size_t>(partial.number)] = partial.amplitude;
    if (fit.present && onUnreadLowerString(string, evidence.fit, others))
        fit.doubtful = true;
    if (fit.present && !fit.ringingAlong && onLowerPartialAstray(string, fit.partialOneHz, others))
        fit.doubtful = true;
    if (fit.present && onUntoldSeries(string, evidence, others)) {
        fit.present = false;
        fit.cannotTell = true;
    }
    fit.inharmonicity = evidence.fit.inharmonicity;
    // A string not found has no stiffness of its own: a walk that strayed onto the others'
    // partials may have fitted one up to the limit, which would stretch its partials clear of
    // where they lie (a steel D3 on D2's octave).
    const double stiffness = others[string].present ? others[string].inharmonicity : 0.0;
    if (!fit.present && !fit.cannotTell && !fit.ringingAlong
        && (verdict.untoldByFactor || onOthersPartials(string, StiffString{m_targets[string], stiffness}, others)
            || onLowerSeries(string, stiffness, others)))
        fit.cannotTell = true;
    fit.place();
    return fit;
}

void StrumAnalyzer::walkFromLastPlace(std::size_t string, double coarse, const std::array<StringFit, kStrings>& others,
                                      StringEvidence& evidence, StringVerdict& verdict) const
{
    // The coarse search scores only the partials clear of the others' at each candidate, so a
    // candidate that drops one from a neighbour's reach and meets another string's peak there
    // instead can outscore the string's own place (a nylon A2 in Drop D, its partial 1 clear, was
    // searched 15 cents flat, where D3's partial 3 passed for its 4, and said "-"). Not in the
    // strum's first short windows, where the strings are still coming in and a place found early
    // may be an entry's.
    const StringFit& before = others[string];
    if (verdict.present || !(evidence.longWindow || evidence.startedOver) || !before.present || before.ringingAlong
        || std::abs(1200.0 * std::log2(coarse / before.partialOneHz)) <= kRewalkCents)
        return;
    StringEvidence again = walkPartials(string, before.partialOneHz, others);
    if (const StringVerdict second = JudgeString(again); StandsOnPartialOne(again, second)) {
        evidence = std::move(again);
        verdict = second;
    }
}

bool StrumAnalyzer::onOthersPartials(std::size_t string, const StiffString& place,
                                     const std::array<StringFit, kStrings>& others, double slackCents) const
{
    for (int number = 1; number <= kFirstPartials; ++number) {
        const double hz = place.partialHz(number);
        if (hz >= kKeptHz)
            break;
        if (neighbours(hz, apartHz() + CentsOverHz(hz, slackCents), string, others).empty())
            return false;
    }
    return true;
}

bool StrumAnalyzer::onLowerSeries(std::size_t string, double stiffness,
                                  const std::array<StringFit, kStrings>& others) const
{
    for (std::size_t j = 0; j < kStrings; ++j) {
        const StringFit& other = others[j];
        if (j == string || !other.present || other.partialOneHz <= 0.0 || m_targets[j] >= m_targets[string])
            continue;
        for (int number = 2; number <= kFirstPartials; ++number) {
            // Within a recorded string's stray more than the window tells apart: a weak nylon E4
            // on a supple A2's partials 3, 6, 9 and 12 in drop D, the A2's fitted stiffness
            // resting on its strays.
            const double hz = other.predict(number);
            if (std::abs(1200.0 * std::log2(hz / m_targets[string])) <= kSearchCents
                && onOthersPartials(string, StiffString{hz, stiffness}, others, kRecordedStrayCents))
                return true;
        }
    }
    return false;
}

bool StrumAnalyzer::onUnreadLowerString(std::size_t string, const StiffString& fit,
                                        const std::array<StringFit, kStrings>& others) const
{
    return std::any_of(kLowerStrings.begin(), kLowerStrings.end(), [&](const LowerString& under) {
        return unreadUnder(string, under.times, others)
            && lowerPartialStands(string, StiffString{fit.partialOneHz / under.times, fit.inharmonicity}, under.times,
                                  under.first, under.last, others);
    });
}

bool StrumAnalyzer::onLowerPartialAstray(std::size_t string, double partialOneHz,
                                         const std::array<StringFit, kStrings>& others) const
{
    const double reach = 0.75 * m_spectrum.resolutionHz();
    for (std::size_t j = 0; j < kStrings; ++j) {
        const StringFit& other = others[j];
        if (j == string || !other.present || other.partialOneHz <= 0.0 || m_targets[j] >= m_targets[string])
            continue;
        for (std::size_t number = 2; number <= static_cast<std::size_t>(kFirstPartials); ++number) {
            const double lowerHz = other.predict(static_cast<int>(number));
            const double below = other.found[number - 1];
            const double above = other.found[number + 1];
            const double expected = below > 0.0 && above > 0.0 ? std::min(below, above) : std::max(below, above);
            if (other.found[number] > 0.0 || expected <= 0.0
                || std::abs(1200.0 * std::log2(partialOneHz / lowerHz)) > kAstrayCents)
                continue;
            Partial partial;
            const std::vector<double> beside{lowerHz};
            if (measurePeak(partialOneHz, reach, beside, partial) && partial.besideAmplitude < kAstrayShare * expected
                && partial.amplitude < kAstrayLevel * expected)
                return true;
        }
    }
    return false;
}

bool StrumAnalyzer::unreadUnder(std::size_t string, int times, const std::array<StringFit, kStrings>& others) const
{
    for (std::size_t j = 0; j < kStrings; ++j)
        if (j != string && others[j].searched && !others[j].present
            && std::abs(1200.0 * std::log2(m_targets[string] / (times * m_targets[j]))) <= kSearchCents)
            return true;
    return false;
}

bool StrumAnalyzer::lowerPartialStands(std::size_t string, const StiffString& lower, int times, int first, int last,
                                       const std::array<StringFit, kStrings>& others) const
{
    const double threshold = weakestIn(m_spectrum, kUnderStrongestDb);
    for (int number = first; number <= last; ++number) {
        if (number % times == 0)
            continue;
        const double hz = lower.partialHz(number);
        if (hz >= kKeptHz)
            break;
        // Where another string's partial shares the peak, fitted jointly with it: in open G few of
        // the lower octave's odd partials stand alone.
        const double reach = std::max(0.75 * m_spectrum.resolutionHz(), 0.004 * hz);
        Partial partial;
        if (measurePeak(hz, reach, neighbours(hz, apartHz() + reach, string, others), partial)
            && partial.amplitude >= threshold)
            return true;
    }
    return false;
}

bool StrumAnalyzer::onUntoldSeries(std::size_t string, const StringEvidence& evidence,
                                   const std::array<StringFit, kStrings>& others) const
{
    if (evidence.partials.empty())
        return false;
    std::vector<double> near;
    for (std::size_t j = 0; j < kStrings; ++j) {
        const StringFit& other = others[j];
        if (j == string || other.present || !other.sounding || other.partialOneHz <= 0.0
            || m_targets[j] >= m_targets[string])
            continue;
        const bool all = std::all_of(evidence.partials.begin(), evidence.partials.end(), [&](const Partial& p) {
            near.clear();
            other.partialsNear(p.hz, apartHz(), 2, near);
            return !near.empty();
        });
        if (all)
            return true;
    }
    return false;
}

std::array<StrumAnalyzer::StringFit, StrumAnalyzer::kStrings> StrumAnalyzer::fitStrings() const
{
    // Each string's collisions are judged from the others' estimates, which the fits then
    // improve: a few passes, from the last block's.
    std::array<StringFit, kStrings> fits = m_fits;
    std::array<bool, kStrings> comesAndGoes{};
    bool settled = false;
    for (int pass = 0; pass < kPasses && !settled; ++pass) {
        std::array<StringFit, kStrings> next;
        for (std::size_t string = 0; string < kStrings; ++string)
            next[string] = fitString(string, fits);
        // Settled once no string comes or goes and none moves by a thousandth of a hertz.
        settled = true;
        for (std::size_t string = 0; string < kStrings; ++string) {
            comesAndGoes[string] = next[string].present != fits[string].present;
            settled = settled && !comesAndGoes[string]
                && std::abs(next[string].partialOneHz - fits[string].partialOneHz) < 1e-3;
        }
        fits = next;
    }
    // A string still there in one pass and not the next takes the peaks in turn with another,
    // each string's collisions changing with the other's presence: it cannot be told.
    if (!settled)
        for (std::size_t string = 0; string < kStrings; ++string)
            if (comesAndGoes[string] && fits[string].present && !fits[string].ringingAlong)
                fits[string].doubtful = true;
    ringAlongUnderTheOthers(fits);
    return fits;
}

void StrumAnalyzer::ringAlongUnderTheOthers(std::array<StringFit, kStrings>& fits) const
{
    std::array<StringLoudness, kStrings> loudness;
    for (std::size_t string = 0; string < kStrings; ++string)
        loudness[string] = {m_targets[string], fits[string].level, fits[string].present && !fits[string].ringingAlong};
    // Judged against the strings as the passes left them, so that the order does not matter.
    for (std::size_t string = 0; string < kStrings; ++string)
        if (loudness[string].sounds && FarUnderTheStringsBeside(loudness, string)) {
            fits[string].ringingAlong = true;
            fits[string].doubtful = false;
        }
}

StrumReading StrumAnalyzer::analyse(std::span<const std::int16_t> block)
{
    StrumReading reading;
    const bool afterARead = std::exchange(m_readLength, 0) > 0;
    for (MiddleFollow& follow : m_middleFollow)
        follow.shown = false;
    if (m_onsets.feed(block)) {
        m_onset = m_onsets.lastOnset() / m_decimator.factor();
        m_fits = {};
        forgetTurn();
    }
    const std::size_t before = m_kept.size();
    m_decimator.process(block, m_kept);
    m_keptEnd += static_cast<std::int64_t>(m_kept.size() - before);
    const auto keep = static_cast<std::size_t>(m_maxLength + m_hop + 1);
    if (m_kept.size() > 2 * keep)
        m_kept.erase(m_kept.begin(), m_kept.end() - static_cast<std::ptrdiff_t>(keep));

    if (m_onset < 0)
        return reading;
    const std::int64_t length = std::min(m_maxLength, m_keptEnd - (m_onset + m_skip) - m_hop);
    if (length < m_minLength || !m_spectrum.take(m_kept, length)
        || 2.0 * m_spectrum.strongest() / m_spectrum.windowSum() < kQuietestPartial) {
        m_fits = {};
        return reading;
    }
    m_peaks.assign(m_spectrum.magnitudes().size(), {});
    m_readLength = length + m_hop;

    m_fits = fitStrings();
    const bool steady = static_cast<double>(m_spectrum.length()) >= kSteadySeconds * m_rate;
    keepRingingAlong(steady);
    for (std::size_t string = 0; string < kStrings; ++string)
        reading.strings[string] = readingOf(string);
    if (steady)
        m_turned = -1;
    followOnMiddle(steady, reading);
    keepHeld(steady, reading);
    if (const int turned = turnedString(); turned >= 0) {
        // Start over with the newest samples: the older ones hold the string's old pitch.
        m_held = reading;
        m_turned = turned;
        // Only readings from a window long enough to judge whether a string only rings along are
        // held: one from a shorter window may be a muted string's faint peak (a muted steel B3 in
        // Drop D held at -7.7 cents for a second).
        m_holding.fill(steady);
        m_holding[static_cast<std::size_t>(turned)] = false;
        for (std::size_t string = 0; string < kStrings; ++string)
            m_alongKept[string] = m_alongKept[string] || m_alongBlocks[string] >= kAlongBlocks;
        m_alongKept[static_cast<std::size_t>(turned)] = false;
        m_onset = m_keptEnd - m_skip - m_hop - m_recentLength;
        m_moved = {};
    }
    // Not while the strings still come in: there each must show as soon as it reads.
    confirmReadings(afterARead && (steady || m_turned >= 0), reading);
    return reading;
}

void StrumAnalyzer::keepRingingAlong(bool steady)
{
    for (std::size_t string = 0; string < kStrings; ++string) {
        StringFit& fit = m_fits[string];
        // Counted from the window's own judgement, not from what was kept.
        m_alongBlocks[string] = steady && fit.present && fit.ringingAlong ? m_alongBlocks[string] + 1 : 0;
        if (m_alongKept[string] && fit.present) {
            fit.ringingAlong = true;
            fit.doubtful = false;
        }
    }
}

void StrumAnalyzer::confirmReadings(bool afterARead, StrumReading& reading)
{
    const StrumReading unconfirmed = reading;
    if (afterARead)
        for (std::size_t string = 0; string < kStrings; ++string)
            if (reading.strings[string].present && !m_unconfirmed.strings[string].present)
                reading.strings[string] = m_unconfirmed.strings[string];
    m_unconfirmed = unconfirmed;
}

std::int64_t StrumAnalyzer::readSamples(std::size_t string) const
{
    if (m_readLength > 0 && m_middleFollow[string].shown)
        return (m_middleLength + m_hop) * m_decimator.factor();
    return m_readLength * m_decimator.factor();
}

StringReading StrumAnalyzer::readingOf(std::size_t string) const
{
    const StringFit& fit = m_fits[string];
    StringReading out;
    out.cannotTell = fit.cannotTell || fit.doubtful;
    if (!fit.present || fit.ringingAlong || fit.doubtful)
        return out;
    out.present = true;
    out.hz = fit.partialOneHz;
    out.cents = 1200.0 * std::log2(out.hz / m_targets[string]);
    return out;
}

void StrumAnalyzer::keepHeld(bool steady, StrumReading& reading)
{
    // The other strings keep their readings from before until the new window reads them, at most
    // until it is as long as it gets: the strings of a recorded strum settle all at once, so a
    // string read anew shows where it is now. One the new window cannot tell from another string
    // says so: the old reading may have been that string's harmonic. One it finds only ringing
    // along is let go: the old reading, from a window too short to judge that, was a muted
    // string's faint peak beside the others' harmonics. So is one it finds nothing of once it is
    // long enough to judge.
    for (std::size_t string = 0; string < kStrings; ++string) {
        if (!m_holding[string])
            continue;
        const StringReading& now = reading.strings[string];
        if (now.present || now.cannotTell || m_fits[string].ringingAlong || m_spectrum.length() >= m_maxLength
            || (steady && !m_fits[string].present))
            m_holding[string] = false;
        else
            reading.strings[string] = m_held.strings[string];
    }
}

bool StrumAnalyzer::movedLately(std::size_t string, bool turning, double apart, double weakest) const
{
    // The string's lowest partial that stands alone even in the short window, measured in both
    // windows: where a recorded string's partials stray from the law, only the same partial
    // measured twice tells a turned peg.
    const StringFit& fit = m_fits[string];
    for (int number = 1; number <= kTurnPartials && fit.present; ++number) {
        const double hz = fit.predict(number);
        const double reach = CentsOverHz(hz, kTurnReachCents);
        if (!clearLately(string, number, apart))
            continue;
        Partial before;
        Partial recent;
        const std::optional<std::size_t> bin = StrongestPeakBin(m_recent, hz, reach);
        if (!measurePeak(hz, 0.75 * m_spectrum.resolutionHz(), {}, before) || !bin
            || !MeasureLonePeak(m_recent, PeakVertexHz(m_recent, *bin), recent) || recent.amplitude < weakest)
            return false;
        const double noise = 2.0 * m_recent.noiseFloor() / m_recent.windowSum();
        const double wanderHz = noise / recent.amplitude / (2.0 * std::numbers::pi * m_recent.hopSeconds());
        const double wanderCents = 1200.0 * std::log2(1.0 + wanderHz / recent.hz);
        return std::abs(1200.0 * std::log2(recent.hz / before.hz))
            > std::max(kTurnedCents, kTurnOverWander * wanderCents)
            && (turning || !heldAllAlong(hz, recent));
    }
    return false;
}

bool StrumAnalyzer::heldAllAlong(double hz, const Partial& recent) const
{
    // A peak of its own in the whole window, as strong as the newest samples' one: another
    // partial that was there all along, not this one come to a new place.
    const double reach = 0.75 * m_spectrum.resolutionHz();
    const std::optional<std::size_t> own = StrongestPeakBin(m_spectrum, hz, reach);
    const std::optional<std::size_t> there = StrongestPeakBin(m_spectrum, recent.hz, reach);
    return there && there != own
        && 2.0 * m_spectrum.magnitudes()[*there] / m_spectrum.windowSum() >= kTurnNewShare * recent.amplitude;
}

bool StrumAnalyzer::clearLately(std::size_t string, int number, double apart) const
{
    const double hz = m_fits[string].predict(number);
    return hz < kKeptHz && neighbours(hz, apart + CentsOverHz(hz, kTurnReachCents), string, m_fits).empty();
}

bool StrumAnalyzer::measureOnMiddle(std::size_t string, double hz, double weakest, Partial& partial) const
{
    const double reach = CentsOverHz(hz, kMiddleReachCents);
    const std::optional<std::size_t> bin = StrongestPeakBin(m_middle, hz, reach);
    if (!bin)
        return false;
    const std::vector<double> beside = neighbours(hz, apartIn(m_middle) + reach, string, m_fits);
    const double top = PeakVertexHz(m_middle, *bin);
    const bool holds = beside.empty() ? MeasureLonePeak(m_middle, top, partial)
                                      : FitJointly(m_middle, top, hz, reach, beside, partial);
    return holds && partial.amplitude >= weakest;
}

bool StrumAnalyzer::movedOnMiddle(std::size_t string, double shiftCents, double weakest) const
{
    for (int number = 2; number <= kTurnPartials; ++number) {
        const double hz = m_fits[string].predict(number);
        if (hz >= kKeptHz)
            break;
        Partial middle;
        Partial whole;
        const double reach = std::max(0.75 * m_spectrum.resolutionHz(), 0.004 * hz);
        if (!measureOnMiddle(string, hz, weakest, middle)
            || !measurePeak(hz, reach, neighbours(hz, apartHz() + reach, string, m_fits), whole))
            continue;
        const double moved = 1200.0 * std::log2(middle.hz / whole.hz);
        return moved * shiftCents > 0.0 && std::abs(moved) >= kMiddleShare * std::abs(shiftCents);
    }
    return true;
}

void StrumAnalyzer::followOnMiddle(bool steady, StrumReading& reading)
{
    // Only strings the newest samples cannot watch for a turn (`movedLately`), and only once
    // the whole window is long enough to lag the middle one.
    std::array<bool, kStrings> hidden{};
    const double apart = apartIn(m_recent);
    if (steady && static_cast<double>(m_spectrum.length()) >= kMiddleOver * static_cast<double>(m_middleLength))
        for (std::size_t string = 0; string < kStrings; ++string) {
            hidden[string] = reading.strings[string].present && m_fits[string].present;
            for (int number = 1; number <= kTurnPartials && hidden[string]; ++number)
                hidden[string] = !clearLately(string, number, apart);
        }
    if (std::none_of(hidden.begin(), hidden.end(), [](bool h) { return h; })
        || !m_middle.take(m_kept, m_middleLength)) {
        m_middleFollow = {};
        return;
    }
    const double weakest = weakestIn(m_middle, kTurnUnderStrongestDb);
    for (std::size_t string = 0; string < kStrings; ++string) {
        MiddleFollow& follow = m_middleFollow[string];
        if (!hidden[string]) {
            follow = {};
            continue;
        }
        StringReading& row = reading.strings[string];
        const double whole = row.hz;
        const double wholeMoved = follow.wholeHz > 0.0 ? std::abs(1200.0 * std::log2(whole / follow.wholeHz)) : 1e9;
        follow.wholeHz = whole;
        Partial middle;
        if (measureOnMiddle(string, whole, weakest, middle)) {
            const double shift = 1200.0 * std::log2(middle.hz / whole);
            const bool stepped = follow.offHz > 0.0
                && std::abs(1200.0 * std::log2(middle.hz / follow.offHz)) > kMiddleStepCents;
            const bool off = std::abs(shift) > kMiddleCents && !heldAllAlong(whole, middle)
                && movedOnMiddle(string, shift, weakest);
            follow.offBlocks = off ? (stepped ? 1 : follow.offBlocks + 1) : 0;
            follow.offHz = off ? middle.hz : 0.0;
            if (follow.following && std::abs(shift) < kMiddleCaughtUpCents)
                follow.following = false;
            else if (follow.offBlocks >= kMiddleBlocks)
                follow.following = true;
            if (follow.following)
                follow.hz = middle.hz;
            follow.lostBlocks = 0;
            follow.shown = follow.following;
        } else {
            follow.offBlocks = 0;
            follow.offHz = 0.0;
            if (follow.following
                && (std::abs(1200.0 * std::log2(follow.hz / whole)) < kMiddleCents || wholeMoved < kMiddleStillCents
                    || ++follow.lostBlocks > kMiddleLostBlocks))
                follow.following = false;
        }
        if (follow.shown) {
            row.hz = middle.hz;
            row.cents = 1200.0 * std::log2(row.hz / m_targets[string]);
        } else if (follow.following) {
            row = StringReading{};
            row.cannotTell = true;
        }
    }
}

int StrumAnalyzer::turnedString()
{
    // Only a window twice the newest samples' length tells them from the rest.
    if (m_spectrum.length() < 2 * m_recentLength || !m_recent.take(m_kept, m_recentLength))
        return -1;
    const double apart = apartIn(m_recent);
    // A partial too weak in the short window to be measured there cannot tell.
    const double weakest = weakestIn(m_recent, kTurnUnderStrongestDb);
    for (std::size_t string = 0; string < kStrings; ++string) {
        // One peg at a time: while one turns, only it is watched, and it is known to move.
        const bool turning = m_turned == static_cast<int>(string);
        if (m_turned >= 0 && !turning)
            continue;
        m_moved[string] = movedLately(string, turning, apart, weakest) ? m_moved[string] + 1 : 0;
    }
    for (std::size_t string = 0; string < kStrings; ++string)
        if (m_moved[string] >= kTurnedBlocks)
            return static_cast<int>(string);
    return -1;
}

} // namespace corvale
