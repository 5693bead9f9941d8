#include "StringPresence.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace corvale {

namespace {

// Partial 1 more than this under the string's strongest partial is placed by the partials above
// it instead. A recorded low string's partial 1 lies 30 to 40 dB under its partial 2 and is still
// read to half a cent where it is found, while its upper partials, off the law, place it cents
// away.
constexpr double kPartialOneUsableDb = -40.0;
constexpr double kOutOfRangeCents = 55.0;
// A played string's partials reach within this of the strongest peak around them, even with a
// weak partial 1 or as the strum's softest string; before the window is long enough for the
// levels to settle, within the second.
constexpr double kRingingAlongDb = -26.0;
constexpr double kRingingAlongShortDb = -40.0;
// In a short window past the strings' entries, blurred more by the others' partials than a long
// one. Of the played recorded strings' blocks in such windows, 2 in 3,300 lay 28 to 30 dB under
// the peaks around them; the muted strings ringing along shown there mostly did.
constexpr double kRingingAlongSettledDb = -28.0;
// Partial 1 beside another string's partial this far from where the string's own upper partials
// place it is not trusted.
constexpr double kDoubtfulCents = 2.5;
// A string whose partial 1 is not heard, where nothing hides it, is there by so many partials of
// its own, so many of them in peaks of their own, and the lowest no higher than this.
constexpr std::size_t kUnheardLeast = 4;
constexpr std::ptrdiff_t kUnheardAlone = 3;
constexpr int kUnheardLowest = 3;
// In a peak shared with other strings' partials, theirs are there too where the strongest of them
// is at least this share of the string's own, fitted jointly.
constexpr double kBesideThereShare = 0.25;
// Under a higher string that cannot be told, the partials this string does not share with it, up
// to this one (above, a recorded string's strays blur whose a partial is), reach within so far of
// the strongest it does share: a played string's own partials are no weaker than its others, an
// unplayed one ringing along under the higher string is 30 to 40 dB down.
constexpr int kOwnHighest = 8;
constexpr double kOwnUnderUntoldDb = -36.0;

// Partial 1 not read as measured is placed from so many of the lowest partials above it.
constexpr int kPlacingPartials = 2;
// Closer than this (in resolutions of the window, and a recorded string's stray more) to another
// string's partial, a hidden partial 1 cannot be placed from the partials above it in a long
// window: a recorded string's partials stray from whole multiples of its partial 1 by cents, so
// they place it only to within a few (a steel B3 nearly on E2's partial 3 read 2 to 4 cents flat;
// a B3 off the law placed 5 cents flat, E2's partial 3 a resolution from there), and nothing shows
// where it is itself.
constexpr double kHiddenUnresolved = 0.5;

// A played string sounds within this of the loudest string a fifth or less from it: in the recorded
// strums its partials 1 and 2 lie within 25 dB of that string's, and with the strings struck at
// velocities anywhere from 40 to 127, within 28 dB in all but 11 of 28,700 blocks; an unplayed
// string ringing along lies 30 to 40 dB under the level it would have. Against the strings beside
// it only: a nylon guitar's top strings lie 30 dB and more under its bass strings' partial 2.
constexpr double kUnderTheStringsBesideDb = -28.0;
constexpr double kBesideSemitones = 7.0;

// Partial 1 the only partial found that stands in a peak of its own: those above may all be other
// strings' harmonics that the walk took for this string's (a muted D2 in drop D, its partials 4, 6
// and 9 on D3's, A2's and E4's), and partial 1 alone tells its level. A played string's, even a weak
// one, lies within 36 dB of the strongest other peak around it in all but 8 of the recorded strums'
// 56,000 played blocks; that muted D2's lay 40 dB under.
constexpr double kOnlyPartialOneDb = -36.0;

bool OnlyPartialOneOfItsOwn(const StringEvidence& evidence)
{
    return evidence.partialOneHz > 0.0 && evidence.partials.size() >= 2
        && std::none_of(evidence.partials.begin(), evidence.partials.end(),
                        [](const StringPartial& p) { return p.number > 1 && p.alone; });
}

// Far under the strongest other peak around it, judged where the level shows (`StringLevel`), and
// in a short window only further down: far down before the strings' levels settle, less far once
// they have (a window past their entries, or one that started over while they rang: a muted string
// ringing along 30 to 40 dB down was shown after every settling note's restart).
bool Faint(const StringEvidence& evidence)
{
    if (OnlyPartialOneOfItsOwn(evidence)
        && evidence.partialOneAmplitude < std::pow(10.0, kOnlyPartialOneDb / 20.0) * evidence.strongestNearby)
        return true;
    const double level = StringLevel(evidence);
    const double under = evidence.longWindow           ? kRingingAlongDb
        : evidence.pastEntries || evidence.startedOver ? kRingingAlongSettledDb
                                                       : kRingingAlongShortDb;
    return level > 0.0 && level < std::pow(10.0, under / 20.0) * evidence.strongestNearby;
}

std::ptrdiff_t Alone(const std::vector<StringPartial>& partials)
{
    return std::count_if(partials.begin(), partials.end(), [](const StringPartial& p) { return p.alone; });
}

// Partial 1 not heard, where nothing hides it: a nylon string's, far under its partials 2 and 3.
// Its partials above are its own where they are many, low ones among them, and most stand in
// peaks of their own: the harmonics of another string that pass for a string's stand on that
// string's partials, or lie high.
bool UnheardPartialOne(const StringEvidence& evidence)
{
    const std::vector<StringPartial>& partials = evidence.partials;
    return evidence.longWindow && partials.size() >= kUnheardLeast && Alone(partials) >= kUnheardAlone
        && partials.front().number <= kUnheardLowest;
}

// Partial 1 found while a higher string that cannot be told lies on the string's series: the
// peaks the two share may all be that string's, and this one's own partials must stand beside
// them. Far under, it may be an unplayed string ringing along under a played one (a muted D2
// under a D3 in drop D, read from D3's partials and its own faint partial 1); within 26 dB where
// partial 1 is the only one of its own, as it is for that D2 (a played string's partials 3 and 5
// are there too).
bool UnderAnUntoldString(const StringEvidence& evidence)
{
    if (evidence.untoldMultiples.empty() || evidence.partialOneHz <= 0.0)
        return false;
    const auto shared = [&](int number) {
        return std::any_of(evidence.untoldMultiples.begin(), evidence.untoldMultiples.end(),
                           [&](int every) { return number % every == 0; });
    };
    double own = 0.0;
    double theirs = evidence.strongestNearby;
    bool partialOneAlone = true;
    for (const StringPartial& p : evidence.partials) {
        if (shared(p.number)) {
            theirs = std::max(theirs, p.amplitude);
        } else if (p.number <= kOwnHighest) {
            own = std::max(own, p.amplitude);
            partialOneAlone = partialOneAlone && p.number == 1;
        }
    }
    const double under = partialOneAlone ? kRingingAlongDb : kOwnUnderUntoldDb;
    return own < std::pow(10.0, under / 20.0) * theirs;
}

// Where partial `p` places partial 1, by the fit's stretch.
double PlacedPartialOne(const StiffString& fit, const StringPartial& p)
{
    return p.hz / (fit.partialHz(p.number) / fit.partialOneHz);
}

// Partial 1 as measured beside another string's partial, and away from where the string's own
// upper partials place it: the peak may be the other's, strayed from the law (an octave string's
// partial 1 on its lower octave's partial 2).
bool PartialOneDoubtful(const StringEvidence& evidence)
{
    if (evidence.partialOneBesideHz <= 0.0)
        return false;
    std::vector<double> implied;
    for (const StringPartial& p : evidence.partials)
        if (p.number > 1)
            implied.push_back(PlacedPartialOne(evidence.fit, p));
    if (implied.size() < 2)
        return false;
    const auto middle = implied.begin() + static_cast<std::ptrdiff_t>(implied.size() / 2);
    std::nth_element(implied.begin(), middle, implied.end());
    return std::abs(1200.0 * std::log2(evidence.partialOneHz / *middle)) > kDoubtfulCents;
}

// Partial 1 where the two lowest partials found above it place it by the fit's stretch. A recorded
// string's partials stray from the law further the higher they lie, so the fit of them all places
// partial 1 cents from where it is (a steel B3 1.5 cents flat, a steel low D 3 to 4 cents sharp);
// the lowest ones are off by their own strays alone, and two of them read steadier than one.
double FromLowestPartials(const StringEvidence& evidence)
{
    double sum = 0.0;
    int count = 0;
    for (const StringPartial& p : evidence.partials)
        if (p.number > 1 && count < kPlacingPartials) {
            sum += PlacedPartialOne(evidence.fit, p);
            ++count;
        }
    return count ? sum / count : evidence.fit.partialOneHz;
}

// Partial 1 placed from the partials above it, where the joint fit measured it too near another
// string's partial to read it as measured, and the two lie cents apart: the fit leans a cent at the
// most, so the partials above have strayed from the law, or the peak is the other string's strayed
// partial (an E4 off the law in drop D placed 5 cents flat from its partials 2 and 4, where its
// partial 1 stood beside A2's partial 3).
bool PlacedAwayFromLeaning(const StringEvidence& evidence, const StringVerdict& verdict)
{
    return !verdict.fromPartialOne && evidence.partialOneLeaningHz > 0.0
        && std::abs(1200.0 * std::log2(evidence.partialOneLeaningHz / verdict.partialOneHz)) > kDoubtfulCents;
}

// Partial 1 placed from the partials above it in a window that started over while the strings rang:
// a recorded string's partials stray from the law by 3 to 8 cents, and the short window reads too
// few of them, mostly beside the others', to place it nearer (an E4 under E2's partial 4 placed 5
// cents sharp after a settling note's restart). Past the strum's first second the row need not
// show a value at once: it cannot be told until the window is long, which asks more of them.
bool PlacedByStrays(const StringEvidence& evidence, const StringVerdict& verdict)
{
    return evidence.startedOver && !verdict.fromPartialOne;
}

// Partial 1 not measured: the string is there by its partials above it, where they lie each where
// the fit says and share no factor, and either another string's partial hides partial 1 (and the
// partials above can place it) or partial 1 is too weak to be heard.
bool ThereByUpperPartials(const StringEvidence& evidence, int common)
{
    const std::vector<StringPartial>& partials = evidence.partials;
    // Two partials do in a long window where one stands in a peak of its own: two that both share
    // other strings' peaks may be those strings' strayed harmonics (a muted B3 from D3's partial 5
    // and E4's partial 6).
    const bool enough = partials.size() >= 3 || (partials.size() == 2 && evidence.longWindow && Alone(partials) >= 1);
    const bool consistent = enough && std::all_of(partials.begin(), partials.end(), [&](const StringPartial& p) {
                                return std::abs(p.hz - evidence.fit.partialHz(p.number)) < 0.5 * evidence.resolutionHz;
                            });
    if (!consistent || common != 1)
        return false;
    // In a long window, partials that all share other strings' peaks are this string's own only
    // where one stands in a peak of its own, or beside another string's partial that the joint fit
    // finds there too: where the others' partials all but vanish beside this string's, they are the
    // same peaks, a lower string's harmonics strayed from the law that the joint fit gives to this
    // string because the law misplaces that string's (a nylon E4 from A2's partials 6, 9 and 18,
    // A2's share of each under a fifth of the E4's).
    const bool ownPeak = !evidence.longWindow
        || std::any_of(partials.begin(), partials.end(), [](const StringPartial& p) {
               return p.alone || p.besideAmplitude >= kBesideThereShare * p.amplitude;
           });
    const double stray = CentsOverHz(evidence.fit.partialOneHz, kRecordedStrayCents);
    const bool unresolved = (evidence.longWindow || evidence.startedOver)
        && evidence.partialOneHiddenByHz < kHiddenUnresolved * evidence.resolutionHz + stray;
    return (evidence.partialOneShared && ownPeak && !unresolved) || UnheardPartialOne(evidence);
}

} // namespace

