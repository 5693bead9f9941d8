#pragma once

// Every string of a strum at once.
//
// The six notes are known (the tuning at the reference pitch), which turns a strum into six
// searches of a few cents each rather than a general multi-pitch problem. Each block the
// analyser, from stages each with its own tests,
//  1. low-passes and keeps a sixth of the samples (the partials it reads lie under 2.5 kHz), and
//     finds the strum's onset (`StrumOnset`);
//  2. takes a window over the blocks since the onset (the attack left out; 0.25 s at the least,
//     1.5 s at the most, the newest samples last) and its spectrum (`SlidingSpectrum`);
//  3. for each string, walks up its partials from where a coarse search within 60 cents of its
//     note puts partial 1 (where the walk from there finds nothing, in a long window or one that
//     started over, from where the last pass found it, if that walk stands on its own partial 1
//     clear of the others'): each is predicted from the partials below it by
//     the stiff-string law (`StiffString`; in a long window, a stiffness fitted to fewer than
//     four of them is held down, since it rests on a recorded string's strays), found as a peak
//     of the spectrum, and measured by the phase it advances between this window and the same
//     window 0.1 s earlier, which resolves a small fraction of a cent (`SpectrumPeak`);
//  4. fits a peak that another sounding string's partial shares jointly with it, from the
//     window's own response at both places, and leaves it out where the two lie closer than the
//     window can tell apart (`JointPartialFit`: a lower string's third partial on B3's
//     fundamental, say), so that a muted string is never read from its neighbours; the strings
//     are iterated, each one's collisions judged from the others' estimates, and a string still
//     coming and going between the last passes cannot be told (it takes peaks in turn with
//     another: D2's even partials, a muted D3's in one pass and D2's own in the next);
//  5. judges from the partials found whether the string sounds, whether it only rings along
//     (far under the peaks around its partials, or under the strings beside it), and where its
//     partial 1 lies (`StringPresence`); a string not found there, whose first four
//     partials would all lie on other sounding strings' were it at its note, or where a lower
//     string's partial 2, 3 or 4 lies within its search, cannot be told from them rather than not
//     heard (B3 and E4 nearly on a supple low E's harmonics, an octave string as far off its note
//     as its lower octave), and nor can a string found only on the series of a lower one that
//     cannot be told itself, nor one whose lower octave or twelfth was not read while that
//     string's partials which this one does not share stand where they would lie, nor one whose
//     partial 1 lies a recorded string's stray from a lower string's partial 2, 3 or 4 whose place
//     by the law is empty (the peak may be that partial, off the law);
//  6. follows a peg turned, or a recorded note's pitch that settles or jumps, while the strings
//     ring: where a string's partial 1 in the newest 0.3 s lies off its reading for two blocks
//     running, the window starts over there, and the other strings keep their readings (those
//     from a window 0.8 s long or more) until the new window reads them, says it cannot tell
//     them, or, once 0.8 s long itself, finds nothing of them; a string that the long window found
//     only ringing along for the last 0.6 s still only rings along until the next strum
//     (the new window's levels need not tell it from a played one); a string none of whose first
//     four partials stands clear of the others' in the newest 0.3 s (B3 on a low E's partials 3,
//     6, 9 and 12) is read instead from the newest 0.9 s while it moves: where that window puts
//     its partial 1 more than a cent off the whole window's reading for two blocks running, off a
//     peak the whole window held all along, and another of its partials moved with it, until the
//     whole window catches up; where that window no longer tells it from the others' partials
//     meanwhile, it cannot be told until then;
//  7. shows a string that the last block did not read only once it reads two blocks running: a
//     reading that comes for one block amid blocks that cannot tell the string, or do not hear
//     it, is off more often than the rest, and it flickers.

#include "Decimator.h"
#include "SlidingSpectrum.h"
#include "StiffString.h"
#include "StringPresence.h"
#include "StrumOnset.h"
#include "StrumReading.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace corvale {

class StrumAnalyzer {
public:
    static constexpr std::size_t kStrings = StrumReading::kStrings;

    // `targets`: the six notes, lowest string first, in hertz.
    explicit StrumAnalyzer(const std::array<double, kStrings>& targets, std::int32_t sampleRate = 44100);

    // Another tuning's six notes, lowest string first, in hertz; starts over.
    void setTargets(const std::array<double, kStrings>& hz);
    const std::array<double, kStrings>& targets() const { return m_targets; }

