/*
 * Makes tuning plans that give each key a pitch in cents and a remaining fine correction, either
 * by arithmetic alone or by rendering notes and measuring them. A measurement looks for a kept
 * plan first, then starts from the arithmetic one and overwrites the keys it renders, so a key
 * left out still follows the reference pitch. Whole cents go into the key's pitch and the fraction
 * into its rest values, however the plan is made.
 */
#include "TonePlanMeasurement.h"

#include "MidiTones.h"
#include "SynthCore.h"
#include "ToneCalibration.h"
#include "TonePlanCache.h"
#include "Tuning.h"

#include <fluidsynth.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace corvale {

namespace {

constexpr int kKeys = TonePlan::kKeys;

// The notes Corvale plays: every note a string of any tuning, a player's own too, may have. The
// built-in tunings' notes come first, in the order they always had: a soundfont whose loop splices
// with a jump of phase measures a note a little differently after other notes, and theirs stay
// as they were measured.
std::vector<int> tuningKeys()
{
    std::set<int> builtIn;
    for (const Tuning& tuning : Tuning::all())
        builtIn.insert(tuning.notes.begin(), tuning.notes.end());
    std::vector<int> keys(builtIn.begin(), builtIn.end());
    for (int key = Tuning::kLowestNote; key <= Tuning::kHighestNote; ++key)
        if (!builtIn.contains(key))
            keys.push_back(key);
    return keys;
}

// The measurement gives way to everything else the machine does: a tuner's tones are only
// worth measuring with time nobody else wants (and until then the best plan there is plays).
void lowerThisThreadsPriority()
{
#ifdef __linux__
    const sched_param none{};
    // Where SCHED_IDLE is refused, the nice value of this one thread goes to 19, the weakest.
    // Nothing here raises it again, so the calling thread should have no other work to do.
    if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &none) != 0)
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
}

} // namespace

std::shared_ptr<const TonePlan> WholeCentsPlan(double referenceHz)
{
    auto plan = std::make_shared<TonePlan>();
    const double wanted = ToneCalibration::CentsFrom440(referenceHz);
    const int whole = ToneCalibration::WholeCentsFor(wanted);
    // With a wanted shift of 7.85 cents and 8 whole ones, key 69 gets pitch 6908 and a single rest
    // of -0.15; together they still make 7.85.
    for (int key = 0; key < kKeys; ++key) {
        plan->pitch[static_cast<std::size_t>(key)] = 100.0 * key + whole;
        plan->rest[static_cast<std::size_t>(key)] = {static_cast<float>(wanted - whole)};
    }
    plan->gain = SynthCore::kGain;
    plan->referenceHz = referenceHz;
    plan->source = TonePlan::Source::WholeCents;
    return plan;
}

std::shared_ptr<const TonePlan> MovedPlan(const TonePlan& measured, double referenceHz)
{
    auto plan = std::make_shared<TonePlan>(measured);
    // Only the difference between the two references is added, because the measured pitches
    // already contain the old shift. For a difference of 3.4 cents split at 3, each pitch rises by
    // 3 and each rest value by 0.4. Gain, silent keys and off keys are copied unchanged.
    const double shift = ToneCalibration::CentsFrom440(referenceHz)
        - ToneCalibration::CentsFrom440(measured.referenceHz);
    const int whole = ToneCalibration::WholeCentsFor(shift);
    for (std::size_t key = 0; key < plan->pitch.size(); ++key) {
        plan->pitch[key] += whole;
        for (float& rest : plan->rest[key])
            rest += static_cast<float>(shift - whole);
    }
    plan->referenceHz = referenceHz;
    plan->source = TonePlan::Source::Earlier;
    return plan;
}

std::shared_ptr<const TonePlan> MeasureTonePlan(const std::string& soundfont, int onlyProgram, double referenceHz,
                                                const std::string& cacheFolder, const std::atomic<bool>& cancelled)
{
    const TonePlanCache cache(cacheFolder);
    const std::string identity = cacheFolder.empty() ? std::string()
                                                     : TonePlanCache::IdentityOf(soundfont, onlyProgram, referenceHz);
    if (auto kept = cache.load(identity)) {
        kept->referenceHz = referenceHz;
        return std::make_shared<const TonePlan>(std::move(*kept));
    }
    lowerThisThreadsPriority();

    auto plan = std::make_shared<TonePlan>(*WholeCentsPlan(referenceHz));
    const double wanted = ToneCalibration::CentsFrom440(referenceHz);
    const int whole = ToneCalibration::WholeCentsFor(wanted);
    SynthCore core;
    std::string error;
    if (!core.open(soundfont, onlyProgram, error))
        return plan;
    fluid_synth_set_gain(core.synth(), 1.0f);
    fluid_synth_program_change(core.synth(), 0, onlyProgram >= 0 ? onlyProgram : MidiTones::kGuitarProgram);

    std::vector<float> left(ToneCalibration::kRenderFrames);
    std::vector<float> right(ToneCalibration::kRenderFrames);
    // Detunes every key alike, renders one note and silences it, so that its tail does not run
    // into the next one. Only the left buffer is measured.
    auto measure = [&](int key, int cents) {
        std::array<double, kKeys> pitch{};
        for (int k = 0; k < kKeys; ++k)
            pitch[static_cast<std::size_t>(k)] = 100.0 * k + cents;
        core.selectKeyTuning(pitch, true);
        fluid_synth_noteon(core.synth(), 0, key, MidiTones::kVelocity);
        fluid_synth_write_float(core.synth(), static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0, 1);
        fluid_synth_all_sounds_off(core.synth(), 0);
        return ToneCalibration::Measure(key, cents, left);
    };
    std::vector<KeyMeasurement> measured;
    for (const int key : tuningKeys()) {
        // Looked at once per key, so a cancel waits for the renders under way. Returning here also
        // keeps a half-measured plan out of the cache.
        if (cancelled.load())
            return nullptr;
        KeyMeasurement m = measure(key, whole);
        const int wantedWhole = ToneCalibration::WholeCentsWanted(m, wanted);
        // The correction may move the key into another zone, whose sample can have another error,
        // so the note is measured again at the pitch it would play.
        if (!ToneCalibration::SameZone(wantedWhole, whole))
            m = measure(key, wantedWhole);
        KeyCorrection correction = ToneCalibration::Correct(m, wanted);
        plan->pitch[static_cast<std::size_t>(key)] = 100.0 * key + correction.wholeCents;
        plan->rest[static_cast<std::size_t>(key)] = std::move(correction.restCents);
        // A key enters at most one of the two lists. The last case compares the cents chosen with
        // those the latest measurement asks for: 10 chosen against 12 asked records -2.
        if (m.silent) {
            plan->silentKeys.insert(key);
        } else if (m.uncorrectableCents != 0.0) {
            plan->offKeys[key] = m.uncorrectableCents;
        } else if (const int residual = correction.wholeCents - ToneCalibration::WholeCentsWanted(m, wanted);
                   !m.errorCents.empty() && std::abs(residual) >= 1) {
            // Its sample in the zone the correction would select plays another pitch again.
            plan->offKeys[key] = residual;
        }
        measured.push_back(std::move(m));
    }
    plan->gain = ToneCalibration::GainFor(measured, 1.0);
    plan->source = TonePlan::Source::Measured;
    cache.store(identity, *plan);
    return plan;
}

} // namespace corvale
