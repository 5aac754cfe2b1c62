// Counting a game over any stat.txt, with one step of the writing failing or none: the line raised as
// the conversion rule says and every other line written back as read, or the table's message with the
// old file whole and nothing left beside it; a game that could not be written is stored by the next
// writing, once. A full disk that takes the temporary file's name but not its bytes still counts, in
// place. Before every step that may change a file, the record is the old one or the new.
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
using fuzzing::FilesHere;
using fuzzing::RaisedRecord;
using fuzzing::ReadAll;
namespace fs = std::filesystem;

namespace {

enum class Fault {
    None,
    OpenTemporary,
    WritePartWay,
    Flush,
    Close,
    Rename,
    RefusedRename,
    Reserve,
    FullTemporary,
    Count
};

struct FaultCase {
    core::FileCalls Calls;
    std::string Message;
    bool Linked = false;
};

int Failing(int error) {
    errno = error;
    return -1;
}

FaultCase CaseOf(Fault fault) {
    FaultCase c;
    // The real fsync makes no difference to what is checked here, only to the speed.
    c.Calls.Flush = [](int) { return 0; };
    switch (fault) {
    case Fault::OpenTemporary:
        c.Calls.Open = [](int folder, const char* name, int flags, mode_t mode) {
            return std::string(name).ends_with(".tmp") ? Failing(EMFILE)
                                                       : ::openat(folder, name, flags, mode);
        };
        c.Message = "Too many open files";
        break;
    case Fault::WritePartWay:
        c.Calls.Write = [](int descriptor, const void* bytes, std::size_t count) -> ssize_t {
            return count > 3 ? ::write(descriptor, bytes, count / 2) : Failing(EIO);
        };
        c.Message = "I/O error 5";
        break;
    case Fault::FullTemporary: {
        // A full disk: the temporary file gets its name but no bytes; the record's own room is there.
        const auto temporary = std::make_shared<int>(-1);
        c.Calls.Open = [temporary](int folder, const char* name, int flags, mode_t mode) {
            const int descriptor = ::openat(folder, name, flags, mode);
            if (std::string(name).ends_with(".tmp"))
                *temporary = descriptor;
            return descriptor;
        };
        c.Calls.Write = [temporary](int descriptor, const void* bytes, std::size_t count) -> ssize_t {
            return descriptor == *temporary ? Failing(ENOSPC) : ::write(descriptor, bytes, count);
        };
        break;
    }
    case Fault::Flush:
        c.Calls.Flush = [](int) { return Failing(EIO); };
        c.Message = "I/O error 5";
        break;
    case Fault::Close:
        c.Calls.Close = [](int descriptor) {
            ::close(descriptor);
            return Failing(EIO);
        };
        c.Message = "I/O error 5";
        break;
    case Fault::Rename:
        c.Calls.Rename = [](int, const char*, const char*) { return Failing(EIO); };
        c.Message = "I/O error 5";
        break;
    case Fault::RefusedRename:
        c.Calls.Rename = [](int, const char*, const char*) { return Failing(EPERM); };
        break;
    case Fault::Reserve:
        c.Calls.Reserve = [](int, off_t) { return Failing(ENOSPC); };
        c.Message = "I/O error 28";
        c.Linked = true;
        break;
    default:
        break;
    }
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const int level = data[0] % game::ResultLineCount + 1;
    const Fault fault = static_cast<Fault>(data[1] % static_cast<int>(Fault::Count));
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    if (bytes.size() > fuzzing::LongestUnrefusedInput)
        return 0;
    fuzzing::EnterEmptyFolder();
    {
        std::ofstream file("stat.txt", std::ios::binary);
        file << bytes;
    }
    FaultCase c = CaseOf(fault);
    std::set<std::string> files = {"stat.txt"};
    if (c.Linked) {
        fs::create_hard_link("stat.txt", "link.txt");
        files.insert("link.txt");
    }

    const fuzzing::ModelCount model = fuzzing::ModelCounting(bytes, level);
    const std::int32_t value = model.Before;
    const std::string& conversionError = model.Error;

    // Before each step that may change a file, where a kill would leave them: the old record or the
    // new (followed for a moment by the old tail when written in place), and at most the temporary
    // file beside it.
    const std::string& counted = model.Counted;
    c.Calls.BeforeChange = [&files, &bytes, &counted] {
        const std::string now = ReadAll("stat.txt");
        Check(now == bytes || now.starts_with(counted), "record at a kill point is neither old nor new", now);
        std::set<std::string> here = FilesHere();
        here.erase(".stat.txt.tmp");
        Check(here == files, "files beside stat.txt at a kill point");
    };

    game::ResultsRecord record;
    core::SetFileCalls(c.Calls);
    const std::string first = fuzzing::ErrorOfCounting(record, level);
    core::SetFileCalls(CaseOf(Fault::None).Calls);
    Check(FilesHere() == files, "files beside stat.txt");
    if (!conversionError.empty()) {
        Check(first == conversionError, "conversion error", first);
        Check(ReadAll("stat.txt") == bytes, "file changed by a refused count");
        return 0;
    }
    if (c.Message.empty()) {
        Check(first.empty(), "count failed", first);
        Check(ReadAll("stat.txt") == counted, "counted record");
        return 0;
    }
    Check(first == c.Message, "message", first);
    Check(ReadAll("stat.txt") == bytes, "old file damaged by a failed writing");
    // The largest value but one takes the kept game and no further one.
    if (value == INT32_MAX - 1)
        return 0;
    Check(fuzzing::ErrorOfCounting(record, level).empty(), "next writing failed");
    Check(ReadAll("stat.txt") == RaisedRecord(bytes, level, 2), "kept game not stored once");
    return 0;
}