    // Each block in turn, as they follow each other.
    StrumReading analyse(std::span<const std::int16_t> block);
    // The next block does not follow the last one.
    void reset();
    // How many of the newest input samples the last block's reading of `string` was taken over
    // (the window and the hop before it); 0 where none was.
    std::int64_t readSamples(std::size_t string) const;

private:
    using Partial = StringPartial;
    static constexpr int kMostPartials = 16;
    struct StringFit {
        bool present = false;
        double partialOneHz = 0.0;
        double inharmonicity = 0.0;
        bool cannotTell = false;
        bool ringingAlong = false; // present for the others' collisions, but not shown
        bool doubtful = false; // present for the others' collisions, but shown as cannot tell
        double level = 0.0; // `StringLevel`
        // Partials of its own were found, whether it is read or not.
        bool sounding = false;
        bool searched = false; // in this window; not yet, its absence tells nothing
        // The amplitude of each partial its walk found where its fit placed it; 0: not found.
        std::array<double, kMostPartials + 1> found{};
        // Where the partials lie, for the other strings' many looks at them; from `place()`.
        static constexpr int kPlaced = 64;
        std::array<double, kPlaced + 1> placed{};
        bool isPlaced = false;
        void place();
        double predict(int number) const;
        // Its partials from `lowest` up that lie within `apartHz` of `hz`, appended to `near`.
        void partialsNear(double hz, double apartHz, int lowest, std::vector<double>& near) const;
    };

    StringFit fitString(std::size_t string, const std::array<StringFit, kStrings>& others) const;
    // Where the walk from `coarse` found nothing of the string, the walk from where the last pass
    // found it, taken in place of the first where it stands on the string's own partial 1.
    void walkFromLastPlace(std::size_t string, double coarse, const std::array<StringFit, kStrings>& others,
                           StringEvidence& evidence, StringVerdict& verdict) const;
    // Where the string's partials are measured, walking up from partial 1.
    StringEvidence walkPartials(std::size_t string, double partialOneHz,
                                const std::array<StringFit, kStrings>& others) const;
    // Partial `number` measured where the fit so far places it, kept where it holds, and the fit
    // brought up to date.
    void walkPartial(std::size_t string, int number, double threshold, const std::array<StringFit, kStrings>& others,
                     StringEvidence& evidence) const;
    // What the other strings' partials and peaks say about the string once its own are found.
    void lookAround(std::size_t string, const std::array<StringFit, kStrings>& others, StringEvidence& evidence) const;
    // The strongest peak's amplitude where a string of this note has its first four partials,
    // away from the string's own.
    double strongestNearby(double targetHz, const std::vector<Partial>& own) const;
    // Every one of the first four partials a string with partial 1 at `place` would have lies on
    // another sounding string's partial.
    // `slackCents`: as far again from them as the others' partials may stray from the law.
    bool onOthersPartials(std::size_t string, const StiffString& place, const std::array<StringFit, kStrings>& others,
                          double slackCents = 0.0) const;
    // Every partial the string was found by lies on the series of a lower string whose partials
    // were found but which cannot be told itself: the peaks are that string's as much as this
    // one's (a muted D4 on the partials 2, 4, 6 of a D3 hidden under D2's, in open G).
    // As `onOthersPartials`, where a lower sounding string's partial 2, 3 or 4 lies within the
    // string's search: an octave string as far off its note as its lower octave is, hidden there.
    bool onLowerSeries(std::size_t string, double stiffness, const std::array<StringFit, kStrings>& others) const;
    bool onUntoldSeries(std::size_t string, const StringEvidence& evidence,
                        const std::array<StringFit, kStrings>& others) const;
    // The string's partials may all be those of a string an octave or a twelfth under it that
    // was not read (not found, or found but not to be told from another): one of that string's
    // partials that this one does not share (an octave under, its odd ones 3 to 11; a twelfth
    // under, its partials 1 and 2) stands where this string's fit places it. A nylon G3 was read
    // 25 cents off from G2's partial 2, where G2's partial 1 is too weak to find G2, and G3 took
    // G2's even partials for its own; a D4 off the law 50 cents flat from the partials 2, 4 and 8
    // of a D3 that could not be told; a steel E4 in drop D 5 cents off from the partial 3 of an
    // A2 not found. Such a string is kept for the others' collisions and shown as not to be told:
    // left out, a played D4 in open G left its partials to a D3 hidden on D2's, which then was
    // not found either, and the D4 stayed untold on it.
    bool onUnreadLowerString(std::size_t string, const StiffString& fit,
                             const std::array<StringFit, kStrings>& others) const;
    // Partial 1 lies a recorded string's stray from where a lower sounding string's fit places its
    // partial 2, 3 or 4, and that string has nothing there, where the partials either side of it
    // stand: the peak may be that partial, off the law.
    bool onLowerPartialAstray(std::size_t string, double partialOneHz,
                              const std::array<StringFit, kStrings>& others) const;
    // A string whose note lies near 1/`times` of this one's was searched and not read.
    bool unreadUnder(std::size_t string, int times, const std::array<StringFit, kStrings>& others) const;
    // One of `lower`'s partials `first` to `last` that this string does not share (those not a
    // multiple of `times`) stands where `lower` places it.
    bool lowerPartialStands(std::size_t string, const StiffString& lower, int times, int first, int last,
                            const std::array<StringFit, kStrings>& others) const;
    double coarsePartialOne(std::size_t string, const std::array<StringFit, kStrings>& others) const;
    // The other sounding strings' partials within `apartHz` of `hz`.
    std::vector<double> neighbours(double hz, double apartHz, std::size_t string,
                                   const std::array<StringFit, kStrings>& others) const;
    double apartHz() const; // closer than this, two partials share a peak
    // The strongest peak of the spectrum within `reachHz` of `hz`, refined by its phase advance
    // and, where other strings' partials at `beside` share it, fitted jointly with them; false
    // when there is none or it does not hold.
    bool measurePeak(double hz, double reachHz, const std::vector<double>& beside, Partial& partial) const;
    std::array<StringFit, kStrings> fitStrings() const;
    // The strings that sound far under the strings beside them only ring along.
    void ringAlongUnderTheOthers(std::array<StringFit, kStrings>& fits) const;
    // What the row shows of the string's fit this block.
    StringReading readingOf(std::size_t string) const;
    // The rows held from before the window started over, where the new window does not yet say.
    void keepHeld(bool steady, StrumReading& reading);
    // A string that only rang along before the window started over for another string still does,
    // until the next strum.
    void keepRingingAlong(bool steady);
    // A string read where the last block, which read the strings too, did not read it keeps the
    // last block's row until it reads twice running.
    void confirmReadings(bool afterARead, StrumReading& reading);
    // The string whose peg turns, or -1.
    int turnedString();
    // No peg is followed, nor any reading held for one.
    void forgetTurn();
    // The string's partial lies elsewhere in the newest samples than in the whole window.
    bool movedLately(std::size_t string, bool turning, double apart, double weakest) const;
    // The newest samples' peak near partial `hz` is another partial's.
    bool heldAllAlong(double hz, const Partial& recent) const;
    // Partial `number` of the string lies clear of the others' partials even in the newest samples'
    // window, whose peaks are `apart` wide, as far as a peg turns it.
    bool clearLately(std::size_t string, int number, double apart) const;
    // A string with none of its first partials clear in the newest samples, read from the middle
    // window instead of the whole one while it moves there.
    void followOnMiddle(bool steady, StrumReading& reading);
    // The strongest peak of the middle window as far as a peg turns partial `hz` of the string,
    // alone or fitted jointly with the others' partials beside it; false where it does not hold.
    bool measureOnMiddle(std::size_t string, double hz, double weakest, Partial& partial) const;
    // The lowest of the string's partials 2 to 4 that both windows measure moved the way partial
    // 1 did, `shiftCents`, by a share of it; true where neither window measures any of them.
    bool movedOnMiddle(std::size_t string, double shiftCents, double weakest) const;