StringVerdict JudgeString(const StringEvidence& evidence)
{
    const std::vector<StringPartial>& partials = evidence.partials;
    double loudest = 0.0;
    int common = 0;
    for (const StringPartial& p : partials) {
        loudest = std::max(loudest, p.amplitude);
        common = std::gcd(common, p.number);
    }
    const bool partialOneMeasured = evidence.partialOneHz > 0.0;
    const bool partialOneHolds = partialOneMeasured
        && evidence.partialOneAmplitude >= std::pow(10.0, kPartialOneUsableDb / 20.0) * loudest;

    const bool present = partialOneMeasured ? partialOneHolds || partials.size() >= 2
                                            : ThereByUpperPartials(evidence, common);
    // Partial 1 lies on another string's, and two or more partials of the string's own were found.
    const bool heardOverHidden = !partialOneMeasured && evidence.partialOneShared && partials.size() >= 2;

    const bool faint = Faint(evidence);
    const bool doubtful = partialOneHolds && PartialOneDoubtful(evidence);
    StringVerdict verdict;
    verdict.partialOneHz = partialOneHolds ? evidence.partialOneHz : FromLowestPartials(evidence);
    verdict.fromPartialOne = partialOneHolds;
    const double cents = 1200.0 * std::log2(verdict.partialOneHz / evidence.targetHz);
    const bool inRange = std::abs(cents) <= kOutOfRangeCents;
    verdict.present = present && inRange;
    verdict.ringingAlong = verdict.present && faint;
    const bool untold = !verdict.present && heardOverHidden && !faint && inRange;
    verdict.cannotTell = untold && common == 1;
    verdict.untoldByFactor = untold && common > 1 && Alone(partials) >= 1;
    verdict.doubtful = verdict.present && !verdict.ringingAlong
        && (doubtful || PlacedAwayFromLeaning(evidence, verdict) || PlacedByStrays(evidence, verdict)
            || UnderAnUntoldString(evidence));
    return verdict;
}

