#include "core/read_ahead.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace core {

namespace {

// Waits until `counter` differs from `seen` or `stopping` is set. A hand-over between the two threads
// comes every few microseconds, sooner than a sleeping thread wakes, so it spins for some tens of
// microseconds first.
void AwaitChange(const std::atomic<std::uint64_t>& counter, std::uint64_t seen,
                 const std::atomic<bool>& stopping) {
    for (int spin = 0; spin < 1000; ++spin) {
        if (counter.load(std::memory_order_acquire) != seen || stopping.load(std::memory_order_relaxed))
            return;
#if defined(__x86_64__)
        _mm_pause();
#endif
    }
    while (counter.load(std::memory_order_acquire) == seen && !stopping.load(std::memory_order_relaxed))
        counter.wait(seen, std::memory_order_acquire);
}

} // namespace

ReadAhead::ReadAhead(int descriptor, std::size_t bufferSize, std::size_t paddingBefore,
                     std::size_t paddingAfter)
    : Descriptor(descriptor), BufferSize(bufferSize), PaddingBefore(paddingBefore),
      PaddingAfter(paddingAfter), Storage(std::make_unique<char[]>(Slots * SlotBytes())) {
    Worker = std::thread([this] { Run(); });
}

ReadAhead::~ReadAhead() {
    Stopping.store(true, std::memory_order_relaxed);
    // Wakes the thread where it waits for a free buffer.
    Released.fetch_add(1, std::memory_order_release);
    Released.notify_all();
    Worker.join();
}

ReadAhead::Filled ReadAhead::Next() {
    if (Taken > 0) {
        Released.fetch_add(1, std::memory_order_release);
        Released.notify_one();
    }
    AwaitChange(Produced, Taken, Stopping);
    return Results[Taken++ % Slots];
}

void ReadAhead::Run() {
    for (std::uint64_t sequence = 0;; ++sequence) {
        // A buffer is free again once the taker has moved past it.
        for (std::uint64_t released;
             sequence >= (released = Released.load(std::memory_order_acquire)) + Slots;) {
            if (Stopping.load(std::memory_order_relaxed))
                return;
            AwaitChange(Released, released, Stopping);
        }
        if (Stopping.load(std::memory_order_relaxed))
            return;
        char* bytes = BytesOf(sequence);
        ssize_t got;
        do {
            got = ::read(Descriptor, bytes, BufferSize);
        } while (got < 0 && errno == EINTR);
        Filled& result = Results[sequence % Slots];
        result = {bytes, got > 0 ? static_cast<std::size_t>(got) : 0, got < 0 ? errno : 0};
        std::memset(bytes + result.Length, 0, PaddingAfter);
        Produced.store(sequence + 1, std::memory_order_release);
        Produced.notify_one();
        if (got <= 0)
            return;
    }
}

} // namespace core