    std::int32_t m_sampleRate;
    Decimator m_decimator;
    StrumOnset m_onsets;
    double m_rate; // of the kept samples
    std::int64_t m_hop; // kept samples between the two windows, 0.1 s
    std::int64_t m_skip; // the attack left out after the onset
    std::int64_t m_minLength;
    std::int64_t m_maxLength;
    SlidingSpectrum m_spectrum;
    std::int64_t m_recentLength; // the newest samples a turned peg is looked for in
    SlidingSpectrum m_recent;
    std::int64_t m_middleLength; // where a string with no partial clear in those is followed
    SlidingSpectrum m_middle;

    std::array<double, kStrings> m_targets{};
    std::array<StringFit, kStrings> m_fits{};

    std::vector<float> m_kept; // the newest kept samples
    std::int64_t m_keptEnd = 0; // the count of kept samples so far: m_kept ends there
    std::int64_t m_onset = -1; // in kept samples; -1 before any sound
    std::int64_t m_readLength = 0; // in kept samples
    std::array<int, kStrings> m_moved{}; // blocks running in which the newest samples disagree
    int m_turned = -1; // the string followed since the window started over; -1: none
    StrumReading m_held; // the others' readings from before
    std::array<bool, kStrings> m_holding{}; // shown from m_held
    std::array<int, kStrings> m_alongBlocks{}; // blocks running in which a long window found it only ringing along
    std::array<bool, kStrings> m_alongKept{}; // ringing along since the window started over
    StrumReading m_unconfirmed; // the last block's rows before `confirmReadings`

    struct MiddleFollow {
        bool following = false;
        bool shown = false; // the row shows the middle window's reading this block
        double hz = 0.0; // where the middle window last put partial 1 while followed
        int offBlocks = 0; // blocks running in which the middle window stands off the whole one
        double offHz = 0.0; // the middle window's partial 1 in the last of those
        int lostBlocks = 0; // blocks since the middle window last measured the string followed
        double wholeHz = 0.0; // the whole window's reading in the last block
    };
    std::array<MiddleFollow, kStrings> m_middleFollow{};

    struct CachedPeak {
        bool done = false;
        bool holds = false;
        Partial partial;
    };
    mutable std::vector<CachedPeak> m_peaks; // the lone peaks measured this block, by bin
};

} // namespace corvale
