/*
 * Lets FluidSynth load a soundfont held in memory through its file callbacks. The name made from a
 * subset's address comes back to the open callback, which turns it into a pointer again and wraps
 * it in a cursor. FluidSynth passes that cursor to read, seek and tell, and close frees it. The
 * subset itself is only borrowed throughout.
 */
#include "SoundfontLoader.h"

#include "SoundfontSubset.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace corvale::SoundfontLoader {

namespace {

// The synthesiser reads the soundfont through these when it is a subset: the "file name" carries
// the subset's address, and each open gets a cursor of its own.
constexpr const char* kSubsetScheme = "corvale-subset:";

struct SubsetCursor {
    SoundfontSubset* subset;
    std::uint64_t position = 0;
};

void* subsetOpen(const char* name)
{
    const std::string text = name ? name : "";
    // A name without the scheme is an ordinary path and is refused, so no other text is ever read
    // as an address.
    if (text.rfind(kSubsetScheme, 0) != 0)
        return nullptr;
    const auto address = static_cast<std::uintptr_t>(std::stoull(text.substr(std::strlen(kSubsetScheme))));
    // The address came from this program's own name for the subset, made from a live pointer.
    return new SubsetCursor{reinterpret_cast<SoundfontSubset*>(address)}; // NOLINT(performance-no-int-to-ptr)
}

int subsetRead(void* buffer, fluid_long_long_t count, void* handle)
{
    auto* cursor = static_cast<SubsetCursor*>(handle);
    // A negative count must be caught before the cast, which would make it huge. A failed read
    // leaves the position where it was.
    if (count < 0 || !cursor->subset->read(cursor->position, buffer, static_cast<std::size_t>(count)))
        return FLUID_FAILED;
    cursor->position += static_cast<std::uint64_t>(count);
    return FLUID_OK;
}

int subsetSeek(void* handle, fluid_long_long_t offset, int origin)
{
    auto* cursor = static_cast<SubsetCursor*>(handle);
    const auto size = static_cast<fluid_long_long_t>(cursor->subset->size());
    // Any origin but these two counts from the end: with 1000 bytes, an offset of -10 gives 990.
    const fluid_long_long_t base = origin == SEEK_SET ? 0
        : origin == SEEK_CUR                          ? static_cast<fluid_long_long_t>(cursor->position)
                                                      : size;
    const fluid_long_long_t target = base + offset;
    // The end itself is a valid position, one past the last byte.
    if (target < 0 || target > size)
        return FLUID_FAILED;
    cursor->position = static_cast<std::uint64_t>(target);
    return FLUID_OK;
}

fluid_long_long_t subsetTell(void* handle)
{
    return static_cast<fluid_long_long_t>(static_cast<SubsetCursor*>(handle)->position);
}

int subsetClose(void* handle)
{
    delete static_cast<SubsetCursor*>(handle);
    return FLUID_OK;
}

void quiet(int, const char*, void*)
{
}

} // namespace

fluid_sfloader_t* NewSubsetLoader(fluid_settings_t* settings)
{
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    if (loader
        && fluid_sfloader_set_callbacks(loader, subsetOpen, subsetRead, subsetSeek, subsetTell, subsetClose)
            != FLUID_OK) {
        // No synthesiser owns the loader yet, so it is freed here.
        delete_fluid_sfloader(loader);
        return nullptr;
    }
    return loader;
}

std::string SubsetName(const SoundfontSubset& subset)
{
    // Written in decimal, as subsetOpen's stoull reads it back.
    return kSubsetScheme + std::to_string(reinterpret_cast<std::uintptr_t>(&subset));
}

void QuietLog()
{
    // FluidSynth's log functions are process-wide, so one call serves every synthesiser.
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, quiet, nullptr);
    });
}

} // namespace corvale::SoundfontLoader
