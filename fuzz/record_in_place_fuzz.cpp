// Counting a game over any stat.txt that must be written in place (it has a second name), with the
// file system reserving room or not and one step failing: part-way through the writing, at once, at
// the size, at the flush or the close. Before every step that may change the file, where a kill
// would leave it, the record is the old one or begins with the new one, and holds no byte the two do
// not; after a failure to write, the old bytes are back exactly and the game is stored once by the
// next writing; after a failure to flush, the new record is there and is not counted again.
#include "core/file_replacement.h"
#include "core/integer_text.h"
#include "core/quiz_error.h"
#include "fuzz_support.h"
#include "record_counting.h"
#include "results_record.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

using fuzzing::Check;
using fuzzing::RaisedRecord;
using fuzzing::ReadAll;

namespace {

enum class Fault { None, Reserve, WritePartWay, WriteAtOnce, Truncate, Flush, Close, Count };

// What the faults share with the checks: how many positioned writes were made, whether a write
// failed, and whether the states between steps are still a kill's: after a fault has struck, or taken
// part of a write, they are a failure's, which the writing then mends.
struct Run {
    int Writes = 0;
    bool Failed = false;
    bool KillPoints = true;
};

int Failing(int error) {
    errno = error;
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const int level = data[0] % game::ResultLineCount + 1;
    const Fault fault = static_cast<Fault>(data[1] % static_cast<int>(Fault::Count));
    const bool reserves = data[1] & 0x80;
    // How many writes take part of their bytes before one fails, and how it fails.
    const int partWrites = data[2] % 4;
    const int writeError = data[2] & 0x80 ? ENOSPC : EIO;
    const std::size_t partWay = data[3];
    const std::string old(reinterpret_cast<const char*>(data) + 4, size - 4);
    if (old.size() > fuzzing::LongestUnrefusedInput)
        return 0;
    fuzzing::EnterEmptyFolder();
    {
        std::ofstream file("stat.txt", std::ios::binary);
        file << old;
    }
    std::filesystem::create_hard_link("stat.txt", "link.txt");

    const fuzzing::ModelCount model = fuzzing::ModelCounting(old, level);
    const std::int32_t value = model.Before;
    const std::string& conversionError = model.Error;
    const std::string& counted = model.Counted;

    const auto run = std::make_shared<Run>();
    core::FileCalls calls;
    calls.Flush = [](int) { return 0; };
    calls.BeforeChange = [run, &old, &counted] {
        if (!run->KillPoints)
            return;
        const std::string now = ReadAll("link.txt");
        Check(now == old || now.starts_with(counted), "record at a kill point is neither old nor new", now);
    };
    calls.Reserve = [reserves](int descriptor, off_t length) {
        return reserves ? ::fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, length) : Failing(EOPNOTSUPP);
    };
    std::string message;
    bool written = true;
    switch (fault) {
    case Fault::Reserve:
        calls.Reserve = [run](int, off_t) {
            run->KillPoints = false;
            return Failing(ENOSPC);
        };
        message = "I/O error 28";
        written = false;
        break;
    case Fault::WritePartWay:
    case Fault::WriteAtOnce:
        calls.WriteAt = [run, fault, partWrites, writeError, partWay](
                            int descriptor, const void* bytes, std::size_t count, off_t offset) -> ssize_t {
            const int write = run->Writes++;
            if (run->Failed)
                return ::pwrite(descriptor, bytes, count, offset);
            if (fault == Fault::WritePartWay && write < partWrites && count > 1) {
                run->KillPoints = false;
                return ::pwrite(descriptor, bytes, 1 + partWay % (count - 1), offset);
            }
            if (fault == Fault::WritePartWay && write < partWrites)
                return ::pwrite(descriptor, bytes, count, offset);
            run->Failed = true;
            run->KillPoints = false;
            return Failing(writeError);
        };
        message = "I/O error " + std::to_string(writeError);
        written = false;
        break;
    case Fault::Truncate:
        calls.Truncate = [run](int, off_t) {
            run->KillPoints = false;
            return Failing(EIO);
        };
        message = "I/O error 5";
        written = false;
        break;
    case Fault::Flush:
        calls.Flush = [](int) { return Failing(EIO); };
        message = "I/O error 5";
        break;
    case Fault::Close:
        calls.Close = [](int descriptor) {
            ::close(descriptor);
            return Failing(EIO);
        };
        message = "I/O error 5";
        break;
    default:
        break;
    }

    game::ResultsRecord record;
    core::SetFileCalls(calls);
    const std::string first = fuzzing::ErrorOfCounting(record, level);
    core::SetFileCalls({});
    Check(fuzzing::FilesHere() == std::set<std::string>{"link.txt", "stat.txt"}, "files beside stat.txt");
    Check(ReadAll("stat.txt") == ReadAll("link.txt"), "the record's two names part");
    if (!conversionError.empty()) {
        Check(first == conversionError, "conversion error", first);
        Check(ReadAll("stat.txt") == old, "file changed by a refused count");
        return 0;
    }
    // A fault that the writing never reached changes nothing: a write of a record that fits at once,
    // a size that needs no cutting.
    if (fault == Fault::Truncate && counted.size() >= old.size())
        message.clear();
    if ((fault == Fault::WritePartWay || fault == Fault::WriteAtOnce) && !run->Failed)
        message.clear();
    if (message.empty()) {
        Check(first.empty(), "count failed", first);
        Check(ReadAll("stat.txt") == counted, "counted record");
        return 0;
    }
    Check(first == message, "message", first);
    Check(ReadAll("stat.txt") == (written ? counted : old),
          written ? "flushed record" : "old record not restored");
    // The largest value but one takes the kept game and no further one.
    if (value == INT32_MAX - 1)
        return 0;
    Check(fuzzing::ErrorOfCounting(record, level).empty(), "next writing failed");
    Check(ReadAll("stat.txt") == RaisedRecord(old, level, 2), "game not stored exactly once");
    return 0;
}
