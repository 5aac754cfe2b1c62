#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

namespace core {

// Reads a file sequentially from its current offset on a thread of its own, a few buffers ahead of the
// code that takes them, so that copying a large file out of the page cache overlaps with the pass over
// its bytes. Each buffer has the given padding before and after it, zeros after the bytes read.
class ReadAhead {
public:
    struct Filled {
        char* Bytes;
        std::size_t Length; // 0 at the end of the file or on an error
        int Error;          // the read's errno, 0 for none
    };

    // Starts the thread; throws std::system_error when there cannot be one.
    ReadAhead(int descriptor, std::size_t bufferSize, std::size_t paddingBefore, std::size_t paddingAfter);
    // Stops the thread, which reads nothing more, and waits for it.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next buffer in file order, waiting for it; gives the one taken before back to the thread.
    // After the one at the end or with an error, there is no next.
    Filled Next();

private:
    static constexpr std::size_t Slots = 4;

    void Run();
    std::size_t SlotBytes() const { return PaddingBefore + BufferSize + PaddingAfter; }
    char* BytesOf(std::uint64_t sequence) const {
        return Storage.get() + (sequence % Slots) * SlotBytes() + PaddingBefore;
    }

    const int Descriptor;
    const std::size_t BufferSize;
    const std::size_t PaddingBefore;
    const std::size_t PaddingAfter;
    std::unique_ptr<char[]> Storage;
    std::array<Filled, Slots> Results{};
    // Buffers the thread has filled, and buffers the taker is done with; both only grow.
    std::atomic<std::uint64_t> Produced{0};
    std::atomic<std::uint64_t> Released{0};
    std::atomic<bool> Stopping{false};
    std::uint64_t Taken = 0;
    std::thread Worker;
};

} // namespace core