bool StandsOnPartialOne(const StringEvidence& evidence, const StringVerdict& verdict)
{
    if (!verdict.present || verdict.ringingAlong || verdict.doubtful || !verdict.fromPartialOne
        || evidence.partials.empty())
        return false;
    const StringPartial& lowest = evidence.partials.front();
    const double under = evidence.longWindow ? kOnlyPartialOneDb : kRingingAlongDb;
    return lowest.number == 1 && lowest.alone
        && lowest.amplitude >= std::pow(10.0, under / 20.0) * evidence.strongestNearby;
}

double StringLevel(const StringEvidence& evidence)
{
    double low = 0.0;
    double loudest = 0.0;
    bool partialTwo = false;
    for (const StringPartial& p : evidence.partials) {
        if (p.number <= 2)
            low = std::max(low, p.amplitude);
        loudest = std::max(loudest, p.amplitude);
        partialTwo = partialTwo || p.number == 2;
    }
    if (low <= 0.0)
        return 0.0;
    const bool partialTwoMissing = evidence.partialOneHz > 0.0 && !evidence.partialTwoShared;
    return partialTwo || partialTwoMissing ? low : loudest;
}

bool FarUnderTheStringsBeside(std::span<const StringLoudness> strings, std::size_t string)
{
    const StringLoudness& self = strings[string];
    if (self.level <= 0.0)
        return false;
    double beside = 0.0;
    for (std::size_t other = 0; other < strings.size(); ++other)
        if (other != string && strings[other].sounds
            && std::abs(12.0 * std::log2(strings[other].targetHz / self.targetHz)) <= kBesideSemitones)
            beside = std::max(beside, strings[other].level);
    return self.level < std::pow(10.0, kUnderTheStringsBesideDb / 20.0) * beside;
}

} // namespace corvale
